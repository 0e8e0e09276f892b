/*
 * Gives the game's own widgets their accessible interfaces and tells assistive technology of
 * events. installAccessibility registers gameAccessible once. It answers for active labels, modal
 * windows and the well, and leaves every other object to Qt by returning null. announce stores the
 * text as the widget's description and then raises an announcement or alert event.
 */
#include "accessibility.h"

#include "activelabel.h"
#include "ui/modalwindow.h"
#include "ui/wellview.h"

#include <QAccessibleWidget>
#include <QtGlobal>

namespace {

// An active label: its text for a name, and the one action of pressing it.
class ActiveLabelAccessible final : public QAccessibleWidget {
public:
    explicit ActiveLabelAccessible(ActiveLabel* label)
        : QAccessibleWidget(label, label->accessibleRole())
    {
    }

    // The label's own text serves as its name only while no accessible name has been set. Every
    // other kind of text comes from QAccessibleWidget.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            label()->press();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    ActiveLabel* label() const { return static_cast<ActiveLabel*>(widget()); }
};

// Asked for each class of an object from the most derived one up; the first answer counts.
QAccessibleInterface* gameAccessible(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<ActiveLabel*>(object))
        return new ActiveLabelAccessible(label);
    if (auto* window = qobject_cast<ModalWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Dialog);
    if (auto* well = qobject_cast<WellView*>(object))
        return new QAccessibleWidget(well, QAccessible::Canvas);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // A function-local static runs its initializer once, so repeated calls never register the
    // factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(gameAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void announce(QWidget* from, const QString& text)
{
    // When the same text is already stored, the DescriptionChanged event is sent directly instead,
    // so a repeated message is still told.
    if (from->accessibleDescription() != text) {
        from->setAccessibleDescription(text);
    } else {
        QAccessibleEvent told(from, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&told);
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(from, text);
    QAccessible::updateAccessibility(&event);
#else
    QAccessibleEvent alert(from, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
#endif
}

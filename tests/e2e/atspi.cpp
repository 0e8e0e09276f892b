/*
 * Reads and drives a program's accessible objects over the AT-SPI accessibility bus.
 * accessibilityBus asks the session bus's org.a11y.Bus launcher for the bus address, opens a named
 * connection once and registers the marshalling of Reference; every later call reuses that
 * connection. accessibleWindows and pressAccessible start at the registry root and keep only
 * programs whose bus name belongs to the given pid, then read whole trees or search one.
 * FocusWatch collects the object behind each Focus signal, and focusHolderAfter reads the parent
 * of the newest one. waitForAccessibleWindow polls accessibleWindows until a window matches.
 */
#include "atspi.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QTest>
#include <optional>

namespace {

// An accessible object: the bus name of its program and its path there.
struct Reference {
    QString service;
    QDBusObjectPath path;
};

// Written and read as a structure of a string then an object path; both operators must keep the
// same field order.
QDBusArgument& operator<<(QDBusArgument& argument, const Reference& reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Reference& reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

} // namespace

// Stands at global scope, where the macro must be, so that qDBusRegisterMetaType and the replies
// can carry the type.
Q_DECLARE_METATYPE(Reference)

namespace {

const QString Accessible = QStringLiteral("org.a11y.atspi.Accessible");

// The accessibility bus of the session, asked for once.
QDBusConnection accessibilityBus(QString* error)
{
    // QDBusConnection(name) finds a connection opened under this name by an earlier call, so only
    // the first call asks the launcher and registers the meta types, which must happen before any
    // reply carrying Reference is read.
    static const QString name = QStringLiteral("zembrit-a11y");
    QDBusConnection bus(name);
    if (bus.isConnected())
        return bus;
    qDBusRegisterMetaType<Reference>();
    qDBusRegisterMetaType<QList<Reference>>();
    QDBusInterface launcher(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                            QStringLiteral("org.a11y.Bus"), QDBusConnection::sessionBus());
    const QDBusReply<QString> address = launcher.call(QStringLiteral("GetAddress"));
    if (!address.isValid()) {
        *error = QStringLiteral("no accessibility bus: ") + address.error().message();
        // The handle returned here is not connected, so callers test isConnected; `error` is
        // written only on these failure paths.
        return QDBusConnection(name);
    }
    bus = QDBusConnection::connectToBus(address.value(), name);
    if (!bus.isConnected())
        *error = QStringLiteral("cannot connect to ") + address.value();
    return bus;
}

// A failed call, such as one to an object that has gone, gives an empty list, so a walk just stops
// at that node.
QList<Reference> childrenOf(const QDBusConnection& bus, const Reference& node)
{
    QDBusInterface object(node.service, node.path.path(), Accessible, bus);
    const QDBusReply<QList<Reference>> children = object.call(QStringLiteral("GetChildren"));
    return children.isValid() ? children.value() : QList<Reference>{};
}

// Each property is asked for separately, and one that fails stays empty or false, so a partly
// answering object still yields a node. Nodes at depth 12 are read but their children are not,
// which bounds the walk.
AccessibleNode read(const QDBusConnection& bus, const Reference& reference, int depth)
{
    AccessibleNode node;
    QDBusInterface object(reference.service, reference.path.path(), Accessible, bus);
    const QDBusReply<QString> role = object.call(QStringLiteral("GetRoleName"));
    node.role = role.isValid() ? role.value() : QString();
    QDBusInterface properties(reference.service, reference.path.path(),
                              QStringLiteral("org.freedesktop.DBus.Properties"), bus);
    const QDBusReply<QDBusVariant> name =
        properties.call(QStringLiteral("Get"), Accessible, QStringLiteral("Name"));
    node.name = name.isValid() ? name.value().variant().toString() : QString();
    const QDBusReply<QDBusVariant> description =
        properties.call(QStringLiteral("Get"), Accessible, QStringLiteral("Description"));
    node.description = description.isValid() ? description.value().variant().toString() : QString();
    const QDBusReply<QList<uint>> state = object.call(QStringLiteral("GetState"));
    constexpr uint Showing = 1u << 25; // ATSPI_STATE_SHOWING, in the first word
    constexpr uint Enabled = 1u << 8;  // ATSPI_STATE_ENABLED
    node.showing = state.isValid() && !state.value().isEmpty() && (state.value()[0] & Showing);
    node.enabled = state.isValid() && !state.value().isEmpty() && (state.value()[0] & Enabled);
    QDBusInterface component(reference.service, reference.path.path(),
                             QStringLiteral("org.a11y.atspi.Component"), bus);
    // The argument picks the coordinate system; 0 asks for screen coordinates.
    const QDBusReply<QRect> extents = component.call(QStringLiteral("GetExtents"), uint(0));
    if (extents.isValid())
        node.extents = extents.value();
    if (node.role == u"text") {
        QDBusInterface text(reference.service, reference.path.path(),
                            QStringLiteral("org.a11y.atspi.Text"), bus);
        // Only nodes with the role "text" are asked for content; offsets 0 to -1 ask for the whole
        // text.
        const QDBusReply<QString> held = text.call(QStringLiteral("GetText"), 0, -1);
        node.text = held.isValid() ? held.value() : QString();
    }
    if (depth < 12)
        for (const Reference& child : childrenOf(bus, reference))
            node.children << read(bus, child, depth + 1);
    return node;
}

// The first object of this role and name at or below `node`.
std::optional<Reference> findObject(const QDBusConnection& bus, const Reference& node,
                                    const QString& role, const QString& name, int depth)
{
    QDBusInterface object(node.service, node.path.path(), Accessible, bus);
    const QDBusReply<QString> itsRole = object.call(QStringLiteral("GetRoleName"));
    if (itsRole.isValid() && itsRole.value() == role) {
        QDBusInterface properties(node.service, node.path.path(),
                                  QStringLiteral("org.freedesktop.DBus.Properties"), bus);
        const QDBusReply<QDBusVariant> itsName =
            properties.call(QStringLiteral("Get"), Accessible, QStringLiteral("Name"));
        // Only the part before the first tab is compared, so a name such as "New\tCtrl+N" matches
        // "New".
        if (itsName.isValid() && itsName.value().variant().toString().section(u'\t', 0, 0) == name)
            return node;
    }
    // Depth first in child order, so the first match in that order wins; the same depth cap as
    // read applies.
    if (depth < 12)
        for (const Reference& child : childrenOf(bus, node))
            if (auto found = findObject(bus, child, role, name, depth + 1))
                return found;
    return std::nullopt;
}

} // namespace

// Pre-order: this node's name comes before its children's names.
QStringList AccessibleNode::names() const
{
    QStringList all;
    if (!name.isEmpty())
        all << name;
    for (const AccessibleNode& child : children)
        all << child.names();
    return all;
}

const AccessibleNode* AccessibleNode::find(const QString& wanted, const QString& part) const
{
    // An empty `part` matches any name, since every string contains the empty string.
    if (role == wanted && name.contains(part))
        return this;
    for (const AccessibleNode& child : children)
        if (const AccessibleNode* found = child.find(wanted, part))
            return found;
    return nullptr;
}

QList<AccessibleNode> accessibleWindows(qint64 pid, QString* error)
{
    QString problem;
    const QDBusConnection bus = accessibilityBus(&problem);
    QList<AccessibleNode> windows;
    if (bus.isConnected()) {
        const Reference registry{
            QStringLiteral("org.a11y.atspi.Registry"),
            QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
        for (const Reference& program : childrenOf(bus, registry)) {
            // Asks the daemon of the accessibility bus which process owns the program's bus name;
            // a program whose owner cannot be told is skipped.
            const QDBusReply<uint> owner = bus.interface()->servicePid(program.service);
            if (!owner.isValid() || owner.value() != pid)
                continue;
            for (const Reference& window : childrenOf(bus, program))
                if (AccessibleNode node = read(bus, window, 0); node.showing)
                    windows << node;
        }
    }
    if (error)
        *error = problem;
    return windows;
}

bool pressAccessible(qint64 pid, const QString& role, const QString& name, QString* error)
{
    QString problem;
    const QDBusConnection bus = accessibilityBus(&problem);
    std::optional<Reference> found;
    if (bus.isConnected()) {
        const Reference registry{
            QStringLiteral("org.a11y.atspi.Registry"),
            QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
        for (const Reference& program : childrenOf(bus, registry)) {
            const QDBusReply<uint> owner = bus.interface()->servicePid(program.service);
            // Programs are searched in registry order until one of them holds a match.
            if (owner.isValid() && owner.value() == pid)
                found = findObject(bus, program, role, name, 0);
            if (found)
                break;
        }
        // Also set when no program of this pid is on the bus at all.
        if (!found)
            problem = QStringLiteral("no %1 named %2").arg(role, name);
    }
    bool answered = false;
    if (found) {
        QDBusInterface action(found->service, found->path.path(),
                              QStringLiteral("org.a11y.atspi.Action"), bus);
        // A press answered only once the window it opened has closed would be no answer.
        action.setTimeout(8000);
        // An error is an answer too; only silence is not.
        const QDBusMessage reply = action.call(QStringLiteral("DoAction"), 0);
        // A reply or any error counts, except NoReply, which is what a call gets when no answer
        // arrives within the 8000 ms timeout.
        answered = reply.type() == QDBusMessage::ReplyMessage ||
                   (reply.type() == QDBusMessage::ErrorMessage &&
                    reply.errorName() != u"org.freedesktop.DBus.Error.NoReply");
        if (!answered)
            problem =
                QStringLiteral("no answer to pressing %1: %2").arg(name, reply.errorMessage());
    }
    if (error)
        *error = problem;
    return answered;
}

// Takes the focus events off the accessibility bus, as they come.
struct FocusWatch::Listener : QObject {
    Q_OBJECT
public:
    // The reason the watch cannot listen, set once by the constructor; empty while it listens.
    QString error;
    // Grows for the watch's whole life and is never cleared, so focusHolderAfter tells new events
    // apart by the list's size.
    QList<Reference> focused;

public slots:
    void focus(const QDBusMessage& message)
    {
        // The sender's bus name and the signal's path name the object that took the focus.
        focused << Reference{message.service(), QDBusObjectPath(message.path())};
    }
};

// Listener is a QObject so that the bus can call its slot; the watch owns it and deletes it in the
// destructor.
FocusWatch::FocusWatch() : m_listener(new Listener)
{
    QDBusConnection bus = accessibilityBus(&m_listener->error);
    if (!bus.isConnected())
        return;
    // Programs tell of focus only while some listener has asked the registry for it.
    QDBusInterface registry(QStringLiteral("org.a11y.atspi.Registry"),
                            QStringLiteral("/org/a11y/atspi/registry"),
                            QStringLiteral("org.a11y.atspi.Registry"), bus);
    QDBusMessage answer = registry.call(QStringLiteral("RegisterEvent"), QStringLiteral("focus:"),
                                        QStringList(), QString());
    if (answer.type() == QDBusMessage::ErrorMessage) // the registry of older AT-SPI
        answer = registry.call(QStringLiteral("RegisterEvent"), QStringLiteral("focus:"));
    if (answer.type() == QDBusMessage::ErrorMessage) {
        m_listener->error = QStringLiteral("cannot listen for focus: ") + answer.errorMessage();
        return;
    }
    // An empty service and path match Focus signals from every program on the bus.
    if (!bus.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Focus"),
                     QStringLiteral("Focus"), m_listener, SLOT(focus(QDBusMessage))))
        m_listener->error = QStringLiteral("cannot take focus events off the bus");
}

FocusWatch::~FocusWatch()
{
    delete m_listener;
}

bool FocusWatch::listening(QString* error) const
{
    *error = m_listener->error;
    return error->isEmpty();
}

AccessibleNode FocusWatch::focusHolderAfter(const std::function<bool()>& action, int timeoutMs)
{
    QString error;
    const QDBusConnection bus = accessibilityBus(&error);
    // Counted before the action, so a focus event that arrived earlier is not taken for its
    // result.
    const qsizetype before = m_listener->focused.size();
    // qWaitFor keeps the event loop running, which is how Focus signals reach the listener while
    // it waits.
    if (!action() ||
        !QTest::qWaitFor([&] { return m_listener->focused.size() > before; }, timeoutMs))
        return {};
    // The newest event is taken, so when the action moves the focus several times the last object
    // counts.
    const Reference item = m_listener->focused.last();
    QDBusInterface properties(item.service, item.path.path(),
                              QStringLiteral("org.freedesktop.DBus.Properties"), bus);
    const QDBusReply<QDBusVariant> parent =
        properties.call(QStringLiteral("Get"), Accessible, QStringLiteral("Parent"));
    if (!parent.isValid())
        return {};
    Reference holder;
    // The variant holds the parent reference still marshalled, so it is read out as a
    // QDBusArgument.
    parent.value().variant().value<QDBusArgument>() >> holder;
    return read(bus, holder, 0);
}

// Each pass reads every window's tree afresh, and `texts` are matched whole against names, not as
// parts. An empty `texts` accepts the first showing window of the role. The windows are checked at
// least once, even with a timeout of 0.
AccessibleNode waitForAccessibleWindow(qint64 pid, const QString& role, const QStringList& texts,
                                       int timeoutMs)
{
    AccessibleNode found;
    QElapsedTimer clock;
    clock.start();
    do {
        for (const AccessibleNode& window : accessibleWindows(pid)) {
            if (window.role != role)
                continue;
            const QStringList names = window.names();
            bool all = true;
            for (const QString& text : texts)
                all = all && names.contains(text);
            if (all)
                return window;
        }
        // qWait keeps processing events during the pause between passes.
        QTest::qWait(100);
    } while (clock.elapsed() < timeoutMs);
    return found;
}

#include "atspi.moc"

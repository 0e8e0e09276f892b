// Every window shows every text whole, in each language the game speaks and in the tests'
// pseudo-languages (one two fifths longer, one right to left): the main window with its menu,
// the About and records windows, and every message and the name entry as their boxes show
// them. Run at scale factor 1 and 2 (QT_SCALE_FACTOR, tests/ui/CMakeLists.txt).

#include "catalogues/catalogues.h"
#include "fakes/fakeshell.h"
#include "fixtures/mainwindowfixture.h"
#include "fixtures/whenmodal.h"
#include "platform/language.h"
#include "platform/qt/qtsystem.h"
#include "ui/frmabout.h"
#include "ui/frmrec.h"
#include "ui/wellview.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>
#include <map>

namespace {

QString described(const QWidget* widget, const QString& text)
{
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text);
}

// The texts of the window and its children that do not show whole: a label's text outside its
// box (over more lines, where it wraps), a button narrower or lower than its text needs, an item
// of the menu bar outside the bar. Only what is shown counts.
QStringList cutTexts(const QWidget& window)
{
    QStringList cut;
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>())
        if (child->isVisibleTo(&window))
            widgets << child;
    for (const QWidget* widget : widgets) {
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (label->text().isEmpty())
                continue;
            const QRect box = label->contentsRect();
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect needed = label->fontMetrics().boundingRect(box, flags, label->text());
            const bool oneLineFits = label->wordWrap() || label->fontMetrics().horizontalAdvance(
                                                              label->text()) <= box.width();
            if (!box.contains(needed) || !oneLineFits)
                cut << described(label, label->text()) +
                           QStringLiteral(": needs %1 x %2 of %3 x %4")
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(box.width())
                               .arg(box.height());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            const QSize needed = button->sizeHint();
            if (!button->text().isEmpty() &&
                (needed.width() > button->width() || needed.height() > button->height()))
                cut << described(button, button->text()) +
                           QStringLiteral(": needs %1 x %2 of %3 x %4")
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(button->width())
                               .arg(button->height());
        } else if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            for (QAction* action : bar->actions()) {
                const QRect item = bar->actionGeometry(action);
                if (item.isEmpty() || !bar->rect().contains(item))
                    cut << described(bar, action->text()) + QStringLiteral(": outside the bar");
            }
        }
    }
    return cut;
}

// Every message a box shows, in the language installed.
QStringList messages()
{
    QStringList all{QCoreApplication::translate("frmMain", "Игра окончена!"),
                    frmRec::noRecordsMessage(), frmRec::unreadableMessage()};
    for (const int answer : {2, 3, 5, 8, 11, 26, 27, 28, 29, 30, 31, 32, 0})
        all << shellFailureMessage(answer);
    for (const char* text : {"Не могу записать файл рекордов!", "Так нельзя...", "Слишком длинно!",
                             "В этом имени нет ни одного знака, который можно записать."})
        all << QCoreApplication::translate("NameEntry", text);
    for (const int count : {1, 2})
        all << QCoreApplication::translate(
                   "NameEntry", "Таблица рекордов не может хранить эти знаки: %1", nullptr, count)
                   .arg(QStringLiteral("U+200D U+200E"))
            << QCoreApplication::translate("NameEntry",
                                           "Слишком длинно: в таблице рекордов это имя займёт %n "
                                           "знаков, а можно не больше 14.",
                                           nullptr, 20 + count);
    return all;
}

// A language whose line for the pause key is longer than the About window is wide.
class LongPauseLine final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "frmAbout") == 0 &&
            QString::fromUtf8(source) == QStringLiteral("Пауза/возобновление"))
            return QStringLiteral("Pause the game, or resume it where it stopped, after a break");
        return {};
    }
    bool isEmpty() const override { return false; }
};

// A language whose menu items and score caption are as long as `factor` times the English.
class LongerMainWindow final : public QTranslator {
public:
    explicit LongerMainWindow(double factor) : m_factor(factor) {}
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "frmMain") != 0)
            return {};
        const std::map<QString, QString> english{
            {"&Пуск", "&Start"},          {"П&ауза", "&Pause"}, {"&О программе", "&About"},
            {"&Рекорды", "&High Scores"}, {"&Выход", "E&xit"},  {"Ваши очки:", "Your score:"}};
        const auto text = english.find(QString::fromUtf8(source));
        if (text == english.end())
            return {};
        const int longer = int(text->second.size() * (m_factor - 1.0) + 0.5);
        return text->second.left(text->second.size() - 1) + QString(longer, u'w') +
               text->second.right(1);
    }
    bool isEmpty() const override { return false; }

private:
    double m_factor;
};

// A language of another script, before its catalogue comes: every text of the windows a few
// words in it, each menu item one word, with the source's places for arguments and underlined
// letter, in the fonts and line heights of that script.
class OtherScript final : public QTranslator {
public:
    OtherScript(QString words, QString item) : m_words(std::move(words)), m_item(std::move(item)) {}
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "frmMain") != 0 && qstrcmp(context, "frmAbout") != 0 &&
            qstrcmp(context, "frmRec") != 0 && qstrcmp(context, "NameEntry") != 0)
            return {};
        const QString text = QString::fromUtf8(source);
        if (text.contains(u'&'))
            return m_item + QStringLiteral("(&S)");
        QString translation = m_words;
        for (const QStringView marker : {u"%1", u"%2", u"%3"})
            if (text.contains(marker))
                translation += u' ' + marker.toString();
        return translation;
    }
    bool isEmpty() const override { return false; }

private:
    QString m_words;
    QString m_item;
};

// The boxes of the About window's labels, by their numbers.
std::map<int, QRect> labelBoxes(const QWidget& about)
{
    std::map<int, QRect> boxes;
    for (int number = 1; number <= 11; ++number)
        if (const auto* label = about.findChild<QLabel*>(QStringLiteral("Label%1").arg(number)))
            boxes[number] = label->geometry();
    return boxes;
}

} // namespace

class TestWholeTexts : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void windowsShowEveryTextWhole_data();
    void windowsShowEveryTextWhole();
    void boxesShowEveryTextWhole_data();
    void boxesShowEveryTextWhole();
    void aboutWindowGrowsDownByWhatALongerTextNeeds();
    void rightToLeftMirrorsTheWindowsButNotTheWell();
    void recordsKeepTheirColumnsRightToLeft();
    void longTextsShrinkWhereTheBoxCannotGrow();
    void everyScriptShowsWhole_data();
    void everyScriptShowsWhole();

private:
    std::unique_ptr<GameLanguage> m_language;
};

void TestWholeTexts::init()
{
    // The rows of the tests of every language are the languages' codes.
    const QByteArray test = QTest::currentTestFunction();
    if (test != "windowsShowEveryTextWhole" && test != "boxesShowEveryTextWhole")
        return;
    if (const char* language = QTest::currentDataTag())
        m_language = std::make_unique<GameLanguage>(QString::fromLatin1(language));
}

void TestWholeTexts::cleanup()
{
    m_language.reset();
}

void TestWholeTexts::windowsShowEveryTextWhole_data()
{
    QTest::addColumn<QString>("language"); // the row's name, installed by init()
    for (const QString& language : builtCatalogues())
        QTest::newRow(qPrintable(language)) << language;
}

void TestWholeTexts::windowsShowEveryTextWhole()
{
    MainWindowFixture main;
    main.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main.window));
    QStringList cut = cutTexts(main.window);

    FakeShell shell;
    ScriptedDialogs dialogs;
    frmAbout about(shell, dialogs, &main.window);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    cut << cutTexts(about);

    frmRec records(&main.window);
    records.fill({QStringLiteral("           Оля      81")});
    records.show();
    QVERIFY(QTest::qWaitForWindowExposed(&records));
    cut << cutTexts(records);

    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

void TestWholeTexts::boxesShowEveryTextWhole_data()
{
    windowsShowEveryTextWhole_data();
}

void TestWholeTexts::boxesShowEveryTextWhole()
{
    QWidget owner;
    owner.show();
    QtDialogs dialogs(&owner);
    QStringList cut;
    const auto check = [&cut] {
        whenModal([&cut](QWidget* box) {
            if (!box)
                return;
            cut << cutTexts(*box);
            box->close();
        });
    };
    for (const QString& message : messages()) {
        check();
        dialogs.showMessage(message);
    }
    check();
    dialogs.askText(QCoreApplication::translate("NameEntry", "Как Вас зовут?"));
    check();
    dialogs.askText(
        {QCoreApplication::translate(
             "NameEntry", "Таблица рекордов запишет имя так. Оставьте его или исправьте:"),
         QStringLiteral("Grossglockner")});
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

// The About window has a fixed size, which the Russian and English texts fit. A language whose
// text needs more room has it wrapped onto more lines: its label grows by what it needs, what
// lies below moves down by as much, and the frame and the window grow with it; no width changes.
void TestWholeTexts::aboutWindowGrowsDownByWhatALongerTextNeeds()
{
    FakeShell shell;
    ScriptedDialogs dialogs;
    const frmAbout fitting(shell, dialogs);
    const std::map<int, QRect> before = labelBoxes(fitting);

    LongPauseLine longer;
    QCoreApplication::installTranslator(&longer);
    frmAbout grown(shell, dialogs);
    QCoreApplication::removeTranslator(&longer);
    grown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grown));
    QVERIFY2(cutTexts(grown).isEmpty(), qPrintable(cutTexts(grown).join(u'\n')));

    const std::map<int, QRect> after = labelBoxes(grown);
    QCOMPARE(after.size(), std::size_t(11));
    const int added = after.at(4).height() - before.at(4).height();
    QVERIFY2(added > 0, "the longer line did not grow its label");
    QVERIFY(grown.findChild<QLabel*>(QStringLiteral("Label4"))->wordWrap());
    for (const auto& [number, box] : before) {
        const QRect moved = after.at(number);
        QCOMPARE(moved.left(), box.left());
        QCOMPARE(moved.width(), box.width());
        QCOMPARE(moved.top(), box.top() > before.at(4).top() ? box.top() + added : box.top());
        if (number != 4)
            QCOMPARE(moved.height(), box.height());
    }
    QCOMPARE(grown.size(), fitting.size() + QSize(0, added));
    const auto frame = [](const QWidget& about) {
        return about.findChild<QFrame*>(QStringLiteral("Frame1"))->geometry();
    };
    QCOMPARE(frame(grown), frame(fitting).adjusted(0, 0, 0, added));
}

// The About and records windows' controls, placed by hand, by their names and boxes.
std::map<QString, QRect> placedBoxes(const QWidget& window)
{
    std::map<QString, QRect> boxes;
    for (const QWidget* child : window.findChildren<QWidget*>())
        if (!child->objectName().isEmpty() && !child->objectName().startsWith(u"qt_"))
            boxes[child->objectName()] = child->geometry();
    return boxes;
}

// Under a right-to-left language (Qt's own catalogue turns the layout: here Arabic's) the About
// and records windows read from the right: each control at the mirror image of its place, its
// right margin the left one it has in a left-to-right language; the menu bar starts at the
// right. The well is a board: it stays where it is.
void TestWholeTexts::rightToLeftMirrorsTheWindowsButNotTheWell()
{
    FakeShell shell;
    ScriptedDialogs dialogs;
    MainWindowFixture leftToRight;
    const frmAbout aboutLeftToRight(shell, dialogs);
    const frmRec recordsLeftToRight;
    const std::map<QString, QRect> aboutBoxes = placedBoxes(aboutLeftToRight);
    const std::map<QString, QRect> recordsBoxes = placedBoxes(recordsLeftToRight);
    QVERIFY(aboutBoxes.size() >= 12); // the frame and its eleven labels
    QVERIFY(recordsBoxes.size() >= 2);

    const GameLanguage arabic(QStringLiteral("ar"));
    QVERIFY2(arabic.hasQtTexts(), "Qt's Arabic catalogue is missing");
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    const frmAbout about(shell, dialogs);
    const frmRec records;
    QStringList faults;
    for (const auto& [window, boxes] :
         {std::pair<const QWidget*, const std::map<QString, QRect>*>{&about, &aboutBoxes},
          {&records, &recordsBoxes}}) {
        for (const auto& [name, box] : *boxes) {
            const auto* control = window->findChild<QWidget*>(name);
            const QRect mirrored = control->geometry();
            const int width = control->parentWidget()->width();
            if (mirrored.size() != box.size() || mirrored.top() != box.top() ||
                width - 1 - mirrored.right() != box.left())
                faults << QStringLiteral("%1: %2,%3 %4x%5 is no mirror of %6,%7 %8x%9")
                              .arg(name)
                              .arg(mirrored.x())
                              .arg(mirrored.y())
                              .arg(mirrored.width())
                              .arg(mirrored.height())
                              .arg(box.x())
                              .arg(box.y())
                              .arg(box.width())
                              .arg(box.height());
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

    MainWindowFixture main;
    main.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main.window));
    QCOMPARE(main.window.well()->geometry(), leftToRight.window.well()->geometry());
    const QMenuBar* bar = main.window.menuBar();
    const QList<QAction*> items = bar->actions();
    QVERIFY(items.size() == 5);
    for (qsizetype i = 1; i < items.size(); ++i)
        QVERIFY2(bar->actionGeometry(items[i]).right() < bar->actionGeometry(items[i - 1]).left(),
                 qPrintable(items[i]->text()));
    QVERIFY(cutTexts(main.window).isEmpty());
    // The score reads from the right too: its caption, then the box.
    const QList<QLabel*> score = main.window.centralWidget()->findChildren<QLabel*>();
    QCOMPARE(score.size(), 2);
    QVERIFY(score[1]->geometry().right() < score[0]->geometry().left());
}

// The records are a table of names and scores in columns, like the well a board: under a
// right-to-left language the list stands at its mirrored place, but its lines read as they do
// everywhere, each score under the one above.
void TestWholeTexts::recordsKeepTheirColumnsRightToLeft()
{
    const QStringList lines{QStringLiteral("        Li Lei    340"),
                            QStringLiteral("          Маша    120"),
                            QStringLiteral("    Александра   1250")};
    const auto listed = [&lines] {
        frmRec records;
        records.fill(lines);
        records.show();
        const auto* list = records.findChild<QWidget*>(QStringLiteral("List1"));
        return list->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"))
            ->grab()
            .toImage();
    };
    const QImage leftToRight = listed();
    const GameLanguage arabic(QStringLiteral("ar"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QVERIFY(listed() == leftToRight);
}

// The main window's size is fixed: a menu or a score caption two fifths longer than the English
// shows whole in a smaller font. The Russian ones keep theirs.
void TestWholeTexts::longTextsShrinkWhereTheBoxCannotGrow()
{
    const double factor = 1.4;
    MainWindowFixture russian;
    const QFont menuFont = russian.window.menuBar()->font();
    const QSize size = russian.window.size();

    LongerMainWindow longer(factor);
    QCoreApplication::installTranslator(&longer);
    MainWindowFixture main;
    QCoreApplication::removeTranslator(&longer);
    main.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main.window));
    QVERIFY2(cutTexts(main.window).isEmpty(), qPrintable(cutTexts(main.window).join(u'\n')));
    QVERIFY(main.window.menuBar()->font().pointSizeF() < menuFont.pointSizeF());
    QCOMPARE(main.window.size(), size);

    russian.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&russian.window));
    QCOMPARE(russian.window.menuBar()->font(), menuFont);
    QCOMPARE(menuFont.pointSizeF(), 8.25);
}

void TestWholeTexts::everyScriptShowsWhole_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("item");
    const auto row = [](const char* name, const char* words, const char* item) {
        QTest::newRow(name) << QString::fromUtf8(words) << QString::fromUtf8(item);
    };
    row("Simplified Chinese", "开始新游戏", "开始");
    row("Traditional Chinese", "開始新遊戲", "開始");
    row("Japanese", "ゲームを開始", "ゲーム");
    row("Korean", "새 게임 시작", "시작");
    row("Arabic", "ابدأ لعبة جديدة", "ابدأ");
    row("Persian", "شروع بازی تازه", "شروع");
    row("Hebrew", "התחל משחק חדש", "התחל");
    row("Georgian", "ახალი თამაში", "დაწყება");
}

// The fonts of each script, as a desktop in its language has them (CJK, Arabic, Hebrew and
// Georgian faces taller than the game's own), show every text of every window whole.
void TestWholeTexts::everyScriptShowsWhole()
{
    QFETCH(QString, words);
    QFETCH(QString, item);
    OtherScript script(words, item);
    QCoreApplication::installTranslator(&script);
    const auto removed = qScopeGuard([&script] { QCoreApplication::removeTranslator(&script); });
    windowsShowEveryTextWhole();
    if (QTest::currentTestFailed())
        return;
    boxesShowEveryTextWhole();
}

QTEST_MAIN(TestWholeTexts)
#include "tst_wholetexts.moc"

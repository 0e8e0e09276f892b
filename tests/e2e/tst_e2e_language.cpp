// The game in the player's language, in real windows on an X server: every text read as a screen
// reader reads it (atspi.h), from the menus to the records window, with the keys typed as the
// player types them; and the menus' underlined letters with Alt on a Latin and a Russian
// keyboard layout.

#include "atspi.h"
#include "catalogues/catalogues.h"
#include "gamewindow.h"
#include "platform/language.h"
#include "recordentry.h"
#include "xkeys.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

namespace {

// What the windows say in one language, as a screen reader reads them.
struct Texts {
    QStringList menu;
    QString score;
    QString aboutTitle;
    QStringList about; // every line, in order
    QString noRecords;
    QString gameOver;
    QString prompt;
    QStringList nameButtons;
    QStringList fieldMenu; // the name field's context menu, Qt's own texts
    QString plainForm;     // the prompt of the entry that offers "José" as it is stored
    QString recordsTitle;
    QString close;
};

const Texts& russian()
{
    static const Texts texts{
        {"Пуск", "Пауза", "О программе", "Рекорды", "Выход"},
        "Ваши очки:",
        "О программе",
        {"ZEMBRIT вер " ZEMBRIT_RELEASE,
         "Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать столбик; "
         "пробел - \"уронить\" столбик.",
         "П (G) - Пуск игрушки;", "А (F) - Пауза/возобновление;", "О (J) - О программе;",
         "Р (H) - Показать рекорды;", "В (D) - Конец игры;", "Разработчики Zembrit:",
         "mailto:zembrit@example.org", "https://zembrit.example.org", "Закрыть"},
        "Нет таблицы рекордов. Играйте...",
        "Игра окончена!",
        "Как Вас зовут?",
        {"OK", "Отмена"},
        {"Отменить действие", "Повторить действие", "Вырезать", "Копировать", "Вставить", "Удалить",
         "Выделить всё"},
        "Таблица рекордов запишет имя так. Оставьте его или исправьте:",
        "Рекорды",
        "Закрыть",
    };
    return texts;
}

const Texts& english()
{
    static const Texts texts{
        {"Start", "Pause", "About", "High Scores", "Exit"},
        "Your score:",
        "About Zembrit",
        {"ZEMBRIT version " ZEMBRIT_RELEASE,
         "Up and Down arrows cycle the colours, Left and Right arrows move the column, Space "
         "drops it.",
         "G - Start a game;", "F - Pause or resume;", "J - About Zembrit;",
         "H - Show the high scores;", "D - Exit the program;", "The Zembrit developers:",
         "mailto:zembrit@example.org", "https://zembrit.example.org", "Close"},
        "No high scores yet. Play a game first!",
        "Game over!",
        "What is your name?",
        {"OK", "Cancel"},
        {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"},
        "The high score table will store the name like this. Keep it or change it:",
        "High Scores",
        "Close",
    };
    return texts;
}

const Texts& textsIn(const QString& language)
{
    return language == u"en" ? english() : russian();
}

// The names of a node's parts of one role, in order; a menu item without its shortcut.
QStringList namesOf(const AccessibleNode& node, const QString& role)
{
    QStringList names;
    if (node.role == role)
        names << node.name.section(u'\t', 0, 0);
    for (const AccessibleNode& child : node.children)
        names << namesOf(child, role);
    return names;
}

QString shown(const AccessibleNode& node)
{
    return node.role + QStringLiteral(": ") + node.names().join(QStringLiteral(" | "));
}

} // namespace

class TestE2eLanguage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void menusAndWindowsSpeakThePlayersLanguage_data();
    void menusAndWindowsSpeakThePlayersLanguage();
    void aGameToARecordSpeaksThePlayersLanguage_data();
    void aGameToARecordSpeaksThePlayersLanguage();
    void altWithAnItemsKeyChoosesItOnEitherLayout_data();
    void altWithAnItemsKeyChoosesItOnEitherLayout();
    void windowsReadInEveryScript_data();
    void windowsReadInEveryScript();

private:
    // Starts a copy of the game of its own under the player's locale `variables` alone: the
    // game itself, or the tests' game that speaks their pseudo-languages too.
    void start(const QStringList& variables, bool pseudo = false);

    // Made before any game starts, which asks the accessibility bus once whom to tell of focus.
    std::unique_ptr<FocusWatch> m_focus;
    QTemporaryDir m_dir;
    std::unique_ptr<Game> m_game;
};

void TestE2eLanguage::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == "xcb", "needs an X display");
    QVERIFY(m_dir.isValid());
    QVERIFY(mapLetters({"eacute"}));
    m_focus = std::make_unique<FocusWatch>();
    QString error;
    QVERIFY2(m_focus->listening(&error), qPrintable(error));
}

void TestE2eLanguage::cleanup()
{
    m_game.reset();
    QFile::remove(m_dir.filePath(QStringLiteral("zembrit.rec")));
}

void TestE2eLanguage::start(const QStringList& variables, bool pseudo)
{
    const QString binary = m_dir.filePath(QStringLiteral("zembrit"));
    QFile::remove(binary);
    if (pseudo) {
        QVERIFY(QFile::copy(QStringLiteral(ZEMBRIT_PSEUDO_BINARY), binary));
        QVERIFY(QFile::setPermissions(binary, QFile::permissions(binary) | QFile::ExeOwner));
    } else {
        QVERIFY(copyOfGame(m_dir.path()) == binary);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    for (const QString& variable : variables)
        env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    // As when a screen reader runs.
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    m_game = std::make_unique<Game>(binary, QStringList{}, env);
    QVERIFY2(m_game->start(), "the game window did not come up");
}

void TestE2eLanguage::menusAndWindowsSpeakThePlayersLanguage_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("language");
    QTest::newRow("en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << "en";
    QTest::newRow("sw_KE.UTF-8, English") << QStringList{"LANG=sw_KE.UTF-8"} << "en";
    QTest::newRow("ru_RU.UTF-8") << QStringList{"LANG=ru_RU.UTF-8"} << "ru";
    QTest::newRow("C") << QStringList{"LANG=C"} << "ru";
    QTest::newRow("nothing set") << QStringList{} << "ru";
    QTest::newRow("LANGUAGE=ru under en_US.UTF-8")
        << QStringList{"LANGUAGE=ru", "LANG=en_US.UTF-8"} << "ru";
    QTest::newRow("LANGUAGE=en under ru_RU.UTF-8")
        << QStringList{"LANGUAGE=en", "LANG=ru_RU.UTF-8"} << "en";
}

void TestE2eLanguage::menusAndWindowsSpeakThePlayersLanguage()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, language);
    const Texts& texts = textsIn(language);
    start(variables);
    if (QTest::currentTestFailed())
        return;

    const AccessibleNode main =
        waitForAccessibleWindow(m_game->pid(), QStringLiteral("frame"), {texts.score}, ReactionMs);
    QVERIFY2(!main.role.isEmpty(), "the main window is not read");
    QCOMPARE(namesOf(main, QStringLiteral("menu item")), texts.menu);

    QVERIFY(m_game->keys({"j"}));
    const AccessibleNode about = waitForAccessibleWindow(m_game->pid(), QStringLiteral("dialog"),
                                                         {texts.about.last()}, ReactionMs);
    QVERIFY2(!about.role.isEmpty(), "the About window is not read");
    QCOMPARE(about.name, texts.aboutTitle);
    QCOMPARE(about.names().mid(1), texts.about);
    QCOMPARE(windowName(waitForNewWindow(*m_game)), texts.aboutTitle);
    QVERIFY(m_game->keys({"Escape"}));
    QVERIFY(waitForOnlyMainWindow(*m_game));

    QVERIFY(focusAndPress(m_game->window(), {"h"}));
    const AccessibleNode message = waitForAccessibleWindow(
        m_game->pid(), QStringLiteral("alert message"), {texts.noRecords}, ReactionMs);
    QVERIFY2(!message.role.isEmpty(), "the message of no records is not read");
    QCOMPARE(message.name, QStringLiteral("Zembrit"));
}

void TestE2eLanguage::aGameToARecordSpeaksThePlayersLanguage_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("language");
    QTest::newRow("en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << "en";
    QTest::newRow("sw_KE.UTF-8, English") << QStringList{"LANG=sw_KE.UTF-8"} << "en";
    QTest::newRow("ru_RU.UTF-8") << QStringList{"LANG=ru_RU.UTF-8"} << "ru";
    QTest::newRow("C") << QStringList{"LANG=C"} << "ru";
}

// To the end of a game and a record named "José", stored as the plain form the player was shown.
void TestE2eLanguage::aGameToARecordSpeaksThePlayersLanguage()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, language);
    const Texts& texts = textsIn(language);
    start(variables);
    if (QTest::currentTestFailed())
        return;
    const qint64 pid = m_game->pid();

    const quint64 gameOver = dropColumnsToTheEnd(*m_game);
    QVERIFY2(gameOver, qPrintable(describe(m_game->last())));
    const AccessibleNode over =
        waitForAccessibleWindow(pid, QStringLiteral("alert message"), {texts.gameOver}, ReactionMs);
    QVERIFY2(!over.role.isEmpty(), "the game over message is not read");
    QCOMPARE(namesOf(over, QStringLiteral("push button")), QStringList{"OK"});
    QVERIFY(focusAndPress(gameOver, {"Return"}));

    const AccessibleNode entry =
        waitForAccessibleWindow(pid, QStringLiteral("dialog"), {texts.prompt}, ReactionMs);
    QVERIFY2(!entry.role.isEmpty(), "the name entry is not read");
    QCOMPARE(entry.name, QStringLiteral("Zembrit"));
    QCOMPARE(namesOf(entry, QStringLiteral("push button")), texts.nameButtons);

    // The name field's context menu, Qt's own texts, in the same language: opened over a letter
    // typed, so that its first item can be chosen with a key.
    const quint64 nameBox = waitForNewWindow(*m_game, {gameOver});
    const AccessibleNode* field = entry.find(QStringLiteral("text"));
    QVERIFY(nameBox && field && !field->extents.isEmpty());
    // The name field tells a screen reader of the new record, in the player's language.
    const QRegularExpression newRecord(language == u"ru"
                                           ? QStringLiteral("^Новый рекорд: \\d+ очк(о|а|ов)!$")
                                           : QStringLiteral("^New high score: \\d+ points?!$"));
    QVERIFY2(newRecord.match(field->description).hasMatch(), qPrintable(field->description));
    // Under load the menu was seen to open over a field still empty, every item disabled: the
    // field is read until it holds the letter, which is typed again if it never comes.
    bool typed = false;
    for (int tries = 0; tries < 5 && !typed; ++tries) {
        QVERIFY(focusAndPress(nameBox, {"x"}));
        typed = QTest::qWaitFor(
            [&] {
                const AccessibleNode now = waitForAccessibleWindow(pid, QStringLiteral("dialog"),
                                                                   {texts.prompt}, ReactionMs);
                const AccessibleNode* text = now.find(QStringLiteral("text"));
                return text && text->text.contains(u'x');
            },
            2000);
    }
    QVERIFY2(typed, "the name field shows no letter typed");
    const QPoint middle = field->extents.center();
    QVERIFY(movePointer(middle.x(), middle.y()) && clickButton(3));
    const quint64 popup = waitForNewWindow(*m_game, {gameOver, nameBox});
    QVERIFY2(popup, "no context menu came up");
    // The menu's window may show a moment before the menu takes the keys: a Down before that
    // selects nothing, and the next one the item after.
    AccessibleNode menu;
    for (int tries = 0; tries < 5 && menu.role != u"popup menu"; ++tries)
        menu = m_focus->focusHolderAfter([] { return pressKeys({"Down"}); }, 2000);
    QVERIFY2(menu.role == u"popup menu", qPrintable(shown(menu)));
    QCOMPARE(namesOf(menu, QStringLiteral("menu item")), texts.fieldMenu);
    QVERIFY(pressKeys({"Escape"}));
    QVERIFY(QTest::qWaitFor([&] { return !otherWindows(*m_game).contains(popup); }, ReactionMs));

    // "José": Windows-1251 has no é; the entry opens again with the plain form, which is kept.
    QVERIFY(focusAndPress(nameBox, {"ctrl+a", "BackSpace"}));
    QVERIFY(typeText(QStringLiteral("José")));
    QVERIFY(pressKeys({"Return"}));
    const AccessibleNode plainForm =
        waitForAccessibleWindow(pid, QStringLiteral("dialog"), {texts.plainForm}, ReactionMs);
    QVERIFY2(!plainForm.role.isEmpty(), "the name's plain form is not offered");
    const AccessibleNode* offered = plainForm.find(QStringLiteral("text"));
    QVERIFY(offered);
    QCOMPARE(offered->text, QStringLiteral("Jose"));
    const QString file = recordsPath(m_dir.path());
    QVERIFY2(!QFile::exists(file), "stored before the player saw the name");
    QVERIFY(focusAndPress(waitForNewWindow(*m_game, {gameOver, nameBox}), {"Return"}));
    QVERIFY(waitForOnlyMainWindow(*m_game));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), ReactionMs);
    const QString plain = recordsfixture::plainText(m_dir.path());
    QVERIFY2(QRegularExpression(QStringLiteral("^Jose == \\d*\\n$")).match(plain).hasMatch(),
             qPrintable(plain));

    QVERIFY(focusAndPress(m_game->window(), {"h"}));
    const AccessibleNode records =
        waitForAccessibleWindow(pid, QStringLiteral("dialog"), {texts.close}, ReactionMs);
    QVERIFY2(!records.role.isEmpty(), "the records window is not read");
    QCOMPARE(records.name, texts.recordsTitle);
    QCOMPARE(windowName(waitForNewWindow(*m_game)), texts.recordsTitle);
    const QStringList lines = namesOf(records, QStringLiteral("list item"));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().simplified().section(u' ', 0, 0) == u"Jose", qPrintable(lines.first()));
    QCOMPARE(namesOf(records, QStringLiteral("push button")), QStringList{texts.close});
}

void TestE2eLanguage::altWithAnItemsKeyChoosesItOnEitherLayout_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("layouts"); // as setxkbmap takes them
    QTest::addColumn<int>("layout");      // of those
    QTest::addColumn<QString>("key");     // its keysym in the first layout
    // «&Пуск»'s П lies on the G key, «&Start»'s S on the key of ы.
    QTest::newRow("Russian menu, Latin layout") << "ru_RU.UTF-8" << "us,ru" << 0 << "g";
    QTest::newRow("Russian menu, Russian layout") << "ru_RU.UTF-8" << "us,ru" << 1 << "g";
    QTest::newRow("English menu, Latin layout") << "en_US.UTF-8" << "us,ru" << 0 << "s";
    QTest::newRow("English menu, Russian layout") << "en_US.UTF-8" << "us,ru" << 1 << "s";
    QTest::newRow("Russian menu, Russian layout alone")
        << "ru_RU.UTF-8" << "ru" << 0 << "Cyrillic_pe";
    QTest::newRow("English menu, Russian layout alone")
        << "en_US.UTF-8" << "ru" << 0 << "Cyrillic_yeru";
}

// The start item chosen: the game starts and the item stays enabled, where the start key on the
// well would grey it out.
void TestE2eLanguage::altWithAnItemsKeyChoosesItOnEitherLayout()
{
    QFETCH(QString, locale);
    QFETCH(QString, layouts);
    QFETCH(int, layout);
    QFETCH(QString, key);
    QVERIFY(run(QStringLiteral("setxkbmap"), {"-layout", layouts}));
    start({QStringLiteral("LANG=") + locale});
    if (QTest::currentTestFailed())
        return;
    QVERIFY(lockLayout(layout));
    QVERIFY(pressAltWithKeyOf(qPrintable(key)));
    QVERIFY2(m_game->waitFor([](const Screen& s) {
        return loneColumn(s).has_value() && startItemEnabled(s) == true;
    }),
             qPrintable(describe(m_game->last())));
}

void TestE2eLanguage::windowsReadInEveryScript_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("language"); // the catalogue whose texts the windows show
    QTest::addColumn<bool>("rightToLeft");
    // A language of the game is one row here once its catalogue is built in: what the windows
    // say is read from the catalogue itself.
    QTest::newRow("ru, C") << QStringList{"LANG=C"} << "ru" << false;
    QTest::newRow("en") << QStringList{"LANG=en_GB.UTF-8"} << "en" << false;
    QTest::newRow("en_XA, two fifths longer")
        << QStringList{"LANGUAGE=en_XA", "LANG=en_US.UTF-8"} << "en_XA" << false;
    QTest::newRow("ar_XB, right to left")
        << QStringList{"LANGUAGE=ar_XB", "LANG=ar_EG.UTF-8"} << "ar_XB" << true;
    QTest::newRow("de") << QStringList{"LANG=de_DE.UTF-8"} << "de" << false;
    QTest::newRow("uk") << QStringList{"LANG=uk_UA.UTF-8"} << "uk" << false;
    QTest::newRow("zh_CN") << QStringList{"LANG=zh_CN.UTF-8"} << "zh_CN" << false;
    QTest::newRow("zh_TW, from Hong Kong") << QStringList{"LANG=zh_HK.UTF-8"} << "zh_TW" << false;
    QTest::newRow("ja") << QStringList{"LANG=ja_JP.UTF-8"} << "ja" << false;
    QTest::newRow("ar, right to left") << QStringList{"LANG=ar_EG.UTF-8"} << "ar" << true;
    QTest::newRow("he, right to left") << QStringList{"LANG=he_IL.UTF-8"} << "he" << true;
}

// The main window, the About window and a message in the row's language, read over the
// accessibility bus; under a right-to-left language the menu bar starts at the right, and Left
// still moves the column left.
void TestE2eLanguage::windowsReadInEveryScript()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, language);
    QFETCH(bool, rightToLeft);
    QVERIFY2(builtCatalogues().contains(language), "no catalogue of the language in the game");
    const GameLanguage texts(language, GameLanguage::Install::Later);
    const auto said = [&texts](const char* context, const char* source) {
        return texts.translate(context, source).remove(u'&');
    };
    QStringList menu;
    for (const char* item : {"&Пуск", "П&ауза", "&О программе", "&Рекорды", "&Выход"})
        menu << said("frmMain", item);
    start(variables, true);
    if (QTest::currentTestFailed())
        return;

    const AccessibleNode main = waitForAccessibleWindow(
        m_game->pid(), QStringLiteral("frame"), {said("frmMain", "Ваши очки:")}, ReactionMs);
    QVERIFY2(!main.role.isEmpty(), "the main window is not read");
    QCOMPARE(namesOf(main, QStringLiteral("menu item")), menu);
    const AccessibleNode* bar = main.find(QStringLiteral("menu bar"));
    QVERIFY2(bar, "the menu bar is not read");
    QList<QRect> items;
    for (const AccessibleNode& item : bar->children)
        if (item.role == u"menu item")
            items << item.extents;
    QCOMPARE(items.size(), menu.size());
    for (qsizetype i = 1; i < items.size(); ++i)
        QVERIFY2(rightToLeft ? items[i].right() < items[i - 1].left()
                             : items[i].left() > items[i - 1].right(),
                 qPrintable(menu[i]));

    QVERIFY(m_game->keys({"j"}));
    const AccessibleNode about = waitForAccessibleWindow(m_game->pid(), QStringLiteral("dialog"),
                                                         {said("frmAbout", "Закрыть")}, ReactionMs);
    QVERIFY2(!about.role.isEmpty(), "the About window is not read");
    QCOMPARE(about.name, said("frmAbout", "О программе"));
    QVERIFY(about.names().contains(
        said("frmAbout", "Вертикальные стрелки - тасовать цвета; горизонтальные - перемещать "
                         "столбик; пробел - \"уронить\" столбик.")));
    QVERIFY(m_game->keys({"Escape"}));
    QVERIFY(waitForOnlyMainWindow(*m_game));

    QVERIFY(focusAndPress(m_game->window(), {"h"}));
    const AccessibleNode message =
        waitForAccessibleWindow(m_game->pid(), QStringLiteral("alert message"),
                                {said("frmRec", "Нет таблицы рекордов. Играйте...")}, ReactionMs);
    QVERIFY2(!message.role.isEmpty(), "the message of no records is not read");
    const quint64 box = waitForNewWindow(*m_game);
    QVERIFY(box && focusAndPress(box, {"Return"}));
    QVERIFY(waitForOnlyMainWindow(*m_game));

    // The well is a board: Left moves the column left whatever the language.
    QVERIFY(focusAndPress(m_game->window(), {"g"}));
    QVERIFY2(m_game->waitFor([](const Screen& s) { return loneColumn(s).has_value(); }),
             qPrintable(describe(m_game->last())));
    const int x = loneColumn(m_game->last())->x;
    QVERIFY(x > 1);
    QVERIFY(m_game->keys({"Left"}));
    QVERIFY2(m_game->waitFor([x](const Screen& s) {
        const std::optional<SeenColumn> column = loneColumn(s);
        return column && column->x == x - 1;
    }),
             qPrintable(describe(m_game->last())));
}

QTEST_MAIN(TestE2eLanguage)
#include "tst_e2e_language.moc"

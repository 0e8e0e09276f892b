/*
 * Tests the Windows-1251 helpers: fromWindows1251 and toWindows1251 turn bytes into text and back,
 * and windows1251Form rewrites a typed name into a form the code page can hold, reporting in
 * unkept what it had to leave as typed. The byte round trip is checked against Qt's own
 * windows-1251 decoder, and the replacement and plain-form cases are data-driven. Each _data
 * function fills QTest rows, and the test function of the same name fetches them column by column.
 * The name test also passes form.text through both converters whenever a row reports nothing
 * unkept.
 */
#include "platform/codepage.h"

#include <QStringDecoder>
#include <QTest>

// Windows-1251, the code page of the records file: all 256 bytes both ways, Cyrillic at its
// Windows codes, and what cannot be written becomes a question mark.
class TestCodePage : public QObject {
    Q_OBJECT
private slots:
    void everyByteSurvivesTheCodePage();
    void codePageKeepsCyrillicAtItsWindowsCodes();
    void charactersOutsideTheCodePageBecomeQuestionMarks_data();
    void charactersOutsideTheCodePageBecomeQuestionMarks();
    void namesTakeTheirPlainFormWhereTheCodePageLacksALetter_data();
    void namesTakeTheirPlainFormWhereTheCodePageLacksALetter();
};

void TestCodePage::everyByteSurvivesTheCodePage()
{
    // Every byte value once and in order, so index i holds byte i; Qt::Uninitialized skips the
    // zero fill because the loop writes every position.
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    const QString text = fromWindows1251(all);
    // 256 characters back means each byte became exactly one UTF-16 unit, none dropped or merged,
    // which the byte-for-byte comparison on the next line relies on.
    QCOMPARE(text.size(), 256);
    QCOMPARE(toWindows1251(text), all);
    // The same as Qt's own converter says.
    QStringDecoder decoder("windows-1251");
    // Checked first, so a codec Qt cannot provide fails here and not as a puzzling text mismatch
    // below.
    QVERIFY(decoder.isValid());
    QCOMPARE(text, QString(decoder.decode(all)));
}

void TestCodePage::codePageKeepsCyrillicAtItsWindowsCodes()
{
    // The capital and small letters at both ends of the Cyrillic range are checked, together with
    // Ё, ё and №, in both directions.
    QCOMPARE(toWindows1251(u"АЯаяЁё№"), QByteArray("\xC0\xDF\xE0\xFF\xA8\xB8\xB9"));
    QCOMPARE(fromWindows1251("\xC2\xE0\xF1\xFF"), QStringLiteral("Вася"));
}

void TestCodePage::charactersOutsideTheCodePageBecomeQuestionMarks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("latin with accent") << QStringLiteral("Zoë") << QByteArray("Zo?");
    QTest::newRow("chinese") << QStringLiteral("中a") << QByteArray("?a");
    // One character outside the basic plane is two UTF-16 units in QString, yet it gives one
    // question mark, not two.
    QTest::newRow("outside the basic plane is one character")
        << QString::fromUtf8("\xF0\x9F\x98\x80!") << QByteArray("?!");
    // An unpaired surrogate is still one character and gives one question mark.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
    // и followed by a combining breve comes out as a single byte, so the text is composed before
    // it is encoded instead of the accent turning into a question mark.
    QTest::newRow("letter typed with a combining accent")
        << QStringLiteral("\u0438\u0306") << QByteArray("\xE9");
}

void TestCodePage::charactersOutsideTheCodePageBecomeQuestionMarks()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toWindows1251(text), bytes);
}

void TestCodePage::namesTakeTheirPlainFormWhereTheCodePageLacksALetter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    // The characters left as typed because they have no plain form; each row expects it empty
    // unless such a character appears.
    QTest::addColumn<QString>("unkept");
    // Every name that fits stays as typed, so it is stored as it always was.
    const QString fits[] = {
        QStringLiteral("Вася"),      QStringLiteral("John Smith"), QStringLiteral("Ёжик-2"),
        QStringLiteral("Їжак Ґава"), QStringLiteral("Юлія"),       QStringLiteral("«Мастер» №1"),
        QStringLiteral("  Оля  "),   QStringLiteral("a==b"),       QString()};
    // Each fitting name, the empty string included, expects its text unchanged and nothing unkept.
    for (const QString& name : fits)
        QTest::addRow("fits: %s", qPrintable(name)) << name << name << QString();
    // Here the text does change: the two-character form is composed into the single letter й.
    QTest::newRow("fits: й typed as и and a breve")
        << QStringLiteral("\u0438\u0306") << QStringLiteral("й") << QString();
    QTest::newRow("José") << QStringLiteral("José") << QStringLiteral("Jose") << QString();
    QTest::newRow("Müller") << QStringLiteral("Müller") << QStringLiteral("Muller") << QString();
    // ß becomes two letters, so the text can come out longer than what was typed.
    QTest::newRow("Straße") << QStringLiteral("Straße") << QStringLiteral("Strasse") << QString();
    QTest::newRow("accent typed apart")
        << QStringLiteral("Jose\u0301") << QStringLiteral("Jose") << QString();
    QTest::newRow("Æsa Øberg, Łukasz")
        << QStringLiteral("Æsa Øberg, Łukasz") << QStringLiteral("AEsa Oberg, Lukasz") << QString();
    QTest::newRow("Zoë Ångström") << QStringLiteral("Zoë Ångström")
                                  << QStringLiteral("Zoe Angstrom") << QString();
    // Compatibility forms are flattened: the ligature splits into f and i, and the full-width
    // letters become plain Latin ones.
    QTest::newRow("ligature and full-width letters")
        << QStringLiteral("ﬁ Ｆｕｌｌ") << QStringLiteral("fi Full") << QString();
    QTest::newRow("Cyrillic letter with a plain form: ӧ")
        << QStringLiteral("Бӧрис") << QStringLiteral("Борис") << QString();
    // Letters of other scripts in Latin letters; Юлія fits as it is (listed above).
    QTest::newRow("Chinese") << QStringLiteral("李雷") << QStringLiteral("Li Lei") << QString();
    // As the expected text shows, the kana become one word and each of the two kanji its own
    // capitalised word.
    QTest::newRow("Japanese kana and kanji")
        << QStringLiteral("やまだ 太郎") << QStringLiteral("Yamada Tai Lang") << QString();
    QTest::newRow("Korean") << QStringLiteral("김민준") << QStringLiteral("Gimminjun") << QString();
    QTest::newRow("Arabic") << QStringLiteral("محمد") << QStringLiteral("Mhmd") << QString();
    QTest::newRow("Hebrew") << QStringLiteral("דוד") << QStringLiteral("Dwd") << QString();
    // Ε keeps its capital as E while λ gives l, so case passes through the spelling.
    QTest::newRow("Greek keeps its capitals")
        << QStringLiteral("Ελένη λ") << QStringLiteral("Elene l") << QString();
    // Only the character the code page lacks is spelled out; the Cyrillic letters beside it stay
    // as typed.
    QTest::newRow("a Cyrillic name with a Chinese one")
        << QStringLiteral("Ли 李") << QStringLiteral("Ли Li") << QString();
    // A character with no spelling stays in the text and is also listed in unkept.
    QTest::newRow("zero-width joiner: nothing to spell")
        << QStringLiteral("a\u200Db") << QStringLiteral("a\u200Db") << QStringLiteral("\u200D");
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The same emoji, typed twice, appears twice in the text but only once in unkept.
    QTest::newRow("emoji, listed once")
        << smile + QStringLiteral("Оля") + smile << smile + QStringLiteral("Оля") + smile << smile;
    // Plain forms are still applied to the other letters when a character in the same name has to
    // be left as typed.
    QTest::newRow("plain forms beside an unkept letter")
        << QStringLiteral("José ") + smile << QStringLiteral("Jose ") + smile << smile;
}

void TestCodePage::namesTakeTheirPlainFormWhereTheCodePageLacksALetter()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, unkept);
    const Windows1251Form form = windows1251Form(typed);
    QCOMPARE(form.text, text);
    // Only rows with nothing unkept must come back unchanged through toWindows1251 and
    // fromWindows1251; an unkept character would be written as a question mark.
    QCOMPARE(form.unkept, unkept);
    // What is kept goes into the file as it is.
    if (unkept.isEmpty())
        QCOMPARE(fromWindows1251(toWindows1251(form.text)), text);
}

QTEST_GUILESS_MAIN(TestCodePage)
#include "tst_codepage.moc"

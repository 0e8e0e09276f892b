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
};

void TestCodePage::everyByteSurvivesTheCodePage()
{
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    const QString text = fromWindows1251(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(toWindows1251(text), all);
    // The same as Qt's own converter says.
    QStringDecoder decoder("windows-1251");
    QVERIFY(decoder.isValid());
    QCOMPARE(text, QString(decoder.decode(all)));
}

void TestCodePage::codePageKeepsCyrillicAtItsWindowsCodes()
{
    QCOMPARE(toWindows1251(u"АЯаяЁё№"), QByteArray("\xC0\xDF\xE0\xFF\xA8\xB8\xB9"));
    QCOMPARE(fromWindows1251("\xC2\xE0\xF1\xFF"), QStringLiteral("Вася"));
}

void TestCodePage::charactersOutsideTheCodePageBecomeQuestionMarks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("latin with accent") << QStringLiteral("Zoë") << QByteArray("Zo?");
    QTest::newRow("chinese") << QStringLiteral("中a") << QByteArray("?a");
    QTest::newRow("outside the basic plane is one character")
        << QString::fromUtf8("\xF0\x9F\x98\x80!") << QByteArray("?!");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
    QTest::newRow("letter typed with a combining accent")
        << QStringLiteral("\u0438\u0306") << QByteArray("\xE9");
}

void TestCodePage::charactersOutsideTheCodePageBecomeQuestionMarks()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toWindows1251(text), bytes);
}

QTEST_GUILESS_MAIN(TestCodePage)
#include "tst_codepage.moc"

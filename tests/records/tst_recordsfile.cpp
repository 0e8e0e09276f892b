/*
 * Tests the records file from its bytes up to its lines. Bytes on disk pass through Scramble, a
 * five-byte cyclic XOR that is its own inverse, and become Windows-1251 text. splitLines cuts that
 * text into lines, and displayReading and scoreReading each read a line as a record. recordLine
 * goes the other way, building a line from the player's answer and score. ShowRecords joins the
 * steps for a folder, checking the file's kind and size before reading. Each slot makes its own
 * temporary folder, so no state is shared between tests.
 */
#include "fixtures/recordsfixture.h"
#include "platform/codepage.h"
#include "records/recordline.h"
#include "records/recordsfile.h"
#include "records/showrecords.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace recordsfixture;

class TestRecordsFile : public QObject {
    Q_OBJECT
private slots:
    void scrambleTwiceGivesTheInputBack_data();
    void scrambleTwiceGivesTheInputBack();
    void scrambleIsAFiveByteCyclicXor();
    void scrambledZeroAndLineFeedBytesAreReadAsData();

    void recordsPathIsZembritRecInTheFolder();
    void onlyARegularFileCountsAsPresent();
    void fileLongerThanTheLimitIsNotRead_data();
    void fileLongerThanTheLimitIsNotRead();
    void emptyFileReadsAsNoLines();

    void linesAreSplitAfterTheLastLineFeedOnly_data();
    void linesAreSplitAfterTheLastLineFeedOnly();

    void lineReadings_data();
    void lineReadings();
    void recordLineTrimsOnlySpaces_data();
    void recordLineTrimsOnlySpaces();
};

void TestRecordsFile::scrambleTwiceGivesTheInputBack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The 512-byte row holds each byte value twice, and because 512 is not a multiple of five,
    // each value meets more than one key position.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray("x");
    QTest::newRow("record line") << toWindows1251(u"Вася == 120\n");
    QByteArray all(512, Qt::Uninitialized);
    for (int i = 0; i < all.size(); ++i)
        all[i] = static_cast<char>(i);
    QTest::newRow("every byte twice") << all;
    QTest::newRow("zeros") << QByteArray(11, '\0');
}

void TestRecordsFile::scrambleTwiceGivesTheInputBack()
{
    QFETCH(QByteArray, bytes);
    // Equal size and a second pass giving the input back both follow from a fixed-key XOR: b ^ k ^
    // k = b.
    const QByteArray scrambled = Scramble(bytes);
    QCOMPARE(scrambled.size(), bytes.size());
    QCOMPARE(Scramble(scrambled), bytes);
}

void TestRecordsFile::scrambleIsAFiveByteCyclicXor()
{
    // Scrambling zeros yields the key itself, since 0 ^ k = k. A key of all zeros would leave
    // every file unchanged, which the next check rules out.
    const QByteArray key = Scramble(QByteArray(5, '\0'));
    QVERIFY2(key != QByteArray(5, '\0'), "the file would be plain text");
    const QByteArray plain = toWindows1251(u"Оля == 81\nПетя == 80\n");
    const QByteArray scrambled = Scramble(plain);
    for (qsizetype i = 0; i < plain.size(); ++i)
        QCOMPARE(static_cast<char>(plain[i] ^ key[i % 5]), scrambled[i]);
    QVERIFY(scrambled != plain);
}

void TestRecordsFile::scrambledZeroAndLineFeedBytesAreReadAsData()
{
    // A name whose bytes scramble to 0 and 10: the file holds those bytes, and the lines are
    // still found only after unscrambling.
    const QByteArray key = Scramble(QByteArray(5, '\0'));
    QByteArray name;
    // key[0] ^ key[0] = 0 and (key[1] ^ 10) ^ key[1] = 10, so the first two name bytes scramble to
    // zero and line feed, and the third to zero again.
    name.append(key[0]);                         // scrambles to 0
    name.append(static_cast<char>(key[1] ^ 10)); // scrambles to 10
    name.append(key[2]);
    // If the key bytes themselves contain a line feed, '=' or zero, the built name would not be a
    // plain name, so the test stops here with that message instead of passing for the wrong
    // reason.
    QVERIFY2(!name.contains('\n') && !name.contains('=') && !name.contains('\0'),
             "the key makes a name that is not a plain name");
    const QByteArray plain = name + toWindows1251(u" == 5\nПетя == 8\n");
    const QByteArray bytes = Scramble(plain);
    // The scrambled file really holds raw 0 and 10 bytes. A reader that split lines or stopped at
    // zero before unscrambling would break the first record.
    QVERIFY(bytes.contains('\0'));
    QVERIFY(bytes.contains('\n'));

    const QString read = plainTextOf(bytes);
    // Windows-1251 gives one character per byte, so the text is as long as the bytes, zero bytes
    // included.
    QCOMPARE(read.size(), plain.size());
    QCOMPARE(splitLines(read), QStringList({fromWindows1251(name) + QStringLiteral(" == 5"),
                                            QStringLiteral("Петя == 8")}));

    // Read from the file as well: the name is listed with every byte of it.
    QTemporaryDir dir;
    QVERIFY(writeFileBytes(dir.path(), bytes));
    const RecordsListing listing = ShowRecords(dir.path());
    QCOMPARE(listing.state, RecordsListing::State::Listed);
    QCOMPARE(listing.lines.size(), 2);
    QVERIFY(listing.lines[1].contains(fromWindows1251(name)));
}

void TestRecordsFile::recordsPathIsZembritRecInTheFolder()
{
    // The separator is joined once, with or without a final slash on the folder.
    QCOMPARE(recordsPath(QStringLiteral("/opt/zembrit")),
             QStringLiteral("/opt/zembrit/zembrit.rec"));
    QCOMPARE(recordsPath(QStringLiteral("/opt/zembrit/")),
             QStringLiteral("/opt/zembrit/zembrit.rec"));
}

void TestRecordsFile::onlyARegularFileCountsAsPresent()
{
    QTemporaryDir dir;
    QCOMPARE(ShowRecords(dir.path()).state, RecordsListing::State::Absent);
    // A folder named zembrit.rec is present but not a regular file, so the listing is Unreadable
    // rather than Absent.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("zembrit.rec")));
    QCOMPARE(ShowRecords(dir.path()).state, RecordsListing::State::Unreadable);
    QVERIFY(QDir(dir.path()).rmdir(QStringLiteral("zembrit.rec")));
    // An empty regular file is Listed with no lines, unlike a missing one.
    QVERIFY(writeFileBytes(dir.path(), {}));
    QCOMPARE(ShowRecords(dir.path()).state, RecordsListing::State::Listed);
}

void TestRecordsFile::fileLongerThanTheLimitIsNotRead_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    // The limit itself is read and one byte more is refused, so the check is "greater than", not
    // "at least".
    QTest::newRow("at the limit") << qint64(MaxRecordsFileBytes) << true;
    QTest::newRow("one byte past it") << qint64(MaxRecordsFileBytes) + 1 << false;
    QTest::newRow("a terabyte that takes no room") << (qint64(1) << 40) << false;
}

void TestRecordsFile::fileLongerThanTheLimitIsNotRead()
{
    QFETCH(qint64, size);
    QFETCH(bool, read);
    QTemporaryDir dir;
    QVERIFY(writePlainText(dir.path(), QStringLiteral("Вася == 50\n")));
    // A file may claim any size; a sparse one takes no room. Its zero bytes make one unfinished
    // line after the record.
    QVERIFY(QFile::resize(recordsPath(dir.path()), size));
    const RecordsListing listing = ShowRecords(dir.path());
    QCOMPARE(listing.state,
             read ? RecordsListing::State::Listed : RecordsListing::State::Unreadable);
    // One line, because the text after the last line feed is never a line.
    QCOMPARE(listing.lines.size(), read ? 1 : 0);
}

void TestRecordsFile::emptyFileReadsAsNoLines()
{
    // An empty byte array unscrambles to empty text, with nothing to split.
    QVERIFY(plainTextOf({}).isEmpty());
    QTemporaryDir dir;
    QVERIFY(writeFileBytes(dir.path(), {}));
    const RecordsListing listing = ShowRecords(dir.path());
    QCOMPARE(listing.state, RecordsListing::State::Listed);
    QVERIFY(listing.lines.isEmpty());
}

void TestRecordsFile::linesAreSplitAfterTheLastLineFeedOnly_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QStringList>("lines");
    // Each line feed ends one line and the text after the last one is dropped. "\nВася == 5\n\n"
    // has three feeds, giving three lines, two of them empty.
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("no line feed") << "Вася == 5" << QStringList();
    QTest::newRow("one line") << "Вася == 5\n" << QStringList({"Вася == 5"});
    QTest::newRow("empty lines kept") << "\nВася == 5\n\n" << QStringList({"", "Вася == 5", ""});
    QTest::newRow("text after the last line feed dropped")
        << "Вася == 5\nПетя == 9" << QStringList({"Вася == 5"});
    QTest::newRow("carriage return is part of the line") << "Вася == 5\r\n"
                                                         << QStringList({"Вася == 5\r"});
}

void TestRecordsFile::linesAreSplitAfterTheLastLineFeedOnly()
{
    QFETCH(QString, plain);
    QFETCH(QStringList, lines);
    QCOMPARE(splitLines(plain), lines);
}

void TestRecordsFile::lineReadings_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("isRecord");
    QTest::addColumn<QString>("namePart");
    QTest::addColumn<QString>("scorePart");
    QTest::addColumn<int>("displayScore");
    QTest::addColumn<int>("storedScore");
    // displayReading splits at the first "==" and keeps the spaces on both sides: "Вася == 120"
    // gives "Вася " and " 120". A line with no "==" has no display reading.
    QTest::newRow("record") << "Вася == 120" << true << "Вася "
                            << " 120" << 120 << 120;
    QTest::newRow("name of spaces") << " == 7" << true << " "
                                    << " 7" << 7 << 7;
    QTest::newRow("no points") << "Вася == " << true << "Вася "
                               << " " << 0 << 0;
    QTest::newRow("name ending in =") << "Петя= == 40" << true << "Петя= "
                                      << " 40" << 40 << 40;
    QTest::newRow("empty line") << "" << false << ""
                                << "" << 0 << 0;
    // The stored reading still finds a number without a separator, starting at the third
    // character: "ab500" gives 500, and "12", too short, gives 0.
    QTest::newRow("no separator, number from the third character") << "ab500" << false << ""
                                                                   << "" << 0 << 500;
    QTest::newRow("no separator, short") << "12" << false << ""
                                         << "" << 0 << 0;
    // The stored reading starts three characters past the start of the "==". "Вася == 120" reaches
    // "120", but "Оля==81" reaches only "1", while the display reading shows 81.
    QTest::newRow("separator without space") << "Оля==81" << true << "Оля"
                                             << "81" << 81 << 1;
    QTest::newRow("first separator counts") << "a == 5 == 9" << true << "a "
                                            << " 5 == 9" << 5 << 5;
    // A fraction is rounded half to even, so 2.5 becomes 2 and not 3.
    QTest::newRow("fraction rounds half to even") << "x == 2.5" << true << "x "
                                                  << " 2.5" << 2 << 2;
    // The display score clamps to the 16-bit range (32767, -32768) and the stored score to the
    // 32-bit range, so one line may read as two different numbers.
    QTest::newRow("large number clamps to each width") << "x == 99999999999" << true << "x "
                                                       << " 99999999999" << 32767 << 2147483647;
    QTest::newRow("large negative number clamps") << "x == -99999999999" << true << "x "
                                                  << " -99999999999" << -32768 << -2147483647 - 1;
    QTest::newRow("endless digits") << "x == " + QString(500, u'9') << true << "x "
                                    << " " + QString(500, u'9') << 32767 << 2147483647;
    QTest::newRow("score part with trailing spaces") << "x ==  12  " << true << "x "
                                                     << "  12  " << 12 << 12;
}

void TestRecordsFile::lineReadings()
{
    QFETCH(QString, line);
    QFETCH(bool, isRecord);
    QFETCH(QString, namePart);
    QFETCH(QString, scorePart);
    QFETCH(int, displayScore);
    QFETCH(int, storedScore);
    const std::optional<DisplayReading> reading = displayReading(line);
    QCOMPARE(reading.has_value(), isRecord);
    if (reading) {
        QCOMPARE(reading->namePart, namePart);
        QCOMPARE(reading->scorePart, scorePart);
        // The score goes through int so both widths compare against the same column.
        QCOMPARE(int(reading->score), displayScore);
    }
    QCOMPARE(int(scoreReading(line)), storedScore);
}

void TestRecordsFile::recordLineTrimsOnlySpaces_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain") << "Оля"
                           << "81"
                           << "Оля == 81\n";
    // Only spaces are trimmed, at both ends. Inner spaces stay, a name of spaces becomes empty,
    // and tabs are kept as part of the name.
    QTest::newRow("outer spaces") << "  Вася  "
                                  << "120"
                                  << "Вася == 120\n";
    QTest::newRow("inner spaces kept") << " Анна Мария "
                                       << "3"
                                       << "Анна Мария == 3\n";
    QTest::newRow("spaces only") << "   "
                                 << "120"
                                 << " == 120\n";
    QTest::newRow("no points") << "Вася"
                               << ""
                               << "Вася == \n";
    QTest::newRow("tab is not a space") << "\tОля\t"
                                        << "1"
                                        << "\tОля\t == 1\n";
}

void TestRecordsFile::recordLineTrimsOnlySpaces()
{
    QFETCH(QString, answer);
    QFETCH(QString, score);
    QFETCH(QString, line);
    // The line is the trimmed answer, " == ", the score text as given, even empty, and one line
    // feed.
    QCOMPARE(recordLine(answer, ScoreText(score)), line);
}

QTEST_GUILESS_MAIN(TestRecordsFile)
#include "tst_recordsfile.moc"

// What `cmake --install` lays out, into a scratch prefix as a distribution's build would: the
// icons of the hicolor theme drawn on whole pixels at every size, and nothing of Debian's (the
// changelog, the copyright file, compressed pages), which a Debian package adds itself.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

class TestInstall : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void iconHasOnlyItsDrawingsColours_data();
    void iconHasOnlyItsDrawingsColours();
    void noFileOfTheDebianPackage();
    void manualPageIsPlainRoff();

private:
    QTemporaryDir m_prefix;
    QStringList m_files;
};

void TestInstall::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    QProcess install;
    install.setProcessChannelMode(QProcess::ForwardedChannels);
    install.start(QStringLiteral(CMAKE_COMMAND),
                  {"--install", QStringLiteral(BUILD_FOLDER), "--prefix", m_prefix.path()});
    QVERIFY(install.waitForFinished(120000));
    QCOMPARE(install.exitStatus(), QProcess::NormalExit);
    QCOMPARE(install.exitCode(), 0);
    QDirIterator it(m_prefix.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        m_files << QDir(m_prefix.path()).relativeFilePath(it.next());
    m_files.sort();
    qInfo("installed: %s", qPrintable(m_files.join(u' ')));
}

void TestInstall::iconHasOnlyItsDrawingsColours_data()
{
    QTest::addColumn<int>("size");
    for (const QString& size : QStringLiteral(ZEMBRIT_ICON_SIZES).split(u','))
        QTest::addRow("%s px", qPrintable(size)) << size.toInt();
}

// An edge that falls between two pixels is drawn as a blend of the colours on either side of
// it, or half transparent at the rim: colours that no part of the drawing names.
void TestInstall::iconHasOnlyItsDrawingsColours()
{
    QFETCH(int, size);
    QSet<QRgb> named;
    const QRegularExpression colour(QStringLiteral("\"#([0-9a-fA-F]{6})\""));
    for (const QString& name : QDir(QStringLiteral(DATA_FOLDER)).entryList({"*.svg"})) {
        QFile svg(QStringLiteral(DATA_FOLDER "/") + name);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        auto matches = colour.globalMatch(QString::fromUtf8(svg.readAll()));
        while (matches.hasNext())
            named.insert(0xff000000 | matches.next().captured(1).toUInt(nullptr, 16));
    }
    QVERIFY(named.size() > 2);

    const QString path = QStringLiteral("%1/share/icons/hicolor/%2x%2/apps/" ZEMBRIT_APP_ID ".png")
                             .arg(m_prefix.path())
                             .arg(size);
    const QImage icon = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!icon.isNull(), qPrintable(path));
    QCOMPARE(icon.size(), QSize(size, size));
    QSet<QRgb> strays;
    int strayPixels = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            if (qAlpha(pixel) == 0 || named.contains(pixel))
                continue;
            strays.insert(pixel);
            ++strayPixels;
        }
    if (!strays.isEmpty())
        QFAIL(qPrintable(QStringLiteral("%1 pixels in %2 colours that the drawing has not, as "
                                        "#%3: an edge between pixels")
                             .arg(strayPixels)
                             .arg(strays.size())
                             .arg(QString::number(*strays.begin(), 16))));
}

void TestInstall::noFileOfTheDebianPackage()
{
    QStringList debians;
    for (const QString& file : m_files)
        if (file.startsWith(u"share/doc/") || file.endsWith(u".gz") ||
            file.contains(u"changelog") || file.contains(u"copyright"))
            debians << file;
    QVERIFY2(debians.isEmpty(), qPrintable(debians.join(u' ')));
}

void TestInstall::manualPageIsPlainRoff()
{
    QFile page(m_prefix.filePath(QStringLiteral("share/man/man6/zembrit.6")));
    QVERIFY2(page.open(QIODevice::ReadOnly), "no uncompressed manual page in share/man/man6");
    QVERIFY(page.readLine().startsWith(".TH ZEMBRIT 6 "));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"

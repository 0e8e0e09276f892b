#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// The game's catalogues against its sources, as lupdate brings them up to date for the
// translator (cmake/translations.cmake), run over copies: every text of the sources has a
// finished translation in each catalogue, and no translation is left without its text. So a
// text added or changed without its translations fails the test command.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyTextHasAFinishedTranslation_data();
    void everyTextHasAFinishedTranslation();

private:
    QTemporaryDir m_dir;
};

namespace {

struct Message {
    QString context;
    QString source;
    QStringList translations; // one, or each plural form of a text that counts
    QString type;             // "unfinished", "vanished", "obsolete" or empty when finished
};

QList<Message> readCatalogue(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.append({context, {}, {}, {}});
        } else if (xml.name() == u"source" && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == u"translation" && !messages.isEmpty()) {
            Message& message = messages.last();
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            QString text;
            while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::EndElement) {
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == u"numerusform")
                    message.translations << xml.readElementText();
            }
            if (message.translations.isEmpty())
                message.translations << text;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// The places where arguments go (%1, %2 ...), sorted.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    QStringList found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// The places for arguments of a translation. The About window's key line fills each by its
// number and may leave out the first, the letter on the Russian layout, which outside Russian
// only misleads: it counts as there.
QStringList placeholdersOf(const Message& m, const QString& translation)
{
    QStringList found = placeholders(translation);
    if (m.context == u"frmAbout" && m.source == u"%1 (%2) - %3;" &&
        !found.contains(QStringLiteral("%1"))) {
        found << QStringLiteral("%1");
        found.sort();
    }
    return found;
}

// The underlined letters of a menu caption: "&" before a letter, "&&" being a plain "&".
int mnemonics(const QString& text)
{
    return int(text.count(u'&')) - 2 * int(text.count(QStringLiteral("&&")));
}

} // namespace

void TestTranslations::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QStringList copies;
    for (const QString& catalogue : QStringLiteral(ZEMBRIT_TRANSLATIONS).split(u'|')) {
        const QString copy = m_dir.filePath(QFileInfo(catalogue).fileName());
        QVERIFY2(QFile::copy(catalogue, copy), qPrintable(catalogue));
        QVERIFY(QFile::setPermissions(copy, QFile::permissions(copy) | QFile::WriteOwner));
        copies << copy;
    }
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::ForwardedChannels);
    lupdate.start(QStringLiteral(CMAKE_COMMAND),
                  {QStringLiteral("-DLUPDATE=" LUPDATE),
                   QStringLiteral("-DTS_FILES=") + copies.join(u'|'),
                   QStringLiteral("-DMODE=check"), QStringLiteral("-P"),
                   QStringLiteral(TRANSLATIONS_SCRIPT)});
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitStatus(), QProcess::NormalExit);
    QCOMPARE(lupdate.exitCode(), 0);
}

void TestTranslations::everyTextHasAFinishedTranslation_data()
{
    QTest::addColumn<QString>("copy");
    for (const QString& catalogue : QStringLiteral(ZEMBRIT_TRANSLATIONS).split(u'|')) {
        const QString name = QFileInfo(catalogue).fileName();
        QTest::newRow(qPrintable(name)) << m_dir.filePath(name);
    }
}

void TestTranslations::everyTextHasAFinishedTranslation()
{
    QFETCH(QString, copy);
    QString error;
    const QList<Message> messages = readCatalogue(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(!messages.isEmpty(), "lupdate found no texts in the sources");

    QStringList faults;
    for (const Message& m : messages) {
        const QString where = QStringLiteral("%1: \"%2\": ").arg(m.context, m.source);
        if (m.type == u"vanished" || m.type == u"obsolete")
            faults << where + QStringLiteral("no longer in the sources");
        else if (m.type == u"unfinished")
            faults << where + QStringLiteral("no finished translation");
        else
            for (const QString& translation : m.translations) {
                if (translation.isEmpty())
                    faults << where + QStringLiteral("an empty translation");
                else if (placeholdersOf(m, translation) != placeholders(m.source))
                    faults << where +
                                  QStringLiteral("the translation has other places for arguments");
                else if (mnemonics(translation) != mnemonics(m.source))
                    faults << where + QStringLiteral(
                                          "the translation underlines another number of keys");
            }
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("\n") + faults.join(u'\n') +
                        QStringLiteral("\nBring the catalogues up to date with cmake --build "
                                       "<build folder> --target update_translations, then "
                                       "translate in Qt Linguist (README, Languages).")));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"

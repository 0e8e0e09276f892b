// Makes a pseudo-language from the English catalogue, for the tests: every text of
//   en_XA  two fifths longer, its letters accented and bracketed, as a long language reads;
//   ar_XB  right to left: each Latin letter an Arabic one, joined and shaped as Arabic is, and
//          the windows' layout turned as Qt's catalogue of a right-to-left language turns it.
// The arguments' places (%1, %n) and the menu's underlined letters ("&S") stay as they are.
//   zembrit_pseudolanguage <code> <zembrit_en.ts> <zembrit_code.ts>

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>

namespace {

// Letters with marks from Latin-1 and Latin Extended-A, which every font of the game has.
const QHash<QChar, QChar>& accented()
{
    static const QHash<QChar, QChar> letters = [] {
        QHash<QChar, QChar> map;
        const QString plain = QStringLiteral("acdeghijklnorstuwyzACDEGHIJKLNORSTUWYZ");
        const QString marked = QStringLiteral("áçďéğĥíĵķľñöřšťüŵýžÅÇĎÉĞĤÎĴĶĽÑØŘŠŤÜŴÝŽ");
        for (qsizetype i = 0; i < plain.size(); ++i)
            map.insert(plain[i], marked[i]);
        return map;
    }();
    return letters;
}

// One line two fifths longer, in brackets.
QString lengthened(const QString& line)
{
    if (line.trimmed().isEmpty())
        return line;
    QString text;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // "%1", "%n", "&S" and "&&" stay whole.
        if ((c == u'%' || c == u'&') && i + 1 < line.size()) {
            text += c;
            text += line[++i];
            continue;
        }
        text += accented().value(c, c);
    }
    const qsizetype wanted = (line.size() * 7 + 4) / 5; // two fifths more, rounded up
    const QString filler = QStringLiteral("ŵáéíöü");
    QString padding;
    for (qsizetype i = 0; text.size() + padding.size() + 3 < wanted; ++i)
        padding += filler[i % filler.size()];
    return u'[' + text + u' ' + padding + u']';
}

// One line in Arabic letters, which read right to left, with Arabic's fonts and heights.
QString mirrored(const QString& line)
{
    static const QString latin = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    static const QString arabic = QStringLiteral("ابجدهفغحيجكلمنوپقرسطوفوخيز");
    QString text;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if ((c == u'%' || c == u'&') && i + 1 < line.size()) {
            text += c;
            text += line[++i];
            continue;
        }
        const qsizetype letter = latin.indexOf(c.toLower());
        text += letter >= 0 ? arabic[letter] : c;
    }
    return text;
}

QString pseudo(const QString& code, const QString& text)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        line = code == u"ar_XB" ? mirrored(line) : lengthened(line);
    return lines.join(u'\n');
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4 || (arguments[1] != u"en_XA" && arguments[1] != u"ar_XB")) {
        std::fputs("usage: zembrit_pseudolanguage en_XA|ar_XB zembrit_en.ts zembrit_code.ts\n",
                   stderr);
        return 2;
    }
    const QString code = arguments[1];
    QFile in(arguments[2]);
    QFile out(arguments[3]);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fputs("zembrit_pseudolanguage: cannot open the catalogues\n", stderr);
        return 1;
    }
    QXmlStreamReader xml(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    bool inText = false; // within a translation or one of its plural forms
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement && xml.name() == u"TS") {
            writer.writeStartElement(QStringLiteral("TS"));
            for (const QXmlStreamAttribute& attribute : xml.attributes())
                writer.writeAttribute(
                    attribute.name().toString(),
                    attribute.name() == u"language" ? code : attribute.value().toString());
            if (code == u"ar_XB") {
                // What Qt's catalogues of right-to-left languages say, which turns the layout.
                writer.writeStartElement(QStringLiteral("context"));
                writer.writeTextElement(QStringLiteral("name"), QStringLiteral("QGuiApplication"));
                writer.writeStartElement(QStringLiteral("message"));
                writer.writeTextElement(QStringLiteral("source"),
                                        QStringLiteral("QT_LAYOUT_DIRECTION"));
                writer.writeTextElement(QStringLiteral("translation"), QStringLiteral("RTL"));
                writer.writeEndElement();
                writer.writeEndElement();
            }
            continue;
        }
        if (token == QXmlStreamReader::StartElement)
            inText = (xml.name() == u"translation" &&
                      xml.attributes().value(QStringLiteral("type")).isEmpty()) ||
                     xml.name() == u"numerusform";
        else if (token == QXmlStreamReader::EndElement)
            inText = false;
        if (token == QXmlStreamReader::Characters && inText && !xml.isWhitespace()) {
            writer.writeCharacters(pseudo(code, xml.text().toString()));
            continue;
        }
        if (token == QXmlStreamReader::DTD)
            continue; // the writer writes none before its root, which lrelease does not need
        writer.writeCurrentToken(xml);
    }
    if (xml.hasError()) {
        std::fprintf(stderr, "zembrit_pseudolanguage: %s\n", qPrintable(xml.errorString()));
        return 1;
    }
    return 0;
}

/*
 * Checks QtShell::open against a FakeDesktop that records every URL handed to the desktop. Refused
 * inputs must return their answer code and leave that record empty. Web and mail addresses must
 * come back as Opened, with exactly that URL recorded once. A https handler whose slot does not
 * exist must make open report NoAssociation.
 */
#include "fakes/fakedesktop.h"
#include "platform/qt/qtshell.h"
#include "ui/authorlinks.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

// The desktop shell: only web and mail addresses reach the desktop, and each refusal has its
// own answer.
class TestQtShell : public QObject {
    Q_OBJECT

private slots:
    void refusesWhatIsNoWebOrMailAddress_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("answer");
        // Malformed inputs expect 2. Well-formed URLs with a scheme other than web or mail expect
        // 5. Both are compared with open's result as plain ints.
        QTest::newRow("empty") << "" << 2;
        QTest::newRow("no scheme") << "zembrit.example.org" << 2;
        QTest::newRow("program path") << "/usr/bin/xterm" << 2;
        QTest::newRow("web without host") << "https://" << 2;
        QTest::newRow("mail without address") << "mailto:" << 2;
        QTest::newRow("space in address") << "https://zembrit.example.org/a b" << 2;
        // The ";xterm" tail is checked to be refused, not passed on.
        QTest::newRow("command after address") << "https://zembrit.example.org;xterm" << 2;
        QTest::newRow("local file") << "file:///etc/passwd" << 5;
        QTest::newRow("other protocol") << "ftp://zembrit.example.org" << 5;
        QTest::newRow("script") << "javascript:alert(1)" << 5;
        QTest::newRow("inline data") << "data:text/html,x" << 5;
        QTest::newRow("network share") << "smb://host/share" << 5;
    }
    void refusesWhatIsNoWebOrMailAddress()
    {
        QFETCH(QString, document);
        QFETCH(int, answer);
        FakeDesktop desktop;
        QtShell shell;
        QCOMPARE(shell.open(document), answer);
        // Whatever the answer, a refused document never reaches the desktop.
        QVERIFY(desktop.urls.isEmpty());
    }

    void handsWebAndMailAddressesOn_data()
    {
        QTest::addColumn<QString>("document");
        QTest::newRow("author's mail link") << AuthorLinks::mailLink.toString();
        QTest::newRow("author's web link") << AuthorLinks::webLink.toString();
        QTest::newRow("plain http") << "http://zembrit.example.org/rules";
        // QUrl lowercases the scheme on both sides, so the comparison below holds for the
        // capitalised input.
        QTest::newRow("scheme in capitals") << "HTTPS://zembrit.example.org";
    }
    void handsWebAndMailAddressesOn()
    {
        QFETCH(QString, document);
        FakeDesktop desktop;
        QtShell shell;
        QCOMPARE(shell.open(document), Shell::Answer::Opened);
        // Exactly one URL must be handed on, equal to the parsed document.
        QCOMPARE(desktop.urls, QList<QUrl>{QUrl(document)});
    }

    void desktopWithoutAWorkingHandlerIsNoAssociation()
    {
        FakeDesktop desktop;
        // Routes https to a slot name the fake lacks, so QDesktopServices's call to it fails with
        // a warning.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &desktop, "missing");
        // The expected warning is swallowed. If it never appears, the test fails.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No such method")));
        QtShell shell;
        QCOMPARE(shell.open(QStringLiteral("https://zembrit.example.org")),
                 Shell::Answer::NoAssociation);
    }
};

// No GUI application is built; a core application is enough for these calls.
QTEST_GUILESS_MAIN(TestQtShell)
#include "tst_qtshell.moc"

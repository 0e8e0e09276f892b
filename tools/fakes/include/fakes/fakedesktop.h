#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Stands in for the desktop's URL handlers while it lives: every address of a scheme a test
// hands over comes here, so that nothing reaches the real desktop, and is kept in urls.
// A test that includes it links zembrit_fakedesktop, which hands the header to moc.
class FakeDesktop : public QObject {
    Q_OBJECT
public:
    FakeDesktop()
    {
        for (const QString& scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~FakeDesktop() override
    {
        for (const QString& scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // Every scheme a test hands over.
    const QStringList schemes = {"http", "https",      "mailto", "file",
                                 "ftp",  "javascript", "data",   "smb"};
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

#include "platform/qt/qtshell.h"

#include <QDesktopServices>
#include <QUrl>

int QtShell::open(const QString& document)
{
    const QUrl url(document, QUrl::StrictMode);
    if (document.isEmpty() || !url.isValid() || url.scheme().isEmpty())
        return Answer::FileNotFound;

    // A file or program address would be run or opened on this machine; links are addresses.
    const QString scheme = url.scheme(); // QUrl keeps schemes in lower case
    const bool web = scheme == u"http" || scheme == u"https";
    if (!web && scheme != u"mailto")
        return Answer::AccessDenied;
    if ((web && url.host().isEmpty()) || (!web && url.path().isEmpty()))
        return Answer::FileNotFound;

    return QDesktopServices::openUrl(url) ? Answer::Opened : Answer::NoAssociation;
}

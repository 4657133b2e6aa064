#include "common/OpenURL.h"

#include "common/TextRules.h"

#include <QDesktopServices>
#include <QUrl>

QString TMisc::targetOf(const QString& command)
{
    QString text = TextRules::trimmed(command);
    // Quotes are stripped only when they stand at both ends. For example, "\"a b.pdf\"" becomes a
    // b.pdf, while a lone quote stays as it is.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2);
    return text;
}

void TMisc::Open(const QString& command)
{
    const QString target = targetOf(command);
    QUrl url;
    // The mailto: test comes first, and tolerant mode accepts the spaces left in its subject and
    // body.
    if (target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        url = QUrl(target,
                   QUrl::TolerantMode); // subject and body keep their blanks unencoded in the text
    else if (target.contains(QLatin1String("://")))
        url = QUrl(target, QUrl::TolerantMode);
    else if (target.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        url = QUrl(QLatin1String("https://") + target, QUrl::TolerantMode);
    else
        url = QUrl::fromLocalFile(target);
    // The boolean result of openUrl is ignored.
    QDesktopServices::openUrl(url);
}

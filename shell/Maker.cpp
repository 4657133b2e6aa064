/*
 * Fixed product and contact strings. notice, webSite and mailLink are built from the others, so
 * changing webSiteLabel or productName changes them too.
 */
#include "shell/Maker.h"

namespace Maker {

QString productName()
{
    return QStringLiteral("Pellicora 5.0");
}

QString applicationId()
{
    return QStringLiteral("it.pellicora.Pellicora");
}

QString notice()
{
    return QStringLiteral("© Pellicora, ") + webSiteLabel();
}

QString webSiteLabel()
{
    return QStringLiteral("www.example.org");
}

QString webSite()
{
    return QStringLiteral("https://") + webSiteLabel();
}

QString emailAddress()
{
    return QStringLiteral("info@example.org");
}

// The subject becomes "Software " followed by productName. The whole link is wrapped in double
// quotes.
QString mailLink()
{
    return QLatin1Char('"') + QStringLiteral("mailto:") + emailAddress() +
           QStringLiteral("?subject=") + QStringLiteral("Software ") + productName() +
           QStringLiteral("&body=") +
           QStringLiteral(
               "Salve, desidererei avere le seguenti informazioni sul software in oggetto:") +
           QLatin1Char('"');
}

} // namespace Maker

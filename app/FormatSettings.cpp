#include "app/FormatSettings.h"

#include <QLocale>

namespace FormatSettings {

void apply()
{
    // Italian conventions give "," as decimal separator; dates always go through
    // shortDateFormat(), so the day comes first whatever the system locale says.
    QLocale locale(QLocale::Italian, QLocale::Italy);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(locale);
}

QString shortDateFormat()
{
    return QStringLiteral("dd/MM/yyyy");
}

QChar decimalSeparator()
{
    return QLatin1Char(',');
}

} // namespace FormatSettings

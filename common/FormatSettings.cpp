#include "common/FormatSettings.h"

#include <QLocale>

namespace FormatSettings {

void apply()
{
    QLocale locale(QLocale::Italian, QLocale::Italy);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(locale);
}

QString shortDate(QDate date)
{
    // A fixed pattern, not the locale's, so the day always comes first.
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace FormatSettings

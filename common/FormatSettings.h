#pragma once

#include <QDate>
#include <QString>

// The process-wide short date format and decimal separator that every window sets
// when it is created, whatever the user's regional settings.
namespace FormatSettings {

// Makes "," the decimal separator of every number the windows format.
void apply();

// A date in the short date format: day, month, four-digit year (5 March 2024 is 05/03/2024).
QString shortDate(QDate date);

} // namespace FormatSettings

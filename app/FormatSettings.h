#pragma once

#include <QString>

// The process-wide short date format and decimal separator that every window sets
// when it is created, whatever the user's regional settings.
namespace FormatSettings {

void apply();
QString shortDateFormat(); // Qt pattern for dd/mm/yyyy
QChar decimalSeparator();

} // namespace FormatSettings

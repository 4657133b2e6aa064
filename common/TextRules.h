#pragma once

#include <QString>

// The text rules every window applies to values it compares or stores.
namespace TextRules {

// Removes characters of code U+0020 or lower (blanks and control characters) at both ends.
// Unlike QString::trimmed, other Unicode spaces (such as U+00A0) are kept.
QString trimmed(QStringView text);

// Folds only the letters a-z to A-Z; accented letters keep their case.
QString upperAZ(QStringView text);
// Folds only the letters A-Z to a-z.
QString lowerAZ(QStringView text);

} // namespace TextRules

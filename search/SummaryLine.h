#pragma once

#include <QString>

class TScheda;

// The fixed-width text of one hit: the title cut or filled to 50 characters, "  Data: ", the
// date to 10, "  Location: ", the location to 30, "  Note:  ", then the whole note. The note
// always begins at the 120th character, so the columns line up in a fixed-pitch font.
namespace SummaryLine {

QString of(const TScheda& card);

} // namespace SummaryLine

#include "search/FindInList.h"

#include "common/TextRules.h"

namespace FindInList {

Step next(const QStringList& lines, int selected, QStringView typed, const QString& lastFindText)
{
    if (lines.isEmpty())
        return {Step::Outcome::EmptyList, selected, lastFindText};
    if (selected < 0 || selected >= lines.size())
        selected = 0;

    const QString wanted = TextRules::lowerAZ(typed);
    const int count = int(lines.size());
    // Again the same text: on from the line after the selected one, the selected one last.
    const int first = wanted == lastFindText ? selected + 1 : 0;
    if (!wanted.isEmpty()) {
        for (int step = 0; step < count; ++step) {
            const int candidate = (first + step) % count;
            if (TextRules::lowerAZ(lines[candidate]).contains(wanted))
                return {Step::Outcome::Found, candidate, wanted};
        }
    }
    return {Step::Outcome::NotFound, selected, wanted};
}

} // namespace FindInList

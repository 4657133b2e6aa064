/*
 * Counts the criteria holding text after trimming; blank or whitespace-only entries do not count.
 */
#include "search/SearchCriteria.h"

#include "common/TextRules.h"

#include <algorithm>

namespace SearchCriteria {

int counted(const Texts& texts)
{
    return int(std::ranges::count_if(
        texts, [](const QString& text) { return !TextRules::trimmed(text).isEmpty(); }));
}

} // namespace SearchCriteria

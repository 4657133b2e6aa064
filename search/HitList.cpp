#include "search/HitList.h"

#include "common/TextRules.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace HitList {

void sort(QStringList& lines)
{
    // Folded once per line, the keys then compare by code like any text: a-z count as A-Z
    // and a beginning stands before the longer line.
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(std::size_t(lines.size()));
    for (QString& line : lines)
        keyed.emplace_back(TextRules::upperAZ(line), std::move(line));
    std::ranges::stable_sort(keyed, {}, &std::pair<QString, QString>::first);
    for (qsizetype i = 0; i < lines.size(); ++i)
        lines[i] = std::move(keyed[std::size_t(i)].second);
}

QString countLine(qsizetype count)
{
    return QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(count);
}

} // namespace HitList

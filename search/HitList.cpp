#include "search/HitList.h"

#include <algorithm>

namespace HitList {

namespace {

char16_t folded(QChar c)
{
    const char16_t code = c.unicode();
    return code >= u'a' && code <= u'z' ? char16_t(code - u'a' + u'A') : code;
}

} // namespace

bool before(QStringView a, QStringView b)
{
    return std::ranges::lexicographical_compare(
        a, b, [](QChar x, QChar y) { return folded(x) < folded(y); });
}

void sort(QStringList& lines)
{
    std::ranges::stable_sort(lines,
                             [](const QString& a, const QString& b) { return before(a, b); });
}

QString countLine(qsizetype count)
{
    return QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(count);
}

} // namespace HitList

#include "search/SummaryLine.h"

#include "storage/TScheda.h"

namespace SummaryLine {

namespace {

// The first width characters of the text, followed by blanks up to the width.
QString column(const QString& text, int width)
{
    return text.leftJustified(width, u' ', true);
}

} // namespace

QString of(const TScheda& card)
{
    return column(card.text(SchedaField::Titolo), 50) + QLatin1String("  Data: ") +
           column(card.text(SchedaField::Data), 10) + QLatin1String("  Location: ") +
           column(card.text(SchedaField::Location), 30) + QLatin1String("  Note:  ") +
           card.text(SchedaField::Note);
}

} // namespace SummaryLine

#include "search/SummaryLine.h"

#include "storage/TScheda.h"

#include <algorithm>

namespace SummaryLine {

namespace {

// The first width characters of the field's text, followed by blanks up to the width.
void appendColumn(QString& line, const TScheda& card, SchedaField field, int width)
{
    const QString text = card.text(field);
    line += QStringView(text).left(width);
    line.resize(line.size() + width - std::min<qsizetype>(text.size(), width), u' ');
}

} // namespace

QString of(const TScheda& card)
{
    const QString note = card.text(SchedaField::Note);
    QString line;
    line.reserve(119 + note.size());
    appendColumn(line, card, SchedaField::Titolo, 50);
    line += QLatin1String("  Data: ");
    appendColumn(line, card, SchedaField::Data, 10);
    line += QLatin1String("  Location: ");
    appendColumn(line, card, SchedaField::Location, 30);
    line += QLatin1String("  Note:  ");
    line += note;
    return line;
}

} // namespace SummaryLine

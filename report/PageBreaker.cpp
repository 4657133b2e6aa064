#include "report/PageBreaker.h"

#include <algorithm>

namespace {

// Millimetres: lines that end exactly at the bottom margin still fit despite rounding.
constexpr qreal Tolerance = 1e-6;

class Layout
{
public:
    Layout(const ReportPage& page, const QString& date)
        : m_page(page), m_date(date), m_area(page.layout.paintRect(QPageLayout::Millimeter))
    {
    }

    QList<PreparedPage> run()
    {
        startPage();
        for (const ReportBand& band : m_page.bands)
            placeBand(band);
        return m_pages;
    }

private:
    void startPage()
    {
        m_pages.append(PreparedPage{m_page.layout, {}});
        for (const ReportObject& object : m_page.objects)
            put(object, object.geometry().translated(m_area.topLeft()));
        m_y = m_area.top();
        m_pageUsed = false;
    }

    void placeBand(const ReportBand& band)
    {
        qreal from = 0;
        for (;;) {
            const qreal room = m_area.bottom() - m_y;
            if (band.height - from <= room + Tolerance) {
                place(band, from, band.height);
                return;
            }
            qreal split = band.canBreak ? breakPoint(band, from, from + room) : from;
            if (split <= from + Tolerance) {
                if (m_pageUsed) {
                    startPage();
                    continue;
                }
                // Nothing fits even on an empty page: a band that may not break runs off the
                // page whole, one that may is cut at the page's end.
                if (!band.canBreak) {
                    place(band, from, band.height);
                    return;
                }
                split = from + room;
            }
            place(band, from, split);
            from = split;
            if (!holdsObjectsBelow(band, from)) {
                // What is left is blank space: it does not start a page of its own.
                m_y = m_area.bottom();
                return;
            }
            startPage();
        }
    }

    // Places the part [from, to] of the band at the current height and moves below it.
    void place(const ReportBand& band, qreal from, qreal to)
    {
        const QPointF shift(m_area.left(), m_y - from);
        for (const ReportObject& object : band.objects) {
            const QRectF& area = object.geometry();
            if (area.top() >= from - Tolerance && area.bottom() <= to + Tolerance) {
                put(object, area.translated(shift));
            } else if (object.kind() == ReportObject::Kind::Text) {
                putLines(object, from, to, shift);
            } else if (area.top() < to && area.bottom() > from) {
                put(object, area.intersected(QRectF(area.left(), from, area.width(), to - from))
                                .translated(shift));
            }
        }
        m_y += to - from;
        m_pageUsed = true;
    }

    // The lines of a broken text that fall within [from, to].
    void putLines(const ReportObject& object, qreal from, qreal to, QPointF shift)
    {
        const QRectF& area = object.geometry();
        QStringList lines;
        qreal top = 0;
        for (qsizetype index = 0; index < object.lines().size(); ++index) {
            const QRectF slot = object.lineSlot(index).translated(area.topLeft());
            if (slot.top() >= from - Tolerance && slot.bottom() <= to + Tolerance) {
                if (lines.isEmpty())
                    top = slot.top();
                lines += object.lines()[index];
            }
        }
        if (lines.isEmpty())
            return;
        ReportObject part = object;
        // The part is shorter than the object: its lines keep their pitch.
        part.setLineHeight(object.lineHeight());
        part.setLines(lines);
        put(part, QRectF(area.left(), top, area.width(), object.lineHeight() * lines.size())
                      .translated(shift));
    }

    void put(ReportObject object, const QRectF& geometry)
    {
        object.setGeometry(geometry);
        if (object.fillsVariables()) {
            QStringList lines = object.lines();
            for (QString& line : lines)
                line.replace(QStringLiteral("[DATE]"), m_date);
            object.setLines(lines);
        }
        m_pages.last().objects.append(object);
    }

    // The lowest place in (from, limit] where the band can be cut without cutting an object,
    // except a text between two of its lines; from when there is none.
    static qreal breakPoint(const ReportBand& band, qreal from, qreal limit)
    {
        QList<qreal> candidates{limit};
        for (const ReportObject& object : band.objects) {
            candidates << object.geometry().top() << object.geometry().bottom();
            for (qreal boundary : lineBoundaries(object))
                candidates << boundary;
        }
        qreal best = from;
        for (qreal candidate : std::as_const(candidates)) {
            if (candidate > best && candidate <= limit + Tolerance && cutsNothing(band, candidate))
                best = candidate;
        }
        return best;
    }

    static QList<qreal> lineBoundaries(const ReportObject& object)
    {
        QList<qreal> boundaries;
        if (object.kind() != ReportObject::Kind::Text)
            return boundaries;
        for (qsizetype index = 0; index < object.lines().size(); ++index)
            boundaries << object.lineSlot(index).bottom() + object.geometry().top();
        return boundaries;
    }

    static bool cutsNothing(const ReportBand& band, qreal cut)
    {
        return std::ranges::all_of(band.objects, [cut](const ReportObject& object) {
            const QRectF& area = object.geometry();
            if (area.top() >= cut - Tolerance || area.bottom() <= cut + Tolerance)
                return true;
            const QList<qreal> boundaries = lineBoundaries(object);
            return std::ranges::any_of(
                boundaries, [cut](qreal boundary) { return qAbs(boundary - cut) <= Tolerance; });
        });
    }

    static bool holdsObjectsBelow(const ReportBand& band, qreal from)
    {
        return std::ranges::any_of(band.objects, [from](const ReportObject& object) {
            return object.geometry().bottom() > from + Tolerance;
        });
    }

    const ReportPage& m_page;
    QString m_date;
    QRectF m_area; // the printable area, in millimetres from the paper's corner
    QList<PreparedPage> m_pages;
    qreal m_y = 0;
    bool m_pageUsed = false; // a band already stands on the current page
};

} // namespace

namespace PageBreaker {

QList<PreparedPage> prepare(const ReportPage& page, const QString& date)
{
    return Layout(page, date).run();
}

} // namespace PageBreaker

#pragma once

#include "report/PreparedPage.h"
#include "report/ReportPage.h"

#include <QAnyStringView>
#include <QList>
#include <QString>

// A report design and, once prepared, its pages.
class Report
{
public:
    explicit Report(const QString& name) : m_name(name) {}

    const QString& name() const { return m_name; }

    QList<ReportPage>& pages() { return m_pages; }
    const QList<ReportPage>& pages() const { return m_pages; }

    // Null when the design has none of that name.
    ReportPage* findPage(QAnyStringView name);
    ReportBand* findBand(QAnyStringView name);
    ReportObject* findObject(QAnyStringView name); // on a page or in a band

    // Lays the design out on pages, replacing any earlier preparation; [DATE] becomes today.
    void prepare();
    const QList<PreparedPage>& preparedPages() const { return m_prepared; }

private:
    QString m_name;
    QList<ReportPage> m_pages;
    QList<PreparedPage> m_prepared;
};

// The report's own unit, 1/96 inch, in millimetres.
constexpr qreal millimetresFromUnits(qreal units)
{
    return units * 25.4 / 96;
}

/*
 * Finds pages, bands and objects of a design by name and lays the design out on pages. Each lookup
 * scans in list order and returns the first match; findObject checks a page's own objects before
 * its bands'. prepare passes every design page to PageBreaker and joins the pages it gets back.
 */
#include "report/Report.h"

#include "common/FormatSettings.h"
#include "report/PageBreaker.h"

ReportPage* Report::findPage(QAnyStringView name)
{
    for (ReportPage& page : m_pages) {
        if (page.name == name)
            return &page;
    }
    return nullptr;
}

ReportBand* Report::findBand(QAnyStringView name)
{
    for (ReportPage& page : m_pages) {
        for (ReportBand& band : page.bands) {
            if (band.name == name)
                return &band;
        }
    }
    return nullptr;
}

ReportObject* Report::findObject(QAnyStringView name)
{
    const auto named = [name](QList<ReportObject>& objects) -> ReportObject* {
        for (ReportObject& object : objects) {
            if (object.name() == name)
                return &object;
        }
        return nullptr;
    };
    for (ReportPage& page : m_pages) {
        if (ReportObject* found = named(page.objects))
            return found;
        for (ReportBand& band : page.bands) {
            if (ReportObject* found = named(band.objects))
                return found;
        }
    }
    return nullptr;
}

void Report::prepare()
{
    // Read once, so every page of one preparation shows the same date.
    const QString today = FormatSettings::shortDate(QDate::currentDate());
    // Cleared first, so preparing again replaces the pages instead of adding to them.
    m_prepared.clear();
    for (const ReportPage& page : std::as_const(m_pages))
        m_prepared += PageBreaker::prepare(page, today);
}

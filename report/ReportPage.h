#pragma once

#include "report/ReportBand.h"
#include "report/ReportObject.h"

#include <QList>
#include <QPageLayout>
#include <QString>

// A page of a report design. Its objects stand on every page it prepares, placed within the
// margins; its bands follow one another from the top margin down, onto further pages as
// needed.
struct ReportPage
{
    QString name;
    QPageLayout layout; // paper size, orientation and margins in millimetres
    QList<ReportObject> objects;
    QList<ReportBand> bands;
};

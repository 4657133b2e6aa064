#pragma once

#include "report/ReportObject.h"

#include <QList>
#include <QString>

// A horizontal strip of a page that holds objects; printed once, below the band before it.
struct ReportBand
{
    QString name;
    qreal height = 0; // millimetres
    // May continue on the next page when it does not fit, broken between text lines.
    bool canBreak = false;
    QList<ReportObject> objects;
};

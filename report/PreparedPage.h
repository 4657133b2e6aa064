#pragma once

#include "report/ReportObject.h"

#include <QAnyStringView>
#include <QList>
#include <QPageLayout>

// One page ready to paint: its paper and its objects with their final texts, placed in
// millimetres from the paper's top-left corner. A text broken across pages holds only the
// lines of this page.
struct PreparedPage
{
    QPageLayout layout;
    QList<ReportObject> objects;

    // Width and height of the paper in millimetres, as it is turned.
    QSizeF paperSize() const { return layout.fullRect(QPageLayout::Millimeter).size(); }

    // Null when the page holds no object of that name.
    const ReportObject* find(QAnyStringView name) const;
};

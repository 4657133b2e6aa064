#pragma once

#include "report/PreparedPage.h"

#include <QList>
#include <QRectF>

class QPagedPaintDevice;
class QPainter;

// Draws prepared pages: texts as text, so that a PDF keeps them searchable with the fonts
// embedded; pictures from their own pixels at the resolution of the device.
namespace ReportPainter {

// The page on white paper filling target, a rectangle in the painter's coordinates with the
// page's proportions: a preview at 100 % on a 96 dpi screen passes paperSize() * 96 / 25.4.
void paint(QPainter& painter, const PreparedPage& page, const QRectF& target);

// One sheet per page, each with the page's paper size and orientation; the paper's corner
// is the page's corner whatever margins the device keeps. False when the device cannot be
// painted on.
bool print(const QList<PreparedPage>& pages, QPagedPaintDevice& device);

} // namespace ReportPainter

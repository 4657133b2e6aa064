#pragma once

#include "report/Report.h"

#include <QColor>

// Prepared reports for the preview and printing tests.
namespace ReportFixtures {

// The search summary of the lines "Riga 001" to "Riga <count>".
Report summaryOf(int count);
// The card sheet of a card titled "Tramonto [n. 3]" with a picture of one colour, 300 x 200.
Report cardSheet(QColor photo = Qt::red);

} // namespace ReportFixtures

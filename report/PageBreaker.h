#pragma once

#include "report/PreparedPage.h"
#include "report/ReportPage.h"

#include <QList>
#include <QString>

// Lays one design page out on as many pages as its bands need.
namespace PageBreaker {

// A band that does not fit in what is left of a page continues on the next one if it may
// break, cut between text lines, or else moves there whole. date fills [DATE].
QList<PreparedPage> prepare(const ReportPage& page, const QString& date);

} // namespace PageBreaker

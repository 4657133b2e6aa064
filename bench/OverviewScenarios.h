#pragma once

#include "Measure.h"

#include <QStringList>

// The album overview's scenarios of pellicora_perf. Each opens the overview over an album
// whose photos lie in the album's own folder, with a thumbnail cache of its own.
namespace OverviewScenarios {

// From the window's creation until its first screen is drawn, the thumbnails still to come;
// the memory is what the overview added to a program that has shown a window.
Measure::Figure open(const QStringList& arguments, int runs);
// End pressed on the first card, until the last screen is drawn.
Measure::Figure end(const QStringList& arguments, int runs);
// A first screen of six by four cells, from the window's creation until each shows its
// thumbnail; MODE "cold" starts every run with an empty cache, "warm" with the one the run
// before filled.
Measure::Figure firstScreen(const QStringList& arguments, int runs);
// Every card's thumbnail asked for at once, as cells going by would, once: the figure, as
// wall and CPU time alike, is the longest the user-interface thread went without running a
// 10 ms timer until all came.
Measure::Figure longestPause(const QStringList& arguments, int runs);

} // namespace OverviewScenarios

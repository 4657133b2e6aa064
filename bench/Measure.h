#pragma once

#include <functional>

// Times of one step, the fastest of several runs, and the process's peak memory so far.
namespace Measure {

struct Figure
{
    double wallMs = 0;
    double cpuMs = 0; // user + system of every thread of the process
    long peakKb = 0;  // maximum resident set size of the process
};

// Runs step once to warm caches, then runs times more, each time repeat times in a row;
// each figure is the best run's time for one step. prepare, when given, runs untimed before
// each run.
Figure bestOf(int runs, int repeat, const std::function<void()>& step,
              const std::function<void()>& prepare = {});

// The process's peak memory so far, in KiB.
long peakKb();

} // namespace Measure

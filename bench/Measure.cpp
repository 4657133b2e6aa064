/*
 * Times a step by wall clock and by process CPU time, and reads the process's peak memory.
 */
#include "Measure.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <sys/resource.h>

namespace Measure {

namespace {

double cpuNowMs()
{
    timespec now{};
    // Counts the CPU time of all threads in the process, not just the calling thread.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double wallNowMs()
{
    using namespace std::chrono;
    // A steady clock, so changes to the system time do not affect the intervals.
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Read once, at the end of bestOf, so the figure covers all runs so far.
    return usage.ru_maxrss;
}

Figure bestOf(int runs, int repeat, const std::function<void()>& step,
              const std::function<void()>& prepare)
{
    if (prepare)
        prepare();
    step();
    // Starts at the largest double so the first run sets both times; with zero runs they stay at
    // that value.
    Figure best{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), 0};
    for (int run = 0; run < runs; ++run) {
        if (prepare)
            prepare();
        const double wall = wallNowMs();
        const double cpu = cpuNowMs();
        for (int i = 0; i < repeat; ++i)
            step();
        // The time per step is the run's time divided by repeat; for example, 20 ms over a repeat
        // of 4 is 5 ms. Only the smallest such value is kept.
        best.cpuMs = std::min(best.cpuMs, (cpuNowMs() - cpu) / repeat);
        best.wallMs = std::min(best.wallMs, (wallNowMs() - wall) / repeat);
    }
    best.peakKb = peakKb();
    return best;
}

} // namespace Measure

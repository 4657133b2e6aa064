#pragma once

#include <csignal>
#include <cstddef>

// Reading a mapped file that another program shortens meanwhile (truncate, a copy over it)
// raises SIGBUS at the first page past the new end; the shared lock binds only the programs
// that take it. While a guard lives on a thread, such a fault within its range is caught:
// the lost page reads as zeros from then on and faulted() says so, so that the reader drops
// what it read and reports the file as changed. A SIGBUS anywhere else goes back to the
// action that was there before, for good: by default it still ends the program.
class MappedReadGuard
{
public:
    MappedReadGuard(const void* start, std::size_t size);
    ~MappedReadGuard();
    MappedReadGuard(const MappedReadGuard&) = delete;
    MappedReadGuard& operator=(const MappedReadGuard&) = delete;

    bool faulted() const { return m_faulted != 0; }

private:
    static bool install();
    static void onBusError(int signal, siginfo_t* info, void* context);

    const char* m_start;
    std::size_t m_size;
    MappedReadGuard* m_outer;
    volatile std::sig_atomic_t m_faulted = 0;
};

#include "storage/MappedReadGuard.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constinit thread_local MappedReadGuard* innermost = nullptr;
struct sigaction previousAction;
std::uintptr_t pageSize = 0;

// Gives the signal back to the action that was there before, as if this handler had never
// been installed: a fault comes again when the read that faulted runs again, a signal that
// was sent is sent again.
void passOn(int signal, const siginfo_t* info)
{
    ::sigaction(signal, &previousAction, nullptr);
    if (info->si_code <= 0)
        ::raise(signal);
}

} // namespace

bool MappedReadGuard::install()
{
    pageSize = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    struct sigaction action = {};
    action.sa_sigaction = onBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    return ::sigaction(SIGBUS, &action, &previousAction) == 0;
}

// The lost page is replaced by a page of zeros, so that the read that faulted runs again and
// goes on; mmap is a plain system call here, like the other calls of the handler.
void MappedReadGuard::onBusError(int signal, siginfo_t* info, void*)
{
    MappedReadGuard* guard = innermost;
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (; guard; guard = guard->m_outer) {
        const auto start = reinterpret_cast<std::uintptr_t>(guard->m_start);
        if (address >= start && address - start < guard->m_size)
            break;
    }
    if (guard) {
        void* page = reinterpret_cast<void*>(address - address % pageSize);
        if (::mmap(page, pageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) !=
            MAP_FAILED) {
            guard->m_faulted = 1;
            return;
        }
    }
    passOn(signal, info);
}

MappedReadGuard::MappedReadGuard(const void* start, std::size_t size)
    : m_start(static_cast<const char*>(start)), m_size(size), m_outer(innermost)
{
    [[maybe_unused]] static const bool installed = install();
    innermost = this;
}

MappedReadGuard::~MappedReadGuard()
{
    innermost = m_outer;
}

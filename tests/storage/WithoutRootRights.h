#pragma once

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// Runs the body where file permissions count: in a child process that has given up root's
// rights (to user and group nobody) when the tests run as root, else right here. Returns
// what the body returned, or 125 when the rights could not be given up.
inline int withoutRootRights(const std::function<int()>& body)
{
    if (::geteuid() != 0)
        return body();
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr id_t Nobody = 65534;
        if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            ::_exit(125);
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return 125;
    return WEXITSTATUS(status);
}

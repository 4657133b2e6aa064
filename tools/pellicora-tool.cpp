#include "tools/AlbumTool.h"
#include "tools/DescriptorDevice.h"

#include <QCoreApplication>

#include <csignal>
#include <unistd.h>

int main(int argc, char* argv[])
{
    // A file-size limit then fails the write with an error the album can recover from,
    // instead of killing the program half-way through.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication application(argc, argv);
    DescriptorDevice input(STDIN_FILENO);
    DescriptorDevice output(STDOUT_FILENO);
    DescriptorDevice errors(STDERR_FILENO);
    input.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    output.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    errors.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    AlbumTool tool(input, output, errors);
    return tool.run(application.arguments().mid(1));
}

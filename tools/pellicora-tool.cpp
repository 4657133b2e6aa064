#include "tools/AlbumTool.h"
#include "tools/DescriptorDevice.h"
#include "tools/ToolCommand.h"

#include <QByteArrayView>
#include <QGuiApplication>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

// Drawing pages needs fonts, hence a GUI application, though never a screen; the other
// commands run without any platform plugin.
std::unique_ptr<QCoreApplication> applicationFor(int& argc, char* argv[])
{
    const bool draws =
        argc >= 2 && std::ranges::any_of(AlbumTool::commands(), [argv](const ToolCommand& command) {
            return command.drawsPages && QByteArrayView(argv[1]) == command.name;
        });
    if (!draws)
        return std::make_unique<QCoreApplication>(argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

// The descriptor of a standard stream, or -1 when it was closed. A closed one gets
// /dev/null under its number, so that the album opened next cannot take that number and
// receive what is meant for the stream; the stream itself stays closed to us.
int standardStream(int descriptor)
{
    if (::fcntl(descriptor, F_GETFD) >= 0)
        return descriptor;
    ::open("/dev/null", O_RDWR);
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    // A file-size limit then fails the write with an error the album can recover from,
    // instead of killing the program half-way through.
    std::signal(SIGXFSZ, SIG_IGN);
    // Before anything else opens a file; in order, so that each /dev/null takes the number
    // it stands in for.
    DescriptorDevice input(standardStream(STDIN_FILENO));
    DescriptorDevice output(standardStream(STDOUT_FILENO));
    DescriptorDevice errors(standardStream(STDERR_FILENO));
    const std::unique_ptr<QCoreApplication> application = applicationFor(argc, argv);
    input.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    output.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    errors.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    AlbumTool tool(input, output, errors);
    return tool.run(application->arguments().mid(1));
}

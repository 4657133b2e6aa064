#include "tools/AlbumTool.h"

#include <QByteArrayView>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace {

// Drawing pages needs fonts, hence a GUI application, though never a screen; the other
// commands run without any platform plugin.
std::unique_ptr<QCoreApplication> applicationFor(int& argc, char* argv[])
{
    if (argc < 2 || QByteArrayView(argv[1]) != "sheet")
        return std::make_unique<QCoreApplication>(argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[])
{
    const std::unique_ptr<QCoreApplication> application = applicationFor(argc, argv);
    QFile input;
    QFile output;
    QFile errors;
    input.open(stdin, QIODevice::ReadOnly);
    output.open(stdout, QIODevice::WriteOnly);
    errors.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    AlbumTool tool(input, output, errors);
    return tool.run(QCoreApplication::arguments().mid(1));
}

#include "app/DesktopScreen.h"
#include "app/DesktopShellOpen.h"
#include "app/PellicoraApplication.h"
#include "app/QtDialogs.h"
#include "app/WindowSet.h"
#include "kit/AppContext.h"
#include "shell/Maker.h"

#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    // Software rendering: the windows never depend on the graphics card.
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);

    // Large bitmaps from modern cameras exceed the toolkit's default 128 MB decoding limit.
    QImageReader::setAllocationLimit(1024);

    QtDialogs dialogs;
    PellicoraApplication application(argc, argv, dialogs);
    application.setQuitOnLastWindowClosed(false);
    application.setWindowIcon(QIcon(QStringLiteral(":/kit/art/pellicora.svg")));
    // Lets the desktop match the windows to the menu entry that pellicora-tool installs.
    QGuiApplication::setDesktopFileName(Maker::applicationId());

    // The toolkit's own texts (file dialogs, edit menus) in Italian, like the rest.
    QTranslator qtTranslation;
    if (qtTranslation.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&qtTranslation);

    DesktopShellOpen shell;
    DesktopScreen screen;
    AppContext context{QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) +
                           QDir::separator(),
                       dialogs, shell, screen};

    WindowSet windows(context);
    QObject::connect(&windows, &WindowSet::applicationEnded, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    windows.start();
    return application.exec();
}

#include "TestEnvironment.h"

#include <QDir>

TestEnvironment::TestEnvironment()
    : context{QDir::toNativeSeparators(folder.path()) + QDir::separator(), dialogs, shell, screen}
{
}

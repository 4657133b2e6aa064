/*
 * Hands each command, unchanged, to TMisc::Open on the running desktop.
 */
#include "app/DesktopShellOpen.h"

#include "common/OpenURL.h"

void DesktopShellOpen::open(const QString& command)
{
    TMisc::Open(command);
}

#include "security/TfrmPassword.h"

#include "app/WindowSet.h"

TfrmPassword::TfrmPassword(WindowSet& windows) : m_windows(windows)
{
    setObjectName(QStringLiteral("TfrmPassword"));
}

#pragma once

#include <QString>

// The shell-open operation: hands a quoted file path, a web address or a mailto: link
// to the desktop, which picks the program. The outcome is not examined.
class TMisc
{
public:
    static void Open(const QString& command);

    // The target the desktop receives: the command without its surrounding double quotes,
    // as a URL (a local file, a web address or a mailto: link).
    static QString targetOf(const QString& command);
};

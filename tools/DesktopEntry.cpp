/*
 * Builds the desktop entry's text line by line. The program path is escaped twice for Exec and
 * once for TryExec. Paths with control characters are refused, since no escape here can carry
 * them.
 */
#include "tools/DesktopEntry.h"

#include "shell/Maker.h"

#include <algorithm>

namespace DesktopEntry {

bool isUsablePath(const QString& path)
{
    return std::none_of(path.cbegin(), path.cend(),
                        [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString stringValue(const QString& value)
{
    QString escaped = value;
    return escaped.replace(u'\\', QStringLiteral("\\\\"));
}

// Example: /opt/a$b%x becomes "/opt/a\$b%%x" once quoted, and then "/opt/a\\$b%%x" after string
// escaping.
QString execValue(const QString& program)
{
    QString quoted;
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
        // Field codes begin with a percent sign.
        if (c == u'%')
            quoted += u'%';
    }
    // The string escapes are undone before the quoting is read.
    return stringValue(u'"' + quoted + u'"');
}

QByteArray text(const QString& program)
{
    // TryExec takes a plain path, so it gets only string escaping; Exec needs the quoted form.
    const QString lines[] = {
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Application"),
        QStringLiteral("Version=1.4"),
        QStringLiteral("Name=Pellicora"),
        QStringLiteral("GenericName=Catalogo di album fotografici"),
        QStringLiteral("Comment=Schede delle foto in album tematici, da cercare, stampare, "
                       "esportare e mostrare in sequenza"),
        QStringLiteral("Keywords=foto;fotografie;album;catalogo;schede;slide show;"),
        QStringLiteral("Icon=") + Maker::applicationId(),
        QStringLiteral("TryExec=") + stringValue(program),
        QStringLiteral("Exec=") + execValue(program),
        QStringLiteral("Terminal=false"),
        QStringLiteral("StartupNotify=true"),
        QStringLiteral("StartupWMClass=pellicora"),
        QStringLiteral("Categories=Graphics;Photography;"),
    };
    QString entry;
    for (const QString& line : lines)
        entry += line + u'\n';
    return entry.toUtf8();
}

} // namespace DesktopEntry

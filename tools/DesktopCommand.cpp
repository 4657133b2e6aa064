/*
 * Checks the desktop command's single operand and carries out install or remove through
 * DesktopIntegration, printing one line per file touched. The short run uses the tool's own folder
 * and the user's data home; the long one takes both as arguments. An IoError from either operation
 * becomes Failed with its message.
 */
#include "tools/DesktopCommand.h"

#include "storage/IoError.h"
#include "tools/DesktopEntry.h"
#include "tools/DesktopIntegration.h"
#include "tools/ExitCode.h"
#include "tools/ToolContext.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace DesktopCommand {

QString operands()
{
    return QStringLiteral("install|remove");
}

QString help()
{
    return QStringLiteral(
        "          install mette Pellicora nel menu delle applicazioni dell'utente, con la sua\n"
        "          icona, e lo avvia dal programma pellicora che sta accanto a pellicora-tool;\n"
        "          dopo aver spostato la cartella del programma basta ripeterlo; remove toglie\n"
        "          la voce del menu e l'icona (sotto $XDG_DATA_HOME, di solito ~/.local/share)\n");
}

int run(ToolContext& tool, const QStringList& operands)
{
    return run(tool, operands, QCoreApplication::applicationDirPath(),
               DesktopIntegration::userDataHome());
}

int run(ToolContext& tool, const QStringList& operands, const QString& programFolder,
        const QString& dataHome)
{
    if (operands.isEmpty())
        return tool.wrongUse(QStringLiteral("manca install o remove"));
    if (operands.size() > 1 || (operands[0] != u"install" && operands[0] != u"remove"))
        return tool.wrongUse(
            QStringLiteral("\"%1\" non è install né remove").arg(operands.join(u' ')));
    const DesktopIntegration desktop(programFolder, dataHome);
    try {
        // remove comes before the program checks, so the menu entry can be taken away even after
        // the program is gone.
        if (operands[0] == u"remove") {
            for (const QString& path : desktop.remove())
                tool.output().write((QStringLiteral("tolto ") + path + u'\n').toUtf8());
            return Done;
        }
        // Both checks come before any file is written, so an unusable or missing program leaves
        // the menu as it was.
        const QString program = desktop.program();
        if (!DesktopEntry::isUsablePath(program))
            return tool.fail(QStringLiteral("il percorso %1 contiene caratteri di controllo, che "
                                            "una voce del menu non può contenere")
                                 .arg(program),
                             Failed);
        if (const QFileInfo file(program); !file.isFile() || !file.isExecutable())
            return tool.fail(
                QStringLiteral("%1 non c'è o non è un programma: nessuna voce del menu scritta")
                    .arg(program),
                Failed);
        // Each file is reported as written or unchanged according to Written::changed.
        for (const DesktopIntegration::Written& file : desktop.install())
            tool.output().write(
                ((file.changed ? QStringLiteral("scritto ") : QStringLiteral("invariato ")) +
                 file.path + u'\n')
                    .toUtf8());
    } catch (const IoError& error) {
        return tool.fail(QString::fromUtf8(error.what()), Failed);
    }
    return Done;
}

} // namespace DesktopCommand

/*
 * Dispatches the pellicora-tool command line: the first argument picks a command from a fixed
 * table, and the rest go to that command's run function through a ToolContext built on the three
 * devices. --help or -h alone prints every command with its description; after a command name, it
 * prints that command's synopsis and help. An IoError or std::bad_alloc thrown anywhere in a run,
 * output finishing included, becomes a reported failure with its own exit code.
 */
#include "tools/AlbumTool.h"

#include "storage/IoError.h"
#include "tools/CardCommands.h"
#include "tools/DesktopCommand.h"
#include "tools/ExitCode.h"
#include "tools/ExportCommand.h"
#include "tools/ImportCommand.h"
#include "tools/ProviniCommand.h"
#include "tools/SearchCommand.h"
#include "tools/SheetCommand.h"
#include "tools/SummaryCommand.h"
#include "tools/ToolContext.h"

#include <algorithm>
#include <new>

namespace {

QString album()
{
    return QStringLiteral("ALBUM.alb");
}

// The table order is the order of the usage listing and of the name lookup; info, dump and append
// all take just ALBUM.alb.
const ToolCommand Commands[] = {
    {QLatin1StringView("info"), &album, &CardCommands::infoHelp, &CardCommands::info},
    {QLatin1StringView("dump"), &album, &CardCommands::dumpHelp, &CardCommands::dump},
    {QLatin1StringView("append"), &album, &CardCommands::appendHelp, &CardCommands::append},
    {QLatin1StringView("search"), &SearchCommand::operands, &SearchCommand::help,
     &SearchCommand::run},
    {QLatin1StringView("summary"), &SummaryCommand::operands, &SummaryCommand::help,
     &SummaryCommand::run, true},
    {QLatin1StringView("sheet"), &SheetCommand::operands, &SheetCommand::help, &SheetCommand::run,
     true},
    {QLatin1StringView("provini"), &ProviniCommand::operands, &ProviniCommand::help,
     &ProviniCommand::run, true},
    {QLatin1StringView("export"), &ExportCommand::operands, &ExportCommand::help,
     &ExportCommand::run},
    {QLatin1StringView("import"), &ImportCommand::operands, &ImportCommand::help,
     &ImportCommand::run},
    {QLatin1StringView("desktop"), &DesktopCommand::operands, &DesktopCommand::help,
     &DesktopCommand::run},
};

bool asksForHelp(const QStringList& arguments)
{
    // Only a lone --help or -h counts as help; with other arguments beside it, it is treated as an
    // ordinary argument.
    return arguments.size() == 1 && (arguments[0] == u"--help" || arguments[0] == u"-h");
}

// One line a command, what a user types; described, each followed by what it does.
QString commandList(bool described)
{
    QString text = QStringLiteral("uso: pellicora-tool COMANDO ...\n");
    for (const ToolCommand& command : Commands) {
        text += QStringLiteral("  pellicora-tool %1 %2\n").arg(command.name, command.operands());
        if (described)
            text += command.help();
    }
    return text;
}

} // namespace

// Every later run writes to these devices, so they must stay alive as long as this object.
AlbumTool::AlbumTool(QIODevice& input, QIODevice& output, QIODevice& errors)
    : m_input(input), m_output(output), m_errors(errors)
{
}

std::span<const ToolCommand> AlbumTool::commands()
{
    return Commands;
}

int AlbumTool::run(const QStringList& arguments)
{
    ToolContext tool(m_input, m_output, m_errors);
    try {
        if (asksForHelp(arguments)) {
            tool.output().write(commandList(true).toUtf8());
            tool.output().finish();
            return Done;
        }
        const auto command = std::find_if(
            std::begin(Commands), std::end(Commands), [&arguments](const ToolCommand& command) {
                return !arguments.isEmpty() && arguments[0] == command.name;
            });
        if (command == std::end(Commands)) {
            // An empty command line gets only the usage and the hint, with no unknown-command
            // line.
            if (!arguments.isEmpty())
                tool.report(QStringLiteral("comando sconosciuto \"%1\"").arg(arguments[0]));
            tool.writeError(commandList(false) +
                            QStringLiteral("pellicora-tool --help descrive i comandi, "
                                           "pellicora-tool COMANDO --help ne dà la sintassi"));
            return WrongUse;
        }
        tool.setCommand(*command);
        const QStringList operands = arguments.mid(1);
        if (asksForHelp(operands)) {
            // Here a lone --help among the operands is help: sheet --help prints sheet's synopsis,
            // then its help.
            tool.output().write((command->synopsis() + u'\n' + command->help()).toUtf8());
            tool.output().finish();
            return Done;
        }
        const int code = command->run(tool, operands);
        // Output is finished only after the command returns, and a failure while finishing is
        // caught like any other IoError.
        tool.output().finish();
        return code;
    } catch (const IoError& error) {
        return tool.fail(QString::fromStdString(error.what()), Failed);
    } catch (const std::bad_alloc&) {
        // Catching bad_alloc means running out of memory ends with its own message and exit code
        // instead of terminating the program.
        return tool.fail(QStringLiteral("memoria insufficiente"), OutOfMemory);
    }
}

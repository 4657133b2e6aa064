#include "tools/AlbumTool.h"

#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "tools/AlbumTarget.h"
#include "tools/CardJson.h"
#include "tools/ExitCode.h"
#include "tools/ExportCommand.h"
#include "tools/ImportCommand.h"
#include "tools/SearchCommand.h"
#include "tools/SheetCommand.h"
#include "tools/SummaryCommand.h"

#include <new>

namespace {

const QString Synopsis =
    QStringLiteral("uso: pellicora-tool info|dump|append|search|import ALBUM.alb");

QString usage()
{
    return Synopsis +
           QStringLiteral(
               "\n"
               "  info    numero di schede, dimensione in byte e presenza di un record "
               "parziale in coda\n"
               "  dump    una riga JSON per scheda, in ordine: \"position\" e i diciotto "
               "campi (Titolo ... Desc03)\n"
               "  append  aggiunge una scheda per ogni riga JSON dello standard input "
               "e ne scrive la posizione;\n"
               "          una chiave mancante è un campo vuoto, \"position\" è "
               "ignorata, una chiave sconosciuta è un errore;\n"
               "          le righe vuote sono saltate; se una riga è errata non si "
               "aggiunge nulla;\n"
               "          se la scrittura fallisce (disco pieno, file troppo grande, "
               "permessi) l'album torna com'era;\n"
               "          solo un append interrotto con SIGKILL (kill -9) o da una mancanza "
               "di corrente\n"
               "          può lasciare nell'album le prime schede:\n"
               "          confrontare il numero di schede di info prima e dopo;\n"
               "          l'album deve esistere ed essere un file .alb, non un collegamento: ") +
           AlbumTarget::howAlbumsAreMade() +
           QStringLiteral("\n"
                          "  search  le righe di riepilogo delle schede trovate, in ordine, e "
                          "il conteggio;\n"
                          "          un testo per campo, preso come scritto; l'album deve "
                          "esistere:\n          ") +
           SearchCommand::synopsis() + u'\n' + ExportCommand::help() + SheetCommand::help() +
           SummaryCommand::help() + ImportCommand::help();
}

} // namespace

const AlbumTool::Command AlbumTool::Commands[] = {
    {QLatin1StringView("info"), 1, &AlbumTool::info},
    {QLatin1StringView("dump"), 1, &AlbumTool::dump},
    {QLatin1StringView("append"), 1, &AlbumTool::append},
};

AlbumTool::AlbumTool(QIODevice& input, QIODevice& output, QIODevice& errors)
    : m_input(input), m_output(output), m_errors(errors)
{
}

int AlbumTool::run(const QStringList& arguments)
{
    try {
        return dispatch(arguments);
    } catch (const IoError& error) {
        return fail(QString::fromStdString(error.what()));
    } catch (const std::bad_alloc&) {
        report(QStringLiteral("memoria insufficiente"));
        return OutOfMemory;
    }
}

int AlbumTool::dispatch(const QStringList& arguments)
{
    if (arguments.size() == 1 && (arguments[0] == u"--help" || arguments[0] == u"-h")) {
        m_output.write(usage().toUtf8());
        m_output.finish();
        return Done;
    }
    // The commands with options or several operands check their own arguments.
    if (!arguments.isEmpty() && arguments[0] == u"search") {
        const int code = SearchCommand(m_output, m_errors).run(arguments.mid(1));
        m_output.finish();
        return code;
    }
    if (!arguments.isEmpty() && arguments[0] == u"export")
        return ExportCommand(m_errors).run(arguments.mid(1));
    if (!arguments.isEmpty() && arguments[0] == u"sheet")
        return SheetCommand(m_errors).run(arguments.mid(1));
    if (!arguments.isEmpty() && arguments[0] == u"summary")
        return SummaryCommand(m_errors).run(arguments.mid(1));
    if (!arguments.isEmpty() && arguments[0] == u"import") {
        const int code = ImportCommand(m_output, m_errors).run(arguments.mid(1));
        m_output.finish();
        return code;
    }
    for (const Command& command : Commands) {
        if (!arguments.isEmpty() && arguments[0] == command.name &&
            arguments.size() == 1 + command.operands) {
            const int code = (this->*command.handler)(arguments.mid(1));
            m_output.finish();
            return code;
        }
    }
    if (arguments.size() == 2)
        m_errors.write(QStringLiteral("pellicora-tool: comando sconosciuto \"%1\"; %2\n")
                           .arg(arguments[0], Synopsis)
                           .toUtf8());
    else
        m_errors.write((Synopsis + u'\n').toUtf8());
    return WrongUse;
}

void AlbumTool::report(const QString& message)
{
    m_errors.write(QStringLiteral("pellicora-tool: %1\n").arg(message).toUtf8());
}

int AlbumTool::fail(const QString& message)
{
    report(message);
    return Failed;
}

int AlbumTool::info(const QStringList& operands)
{
    const AlbumFile album = AlbumFile::openForReading(operands[0]);
    const AlbumFile::Lock lock = album.lockShared();
    const QString report =
        QStringLiteral("schede: %1\nbyte: %2\nrecord parziale: %3\n")
            .arg(album.count())
            .arg(album.size())
            .arg(album.hasPartialRecord() ? QStringLiteral("sì") : QStringLiteral("no"));
    m_output.write(report.toUtf8());
    return Done;
}

int AlbumTool::dump(const QStringList& operands)
{
    // Each card is read whole under its own lock; a slow reader of the output must not keep
    // the editor from saving.
    AlbumFile album = AlbumFile::openForReading(operands[0]);
    const qint64 count = album.count();
    TScheda card;
    for (qint64 index = 0; index < count; ++index) {
        album.read(card);
        m_output.write(CardJson::toLine(album.position(), card) + '\n');
    }
    return Done;
}

int AlbumTool::append(const QStringList& operands)
{
    const QString& path = operands[0];
    if (const std::optional<QString> refusal =
            AlbumTarget::writeRefusal(path, QLatin1StringView("append")))
        return fail(*refusal);

    qint64 first = 0;
    std::optional<QList<TScheda>> cards;
    try {
        AlbumFile album = AlbumFile::openExisting(path, AlbumFile::Links::Refuse);
        // Every line is checked before the first card is written.
        cards = readCards();
        if (!cards)
            return fail(QStringLiteral("nessuna scheda aggiunta"));
        // One lock for the whole input: another program's cards never land between ours,
        // and a failure takes all of ours away again.
        first = album.append(*cards);
    } catch (const IoError& error) {
        return fail(QStringLiteral("%1; nessuna scheda aggiunta")
                        .arg(QString::fromStdString(error.what())));
    }
    try {
        for (qsizetype added = 0; added < cards->size(); ++added)
            m_output.write(QByteArray::number(first + added) + '\n');
        m_output.finish();
    } catch (const IoError& error) {
        return fail(QStringLiteral("%1; le schede sono state aggiunte dalla posizione %2 alla %3")
                        .arg(QString::fromStdString(error.what()))
                        .arg(first)
                        .arg(first + cards->size() - 1));
    }
    return Done;
}

std::optional<QList<TScheda>> AlbumTool::readCards()
{
    QList<TScheda> cards;
    bool malformed = false;
    qint64 number = 0;
    const auto take = [&](const QByteArray& line) {
        ++number;
        if (line.trimmed().isEmpty())
            return;
        QString error;
        if (const auto card = CardJson::fromLine(line, error)) {
            cards.append(*card);
        } else {
            malformed = true;
            report(QStringLiteral("riga %1: %2").arg(number).arg(error));
        }
    };

    // Line by line as the input comes, so that only the cards are held, not the text.
    QByteArray pending;
    char chunk[64 * 1024];
    for (;;) {
        const qint64 read = m_input.read(chunk, sizeof chunk);
        if (read < 0)
            throw IoError(QStringLiteral("impossibile leggere lo standard input: %1")
                              .arg(m_input.errorString()));
        if (read == 0)
            break;
        pending.append(chunk, read);
        qsizetype start = 0;
        for (qsizetype end; (end = pending.indexOf('\n', start)) >= 0; start = end + 1)
            take(pending.sliced(start, end - start));
        pending.remove(0, start);
    }
    take(pending);
    if (malformed)
        return std::nullopt;
    return cards;
}

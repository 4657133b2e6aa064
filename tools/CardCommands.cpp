/*
 * Runs the info, dump and append commands on one album each, after AlbumCheck's refusal for
 * reading or writing, and turns each outcome into an exit code through ToolContext. info and dump
 * read the album and write plain text or one CardJson line per card. append opens the album, reads
 * every line of the standard input into cards with readCards, and only when all of them are cards
 * appends them in one call, then prints the positions they got. Errors go to the tool's error
 * report and end the command with Failed.
 */
#include "tools/CardCommands.h"

#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "tools/AlbumCheck.h"
#include "tools/CardJson.h"
#include "tools/ExitCode.h"
#include "tools/ToolContext.h"

#include <optional>

namespace CardCommands {

namespace {

// The cards of the input's lines, or nothing when a line is not a card (each reported).
std::optional<QList<TScheda>> readCards(ToolContext& tool)
{
    QList<TScheda> cards;
    // Once set, this discards every card: the reading still goes on to the end, so each bad line
    // is reported, not only the first.
    bool malformed = false;
    qint64 number = 0;
    const auto take = [&](const QByteArray& line) {
        // Blank lines are counted too, so a reported number is the line's number in the input.
        ++number;
        if (line.trimmed().isEmpty())
            return;
        QString error;
        if (const auto card = CardJson::fromLine(line, error)) {
            cards.append(*card);
        } else {
            malformed = true;
            tool.report(QStringLiteral("riga %1: %2").arg(number).arg(error));
        }
    };

    // Line by line as the input comes, so that only the cards are held, not the text.
    QIODevice& input = tool.input();
    QByteArray pending;
    char chunk[64 * 1024];
    for (;;) {
        const qint64 read = input.read(chunk, sizeof chunk);
        if (read < 0)
            throw IoError(QStringLiteral("impossibile leggere lo standard input: %1")
                              .arg(input.errorString()));
        if (read == 0)
            break;
        // A line cut between two chunks waits in pending until its newline arrives.
        pending.append(chunk, read);
        qsizetype start = 0;
        // Example: pending "a\nb" takes "a", leaves start at 2, and the removal below keeps "b"
        // for the next chunk or for the final take.
        for (qsizetype end; (end = pending.indexOf('\n', start)) >= 0; start = end + 1)
            take(pending.sliced(start, end - start));
        pending.remove(0, start);
    }
    // The last line when it has no newline; when the input ends with a newline, pending is empty
    // here, is counted, and is skipped as blank.
    take(pending);
    if (malformed)
        return std::nullopt;
    return cards;
}

} // namespace

QString infoHelp()
{
    return QStringLiteral("          numero di schede, dimensione in byte e presenza di un record "
                          "parziale in coda\n");
}

QString dumpHelp()
{
    return QStringLiteral("          una riga JSON per scheda, in ordine: \"position\" e i "
                          "diciotto campi (Titolo ... Desc03)\n");
}

QString appendHelp()
{
    return QStringLiteral(
               "          aggiunge una scheda per ogni riga JSON dello standard input e ne "
               "scrive la posizione;\n"
               "          una chiave mancante è un campo vuoto, \"position\" è ignorata, una "
               "chiave sconosciuta è un errore;\n"
               "          le righe vuote sono saltate; se una riga è errata non si aggiunge "
               "nulla;\n"
               "          se la scrittura fallisce (disco pieno, file troppo grande, permessi) "
               "l'album torna com'era;\n"
               "          solo un append interrotto con SIGKILL (kill -9) o da una mancanza di "
               "corrente\n"
               "          può lasciare nell'album le prime schede:\n"
               "          confrontare il numero di schede di info prima e dopo;\n"
               "          l'album deve esistere ed essere un file .alb, non un collegamento: ") +
           AlbumCheck::howAlbumsAreMade() + u'\n';
}

int info(ToolContext& tool, const QStringList& operands)
{
    if (operands.size() != 1)
        return tool.wrongUse({});
    if (const auto refusal = AlbumCheck::readRefusal(operands[0]))
        return tool.fail(*refusal, Failed);
    const AlbumFile album = AlbumFile::openForReading(operands[0]);
    // The lock lives until the report is written, so count, size and the partial record describe
    // the same state of the file.
    const AlbumFile::Lock lock = album.lockShared();
    const QString report =
        QStringLiteral("schede: %1\nbyte: %2\nrecord parziale: %3\n")
            .arg(album.count())
            .arg(album.size())
            .arg(album.hasPartialRecord() ? QStringLiteral("sì") : QStringLiteral("no"));
    tool.output().write(report.toUtf8());
    return Done;
}

int dump(ToolContext& tool, const QStringList& operands)
{
    if (operands.size() != 1)
        return tool.wrongUse({});
    if (const auto refusal = AlbumCheck::readRefusal(operands[0]))
        return tool.fail(*refusal, Failed);
    // Each card is read whole under its own lock; a slow reader of the output must not keep
    // the editor from saving.
    AlbumFile album = AlbumFile::openForReading(operands[0]);
    // Taken once, so the loop makes exactly count reads; position only labels the lines from 1.
    const qint64 count = album.count();
    TScheda card;
    for (qint64 position = 1; position <= count; ++position) {
        album.read(card);
        tool.output().write(CardJson::toLine(position, card) + '\n');
    }
    return Done;
}

int append(ToolContext& tool, const QStringList& operands)
{
    if (operands.size() != 1)
        return tool.wrongUse({});
    const QString& path = operands[0];
    if (const auto refusal = AlbumCheck::writeRefusal(path, QLatin1StringView("append")))
        return tool.fail(*refusal, Failed);

    // Declared outside the try so that the second try can print the positions after the album
    // object is gone.
    qint64 first = 0;
    std::optional<QList<TScheda>> cards;
    try {
        AlbumFile album = AlbumFile::openExisting(path, AlbumFile::Links::Refuse);
        // Every line is checked before the first card is written.
        cards = readCards(tool);
        // An input with no cards gives an empty list, not nothing, and so still goes on to append.
        if (!cards)
            return tool.fail(QStringLiteral("nessuna scheda aggiunta"), Failed);
        // One lock for the whole input: another program's cards never land between ours,
        // and a failure takes all of ours away again.
        first = album.append(*cards);
    } catch (const IoError& error) {
        return tool.fail(
            QStringLiteral("%1; nessuna scheda aggiunta").arg(QString::fromStdString(error.what())),
            Failed);
    }
    // The cards are stored by now, so an output failure reports where they went: first 7 and three
    // cards print 7, 8 and 9, or on failure "dalla 7 alla 9".
    try {
        for (qsizetype added = 0; added < cards->size(); ++added)
            tool.output().write(QByteArray::number(first + added) + '\n');
        tool.output().finish();
    } catch (const IoError& error) {
        return tool.fail(
            QStringLiteral("%1; le schede sono state aggiunte dalla posizione %2 alla %3")
                .arg(QString::fromStdString(error.what()))
                .arg(first)
                .arg(first + cards->size() - 1),
            Failed);
    }
    return Done;
}

} // namespace CardCommands

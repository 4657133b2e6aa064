#include "FileVersions.h"
#include "GeneratedCards.h"
#include "RunSize.h"
#include "ToolProcess.h"
#include "outputs/ExportTable.h"
#include "security/PasswordStore.h"
#include "storage/AlbumFile.h"
#include "storage/PhotoStore.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>

using GeneratedCards::Origin;

namespace {

struct KilledRun
{
    bool killed = false; // false when the writer ended by itself
    QList<QByteArray> lines;
    QByteArray errors;
};

// Starts the writer, lets it run for the given time, then kills it with SIGKILL: what a
// power cut or the task manager does, with no chance to clean up.
KilledRun runAndKill(const QString& program, const QStringList& arguments, int milliseconds)
{
    QProcess writer;
    writer.start(program, arguments);
    if (!writer.waitForStarted())
        return {};
    QThread::msleep(milliseconds);
    const bool running = writer.state() == QProcess::Running;
    writer.kill();
    writer.waitForFinished();
    QList<QByteArray> lines = writer.readAllStandardOutput().split('\n');
    lines.removeAll(QByteArray());
    return {running, lines, writer.readAllStandardError()};
}

int killMoment(QRandomGenerator& random)
{
    return int(random.bounded(1, 250));
}

// Stray temporary files the killed writers left beside their targets.
qsizetype temporaryFiles(const QString& folder)
{
    return QDir(folder).entryList({"*.tmp"}, QDir::Files | QDir::Hidden).size();
}

} // namespace

class TestKilledMidWrite : public QObject
{
    Q_OBJECT

private:
    const int m_kills = runSize("PELLICORA_RELIABILITY_KILLS", 50);

private slots:
    // After every kill the album holds whole cards only, perhaps followed by one partial
    // record; every card the writer had reported stays where it was reported; and the next
    // append lands right after the whole cards.
    void albumAppend()
    {
        QTemporaryDir folder;
        const QString album = folder.filePath("Interrotto.alb");
        AlbumFile(album).close();
        QRandomGenerator random(2024);
        QList<Origin> stored; // the card each position must hold
        qint64 reported = 0;
        int tornTails = 0;
        for (int kill = 1; kill <= m_kills; ++kill) {
            // SIGKILL does not split the write of one record, a power cut may: now and then
            // the album ends in the first bytes of a record, as a power cut leaves it.
            if (kill % 10 == 5 && QFileInfo(album).size() % TScheda::Size == 0) {
                QFile file(album);
                QVERIFY(file.open(QIODevice::Append));
                file.write(GeneratedCards::card({u'T', kill}).bytes().left(1000 + kill));
                ++tornTails;
            }
            const qint64 first = kill * qint64(1000000);
            const qint64 whole = stored.size();
            const KilledRun run = runAndKill(
                RELIABILITY_WRITER, {"album", album, QString::number(first)}, killMoment(random));
            QVERIFY2(run.killed, run.errors.constData());

            // The writer's cards follow the whole cards in the order written, the reported
            // ones first, each where it was reported.
            AlbumFile file = AlbumFile::openForReading(album);
            const qint64 count = file.count();
            QVERIFY(count - whole >= run.lines.size());
            for (qint64 i = 0; i < count - whole; ++i) {
                TScheda card;
                file.seek(whole + i + 1);
                file.read(card);
                const Origin origin{u'K', first + i};
                QVERIFY2(GeneratedCards::originOf(card) == origin,
                         qPrintable(QStringLiteral("card %1 is not whole").arg(whole + i + 1)));
                if (i < run.lines.size())
                    QCOMPARE(run.lines[i], QByteArray::number(origin.number) + ' ' +
                                               QByteArray::number(whole + i + 1));
                stored.append(origin);
            }
            reported += run.lines.size();
        }

        // Every card is still where it was when its writer was killed.
        QStringList problems;
        AlbumFile::openForReading(album).scan([&](qint64 position, const TScheda& card) {
            if (GeneratedCards::originOf(card) != stored[position - 1])
                problems << QStringLiteral("card %1 changed").arg(position);
        });
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));

        // A partial record left by the last kill is no card: the next one takes its place.
        const ToolProcess::Finished appended =
            ToolProcess::run({"append", album}, GeneratedCards::jsonLine({u'K', 1}));
        QCOMPARE(appended.code, 0);
        QCOMPARE(appended.output, QByteArray::number(stored.size() + 1) + '\n');
        QCOMPARE(QFileInfo(album).size(), (stored.size() + 1) * TScheda::Size);

        qInfo("album: %d kills survived; cards reported %lld, all found; cards written but not "
              "yet reported %lld, found whole; %d torn records at the end overwritten by the "
              "next append",
              m_kills, reported, qint64(stored.size()) - reported, tornTails);
    }

    // An import killed at any moment leaves no photo under the name of a card that is not
    // there, which the card appended next, by any program, would show as its own. Each card
    // whose line was printed is there with its photo.
    void importKilled()
    {
        QTemporaryDir sandbox;
        const QString program = sandbox.filePath("Pellicora/");
        QVERIFY(QDir().mkpath(program));
        const QString album = program + "Importato.alb";
        AlbumFile(album).close();
        const QDir photos(PhotoStore::photoFolder(program));
        // The camera's card: the three pictures, each many times, under names that say which;
        // enough of them that no import ends before its kill, however idle the machine.
        const QList<QByteArray> pictures = FileVersions::photoPictures();
        QVERIFY(QDir().mkpath(sandbox.filePath("Scheda SD")));
        QStringList files;
        for (int i = 0; i < 400; ++i) {
            files << sandbox.filePath(QStringLiteral("Scheda SD/foto%1_%2.jpg").arg(i % 3).arg(i));
            QVERIFY(FileBytes::write(files.last(), pictures[i % 3]));
        }
        const auto pictureOf = [&](const QString& path) {
            return pictures[QFileInfo(path).fileName().mid(4, 1).toInt()];
        };

        QRandomGenerator random(6);
        QStringList adopted;
        int printed = 0;
        int cardsWithoutPhoto = 0;
        int torn = 0;
        for (int kill = 1; kill <= m_kills; ++kill) {
            const KilledRun run = runAndKill(PELLICORA_TOOL, QStringList{"import", album} + files,
                                             killMoment(random));
            QVERIFY2(run.killed, run.errors.constData());
            // A kill inside a card's write may leave its beginning, which the next append
            // writes over; its photo is still under its temporary name.
            const qint64 cards = QFileInfo(album).size() / TScheda::Size;
            if (QFileInfo(album).size() % TScheda::Size != 0)
                ++torn;
            for (const QString& name : photos.entryList({"Importato_Foto_*.jpg"}, QDir::Files)) {
                if (name.section('_', 2).chopped(4).toLongLong() > cards)
                    adopted << QStringLiteral("kill %1: %2 with %3 cards")
                                   .arg(kill)
                                   .arg(name)
                                   .arg(cards);
            }
            // The lines printed: each card stored, with the picture it came from.
            for (const QByteArray& line : run.lines) {
                const QList<QByteArray> fields = line.split('\t');
                const qint64 position = fields[0].toLongLong();
                const QString file = QString::fromUtf8(fields.value(1));
                QVERIFY(position >= 1 && position <= cards);
                QCOMPARE(FileBytes::read(PhotoStore::photoPath(program, "Importato", position)),
                         pictureOf(file));
            }
            printed += run.lines.size();
            if (cards > 0 && !QFileInfo::exists(PhotoStore::photoPath(program, "Importato", cards)))
                ++cardsWithoutPhoto;
        }
        QVERIFY2(adopted.isEmpty(), qPrintable(adopted.join('\n')));

        // After the kills an import goes on from the last card, whole.
        const qint64 cards = QFileInfo(album).size() / TScheda::Size;
        const ToolProcess::Finished last = ToolProcess::run({"import", album, files[0]});
        QCOMPARE(last.code, 0);
        QCOMPARE(last.output, QByteArray::number(cards + 1) + '\t' + files[0].toUtf8() +
                                  "\tsenza data di scatto\n");
        QCOMPARE(FileBytes::read(PhotoStore::photoPath(program, "Importato", cards + 1)),
                 pictures[0]);
        QCOMPARE(QFileInfo(album).size(), (cards + 1) * TScheda::Size);

        qInfo("import: %d kills survived; %lld cards imported, %d of them printed, each with its "
              "photo; no photo before its card; %d kills left the last card without its photo "
              "(shown with the placeholder); %d torn cards at the end written over by the next "
              "import; "
              "%lld temporary photos left behind",
              m_kills, cards, printed, cardsWithoutPhoto, torn,
              qint64(temporaryFiles(photos.path())));
    }

    // A file replaced as a whole is, after every kill, its previous version or the new one,
    // byte for byte.
    void wholeFileReplacement_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("password store") << "store";
        QTest::newRow("photo") << "photo";
        QTest::newRow("export") << "export";
    }
    void wholeFileReplacement()
    {
        QFETCH(QString, kind);
        QTemporaryDir sandbox;
        const QString folder = sandbox.filePath("Pellicora/");
        const QString scratch = sandbox.filePath("Confronto/");
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(scratch));

        // What each writer needs, and the bytes of version n of its file.
        QString target;
        QString extra;
        std::function<QByteArray(qint64)> version;
        const QList<QByteArray> pictures = FileVersions::photoPictures();
        ExportTable table;
        if (kind == "store") {
            target = folder + PasswordStore::FileName;
            for (const QString& place : {folder, scratch})
                QVERIFY(QFile::copy(INITIAL_STORE, place + PasswordStore::FileName));
            version = [&](qint64 n) {
                FileVersions::writeStore(scratch, n);
                return FileBytes::read(scratch + PasswordStore::FileName);
            };
        } else if (kind == "photo") {
            target = FileVersions::photoPath(folder);
            QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
            extra = sandbox.filePath("Immagini");
            QVERIFY(QDir().mkpath(extra));
            for (int i = 0; i < pictures.size(); ++i)
                QVERIFY(FileBytes::write(extra + QStringLiteral("/%1.jpg").arg(i), pictures[i]));
            version = [&](qint64 n) { return pictures[n % pictures.size()]; };
        } else {
            target = FileVersions::exportPath(folder);
            extra = sandbox.filePath("Esportato.alb");
            QList<TScheda> cards;
            for (int n = 1; n <= 400; ++n)
                cards << GeneratedCards::card({u'E', n});
            AlbumFile(extra).append(cards);
            QVERIFY(table.fill(extra));
            version = [&](qint64 n) {
                FileVersions::writeExport(table, scratch, n);
                return FileBytes::read(FileVersions::exportPath(scratch));
            };
        }
        // Version 0 is the file before the first kill.
        QVERIFY(FileBytes::write(target, version(0)));

        QRandomGenerator random(kind.size());
        qint64 onDisk = 0;
        int keptPrevious = 0;
        int tookNew = 0;
        int reported = 0;
        for (int kill = 1; kill <= m_kills; ++kill) {
            const qint64 first = onDisk + 1;
            QStringList arguments{kind, folder, QString::number(first)};
            if (!extra.isEmpty())
                arguments << extra;
            const KilledRun run = runAndKill(RELIABILITY_WRITER, arguments, killMoment(random));
            QVERIFY2(run.killed, run.errors.constData());
            reported += run.lines.size();
            // The last version reported as written, or the one before the run.
            const qint64 previous = run.lines.isEmpty() ? onDisk : run.lines.last().toLongLong();
            const QByteArray bytes = FileBytes::read(target);
            if (bytes == version(previous)) {
                ++keptPrevious;
                onDisk = previous;
            } else {
                QVERIFY2(bytes == version(previous + 1),
                         qPrintable(QStringLiteral("kill %1: the file is neither version %2 nor "
                                                   "%3 (%4 bytes)")
                                        .arg(kill)
                                        .arg(previous)
                                        .arg(previous + 1)
                                        .arg(bytes.size())));
                ++tookNew;
                onDisk = previous + 1;
            }
            if (kind == "store")
                QCOMPARE(PasswordStore(folder).storedPassword(), FileVersions::password(onDisk));
        }
        const qsizetype strays = temporaryFiles(QFileInfo(target).absolutePath());
        qInfo("%s: %d kills survived; %d versions reported written; after a kill the file held "
              "the last reported version %d times, the one being written %d times, never "
              "anything else; %lld temporary files left behind",
              qPrintable(kind), m_kills, reported, keptPrevious, tookNew, qint64(strays));
    }
};

QTEST_GUILESS_MAIN(TestKilledMidWrite)
#include "tst_KilledMidWrite.moc"

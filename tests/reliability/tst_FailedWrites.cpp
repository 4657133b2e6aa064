#include "FileVersions.h"
#include "GeneratedCards.h"
#include "editor/AttachmentCopy.h"
#include "outputs/ExcelSheet.h"
#include "outputs/ExportTable.h"
#include "security/Crypt.h"
#include "security/FileSizeLimit.h"
#include "security/PasswordStore.h"
#include "storage/AlbumFile.h"
#include "storage/IoError.h"
#include "storage/PhotoStore.h"
#include "storage/SystemCallFaults.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Every file under the folder with its bytes, by path below the folder.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), FileBytes::read(path));
    }
    return files;
}

// A program folder holding one of everything the writers replace, and a document outside it.
struct Installation
{
    QTemporaryDir sandbox;
    QString folder = sandbox.filePath("Pellicora/");
    QString album = folder + "Album.alb";
    QString document = sandbox.filePath("Documenti/contratto.pdf");
    QList<QByteArray> pictures = FileVersions::photoPictures();

    Installation()
    {
        QDir().mkpath(folder);
        QDir().mkpath(sandbox.filePath("Documenti"));
        AlbumFile(album).append(QList<TScheda>{GeneratedCards::card({u'F', 1}),
                                               GeneratedCards::card({u'F', 2}),
                                               GeneratedCards::card({u'F', 3})});
        FileVersions::writePhoto(folder, pictures, 0);
        QFile::copy(INITIAL_STORE, folder + PasswordStore::FileName);
        QDir().mkpath(PhotoStore::attachmentFolder(folder));
        FileBytes::write(PhotoStore::attachmentPath(folder, "contratto.pdf"), "versione vecchia");
        FileBytes::write(document, QByteArray(300000, 'n'));
        FileBytes::write(FileVersions::exportPath(folder), "esportazione precedente");
    }
};

// One writer: what it writes into the installation, how it says it failed (the text of its
// error; empty for a writer that only says false), and where a write breaks part-way.
struct Writer
{
    std::function<std::optional<QString>(Installation&)> write; // nothing when it succeeded
    std::function<qint64(const Installation&)> partWay;
};

std::optional<QString> failureOf(const std::function<void()>& write)
{
    try {
        write();
        return std::nullopt;
    } catch (const IoError& error) {
        return QString::fromStdString(error.what());
    }
}

const QMap<QString, Writer>& writers()
{
    static const QMap<QString, Writer> all{
        {"album append",
         {[](Installation& at) {
              return failureOf([&] {
                  AlbumFile(at.album).append(QList<TScheda>{GeneratedCards::card({u'N', 1}),
                                                            GeneratedCards::card({u'N', 2})});
              });
          },
          [](const Installation& at) { return QFileInfo(at.album).size() + 1000; }}},
        {"album overwrite",
         {[](Installation& at) {
              return failureOf([&] {
                  AlbumFile(at.album).overwrite(2, GeneratedCards::card({u'N', 2}));
              });
          },
          [](const Installation&) { return qint64(TScheda::Size + 1000); }}},
        {"photo",
         {[](Installation& at) -> std::optional<QString> {
              if (FileVersions::writePhoto(at.folder, at.pictures, 1))
                  return std::nullopt;
              return QString();
          },
          [](const Installation& at) { return qint64(at.pictures[1].size() / 2); }}},
        {"attachment copy",
         {[](Installation& at) {
              return failureOf([&] { AttachmentCopy(at.folder, at.document).copy(); });
          },
          [](const Installation&) { return qint64(100000); }}},
        {"password store",
         {[](Installation& at) {
              return failureOf(
                  [&] { PasswordStore(at.folder).write(Crypt::EncryptText(u"NUOVA")); });
          },
          [](const Installation&) { return qint64(20); }}},
        {"export",
         {[](Installation& at) {
              return failureOf([&] {
                  ExportTable table;
                  table.fill(at.album);
                  ExcelSheet::save(table, FileVersions::exportPath(at.folder));
              });
          },
          [](const Installation&) { return qint64(2000); }}},
    };
    return all;
}

} // namespace

class TestFailedWrites : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { SystemCallFaults::clear(); }

    // Whatever breaks a write part-way, the writer says it failed, and every file of the
    // installation, the one being written included, stays as it was: no partial file, no
    // stray temporary file, no other file touched.
    void failureChangesNothing_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("cause");
        const QList<std::pair<QString, QString>> faults{
            {"disk full", "spazio esaurito sul disco"},
            {"file size limit", "file troppo grande"},
            {"read-only disk", "disco di sola lettura"},
            {"sync fails", "errore di lettura o scrittura sul dispositivo"},
        };
        for (const QString& writer : writers().keys()) {
            for (const auto& [fault, cause] : faults)
                QTest::addRow("%s, %s", qPrintable(writer), qPrintable(fault))
                    << writer << fault << cause;
        }
    }
    void failureChangesNothing()
    {
        QFETCH(QString, writer);
        QFETCH(QString, fault);
        QFETCH(QString, cause);
        Installation installation;
        const Writer& write = writers()[writer];
        const QMap<QString, QByteArray> before = snapshot(installation.sandbox.path());

        std::unique_ptr<FileSizeLimit> limit;
        if (fault == "disk full")
            SystemCallFaults::failWrites(installation.folder, ENOSPC, write.partWay(installation));
        else if (fault == "file size limit")
            limit = std::make_unique<FileSizeLimit>(write.partWay(installation));
        else if (fault == "sync fails")
            SystemCallFaults::failSyncs(installation.folder, EIO);
        else {
            SystemCallFaults::failWrites(installation.folder, EROFS, 0);
            SystemCallFaults::failSyncs(installation.folder, EROFS);
        }
        const std::optional<QString> failure = write.write(installation);
        limit.reset();
        SystemCallFaults::clear();

        QVERIFY2(failure, "the write said it succeeded");
        // The photo says only that it failed: the editor then shows the placeholder.
        if (writer != "photo")
            QVERIFY2(failure->contains(cause), qPrintable(*failure));
        const QMap<QString, QByteArray> after = snapshot(installation.sandbox.path());
        QCOMPARE(after.keys(), before.keys());
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(after[it.key()] == it.value(), qPrintable(it.key() + " changed"));

        // Once the fault is gone the same write succeeds.
        QCOMPARE(write.write(installation), std::nullopt);
    }

    // A folder that cannot be synced once the new file has taken the target's name: the new
    // content is in place, whole, so the writer must not say the previous one stands.
    void folderSyncFailureAfterTheReplacement_data()
    {
        QTest::addColumn<QString>("writer");
        for (const QString& writer : writers().keys())
            QTest::newRow(qPrintable(writer)) << writer;
    }
    void folderSyncFailureAfterTheReplacement()
    {
        QFETCH(QString, writer);
        Installation installation;
        const QMap<QString, QByteArray> before = snapshot(installation.sandbox.path());
        SystemCallFaults::failFolderSyncs(installation.sandbox.path(), EIO);
        const std::optional<QString> failure = writers()[writer].write(installation);
        SystemCallFaults::clear();
        QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
        const QMap<QString, QByteArray> after = snapshot(installation.sandbox.path());
        QCOMPARE(after.keys(), before.keys());
        QVERIFY(after != before);
    }
};

QTEST_GUILESS_MAIN(TestFailedWrites)
#include "tst_FailedWrites.moc"

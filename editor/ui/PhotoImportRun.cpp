/*
 * Feeds a list of files to a PhotoImport one at a time and collects the outcome in a Result;
 * summary turns that Result into the closing message. Each add runs on a single pool thread while
 * a nested event loop keeps the window working. The progress dialog is window-modal and appears
 * only after 500 ms. Annulla is checked before each file, so the file in progress always finishes.
 */
#include "editor/ui/PhotoImportRun.h"

#include "editor/PhotoImport.h"
#include "storage/IoError.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProgressBar>
#include <QProgressDialog>
#include <QThreadPool>

namespace PhotoImportRun {

namespace {

constexpr int ShowAfterMs = 500;

// Adds one file on the pool's thread while the window's events go on.
PhotoImport::Step addAway(QThreadPool& pool, PhotoImport& import, const QString& path)
{
    // The task refers to these locals. exec returns only after the task has queued quit, so the
    // locals are still in place while the task uses them.
    QEventLoop waiting;
    PhotoImport::Step step;
    std::optional<IoError> failure;
    pool.start([&] {
        try {
            step = import.add(path);
        } catch (const IoError& error) {
            // The IoError is copied out and thrown again on the calling thread. Other exception
            // types are not caught here.
            failure = error;
        }
        // Queued, so quit runs in this thread's loop, after exec has started, even when the task
        // finishes first.
        QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
    });
    waiting.exec();
    if (failure)
        throw *failure;
    return step;
}

} // namespace

Result run(QWidget& owner, PhotoImport& import, const QStringList& files)
{
    QProgressDialog progress(&owner);
    progress.setObjectName(QStringLiteral("dlgImporta"));
    progress.setWindowTitle(QStringLiteral(" Importazione foto"));
    progress.setLabelText(QStringLiteral("Importazione delle foto in corso..."));
    progress.setCancelButtonText(QStringLiteral("Annulla"));
    auto* bar = new QProgressBar(&progress);
    bar->setFormat(QStringLiteral("%v di %m"));
    progress.setBar(bar);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(ShowAfterMs);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setRange(0, int(files.size()));
    progress.setValue(0);

    QThreadPool pool;
    // One thread at a time keeps the adds in the order of the list.
    pool.setMaxThreadCount(1);
    Result result;
    for (qsizetype done = 0; done < files.size() && !progress.wasCanceled(); ++done) {
        const QString& path = files[done];
        try {
            const PhotoImport::Step step = addAway(pool, import, path);
            // A positive position means a card was made. Otherwise the file is listed as skipped
            // with its reason.
            if (step.position > 0) {
                // Only the first card made sets first. Cards at 12, 13 and 14 give first 12 and
                // added 3.
                result.first = result.first == 0 ? step.position : result.first;
                ++result.added;
                // The card still counts as added, but the import stops with a message that names
                // the photo.
                if (!step.photoStored) {
                    result.stoppedBy = import.photoNotNamed(step.position);
                    break;
                }
            } else {
                result.skipped.append({path, step.skipped});
            }
        } catch (const IoError& error) {
            result.stoppedBy = QString::fromUtf8(error.what());
            break;
        }
        // Counted after each file, so with three files the bar reads 0, 1, 2 and then 3.
        progress.setValue(int(done + 1));
    }
    return result;
}

QString summary(const Result& result)
{
    // For example, added 3 and first 12 give "Sono state aggiunte 3 schede, dalla posizione 12.".
    QString text =
        result.added == 0 ? QStringLiteral("Nessuna foto è stata importata.")
        : result.added == 1
            ? QStringLiteral("È stata aggiunta 1 scheda, nella posizione %1.").arg(result.first)
            : QStringLiteral("Sono state aggiunte %1 schede, dalla posizione %2.")
                  .arg(result.added)
                  .arg(result.first);
    if (!result.skipped.isEmpty()) {
        text += QStringLiteral("\n\r\n\rFile non importati:");
        // Each skipped file gets its own line with its file name, not its full path, and its
        // reason.
        for (const Skipped& file : result.skipped)
            text += QStringLiteral("\n\r%1: %2").arg(QFileInfo(file.path).fileName(), file.reason);
    }
    return text;
}

} // namespace PhotoImportRun

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class PhotoImport;
class QWidget;

// Runs an import of photo files over the card editor: each file on a thread of its own, so
// that the window stays responsive, with a progress dialog once it takes more than half a
// second. "Annulla" stops after the card in progress.
namespace PhotoImportRun {

struct Skipped
{
    QString path;
    QString reason;
};

struct Result
{
    qint64 first = 0; // the first new card's position; 0 when none was made
    qint64 added = 0;
    QList<Skipped> skipped;
    std::optional<QString> stoppedBy; // the failure that ended the import early
};

Result run(QWidget& owner, PhotoImport& import, const QStringList& files);

// What the information box says at the end.
QString summary(const Result& result);

} // namespace PhotoImportRun

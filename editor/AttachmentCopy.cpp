#include "editor/AttachmentCopy.h"

#include "common/TextRules.h"
#include "storage/AtomicFile.h"
#include "storage/IoError.h"
#include "storage/PhotoStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr qint64 chunkSize = 1 << 20;
}

AttachmentCopy::AttachmentCopy(const QString& programFolder, const QString& chosenPath)
    : m_programFolder(programFolder), m_source(chosenPath),
      m_name(QFileInfo(chosenPath).fileName()),
      m_target(PhotoStore::attachmentPath(programFolder, TextRules::trimmed(m_name)))
{
}

bool AttachmentCopy::replacesExisting() const
{
    return !m_target.isEmpty() && QFileInfo::exists(m_target);
}

void AttachmentCopy::copy() const
{
    if (m_target.isEmpty())
        throw IoError(QStringLiteral("il nome del file non è valido"));
    // mkpath also fails when a file stands where the folder should be.
    const QString folder = PhotoStore::attachmentFolder(m_programFolder);
    if (!QDir().mkpath(QFileInfo(folder).absoluteFilePath()))
        throw IoError(QStringLiteral("impossibile creare la cartella %1")
                          .arg(QDir::toNativeSeparators(folder)));

    QFile source(m_source);
    if (!source.open(QIODevice::ReadOnly))
        throw IoError(QStringLiteral("impossibile leggere il file: %1").arg(source.errorString()));
    // The copy goes to a temporary file beside the target and takes its name when complete.
    AtomicFile target(m_target);
    for (;;) {
        const QByteArray chunk = source.read(chunkSize);
        if (chunk.isEmpty()) {
            if (source.error() != QFileDevice::NoError)
                throw IoError(
                    QStringLiteral("impossibile leggere il file: %1").arg(source.errorString()));
            break;
        }
        target.write(chunk);
    }
    target.commit();
}

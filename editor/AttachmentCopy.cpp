#include "editor/AttachmentCopy.h"

#include "common/TextRules.h"
#include "storage/AtomicFile.h"
#include "storage/CodePage.h"
#include "storage/IoError.h"
#include "storage/PhotoStore.h"
#include "storage/TScheda.h"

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
    // The card keeps the name in its code page and size; a name it would change could no
    // longer find the document.
    const std::optional<QByteArray> kept = CodePage::exactBytes(TextRules::trimmed(m_name));
    const int room = TScheda::layoutOf(SchedaField::File01).maxBytes;
    if (!kept)
        m_refusal = QStringLiteral("il nome del file contiene caratteri che la scheda non può "
                                   "conservare; rinominare il file");
    else if (kept->size() > room)
        m_refusal = QStringLiteral("il nome del file è più lungo di %1 caratteri, il massimo "
                                   "che la scheda conserva; rinominare il file")
                        .arg(room);
    else if (m_target.isEmpty())
        m_refusal = QStringLiteral("il nome del file non è valido");
}

bool AttachmentCopy::replacesExisting() const
{
    return m_refusal.isEmpty() && QFileInfo::exists(m_target);
}

void AttachmentCopy::copy() const
{
    if (!m_refusal.isEmpty())
        throw IoError(m_refusal);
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

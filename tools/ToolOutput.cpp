/*
 * Gathers bytes and writes them to the device once 64 KiB are pending, or when finish is called.
 */
#include "tools/ToolOutput.h"

#include "storage/IoError.h"

namespace {
constexpr qsizetype BlockSize = 64 * 1024;
} // namespace

void ToolOutput::write(QByteArrayView bytes)
{
    m_pending += bytes;
    if (m_pending.size() >= BlockSize)
        finish();
}

void ToolOutput::finish()
{
    qsizetype done = 0;
    // A device may accept fewer bytes than offered, so the loop carries on from where the last
    // write stopped.
    while (done < m_pending.size()) {
        const qint64 written =
            m_device.write(m_pending.constData() + done, m_pending.size() - done);
        if (written <= 0) {
            // The buffer is cleared before throwing, so a later finish does not try the same bytes
            // again.
            m_pending.clear();
            throw IoError(
                QStringLiteral("impossibile scrivere l'uscita: %1").arg(m_device.errorString()));
        }
        done += written;
    }
    m_pending.clear();
}

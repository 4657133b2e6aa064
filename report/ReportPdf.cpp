/*
 * Writes prepared pages as a PDF through an atomic file. The PDF writer's bytes pass through an
 * adapter device into the file, and a write error is held in the device until painting ends. The
 * file is committed only after painting succeeded and no write failed.
 */
#include "report/ReportPdf.h"

#include "report/Report.h"
#include "report/ReportPainter.h"
#include "storage/AtomicFile.h"
#include "storage/IoError.h"
#include "storage/OutputTarget.h"

#include <QIODevice>
#include <QPdfWriter>

#include <optional>

namespace {

// The PDF writer's output, handed on to the atomic file. Qt's painting cannot pass an
// exception on, so the first failure is kept and raised once the document is over.
class AtomicFileDevice : public QIODevice
{
public:
    // Opened at once so that the PDF writer finds a writable device.
    explicit AtomicFileDevice(AtomicFile& file) : m_file(file) { open(QIODevice::WriteOnly); }

    bool isSequential() const override { return true; }
    const std::optional<IoError>& failure() const { return m_failure; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        // After the first failure every later write is refused, so the error that is kept is the
        // first one.
        if (m_failure)
            return -1;
        try {
            m_file.write(QByteArrayView(data, size));
        } catch (const IoError& error) {
            m_failure = error;
            return -1;
        }
        return size;
    }

private:
    AtomicFile& m_file;
    std::optional<IoError> m_failure;
};

} // namespace

namespace ReportPdf {

void write(const QList<PreparedPage>& pages, const QString& title, const QString& path)
{
    OutputTarget::check(path);
    AtomicFile file(path);
    AtomicFileDevice device(file);
    bool painted = false;
    {
        // The inner scope destroys the writer before failure() is read, so every byte it emits has
        // reached the device by then.
        QPdfWriter writer(&device);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Pellicora 5.0"));
        painted = ReportPainter::print(pages, writer);
    }
    if (device.failure())
        throw *device.failure();
    if (!painted)
        throw IoError(QStringLiteral("impossibile disegnare le pagine nel file %1").arg(path));
    // Reached only when neither check above throws.
    file.commit();
}

void write(const Report& report, const QString& path)
{
    write(report.preparedPages(), report.name(), path);
}

} // namespace ReportPdf

#pragma once

#include <QByteArrayView>
#include <QString>
#include <QTemporaryFile>

// A file replaced as a whole: the new content goes to a temporary file beside it and takes
// the file's name only when every byte has reached the disk, so a failed write leaves the
// earlier file as it was and no partial file behind. Every failure raises IoError.
class ExportFile
{
public:
    explicit ExportFile(const QString& path);
    ~ExportFile(); // discards the temporary file unless committed
    ExportFile(const ExportFile&) = delete;
    ExportFile& operator=(const ExportFile&) = delete;

    void write(QByteArrayView bytes);
    // Flushes and syncs the temporary file, renames it over the path and syncs the folder.
    void commit();

private:
    [[noreturn]] void fail(const QString& what, const QString& reason) const;

    QString m_path;
    QTemporaryFile m_file;
};

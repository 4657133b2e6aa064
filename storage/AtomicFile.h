#pragma once

#include <QByteArrayView>
#include <QString>

// Replaces a file as a whole. The new content goes into a temporary file beside it; commit()
// syncs that file, renames it over the target and syncs the folder, so that after a failure
// or a power cut the target holds either its previous content or the whole new one. An
// existing target keeps its permissions, and one that could not be written in place (no
// write permission) is never replaced. Until commit() the target is untouched; a temporary
// file left uncommitted is removed. A symbolic link in the target's place is refused, never
// written through. Every failure throws IoError, and leaves the target as it was: once the
// target is replaced, a folder that cannot be synced is not reported.
class AtomicFile
{
public:
    enum class Fallback
    {
        None,
        // Where no temporary file can be made beside a writable target (a folder without
        // write permission), the target is written in place, its new size reserved first.
        WriteInPlace
    };

    // Who may read a target that does not exist yet.
    enum class NewFile
    {
        Usual,    // the usual permissions, as the process's umask leaves them
        OwnerOnly // read and written by its owner only (0600)
    };

    explicit AtomicFile(const QString& path, Fallback fallback = Fallback::None,
                        NewFile newFile = NewFile::Usual);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Appends to the new content. After a failure the new content is dropped and commit()
    // fails too.
    void write(QByteArrayView bytes);
    // Puts the new content written so far on disk, so that what commit() has left to do is
    // give it the target's name.
    void sync();
    // Puts the new content in place of the target, durably.
    void commit();

    // The whole new content at once.
    static void replace(const QString& path, QByteArrayView bytes,
                        Fallback fallback = Fallback::None, NewFile newFile = NewFile::Usual);

private:
    [[noreturn]] void fail(const QString& doing, const QString& cause) const;
    [[noreturn]] void fail(const QString& doing, int error) const;
    void openInPlace(int cause);
    void discard();

    QString m_target;
    QByteArray m_temporary; // empty once renamed, and when writing in place
    int m_descriptor = -1;
    qint64 m_written = 0;
    qint64 m_synced = -1; // bytes on disk after the last sync
    bool m_inPlace = false;
};

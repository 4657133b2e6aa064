#pragma once

#include <QString>

// A string in an INI file, read and written the way the Windows profile functions do it:
// section and key names compared without regard to case, blanks around keys and values
// ignored, a value in matching quotes read without them, lines ended by CR LF, LF or CR.
// Lines that are not key=value are skipped on reading and kept as they are on writing. The
// file holds 8-bit text, or UTF-8 or UTF-16 text after a byte order mark, and is written
// back in its own form.
class ProfileIni
{
public:
    explicit ProfileIni(QString path);

    const QString& path() const { return m_path; }

    // The value of the key, or the default when the file, the section or the key is missing
    // or the file cannot be read. Never fails.
    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue = {}) const;

    // Replaces the key's value in place, or adds the key at the end of its section, or the
    // section at the end of the file, or creates the file. Every other line is kept, with the
    // file's own line ends. The file is replaced as a whole and durably (AtomicFile), keeping
    // its permissions, so a failed write leaves the previous file untouched; a file without
    // write permission is not replaced, and one in a folder that allows no new file is
    // written in place. Throws IoError when the file system refuses.
    void writeString(const QString& section, const QString& key, const QString& value) const;

private:
    QString m_path;
};

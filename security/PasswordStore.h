#pragma once

#include "security/ProfileIni.h"

#include <QString>

// The access password, enciphered in the INI file unins000.dll of the program folder.
class PasswordStore
{
public:
    static inline const QString FileName = QStringLiteral("unins000.dll");

    explicit PasswordStore(const QString& programFolder);

    const QString& path() const { return m_profile.path(); }

    // The stored form; empty when the file, the section or the key is missing.
    QString read() const;
    // Replaces the stored form on disk at once; throws IoError when the file system refuses.
    void write(const QString& storedForm) const;
    // The stored form deciphered; throws CryptError when the store holds no valid form.
    QString storedPassword() const;

    // What a typed password is compared and stored as: letters a-z in upper case, blanks and
    // control characters removed at both ends.
    static QString normalised(const QString& typed);
    // True when the typed password is the deciphered stored one.
    static bool matches(const QString& storedPassword, const QString& typed);
    // True when the cipher gives the typed password back unchanged: 1 to 255 characters once
    // normalised, each from U+0001 to U+00FF.
    static bool canStore(const QString& typed);

private:
    ProfileIni m_profile;
};

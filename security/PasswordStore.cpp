/*
 * Reads and writes the enciphered password as one key of one section in the INI file, and compares
 * typed passwords after upper-casing a-z and trimming.
 */
#include "security/PasswordStore.h"

#include "common/TextRules.h"
#include "security/Crypt.h"

#include <algorithm>

namespace {
const QString Section = QStringLiteral("Accesso");
const QString Key = QStringLiteral("Valore");
} // namespace

PasswordStore::PasswordStore(const QString& programFolder) : m_profile(programFolder + FileName) {}

QString PasswordStore::read() const
{
    return m_profile.readString(Section, Key);
}

void PasswordStore::write(const QString& storedForm) const
{
    m_profile.writeString(Section, Key, storedForm);
}

QString PasswordStore::storedPassword() const
{
    return Crypt::DecryptText(read());
}

QString PasswordStore::normalised(const QString& typed)
{
    return TextRules::trimmed(TextRules::upperAZ(typed));
}

bool PasswordStore::matches(const QString& storedPassword, const QString& typed)
{
    // Only trimming is applied to the stored password; the typed one is also upper-cased.
    return TextRules::trimmed(storedPassword) == normalised(typed);
}

bool PasswordStore::canStore(const QString& typed)
{
    const QString password = normalised(typed);
    // EncryptText keeps only the low byte of each code, so only codes from U+0001 to U+00FF come
    // back unchanged.
    return !password.isEmpty() && password.size() <= Crypt::MaxLength &&
           std::all_of(password.begin(), password.end(),
                       [](QChar c) { return c.unicode() >= 0x01 && c.unicode() <= 0xFF; });
}

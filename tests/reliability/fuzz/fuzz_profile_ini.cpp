// Any bytes as the password store: reading the stored form and deciphering it, then
// storing a new form. What was stored reads back, and another section's key keeps its value.

#include "FuzzFiles.h"
#include "security/Crypt.h"
#include "security/CryptError.h"
#include "security/ProfileIni.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString store = FuzzFiles::path("unins000.dll");
    const QString section = QStringLiteral("Accesso");
    const QString key = QStringLiteral("Valore");
    FuzzFiles::put(store, data, size);
    const ProfileIni profile(store);
    try {
        Crypt::DecryptText(profile.readString(section, key));
    } catch (const CryptError&) {
    }
    const QString other = profile.readString(QStringLiteral("Setup"), QStringLiteral("Lingua"));
    const QString stored = Crypt::EncryptText(u"FOTOGRAMMATICO");
    profile.writeString(section, key, stored);
    if (profile.readString(section, key) != stored)
        std::abort();
    if (profile.readString(QStringLiteral("Setup"), QStringLiteral("Lingua")) != other)
        std::abort();
    return 0;
}

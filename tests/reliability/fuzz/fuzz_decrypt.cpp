// Any text as a stored form. A form that deciphers is the enciphering of what it gives, in
// upper case and without an unpaired last digit.

#include "security/Crypt.h"
#include "security/CryptError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString form = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const QString password = Crypt::DecryptText(form);
        if (Crypt::EncryptText(password) != form.left(2 * password.size()).toUpper())
            std::abort();
    } catch (const CryptError&) {
    }
    return 0;
}

/*
 * Enciphers each character's low byte by XOR with the high byte of a running 16-bit key and writes
 * the result as two hex digits; after every byte, the key is advanced from the enciphered byte.
 * Deciphering reads the pairs back and advances the key the same way, so both directions must see
 * the same enciphered bytes in the same order.
 */
#include "security/Crypt.h"

#include "security/CryptError.h"

namespace Crypt {

namespace {
constexpr quint16 StartKey = 0x5E3B;
constexpr quint32 Multiplier = 0x93A5;
constexpr quint32 Increment = 0x2C71;

// Arithmetic in 32 bits: the product overflows 16 bits and must wrap, not overflow an int.
quint16 nextKey(quint16 key, quint8 enciphered)
{
    return quint16((quint32(enciphered) + key) * Multiplier + Increment);
}

quint8 keyByte(quint16 key)
{
    return quint8(key >> 8);
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}
} // namespace

QString EncryptText(QStringView text)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    // Characters past MaxLength are dropped, so the output holds at most 510 digits.
    const qsizetype n = qMin(text.size(), MaxLength);
    QString result;
    result.reserve(2 * n);
    quint16 key = StartKey;
    for (qsizetype i = 0; i < n; ++i) {
        const quint8 plain = quint8(text[i].unicode() & 0xFF);
        const quint8 enciphered = plain ^ keyByte(key);
        result.append(QLatin1Char(Digits[enciphered >> 4]));
        result.append(QLatin1Char(Digits[enciphered & 0x0F]));
        key = nextKey(key, enciphered);
    }
    return result;
}

QString DecryptText(QStringView storedForm)
{
    // The division drops an odd final digit: 511 digits give 255 pairs and pass, while 512 digits
    // give 256 pairs and throw.
    const qsizetype n = storedForm.size() / 2;
    if (n > MaxLength)
        throw CryptError(
            QStringLiteral("La password memorizzata è più lunga di %1 caratteri.").arg(MaxLength));
    QString result;
    result.reserve(n);
    quint16 key = StartKey;
    for (qsizetype i = 0; i < n; ++i) {
        const int high = hexDigit(storedForm[2 * i]);
        const int low = hexDigit(storedForm[2 * i + 1]);
        if (high < 0 || low < 0)
            throw CryptError(
                QStringLiteral("La password memorizzata contiene \"%1\", che non è esadecimale.")
                    .arg(storedForm.mid(2 * i, 2)));
        const quint8 enciphered = quint8(high * 16 + low);
        // The key advances from the stored byte, not from the deciphered one, just as it does in
        // EncryptText.
        result.append(QChar(char16_t(enciphered ^ keyByte(key))));
        key = nextKey(key, enciphered);
    }
    return result;
}

} // namespace Crypt

#pragma once

#include <QString>

// The cipher of the password store. A running 16-bit key is advanced with every enciphered
// byte, so each stored pair of digits depends on all the characters before it.
namespace Crypt {

// Longest text the cipher handles: the stored form counts characters in eight bits.
inline constexpr qsizetype MaxLength = 255;

// Two uppercase hexadecimal digits for each of the first MaxLength characters of the text;
// only the low eight bits of each character's code are kept.
QString EncryptText(QStringView text);

// The text of a stored form. Digits are read in either case and a final unpaired digit is
// ignored. Throws CryptError for a pair that is not hexadecimal or a form longer than any
// password produces.
QString DecryptText(QStringView storedForm);

} // namespace Crypt

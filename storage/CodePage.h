#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Windows-1252, the 8-bit code page of album files and the export. One byte per character
// in both directions: what the code page cannot hold becomes a best-fit substitute (a letter
// without its diacritic, a typographic mark's plain form) or "?"; never 0x1A, never dropped.
namespace CodePage {

QByteArray fromUnicode(QStringView text);
QString toUnicode(QByteArrayView bytes);
// The bytes that toUnicode turns back into exactly this text, without substitutes; none
// when a character has no byte of its own (no decoded text can hold it).
std::optional<QByteArray> exactBytes(QStringView text);

} // namespace CodePage

#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the 8-bit code page of album files and the export. One byte per character
// in both directions: what the code page cannot hold becomes a best-fit substitute (a letter
// without its diacritic, a typographic mark's plain form) or "?"; never 0x1A, never dropped.
namespace CodePage {

QByteArray fromUnicode(QStringView text);
QString toUnicode(QByteArrayView bytes);

} // namespace CodePage

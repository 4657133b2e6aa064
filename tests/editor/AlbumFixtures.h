#pragma once

#include "storage/TScheda.h"

#include <QByteArray>
#include <QColor>
#include <QString>

// Small album and picture files for the editor's tests.
namespace AlbumFixtures {

// Card n: title "Scheda n", location "Luogo n" and a date.
TScheda card(int number);
// The bytes of an album of cards 1 to count.
QByteArray albumOf(int count);
// A 64 x 48 picture of one colour, in the given image format ("JPEG", "BMP").
QByteArray pictureFile(const char* format, QColor colour);

} // namespace AlbumFixtures

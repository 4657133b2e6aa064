#pragma once

#include <QByteArray>

// Two cards as other runs of the program leave them (texts followed by leftover bytes,
// empty fields, every byte from 0x80 to 0xFF), then a partial record.
QByteArray handMadeAlbum();

// The dump line of the first card of handMadeAlbum().
extern const char* const handMadeFirstLine;

#pragma once

class Photo;
class QString;

// A copy of a card's picture in a file of the user's choice.
namespace PhotoCopy {

// Encodes the picture as the file's extension says; a JPEG name gets the photo's own JPEG
// bytes. False when the extension names no format that can be written, or the file cannot.
bool save(const Photo& photo, const QString& path);

} // namespace PhotoCopy

#pragma once

#include "storage/Photo.h"
#include "storage/PhotoReader.h"

#include <QString>

// Where a card's photo and attachments live, found by rule under the program folder.
namespace PhotoStore {

QString photoFolder(const QString& programFolder);
// Album_Fotografico/<album>_Foto_<position>.jpg; the album name is trimmed.
QString photoPath(const QString& programFolder, const QString& albumName, qint64 position);
// Creates the photo folder and any missing parent; false when it cannot.
bool ensurePhotoFolder(const QString& programFolder);
// The photo file read through PhotoReader, after creating the photo folder; Missing when the
// folder cannot be had.
PhotoReader::Result readPhotoFile(const QString& programFolder, const QString& albumName,
                                  qint64 position);
// Null when the folder or file cannot be had or read.
Photo readPhoto(const QString& programFolder, const QString& albumName, qint64 position);
// Replaces the photo file atomically; false on failure.
bool writePhoto(const Photo& photo, const QString& programFolder, const QString& albumName,
                qint64 position);

QString attachmentFolder(const QString& programFolder);
// The attachment folder followed by the bare name: whatever stands before the last slash or
// backslash is dropped. Empty when no file name is left ("", "." or "..").
QString attachmentPath(const QString& programFolder, const QString& fileName);

} // namespace PhotoStore

#pragma once

#include <QByteArray>
#include <QString>

class ExportTable;

// Numbered versions of the files that are replaced as a whole: the password store, a card's
// photo and the export. Consecutive versions differ in content and in length, so a file that
// mixes two of them matches neither.
namespace FileVersions {

// The password of version n: 1 to 255 characters.
QString password(qint64 n);
// Stores the password of version n in the program folder's password store.
void writeStore(const QString& programFolder, qint64 n);

// Three pictures of different sizes; version n of the photo is picture n % 3.
QList<QByteArray> photoPictures();
// Writes version n as the photo of card 1 of album "Album"; false when it fails.
bool writePhoto(const QString& programFolder, const QList<QByteArray>& pictures, qint64 n);
QString photoPath(const QString& programFolder);

// Version n of the export: the table with "versione n" typed into the first and the last
// row's notes.
void writeExport(ExportTable& table, const QString& programFolder, qint64 n);
QString exportPath(const QString& programFolder);

} // namespace FileVersions

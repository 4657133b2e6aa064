#pragma once

#include <QString>

// Photo files made into new cards of an album, one at a time, each card as the user would
// make it: the title from the file name, the date taken and the camera from the photo's
// EXIF block, the photo stored as the card's photo with its bytes kept. The same for
// pellicora-tool and the card editor.
class PhotoImport
{
public:
    PhotoImport(const QString& programFolder, const QString& albumPath, const QString& albumName);

    struct Step
    {
        qint64 position = 0;     // the new card's; 0 when the file was skipped
        bool dated = false;      // the photo gave the card its date
        bool photoStored = true; // false: the card is stored, its photo could not be named
        QString skipped;         // why the file made no card; empty when it did
    };

    // Reads and checks the file first; only then locks the album, for as long as the card
    // and its photo take to write. A file that is no picture is skipped; an album or photo
    // folder that cannot be written raises IoError, with nothing of this file left behind.
    Step add(const QString& path);

    // Why a card stored without its photo stops the import.
    QString photoNotNamed(qint64 position) const;

private:
    QString m_programFolder;
    QString m_albumPath;
    QString m_albumName;
};

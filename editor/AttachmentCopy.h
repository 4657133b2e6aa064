#pragma once

#include <QString>

// One chosen document on its way into the attachment folder, where cards refer to it by its
// bare file name.
class AttachmentCopy
{
public:
    AttachmentCopy(const QString& programFolder, const QString& chosenPath);

    // The name the card refers to the document by: the chosen file's name without its folder.
    const QString& name() const { return m_name; }
    // A file of that name is already in the attachment folder, and the document may take
    // its place.
    bool replacesExisting() const;

    // Creates the attachment folder with any missing parent, then copies the document there.
    // A file of the same name is replaced only once the whole copy is on disk: a failed copy
    // leaves the earlier file as it was and no partial file. Raises IoError, without copying,
    // also for a name the card cannot keep as it is (a character outside its code page, more
    // bytes than its field holds) or that leaves no file name in the folder.
    void copy() const;

private:
    QString m_programFolder;
    QString m_source;
    QString m_name;
    QString m_target;  // empty when the name leaves no file name in the folder
    QString m_refusal; // why the document cannot be attached under its name; empty if it can
};

#pragma once

#include "storage/CardTexts.h"

#include <QRect>
#include <QString>
#include <array>
#include <optional>

// The card as the editor holds it: one text per record field, indexed by SchedaField.

// The card editor's form: which control carries which record field, and the rules that
// need no window (filling the record, the mandatory fields).
namespace CardForm {

// One of the twelve edits, listed in tab order. Return moves to the next one in this order,
// from the last back to the first.
struct Edit
{
    SchedaField field;
    const char* name;        // objectName of the edit
    const char* captionName; // objectName of its caption
    const char* caption;
    QRect geometry; // inside the editor's panel
};
const std::array<Edit, 12>& edits();

// A document attached to the card: its bare file name in the attachment folder and what
// the user wrote about it.
struct Attachment
{
    QString file;
    QString description;

    bool operator==(const Attachment&) const = default;
};
using Attachments = std::array<Attachment, 3>;

Attachments attachments(const CardTexts& texts);
void setAttachments(CardTexts& texts, const Attachments& attachments);

// A field that a card cannot be saved without, and the warning that asks for it.
struct Mandatory
{
    SchedaField field;
    const char* warning; // UTF-8
};
// The first of title, date and location that is empty or holds only blanks.
std::optional<Mandatory> firstMissing(const CardTexts& texts);

} // namespace CardForm

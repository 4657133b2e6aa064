#pragma once

#include <QString>
#include <QStringList>

// "Trova" over the hit list: the next line that holds the find text, A-Z folded. A new
// find text starts from the first line; the same text again goes on after the selected
// line and wraps round to it.
namespace FindInList {

struct Step
{
    enum class Outcome
    {
        EmptyList, // nothing to search: the window says so; nothing else changes
        Found,     // selected is the matching line
        NotFound,  // selected stays where it was (the first line when none was)
    };
    Outcome outcome;
    int selected = -1;    // the selected line afterwards
    QString lastFindText; // to hand to the next step
};

// lines in displayed order; selected is -1 when no line is; typed is the find text exactly
// as typed; lastFindText comes from the previous step, empty when the window was shown.
Step next(const QStringList& lines, int selected, QStringView typed, const QString& lastFindText);

} // namespace FindInList

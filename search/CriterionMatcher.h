#pragma once

#include "storage/TScheda.h"

#include <QByteArray>
#include <QStringView>

// One criterion, encoded once per search and looked for in the stored bytes of its field.
// The code page gives every byte a character of its own, and trimming and folding A-Z touch
// single bytes exactly as they touch the decoded characters, so a match among the bytes is
// a match in the field's text; only the hits need decoding.
class CriterionMatcher
{
public:
    CriterionMatcher(SchedaField field, QStringView typed);

    // Whether the typed text, folded, occurs in the card's field, trimmed and folded. An
    // empty criterion never matches.
    bool matches(const TScheda& card) const;
    // Asks the processor for the card's field ahead of matches(), without waiting for it.
    void prefetch(const TScheda& card) const;

private:
    SchedaField m_field;
    // Folded bytes; empty when nothing can match: an empty criterion, or one holding a
    // character that no decoded field can hold.
    QByteArray m_pattern;
};

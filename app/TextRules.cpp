/*
 * Trims text and changes letter case by fixed ASCII rules, independent of locale or Unicode
 * tables.
 */
#include "app/TextRules.h"

namespace TextRules {

namespace {
bool isTrimmable(QChar c)
{
    // Every code unit up to U+0020 is trimmed: the space and the control characters, but not
    // U+00A0.
    return c.unicode() <= 0x20;
}

template <typename Fold> QString mapChars(QStringView text, Fold fold)
{
    // The result has the same length as the input, one code unit for each code unit.
    QString result(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        result[i] = QChar(fold(text[i].unicode()));
    return result;
}
} // namespace

QString trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmable(text[begin]))
        ++begin;
    while (end > begin && isTrimmable(text[end - 1]))
        --end;
    return text.mid(begin, end - begin).toString();
}

QString upperAZ(QStringView text)
{
    return mapChars(text, [](char16_t c) -> char16_t {
        // Only a to z change, so "perché" becomes "PERCHé".
        return (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c;
    });
}

QString lowerAZ(QStringView text)
{
    return mapChars(text, [](char16_t c) -> char16_t {
        return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c;
    });
}

} // namespace TextRules

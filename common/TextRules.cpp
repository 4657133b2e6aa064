/*
 * Applies the program's own text rules: trimming only characters up to U+0020, and folding case
 * only for the ASCII letters a-z and A-Z.
 */
#include "common/TextRules.h"

namespace TextRules {

namespace {
bool isTrimmable(QChar c)
{
    // This covers the space and every C0 control character, such as tab, newline and NUL.
    return c.unicode() <= 0x20;
}
} // namespace

QString trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmable(text[begin]))
        ++begin;
    // The "end > begin" test makes an all-blank text come out empty. For example, "  " stops with
    // begin equal to end, at 2.
    while (end > begin && isTrimmable(text[end - 1]))
        --end;
    return text.mid(begin, end - begin).toString();
}

QString upperAZ(QStringView text)
{
    QString result = text.toString();
    for (QChar& c : result)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return result;
}

QString lowerAZ(QStringView text)
{
    QString result = text.toString();
    for (QChar& c : result)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() - 'A' + 'a');
    return result;
}

} // namespace TextRules

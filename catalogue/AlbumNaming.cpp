#include "catalogue/AlbumNaming.h"

#include "storage/PhotoStore.h"

#include <QFile>
#include <QFileInfo>
#include <limits>

namespace AlbumNaming {

namespace {
const QString extension = QStringLiteral(".alb");
} // namespace

Problem check(QStringView name)
{
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\')
            return Problem::PathSeparator;
        if (c.category() == QChar::Other_Control)
            return Problem::ControlCharacter;
    }
    if (name == u"." || name == u"..")
        return Problem::DotName;
    // The longest of the album's file names, longer than "<name>.alb", is that of the photo
    // of a card at the largest position: if it fits, every photo of the album can be stored.
    const QString longestPhoto =
        QFileInfo(PhotoStore::photoPath({}, name.toString(), std::numeric_limits<qint64>::max()))
            .fileName();
    if (QFile::encodeName(longestPhoto).size() > MaxFileNameBytes)
        return Problem::TooLong;
    return Problem::None;
}

QString fileName(QStringView name)
{
    return name.toString() + extension;
}

QString albumNameOf(QStringView fileName)
{
    return fileName.chopped(qMin(fileName.size(), extension.size())).toString();
}

bool isSwallowedWhenTyped(QChar c)
{
    static constexpr char16_t swallowed[] = {u'"',      u'*',      u'/',     u':',      u'<',
                                             u'>',      u'?',      u'\\',    u'\u00B0', u'\u00C7',
                                             u'\u00D1', u'\u00E7', u'\u00F1'};
    for (const char16_t s : swallowed)
        if (c.unicode() == s)
            return true;
    return false;
}

} // namespace AlbumNaming

#include "storage/PhotoExif.h"

#include "common/TextRules.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <libexif/exif-data.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

struct ExifDataUnref
{
    void operator()(ExifData* data) const { exif_data_unref(data); }
};

// An ASCII entry's text up to its first NUL. Some cameras write UTF-8 there; anything else
// is read as Latin-1 so that no byte is lost.
QString text(ExifData& data, ExifIfd ifd, ExifTag tag)
{
    const ExifEntry* entry = exif_content_get_entry(data.ifd[ifd], tag);
    if (!entry || !entry->data || entry->format != EXIF_FORMAT_ASCII)
        return {};
    QByteArrayView bytes(reinterpret_cast<const char*>(entry->data), entry->size);
    if (const qsizetype end = bytes.indexOf('\0'); end >= 0)
        bytes = bytes.first(end);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8(bytes);
    if (utf8.hasError())
        decoded = QString::fromLatin1(bytes);
    return TextRules::trimmed(decoded);
}

using ExifBlock = std::unique_ptr<ExifData, ExifDataUnref>;

// The EXIF block of a JPEG file's bytes; null when libexif cannot even start. The block sits
// among the first segments; libexif walks them and stops at the first that is not an
// application segment, so the picture data is never read.
ExifBlock loaded(QByteArrayView jpeg)
{
    const auto size = static_cast<unsigned int>(
        std::min<qsizetype>(jpeg.size(), std::numeric_limits<unsigned int>::max()));
    ExifBlock data(exif_data_new());
    if (!data || size == 0)
        return nullptr;
    // Following the EXIF standard strictly would add the mandatory entries a photo lacks, with
    // today's date as DateTime.
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_load_data(data.get(), reinterpret_cast<const unsigned char*>(jpeg.data()), size);
    return data;
}

} // namespace

PhotoExif PhotoExif::read(QByteArrayView jpeg)
{
    const ExifBlock data = loaded(jpeg);
    if (!data)
        return {};
    PhotoExif exif;
    exif.dateTaken = text(*data, EXIF_IFD_EXIF, EXIF_TAG_DATE_TIME_ORIGINAL);
    if (exif.dateTaken.isEmpty())
        exif.dateTaken = text(*data, EXIF_IFD_0, EXIF_TAG_DATE_TIME);
    exif.make = text(*data, EXIF_IFD_0, EXIF_TAG_MAKE);
    exif.model = text(*data, EXIF_IFD_0, EXIF_TAG_MODEL);
    return exif;
}

QByteArray PhotoExif::thumbnail(QByteArrayView jpeg)
{
    const ExifBlock data = loaded(jpeg);
    if (!data || !data->data || data->size == 0)
        return {};
    return QByteArray(reinterpret_cast<const char*>(data->data), data->size);
}

QDate PhotoExif::date() const
{
    // "YYYY:MM:DD HH:MM:SS"; cameras with an unset clock write zeros or blanks.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4}):(\\d{2}):(\\d{2})(?:[ T]\\d{2}:\\d{2}:\\d{2})?$"));
    const QRegularExpressionMatch match = pattern.match(dateTaken);
    if (!match.hasMatch())
        return {};
    return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

namespace {

// The corporate words makers put after their name in the EXIF make, longest first, so that
// "IMAGING CORP." goes before "CORP." can.
const char* const CorporateSuffixes[] = {
    "imaging company, ltd.",
    "imaging corporation",
    "imaging corp.",
    "optical co., ltd.",
    "optical co.,ltd.",
    "optical co.,ltd",
    "corporation",
    "camera ag",
    "co., ltd.",
    "co.,ltd.",
    "co., ltd",
    "co.,ltd",
    "company",
    "corp.",
    "corp",
    "gmbh",
    "inc.",
    "ltd.",
    "ag",
};

// The make as people write it: without the corporate words at its end.
QString makerName(const QString& make)
{
    QString name = make.trimmed();
    for (const char* suffix : CorporateSuffixes) {
        const QString words = QString::fromLatin1(suffix);
        if (name.size() > words.size() && name.endsWith(words, Qt::CaseInsensitive) &&
            name.at(name.size() - words.size() - 1).isSpace())
            return name.chopped(words.size()).trimmed();
    }
    return name;
}

// The model already names the maker: it begins with the maker's name as a word of its own,
// or its first word is one of the maker's words ("EASTMAN KODAK" and "KODAK Z990").
bool namesMaker(const QString& model, const QString& maker)
{
    if (model.startsWith(maker, Qt::CaseInsensitive) &&
        (model.size() == maker.size() || !model.at(maker.size()).isLetterOrNumber()))
        return true;
    const QString first = model.section(u' ', 0, 0, QString::SectionSkipEmpty);
    const QStringList words = maker.split(u' ', Qt::SkipEmptyParts);
    return std::any_of(words.cbegin(), words.cend(), [&first](const QString& word) {
        return first.compare(word, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

QString PhotoExif::camera() const
{
    const QString maker = makerName(make);
    const QString named = model.trimmed();
    if (maker.isEmpty() || (!named.isEmpty() && namesMaker(named, maker)))
        return named;
    if (named.isEmpty())
        return maker;
    return maker + u' ' + named;
}

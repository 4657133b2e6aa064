#include "security/ProfileIni.h"

#include "common/TextRules.h"
#include "storage/AtomicFile.h"
#include "storage/IoError.h"

#include <QFile>
#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>

namespace {

const QString Crlf = QStringLiteral("\r\n");

struct Line
{
    QString text;
    QString end; // "\r\n", "\n", "\r", or empty for a last line without one
};

// The forms in which another editor may have saved the file, told by its byte order mark
// as the profile functions tell them; without one the file is 8-bit text.
struct TextForm
{
    QByteArrayView mark;
    std::optional<QStringConverter::Encoding> encoding;
};

const TextForm Ansi{{}, std::nullopt};
const TextForm Forms[] = {
    {"\xEF\xBB\xBF", QStringConverter::Utf8},
    {"\xFF\xFE", QStringConverter::Utf16LE},
    {"\xFE\xFF", QStringConverter::Utf16BE},
};

const TextForm& formOf(const QByteArray& bytes)
{
    for (const TextForm& form : Forms) {
        if (bytes.startsWith(form.mark))
            return form;
    }
    return Ansi;
}

QString decoded(const QByteArray& bytes, const TextForm& form)
{
    if (!form.encoding)
        return QString::fromLatin1(bytes);
    QStringDecoder decoder(*form.encoding, QStringConverter::Flag::Stateless);
    return decoder(QByteArrayView(bytes).sliced(form.mark.size()));
}

QByteArray encoded(const QString& text, const TextForm& form)
{
    if (!form.encoding)
        return text.toLatin1();
    QStringEncoder encoder(*form.encoding, QStringConverter::Flag::Stateless);
    return form.mark.toByteArray() + QByteArray(encoder(text));
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Blanks and control characters around names and values do not count, as with the profile
// functions. The section name of a header line "[name]":
std::optional<QString> sectionName(QStringView line)
{
    const QString text = TextRules::trimmed(line);
    if (!text.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = text.indexOf(u']');
    return TextRules::trimmed(QStringView(text).mid(1, close < 0 ? -1 : close - 1));
}

// the key name of a "key=value" line:
std::optional<QString> keyName(QStringView line)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    return TextRules::trimmed(line.left(equals));
}

// and its value, without matching quotes around it.
QString valueOf(QStringView line)
{
    const QString value = TextRules::trimmed(line.mid(line.indexOf(u'=') + 1));
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// The file's lines with their own line ends, so that a rewrite changes only what it must.
class ProfileText
{
public:
    explicit ProfileText(const QString& text)
    {
        // A line ends at CR LF, LF or a lone CR, as the profile functions read it.
        qsizetype start = 0;
        while (start < text.size()) {
            qsizetype end = start;
            while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
                ++end;
            if (end == text.size()) {
                m_lines.append({text.mid(start), QString()});
                break;
            }
            const qsizetype length = text.mid(end, 2) == Crlf ? 2 : 1;
            m_lines.append({text.mid(start, end - start), text.mid(end, length)});
            start = end + length;
        }
        m_lineEnd = m_lines.isEmpty() || m_lines.constFirst().end.isEmpty()
                        ? Crlf
                        : m_lines.constFirst().end;
    }

    std::optional<QString> value(const QString& section, const QString& key) const
    {
        const auto found = findKey(section, key);
        if (!found.key)
            return std::nullopt;
        return valueOf(m_lines.at(*found.key).text);
    }

    void setValue(const QString& section, const QString& key, const QString& value)
    {
        const auto found = findKey(section, key);
        if (found.key) {
            Line& line = m_lines[*found.key];
            line.text = *keyName(line.text) + u'=' + value;
        } else if (found.lastOfSection) {
            insertAfter(*found.lastOfSection, key + u'=' + value);
        } else {
            insertAfter(m_lines.size() - 1, u'[' + section + u']');
            insertAfter(m_lines.size() - 1, key + u'=' + value);
        }
    }

    QString text() const
    {
        QString result;
        for (const Line& line : m_lines)
            result += line.text + line.end;
        return result;
    }

private:
    struct Position
    {
        std::optional<qsizetype> key;           // the key's line
        std::optional<qsizetype> lastOfSection; // last non-blank line of the section
    };

    // The first section of that name, and the first key of that name in it.
    Position findKey(const QString& section, const QString& key) const
    {
        Position position;
        bool inSection = false;
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            const QString& text = m_lines.at(i).text;
            if (const auto name = sectionName(text)) {
                if (position.lastOfSection)
                    break;
                inSection = sameName(*name, section);
                if (inSection)
                    position.lastOfSection = i;
                continue;
            }
            if (!inSection)
                continue;
            if (const auto name = keyName(text); name && sameName(*name, key)) {
                position.key = i;
                return position;
            }
            if (!TextRules::trimmed(text).isEmpty())
                position.lastOfSection = i;
        }
        return position;
    }

    void insertAfter(qsizetype index, const QString& text)
    {
        if (index >= 0 && m_lines.at(index).end.isEmpty())
            m_lines[index].end = m_lineEnd;
        m_lines.insert(index + 1, {text, m_lineEnd});
    }

    QList<Line> m_lines;
    QString m_lineEnd;
};

} // namespace

ProfileIni::ProfileIni(QString path) : m_path(std::move(path)) {}

QString ProfileIni::readString(const QString& section, const QString& key,
                               const QString& defaultValue) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return defaultValue;
    const QByteArray bytes = file.readAll();
    const ProfileText profile(decoded(bytes, formOf(bytes)));
    return profile.value(section, key).value_or(defaultValue);
}

void ProfileIni::writeString(const QString& section, const QString& key, const QString& value) const
{
    QByteArray current;
    QFile existing(m_path);
    if (existing.exists()) {
        // Rewriting a file that could not be read would lose its other lines.
        if (!existing.open(QIODevice::ReadOnly))
            throw IoError(QStringLiteral("Impossibile leggere il file %1: %2")
                              .arg(m_path, existing.errorString()));
        current = existing.readAll();
    }
    const TextForm& form = formOf(current);
    ProfileText profile(decoded(current, form));
    profile.setValue(section, key, value);
    // A file that could be written in place is written also where its folder allows no
    // temporary file beside it.
    AtomicFile::replace(m_path, encoded(profile.text(), form), AtomicFile::Fallback::WriteInPlace);
}

#include "security/ProfileIni.h"

#include "common/TextRules.h"
#include "storage/IoError.h"

#include <QFile>
#include <QList>
#include <QSaveFile>
#include <optional>

namespace {

const QString Crlf = QStringLiteral("\r\n");

struct Line
{
    QString text;
    QString end; // "\r\n", "\n", or empty for a last line without one
};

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
        qsizetype start = 0;
        while (start < text.size()) {
            const qsizetype feed = text.indexOf(u'\n', start);
            if (feed < 0) {
                m_lines.append({text.mid(start), QString()});
                break;
            }
            const bool crlf = feed > start && text[feed - 1] == u'\r';
            const qsizetype end = crlf ? feed - 1 : feed;
            m_lines.append({text.mid(start, end - start), crlf ? Crlf : QStringLiteral("\n")});
            start = feed + 1;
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
    const ProfileText profile(QString::fromLatin1(file.readAll()));
    return profile.value(section, key).value_or(defaultValue);
}

void ProfileIni::writeString(const QString& section, const QString& key, const QString& value) const
{
    QString current;
    QFile existing(m_path);
    if (existing.exists()) {
        // Rewriting a file that could not be read would lose its other lines.
        if (!existing.open(QIODevice::ReadOnly))
            throw IoError(QStringLiteral("Impossibile leggere il file %1: %2")
                              .arg(m_path, existing.errorString()));
        current = QString::fromLatin1(existing.readAll());
    }
    ProfileText profile(current);
    profile.setValue(section, key, value);

    const QByteArray bytes = profile.text().toLatin1();
    QSaveFile file(m_path);
    // commit() alone would rename a short file over the target when its final flush fails
    // (disk full), so the flush is checked first; an uncommitted file is discarded.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                         file.flush() && file.commit();
    if (!written)
        throw IoError(
            QStringLiteral("Impossibile scrivere il file %1: %2").arg(m_path, file.errorString()));
}

/*
 * Converts between a card and one JSON line. toLine writes the keys by hand in layout order with
 * its own string quoting. fromLine first runs a strictness scan, then Qt's parser, then maps each
 * key to a field through the record layout. The quoting escapes every control character that the
 * scan refuses to find raw, so a line written by toLine passes fromLine's checks.
 */
#include "tools/CardJson.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace CardJson {

namespace {

const QString PositionKey = QStringLiteral("position");
// The single-character escapes JSON allows after a backslash, besides u.
constexpr std::string_view Escapes = "\"\\/bfnrt";

QByteArray quoted(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    escaped += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            escaped += QLatin1String("\\\"");
            break;
        case u'\\':
            escaped += QLatin1String("\\\\");
            break;
        case u'\n':
            escaped += QLatin1String("\\n");
            break;
        case u'\r':
            escaped += QLatin1String("\\r");
            break;
        case u'\t':
            escaped += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                escaped += c;
        }
    }
    escaped += u'"';
    return escaped.toUtf8();
}

// What the Qt parser lets through but JSON forbids inside strings: raw control characters,
// which would otherwise come back as other bytes than dump wrote, and unknown escapes.
std::optional<QString> strictnessError(QByteArrayView line)
{
    // Only whether the scan is inside a string is tracked. Outside one, every byte but a quote is
    // skipped. Bytes of 0x80 and above pass unchecked.
    bool inString = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const auto c = uchar(line[i]);
        if (!inString) {
            inString = c == '"';
            continue;
        }
        if (c == '"') {
            inString = false;
        } else if (c < 0x20) {
            return QStringLiteral("carattere di controllo %1 non ammesso in una stringa "
                                  "(va scritto \\u%2)")
                .arg(c)
                .arg(c, 4, 16, QLatin1Char('0'));
        } else if (c == '\\' && i + 1 < line.size()) {
            // The escaped byte is consumed here, so an escaped quote does not end the string. A
            // backslash that is the last byte is left to Qt's parser.
            const char escaped = line[++i];
            if (escaped == 'u') {
                // i + 4 < size means the bytes i+1 to i+4 exist. After the check, i is moved onto
                // the last digit.
                const bool hex =
                    i + 4 < line.size() &&
                    std::all_of(line.begin() + i + 1, line.begin() + i + 5,
                                [](char digit) { return std::isxdigit(uchar(digit)) != 0; });
                if (!hex)
                    return QStringLiteral("sequenza \\u non seguita da quattro cifre esadecimali");
                i += 4;
            } else if (Escapes.find(escaped) == std::string_view::npos) {
                return QStringLiteral("sequenza di escape \\%1 non valida")
                    .arg(QChar::fromLatin1(escaped));
            }
        }
    }
    return std::nullopt;
}

const SchedaFieldLayout* fieldNamed(const QString& name)
{
    for (const SchedaFieldLayout& field : TScheda::layout()) {
        if (name == QLatin1String(field.name))
            return &field;
    }
    return nullptr;
}

} // namespace

QByteArray toLine(qint64 position, const TScheda& card)
{
    // For example {"position":3, then ,"<name>":"<text>" for each layout field, and the closing
    // brace.
    QByteArray line = "{" + quoted(PositionKey) + ':' + QByteArray::number(position);
    for (const SchedaFieldLayout& field : TScheda::layout())
        line += ',' + quoted(QLatin1String(field.name)) + ':' + quoted(card.text(field.field));
    return line + '}';
}

std::optional<TScheda> fromLine(const QByteArray& line, QString& error)
{
    // Runs before Qt's parser because that parser accepts what this scan refuses.
    if (const std::optional<QString> strictness = strictnessError(line)) {
        error = QStringLiteral("JSON non valido (%1)").arg(*strictness);
        return std::nullopt;
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(line, &parse);
    if (parse.error != QJsonParseError::NoError) {
        error = QStringLiteral("JSON non valido (%1)").arg(parse.errorString());
        return std::nullopt;
    }
    if (!document.isObject()) {
        error = QStringLiteral("non è un oggetto JSON");
        return std::nullopt;
    }
    TScheda card;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Skipped whatever type its value has.
        if (it.key() == PositionKey)
            continue;
        const SchedaFieldLayout* field = fieldNamed(it.key());
        if (!field) {
            error = QStringLiteral("chiave sconosciuta \"%1\"").arg(it.key());
            return std::nullopt;
        }
        if (!it.value().isString()) {
            error = QStringLiteral("il valore di \"%1\" non è una stringa").arg(it.key());
            return std::nullopt;
        }
        card.setText(field->field, it.value().toString());
    }
    return card;
}

} // namespace CardJson

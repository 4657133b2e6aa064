/*
 * Generates a reproducible set of cards for the search benchmark. A seeded Writer draws words from
 * fixed Italian pools, and fillFull or fillEveryday sets the fields of one reused TScheda. main
 * then writes each card's raw bytes to the album and its fields, in layout order, as a quoted CSV
 * row. The same seed and arguments always give the same two files.
 */
#include "storage/TScheda.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <random>

// Writes an album of varied Italian cards for the search benchmark, and the same cards as
// CSV (UTF-8, one row per card, the eighteen decoded fields) for loading into a database.
// "piene" cards fill every field to half its width on average; "comuni" cards are as people
// write them: short texts in the ten searchable fields, the other eight empty.
// Usage: pellicora_search_album piene|comuni CARDS ALBUM.alb CARDS.csv

namespace {

// Splits at plain spaces only, so entries joined by a no-break space, such as multi-word camera
// names, stay one word.
QStringList words(const char16_t* text)
{
    return QString::fromUtf16(text).split(u' ');
}

const QStringList Nouns = words(
    u"tramonto alba lago mare montagna collina città borgo piazza chiesa duomo castello ponte "
    u"fiume cascata bosco campagna vigneto uliveto spiaggia porto faro mercato festa ritratto "
    u"sposa bambini nonna caffè gelateria vicolo scalinata torre fontana giardino nebbia neve "
    u"pioggia luce ombra riflesso barca treno stazione università biblioteca teatro perché");
const QStringList Adjectives = words(
    u"rosso dorato antico silenzioso luminoso notturno invernale estivo autunnale malinconico "
    u"vivace affollato deserto ventoso nebbioso sereno più bello già così però è là giù");
const QStringList Places =
    words(u"Roma Milano Napoli Torino Firenze Venezia Bologna Genova Palermo Bari Catania Verona "
          u"Trieste Perugia Forlì Cefalù Canicattì Sant'Agata Aosta Matera Lecce Siena Pisa Como "
          u"Urbino Amalfi Positano Cortina Assisi Orvieto Trastevere Brera Vomero");
const QStringList Names = words(
    u"Giulia Marco Francesca Luca Chiara Matteo Sara Andrea Elena Niccolò Lucia Pietro Martina "
    u"Gabriele Beatrice Tommaso Federica Davide Alessia Giosuè");
const QStringList Surnames = words(
    u"Rossi Bianchi Esposito Romano Colombo Ricci Marino Greco Bruno Gallo Conti De\u00a0Luca "
    u"Mancini Costa Giordano Rizzo Lombardi Moretti Barbieri Fontana Santoro Caruso Ferrara");
const QStringList Cameras =
    words(u"Reflex\u00a024MP Mirrorless\u00a0full\u00a0frame Compatta\u00a0tascabile "
          u"Telemetro\u00a0analogico Medio\u00a0formato Smartphone Biottica Banco\u00a0ottico");
const QStringList Genres =
    words(u"paesaggio ritratto reportage street architettura natura macro sport matrimonio moda "
          u"still\u00a0life astrofotografia documentario");
const QStringList Ratings = words(
    u"ottima buona discreta sufficiente mossa sfocata sovraesposta sottoesposta da\u00a0rifare "
    u"perfetta");

class Writer
{
public:
    explicit Writer(unsigned seed) : m_random(seed) {}

    // Uniform over 0 to limit - 1; limit must be at least 1, so every pool passed to pick has to
    // be non-empty.
    int below(int limit) { return std::uniform_int_distribution<int>(0, limit - 1)(m_random); }
    const QString& pick(const QStringList& list) { return list[below(int(list.size()))]; }

    // Words from the pools up to a length between none and max, a tenth of them full.
    QString text(int max, const QList<const QStringList*>& pools)
    {
        // One text in ten is filled to max; the rest take a length uniform over 0 to max, so empty
        // texts occur. With max 120 and a draw of 37, the result is exactly 37 characters.
        const int wanted = below(10) == 0 ? max : below(max + 1);
        QString result;
        // Whole words are appended until the length reaches wanted, and left then cuts the last
        // word, so a text may end mid-word.
        while (result.size() < wanted) {
            QString word = pick(*pools[below(int(pools.size()))]);
            if (below(8) == 0)
                word[0] = word[0].toUpper();
            if (!result.isEmpty())
                result += below(12) == 0 ? QStringLiteral(", ") : QStringLiteral(" ");
            // word is a copy, so swapping no-break spaces for plain ones leaves the pools
            // untouched.
            result += word.replace(u'\u00a0', u' ');
        }
        return result.left(wanted);
    }

    QString date()
    {
        // One date in twenty is empty. Days stop at 28 so every day and month pair is a real date,
        // and years run 1990 to 2024, giving for example "07/03/2011".
        if (below(20) == 0)
            return {};
        return QStringLiteral("%1/%2/%3")
            .arg(1 + below(28), 2, 10, QLatin1Char('0'))
            .arg(1 + below(12), 2, 10, QLatin1Char('0'))
            .arg(1990 + below(35));
    }

    QString photographer()
    {
        QString name = pick(Names) + u' ' + pick(Surnames);
        // Surnames such as De Luca carry a no-break space inside the pool; the stored name gets a
        // plain one.
        return name.replace(u'\u00a0', u' ');
    }

    QString fileName()
    {
        if (below(3) != 0)
            return {};
        return QStringLiteral("documento_%1_%2.pdf").arg(pick(Nouns)).arg(below(100000));
    }

private:
    // Seeded once in the constructor; every draw comes from this one generator, so the order of
    // calls fixes the output.
    std::mt19937 m_random;
};

// Nouns is listed twice, so a word of prose comes from Nouns half the time and from Adjectives or
// Places a quarter each.
const QList<const QStringList*> Prose = {&Nouns, &Nouns, &Adjectives, &Places};

// Sets all eighteen fields, the long ones up to 250 characters.
void fillFull(Writer& writer, TScheda& card)
{
    card.setText(SchedaField::Titolo, writer.text(120, Prose));
    card.setText(SchedaField::Descrizione, writer.text(250, Prose));
    card.setText(SchedaField::Data, writer.date());
    card.setText(SchedaField::Location, writer.text(50, {&Places, &Places, &Nouns}));
    card.setText(SchedaField::Fotografo, writer.photographer());
    card.setText(SchedaField::Fotocamera, writer.text(50, {&Cameras}));
    card.setText(SchedaField::Fotoritocco, writer.text(250, {&Adjectives, &Nouns}));
    card.setText(SchedaField::Abiti, writer.text(250, {&Genres, &Adjectives}));
    card.setText(SchedaField::Accessori, writer.text(250, {&Names, &Surnames}));
    card.setText(SchedaField::Trucco, writer.text(250, {&Nouns, &Places}));
    card.setText(SchedaField::Giudizio, writer.text(250, {&Ratings, &Adjectives}));
    card.setText(SchedaField::Note, writer.text(250, Prose));
    for (const SchedaField file : {SchedaField::File01, SchedaField::File02, SchedaField::File03})
        card.setText(file, writer.fileName());
    for (const SchedaField desc : {SchedaField::Desc01, SchedaField::Desc02, SchedaField::Desc03})
        card.setText(desc, writer.text(250, Prose));
}

// Only the searchable fields, each well short of its width.
void fillEveryday(Writer& writer, TScheda& card)
{
    card.setText(SchedaField::Titolo, writer.text(40, Prose));
    card.setText(SchedaField::Descrizione, writer.text(250, Prose));
    card.setText(SchedaField::Data, writer.date());
    card.setText(SchedaField::Location, writer.text(24, {&Places, &Places, &Nouns}));
    card.setText(SchedaField::Fotografo, writer.photographer());
    card.setText(SchedaField::Fotocamera, writer.text(24, {&Cameras}));
    card.setText(SchedaField::Abiti, writer.text(60, {&Genres, &Adjectives}));
    card.setText(SchedaField::Trucco, writer.text(40, {&Nouns, &Places}));
    card.setText(SchedaField::Giudizio, writer.text(30, {&Ratings, &Adjectives}));
    card.setText(SchedaField::Note, writer.text(160, Prose));
}

// One quoted cell per field in TScheda::layout order, with inner quotes doubled, so a"b is written
// as "a""b". The row is UTF-8 and ends in a newline.
QByteArray csvRow(const TScheda& card)
{
    QStringList cells;
    for (const SchedaFieldLayout& field : TScheda::layout())
        cells += u'"' + card.text(field.field).replace(u'"', QStringLiteral("\"\"")) + u'"';
    return cells.join(u',').toUtf8() + '\n';
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    bool isNumber = false;
    // cards stays 0 and isNumber false unless exactly four arguments follow the program name,
    // which sends any other count to the usage message.
    const int cards = arguments.size() == 5 ? arguments[2].toInt(&isNumber) : 0;
    const bool full = arguments.value(1) == QLatin1String("piene");
    // Zero cards is accepted and gives two empty files; a negative count or an unknown mode is
    // not.
    if (!isNumber || cards < 0 || (!full && arguments.value(1) != QLatin1String("comuni"))) {
        std::fputs("uso: pellicora_search_album piene|comuni SCHEDE ALBUM.alb SCHEDE.csv\n",
                   stderr);
        return 2;
    }
    QFile album(arguments[3]);
    QFile csv(arguments[4]);
    // WriteOnly truncates an existing file, so each run replaces both outputs.
    if (!album.open(QIODevice::WriteOnly) || !csv.open(QIODevice::WriteOnly)) {
        std::fputs("impossibile scrivere i file\n", stderr);
        return 1;
    }

    Writer writer(20240501);
    TScheda card; // reused, as the program reuses its buffer: old bytes stay after each text
    for (int i = 0; i < cards; ++i) {
        if (full)
            fillFull(writer, card);
        else
            fillEveryday(writer, card);
        // Each card is written as its whole fixed-size record; a short album write or a failed CSV
        // write stops the program with status 1.
        if (album.write(card.data(), TScheda::Size) != TScheda::Size ||
            csv.write(csvRow(card)) < 0) {
            std::fputs("impossibile scrivere i file\n", stderr);
            return 1;
        }
    }
    return 0;
}

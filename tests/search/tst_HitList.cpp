/*
 * Checks how a card becomes one list line, and how such lines are ordered and counted.
 * SummaryLine::of fills fixed columns behind fixed labels: the title padded or cut to 50
 * characters, the date to 10 and the location to 30, then the whole note. HitList::sort compares
 * letters as capitals and keeps equal lines in order, and HitList::countLine words the total.
 */
#include "SearchFixtures.h"
#include "search/HitList.h"
#include "search/SummaryLine.h"

#include <QTest>

using F = SchedaField;

namespace {

QString blanks(int count)
{
    return QString(count, ' ');
}

} // namespace

class TestHitList : public QObject
{
    Q_OBJECT

private slots:
    void summaryLine_data()
    {
        QTest::addColumn<QByteArray>("card");
        QTest::addColumn<QString>("line");

        // "Tramonto sul lago di Garda, " is 28 characters, so with 92 x's the title is 120 long.
        const QString title120 = QString("Tramonto sul lago di Garda, ") + QString(92, 'x');
        // "Rose rosse" is 10 characters plus 40 blanks, "a Roma" is 6 plus 24, and the Descrizione
        // text never appears.
        QTest::newRow("typical card")
            << SearchFixtures::card({{F::Titolo, "Rose rosse"},
                                     {F::Data, "12/05/2019"},
                                     {F::Location, "a Roma"},
                                     {F::Note, "bella luce"},
                                     {F::Descrizione, "not shown"}})
                   .bytes()
            << "Rose rosse" + blanks(40) + "  Data: 12/05/2019  Location: a Roma" + blanks(24) +
                   "  Note:  bella luce";
        QTest::newRow("120-character title shows its first 50")
            << SearchFixtures::card({{F::Titolo, title120}}).bytes()
            << title120.left(50) + "  Data: " + blanks(10) + "  Location: " + blanks(30) +
                   "  Note:  ";
        QTest::newRow("empty title shows 50 blanks")
            << SearchFixtures::card({{F::Data, "01/01/2000"}}).bytes()
            << blanks(50) + "  Data: 01/01/2000  Location: " + blanks(30) + "  Note:  ";
        // The first 30 characters end at "Firenze"; the rest of the location is dropped.
        QTest::newRow("45-character location cut to 30")
            << SearchFixtures::card(
                   {{F::Titolo, "t"},
                    {F::Location, "Piazza della Signoria, Firenze (Toscana) ITA."}})
                   .bytes()
            << "t" + blanks(49) + "  Data: " + blanks(10) +
                   "  Location: Piazza della Signoria, Firenze  Note:  ";
        // Each repeat is 19 characters, so the 250-character note ends inside the 14th repeat,
        // after 13 × 19 = 247 characters and "Not".
        const QString longNote = QString("Nota lunga àèìòù € ").repeated(14).left(250);
        QTest::newRow("long note shown whole")
            << SearchFixtures::card({{F::Titolo, "t"}, {F::Note, longNote}}).bytes()
            << "t" + blanks(49) + "  Data: " + blanks(10) + "  Location: " + blanks(30) +
                   "  Note:  " + longNote.trimmed();
        // Widths count characters, not stored bytes: "Città È" is 7 plus 43 blanks, and "Forlì" is
        // 5 plus 25.
        QTest::newRow("accented letters take one place each")
            << SearchFixtures::card({{F::Titolo, "Città È"}, {F::Location, "Forlì"}}).bytes()
            << "Città È" + blanks(43) + "  Data: " + blanks(10) + "  Location: Forlì" + blanks(25) +
                   "  Note:  ";
    }
    void summaryLine()
    {
        QFETCH(QByteArray, card);
        QFETCH(QString, line);
        QCOMPARE(SummaryLine::of(TScheda::fromBytes(card)), line);
    }

    void noteAlwaysBeginsAtTheSameColumn()
    {
        const QString line = SummaryLine::of(SearchFixtures::card({{F::Titolo, QString(120, 'T')},
                                                                   {F::Data, "12/05/2019"},
                                                                   {F::Location, QString(50, 'L')},
                                                                   {F::Note, "nota"}}));
        // 119 = 50 + 8 + 10 + 12 + 30 + 9, whatever the length of the title and location.
        QCOMPARE(line.indexOf("nota"), 119);
    }

    void order_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("letters either case") << "abc"
                                             << "ABD";
        // Small letters compare as their capitals, and A comes before [ in code order, so "a"
        // sorts first.
        QTest::newRow("small letters count as capitals") << "a"
                                                         << "[";
        QTest::newRow("underscore after letters") << "Z"
                                                  << "_";
        // Since "z" counts as "Z", it precedes both "[" and "_", which follow Z.
        QTest::newRow("small z counts as a capital") << "z"
                                                     << "[";
        QTest::newRow("small z before underscore") << "z"
                                                   << "_";
        // "az" and "aZb" compare as "AZ" and "AZB", so the shorter one comes first.
        QTest::newRow("small z: a beginning in other case first") << "az"
                                                                  << "aZb";
        // Because small letters count as capitals, "`" follows them, though in code order it
        // precedes a.
        QTest::newRow("backquote after letters") << "a"
                                                 << "`";
        QTest::newRow("brace after bracket") << "["
                                             << "{";
        QTest::newRow("blank before letters") << " z"
                                              << "a";
        // Accented letters are not folded and compare by code: "è" after "f", "É" before "è".
        QTest::newRow("accented after plain") << "f"
                                              << "è";
        QTest::newRow("accented capital before small") << "É"
                                                       << "è";
        QTest::newRow("beginning before the longer line") << "Rose"
                                                          << "Rose rosse";
        QTest::newRow("empty first") << ""
                                     << " ";
        QTest::newRow("digits before letters") << "2019"
                                               << "Anno";
        // Past the eighth character, "Lago" and "mare" compare as L against M.
        QTest::newRow("alike in their first eight, then not") << "tramonto sul Lago"
                                                              << "TRAMONTO SUL mare";
        QTest::newRow("beginning before the longer line, past eight") << "Tramonto sul"
                                                                      << "Tramonto sul lago";
        // At the 22nd character "g" and "Z" compare as G and Z, so the small g still sorts first.
        QTest::newRow("alike in their first sixteen, then small before capital")
            << "Tramonto sul lago di garda"
            << "TRAMONTO SUL LAGO DI Zara";
        // The shorter line comes first even when the longer one continues with a nul.
        QTest::newRow("a line before its own beginning and a nul")
            << "ab" << QString("ab") + QChar(0) + "c";
    }
    void order()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        // Each pair is sorted from both starting orders, so a pass cannot come from leaving the
        // input as it was.
        for (const QStringList& given : {QStringList{second, first}, QStringList{first, second}}) {
            QStringList lines = given;
            HitList::sort(lines);
            QCOMPARE(lines, (QStringList{first, second}));
        }
    }

    void sortKeepsEqualLinesInTheirOrder()
    {
        // "A" and "a", like "b" and "B", compare equal and keep their input order; "" comes first
        // and "è" last.
        QStringList lines{"b", "A", "è", "a", "B", "[", ""};
        HitList::sort(lines);
        QCOMPARE(lines, (QStringList{"", "A", "a", "b", "B", "[", "è"}));
    }

    void countLine_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("line");
        QTest::newRow("none") << 0 << "Il presente riepilogo contiene 0 schede.";
        // The noun stays plural for 1, and counts are written without digit grouping.
        QTest::newRow("one, same plural") << 1 << "Il presente riepilogo contiene 1 schede.";
        QTest::newRow("many, no separators")
            << 100000 << "Il presente riepilogo contiene 100000 schede.";
    }
    void countLine()
    {
        QFETCH(int, count);
        QFETCH(QString, line);
        QCOMPARE(HitList::countLine(count), line);
    }
};

QTEST_GUILESS_MAIN(TestHitList)
#include "tst_HitList.moc"

/*
 * Checks FindInList::next, the step behind each find press. Given the list lines, the selected
 * index, the typed text and the last find text, it returns an outcome, the new selection and the
 * folded text to remember. The steps test feeds each returned selection and lastFindText into the
 * next call. Text that folds to the remembered one continues after the selection, while new text
 * starts again from the first line. Matching folds only A–Z, keeps blanks as typed and wraps past
 * the last line.
 */
#include "search/FindInList.h"

#include <QTest>

using Outcome = FindInList::Step::Outcome;

namespace {

// Lines as the list shows them: fixed labels between the columns.
QString line(const QString& title, const QString& note)
{
    // The title is padded to 50 and the labels "Data:", "Location:" and "Note:" appear in every
    // line, so "data" and "note" match all five lines.
    return title.leftJustified(50) + "  Data: 01/01/2020  Location: " + QString(30, ' ') +
           "  Note:  " + note;
}

const QStringList Lines = {
    line("Alba", "rose rosse"), line("Borgo", "È sera"), line("Cascata", "ROSE"),
    line("Duomo", "è mattina"), line("Eremo", "nulla"),
};

} // namespace

class TestFindInList : public QObject
{
    Q_OBJECT

private slots:
    // Presses of "Trova" one after another, each with the text typed at that moment.
    void steps_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QList<int>>("selections");

        QTest::newRow("fixed label steps through every line and wraps")
            << -1 << QStringList(7, "data") << QList<int>{0, 1, 2, 3, 4, 0, 1};
        QTest::newRow("single blank matches every line")
            << -1 << QStringList(3, " ") << QList<int>{0, 1, 2};
        QTest::newRow("capitals find either case")
            << -1 << QStringList(3, "ROSE") << QList<int>{0, 2, 0};
        // "Rose", "rOSE" and "rose" fold to the same text, so each press continues after the
        // selection instead of restarting.
        QTest::newRow("same text in other capitals goes on")
            << -1 << QStringList{"Rose", "rOSE", "rose"} << QList<int>{0, 2, 0};
        QTest::newRow("accented capital finds only that capital")
            << -1 << QStringList(2, "È") << QList<int>{1, 1};
        QTest::newRow("one matching line stays selected")
            << 3 << QStringList(3, "nulla") << QList<int>{4, 4, 4};
        QTest::newRow("no match leaves the selection")
            << 3 << QStringList(2, "assente") << QList<int>{3, 3};
        QTest::newRow("no match still selects the first line")
            << -1 << QStringList{"assente"} << QList<int>{0};
        QTest::newRow("a selection past the last line counts as none")
            << 5 << QStringList{"assente"} << QList<int>{0};
        // Empty text leaves the selection as it is and reports NotFound, as tellsWhetherItFound
        // also checks.
        QTest::newRow("empty text selects nothing new")
            << 2 << QStringList(2, "") << QList<int>{2, 2};
        QTest::newRow("new text starts from the top, not the selection")
            << 3 << QStringList{"note"} << QList<int>{0};
        QTest::newRow("changed text restarts from the first line")
            << -1 << QStringList{"data", "data", "data", "dat"} << QList<int>{0, 1, 2, 0};
        QTest::newRow("same text wraps to the selected line last")
            << -1 << QStringList{"rose rosse", "rose rosse"} << QList<int>{0, 0};
        QTest::newRow("trailing blank taken as typed")
            << -1 << QStringList(2, "rose ") << QList<int>{0, 0};
    }
    void steps()
    {
        QFETCH(int, selected);
        QFETCH(QStringList, typed);
        QFETCH(QList<int>, selections);

        QString last;
        QList<int> seen;
        for (const QString& text : typed) {
            const FindInList::Step step = FindInList::next(Lines, selected, text, last);
            QVERIFY(step.outcome != Outcome::EmptyList);
            selected = step.selected;
            last = step.lastFindText;
            seen += selected;
        }
        QCOMPARE(seen, selections);
    }

    void tellsWhetherItFound()
    {
        QCOMPARE(FindInList::next(Lines, -1, u"eremo", {}).outcome, Outcome::Found);
        QCOMPARE(FindInList::next(Lines, -1, u"assente", {}).outcome, Outcome::NotFound);
        QCOMPARE(FindInList::next(Lines, 1, u"", {}).outcome, Outcome::NotFound);
    }

    void lastFindTextIsTheFoldedText()
    {
        // Only A–Z are lowered; the leading blank and È stay as typed.
        QCOMPARE(FindInList::next(Lines, 0, u" Rose È", {}).lastFindText, QString(" rose È"));
        // Empty text clears the remembered text instead of keeping "rose".
        QCOMPARE(FindInList::next(Lines, 0, u"", "rose").lastFindText, QString());
    }

    void emptyListChangesNothing()
    {
        // With no lines the step reports EmptyList and returns the given selection and last text
        // unchanged.
        const FindInList::Step step = FindInList::next({}, -1, u"rose", "data");
        QCOMPARE(step.outcome, Outcome::EmptyList);
        QCOMPARE(step.selected, -1);
        QCOMPARE(step.lastFindText, QString("data"));
    }
};

QTEST_GUILESS_MAIN(TestFindInList)
#include "tst_FindInList.moc"

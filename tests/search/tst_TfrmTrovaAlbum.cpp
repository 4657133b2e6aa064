/*
 * Drives the TfrmTrovaAlbum find window from criteria to hit list, find-in-list, printing and the
 * card it hands back. FindWindow writes an album into a TestEnvironment folder and shows a window
 * without a modal loop. Tests type into edits, click buttons and read widgets, all by object name,
 * and check the dialogs that env.dialogs records and answers from its script. Tests of the modal
 * path hide or replace the window, act inside the dialog through onModal, and then check what
 * run() returns. cleanup requires every scripted answer to be used and no window to be left
 * visible.
 */
#include "SearchFixtures.h"
#include "search/SummaryLine.h"
#include "search/ui/TfrmTrovaAlbum.h"
#include "support/FileBytes.h"
#include "support/PdfTools.h"
#include "support/SparseAlbum.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <memory>

using SearchFixtures::card;
using Kind = ScriptedDialogs::Kind;
using F = SchedaField;

namespace {

// The window's text is compared verbatim, including its \n\r\n\r break sequence.
const QString accessError = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di "
    "possedere i privilegi di scrittura nella cartella di installazione del programma.");
const QString emptyListMessage =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

// The criteria in tab order: the edit, its highlight and the card field it searches.
struct Criterion
{
    QString edit;
    QString highlight;
    F field;
};
const QList<Criterion> Criteria = {
    {"txtTitolo", "effCampo01", F::Titolo},       {"txtDescrizione", "effCampo02", F::Descrizione},
    {"txtData", "effCampo09", F::Data},           {"txtLocation", "effCampo10", F::Location},
    {"txtFotografo", "effCampo05", F::Fotografo}, {"txtFotocamera", "effCampo06", F::Fotocamera},
    {"txtAbiti", "effCampo07", F::Abiti},         {"txtTrucco", "effCampo08", F::Trucco},
    {"txtGiudizio", "effCampo03", F::Giudizio},   {"txtNote", "effCampo04", F::Note},
};

// Sorted by title, the list shows Alba (3), Città (4), Rose 2018 (2), Rose 2019 (1). Cards 1 and 2
// share a title, and their dates keep their lines apart.
const QList<TScheda> Cards = {
    card({{F::Titolo, "Rose rosse"},
          {F::Data, "12/05/2019"},
          {F::Location, "a Roma"},
          {F::Note, "giardino"}}),
    card({{F::Titolo, "Rose rosse"}, {F::Data, "12/05/2018"}, {F::Location, "Roma"}}),
    card({{F::Titolo, "Alba"}, {F::Data, "01/01/2020"}, {F::Location, "Milano"}}),
    card({{F::Titolo, "Città è viva"}, {F::Location, "Torino"}}),
};

// position is 1-based, as in the row tables.
QString line(int position)
{
    return SummaryLine::of(Cards[position - 1]);
}

} // namespace

// A find window over the album Viaggi of its own program folder, shown without a modal loop.
struct FindWindow
{
    // env is declared before window, so the window is destroyed first, while the context and
    // folder it uses still exist.
    TestEnvironment env;
    std::unique_ptr<TfrmTrovaAlbum> window;

    explicit FindWindow(const QList<TScheda>& cards = Cards)
    {
        // qFail marks the test failed, but construction goes on and still opens the window.
        if (!FileBytes::write(albumPath(), SearchFixtures::album(cards)))
            QTest::qFail("album not written", __FILE__, __LINE__);
        open();
    }

    // A fresh window, as the editor makes one for every search.
    void open(const QString& album = {})
    {
        // Assigning to window destroys the previous one. An empty album falls back to Viaggi.alb.
        window = std::make_unique<TfrmTrovaAlbum>(
            nullptr, env.context, album.isEmpty() ? albumPath() : album, Opener::Album);
        window->show();
        // A failing QVERIFY here returns only from open(), not from the calling test.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    QString albumPath() const { return env.path(QStringLiteral("Viaggi.alb")); }

    template <typename T = QWidget> T* find(const QString& name) const
    {
        return control<T>(*window, name);
    }
    QLineEdit* edit(const QString& name) const { return find<QLineEdit>(name); }
    QListView* list() const { return find<QListView>("lstRecords"); }
    void click(const QString& name) const { find<QAbstractButton>(name)->click(); }

    QStringList lines() const
    {
        QStringList texts;
        const QAbstractItemModel* model = list()->model();
        // Reads the display text of column 0 for each row of the list model.
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, 0).data().toString();
        return texts;
    }
    int selectedRow() const
    {
        const QModelIndexList selected = list()->selectionModel()->selectedIndexes();
        // Gives -1 when nothing is selected, and otherwise only the row of the first selected
        // index.
        return selected.isEmpty() ? -1 : selected.constFirst().row();
    }
    // With no criterion given, it just presses Cerca with whatever the edits hold.
    void search(const QString& criterion = {}, const QString& text = {}) const
    {
        if (!criterion.isEmpty())
            edit(criterion)->setText(text);
        click("btnCerca");
    }
    void findInList(const QString& text) const
    {
        edit("txtTrova")->setText(text);
        click("btnTrova");
    }
    bool showsResults() const
    {
        // Both panels are checked, so a state with the start panel still visible does not count as
        // showing results.
        return find("panContainer")->isVisible() && !find("panAvvio")->isVisible();
    }
};

class TestTfrmTrovaAlbum : public QObject
{
    Q_OBJECT

private:
    // init rebuilds f for each test, and some tests replace it with a FindWindow over their own
    // cards.
    std::unique_ptr<FindWindow> f;

private slots:
    void init() { f = std::make_unique<FindWindow>(); }

    void cleanup()
    {
        // Every scripted dialog answer must have been used. After the fixture is destroyed, no
        // window may stay visible.
        QVERIFY(f->env.dialogs.scriptDone());
        f.reset();
        QCOMPARE(visibleWindows(), QStringList());
    }

    void opensOnTheCriteria()
    {
        // The expected title starts with a blank.
        QCOMPARE(f->window->windowTitle(), QStringLiteral(" Trova foto in album fotografico"));
        QCOMPARE(f->window->size(), QSize(862, 560));
        QVERIFY(f->find("panAvvio")->isVisible());
        QVERIFY(!f->find("panContainer")->isVisible());
        QCOMPARE(f->find("panAvvio")->size(), QSize(833, 529));
        QVERIFY(!f->find("lblAttendere")->isVisible());
        QCOMPARE(f->find<QLabel>("lblTrovate")->text(),
                 QStringLiteral("Il presente elenco contiene 0 schede."));
        // The first criterion has focus when the window opens.
        QCOMPARE(QApplication::focusWidget(), f->edit("txtTitolo"));
        // Nothing is read before the search.
        QVERIFY(f->env.dialogs.calls().isEmpty());
    }

    void criteriaAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("highlight");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QPoint>("at");
        // Edits sit in two columns, at x 144 and 488, with rows 70 pixels apart from y 141 to 421.
        QTest::newRow("titolo") << "txtTitolo"
                                << "effCampo01"
                                << "Titolo foto:" << QPoint(144, 141);
        QTest::newRow("descrizione") << "txtDescrizione"
                                     << "effCampo02"
                                     << "Descrizione:" << QPoint(488, 141);
        QTest::newRow("data") << "txtData"
                              << "effCampo09"
                              << "Data scatto (gg/mm/aaaa):" << QPoint(144, 211);
        QTest::newRow("location") << "txtLocation"
                                  << "effCampo10"
                                  << "Location:" << QPoint(488, 211);
        QTest::newRow("fotografo") << "txtFotografo"
                                   << "effCampo05"
                                   << "Fotografo:" << QPoint(144, 281);
        QTest::newRow("fotocamera") << "txtFotocamera"
                                    << "effCampo06"
                                    << "Fotocamera:" << QPoint(488, 281);
        QTest::newRow("genere") << "txtAbiti"
                                << "effCampo07"
                                << "Genere fotografico:" << QPoint(144, 351);
        QTest::newRow("pubblicazioni") << "txtTrucco"
                                       << "effCampo08"
                                       << "Pubblicazioni:" << QPoint(488, 351);
        QTest::newRow("giudizio") << "txtGiudizio"
                                  << "effCampo03"
                                  << "Giudizio:" << QPoint(144, 421);
        QTest::newRow("note") << "txtNote"
                              << "effCampo04"
                              << "Note:" << QPoint(488, 421);
    }
    void criteriaAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QString, highlight);
        QFETCH(QString, caption);
        QFETCH(QPoint, at);
        const QWidget* panel = f->find("panAvvio");
        QLineEdit* criterion = f->edit(name);
        QWidget* rectangle = f->find(highlight);
        QCOMPARE(criterion->mapTo(panel, QPoint()), at);
        QCOMPARE(criterion->size(), QSize(320, 22));
        QCOMPARE(criterion->maxLength(), 32767); // no limit of its own
        // The highlight frames its edit by 4 pixels on each side: offset (-4, -4), and 320+8 by
        // 22+8 gives 328 by 30.
        QCOMPARE(rectangle->mapTo(panel, QPoint()), at - QPoint(4, 4));
        QCOMPARE(rectangle->size(), QSize(328, 30));
        QVERIFY(criterion->font().bold());

        bool captioned = false;
        // A caption counts only if it has the expected text, shares the edit's x and sits above
        // it.
        for (const QLabel* label : panel->findChildren<QLabel*>())
            captioned |= label->text() == caption && label->mapTo(panel, QPoint()).x() == at.x() &&
                         label->mapTo(panel, QPoint()).y() < at.y();
        QVERIFY2(captioned, qPrintable(caption));

        // Only the focused criterion shows its highlight.
        criterion->setFocus(Qt::TabFocusReason);
        for (const Criterion& other : Criteria)
            QCOMPARE(f->find(other.highlight)->isVisible(), other.edit == name);
        f->find("btnCerca")->setFocus(Qt::TabFocusReason);
        QVERIFY(!rectangle->isVisible());
    }

    // Enter moves along the tab order, from the last back to the first, and never searches.
    void enterMovesAlongTheCriteria()
    {
        // Return in each edit moves focus to the next one, and (i + 1) % size sends txtNote, at
        // index 9, back to txtTitolo.
        for (qsizetype i = 0; i < Criteria.size(); ++i) {
            QLineEdit* from = f->edit(Criteria[i].edit);
            from->setFocus(Qt::TabFocusReason);
            QTest::keyClick(from, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(),
                     f->edit(Criteria[(i + 1) % Criteria.size()].edit));
        }
        f->edit("txtNote")->setFocus(Qt::TabFocusReason);
        // The keypad's Enter acts like Return.
        QTest::keyClick(f->edit("txtNote"), Qt::Key_Enter); // the keypad's
        QCOMPARE(QApplication::focusWidget(), f->edit("txtTitolo"));
        // No search ran: the results are not shown and the wait label stays hidden.
        QVERIFY(!f->showsResults());
        QVERIFY(!f->find("lblAttendere")->isVisible());
    }

    void eachCriterionSearchesItsField_data()
    {
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<int>("field");
        for (const Criterion& criterion : Criteria)
            QTest::newRow(qPrintable(criterion.edit)) << criterion.edit << int(criterion.field);
    }
    // One card holds the word in the criterion's field, another in every other field.
    void eachCriterionSearchesItsField()
    {
        QFETCH(QString, criterion);
        QFETCH(int, field);
        TScheda wanted = card({{F::Titolo, "Cercata"}});
        TScheda elsewhere = card({{F::Titolo, "Altrove"}});
        // Every field but the title gets xyzzy, in wanted only for the tested field and in
        // elsewhere for all the others. The titles stay distinct so the two lines differ.
        for (const SchedaFieldLayout& layout : TScheda::layout()) {
            if (layout.field == F::Titolo)
                continue;
            (layout.field == F(field) ? wanted : elsewhere).setText(layout.field, "xyzzy");
        }
        // For the title criterion, the word goes into wanted's title next to its name.
        if (F(field) == F::Titolo)
            wanted.setText(F::Titolo, "Cercata xyzzy");
        // elsewhere is stored first, so a hit cannot come from simply taking the first card.
        f = std::make_unique<FindWindow>(QList<TScheda>{elsewhere, wanted});

        // XYZZY in capitals also checks that case is folded for plain letters.
        f->search(criterion, "XYZZY");
        QCOMPARE(f->lines(), QStringList{SummaryLine::of(wanted)});
    }

    void criteriaToHitsAndCountLine_data()
    {
        QTest::addColumn<QStringList>("typed"); // criterion, text, ...
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("count");
        // typed holds pairs of edit name and text, and the lines are in title order.
        QTest::newRow("all blank: every card in title order")
            << QStringList{} << QStringList{line(3), line(4), line(2), line(1)}
            << "Il presente riepilogo contiene 4 schede.";
        QTest::newRow("capitals find either case")
            << QStringList{"txtLocation", "ROMA"} << QStringList{line(2), line(1)}
            << "Il presente riepilogo contiene 2 schede.";
        QTest::newRow("leading blank kept")
            << QStringList{"txtLocation", " roma"} << QStringList{line(1)}
            << "Il presente riepilogo contiene 1 schede.";
        QTest::newRow("every criterion must occur")
            << QStringList{"txtTitolo", "ros", "txtData", "2019"} << QStringList{line(1)}
            << "Il presente riepilogo contiene 1 schede.";
        // "È viva" misses "Città è viva" because the accented capital is not folded.
        QTest::newRow("accented capital is not folded")
            << QStringList{"txtTitolo", "È viva"} << QStringList{}
            << "Il presente riepilogo contiene 0 schede.";
    }
    void criteriaToHitsAndCountLine()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, lines);
        QFETCH(QString, count);
        // Steps by two through the pairs of edit name and text.
        for (qsizetype i = 0; i < typed.size(); i += 2)
            f->edit(typed[i])->setText(typed[i + 1]);
        f->click("btnCerca");

        QVERIFY(f->showsResults());
        QCOMPARE(f->lines(), lines);
        QCOMPARE(f->find<QLabel>("lblTrovate")->text(), count);
        // After a search, the find text is empty and has focus, and no dialog was shown.
        QCOMPARE(f->edit("txtTrova")->text(), QString());
        QCOMPARE(QApplication::focusWidget(), f->edit("txtTrova"));
        QCOMPARE(f->env.dialogs.calls().size(), 0);
    }

    void hitsInBlackCourierNew()
    {
        f->search();
        const QModelIndex first = f->list()->model()->index(0, 0);
        const QFont font = first.data(Qt::FontRole).value<QFont>();
        QCOMPARE(font.family(), QStringLiteral("Courier New"));
        QCOMPARE(font.pointSize(), 12);
        QCOMPARE(first.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
        // Rows as wide as the scrolling width, so long lines scroll sideways.
        QCOMPARE(first.data(Qt::SizeHintRole).toSize().width(), 1600);
        QCOMPARE(f->list()->geometry(), QRect(16, 176, 801, 273));
        // QTRY waits because the scroll range is set only after layout.
        QTRY_VERIFY(f->list()->horizontalScrollBar()->maximum() > 0);
    }

    // As with HitLookup, a missing album is created as an empty file, giving no hits and a count
    // of 0.
    void missingAlbumIsCreatedEmpty()
    {
        const QString missing = f->env.path("Nuovo.alb");
        f->open(missing);
        f->search("txtTitolo", "rose");
        QVERIFY(f->showsResults());
        QCOMPARE(f->lines(), QStringList());
        QCOMPARE(f->find<QLabel>("lblTrovate")->text(),
                 QStringLiteral("Il presente riepilogo contiene 0 schede."));
        QVERIFY(QFile::exists(missing));
        QCOMPARE(QFileInfo(missing).size(), 0);
    }

    // The wait label is up from the moment the button goes down, before the scan.
    void waitLabelShowsOnMouseDown()
    {
        auto* btnCerca = f->find<QPushButton>("btnCerca");
        QLabel* wait = f->find<QLabel>("lblAttendere");
        QCOMPARE(wait->text(), QStringLiteral("Ricerca schede in corso. Attendere..."));
        // The press alone shows the wait label. The click, and with it the search, comes only on
        // release.
        QTest::mousePress(btnCerca, Qt::LeftButton);
        QVERIFY(wait->isVisible());
        QVERIFY(!f->showsResults());
        QTest::mouseRelease(btnCerca, Qt::LeftButton);
        QVERIFY(f->showsResults());
        QCOMPARE(f->lines().size(), Cards.size());
    }

    void failedSearchStaysOnTheCriteria()
    {
        // The album's folder does not exist, so the search cannot reach it.
        f->open(f->env.path("manca/Viaggi.alb"));
        f->search("txtLocation", "roma");
        // Exactly one plain message appears. The window stays on the criteria with the wait label
        // still up, and the count label keeps its "elenco" text.
        QCOMPARE(f->env.dialogs.calls().size(), 1);
        QCOMPARE(f->env.dialogs.messages(Kind::Plain), QStringList{accessError});
        QVERIFY(!f->showsResults());
        QVERIFY(f->find("lblAttendere")->isVisible());
        QCOMPARE(f->find<QLabel>("lblTrovate")->text(),
                 QStringLiteral("Il presente elenco contiene 0 schede."));
        QCOMPARE(f->edit("txtLocation")->text(), QStringLiteral("roma"));

        // The user can try again once the album can be reached.
        QVERIFY(QDir().mkpath(f->env.path("manca")));
        QVERIFY(QFile::copy(f->albumPath(), f->env.path("manca/Viaggi.alb")));
        f->click("btnCerca");
        QVERIFY(f->showsResults());
        QCOMPARE(f->lines(), (QStringList{line(2), line(1)}));
    }

    // An album of more cards than the list can hold, in a sparse file: refused with a
    // message before the scan, the window stays on the criteria.
    void anAlbumTooLargeForTheListIsRefused()
    {
        // The sparse file stands for a huge album. The test is skipped where the file system
        // cannot hold it.
        if (!makeSparseAlbum(f->albumPath(), PastInt, {{PastInt, Cards[0]}}))
            QSKIP("the file system holds no sparse file this large");
        f->search("txtTitolo", "rose");
        QCOMPARE(f->env.dialogs.messages(Kind::Plain),
                 QStringList{"Attenzione: l'archivio contiene 2147483649 schede, più delle "
                             "2147483647 che questa finestra può elencare."});
        // The refusal comes as a message and the window stays on the criteria.
        QVERIFY(!f->showsResults());
    }

    void findInListSteps_data()
    {
        // Each click of Trova is paired with the row expected to be selected after it.
        QTest::addColumn<QStringList>("finds"); // the find text of each "Trova" in turn
        QTest::addColumn<QList<int>>("selected");
        // Lines in list order: Alba, Città, Rose 2018, Rose 2019.
        QTest::newRow("a label of every line steps through and wraps")
            << QStringList{"data", "data", "data", "data", "data"} << QList<int>{0, 1, 2, 3, 0};
        // ROSE folds to match rows 2 and 3, then wraps back to 2.
        QTest::newRow("capitals fold")
            << QStringList{"ROSE", "ROSE", "ROSE"} << QList<int>{2, 3, 2};
        // Changing the text to "rose" restarts from the top, so its first match is row 2 and not
        // the row after 2.
        QTest::newRow("a new text restarts from the top")
            << QStringList{"data", "data", "data", "rose"} << QList<int>{0, 1, 2, 2};
        QTest::newRow("one match stays selected")
            << QStringList{"milano", "milano"} << QList<int>{0, 0};
        // Traced: "parigi" with nothing selected gives row 0; the changed text "data" restarts at
        // 0, then steps to 1; "parigi" again leaves 1 selected.
        QTest::newRow("no match: the first line, then it stays")
            << QStringList{"parigi", "data", "data", "parigi"} << QList<int>{0, 0, 1, 1};
        // Traced: an empty text gives row 0 twice; "rose" gives 2; an empty text then keeps 2.
        QTest::newRow("empty text selects the first line only")
            << QStringList{"", "", "rose", ""} << QList<int>{0, 0, 2, 2};
        // "CITTÀ" matches nothing, so the first line, row 0, is selected; "città" then finds row
        // 1.
        QTest::newRow("accented capital finds only itself")
            << QStringList{"CITTÀ", "città"} << QList<int>{0, 1};
    }
    void findInListSteps()
    {
        QFETCH(QStringList, finds);
        QFETCH(QList<int>, selected);
        f->search();
        for (qsizetype i = 0; i < finds.size(); ++i) {
            f->findInList(finds[i]);
            QCOMPARE(f->selectedRow(), selected[i]);
        }
        QVERIFY(f->env.dialogs.calls().isEmpty());
    }

    void findInAnEmptyList()
    {
        // A search with no hits leaves an empty list, so Trova shows the plain message and nothing
        // else.
        f->search("txtTitolo", "nessuna");
        f->findInList("rose");
        QCOMPARE(f->env.dialogs.messages(Kind::Plain), QStringList{emptyListMessage});
        QCOMPARE(f->env.dialogs.calls().size(), 1);
    }

    // Enter in the find text moves to "Trova"; a second Enter presses it.
    void enterInTheFindTextMovesToTrova()
    {
        f->search();
        QLineEdit* find = f->edit("txtTrova");
        find->setText("data");
        // Return moves focus to Trova without finding anything or closing the window, so the
        // selection stays -1.
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f->find("btnTrova"));
        QCOMPARE(f->selectedRow(), -1);
        QVERIFY(f->window->isVisible());
        // On the focused button, Return finds row 0 and Space steps to row 1.
        QTest::keyClick(f->find("btnTrova"), Qt::Key_Return);
        QCOMPARE(f->selectedRow(), 0);
        QTest::keyClick(f->find("btnTrova"), Qt::Key_Space);
        QCOMPARE(f->selectedRow(), 1);
    }

    // The last find text is shared by the windows and emptied whenever one is shown.
    void aNewWindowStartsFromTheTop()
    {
        f->search();
        f->findInList("data");
        f->findInList("data");
        QCOMPARE(f->selectedRow(), 1);
        // With the same text, a find in the old window would have gone on to row 2; in the new
        // window it gives row 0.
        f->open();
        f->search();
        f->findInList("data");
        QCOMPARE(f->selectedRow(), 0);
    }

    void closeButtonsCloseFromEitherPanel_data()
    {
        QTest::addColumn<bool>("searched");
        QTest::addColumn<QString>("button");
        QTest::newRow("criteria") << false << "btnAnnulla";
        QTest::newRow("results") << true << "btnChiudi";
    }
    void closeButtonsCloseFromEitherPanel()
    {
        QFETCH(bool, searched);
        QFETCH(QString, button);
        std::optional<HitLookup::Card> found;
        // The window is hidden so that run() can show it modally, and the onModal callback acts
        // inside that loop.
        f->window->hide();
        f->env.dialogs.onModal([&](QDialog& window) {
            if (searched)
                control<QAbstractButton>(window, "btnCerca")->click();
            // btnAnnulla closes from the criteria panel and btnChiudi from the results panel, and
            // either way run() hands back nothing.
            control<QAbstractButton>(window, button)->click();
            QVERIFY(!window.isVisible());
        });
        found = f->window->run();
        QVERIFY(!found);
    }

    void openingAHitHandsBackTheLastCardWithTheLine_data()
    {
        QTest::addColumn<int>("opener");
        QTest::addColumn<int>("position"); // 0: nothing handed back
        // Only a window opened for Opener::Album hands a card back, and Opener::DataAlbum gets
        // nothing.
        QTest::newRow("for the editor's card") << int(Opener::Album) << 3;
        QTest::newRow("opened by another") << int(Opener::DataAlbum) << 0;
    }
    void openingAHitHandsBackTheLastCardWithTheLine()
    {
        QFETCH(int, opener);
        QFETCH(int, position);
        // Cards 1 and 3 give the same line; only their descriptions differ.
        const QList<TScheda> cards = {
            card({{F::Titolo, "Gemelle"}, {F::Location, "Roma"}, {F::Descrizione, "prima"}}),
            card({{F::Titolo, "Altra"}, {F::Location, "Roma"}}),
            card({{F::Titolo, "Gemelle"}, {F::Location, "Roma"}, {F::Descrizione, "terza"}}),
        };
        f = std::make_unique<FindWindow>(cards);
        // The fixture's shown window is swapped for an unshown one with the chosen opener, which
        // run() then shows.
        f->window = std::make_unique<TfrmTrovaAlbum>(nullptr, f->env.context, f->albumPath(),
                                                     Opener(opener));
        f->env.dialogs.onModal([&](QDialog& window) {
            control<QLineEdit>(window, "txtLocation")->setText("roma");
            control<QAbstractButton>(window, "btnCerca")->click();
            auto* list = control<QListView>(window, "lstRecords");
            const QModelIndex twins = list->model()->index(1, 0);
            QCOMPARE(twins.data().toString(), SummaryLine::of(cards[0]));
            doubleClickRow(*list, twins.row());
            QVERIFY(!window.isVisible());
        });
        const std::optional<HitLookup::Card> found = f->window->run();
        QCOMPARE(found.has_value(), position != 0);
        if (found) {
            QCOMPARE(found->position, position);
            // The description "terza" proves the card handed back is the last card with the line,
            // position 3, as HitLookup::lastCardOf picks it.
            QCOMPARE(found->record.text(F::Descrizione), QStringLiteral("terza"));
        }
        QVERIFY(f->env.dialogs.messages(Kind::Plain).isEmpty());
    }

    // A double-click below the last line opens the selected hit; with none selected it
    // closes the window and hands nothing back.
    void doubleClickOnTheEmptyPartOpensTheSelectedHit_data()
    {
        QTest::addColumn<int>("selectedRow"); // -1: none
        QTest::addColumn<int>("position");    // 0: nothing handed back
        QTest::newRow("first hit selected") << 0 << 2;
        QTest::newRow("last hit selected") << 1 << 1;
        QTest::newRow("none selected") << -1 << 0;
    }
    void doubleClickOnTheEmptyPartOpensTheSelectedHit()
    {
        QFETCH(int, selectedRow);
        QFETCH(int, position);
        // In title order, Arco (position 2) is row 0 and Zattera (position 1) is row 1.
        f = std::make_unique<FindWindow>(QList<TScheda>{
            card({{F::Titolo, "Zattera"}, {F::Location, "Roma"}}),
            card({{F::Titolo, "Arco"}, {F::Location, "Roma"}}),
        });
        f->window = std::make_unique<TfrmTrovaAlbum>(nullptr, f->env.context, f->albumPath(),
                                                     Opener::Album);
        f->env.dialogs.onModal([&](QDialog& window) {
            control<QLineEdit>(window, "txtLocation")->setText("roma");
            control<QAbstractButton>(window, "btnCerca")->click();
            auto* list = control<QListView>(window, "lstRecords");
            QCOMPARE(list->model()->rowCount(), 2);
            list->clearSelection();
            if (selectedRow >= 0)
                list->setCurrentIndex(list->model()->index(selectedRow, 0));
            // A point 4 pixels inside the bottom-left corner of the viewport lies below both rows,
            // and the next line confirms that no row is there.
            const QPoint empty(4, list->viewport()->height() - 4);
            QVERIFY(!list->indexAt(empty).isValid());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, empty);
            QVERIFY(!window.isVisible());
        });
        const std::optional<HitLookup::Card> found = f->window->run();
        QCOMPARE(found.has_value(), position != 0);
        if (found)
            QCOMPARE(found->position, position);
    }

    // The album cannot be read any more: the window closes without a message or a card.
    void openingAHitThatCannotBeReadClosesQuietly()
    {
        f->window->hide();
        f->env.dialogs.onModal([&](QDialog& window) {
            control<QAbstractButton>(window, "btnCerca")->click();
            // After the search, the album is replaced by a directory, so reading the
            // double-clicked hit fails.
            QVERIFY(QFile::remove(f->albumPath()));
            QVERIFY(QDir().mkdir(f->albumPath()));
            auto* list = control<QListView>(window, "lstRecords");
            doubleClickRow(*list, 0);
            QVERIFY(!window.isVisible());
        });
        QVERIFY(!f->window->run());
        // The only recorded dialog call is the window's own modal run, so no message was shown.
        QCOMPARE(f->env.dialogs.calls().size(), 1); // the window itself
    }

    void printsTheListAsShown()
    {
        const QString pdf = f->env.path("riepilogo.pdf");
        f->search("txtLocation", "roma");
        // The scripted printer dialog answers with a PDF path, and its recorded text is the print
        // title "Riepilogo dati".
        f->env.dialogs.answerPrinter(pdf);
        f->click("btnStampa");
        QCOMPARE(f->env.dialogs.calls().size(), 1);
        QCOMPARE(f->env.dialogs.calls().constFirst().kind, Kind::Printer);
        QCOMPARE(f->env.dialogs.calls().constFirst().text, QStringLiteral("Riepilogo dati"));
        QVERIFY(f->window->isVisible());
        QVERIFY(FileBytes::read(pdf).startsWith("%PDF-"));

        const QString text = PdfTools::text(pdf);
        // Text extraction gives an empty string when the external tool is missing, and the text
        // checks are then skipped.
        if (text.isEmpty())
            QSKIP("pdftotext is not installed");
        QVERIFY(text.contains("Riepilogo foto in album")); // "fi" may come out as a ligature
        QVERIFY(text.contains("Stampa eseguita in data"));
        const qsizetype first = text.indexOf("Rose rosse");
        QVERIFY(first >= 0);
        // The 2018 card is printed before the 2019 one, as in the list. Milano is absent because
        // only the "roma" hits are printed.
        QVERIFY(text.indexOf("12/05/2018") < text.indexOf("12/05/2019"));
        QVERIFY(!text.contains("Milano"));
    }

    void printCancelledPrintsNothing()
    {
        f->search();
        // An empty answer cancels the printer dialog, after which only the album remains in the
        // folder.
        f->env.dialogs.answerPrinter(QString());
        f->click("btnStampa");
        QCOMPARE(f->env.dialogs.calls().size(), 1);
        QVERIFY(f->window->isVisible());
        QCOMPARE(QDir(f->env.folder.path()).entryList(QDir::Files), QStringList{"Viaggi.alb"});
    }

    // A printer that does not take the pages reaches the general error report.
    void failedPrintIsReported()
    {
        f->search();
        // The PDF path lies in a folder that does not exist, so writing the pages fails and an
        // Error-kind message names the path.
        const QString unwritable = f->env.path("manca/riepilogo.pdf");
        f->env.dialogs.answerPrinter(unwritable);
        f->click("btnStampa");
        QCOMPARE(f->env.dialogs.messages(Kind::Error),
                 QStringList{QStringLiteral("Attenzione: la stampa su \"%1\" non è andata a buon "
                                            "fine.")
                                 .arg(unwritable)});
        QVERIFY(f->window->isVisible());
        // After the failure, the window stays open on its results.
        QVERIFY(f->showsResults());
    }
};

QTEST_MAIN(TestTfrmTrovaAlbum)
#include "tst_TfrmTrovaAlbum.moc"

/*
 * Tests the TfrmExpAlbum window, which lists the cards of an album in a grid and exports them to
 * Album_Fotografico.xls in the program folder. init() gives each test a fresh ExportWindow with
 * its own TestEnvironment, whose scripted dialogs take the answers queued before a click and
 * record every message, and whose shell records what it was asked to open. Tests write the album
 * bytes before open(), act through child widgets found by object name, and compare the export file
 * byte for byte with SheetHead, the rows and SheetTail. cleanup() requires the dialog script to be
 * done and no window left visible.
 */
#include "OutputFixtures.h"
#include "outputs/ui/TfrmExpAlbum.h"
#include "shell/HelpTexts.h"
#include "support/FileBytes.h"
#include "support/SparseAlbum.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <memory>

using namespace OutputFixtures;
using Kind = ScriptedDialogs::Kind;

namespace {
// The exact texts the dialogs must receive, compared whole, line breaks included.
const QString firstQuestion =
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
    "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?";
const QString secondQuestion = "Le schede in archivio sono state esportate con successo.\r\n\r\n"
                               "Si vuole aprire il file di Excel?";
const QString failure = "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                        "Accertarsi che il file di Excel non sia già aperto.";
} // namespace

// The export window over the album Viaggi of its own program folder, shown as the editor
// would show it.
struct ExportWindow
{
    // Declared before window, so the window is destroyed first and never outlives the folder and
    // context it uses.
    TestEnvironment env;
    std::unique_ptr<TfrmExpAlbum> window;

    QString album() const { return env.path("Viaggi.alb"); }
    QString sheet() const { return env.path("Album_Fotografico.xls"); }

    void open()
    {
        // The path arrives padded with spaces; the grid tests below still find the cards of
        // Viaggi.alb, so the padding does not reach the file name.
        window = std::make_unique<TfrmExpAlbum>(nullptr, env.context, " " + album() + " ");
        window->show();
        // A failure here is recorded and only leaves open(); the calling test goes on with the
        // window as it stands.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    QTableView* grid() const { return control<QTableView>(*window, "grdRecords"); }
    QString cell(int row, int column) const
    {
        // Cell text as the model gives it for the display role, so it shows trimming but not
        // column widths.
        return grid()->model()->index(row, column).data().toString();
    }
    void click(const char* name) const { control<QAbstractButton>(*window, name)->click(); }
    QString info() const { return control<QLabel>(*window, "panInfo")->text(); }
    void hover(const char* name, QPoint at = {}) const
    {
        const QWidget* target = control<QWidget>(*window, name);
        // A null point means the centre, so the corner (0, 0) cannot be asked for; the tests use
        // (2, 2) instead.
        const QPoint local = at.isNull() ? target->rect().center() : at;
        // The point is mapped into window coordinates because the move is sent to the window's
        // handle, not to the widget.
        QTest::mouseMove(window->windowHandle(), target->mapTo(window.get(), local));
    }
    // Types into a cell as the user would: the first key opens the cell's editor.
    void typeInto(int row, int column, const QString& text) const
    {
        QTableView* view = grid();
        view->setFocus();
        view->setCurrentIndex(view->model()->index(row, column));
        // Only the first character goes to the grid; in a read-only column no editor opens, the
        // rest is never typed and the cell keeps its value. text must not be empty.
        QTest::keyClick(view, text.at(0).toLatin1());
        if (QWidget* editor = view->indexWidget(view->currentIndex()))
            QTest::keyClicks(editor, text.mid(1));
    }
    // Exports with the answers given to the two questions.
    void exportAnswering(bool first, bool second)
    {
        // Answers are queued before the click; the second only when the first is yes, because only
        // then is the second question asked.
        env.dialogs.answerConfirm(first);
        if (first)
            env.dialogs.answerConfirm(second);
        click("cmdEsporta");
    }
};

class TestTfrmExpAlbum : public QObject
{
    Q_OBJECT

private:
    // Rebuilt in init() and destroyed in cleanup(), so no test sees another's folder, window or
    // dialog script.
    std::unique_ptr<ExportWindow> e;

private slots:
    void init() { e = std::make_unique<ExportWindow>(); }

    void cleanup()
    {
        QVERIFY(e->env.dialogs.scriptDone());
        e.reset();
        // Destroying ExportWindow has to leave no window on screen.
        QCOMPARE(visibleWindows(), QStringList());
    }

    void designedForm()
    {
        e->open();
        TfrmExpAlbum& window = *e->window;
        QCOMPARE(window.windowTitle(), " Esporta album fotografico in Microsoft Excel");
        QCOMPARE(window.size(), QSize(862, 560));
        QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
        // The window centred in a 1920 by 1080 area: (1920 - 862) / 2 = 529 and (1080 - 560) / 2 =
        // 260.
        QCOMPARE(window.pos(), QPoint((1920 - 862) / 2, (1080 - 560) / 2));
        QCOMPARE(control<QWidget>(window, "panContainer")->size(), QSize(837, 533));
        const QList<std::pair<const char*, QRect>> places{
            {"shpSfondo", {8, 8, 821, 65}},    {"imgLogo", {13, 13, 505, 55}},
            {"icoHand", {528, 32, 31, 25}},    {"cmdEsporta", {566, 15, 49, 50}},
            {"cmdGuida", {670, 13, 50, 55}},   {"cmdEsci", {766, 15, 40, 50}},
            {"grdRecords", {8, 80, 821, 409}}, {"shpInfo", {8, 493, 821, 32}},
        };
        // Geometries are relative to each widget's parent.
        for (const auto& [name, geometry] : places)
            QCOMPARE(control<QWidget>(window, name)->geometry(), geometry);
        for (const char* name : {"cmdEsporta", "cmdGuida", "cmdEsci"})
            QCOMPARE(control<QWidget>(window, name)->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(control<QLabel>(window, "panInfo")->pos(), QPoint(14, 499));
        QCOMPARE(control<QLabel>(window, "panInfo")->font().family(), "Tahoma");
        QCOMPARE(e->info(), "Esportazione archivio in Microsoft Excel.");
        QVERIFY(e->grid()->alternatingRowColors());
    }

    void gridColumns_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("width");
        QTest::newRow("N.") << 0 << "N." << 60;
        QTest::newRow("title") << 1 << "Titolo foto" << 300;
        QTest::newRow("description") << 2 << "Descrizione" << 350;
        QTest::newRow("date") << 3 << "Data scatto" << 120;
        QTest::newRow("camera") << 4 << "Fotocamera" << 250;
        QTest::newRow("location") << 5 << "Location" << 250;
        QTest::newRow("photographer") << 6 << "Fotografo" << 250;
        QTest::newRow("recipients") << 7 << "Destinatari" << 300;
        QTest::newRow("retouching") << 8 << "Fotoritocco" << 300;
        QTest::newRow("genre") << 9 << "Genere fotografico" << 250;
        QTest::newRow("publications") << 10 << "Pubblicazioni" << 300;
        QTest::newRow("rating") << 11 << "Giudizio" << 300;
        QTest::newRow("notes") << 12 << "Note" << 350;
    }
    void gridColumns()
    {
        QFETCH(int, column);
        QFETCH(QString, header);
        QFETCH(int, width);
        // 40 cards, so the widths are checked after the grid has filled many rows; row 39 is the
        // last of them.
        QVERIFY(FileBytes::write(e->album(), numberedAlbum(40)));
        e->open();
        QTableView* grid = e->grid();
        // 13 columns: the card number followed by 12 fields.
        QCOMPARE(grid->model()->columnCount(), 13);
        QCOMPARE(grid->model()->headerData(column, Qt::Horizontal).toString(), header);
        // The widths survive the filling of the rows.
        QCOMPARE(grid->columnWidth(column), width);
        QCOMPARE(grid->rowHeight(39), 21);
    }

    // Values are shown trimmed, in the grid's column order, numbered from 1.
    void gridShowsEveryCard()
    {
        // Field names and headers differ: Accessori must appear in column 7 (Destinatari) and
        // Abiti in column 9 (Genere fotografico).
        QVERIFY(FileBytes::write(e->album(), albumOf({card({{SchedaField::Titolo, "  Alba "},
                                                            {SchedaField::Fotocamera, "Reflex"},
                                                            {SchedaField::Location, "Bari"},
                                                            {SchedaField::Accessori, "Amici"},
                                                            {SchedaField::Abiti, "Mare"}}),
                                                      card({{SchedaField::Titolo, "Tramonto"},
                                                            {SchedaField::Note, "ultima\t"}})})));
        e->open();
        QCOMPARE(e->grid()->model()->rowCount(), 2);
        // "  Alba " is shown as "Alba"; column 0 is the number, counted from 1.
        const QStringList first{"1",     "Alba", "",     "", "Reflex", "Bari", "",
                                "Amici", "",     "Mare", "", "",       ""};
        for (int column = 0; column < 13; ++column)
            QCOMPARE(e->cell(0, column), first[column]);
        QCOMPARE(e->cell(1, 0), "2");
        QCOMPARE(e->cell(1, 1), "Tramonto");
        // The trailing tab of "ultima\t" is trimmed too.
        QCOMPARE(e->cell(1, 12), "ultima");
    }

    void emptyAlbumShowsTenEmptyRows_data()
    {
        QTest::addColumn<bool>("existed");
        QTest::newRow("empty album") << true;
        QTest::newRow("missing album, created") << false;
    }
    void emptyAlbumShowsTenEmptyRows()
    {
        QFETCH(bool, existed);
        // Empty bytes for an album that exists; in the other row no file is there at all, and both
        // must end as a file of size 0.
        if (existed)
            QVERIFY(FileBytes::write(e->album(), {}));
        e->open();
        QCOMPARE(e->grid()->model()->rowCount(), 10);
        QCOMPARE(e->cell(0, 0), QString());
        QVERIFY(QFileInfo(e->album()).isFile());
        QCOMPARE(QFileInfo(e->album()).size(), 0);

        e->exportAnswering(true, false);
        // The ten placeholder rows are exported as ten empty rows between head and tail.
        QCOMPARE(FileBytes::read(e->sheet()), SheetHead + emptyRow().repeated(10) + SheetTail);
    }

    // An album of more cards than the grid can list, in a sparse file: refused with a
    // message, the grid keeps its empty rows.
    void anAlbumTooLargeForTheGridIsRefused()
    {
        // The card count is PastInt, 2147483649, with only card 1 holding a title; the message
        // compares it with 2147483647, the largest int.
        if (!makeSparseAlbum(e->album(), PastInt, {{1, card({{SchedaField::Titolo, "Prima"}})}}))
            QSKIP("the file system holds no sparse file this large");
        e->open();
        QCOMPARE(e->env.dialogs.messages(Kind::Plain),
                 QStringList{"Attenzione: l'archivio contiene 2147483649 schede, più delle "
                             "2147483647 che questa finestra può elencare."});
        QCOMPARE(e->grid()->model()->rowCount(), 10);
        // "Prima" does not appear: the grid keeps its empty rows instead of listing part of the
        // album.
        QCOMPARE(e->cell(0, 1), QString());
    }

    // Typing reaches the export file, even with the cell's editor still open when the export
    // starts; the album stays as it was, and the other columns take no typing.
    void typingInTheGrid_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("editable");
        for (int column = 0; column < 13; ++column)
            QTest::addRow("column %d", column)
                << column << (column == 8 || column == 11 || column == 12);
    }
    void typingInTheGrid()
    {
        QFETCH(int, column);
        QFETCH(bool, editable);
        const QByteArray albumBytes =
            albumOf({card({{SchedaField::Titolo, "Alba"}, {SchedaField::Note, "prima"}})});
        QVERIFY(FileBytes::write(e->album(), albumBytes));
        e->open();
        e->typeInto(0, column, "scritto");
        QTableView* grid = e->grid();
        // For editable columns the editor is still open when the export starts.
        QCOMPARE(grid->indexWidget(grid->currentIndex()) != nullptr, editable);

        e->exportAnswering(true, false);
        // The sheet has no number column, so grid column c is cells[c - 1]; this runs only for
        // columns 8, 11 and 12, so the index is never -1.
        QList<QByteArray> cells{"Alba", "", "", "", "", "", "", "", "", "", "", "prima"};
        if (editable)
            cells[column - 1] = "scritto";
        QCOMPARE(FileBytes::read(e->sheet()), SheetHead + sheetRow(cells) + SheetTail);
        // Typing changes the grid and the export file, never the album bytes.
        QCOMPARE(FileBytes::read(e->album()), albumBytes);
        if (editable)
            QCOMPARE(e->cell(0, column), "scritto");
    }

    void answers_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("opened");
        QTest::newRow("no to exporting") << false << false << false << false;
        QTest::newRow("no to opening") << true << false << true << false;
        QTest::newRow("yes to both") << true << true << true << true;
    }
    void answers()
    {
        QFETCH(bool, first);
        QFETCH(bool, second);
        QFETCH(bool, written);
        QFETCH(bool, opened);
        QVERIFY(FileBytes::write(e->album(), numberedAlbum(1)));
        // An earlier export that must survive a no to the first question.
        QVERIFY(FileBytes::write(e->sheet(), "earlier export"));
        e->open();
        e->exportAnswering(first, second);

        QStringList questions{firstQuestion};
        if (first)
            questions << secondQuestion;
        QCOMPARE(e->env.dialogs.messages(Kind::Confirm), questions);
        // No dialogs beyond the questions: one call for a no, two for a yes.
        QCOMPARE(e->env.dialogs.calls().size(), questions.size());
        const QByteArray sheet =
            SheetHead + sheetRow({"Scheda 1", "", "", "", "", "", "", "", "", "", "", ""}) +
            SheetTail;
        QCOMPARE(FileBytes::read(e->sheet()), written ? sheet : "earlier export");
        // The path is handed to the shell between double quotes.
        QCOMPARE(e->env.shell.opened, opened ? QStringList{'"' + e->sheet() + '"'} : QStringList());
        QVERIFY(e->window->isVisible());
    }

    // Something standing where the file goes: the message, no second question, nothing opened.
    void failedWriteShowsTheMessage()
    {
        QVERIFY(FileBytes::write(e->album(), numberedAlbum(3)));
        // A directory at the sheet's path makes the write fail.
        QVERIFY(QDir().mkpath(e->sheet()));
        e->open();
        e->env.dialogs.answerConfirm(true);
        e->click("cmdEsporta");
        QCOMPARE(e->env.dialogs.messages(Kind::Confirm), QStringList{firstQuestion});
        QCOMPARE(e->env.dialogs.messages(Kind::Plain), QStringList{failure});
        QCOMPARE(e->env.dialogs.calls().size(), 2);
        QVERIFY(QFileInfo(e->sheet()).isDir());
        // Only the blocking directory and the album are there, so the failed export leaves no
        // other file behind.
        QCOMPARE(filesIn(e->env.folder.path()),
                 QStringList({"Album_Fotografico.xls", "Viaggi.alb"}));
        QVERIFY(e->env.shell.opened.isEmpty());
    }

    void helpShowsTheExportText()
    {
        e->open();
        for (int opening = 0; opening < 2; ++opening) {
            // The handler is set again before each click and checks the help dialog while it is
            // open.
            e->env.dialogs.onModal([this](QDialog& help) {
                QCOMPARE(help.objectName(), "TfrmGuida");
                QCOMPARE(help.parentWidget(), e->window.get());
                QCOMPARE(control<QLabel>(help, "lblTitolo")->text(),
                         "Esportazione album fotografico in Microsoft Excel.");
                QCOMPARE(control<QPlainTextEdit>(help, "txtGuida")->toPlainText(),
                         HelpTexts::text(HelpTopic::Esportazione).replace("\r\n", "\n"));
            });
            e->click("cmdGuida");
        }
        QCOMPARE(e->env.dialogs.calls().size(), 2);
        QVERIFY(e->window->isVisible());
    }

    void exitCloses()
    {
        e->open();
        e->click("cmdEsci");
        QVERIFY(!e->window->isVisible());
        // Leaving asks nothing.
        QVERIFY(e->env.dialogs.calls().isEmpty());
    }

    void infoBar_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QPoint>("at"); // relative to `then`; its centre when null
        QTest::addColumn<QString>("text");
        const QString exportText = "Esporta l'archivio in formato Microsoft Excel.";
        // (2, 2) rather than (0, 0), which hover() would take as the centre.
        const QPoint corner(2, 2);
        QTest::newRow("export") << "cmdGuida"
                                << "cmdEsporta" << QPoint() << exportText;
        QTest::newRow("help") << "cmdEsporta"
                              << "cmdGuida" << QPoint()
                              << "Visualizza la pagina della guida sensibile al contesto.";
        QTest::newRow("exit") << "cmdEsporta"
                              << "cmdEsci" << QPoint() << "Esci da questo ambiente di lavoro.";
        QTest::newRow("header strip empties") << "cmdEsporta"
                                              << "shpSfondo" << QPoint(600, 60) << "";
        QTest::newRow("grid empties") << "cmdEsporta"
                                      << "grdRecords" << QPoint() << "";
        QTest::newRow("grid header empties") << "cmdEsporta"
                                             << "grdRecords" << QPoint(100, 8) << "";
        QTest::newRow("information bar empties") << "cmdEsci"
                                                 << "shpInfo" << corner << "";
        QTest::newRow("panel edge empties") << "cmdEsci"
                                            << "panContainer" << corner << "";
        QTest::newRow("window edge empties") << "cmdEsci"
                                             << "panContainer" << QPoint(-5, -5) << "";
        QTest::newRow("banner leaves it") << "cmdEsporta"
                                          << "imgLogo" << QPoint() << exportText;
        QTest::newRow("hand leaves it") << "cmdEsporta"
                                        << "icoHand" << QPoint() << exportText;
    }
    void infoBar()
    {
        QFETCH(QString, first);
        QFETCH(QString, then);
        QFETCH(QPoint, at);
        QFETCH(QString, text);
        e->open();
        e->hover("panContainer"); // the first movement only brings the pointer into the window
        e->hover(qPrintable(first));
        // The first hover sets a text and the second tests whether it changes.
        e->hover(qPrintable(then), at);
        QCOMPARE(e->info(), text);
    }
};

QTEST_MAIN(TestTfrmExpAlbum)
#include "tst_TfrmExpAlbum.moc"

/*
 * Tests the two card-output dialogs the album editor opens, preview (TfrmAnteprimaAlbum) and print
 * (TfrmStampaAlbum), using a fresh Editor fixture for each test. Each test queues scripts on the
 * environment's ScriptedDialogs in the order the windows will appear: first the output dialog,
 * then the report preview or printer answer that follows Stampa. The editor's command button is
 * clicked last, because it starts the modal chain that plays those scripts. Checks cover layout,
 * output of the on-screen card and photo without saving, placeholders for missing or undecodable
 * pictures, cancelling, and the failure warnings.
 */
#include "OutputFixtures.h"
#include "app/WindowSet.h"
#include "editor/ui/TfrmAlbum.h"
#include "kit/PhotoView.h"
#include "outputs/ui/TfrmAnteprimaAlbum.h"
#include "outputs/ui/TfrmStampaAlbum.h"
#include "report/ui/ReportPreview.h"
#include "support/FileBytes.h"
#include "support/PdfTools.h"
#include "support/TestEnvironment.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <stdexcept>

using Kind = ScriptedDialogs::Kind;
using namespace OutputFixtures;

namespace {

const QString PreviewFailure =
    "Attenzione: la visualizzazione dell'anteprima di stampa non è andata a buon fine.\n\r\n\r"
    "Si consiglia di ridurre le dimensioni della foto.";
const QString PrintFailure = "Attenzione: la stampa non è andata a buon fine.\n\r\n\r"
                             "Si consiglia di ridurre le dimensioni della foto.";
// The print windows' own placeholder, drawn at four times the size of their hidden picture.
const QSize PlaceholderSize(1188, 736);

// Encodes a solid-colour picture of the given size as JPEG bytes, so the fixtures need no picture
// files.
QByteArray jpeg(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return buffer.data();
}

// Reads a named element on the preview's first page, with its lines joined by newlines. The
// element must exist on page 0.
QString sheetText(const ReportPreview& preview, const char* name)
{
    return preview.pages()[0].find(QLatin1String(name))->lines().join('\n');
}

const Photo& sheetPhoto(const ReportPreview& preview)
{
    // The photo placed on the first page of the sheet.
    return preview.pages()[0].find(u"imgLogo")->picture();
}

void click(QDialog& window, const char* name)
{
    control<QPushButton>(window, name)->click();
}

} // namespace

// The editor of the album Viaggi on its stored card 1, which has a photo of 300 x 200.
struct Editor
{
    // Members are initialised in declaration order: windows needs env's context and window needs
    // windows, so reordering them would use one before it exists.
    TestEnvironment env;
    WindowSet windows{env.context};
    TfrmAlbum& window = windows.album();

    Editor()
    {
        // Writes a one-card album and its photo at Album_Fotografico/Viaggi_Foto_1.jpg, then opens
        // the album and goes to the first card, so stored card 1 is on screen.
        FileBytes::write(env.path("Viaggi.alb"), albumOf({card({{SchedaField::Titolo, "Gita"},
                                                                {SchedaField::Data, "12/08/2021"},
                                                                {SchedaField::Location, "Como"},
                                                                {SchedaField::Note, "salvata"}})}));
        QDir().mkpath(env.path("Album_Fotografico"));
        FileBytes::write(env.path("Album_Fotografico/Viaggi_Foto_1.jpg"),
                         jpeg({300, 200}, Qt::darkGreen));
        window.setAlbum(env.path("Viaggi.alb"), "Viaggi");
        window.present();
        command("cmdPrimo");
    }

    QLineEdit* edit(const char* name) const { return control<QLineEdit>(window, name); }
    void command(const char* name) const { control<QAbstractButton>(window, name)->click(); }
    const Photo& photo(const char* view) const { return control<PhotoView>(window, view)->photo(); }
    // Edits the card on screen without saving it.
    void editCard() const
    {
        // The spaces around the title let the tests check that the output trims it while the
        // editor keeps it as typed, and the cleared date checks an empty field.
        edit("txtTitolo")->setText("  Gita al lago [bozza] ");
        edit("txtNote")->setText("non salvata");
        edit("txtData")->clear();
    }
    // The next window the editor opens: checks its name, then acts in it.
    void inWindow(const QString& name, std::function<void(QDialog&)> act)
    {
        // name and act are captured by value because the script runs later, inside the modal loop,
        // after inWindow has returned.
        env.dialogs.onModal([name, act](QDialog& window) {
            QCOMPARE(window.objectName(), name);
            act(window);
            // Whatever happened, the window has closed itself.
            QVERIFY(!window.isVisible());
        });
    }
};

class TestCardOutputWindows : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Editor> e;

private slots:
    // Every test starts with a fresh folder, album file and editor.
    void init() { e = std::make_unique<Editor>(); }
    void cleanup()
    {
        QVERIFY(e->env.dialogs.scriptDone());
        // The editor is hidden and destroyed before the check, so any window still visible was
        // left by the test.
        e->window.hide();
        e.reset();
        QCOMPARE(visibleWindows(), QStringList());
    }

    void theWindowsAreBuiltToTheirDesign_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("geometry");
        const auto row = [](const char* command, const char* window, const char* caption,
                            const char* control, QRect geometry) {
            QTest::addRow("%s %s", window, control)
                << command << window << caption << control << geometry;
        };
        // These controls sit at the same place in both dialogs, so each one gets a row for the
        // preview and a row for the print dialog.
        const std::pair<const char*, QRect> common[] = {{"shpSfondo", {18, 18, 326, 215}},
                                                        {"imgLogo01", {280, 31, 51, 81}},
                                                        {"btnAnnulla", {18, 243, 145, 28}},
                                                        {"btnStampa", {200, 243, 145, 28}}};
        for (const auto& [control, geometry] : common) {
            row("cmdAnteprima", "TfrmAnteprimaAlbum", " Anteprima di stampa", control, geometry);
            row("cmdStampa", "TfrmStampaAlbum", " Stampa scheda", control, geometry);
        }
        const std::pair<const char*, QRect> preview[] = {{"icoInf01", {28, 28, 225, 83}},
                                                         {"shpSepara", {26, 120, 311, 6}},
                                                         {"imgSezione04", {30, 140, 66, 69}},
                                                         {"icoInf02", {112, 140, 209, 67}}};
        for (const auto& [control, geometry] : preview)
            row("cmdAnteprima", "TfrmAnteprimaAlbum", " Anteprima di stampa", control, geometry);
        const std::pair<const char*, QRect> print[] = {{"icoInf01", {28, 28, 240, 83}},
                                                       {"shpSepara", {26, 120, 311, 4}},
                                                       {"imgSezione04", {30, 140, 82, 72}},
                                                       {"icoInf02", {122, 140, 206, 71}}};
        for (const auto& [control, geometry] : print)
            row("cmdStampa", "TfrmStampaAlbum", " Stampa scheda", control, geometry);
    }
    void theWindowsAreBuiltToTheirDesign()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, control);
        QFETCH(QRect, geometry);
        e->env.dialogs.onModal([&](QDialog& shown) {
            QCOMPARE(shown.objectName(), window);
            QCOMPARE(shown.windowTitle(), caption);
            QCOMPARE(shown.size(), QSize(364, 287));
            QCOMPARE(shown.minimumSize(), shown.maximumSize());
            QVERIFY(!(shown.windowFlags() & Qt::WindowCloseButtonHint));
            // The dialog's own box, placed at its position, must be centred on the editor's frame.
            QVERIFY(shown.rect().translated(shown.pos()).center() ==
                    e->window.frameGeometry().center());
            const QWidget* placed = ::control<QWidget>(shown, control);
            QCOMPARE(placed->geometry(), geometry);
            QCOMPARE(::control<QPushButton>(shown, "btnAnnulla")->text(), "Annulla");
            QCOMPARE(::control<QPushButton>(shown, "btnStampa")->text(),
                     window == "TfrmStampaAlbum" ? "Stampa" : "Mostra anteprima");
            QCOMPARE(::control<QPushButton>(shown, "btnStampa")->cursor().shape(),
                     Qt::PointingHandCursor);
            click(shown, "btnAnnulla");
        });
        // Clicking the command opens the dialog, which plays the script queued above.
        e->command(qPrintable(command));
    }

    // The sheet shows the card as it is on screen, unsaved edits included, and the photo the
    // editor shows; nothing is written back or saved.
    void thePreviewShowsTheCardAsOnScreen()
    {
        e->editCard();
        const QByteArray album = FileBytes::read(e->env.path("Viaggi.alb"));
        // Scripts play in queue order: first the output dialog, then the report preview its Stampa
        // button opens.
        e->inWindow("TfrmAnteprimaAlbum", [](QDialog& window) { click(window, "btnStampa"); });
        e->env.dialogs.onModal([this](QDialog& shown) {
            const auto& preview = dynamic_cast<ReportPreview&>(shown);
            QCOMPARE(preview.pages().size(), 1);
            QCOMPARE(sheetText(preview, "txtTitolo"), "Gita al lago [bozza]");
            QCOMPARE(sheetText(preview, "txtNote"), "non salvata");
            // With the date cleared, only the label remains.
            QCOMPARE(sheetText(preview, "txtData"), "Data scatto: ");
            QCOMPARE(sheetText(preview, "txtLocation"), "Como");
            QCOMPARE(sheetText(preview, "txtNome"), "Viaggi");
            QVERIFY(sheetPhoto(preview).sameAs(e->photo("imgFoto")));
            QCOMPARE(sheetPhoto(preview).size(), QSize(300, 200));
            control<QAction>(shown, "actChiudi")->trigger();
        });
        e->command("cmdAnteprima");
        // Afterwards there is no warning, the field still holds the untrimmed text, the album file
        // is byte-for-byte unchanged, and only the editor is open.
        QCOMPARE(e->env.dialogs.messages(Kind::Warning), QStringList());
        QCOMPARE(e->edit("txtTitolo")->text(), "  Gita al lago [bozza] ");
        QCOMPARE(FileBytes::read(e->env.path("Viaggi.alb")), album);
        QCOMPARE(visibleWindows(), QStringList{"TfrmAlbum"});
    }

    void thePrintedSheetIsTheCardAsOnScreen()
    {
        e->editCard();
        const QString pdf = e->env.path("scheda.pdf");
        e->inWindow("TfrmStampaAlbum", [](QDialog& window) { click(window, "btnStampa"); });
        // The printer dialog is answered with a PDF path, so the print lands in a file that can be
        // inspected.
        e->env.dialogs.answerPrinter(pdf);
        e->command("cmdStampa");
        QCOMPARE(e->env.dialogs.messages(Kind::Warning), QStringList());
        // The second recorded dialog call, after the output window at index 0, carries this text.
        QCOMPARE(e->env.dialogs.calls()[1].text, "Scheda album fotografico");
        QVERIFY(QFile(pdf).size() > 0);
        // The text and picture checks need external tools, so without them the test skips rather
        // than fails, after the file's size has already been checked.
        if (!PdfTools::installed("pdftotext") || !PdfTools::installed("pdfimages"))
            QSKIP("poppler-utils are not installed");
        const QString text = PdfTools::text(pdf);
        for (const char* printed :
             {"Gita al lago [bozza]", "non salvata", "Viaggi", "Como", "GENERE FOTOGRAFICO"})
            QVERIFY2(text.contains(printed), printed);
        // The photo at its own 300 x 200 pixels, not the copy on screen.
        QCOMPARE(PdfTools::pictureSizes(pdf), QStringList{"300 x 200"});
    }

    // A card without a photo prints the picture the editor shows in its place.
    void aCardWithoutPhotoPrintsTheEditorsPlaceholder()
    {
        // A new card has no photo, so the editor shows imgBianco in its place.
        e->command("cmdNuovo");
        e->edit("txtTitolo")->setText("Nuova");
        e->inWindow("TfrmAnteprimaAlbum", [](QDialog& window) { click(window, "btnStampa"); });
        e->env.dialogs.onModal([this](QDialog& shown) {
            const auto& preview = dynamic_cast<ReportPreview&>(shown);
            QCOMPARE(sheetText(preview, "txtTitolo"), "Nuova");
            QVERIFY(sheetPhoto(preview).sameAs(e->photo("imgBianco")));
        });
        e->command("cmdAnteprima");
    }

    // The window's own placeholder stands in only for a picture that cannot be copied.
    void aPictureThatCannotBeCopiedLeavesThePlaceholder_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<bool>("copied");
        const QByteArray good = jpeg({40, 30}, Qt::blue);
        QTest::newRow("a photo") << good << true;
        QTest::newRow("no picture") << QByteArray() << false;
        // The header reads, the picture does not: its quantisation tables became comments.
        QTest::newRow("undecodable") << QByteArray(good).replace("\xFF\xDB", "\xFF\xFE") << false;
    }
    void aPictureThatCannotBeCopiedLeavesThePlaceholder()
    {
        QFETCH(QByteArray, picture);
        QFETCH(bool, copied);
        // The bytes are decoded here, before any window sees them.
        const Photo photo = Photo::fromJpegBytes(picture);
        // A picture that does not decode is refused as it is read.
        QCOMPARE(photo.isNull(), !copied);
        // The dialog is built directly with the photo rather than through the editor, so the
        // picture under test is exactly the one given.
        TfrmAnteprimaAlbum window(&e->window, e->env.context, "Viaggi", {}, photo);
        e->env.dialogs.onModal([](QDialog& shown) { click(shown, "btnStampa"); });
        e->env.dialogs.onModal([&](QDialog& shown) {
            const Photo& printed = sheetPhoto(dynamic_cast<ReportPreview&>(shown));
            QCOMPARE(printed.sameAs(photo), copied);
            if (!copied)
                QCOMPARE(printed.size(), PlaceholderSize);
        });
        // runModal plays the first queued script on this window and the second on the preview that
        // its Stampa opens.
        e->env.dialogs.runModal(window);
    }

    void annullaPutsNothingOut_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("preview") << "cmdAnteprima"
                                 << "TfrmAnteprimaAlbum";
        QTest::newRow("print") << "cmdStampa"
                               << "TfrmStampaAlbum";
    }
    void annullaPutsNothingOut()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        e->inWindow(window, [](QDialog& shown) {
            click(shown, "btnAnnulla");
            // Annulla closes the dialog as rejected.
            QCOMPARE(shown.result(), int(QDialog::Rejected));
        });
        e->command(qPrintable(command));
        QCOMPARE(e->env.dialogs.calls().size(), 1); // no printer dialog, no preview
        // The folder holds only the album, so no PDF or other file was written.
        QCOMPARE(QDir(e->env.folder.path()).entryList(QDir::Files), QStringList{"Viaggi.alb"});
    }

    void cancellingThePrinterDialogPrintsNothing()
    {
        e->inWindow("TfrmStampaAlbum", [](QDialog& window) { click(window, "btnStampa"); });
        // An empty path answers the printer dialog as cancelled.
        e->env.dialogs.answerPrinter(QString());
        e->command("cmdStampa");
        // The printer dialog was the last call: nothing followed it, not even a warning.
        QCOMPARE(e->env.dialogs.calls().last().kind, Kind::Printer);
        QCOMPARE(e->env.dialogs.messages(Kind::Warning), QStringList());
        QCOMPARE(QDir(e->env.folder.path()).entryList(QDir::Files), QStringList{"Viaggi.alb"});
    }

    void aPrintThatFailsIsReported()
    {
        e->inWindow("TfrmStampaAlbum", [](QDialog& window) { click(window, "btnStampa"); });
        // A path inside a folder that does not exist makes writing fail, which must give the print
        // warning and no error.
        e->env.dialogs.answerPrinter(e->env.path("manca/scheda.pdf"));
        e->command("cmdStampa");
        QCOMPARE(e->env.dialogs.messages(Kind::Warning), QStringList{PrintFailure});
        QCOMPARE(e->env.dialogs.messages(Kind::Error), QStringList());
    }

    void aPreviewThatFailsIsReported()
    {
        e->inWindow("TfrmAnteprimaAlbum", [](QDialog& window) { click(window, "btnStampa"); });
        // A script that throws when the preview is shown makes showing it fail, and the editor
        // must turn this into the preview warning rather than an error.
        e->env.dialogs.onModal([](QDialog&) { throw std::runtime_error("out of memory"); });
        e->command("cmdAnteprima");
        QCOMPARE(e->env.dialogs.messages(Kind::Warning), QStringList{PreviewFailure});
        QCOMPARE(e->env.dialogs.messages(Kind::Error), QStringList());
    }
};

QTEST_MAIN(TestCardOutputWindows)
#include "tst_CardOutputWindows.moc"

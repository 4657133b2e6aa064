/*
 * Drives the print preview dialog through the scripted dialogs of the test environment: preview()
 * opens ReportPreview modally, and the script given to it runs while the dialog is up. The script
 * reaches toolbar actions, the zoom box, the page label and the scroll area by object name through
 * Shown. The tests cover the opening state, the painted page, page tracking while scrolling, zoom
 * steps and fitting, full screen, and printing to a PDF file from the toolbar. init() and
 * cleanup() give each test a fresh environment and check afterwards that every scripted answer was
 * used and no window is left visible.
 */
#include "ReportFixtures.h"
#include "report/ui/PreviewPages.h"
#include "report/ui/ReportPreview.h"
#include "support/PdfTools.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <functional>

using Kind = ScriptedDialogs::Kind;
using namespace ReportFixtures;

namespace {

// The preview's controls, reached as a script reaches them while the preview is up.
struct Shown
{
    // A reference to the dialog while it is modal, so a Shown is only usable inside the script.
    QDialog& preview;

    PreviewPages* pages() const { return control<PreviewPages>(preview, "pagPagine"); }
    QComboBox* zoom() const { return control<QComboBox>(preview, "cmbZoom"); }
    QString pageNumber() const { return control<QLabel>(preview, "lblPagina")->text(); }
    QScrollArea* scroll() const { return control<QScrollArea>(preview, "scrPagine"); }
    void trigger(const char* action) const { control<QAction>(preview, action)->trigger(); }
};

} // namespace

class TestReportPreview : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    QWidget owner;

    // Opens the preview of report as the windows do, runs the script while it is up.
    void preview(const Report& report, const std::function<void(const Shown&)>& script)
    {
        ReportPreview window(&owner, env->context, report);
        // The handler must be registered before runModal because the script runs from inside the
        // modal loop; it captures script by reference, which lives until runModal returns.
        env->dialogs.onModal([&](QDialog& shown) { script(Shown{shown}); });
        env->dialogs.runModal(window);
    }

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup()
    {
        // Checked before the reset, while the environment still exists: every scripted answer must
        // have been consumed.
        QVERIFY(env->dialogs.scriptDone());
        env.reset();
        // Destroying the environment must leave no window open, for instance a preview left behind
        // by a failed script.
        QCOMPARE(visibleWindows(), QStringList());
    }

    void opensAtFullSizeOnTheFirstPage_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QString>("pageNumber");
        QTest::addColumn<QString>("caption");
        // A4 at 96 pixels an inch.
        QTest::newRow("card sheet") << 0 << QSize(794, 1123) << "Pagina 1 di 1"
                                    << " Anteprima di stampa - Scheda album fotografico";
        // 150 lines of the summary take 3 pages.
        QTest::newRow("long summary") << 150 << QSize(1123, 794) << "Pagina 1 di 3"
                                      << " Anteprima di stampa - Riepilogo dati";
    }
    void opensAtFullSizeOnTheFirstPage()
    {
        QFETCH(int, lines);
        QFETCH(QSize, page);
        QFETCH(QString, pageNumber);
        QFETCH(QString, caption);
        const Report report = lines == 0 ? cardSheet() : summaryOf(lines);
        preview(report, [&](const Shown& shown) {
            QCOMPARE(shown.preview.windowTitle(), caption);
            QVERIFY(shown.preview.windowState() & Qt::WindowMaximized);
            QCOMPARE(shown.pages()->pageCount(), report.preparedPages().size());
            QCOMPARE(shown.pageNumber(), pageNumber);
            QCOMPARE(shown.zoom()->currentText(), "100 %");
            QCOMPARE(shown.pages()->pageRect(0).size(), page);
            // Closing through the toolbar action hides and accepts the dialog, checked while still
            // inside the modal loop.
            shown.trigger("actChiudi");
            QVERIFY(!shown.preview.isVisible());
            QCOMPARE(shown.preview.result(), int(QDialog::Accepted));
        });
        QCOMPARE(env->dialogs.calls().size(), 1);
        // The preview is recorded as a single modal call whose text is ReportPreview.
        QCOMPARE(env->dialogs.calls()[0].text, "ReportPreview");
    }

    // What is on screen is the prepared page: at 100 % a millimetre is 96 / 25.4 pixels.
    void showsThePagesAsPainted()
    {
        preview(cardSheet(Qt::red), [](const Shown& shown) {
            PreviewPages* pages = shown.pages();
            const QImage image = pages->grab(pages->pageRect(0)).toImage();
            const auto at = [&image](qreal x, qreal y) {
                // Converts paper millimetres to pixels of the grabbed page at 100 %, e.g. 105 mm ×
                // 96 / 25.4 = 396.9, rounded to 397.
                return QColor(image.pixel(qRound(x * 96 / 25.4), qRound(y * 96 / 25.4)));
            };
            QCOMPARE(at(3, 3), QColor(Qt::white));       // margin
            QCOMPARE(at(105, 19), QColor(65, 105, 225)); // the title bar
            QCOMPARE(at(105, 114), QColor(Qt::red));     // the photo
            QCOMPARE(at(5, 114), QColor(Qt::white));     // beside the photo
        });
    }

    void scrollingShowsThePageNumber()
    {
        preview(summaryOf(150), [](const Shown& shown) {
            // A 700 pixel high window shows only part of the summary, so the scroll bar has a
            // range to move through.
            shown.preview.resize(1000, 700);
            QScrollBar* bar = shown.scroll()->verticalScrollBar();
            // Moving the scroll bar alone, with no other call, must update the page label.
            bar->setValue(shown.pages()->pageRect(1).top());
            QCOMPARE(shown.pageNumber(), "Pagina 2 di 3");
            bar->setValue(bar->maximum());
            QCOMPARE(shown.pageNumber(), "Pagina 3 di 3");
        });
    }

    void zoomsInStepsAndToTheWindow()
    {
        preview(cardSheet(), [](const Shown& shown) {
            shown.preview.resize(1000, 700);
            const auto zoomed = [&](const char* action, const char* expected) {
                shown.trigger(action);
                QCOMPARE(shown.zoom()->currentText(), QString(expected));
            };
            zoomed("actZoomPiu", "125 %");
            // The page width scales with the zoom: 793.7 × 1.25 = 992.1, rounded to 992 px.
            QCOMPARE(shown.pages()->pageRect(0).width(), qRound(210 * 96 / 25.4 * 1.25));
            zoomed("actZoomMeno", "100 %");
            zoomed("actZoomMeno", "75 %");
            zoomed("actZoomMeno", "50 %");
            zoomed("actZoomMeno", "25 %");
            zoomed("actZoomMeno", "25 %"); // the smallest stays
            // At 25 %: 793.7 × 0.25 = 198.4, rounded to 198 px.
            QCOMPARE(shown.pages()->pageRect(0).width(), qRound(210 * 96 / 25.4 * 0.25));

            const QSize area = shown.scroll()->viewport()->size();
            shown.zoom()->setCurrentText("Larghezza pagina");
            // The fitted page leaves 32 px of the viewport unused across the width, or across the
            // height for the whole page.
            QCOMPARE(shown.pages()->pageRect(0).width(), area.width() - 32);
            shown.zoom()->setCurrentText("Pagina intera");
            QCOMPARE(shown.pages()->pageRect(0).height(), area.height() - 32);
            // From a fitted zoom the steps go on from where it is.
            const qreal fitted = shown.pages()->zoom();
            shown.trigger("actZoomPiu");
            QVERIFY(shown.pages()->zoom() > fitted);

            shown.zoom()->setCurrentText("400 %");
            // 400 % is the largest step, so zooming in again keeps it.
            zoomed("actZoomPiu", "400 %"); // the largest stays
        });
    }

    void fullScreenAndBack()
    {
        preview(cardSheet(), [](const Shown& shown) {
            shown.trigger("actSchermoIntero");
            QVERIFY(shown.preview.windowState() & Qt::WindowFullScreen);
            shown.trigger("actSchermoIntero");
            QVERIFY(!(shown.preview.windowState() & Qt::WindowFullScreen));
            // Leaving full screen brings back the maximised state the preview opened with.
            QVERIFY(shown.preview.windowState() & Qt::WindowMaximized);
        });
    }

    void printsFromTheToolbarAndStaysOpen()
    {
        const QString pdf = env->path("riepilogo.pdf");
        // The printer dialog will be answered with this path, so printing writes a PDF there.
        env->dialogs.answerPrinter(pdf);
        preview(summaryOf(150), [&](const Shown& shown) {
            shown.trigger("actStampa");
            QVERIFY(shown.preview.isVisible());
        });
        QCOMPARE(env->dialogs.calls().last().kind, Kind::Printer);
        QVERIFY(QFile(pdf).size() > 0);
        if (!PdfTools::installed("pdftotext"))
            QSKIP("pdftotext is not installed");
        const QString text = PdfTools::text(pdf);
        // pdftotext ends each page with a form feed, so 3 form feeds mean three pages.
        QCOMPARE(text.count('\f'), 3);
        QVERIFY(text.contains("Riga 001"));
        QVERIFY(text.contains("Riga 150"));
    }

    void aPrintingFailureIsReportedAndThePreviewStays()
    {
        const QString unwritable = env->path("manca/riepilogo.pdf");
        // A path inside a subfolder the test does not create, so the PDF cannot be written.
        env->dialogs.answerPrinter(unwritable);
        preview(cardSheet(), [&](const Shown& shown) {
            shown.trigger("actStampa");
            QVERIFY(shown.preview.isVisible());
        });
        // The failure comes back as one error message naming the path in quotes, and the preview
        // stays open.
        QCOMPARE(env->dialogs.messages(Kind::Error),
                 QStringList{"Attenzione: la stampa su \"" + unwritable +
                             "\" non è andata a buon fine."});
    }
};

QTEST_MAIN(TestReportPreview)
#include "tst_ReportPreview.moc"

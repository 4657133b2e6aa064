#include "Measure.h"
#include "OverviewScenarios.h"
#include "editor/AlbumAccess.h"
#include "editor/ImportOrder.h"
#include "editor/PhotoImport.h"
#include "editor/ui/PhotoImportRun.h"
#include "kit/AppContext.h"
#include "outputs/ExcelSheet.h"
#include "outputs/ExportTable.h"
#include "outputs/ui/TfrmExpAlbum.h"
#include "search/ui/TfrmTrovaAlbum.h"
#include "storage/Photo.h"
#include "storage/TScheda.h"
#include "tools/QuietServices.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>

// Runs one scenario of bench/run_all.sh in this process and prints, on one line, the best
// time of one step in milliseconds, wall then CPU, and the process's peak memory in KiB.
// Usage: pellicora_perf SCENARIO ARGUMENTS...; RUNS (default 5) sets the number of runs.

namespace {

// The editor's picture view.
constexpr QSize EditorBox(614, 410);

using Arguments = QStringList;

struct Scenario
{
    const char* arguments;
    Measure::Figure (*run)(const Arguments&, int runs);
};

void check(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(what);
}

void checkFits(const QImage& image)
{
    check(!image.isNull() && image.width() <= EditorBox.width() &&
              image.height() <= EditorBox.height() &&
              (image.width() == EditorBox.width() || image.height() == EditorBox.height()),
          "la foto non è stata disegnata alla misura del riquadro");
}

qint64 cardsIn(const QString& album)
{
    return QFileInfo(album).size() / TScheda::Size;
}

// The editor showing a photo file: read, decoded at the size of its view.
Measure::Figure photoView(const Arguments& arguments, int runs)
{
    QImage shown;
    const Measure::Figure figure =
        Measure::bestOf(runs, 1, [&] { shown = Photo::fromFile(arguments[0]).render(EditorBox); });
    checkFits(shown);
    return figure;
}

// What the editor would do without reduced decoding: the whole picture, then scaled.
Measure::Figure photoFull(const Arguments& arguments, int runs)
{
    QImage shown;
    const Measure::Figure figure = Measure::bestOf(runs, 1, [&] {
        QImageReader reader(arguments[0]);
        reader.setAutoTransform(true);
        shown = reader.read().scaled(EditorBox, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    });
    checkFits(shown);
    return figure;
}

// Saving a card whose photo was loaded from the file: read and stored as the photo's JPEG.
Measure::Figure photoSave(const Arguments& arguments, int runs)
{
    bool saved = false;
    const Measure::Figure figure = Measure::bestOf(
        runs, 1, [&] { saved = Photo::fromFile(arguments[0]).saveJpeg(arguments[1]); });
    check(saved && QImageReader(arguments[1]).size() == QImageReader(arguments[0]).size(),
          "la foto non è stata salvata");
    return figure;
}

// Browsing in the editor: one command from a position, which reads one card.
Measure::Figure browse(const Arguments& arguments, int runs)
{
    static const std::map<QString, AlbumAccess::Move> Commands = {
        {QStringLiteral("first"), AlbumAccess::Move::First},
        {QStringLiteral("previous"), AlbumAccess::Move::Previous},
        {QStringLiteral("next"), AlbumAccess::Move::Next},
        {QStringLiteral("last"), AlbumAccess::Move::Last}};
    const auto command = Commands.find(arguments[1]);
    check(command != Commands.end(), "comando sconosciuto: first, previous, next o last");
    const QString& album = arguments[0];
    const qint64 from = arguments[2].toLongLong();
    TScheda card;
    AlbumAccess::MoveStep step{AlbumAccess::MoveStep::Outcome::Stay};
    const Measure::Figure figure = Measure::bestOf(
        runs, 2000, [&] { step = AlbumAccess::move(album, command->second, from, card); });
    check(step.outcome == AlbumAccess::MoveStep::Outcome::Show, "nessuna scheda letta");
    std::fprintf(stderr, "scheda %lld\n", step.position);
    return figure;
}

// The export window from its creation until its first screenful of grid is drawn.
Measure::Figure exportWindow(const Arguments& arguments, int runs)
{
    const QTemporaryDir folder;
    QuietServices services(QSize(1920, 1080));
    AppContext context{folder.path() + QLatin1Char('/'), services, services, services};
    int rows = 0;
    const Measure::Figure figure = Measure::bestOf(runs, 1, [&] {
        TfrmExpAlbum window(nullptr, context, arguments[0]);
        window.show();
        check(!window.grab().isNull(), "la finestra non è stata disegnata");
        rows = window.findChild<QAbstractItemView*>()->model()->rowCount();
        window.hide();
    });
    check(rows == cardsIn(arguments[0]), "la griglia non ha ogni scheda");
    return figure;
}

// The export command of the window, over the grid it has filled.
Measure::Figure exportWrite(const Arguments& arguments, int runs)
{
    ExportTable table;
    check(table.fill(arguments[0]), "album non letto");
    const Measure::Figure figure =
        Measure::bestOf(runs, 1, [&] { ExcelSheet::save(table, arguments[1]); });
    check(QFileInfo(arguments[1]).size() > 0, "foglio non scritto");
    return figure;
}

// The find window over an album, shown, its search not yet run.
class FindWindow
{
public:
    explicit FindWindow(const QString& album)
        : m_context{m_folder.path() + QLatin1Char('/'), m_services, m_services, m_services},
          m_window(nullptr, m_context, album, Opener::Album)
    {
        m_window.show();
    }

    // "Cerca" with every criterion blank: every card is a hit.
    void search() { m_window.findChild<QPushButton*>(QStringLiteral("btnCerca"))->click(); }
    QListView& list() { return *m_window.findChild<QListView*>(QStringLiteral("lstRecords")); }
    QWidget& window() { return m_window; }

private:
    QTemporaryDir m_folder;
    QuietServices m_services{QSize(1920, 1080)};
    AppContext m_context;
    TfrmTrovaAlbum m_window;
};

// From the click on "Cerca" with every criterion blank until the list of every card is
// drawn. The memory printed is what the search added to the peak of the window shown empty.
Measure::Figure findWindow(const Arguments& arguments, int runs)
{
    std::unique_ptr<FindWindow> find;
    long emptyKb = 0;
    Measure::Figure figure = Measure::bestOf(
        runs, 1,
        [&] {
            find->search();
            check(!find->window().grab().isNull(), "la finestra non è stata disegnata");
        },
        [&] {
            find.reset();
            find = std::make_unique<FindWindow>(arguments[0]);
            if (emptyKb == 0)
                emptyKb = Measure::peakKb();
        });
    check(find->list().model()->rowCount() == cardsIn(arguments[0]), "la lista non ha ogni scheda");
    figure.peakKb -= emptyKb;
    return figure;
}

// The filled list scrolled from its first line to its last and drawn.
Measure::Figure findScroll(const Arguments& arguments, int runs)
{
    FindWindow find(arguments[0]);
    find.search();
    QListView& list = find.list();
    check(list.model()->rowCount() == cardsIn(arguments[0]), "la lista non ha ogni scheda");
    const QModelIndex last = list.model()->index(list.model()->rowCount() - 1, 0);
    const Measure::Figure figure = Measure::bestOf(
        runs, 1,
        [&] {
            list.scrollToBottom();
            check(!list.viewport()->grab().isNull(), "la lista non è stata disegnata");
        },
        [&] {
            list.scrollToTop();
            list.viewport()->grab();
        });
    check(list.viewport()->rect().intersects(list.visualRect(last)), "l'ultima riga non si vede");
    return figure;
}

// Makes every picture of a folder a new card of an empty album, as the card editor's import
// does, its progress dialog included; each run starts again from an empty album.
Measure::Figure importWindow(const Arguments& arguments, int runs)
{
    const QStringList photos = ImportOrder::byDateTaken(ImportOrder::picturesIn(arguments[0]));
    check(!photos.isEmpty(), "nessuna foto da importare");
    const QString programFolder = QDir(arguments[1]).absolutePath() + u'/';
    const QString albumPath = programFolder + QStringLiteral("Servizio.alb");
    QWidget editor;
    editor.resize(996, 692);
    editor.show();
    PhotoImport import(programFolder, albumPath, QStringLiteral("Servizio"));
    return Measure::bestOf(
        runs, 1,
        [&] {
            const PhotoImportRun::Result result = PhotoImportRun::run(editor, import, photos);
            check(result.added == photos.size(), "non tutte le foto sono state importate");
        },
        [&] {
            QDir(programFolder + QStringLiteral("Album_Fotografico")).removeRecursively();
            QFile album(albumPath);
            check(album.open(QIODevice::WriteOnly | QIODevice::Truncate), "album non creato");
        });
}

const std::map<QString, Scenario> Scenarios = {
    {QStringLiteral("photo-view"), {"FOTO", photoView}},
    {QStringLiteral("photo-full"), {"FOTO", photoFull}},
    {QStringLiteral("photo-save"), {"FOTO USCITA.jpg", photoSave}},
    {QStringLiteral("browse"), {"ALBUM.alb first|previous|next|last POSIZIONE", browse}},
    {QStringLiteral("export-window"), {"ALBUM.alb", exportWindow}},
    {QStringLiteral("export-write"), {"ALBUM.alb USCITA.xls", exportWrite}},
    {QStringLiteral("find-window"), {"ALBUM.alb", findWindow}},
    {QStringLiteral("find-scroll"), {"ALBUM.alb", findScroll}},
    {QStringLiteral("import-window"), {"CARTELLA_FOTO CARTELLA_PROGRAMMA", importWindow}},
    {QStringLiteral("overview-open"), {"ALBUM.alb", OverviewScenarios::open}},
    {QStringLiteral("overview-end"), {"ALBUM.alb", OverviewScenarios::end}},
    {QStringLiteral("overview-photos"), {"ALBUM.alb cold|warm", OverviewScenarios::firstScreen}},
    {QStringLiteral("overview-pause"), {"ALBUM.alb", OverviewScenarios::longestPause}},
};

int usage()
{
    std::fputs("uso: pellicora_perf SCENARIO ARGOMENTI\n", stderr);
    for (const auto& [name, scenario] : Scenarios)
        std::fprintf(stderr, "  %s %s\n", qPrintable(name), scenario.arguments);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    if (arguments.isEmpty())
        return usage();
    const auto scenario = Scenarios.find(arguments.takeFirst());
    if (scenario == Scenarios.end() ||
        arguments.size() != QString::fromLatin1(scenario->second.arguments).count(u' ') + 1)
        return usage();
    const int runs = qEnvironmentVariableIsSet("RUNS") ? qEnvironmentVariableIntValue("RUNS") : 5;
    try {
        const Measure::Figure figure = scenario->second.run(arguments, std::max(runs, 1));
        std::printf("%.6g %.6g %ld\n", figure.wallMs, figure.cpuMs, figure.peakKb);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pellicora_perf: %s\n", error.what());
        return 1;
    }
}

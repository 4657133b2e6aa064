/*
 * Runs the album overview window through timed scenarios. Each scenario builds a Setting, which
 * fixes the album's folder, gives the run its own thumbnail cache, and supplies silent services.
 * It then times the scenario's step with Measure::bestOf, using the untimed prepare step to
 * destroy the window or reset the view between runs. Afterwards it checks the result on screen and
 * throws std::runtime_error when a check fails.
 */
#include "OverviewScenarios.h"

#include "catalogue/AlbumNaming.h"
#include "kit/AppContext.h"
#include "overview/ProviniModel.h"
#include "overview/ui/ProviniDelegate.h"
#include "overview/ui/TfrmProvini.h"
#include "storage/TScheda.h"
#include "tools/QuietServices.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

namespace OverviewScenarios {

namespace {

// The message of the thrown exception is the text passed in.
void check(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(what);
}

// The album's program folder and a thumbnail cache of the scenario's own.
class Setting
{
public:
    // The program folder is the album's own folder, with a trailing slash; one QuietServices
    // object serves as dialogs, shell and screen.
    explicit Setting(const QString& album)
        : m_album(QFileInfo(album).absoluteFilePath()),
          m_context{QFileInfo(m_album).absolutePath() + u'/', m_services, m_services, m_services}
    {
        check(m_cache.isValid(), "cartella temporanea non creata");
        // Points the thumbnail cache at the temporary folder, so no run reads or writes the user's
        // own cache.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
    }

    // current is a card number starting at 1, and the window opens with that card selected.
    std::unique_ptr<TfrmProvini> window(qint64 current)
    {
        return std::make_unique<TfrmProvini>(
            nullptr, m_context, m_album, AlbumNaming::albumNameOf(QFileInfo(m_album).fileName()),
            current);
    }
    // Clears only the thumbnails under the cache folder, so the next run starts cold.
    void emptyCache() { QDir(m_cache.path() + QStringLiteral("/thumbnails")).removeRecursively(); }

private:
    QString m_album;
    QTemporaryDir m_cache;
    QuietServices m_services{QSize(1280, 1024)};
    // Declared after m_album and m_services because its initializer reads both, and members are
    // built in declaration order.
    AppContext m_context;
};

QListView& grid(const TfrmProvini& window)
{
    // Finds the grid by its object name and dereferences the result without a check.
    return *window.findChild<QListView*>(QStringLiteral("lstProvini"));
}

// Shown at the size of a 1280 x 1024 screen, less a title bar and a panel.
void showOnScreen(TfrmProvini& window, QSize size = {1280, 964})
{
    // Clears any maximised or minimised state, so resize() decides the size.
    window.setWindowState(Qt::WindowNoState);
    window.resize(size);
    window.show();
}

bool hasEveryThumbnail(const QAbstractItemModel& model, int rows)
{
    for (int row = 0; row < rows; ++row) {
        const QModelIndex cell = model.index(row, 0);
        // False as soon as any row is still pending or shows something other than a photo.
        if (cell.data(ProviniModel::PendingRole).toBool() ||
            cell.data(ProviniModel::ThumbnailRole).value<Thumbnail>().kind !=
                Thumbnail::Kind::Photo)
            return false;
    }
    return true;
}

// Runs the event loop, idle between events, until done() holds; fails after a minute.
void waitUntil(const std::function<bool()>& done)
{
    // A timer ticking every 2 ms checks the condition, so the loop stops shortly after it holds or
    // after a minute has passed.
    const QDeadlineTimer patience(std::chrono::minutes(1));
    QEventLoop loop;
    QTimer look;
    look.setInterval(2);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done() || patience.hasExpired())
            loop.quit();
    });
    look.start();
    // The loop is skipped when the condition already holds.
    if (!done())
        loop.exec();
    // Throws when the deadline passed before the condition held.
    check(done(), "le miniature non sono arrivate");
}

} // namespace

Measure::Figure open(const QStringList& arguments, int runs)
{
    Setting setting(arguments[0]);
    // What any program with a window on screen holds already.
    QLabel shown(QStringLiteral("Pellicora 5.0"));
    shown.show();
    check(!shown.grab().isNull(), "finestra non disegnata");
    const long before = Measure::peakKb();

    std::unique_ptr<TfrmProvini> window;
    // The middle card of the album; an album of 1000 cards gives card 500.
    const qint64 middle = QFileInfo(arguments[0]).size() / TScheda::Size / 2;
    Measure::Figure figure = Measure::bestOf(
        runs, 1,
        [&] {
            window = setting.window(middle);
            showOnScreen(*window);
            check(!window->grab().isNull(), "finestra non disegnata");
        },
        [&] { window.reset(); });
    // Card numbers start at 1 and rows at 0, so card 500 is row 499.
    check(grid(*window).currentIndex().row() == middle - 1, "la scheda non è selezionata");
    // Subtracts the baseline, leaving only the memory the overview added.
    figure.peakKb -= before;
    return figure;
}

Measure::Figure end(const QStringList& arguments, int runs)
{
    Setting setting(arguments[0]);
    const std::unique_ptr<TfrmProvini> window = setting.window(1);
    showOnScreen(*window);
    QListView& list = grid(*window);
    // Paints the grid once before timing, so the first run is not also the first paint.
    list.viewport()->grab();
    const Measure::Figure figure = Measure::bestOf(
        runs, 1,
        [&] {
            QTest::keyClick(&list, Qt::Key_End);
            check(!list.viewport()->grab().isNull(), "griglia non disegnata");
        },
        [&] {
            QTest::keyClick(&list, Qt::Key_Home);
            list.viewport()->grab();
        });
    const QModelIndex last = list.model()->index(list.model()->rowCount() - 1, 0);
    // The last card must be both current and completely inside the visible area.
    check(list.currentIndex() == last && list.viewport()->rect().contains(list.visualRect(last)),
          "l'ultima scheda non si vede");
    return figure;
}

Measure::Figure firstScreen(const QStringList& arguments, int runs)
{
    constexpr QSize Cells(6, 4);
    // The second argument chooses the mode; any text other than "cold" keeps the cache between
    // runs.
    const bool cold = arguments[1] == QLatin1String("cold");
    Setting setting(arguments[0]);
    // The window's size whose grid shows exactly six by four cells, found once.
    QSize size(1280, 964);
    {
        const std::unique_ptr<TfrmProvini> probe = setting.window(1);
        showOnScreen(*probe, size);
        QApplication::processEvents();
        // A few pixels to spare across, which the grid's layout wants; none down.
        const QSize grid(Cells.width() * ProviniDelegate::Cell.width() + 8,
                         Cells.height() * ProviniDelegate::Cell.height());
        // Grows the window by the difference between the target grid and the measured viewport;
        // for example, a viewport 20 pixels too narrow makes the window 20 pixels wider.
        size += grid - OverviewScenarios::grid(*probe).viewport()->size();
    }
    std::unique_ptr<TfrmProvini> window;
    const Measure::Figure figure = Measure::bestOf(
        runs, 1,
        [&] {
            window = setting.window(1);
            showOnScreen(*window, size);
            const QAbstractItemModel& model = *grid(*window).model();
            // Waits for the 24 visible cells, 6 by 4, and not for the whole album.
            waitUntil([&] { return hasEveryThumbnail(model, Cells.width() * Cells.height()); });
            check(!grid(*window).viewport()->grab().isNull(), "griglia non disegnata");
        },
        [&] {
            // Closing waits for the cache to be written.
            window.reset();
            if (cold)
                setting.emptyCache();
        });
    QListView& list = grid(*window);
    // Rows 0 to 23 must be visible and row 24 must not, which makes exactly 24 cells on screen.
    check(list.viewport()->rect().contains(list.visualRect(list.model()->index(23, 0))) &&
              !list.viewport()->rect().contains(list.visualRect(list.model()->index(24, 0))),
          "la prima schermata non è di 24 celle");
    return figure;
}

// The runs argument is ignored; the scenario runs exactly once.
Measure::Figure longestPause(const QStringList& arguments, int)
{
    // Once: a run loads a thousand photos, and the longest pause, not the fastest run, counts.
    Setting setting(arguments[0]);
    const std::unique_ptr<TfrmProvini> window = setting.window(1);
    showOnScreen(*window);
    grid(*window).viewport()->grab();
    auto& model = static_cast<ProviniModel&>(*grid(*window).model());
    int loaded = 0;
    // Counts each thumbnail the loader reports, so the wait ends when the count reaches the number
    // of rows.
    QObject::connect(&model.loader(), &ThumbnailLoader::loaded, &model, [&loaded] { ++loaded; });
    QElapsedTimer since;
    qint64 longest = 0;
    QTimer probe;
    probe.setInterval(10);
    // Each tick records the time since the previous tick, so a blocked thread appears as a long
    // gap.
    QObject::connect(&probe, &QTimer::timeout,
                     [&] { longest = std::max(longest, since.restart()); });
    since.start();
    probe.start();
    for (int row = 0; row < model.rowCount(); ++row)
        model.index(row, 0).data(ProviniModel::ThumbnailRole);
    waitUntil([&] { return loaded == model.rowCount(); });
    probe.stop();
    // Includes the gap after the last tick, so a stall at the very end still counts.
    longest = std::max(longest, since.elapsed());
    // The pause is reported as both the wall time and the CPU time.
    return {double(longest), double(longest), Measure::peakKb()};
}

} // namespace OverviewScenarios

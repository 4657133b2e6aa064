/*
 * A maximized dialog showing an album's cards as a grid of thumbnails. The constructor lays out
 * the header, the list view with ProviniDelegate over a ProviniModel, and an info bar holding the
 * card count. run() opens the dialog only for a non-empty album and returns the position of the
 * card that was opened, or nothing. As cells scroll or the viewport is resized,
 * followVisibleCells() tells the model which rows are near the screen. The print command builds a
 * contact sheet of the whole album, with rendered artwork standing in for missing or broken
 * photos.
 */
#include "overview/ui/TfrmProvini.h"

#include "common/AlbumMessages.h"
#include "common/FormatSettings.h"
#include "common/Logging.h"
#include "kit/AppContext.h"
#include "kit/Artwork.h"
#include "kit/DesignedForm.h"
#include "kit/Dialogs.h"
#include "kit/ErrorReport.h"
#include "kit/GradientWidget.h"
#include "kit/InfoBar.h"
#include "kit/Picture.h"
#include "kit/PictureButton.h"
#include "overview/ContactSheetCards.h"
#include "overview/ProviniModel.h"
#include "overview/ui/ProviniDelegate.h"
#include "report/ui/ReportPrinting.h"
#include "shell/ui/HelpWindow.h"
#include "storage/IoError.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const QColor Background(0x42, 0x7A, 0xA8);
const QColor DarkBlue(0x30, 0x30, 0xDD);
const QColor TitleBlue(0x1F, 0x4E, 0x79);

QString art(QStringView file)
{
    return DesignedForm::art(u"overview", file);
}

// The commands' functions: their names for screen readers and, with the key, their hover texts.
const char* const PrintFunction = "Stampa i provini di tutte le schede dell'album.";
const char* const HelpFunction = "Visualizza la pagina della guida sensibile al contesto.";
const char* const ExitFunction = "Esci dai provini senza cambiare la scheda";

PictureButton* command(QWidget* parent, const char* name, QSize size, const char* function)
{
    const QString objectName = QLatin1String(name);
    auto* button = new PictureButton(art(objectName + QStringLiteral(".svg")), size,
                                     QString::fromUtf8(function), parent);
    button->setObjectName(objectName);
    return button;
}

// A picture of the overview's own, on white, at the pixels a printed cell takes.
Photo printedStandIn(QStringView file)
{
    const QSize pixels = ContactSheet::picturePixels();
    const int side = std::min(pixels.width(), pixels.height());
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, Artwork::render(art(file), image.size()));
    painter.end();
    return Photo::fromImage(image);
}

QString cardCount(qint64 count)
{
    return count == 1 ? QStringLiteral("L'archivio contiene 1 scheda.")
                      : QStringLiteral("L'archivio contiene %1 schede.").arg(count);
}

// The wait cursor while the contact sheet is made, however making it ends.
struct WaitCursor
{
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace

TfrmProvini::TfrmProvini(QWidget* owner, AppContext& context, const QString& albumPath,
                         const QString& albumName, std::optional<qint64> current)
    : QDialog(owner), m_context(context), m_albumPath(albumPath), m_albumName(albumName),
      m_current(current)
{
    FormatSettings::apply();
    setObjectName(QStringLiteral("TfrmProvini"));
    setWindowTitle(QStringLiteral(" Pellicora 5.0 - Provini album fotografico"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* background = new GradientWidget(Background, Qt::white, this);
    background->setObjectName(QStringLiteral("bkgSfondo"));
    outer->addWidget(background);
    auto* column = new QVBoxLayout(background);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);

    const Head head = buildHead(background);
    column->addWidget(head.shpTestata);

    // The model gets the picture box in device pixels, so thumbnails are decoded at screen
    // resolution: at ratio 1.5 a 160x160 box becomes 240x240. The delegate then draws such an
    // image at its natural size.
    m_model =
        new ProviniModel(m_albumPath, context.programFolder, albumName, ThumbnailCache::personal(),
                         ProviniDelegate::PictureBox * devicePixelRatioF(), this);
    m_lstProvini = new QListView(background);
    m_lstProvini->setObjectName(QStringLiteral("lstProvini"));
    m_lstProvini->setViewMode(QListView::IconMode);
    m_lstProvini->setMovement(QListView::Static);
    m_lstProvini->setResizeMode(QListView::Adjust);
    m_lstProvini->setUniformItemSizes(true);
    m_lstProvini->setGridSize(ProviniDelegate::Cell);
    m_lstProvini->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstProvini->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Scrolling is per pixel, and each step is a quarter of a cell, 49 pixels.
    m_lstProvini->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_lstProvini->verticalScrollBar()->setSingleStep(ProviniDelegate::Cell.height() / 4);
    m_lstProvini->setItemDelegate(new ProviniDelegate(m_lstProvini));
    m_lstProvini->setModel(m_model);
    // The list is filtered for Enter, which opens the current cell, and its viewport for Resize,
    // which re-runs the visible-rows tracking.
    m_lstProvini->installEventFilter(this);
    m_lstProvini->viewport()->installEventFilter(this);
    column->addWidget(m_lstProvini, 1);

    auto* shpInfo = new GradientWidget(DarkBlue, DarkBlue, background);
    shpInfo->setObjectName(QStringLiteral("shpInfo"));
    shpInfo->setFixedHeight(32);
    auto* infoLine = new QHBoxLayout(shpInfo);
    infoLine->setContentsMargins(6, 0, 6, 0);
    auto* panInfo = new QLabel(cardCount(m_model->rowCount()), shpInfo);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setFont(QFont(QStringLiteral("Tahoma"), 12));
    panInfo->setStyleSheet(QStringLiteral("color: white;"));
    infoLine->addWidget(panInfo);
    column->addWidget(shpInfo);

    auto* info = new InfoBar(*panInfo);
    info->describe(*head.cmdStampa, QString::fromUtf8(PrintFunction));
    info->describe(*head.cmdGuida, QString::fromUtf8(HelpFunction));
    info->describe(*head.cmdEsci, QString::fromUtf8(ExitFunction) + QStringLiteral(" (Esc)."));
    info->describe(*m_lstProvini->viewport(),
                   QStringLiteral("Fai doppio clic su un provino, oppure selezionalo e premi "
                                  "Invio, per visualizzare la sua scheda."));
    for (QWidget* piece : std::initializer_list<QWidget*>{background, head.shpTestata, shpInfo})
        info->describe(*piece, QString());

    connect(m_lstProvini, &QListView::doubleClicked, this, &TfrmProvini::lstProviniOpen);
    // Every scroll position refreshes the range of rows the model keeps loading.
    connect(m_lstProvini->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TfrmProvini::followVisibleCells);
}

TfrmProvini::Head TfrmProvini::buildHead(QWidget* parent)
{
    auto* head = new GradientWidget(Qt::white, Qt::white, parent);
    head->setObjectName(QStringLiteral("shpTestata"));
    head->setFixedHeight(71);
    auto* row = new QHBoxLayout(head);
    row->setContentsMargins(8, 8, 16, 8);
    row->setSpacing(8);
    auto* imgLogo = new Picture(art(u"imgLogo.svg"), {505, 55}, head);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    row->addWidget(imgLogo);
    auto* lblNome = new QLabel(m_albumName, head);
    lblNome->setObjectName(QStringLiteral("lblNome"));
    lblNome->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    lblNome->setStyleSheet(QStringLiteral("color: %1;").arg(TitleBlue.name()));
    lblNome->setAlignment(Qt::AlignCenter);
    row->addWidget(lblNome, 1);

    PictureButton* cmdStampa = command(head, "cmdStampa", {148, 32}, PrintFunction);
    PictureButton* cmdGuida = command(head, "cmdGuida", {37, 39}, HelpFunction);
    PictureButton* cmdEsci = command(head, "cmdEsci", {37, 39}, ExitFunction);
    row->addWidget(cmdStampa);
    row->addSpacing(16);
    row->addWidget(cmdGuida);
    row->addWidget(cmdEsci);

    // The print command runs inside ErrorReport::guarded with the application's dialogs.
    connect(cmdStampa, &QAbstractButton::clicked, this, [this] {
        ErrorReport::guarded(m_context.dialogs, this, [this] { cmdStampaClick(); });
    });
    connect(cmdGuida, &QAbstractButton::clicked, this,
            [this] { HelpWindow::open(*this, m_context, HelpTopic::Provini); });
    // Exit rejects the dialog without setting m_result.
    connect(cmdEsci, &QAbstractButton::clicked, this, &QDialog::reject);
    return {head, cmdStampa, cmdGuida, cmdEsci};
}

std::optional<qint64> TfrmProvini::run()
{
    // An album without cards has nothing to show, as browsing finds.
    if (m_model->rowCount() == 0) {
        m_context.dialogs.information(parentWidget(), AlbumMessages::emptyAlbum());
        return std::nullopt;
    }
    // m_result is assigned only in lstProviniOpen, just before accept().
    m_context.dialogs.runModal(*this);
    return m_result;
}

void TfrmProvini::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show requested by the program positions the view, so a show coming from the window
    // system does not move the selection again.
    if (event->spontaneous() || m_model->rowCount() == 0)
        return;
    // m_current counts from 1 and is clamped to the rows: with 120 rows, 500 selects row 119, 0
    // selects row 0, and no current card selects the first.
    const int row = int(std::clamp<qint64>(m_current.value_or(1), 1, m_model->rowCount())) - 1;
    const QModelIndex cell = m_model->index(row);
    m_lstProvini->setCurrentIndex(cell);
    m_lstProvini->scrollTo(cell, QAbstractItemView::PositionAtCenter);
    m_lstProvini->setFocus(Qt::OtherFocusReason);
    // This runs after scrollTo, so the reported range matches the centred position.
    followVisibleCells();
}

bool TfrmProvini::eventFilter(QObject* watched, QEvent* event)
{
    // Enter opens the current cell and is consumed, so the view does not handle it as well.
    if (watched == m_lstProvini && DesignedForm::isEnterPress(event)) {
        lstProviniOpen(m_lstProvini->currentIndex());
        return true;
    }
    if (watched == m_lstProvini->viewport() && event->type() == QEvent::Resize) {
        // A new width lays the cells out again: the selected one stays in sight.
        m_lstProvini->scrollTo(m_lstProvini->currentIndex());
        followVisibleCells();
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmProvini::lstProviniOpen(const QModelIndex& cell)
{
    // With no current cell, for example when Enter is pressed before anything is selected, nothing
    // happens.
    if (!cell.isValid())
        return;
    m_result = cell.data(ProviniModel::PositionRole).toLongLong();
    accept();
}

// Computes the rows to keep loaded from the grid geometry alone. The index under the middle of the
// first column's top edge gives the first visible cell, and that is rounded down to the start of
// its grid row. For a viewport of 800x600 there are 800/172 = 4 columns; a top-left cell of 13
// gives a first of 12, rows = 600/196 + 2 = 5, and the range is 12 to 31. When no cell lies at
// that point, the range starts at 0.
void TfrmProvini::followVisibleCells()
{
    const QSize grid = ProviniDelegate::Cell;
    const QRect area = m_lstProvini->viewport()->rect();
    const int columns = std::max(1, area.width() / grid.width());
    const QModelIndex topLeft = m_lstProvini->indexAt({grid.width() / 2, 1});
    const int first = topLeft.isValid() ? topLeft.row() - topLeft.row() % columns : 0;
    // One row more than fits, for the row cut at the bottom.
    const int rows = area.height() / grid.height() + 2;
    m_model->setVisibleRows(first, first + rows * columns - 1);
}

void TfrmProvini::cmdStampaClick()
{
    Report sheet = ContactSheet::design();
    try {
        // The wait cursor is scoped inside the try, so it is restored before the error message or
        // the print dialog appears.
        const WaitCursor waiting;
        ContactSheet::fill(sheet, m_albumName,
                           ContactSheetCards::read(m_albumPath, m_context.programFolder,
                                                   m_albumName,
                                                   {printedStandIn(u"imgSegnaposto.svg"),
                                                    printedStandIn(u"imgFotoRovinata.svg")}));
        sheet.prepare();
    } catch (const IoError& error) {
        qCInfo(lcOverview) << "contact sheet of" << m_albumPath << "not made:" << error.what();
        m_context.dialogs.error(this, AlbumMessages::accessError());
        return;
    }
    ReportPrinting::print(this, m_context.dialogs, sheet);
}

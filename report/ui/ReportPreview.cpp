/*
 * Shows a report's prepared pages in a maximised dialog, with a toolbar of commands, a zoom list
 * and a page label above a scroll area that holds PreviewPages. Choosing a zoom, pressing the zoom
 * buttons and every resize of the viewport all go through applyZoom(), which keeps the page in
 * view at the top. Scrolling or zooming updates the page label from the page in the middle of the
 * viewport. toolBar() and desk() create the child widgets before the constructor connects their
 * signals.
 */
#include "report/ui/ReportPreview.h"

#include "kit/AppContext.h"
#include "kit/Artwork.h"
#include "kit/DesignedForm.h"
#include "kit/ErrorReport.h"
#include "report/ui/PreviewPages.h"
#include "report/ui/ReportPrinting.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The fixed scales of the zoom list and the steps of the zoom buttons, in rising order, which
// zoomStep() relies on.
constexpr qreal Zooms[] = {0.25, 0.5, 0.75, 1, 1.25, 1.5, 2, 3, 4};
// Entries of the zoom list that follow the window's size rather than a fixed scale.
constexpr qreal PageWidth = -1;
constexpr qreal WholePage = -2;

QIcon icon(const QString& name)
{
    // Each picture is rendered at 24 and 48 pixels, so the 24-pixel toolbar also has an image for
    // double-density screens.
    const QString resource = DesignedForm::art(u"report", name + QStringLiteral(".svg"));
    QIcon result;
    for (const int side : {24, 48})
        result.addPixmap(QPixmap::fromImage(Artwork::render(resource, {side, side})));
    return result;
}

// A command of the toolbar, with its picture from the artwork of the same name.
QAction* toolAction(QToolBar* bar, const char* name, const QString& text,
                    const QKeySequence& shortcut)
{
    const QString objectName = QLatin1String(name);
    QAction* action = bar->addAction(icon(objectName), text);
    action->setObjectName(objectName);
    action->setShortcut(shortcut);
    // The tooltip adds the shortcut in brackets after the text, written the way the platform
    // writes it.
    action->setToolTip(
        QStringLiteral("%1 (%2)").arg(text, shortcut.toString(QKeySequence::NativeText)));
    return action;
}

} // namespace

ReportPreview::ReportPreview(QWidget* owner, AppContext& context, const Report& report)
    : QDialog(owner), m_context(context), m_report(report)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(QStringLiteral(" Anteprima di stampa - ") + report.name());
    setWindowFlags(Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // toolBar() and desk() set m_zoom, m_scroll and m_pages, which the connections below need.
    layout->addWidget(toolBar());
    layout->addWidget(desk(), 1);

    // Connected only after toolBar() set the index to 100 %, so that choice does not call
    // applyZoom() before the scroll area exists.
    connect(m_zoom, &QComboBox::currentIndexChanged, this, &ReportPreview::applyZoom);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ReportPreview::showPageNumber);
    // The label is filled once here; after that, scrolling and zooming refresh it.
    showPageNumber();
}

QToolBar* ReportPreview::toolBar()
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("barAnteprima"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize({24, 24});

    connect(toolAction(bar, "actStampa", QStringLiteral("Stampa"), QKeySequence::Print),
            &QAction::triggered, this, &ReportPreview::print);
    bar->addSeparator();
    connect(toolAction(bar, "actZoomMeno", QStringLiteral("Riduci"), QKeySequence::ZoomOut),
            &QAction::triggered, this, [this] { zoomStep(-1); });
    m_zoom = new QComboBox(bar);
    m_zoom->setObjectName(QStringLiteral("cmbZoom"));
    m_zoom->setToolTip(QStringLiteral("Zoom"));
    m_zoom->setAccessibleName(m_zoom->toolTip());
    for (const qreal zoom : Zooms)
        m_zoom->addItem(QStringLiteral("%1 %").arg(qRound(zoom * 100)), zoom);
    m_zoom->addItem(QStringLiteral("Larghezza pagina"), PageWidth);
    m_zoom->addItem(QStringLiteral("Pagina intera"), WholePage);
    // findData(1.0) selects the 100 % entry.
    m_zoom->setCurrentIndex(m_zoom->findData(1.0));
    bar->addWidget(m_zoom);
    connect(toolAction(bar, "actZoomPiu", QStringLiteral("Ingrandisci"), QKeySequence::ZoomIn),
            &QAction::triggered, this, [this] { zoomStep(+1); });
    bar->addSeparator();
    QAction* fullScreen = toolAction(bar, "actSchermoIntero", QStringLiteral("Schermo intero"),
                                     QKeySequence(Qt::Key_F11));
    fullScreen->setCheckable(true);
    connect(fullScreen, &QAction::toggled, this, [this](bool on) {
        // Only the full-screen flag is switched, so the other flags, such as maximised, are kept
        // when leaving full screen.
        setWindowState(on ? windowState() | Qt::WindowFullScreen
                          : windowState() & ~Qt::WindowFullScreen);
    });
    bar->addSeparator();
    connect(toolAction(bar, "actChiudi", QStringLiteral("Chiudi"), QKeySequence(Qt::Key_Escape)),
            &QAction::triggered, this, &QDialog::accept);

    // The stretching spacer pushes the page label to the right end of the toolbar.
    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    m_pageNumber = new QLabel(bar);
    m_pageNumber->setObjectName(QStringLiteral("lblPagina"));
    m_pageNumber->setContentsMargins(8, 0, 12, 0);
    bar->addWidget(m_pageNumber);
    return bar;
}

QScrollArea* ReportPreview::desk()
{
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrPagine"));
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setFrameShape(QFrame::NoFrame);
    QPalette grey = m_scroll->palette();
    grey.setColor(QPalette::Dark, QColor(0x6E, 0x7B, 0x88));
    m_scroll->setPalette(grey);
    m_scroll->setBackgroundRole(QPalette::Dark);
    // Created without a parent, because setWidget() below makes the scroll area its owner.
    m_pages = new PreviewPages(m_report.preparedPages());
    m_pages->setObjectName(QStringLiteral("pagPagine"));
    m_scroll->setWidget(m_pages);
    // Resizes of the viewport reach eventFilter(), which refits the zooms that follow the window.
    m_scroll->viewport()->installEventFilter(this);
    return m_scroll;
}

bool ReportPreview::eventFilter(QObject* watched, QEvent* event)
{
    // The fitting zooms follow the window's size.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        applyZoom();
    return QDialog::eventFilter(watched, event);
}

void ReportPreview::print()
{
    ErrorReport::guarded(m_context.dialogs, this,
                         [this] { ReportPrinting::print(this, m_context.dialogs, m_report); });
}

void ReportPreview::zoomStep(int direction)
{
    const qreal current = m_pages->zoom();
    qreal next = current;
    for (const qreal zoom : Zooms) {
        // The tolerance keeps the current scale from counting as its own neighbour. Stepping up
        // from 1 gives 1.25. Stepping down, the loop keeps the last smaller entry, 0.75. From a
        // fitted 1.04 the steps are 1.25 and 1.
        if (direction > 0 && zoom > current + 1e-6) {
            next = zoom;
            break;
        }
        if (direction < 0 && zoom < current - 1e-6)
            next = zoom;
    }
    // At either end of the scale the zoom stays as it is.
    if (next != current)
        m_zoom->setCurrentIndex(m_zoom->findData(next));
}

void ReportPreview::applyZoom()
{
    const qreal chosen = m_zoom->currentData().toReal();
    const QSize area = m_scroll->viewport()->size();
    const qreal zoom = chosen == PageWidth   ? m_pages->zoomToWidth(area.width())
                       : chosen == WholePage ? m_pages->zoomToFit(area)
                                             : chosen;
    // A resize at a fixed scale, or a fitted zoom that comes out the same, ends here without
    // moving the view.
    if (qFuzzyCompare(zoom, m_pages->zoom()))
        return;
    // The page in view stays in view.
    const qsizetype page = m_pages->pageAt(m_scroll->verticalScrollBar()->value());
    // The page is found before setZoom() moves every rectangle, and the scroll bar is then set to
    // that page's new top.
    m_pages->setZoom(zoom);
    m_scroll->verticalScrollBar()->setValue(m_pages->pageRect(page).top());
    showPageNumber();
}

void ReportPreview::showPageNumber()
{
    // The page under the middle of the viewport is the one named, counted from 1, as in "Pagina 2
    // di 5".
    const int middle = m_scroll->verticalScrollBar()->value() + m_scroll->viewport()->height() / 2;
    m_pageNumber->setText(QStringLiteral("Pagina %1 di %2")
                              .arg(m_pages->pageAt(middle) + 1)
                              .arg(m_pages->pageCount()));
}

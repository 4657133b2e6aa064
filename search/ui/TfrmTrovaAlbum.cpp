/*
 * Builds the find dialog's two panels in one place: the criteria panel shows first, and the
 * results panel replaces it after a search. Cerca reads the ten edits, refuses an album with more
 * cards than the list may hold, runs the search and fills the hit model and the count label. Trova
 * moves the selection through the list with FindInList, carrying the previous find text in a
 * variable that every find window shares. A double-click looks the selected line's card up again
 * in the album and keeps it for run to return, while Stampa prints the listed lines as a summary
 * report.
 */
#include "search/ui/TfrmTrovaAlbum.h"

#include "common/AlbumMessages.h"
#include "common/FormatSettings.h"
#include "common/Logging.h"
#include "common/TextRules.h"
#include "kit/AppContext.h"
#include "kit/DesignedForm.h"
#include "kit/Dialogs.h"
#include "kit/ErrorReport.h"
#include "kit/GradientWidget.h"
#include "kit/Picture.h"
#include "kit/WindowPlacement.h"
#include "report/SummaryReport.h"
#include "report/ui/ReportPrinting.h"
#include "search/AlbumSearch.h"
#include "search/FindInList.h"
#include "search/ui/HitListModel.h"
#include "storage/AlbumFile.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>

using DesignedForm::place;

namespace {

// The find text of the last "Trova", lowered; shared by every find window and emptied when
// one is shown.
QString lastFindText;

// One criterion's widgets: the object names of its edit, caption and highlight, the caption text,
// and the edit's top-left on the criteria panel, with the caption placed 25 pixels above it.
struct Criterion
{
    const char* edit;
    const char* caption; // UTF-8
    const char* captionName;
    const char* highlight;
    QPoint at;
};

// In tab order, which is also the order in which Enter moves on; SearchCriteria::Fields
// names the card field each one searches.
constexpr std::array<Criterion, SearchCriteria::Count> Criteria = {{
    {"txtTitolo", "Titolo foto:", "lblCampo01", "effCampo01", {144, 141}},
    {"txtDescrizione", "Descrizione:", "lblCampo02", "effCampo02", {488, 141}},
    {"txtData", "Data scatto (gg/mm/aaaa):", "lblCampo09", "effCampo09", {144, 211}},
    {"txtLocation", "Location:", "lblCampo10", "effCampo10", {488, 211}},
    {"txtFotografo", "Fotografo:", "lblCampo05", "effCampo05", {144, 281}},
    {"txtFotocamera", "Fotocamera:", "lblCampo06", "effCampo06", {488, 281}},
    {"txtAbiti", "Genere fotografico:", "lblCampo07", "effCampo07", {144, 351}},
    {"txtTrucco", "Pubblicazioni:", "lblCampo08", "effCampo08", {488, 351}},
    {"txtGiudizio", "Giudizio:", "lblCampo03", "effCampo03", {144, 421}},
    {"txtNote", "Note:", "lblCampo04", "effCampo04", {488, 421}},
}};

// Every criterion edit is 320 by 22, and each caption takes the same width.
constexpr QSize CriterionSize{320, 22};
constexpr QSize ButtonSize{150, 30};
// The width of every hit row, wider than the 801-pixel list, so that long lines scroll
// horizontally.
constexpr int ListScrollWidth = 1600;

const QColor DarkCyan(0x00, 0x8B, 0x8B);
const QColor Crimson(0xDC, 0x14, 0x3C);
const QColor PanelColour(0xF0, 0xF0, 0xF0);
const QColor FieldAreaTop(0xBE, 0xC4, 0xCA);

// Resolves an art file name under the "search" group through DesignedForm::art.
QString art(QStringView file)
{
    return DesignedForm::art(u"search", file);
}

// A picture whose artwork is the file named after its object name plus ".svg", sized to the area
// and placed there.
Picture* picture(QWidget* parent, const char* name, const QRect& area)
{
    const QString objectName = QLatin1String(name);
    return place(new Picture(art(objectName + QStringLiteral(".svg")), area.size(), parent),
                 objectName, area);
}

// A Verdana 9 button with a pointing-hand cursor; its text is read as UTF-8, so accented captions
// come through.
QPushButton* button(QWidget* parent, const char* name, const char* text, const QRect& area)
{
    auto* result =
        place(new QPushButton(QString::fromUtf8(text), parent), QLatin1String(name), area);
    result->setFont(QFont(QStringLiteral("Verdana"), 9));
    result->setCursor(Qt::PointingHandCursor);
    return result;
}

QFont verdana(int pointSize, bool bold = false)
{
    QFont font(QStringLiteral("Verdana"), pointSize);
    font.setBold(bold);
    return font;
}

} // namespace

// The album path is kept trimmed, and both the search and the lookup of a double-clicked hit open
// that path.
TfrmTrovaAlbum::TfrmTrovaAlbum(QWidget* owner, AppContext& context, const QString& albumPath,
                               Opener opener)
    : QDialog(owner), m_context(context), m_albumPath(TextRules::trimmed(albumPath)),
      m_opener(opener)
{
    FormatSettings::apply();
    setObjectName(QStringLiteral("TfrmTrovaAlbum"));
    // With a client area of 862 by 560 and panels of 833 by 529, the panel area below starts at
    // ((862-833)/2, (560-529)/2) = (14, 15).
    constexpr QSize client{862, 560};
    constexpr QSize panelSize{833, 529};
    QWidget* background = DesignedForm::fixedBackground(
        *this, QStringLiteral(" Trova foto in album fotografico"), client, Qt::black, Qt::white);
    WindowPlacement::centre(*this, context.screen);

    // The two panels take turns in the same place: the criteria first, the results after a
    // search.
    const QRect panelArea(QPoint((client.width() - panelSize.width()) / 2,
                                 (client.height() - panelSize.height()) / 2),
                          panelSize);
    m_panAvvio = DesignedForm::shape(background, QStringLiteral("panAvvio"), panelArea, PanelColour,
                                     PanelColour);
    m_panContainer = DesignedForm::shape(background, QStringLiteral("panContainer"), panelArea,
                                         PanelColour, PanelColour);
    // The results panel starts hidden; btnCercaClick shows it and hides the criteria panel only
    // after a successful search.
    m_panContainer->hide();
    buildCriteriaPanel(m_panAvvio);
    buildResultsPanel(m_panContainer);
}

void TfrmTrovaAlbum::buildCriteriaPanel(QWidget* panel)
{
    DesignedForm::whiteBox(panel, {8, 8, 817, 80}, QColor(0xD5, 0xDE, 0xE8))
        ->setObjectName(QStringLiteral("shpSpiega"));
    picture(panel, "imgSpiega", {30, 17, 773, 62});

    QWidget* fields = DesignedForm::shape(panel, QStringLiteral("shpCampi"), {8, 96, 817, 382},
                                          FieldAreaTop, Qt::white);
    // Positions on the panel, whatever lies beneath.
    const QPoint inFields(-8, -96);
    // Panel positions are shifted into the fields shape: (24,113) on the panel becomes (16,17)
    // inside it.
    picture(fields, "imgTrova01", {QPoint(24, 113) + inFields, QSize(97, 349)});

    // Each criterion gets a caption and a highlighted edit. The caption's buddy is the edit, and
    // the dialog filters the edit's events so that Enter moves on. For Titolo at (144,141), the
    // edit lands at (136,45) in the fields and its caption at (136,20).
    for (std::size_t i = 0; i < Criteria.size(); ++i) {
        const Criterion& criterion = Criteria[i];
        const QPoint at = criterion.at + inFields;
        QLabel* caption = DesignedForm::label(
            fields, QLatin1String(criterion.captionName),
            {at - QPoint(0, 25), QSize(CriterionSize.width(), 20)}, verdana(12));
        caption->setText(QString::fromUtf8(criterion.caption));
        m_criteria[i] = DesignedForm::highlightedEdit(fields, QLatin1String(criterion.edit),
                                                      QLatin1String(criterion.highlight),
                                                      {at, CriterionSize}, verdana(12, true));
        caption->setBuddy(m_criteria[i]);
        m_criteria[i]->installEventFilter(this);
    }
    // Chains the edits in array order; the bound i + 1 < size stops at the last edit, which is
    // chained to Chiudi below.
    for (std::size_t i = 0; i + 1 < m_criteria.size(); ++i)
        setTabOrder(m_criteria[i], m_criteria[i + 1]);

    QPushButton* btnAnnulla = button(panel, "btnAnnulla", "Chiudi", {{8, 488}, ButtonSize});
    QPushButton* btnCerca = button(panel, "btnCerca", "Cerca", {{675, 488}, ButtonSize});
    // Marked as the window's default rather than "Chiudi", which the dialog would pick; the
    // edits keep Enter to themselves, so it never starts the search by itself.
    btnCerca->setDefault(true);
    setTabOrder(m_criteria.back(), btnAnnulla);
    setTabOrder(btnAnnulla, btnCerca);
    // The wait label sits between the two buttons and stays hidden until Cerca is pressed.
    m_lblAttendere = DesignedForm::label(panel, QStringLiteral("lblAttendere"), {177, 494, 490, 20},
                                         verdana(10, true), DarkCyan);
    m_lblAttendere->setText(QStringLiteral("Ricerca schede in corso. Attendere..."));
    m_lblAttendere->hide();

    // Chiudi rejects the dialog without touching m_result.
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    // On mouse-down, so that the label is on screen before the scan holds the window.
    connect(btnCerca, &QPushButton::pressed, m_lblAttendere, &QWidget::show);
    connect(btnCerca, &QPushButton::clicked, this, &TfrmTrovaAlbum::btnCercaClick);
}

void TfrmTrovaAlbum::buildResultsPanel(QWidget* panel)
{
    picture(panel, "imgLogo", {8, 8, 817, 53});
    picture(panel, "icoIstruzioni", {16, 67, 642, 31});

    DesignedForm::whiteBox(panel, {16, 106, 80, 40}, QColor(0xD5, 0xDE, 0xE8))
        ->setObjectName(QStringLiteral("shpLente"));
    picture(panel, "imgLente", {40, 110, 32, 32});
    // The find box; eventFilter turns its Enter press into a move of the focus to Trova, not into
    // a find.
    m_txtTrova = DesignedForm::whiteEdit(panel, QStringLiteral("txtTrova"), {107, 115, 593, 22},
                                         verdana(12, true));
    // Its caption is the instructions picture above it.
    m_txtTrova->setAccessibleName(QStringLiteral("Parole da trovare nell'elenco"));
    m_txtTrova->installEventFilter(this);
    m_btnTrova = button(panel, "btnTrova", "Trova", {712, 111, 105, 30});

    DesignedForm::shape(panel, QStringLiteral("shpElenco"), {8, 168, 817, 289}, FieldAreaTop,
                        Qt::white);
    // The model belongs to the dialog, not the panel, and every row it reports is ListScrollWidth
    // pixels wide.
    m_hits = new HitListModel(ListScrollWidth, this);
    m_lstRecords = place(new QListView(panel), QStringLiteral("lstRecords"), {16, 176, 801, 273});
    m_lstRecords->setAccessibleName(QStringLiteral("Risultati di ricerca"));
    m_lstRecords->setModel(m_hits);
    // Every row the same size: any number of hits is laid out at once.
    m_lstRecords->setUniformItemSizes(true);
    m_lstRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    // No eliding and per-pixel horizontal scrolling, so the whole of a long note can be reached
    // across the 1600-pixel rows.
    m_lstRecords->setTextElideMode(Qt::ElideNone);
    m_lstRecords->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    DesignedForm::label(panel, QStringLiteral("lblRigo03"), {16, 462, 801, 20}, verdana(10),
                        Crimson)
        ->setText(QStringLiteral(
            "Per richiamare i dati di una scheda, selezionarla con un doppio clic."));

    QPushButton* btnChiudi = button(panel, "btnChiudi", "Chiudi", {{8, 488}, ButtonSize});
    m_lblTrovate = DesignedForm::label(panel, QStringLiteral("lblTrovate"), {177, 494, 490, 20},
                                       verdana(10, true), DarkCyan);
    // The count starts at zero; each successful search replaces this text with the search's count
    // line.
    m_lblTrovate->setText(QStringLiteral("Il presente elenco contiene 0 schede."));
    QPushButton* btnStampa = button(panel, "btnStampa", "Stampa", {{675, 488}, ButtonSize});

    setTabOrder(m_txtTrova, m_btnTrova);
    setTabOrder(m_btnTrova, m_lstRecords);
    setTabOrder(m_lstRecords, btnChiudi);
    setTabOrder(btnChiudi, btnStampa);

    connect(m_btnTrova, &QPushButton::clicked, this, &TfrmTrovaAlbum::btnTrovaClick);
    // Anywhere on the list, its empty part included: the selected hit is the one opened.
    m_lstRecords->viewport()->installEventFilter(this);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    // Printing runs through ErrorReport::guarded with the context's dialogs, whereas the search
    // and the lookup catch their own exceptions.
    connect(btnStampa, &QPushButton::clicked, this, [this] {
        ErrorReport::guarded(m_context.dialogs, this, [this] { btnStampaClick(); });
    });
}

// Runs the dialog through the context's dialogs and returns whatever lstRecordsDblClick left in
// m_result.
std::optional<HitLookup::Card> TfrmTrovaAlbum::run()
{
    m_context.dialogs.runModal(*this);
    return m_result;
}

void TfrmTrovaAlbum::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show the program asks for resets the window; a spontaneous show, coming from the
    // window system, leaves the find text and the focus as they were.
    if (event->spontaneous())
        return;
    // Emptying the shared text makes the first Trova of this window start without any previous
    // find text.
    lastFindText.clear();
    m_txtTrova->clear();
    m_criteria.front()->setFocus(Qt::OtherFocusReason);
}

bool TfrmTrovaAlbum::eventFilter(QObject* watched, QEvent* event)
{
    // A left double-click anywhere on the list viewport opens the selected hit and is consumed;
    // every other event except Enter goes on to QDialog.
    if (watched == m_lstRecords->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        lstRecordsDblClick();
        return true;
    }
    if (!DesignedForm::isEnterPress(event))
        return QDialog::eventFilter(watched, event);
    // Enter moves the focus on and never starts anything by itself.
    if (watched == m_txtTrova) {
        m_btnTrova->setFocus(Qt::TabFocusReason);
        return true;
    }
    for (std::size_t i = 0; i < m_criteria.size(); ++i) {
        if (watched == m_criteria[i]) {
            // Enter in the last criterion wraps to the first through the modulo: (9 + 1) % 10 = 0.
            m_criteria[(i + 1) % m_criteria.size()]->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmTrovaAlbum::btnCercaClick()
{
    // Drawn now, whether the click came from the mouse or the keyboard.
    m_lblAttendere->show();
    // The scan below runs inside this call without returning to the event loop, so only a
    // synchronous repaint gets the label onto the screen.
    m_lblAttendere->repaint();

    // Copied exactly as typed, in the order SearchCriteria::Fields gives the fields.
    SearchCriteria::Texts criteria;
    for (std::size_t i = 0; i < m_criteria.size(); ++i)
        criteria[i] = m_criteria[i]->text();
    AlbumSearch::Result result;
    try {
        // Any std::exception from opening, counting or scanning is caught below; it shows the
        // access message and leaves the criteria panel in place.
        AlbumFile album(m_albumPath);
        // Refused before the scan: the list could not hold every hit.
        if (const qint64 cards = album.count(); cards > AlbumMessages::MostListed) {
            // Returns before searching, so the panels stay as they are.
            m_context.dialogs.plain(this, AlbumMessages::tooManyCards(cards));
            return;
        }
        result = AlbumSearch::run(album, criteria);
    } catch (const std::exception& error) {
        qCInfo(lcSearch) << "search of" << m_albumPath << "failed:" << error.what();
        m_context.dialogs.plain(this, AlbumMessages::accessError());
        return;
    }
    // The lines go to the model as AlbumSearch returned them; the results panel then replaces the
    // criteria panel, and the find box is emptied and focused.
    m_hits->setStringList(result.lines);
    m_lblTrovate->setText(result.countLine);
    m_panContainer->show();
    m_panAvvio->hide();
    m_txtTrova->clear();
    m_txtTrova->setFocus(Qt::OtherFocusReason);
}

// The row of the first selected index, or -1 when nothing is selected; single selection keeps the
// selection to one row at most.
int TfrmTrovaAlbum::selectedRow() const
{
    const QModelIndexList selected = m_lstRecords->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

void TfrmTrovaAlbum::btnTrovaClick()
{
    // FindInList::next receives the lines, the selected row, the typed text and the previous find
    // text, and returns the row to select together with the new previous text.
    const FindInList::Step step =
        FindInList::next(m_hits->stringList(), selectedRow(), m_txtTrova->text(), lastFindText);
    // On an empty list, only a message is shown, and lastFindText keeps its value.
    if (step.outcome == FindInList::Step::Outcome::EmptyList) {
        m_context.dialogs.plain(
            this, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        return;
    }
    // Any other outcome selects and reveals step.selected, then stores step.lastFindText for the
    // next Trova in any find window.
    const QModelIndex line = m_hits->index(step.selected);
    m_lstRecords->setCurrentIndex(line);
    m_lstRecords->scrollTo(line);
    lastFindText = step.lastFindText;
}

void TfrmTrovaAlbum::lstRecordsDblClick()
{
    // A card that cannot be read, or no hit selected, closes the window all the same,
    // without a message, and the editor keeps its card.
    const QModelIndexList selected = m_lstRecords->selectionModel()->selectedIndexes();
    // The card is looked up only for the Album opener; otherwise the dialog is accepted with
    // m_result as it was.
    if (m_opener == Opener::Album && !selected.isEmpty()) {
        try {
            // The line is matched against every card's rebuilt summary line, so among cards whose
            // summary lines are equal, the last one in the album is returned.
            m_result = HitLookup::lastCardOf(m_albumPath, selected.constFirst().data().toString());
        } catch (const std::exception& error) {
            qCInfo(lcSearch) << "opening a hit of" << m_albumPath << "failed:" << error.what();
            // A failed lookup also clears any earlier result, so run returns nothing.
            m_result.reset();
        }
    }
    accept();
}

// Prints the listed lines as they stand, not the cards behind them: the report is designed, filled
// with the model's strings and prepared before printing.
void TfrmTrovaAlbum::btnStampaClick()
{
    Report summary = SummaryReport::design();
    SummaryReport::fill(summary, m_hits->stringList());
    summary.prepare();
    ReportPrinting::print(this, m_context.dialogs, summary);
}

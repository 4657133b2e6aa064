/*
 * Creates a new, empty album under a name typed in a single field. An event filter drops certain
 * characters as they are typed: a key press carrying any of them is swallowed whole, and
 * input-method commits are stripped of them. "Applica e chiudi" trims the name and checks it with
 * AlbumNaming. It then refuses names already in use and names whose photos would collide with
 * another album's. Only after all that does it create the file, report success and close. Each
 * refusal warns and returns the focus to the field.
 */
#include "catalogue/ui/TfrmCreaAlbum.h"

#include "catalogue/AlbumCatalogue.h"
#include "catalogue/AlbumNaming.h"
#include "catalogue/ui/CatalogueFrame.h"
#include "common/FormatSettings.h"
#include "common/TextRules.h"
#include "kit/AppContext.h"
#include "kit/DesignedForm.h"
#include "kit/Dialogs.h"
#include "kit/ErrorReport.h"
#include "kit/GradientWidget.h"
#include "kit/Picture.h"
#include "kit/PictureButton.h"
#include "shell/ui/HelpWindow.h"

#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

using CatalogueFrame::art;
using DesignedForm::place;

namespace {
const QString blankName = QStringLiteral(
    "Attenzione: per creare il nuovo archivio è necessario indicare il nome del nuovo album "
    "fotografico.");
const QString nameInUse = QStringLiteral(
    "Attenzione: il nome dell'album fotografico indicato è già stato utilizzato in "
    "precedenza.\r\n\r\nInserire un nome diverso oppure, se si desidera aprire un album "
    "fotografico già creato, premere il pulsante Apri album fotografico esistente.");
// Photo names are made from the album name trimmed: the two albums would overwrite each
// other's photos.
const QString sharedPhotos = QStringLiteral(
    "Attenzione: il nome indicato coincide, a meno di spazi all'inizio o alla fine, con quello "
    "dell'album fotografico esistente \"%1\", e i due album si sovrascriverebbero le foto a "
    "vicenda.\r\n\r\nInserire un nome diverso.");
const QString created = QStringLiteral(
    "Il file di archivio relativo al nuovo album fotografico è stato creato con "
    "successo.\r\n\r\nE' ora possibile visualizzarlo nell'elenco degli album fotografici "
    "esistenti.");
const QString unsafeName = QStringLiteral(
    "Attenzione: il nome dell'album fotografico non può contenere i caratteri / e \\, "
    "caratteri di controllo, né essere \".\" o \"..\".");
const QString nameTooLong = QStringLiteral(
    "Attenzione: il nome dell'album fotografico indicato è troppo lungo. Inserire un nome più "
    "breve.");

// The cap counts characters. AlbumNaming::check separately measures the longest photo file name in
// encoded bytes, so a name under this cap can still be refused as too long.
constexpr int nameLimit = 250;
} // namespace

TfrmCreaAlbum::TfrmCreaAlbum(AppContext& context) : PersistentWindow(context, Placement::Maximised)
{
    setObjectName(QStringLiteral("TfrmCreaAlbum"));
    setWindowTitle(QStringLiteral(" Pellicora 5.0 - Creazione album fotografico"));
    FormatSettings::apply();

    QWidget* panel =
        CatalogueFrame::build(*this, QStringLiteral("icoIstruzioniCrea.svg"), QSize(727, 105));

    CatalogueFrame::whiteBox(*panel, QRect(10, 145, 975, 175));
    place(new Picture(art(QStringLiteral("icoMano.svg")), QSize(30, 58), panel),
          QStringLiteral("icoMano"), QPoint(116, 155));
    auto* imgGuida = new PictureButton(QStringLiteral(":/kit/art/guida.svg"), QSize(29, 28),
                                       HelpWindow::buttonFunction(), panel);
    place(imgGuida, QStringLiteral("imgGuida"), QPoint(944, 157));
    const QColor blanchedAlmond(0xFF, 0xEB, 0xCD);
    auto* bkgFile = new GradientWidget(blanchedAlmond, blanchedAlmond, panel);
    bkgFile->setFixedSize(770, 62);
    place(bkgFile, QStringLiteral("bkgFile"), QPoint(102, 222));

    m_txtFile = new QLineEdit(panel);
    m_txtFile->setFixedSize(742, 34);
    m_txtFile->setFont(QFont(QStringLiteral("Verdana"), 16, QFont::Bold));
    m_txtFile->setMaxLength(nameLimit);
    DesignedForm::applyFieldColours(*m_txtFile);
    // The filter lets eventFilter see key presses and input-method events before the field handles
    // them.
    m_txtFile->installEventFilter(this);
    // Its caption is the instructions picture.
    m_txtFile->setAccessibleName(QStringLiteral("Nome del nuovo album fotografico"));
    place(m_txtFile, QStringLiteral("txtFile"), QPoint(116, 236));

    place(new Picture(art(QStringLiteral("icoDonna.svg")), QSize(210, 344), panel),
          QStringLiteral("icoDonna"), QPoint(20, 338));
    auto* btnAnnulla = new PictureButton(art(QStringLiteral("btnAnnulla.svg")), QSize(193, 58),
                                         QStringLiteral("Annulla"), panel);
    place(btnAnnulla, QStringLiteral("btnAnnulla"), QPoint(574, 614));
    auto* btnApplica = new PictureButton(art(QStringLiteral("btnApplica.svg")), QSize(193, 58),
                                         QStringLiteral("Applica e chiudi"), panel);
    place(btnApplica, QStringLiteral("btnApplica"), QPoint(782, 614));

    connect(btnApplica, &PictureButton::clicked, this, &TfrmCreaAlbum::btnApplicaClick);
    connect(btnAnnulla, &PictureButton::clicked, this, &TfrmCreaAlbum::close);
    connect(imgGuida, &PictureButton::clicked, this,
            [this] { HelpWindow::open(*this, this->context(), HelpTopic::CreaAlbum); });
}

void TfrmCreaAlbum::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A restore from minimised is no new opening: the typed name stays.
    if (event->spontaneous())
        return;
    // Each new opening starts with an empty field ready for typing.
    m_txtFile->clear();
    m_txtFile->setFocus();
}

bool TfrmCreaAlbum::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtFile && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // Returning true consumes the whole key press. If any character of its text is swallowed,
        // none of that text reaches the field; for example, typing "?" inserts nothing.
        if (std::any_of(typed.cbegin(), typed.cend(), AlbumNaming::isSwallowedWhenTyped))
            return true;
    } else if (watched == m_txtFile && event->type() == QEvent::InputMethod) {
        // Characters composed through an input method are typed too.
        auto* input = static_cast<QInputMethodEvent*>(event);
        QString typed = input->commitString();
        // removeIf changes typed in place. The commit string is replaced, with its replacement
        // range kept, only when something was removed; for example, "aÇb" becomes "ab".
        if (typed.removeIf(AlbumNaming::isSwallowedWhenTyped) != input->commitString())
            input->setCommitString(typed, input->replacementStart(), input->replacementLength());
    }
    // Every other event, and any key press with no swallowed character, goes on to the field as
    // usual.
    return QWidget::eventFilter(watched, event);
}

void TfrmCreaAlbum::btnApplicaClick()
{
    AppContext& context = this->context();
    // Only characters up to U+0020 are trimmed, so "  Mare\t" becomes "Mare", while a leading
    // U+00A0 stays part of the name.
    const QString name = TextRules::trimmed(m_txtFile->text());
    if (name.isEmpty())
        return refuse(blankName);
    // Every Problem value is handled. Only None goes on to the catalogue checks; the three unsafe
    // cases share one message.
    switch (AlbumNaming::check(name)) {
    case AlbumNaming::Problem::None:
        break;
    case AlbumNaming::Problem::TooLong:
        return refuse(nameTooLong);
    case AlbumNaming::Problem::PathSeparator:
    case AlbumNaming::Problem::ControlCharacter:
    case AlbumNaming::Problem::DotName:
        return refuse(unsafeName);
    }

    // The path is worked out once here but used only for creation, after every check has passed.
    const QString path = context.dataPath(AlbumNaming::fileName(name));
    if (AlbumCatalogue::isNameInUse(context.programFolder, name))
        return refuse(nameInUse);
    // Only the first album whose photos would clash is named in the warning.
    const QStringList sharers =
        AlbumCatalogue::photoSharers(context.programFolder, AlbumNaming::fileName(name));
    if (!sharers.isEmpty())
        return refuse(sharedPhotos.arg(sharers.first()));

    // createEmpty, the success message and close() run in this order inside one lambda, so if
    // createEmpty throws, neither the message nor the closing happens.
    ErrorReport::guarded(context.dialogs, this, [&] {
        AlbumCatalogue::createEmpty(path);
        context.dialogs.information(this, created);
        close();
    });
}

// It returns void, so "return refuse(...)" both warns and leaves btnApplicaClick.
void TfrmCreaAlbum::refuse(const QString& warning)
{
    context().dialogs.warning(this, warning);
    m_txtFile->setFocus();
}

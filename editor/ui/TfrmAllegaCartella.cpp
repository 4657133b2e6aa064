/*
 * Lets the user fill the three attachment slots of a card, each with a file name and a
 * description. Each slot is built by buildSlot, which lays out its block, chains its tab order and
 * wires its buttons and its drop area. A file reached by "Sfoglia..." or by a drop goes through
 * attach, which copies it into the attachment folder and then writes its name into the slot. Only
 * "Applica e chiudi" stores a result, read back by run once the modal loop ends.
 */
#include "editor/ui/TfrmAllegaCartella.h"

#include "common/TextRules.h"
#include "editor/AttachmentCopy.h"
#include "kit/AppContext.h"
#include "kit/DesignedForm.h"
#include "kit/Dialogs.h"
#include "kit/FileDrop.h"
#include "kit/GradientWidget.h"
#include "kit/Picture.h"
#include "kit/PictureButton.h"
#include "kit/ShellOpen.h"
#include "kit/WindowPlacement.h"
#include "storage/IoError.h"
#include "storage/PhotoStore.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using DesignedForm::place;

namespace {
// Asked by attach when the chosen file's name is already taken in the attachment folder.
const QString overwrite = QStringLiteral(
    "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso "
    "nome.\r\n\r\nSi vuole sovrascrivere il file esistente?");

// Used for the window's frame, while each slot's block is filled with slotBlue.
const QColor lightGrey(0xEB, 0xE9, 0xE9);
const QColor slotBlue(0xA8, 0xCA, 0xE5);

// Pads the number to two digits, so pattern "txtFile%1" with number 2 gives "txtFile02".
QString numbered(const char* pattern, int number)
{
    return QString::fromUtf8(pattern).arg(number, 2, 10, QLatin1Char('0'));
}

// Builds each push button of the dialog at a fixed spot.
QPushButton* button(QWidget* parent, const QString& name, const QString& text,
                    const QRect& geometry)
{
    auto* result = place(new QPushButton(text, parent), name, geometry);
    result->setCursor(Qt::PointingHandCursor);
    // Enter in an edit does nothing here: no button may stand in as the dialog's default.
    result->setAutoDefault(false);
    return result;
}
} // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* owner, AppContext& context, Opener opener,
                                       const CardForm::Attachments& attachments)
    : QDialog(owner), m_context(context), m_opener(opener)
{
    setObjectName(QStringLiteral("TfrmAllegaCartella"));
    QWidget* background = DesignedForm::fixedBackground(*this, QStringLiteral(" Allega file"),
                                                        {634, 534}, lightGrey, Qt::white);
    WindowPlacement::centre(*this, context.screen);
    QWidget* panel = DesignedForm::centredPanel(*background, {609, 503});
    DesignedForm::whiteBox(panel, {8, 8, 593, 433});
    place(new Picture(DesignedForm::art(u"editor", u"imgLogoAllega.svg"), {543, 49}, panel),
          QStringLiteral("imgLogo"), QPoint(20, 20));

    // The predicate accepts every dropped path; each slot registers its own rectangle on this one
    // drop handler.
    auto* drop = new FileDrop(*panel, [](const QString&) { return true; });
    // Slot i is stored before slot i + 1 is built, because buildSlot chains its tab order from the
    // previous slot's description.
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        m_slots[i] = buildSlot(panel, int(i) + 1, *drop);
        // Filled after the slot is wired, so the open button follows the name from the start.
        m_slots[i].txtFile->setText(TextRules::trimmed(attachments[i].file));
        m_slots[i].txtDesc->setText(TextRules::trimmed(attachments[i].description));
    }

    auto* btnAnnulla =
        button(panel, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), {312, 456, 126, 32});
    auto* btnApplica = button(panel, QStringLiteral("btnApplica"),
                              QStringLiteral("Applica e chiudi"), {447, 456, 154, 32});
    // After the last description, Tab goes to "Applica e chiudi" and then to "Annulla".
    setTabOrder(m_slots.back().txtDesc, btnApplica);
    setTabOrder(btnApplica, btnAnnulla);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmAllegaCartella::Slot TfrmAllegaCartella::buildSlot(QWidget* panel, int number, FileDrop& drop)
{
    // Each slot sits 120 pixels below the one before it: slot 1 starts at y = 80, slot 2 at 200
    // and slot 3 at 320. Each block is 113 pixels high, which leaves a 7-pixel gap between blocks.
    const int d = 120 * (number - 1);
    const QRect block(16, 80 + d, 577, 113);
    DesignedForm::shape(panel, numbered("bkgAllegato%1", number), block, slotBlue, Qt::white);
    const QFont captionFont(QStringLiteral("Verdana"), 8);

    Slot slot;
    QLabel* fileCaption = DesignedForm::label(panel, numbered("lblNomeFile%1", number),
                                              {28, 90 + d, 338, 16}, captionFont);
    fileCaption->setText(QStringLiteral("Nome %1° file allegato:").arg(number));
    slot.txtFile =
        place(new QLineEdit(panel), numbered("txtFile%1", number), {28, 108 + d, 338, 22});
    fileCaption->setBuddy(slot.txtFile);
    // The name changes only through "Sfoglia...", a drop or the clear button, so it always names a
    // file that attach handled.
    slot.txtFile->setReadOnly(true);
    slot.txtFile->setFont(QFont(QStringLiteral("Verdana"), 10, QFont::Bold));
    QPalette grey = slot.txtFile->palette();
    grey.setColor(QPalette::Text, Qt::gray);
    slot.txtFile->setPalette(grey);

    auto* imgCancella = new PictureButton(
        DesignedForm::art(u"editor", u"imgCancella.svg"), {22, 22},
        QStringLiteral("Togli il %1° file allegato dalla scheda").arg(number), panel);
    place(imgCancella, numbered("imgCancella%1", number), QPoint(370, 108 + d));
    auto* btnSfoglia = button(panel, numbered("btnSfoglia%1", number), QStringLiteral("Sfoglia..."),
                              {400, 104 + d, 86, 28});
    slot.btnApri = button(panel, numbered("btnApri%1", number), QStringLiteral("Apri"),
                          {494, 104 + d, 86, 28});
    // Starts disabled. The textChanged handler below enables it whenever the trimmed name is not
    // empty.
    slot.btnApri->setEnabled(false);

    QLabel* descriptionCaption = DesignedForm::label(panel, numbered("lblDescFile%1", number),
                                                     {28, 140 + d, 552, 16}, captionFont);
    descriptionCaption->setText(QStringLiteral("Descrizione %1° file allegato:").arg(number));
    slot.txtDesc =
        place(new QLineEdit(panel), numbered("txtDesc%1", number), {28, 158 + d, 552, 22});
    descriptionCaption->setBuddy(slot.txtDesc);
    slot.txtDesc->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));

    // Slot 1 has no predecessor. For slot 2 and later, Tab moves from the previous slot's
    // description to this slot's name.
    if (number > 1)
        setTabOrder(m_slots[std::size_t(number) - 2].txtDesc, slot.txtFile);
    setTabOrder(slot.txtFile, btnSfoglia);
    setTabOrder(btnSfoglia, slot.btnApri);
    setTabOrder(slot.btnApri, slot.txtDesc);

    // A name made only of spaces counts as empty and leaves "Apri" disabled.
    connect(slot.txtFile, &QLineEdit::textChanged, slot.btnApri,
            [button = slot.btnApri](const QString& name) {
                button->setEnabled(!TextRules::trimmed(name).isEmpty());
            });
    // Only empties the name, and through textChanged this also disables "Apri".
    connect(imgCancella, &PictureButton::clicked, slot.txtFile, &QLineEdit::clear);
    // Slot holds only widget pointers, so each lambda keeps its own copy and still reaches the
    // same edits.
    connect(btnSfoglia, &QPushButton::clicked, this, [this, slot] { btnSfogliaClick(slot); });
    connect(slot.btnApri, &QPushButton::clicked, this, [this, slot] { btnApriClick(slot); });

    // A file dropped anywhere on the slot's block is attached as "Sfoglia..." would; the
    // edits leave the drags to the panel, which knows the blocks.
    slot.txtFile->setAcceptDrops(false);
    slot.txtDesc->setAcceptDrops(false);
    drop.onDrop([this, slot](const QString& path) { attach(slot, path); }, block);
    return slot;
}

// m_result is set only by btnApplicaClick, so closing or cancelling the dialog returns nothing.
std::optional<CardForm::Attachments> TfrmAllegaCartella::run()
{
    m_context.dialogs.runModal(*this);
    return m_result;
}

void TfrmAllegaCartella::btnSfogliaClick(const Slot& slot)
{
    const QString chosen =
        m_context.dialogs.openFileName(this, {QStringLiteral("Selezionare il file da allegare:"),
                                              {QStringLiteral("Tutti i file (*.*)")},
                                              {},
                                              {}});
    // An empty name means the file chooser was cancelled, and the slot is left as it was.
    if (!chosen.isEmpty())
        attach(slot, chosen);
}

void TfrmAllegaCartella::attach(const Slot& slot, const QString& path)
{
    const AttachmentCopy attachment(m_context.programFolder, path);
    // Declining keeps the file already in the folder, which the slot then names.
    if (!attachment.replacesExisting() || m_context.dialogs.confirm(this, overwrite)) {
        try {
            attachment.copy();
        } catch (const IoError& failure) {
            // The slot keeps what it held: it must not name a document that is not there.
            m_context.dialogs.warning(
                this, QStringLiteral("Attenzione: non è stato possibile allegare il file "
                                     "\"%1\".\n\r\n\rMotivo: %2.")
                          .arg(attachment.name(), QString::fromUtf8(failure.what())));
            return;
        }
    }
    // When the user declines the overwrite, no copy is made and the slot names the file already in
    // the folder.
    slot.txtFile->setText(attachment.name());
}

void TfrmAllegaCartella::btnApriClick(const Slot& slot)
{
    // The name is trimmed before the path is built. When no path comes back, nothing is opened.
    const QString path = PhotoStore::attachmentPath(m_context.programFolder,
                                                    TextRules::trimmed(slot.txtFile->text()));
    // The path is quoted so that one containing spaces reaches the shell as a single argument.
    if (!path.isEmpty())
        m_context.shell.open(QStringLiteral("\"") + QDir::toNativeSeparators(path) +
                             QStringLiteral("\""));
}

void TfrmAllegaCartella::btnApplicaClick()
{
    // When the dialog was opened for anything but the album, the button leaves the dialog open and
    // sets no result.
    if (m_opener != Opener::Album)
        return;
    CardForm::Attachments attachments;
    // Both fields of every slot are trimmed, including slots the user left empty.
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        attachments[i] = {TextRules::trimmed(m_slots[i].txtFile->text()),
                          TextRules::trimmed(m_slots[i].txtDesc->text())};
    m_result = attachments;
    accept();
}

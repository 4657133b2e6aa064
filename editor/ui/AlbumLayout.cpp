/*
 * Builds the whole card editor at fixed design coordinates on a 996 x 692 panel: the background
 * rectangles, the two photo views, the command buttons, the captioned edits, the information line
 * and the position number. One table holds each command's name, place and status text, and both
 * build and commandText read it. EditorKeys supplies the shortcut that goes after a command's
 * status text. Each widget that should change the status line on hover is recorded in statusTexts;
 * background rectangles get an empty text, which blanks the line. Every widget is created as a
 * child of the panel, and build returns the pointers by value.
 */
#include "editor/ui/AlbumLayout.h"

#include "editor/CardForm.h"
#include "editor/ui/EditorKeys.h"
#include "kit/Artwork.h"
#include "kit/DesignedForm.h"
#include "kit/GradientWidget.h"
#include "kit/HotSpot.h"
#include "kit/PhotoView.h"
#include "kit/Picture.h"
#include "kit/PictureButton.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace AlbumLayout {

namespace {
// Fill of the maximised panel and the first colour of the outer container's gradient.
const QColor background(0x42, 0x7A, 0xA8);
// Used for the photo area and for the strip behind the photo buttons.
const QColor lightBlue(0xE0, 0xE9, 0xF1);
// Used behind the album name and behind the information line.
const QColor darkBlue(0x30, 0x30, 0xDD);

// One row per command. build makes a PictureButton for each row except Provini, which becomes a
// HotSpot laid over lblPosizione.
struct Command
{
    EditorCommand command;
    const char* name;
    // Position on the panel. Its size is also given to the button together with the artwork.
    QRect geometry;
    const char* statusText; // UTF-8
};

// Icons are 37 x 39, centred in the white command bar rectangles (y 16, 57 high).
constexpr int iconTop = 25;
constexpr QSize icon(37, 39);

// Row order need not follow EditorCommand. Lookups go through commandOf, and the widget array is
// indexed by the enum value, not by row.
const Command commands[] = {
    {EditorCommand::Nuovo,
     "cmdNuovo",
     {{24, iconTop}, icon},
     "Prepara la schermata per l'inserimento di una nuova scheda."},
    {EditorCommand::Duplica,
     "cmdDuplica",
     {{64, iconTop}, icon},
     "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti."},
    {EditorCommand::Salva, "cmdSalva", {{104, iconTop}, icon}, "Salva la scheda in archivio."},
    {EditorCommand::Trova, "cmdTrova", {{144, iconTop}, icon}, "Trova una scheda in archivio."},
    {EditorCommand::File, "cmdFile", {{184, iconTop}, icon}, "Allega file alla scheda."},
    {EditorCommand::Anteprima,
     "cmdAnteprima",
     {238, 28, 148, 32},
     "Visualizza l'anteprima di stampa della scheda."},
    {EditorCommand::Stampa, "cmdStampa", {405, 28, 148, 32}, "Stampa la scheda."},
    {EditorCommand::Primo,
     "cmdPrimo",
     {{572, iconTop}, icon},
     "Visualizza la prima scheda in archivio."},
    {EditorCommand::Indietro,
     "cmdIndietro",
     {{614, iconTop}, icon},
     "Visualizza la scheda precedente in archivio."},
    {EditorCommand::Avanti,
     "cmdAvanti",
     {{700, iconTop}, icon},
     "Visualizza la scheda successiva in archivio."},
    {EditorCommand::Ultimo,
     "cmdUltimo",
     {{742, iconTop}, icon},
     "Visualizza l'ultima scheda in archivio."},
    {EditorCommand::Esporta,
     "cmdEsporta",
     {{797, iconTop}, icon},
     "Esporta le schede in archivio in un file di Microsoft Excel."},
    {EditorCommand::Slideshow,
     "cmdSlideshow",
     {{837, iconTop}, icon},
     "Esegui lo slide show dell'album fotografico."},
    {EditorCommand::Guida,
     "cmdGuida",
     {{894, iconTop}, icon},
     "Visualizza la pagina della guida sensibile al contesto."},
    {EditorCommand::Esci, "cmdEsci", {{936, iconTop}, icon}, "Esci da questa schermata di lavoro."},
    {EditorCommand::CaricaFoto, "btnCaricaFoto", {38, 534, 157, 40}, "Carica una foto esistente."},
    {EditorCommand::SalvaFoto, "btnSalvaFoto", {204, 534, 42, 40}, "Salva la foto su disco."},
    {EditorCommand::CancFoto, "btnCancFoto", {254, 534, 42, 40}, "Cancella la foto."},
    {EditorCommand::ZoomFoto,
     "btnZoomFoto",
     {304, 534, 42, 40},
     "Visualizza la foto nelle sue dimensioni reali."},
    // No picture of its own: it lies over the position number, lblPosizione, and takes its
    // place.
    {EditorCommand::Provini,
     "cmdProvini",
     {650, 34, 50, 24},
     "Visualizza i provini di tutte le schede dell'album."},
};

// Background rectangles: the status line goes blank over them.
struct Shape
{
    const char* name;
    QRect geometry;
    // Used as both ends of the gradient, so each shape is a flat fill.
    QColor fill;
};

// The white boxes that group the command bar's icons. Their top and height match the bar that
// iconTop is worked from.
const Shape commandGroups[] = {
    {"shpNuovo", {16, 16, 210, 57}, Qt::white},      {"shpStampa", {231, 16, 162, 57}, Qt::white},
    {"shpAnteprima", {398, 16, 162, 57}, Qt::white}, {"shpRecord", {565, 16, 219, 57}, Qt::white},
    {"shpRiepiloghi", {789, 16, 92, 57}, Qt::white}, {"shpEsci", {886, 16, 92, 57}, Qt::white},
};

// Listed from outer to inner. Later siblings are drawn above earlier ones, so each rectangle lies
// on top of the one before it.
const Shape cardArea[] = {
    {"shpSezione01", {16, 80, 962, 554}, QColor(0xC8, 0xD6, 0xE3)},
    {"shpSfondo", {24, 88, 946, 538}, Qt::white},
    {"shpFoto", {30, 94, 630, 428}, lightBlue},
};

// Rendered once and shared: saving it for several cards writes the same JPEG bytes.
Photo placeholder()
{
    // Same size as imgFoto, 614 x 410. It is filled white first, so any transparent part of the
    // artwork ends up white.
    QImage image(614, 410, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(
        0, 0, Artwork::render(QStringLiteral(":/editor/art/placeholder.svg"), image.size()));
    painter.end();
    return Photo::fromImage(image);
}

const Command& commandOf(EditorCommand which)
{
    // The result is dereferenced, so the command asked for must have a row in commands.
    return *std::find_if(std::begin(commands), std::end(commands),
                         [which](const Command& command) { return command.command == which; });
}

QString artwork(const char* name)
{
    // For example, "cmdNuovo" gives the art file "cmdNuovo.svg" in the editor's folder.
    return DesignedForm::art(u"editor", QLatin1String(name) + QStringLiteral(".svg"));
}

// The status line names a command's shortcut after what it does.
QString statusText(const Command& command)
{
    QString text = QString::fromUtf8(command.statusText);
    // A command without a shortcut keeps the bare text. Salva becomes "Salva la scheda in
    // archivio. (Ctrl+S)".
    if (const EditorKey* key = EditorKeys::of(command.command))
        text += QStringLiteral(" (%1)").arg(QString::fromUtf8(key->name));
    return text;
}

template <typename T> T* named(T* widget, const char* name, const QRect& geometry)
{
    // Returns the widget with the type it was passed, so callers keep the concrete class.
    return DesignedForm::place(widget, QLatin1String(name), geometry);
}

GradientWidget* shape(QWidget* panel, const Shape& shape)
{
    return DesignedForm::shape(panel, QLatin1String(shape.name), shape.geometry, shape.fill,
                               shape.fill);
}

QLabel* textLabel(QWidget* panel, const char* name, const QRect& geometry, const QFont& font,
                  const QColor& colour)
{
    return DesignedForm::label(panel, QLatin1String(name), geometry, font, colour);
}
} // namespace

QFont positionFont()
{
    return QFont(QStringLiteral("Verdana"), 10, QFont::Bold);
}

AlbumWidgets build(QWidget& window)
{
    AlbumWidgets w;

    // The panel is laid out at its design size inside the window. The panel and its parent both
    // blank the status line.
    QWidget* panel = DesignedForm::maximisedPanel(window, background, QSize(996, 692));
    w.statusTexts.insert(panel->parentWidget(), QString());
    w.statusTexts.insert(panel, QString());

    auto* container =
        named(new GradientWidget(background, Qt::white, panel), "shpContainer", {8, 8, 978, 675});
    container->setBorder(Qt::white);
    w.statusTexts.insert(container, QString());

    for (const Shape& group : commandGroups)
        w.statusTexts.insert(shape(panel, group), QString());
    for (const Shape& area : cardArea)
        w.statusTexts.insert(shape(panel, area), QString());

    // imgFoto and imgBianco share the same rectangle. TfrmAlbum reads the placeholder back from
    // imgBianco and uses it whenever imgFoto has no photo to show.
    w.imgFoto = named(new PhotoView(panel), "imgFoto", {38, 102, 614, 410});
    w.statusTexts.insert(w.imgFoto, QString());
    w.imgBianco = named(new PhotoView(panel), "imgBianco", {38, 102, 614, 410});
    w.imgBianco->hide();
    w.imgBianco->setPhoto(placeholder());

    // Created before the photo buttons, so they lie on top of it.
    w.statusTexts.insert(shape(panel, {"bkgPulsantiFoto", {30, 526, 324, 56}, lightBlue}),
                         QString());
    for (const Command& command : commands) {
        // Provini gets its HotSpot further down, once lblPosizione exists.
        if (command.command == EditorCommand::Provini)
            continue;
        // The button gets the plain text; the status line gets the text with its shortcut.
        auto* button = new PictureButton(artwork(command.name), command.geometry.size(),
                                         QString::fromUtf8(command.statusText), panel);
        named(button, command.name, command.geometry);
        // Indexed by the enum value, so TfrmAlbum finds a command's button directly.
        w.commands[static_cast<std::size_t>(command.command)] = button;
        w.statusTexts.insert(button, statusText(command));
    }

    // Created before lblNome, so the label lies on top of it, 4 px inside each side.
    shape(panel, {"bkgNome", {666, 94, 298, 32}, darkBlue});
    w.lblNome = textLabel(panel, "lblNome", {670, 94, 290, 32},
                          QFont(QStringLiteral("Verdana"), 10), Qt::white);
    w.lblNome->setAlignment(Qt::AlignCenter);
    w.lblNome->setText(QStringLiteral("Nome album fotografico"));
    named(new GradientWidget(DesignedForm::SteelBlue, Qt::white, panel), "linSepara",
          {666, 132, 298, 6});

    const QFont captionFont(QStringLiteral("Verdana"), 8);
    const QFont editFont(QStringLiteral("Verdana"), 12, QFont::Bold);
    // The edit made last, used to chain the Tab order in table order.
    QLineEdit* previous = nullptr;
    // Index i of CardForm::edits() is also index i of edits, which TfrmAlbum relies on to map
    // fields to edits.
    for (std::size_t i = 0; i < CardForm::edits().size(); ++i) {
        const CardForm::Edit& field = CardForm::edits()[i];
        QLabel* caption = nullptr;
        if (field.field == SchedaField::Note) {
            named(new Picture(artwork(field.captionName), QSize(50, 22), panel), field.captionName,
                  {30, 596, 50, 22});
        } else {
            // A text caption sits 18 px above its edit and is 16 px high. An edit at y 150 gets a
            // caption from y 132 to 148, 2 px clear of the edit.
            caption = textLabel(
                panel, field.captionName,
                {field.geometry.topLeft() - QPoint(0, 18), QSize(field.geometry.width(), 16)},
                captionFont, Qt::black);
            caption->setText(QString::fromUtf8(field.caption));
        }
        auto* edit = named(new QLineEdit(panel), field.name, field.geometry);
        // Screen readers name the edit by its caption; the picture caption has no text to give.
        if (caption)
            caption->setBuddy(edit);
        else
            edit->setAccessibleName(QString::fromUtf8(field.caption));
        edit->setFont(editFont);
        // The length limit comes from the card record's layout for that field.
        edit->setMaxLength(TScheda::layoutOf(field.field).maxBytes);
        DesignedForm::applyFieldColours(*edit);
        // Keys in this read-only edit reach TfrmAlbum's event filter, which opens the calendar.
        if (field.field == SchedaField::Data) {
            // Filled by the calendar or from the card, never by typing.
            edit->setReadOnly(true);
            edit->setAlignment(Qt::AlignCenter);
            const QString howToFill = QStringLiteral("Fai clic su questo campo e premi un tasto "
                                                     "qualsiasi per importare una data dal "
                                                     "calendario.");
            // Only the date edit has a hover text; the other edits are not described.
            w.statusTexts.insert(edit, howToFill);
            edit->setAccessibleDescription(howToFill);
        }
        // Each edit follows the previous one, so Tab walks the fields in table order.
        if (previous)
            QWidget::setTabOrder(previous, edit);
        previous = edit;
        w.edits[i] = edit;
    }

    // Created before panInfo, so the text lies on top of it.
    shape(panel, {"shpInfo", {16, 642, 962, 32}, darkBlue});
    w.panInfo = textLabel(panel, "panInfo", {22, 650, 950, 22}, QFont(QStringLiteral("Tahoma"), 12),
                          Qt::white);

    // The same rectangle as the Provini row. The HotSpot made next puts Provini on this label.
    w.lblPosizione = textLabel(panel, "lblPosizione", {650, 34, 50, 24}, positionFont(), Qt::black);
    w.lblPosizione->setAlignment(Qt::AlignCenter);
    const Command& provini = commandOf(EditorCommand::Provini);
    auto* cmdProvini = new HotSpot(*w.lblPosizione);
    cmdProvini->setObjectName(QLatin1String(provini.name));
    cmdProvini->setAccessibleName(QString::fromUtf8(provini.statusText));
    // Stored like the other commands, so its shortcut and TfrmAlbum's onClick work through the
    // same array.
    w.commands[static_cast<std::size_t>(provini.command)] = cmdProvini;
    w.statusTexts.insert(cmdProvini, statusText(provini));

    // Parks the keyboard focus while the card is read from the screen: it must be able to
    // hold the focus, so it is kept out of sight by its size rather than hidden.
    w.btnFocus = named(new QPushButton(panel), "btnFocus", {0, 0, 0, 0});
    // NoFocus keeps the button out of Tab and mouse focus; setFocus from code still gives it the
    // focus.
    w.btnFocus->setFocusPolicy(Qt::NoFocus);

    return w;
}

QString commandText(EditorCommand which)
{
    // The table text only, with no shortcut appended.
    return QString::fromUtf8(commandOf(which).statusText);
}

} // namespace AlbumLayout

#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <array>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class PhotoView;

// The editor's commands: the pictures of its command bar and the buttons under the photo.
enum class EditorCommand
{
    Nuovo,
    Duplica,
    Salva,
    Trova,
    File,
    Anteprima,
    Stampa,
    Primo,
    Indietro,
    Avanti,
    Ultimo,
    Esporta,
    Slideshow,
    Guida,
    Esci,
    CaricaFoto,
    SalvaFoto,
    CancFoto,
    ZoomFoto,
    Provini, // a click on the position number
    Count    // the number of commands, kept last
};
inline constexpr std::size_t EditorCommandCount = std::size_t(EditorCommand::Count);

// The card editor's controls, placed at their designed pixel positions on a panel of
// 996 x 692 centred in the window.
struct AlbumWidgets
{
    std::array<QLineEdit*, 12> edits{}; // in CardForm::edits() order
    std::array<QAbstractButton*, EditorCommandCount> commands{};
    PhotoView* imgFoto = nullptr;
    PhotoView* imgBianco = nullptr; // hidden; holds the placeholder picture
    QLabel* lblNome = nullptr;
    QLabel* lblPosizione = nullptr;
    QLabel* panInfo = nullptr;
    QPushButton* btnFocus = nullptr;
    // What moving the mouse onto a control writes into the status line (empty: clears it).
    QHash<QWidget*, QString> statusTexts;
};

namespace AlbumLayout {
AlbumWidgets build(QWidget& window);
// The font of the position number, made smaller for long numbers.
QFont positionFont();
// What the command does, in the words of the status line, without its shortcut.
QString commandText(EditorCommand which);
} // namespace AlbumLayout

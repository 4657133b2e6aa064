#pragma once

#include <QHash>
#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class PhotoView;

// The card editor's controls, placed at their designed pixel positions on a panel of
// 996 x 692 centred in the window. Commands are found by objectName.
struct AlbumWidgets
{
    std::array<QLineEdit*, 12> edits{};   // in CardForm::edits() order
    std::array<QLabel*, 6> attachments{}; // in CardForm::attachmentLabels() order
    PhotoView* imgFoto = nullptr;
    PhotoView* imgBianco = nullptr; // hidden; holds the placeholder picture
    QLabel* lblNome = nullptr;
    QLabel* lblFile = nullptr;
    QLabel* lblPosizione = nullptr;
    QLabel* panInfo = nullptr;
    QPushButton* btnFocus = nullptr;
    // What moving the mouse onto a control writes into the status line (empty: clears it).
    QHash<QWidget*, QString> statusTexts;
};

namespace AlbumLayout {
AlbumWidgets build(QWidget& window);
} // namespace AlbumLayout

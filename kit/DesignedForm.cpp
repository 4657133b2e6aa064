/*
 * Builds windows to a fixed pixel design: a gradient background, a fixed-size panel kept centred
 * by a grid layout, and controls named and placed at designed positions. Each edit's focus
 * rectangle is shown and hidden by an event filter parented to the edit, so the filter is deleted
 * with the edit.
 */
#include "kit/DesignedForm.h"

#include "kit/GradientWidget.h"

#include <QDialog>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace DesignedForm {

namespace {
class FocusWatcher : public QObject
{
public:
    FocusWatcher(QLineEdit& edit, QWidget& highlight) : QObject(&edit), m_highlight(highlight)
    {
        edit.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            m_highlight.setVisible(true);
        } else if (event->type() == QEvent::FocusOut) {
            // A message box or another application taking over is no move to another field.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_highlight.setVisible(false);
        }
        // Returns false so that the edit still gets every focus event itself.
        return false;
    }

private:
    QWidget& m_highlight;
};
} // namespace

QWidget* maximisedPanel(QWidget& window, QColor top, QSize panelSize)
{
    // This layout fills the window with the background, and the background's own grid layout then
    // centres the panel.
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* background = new GradientWidget(top, Qt::white, &window);
    layout->addWidget(background);
    return centredPanel(*background, panelSize);
}

GradientWidget* fixedBackground(QWidget& window, const QString& caption, QSize client, QColor top,
                                QColor bottom)
{
    window.setWindowTitle(caption);
    // Setting the flags replaces the window type too, so the type is taken from the widget's class
    // to keep a dialog a dialog.
    const Qt::WindowType kind = qobject_cast<QDialog*>(&window) ? Qt::Dialog : Qt::Window;
    // Only the title hint under CustomizeWindowHint: a title bar without the usual buttons.
    window.setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window.setFixedSize(client);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* background = new GradientWidget(top, bottom, &window);
    background->setObjectName(QStringLiteral("bkgSfondo"));
    layout->addWidget(background);
    return background;
}

QWidget* centredPanel(QWidget& window, QSize size)
{
    auto* layout = new QGridLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QWidget(&window);
    panel->setObjectName(QStringLiteral("panContainer"));
    panel->setFixedSize(size);
    // AlignCenter keeps the panel at its fixed size in the middle of the cell, which fills the
    // window, instead of stretching it.
    layout->addWidget(panel, 0, 0, Qt::AlignCenter);
    return panel;
}

GradientWidget* shape(QWidget* parent, const QString& name, const QRect& geometry, QColor top,
                      QColor bottom)
{
    return place(new GradientWidget(top, bottom, parent), name, geometry);
}

QLabel* label(QWidget* parent, const QString& name, const QRect& geometry, const QFont& font,
              QColor colour)
{
    auto* result = place(new QLabel(parent), name, geometry);
    result->setFont(font);
    QPalette palette = result->palette();
    palette.setColor(QPalette::WindowText, colour);
    result->setPalette(palette);
    return result;
}

void setFittedText(QLabel& label, const QString& text, const QFont& designed)
{
    QFont font = designed;
    // contentsRect leaves out the label's margins, so the label must already have its designed
    // geometry.
    const int room = label.contentsRect().width();
    // Shrinks half a point at a time and stops at 5 points even if the text still overflows. For
    // example, 12 pt text 130 pixels wide in a 100-pixel label steps down through 11.5, 11 and so
    // on to about 9 pt.
    while (font.pointSizeF() > 5 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label.setFont(font);
    label.setText(text);
}

QString art(QStringView folder, QStringView file)
{
    // For example, folder "main" and file "logo.svg" give ":/main/art/logo.svg", a Qt resource
    // path.
    return QStringLiteral(":/%1/art/%2").arg(folder, file);
}

void applyFieldColours(QLineEdit& edit)
{
    edit.setStyleSheet(QStringLiteral(
        "QLineEdit { background-color: #F0F8FF; border: 1px solid #87CEEB; padding: 0 2px; }"
        "QLineEdit:focus { background-color: #FFFF00; }"));
}

void highlightOnFocus(QLineEdit& edit, QWidget& highlight)
{
    // Matches the present focus at once, since the filter only reacts to later focus changes.
    highlight.setVisible(edit.hasFocus());
    new FocusWatcher(edit, highlight);
}

QWidget* focusRectangle(QWidget* parent, QSize size)
{
    const QColor yellow(0xFF, 0xFF, 0x00);
    auto* rectangle = new GradientWidget(yellow, yellow, parent);
    // The border gradient spans the full height, so the top edge is yellow and the bottom edge
    // white.
    QLinearGradient border(0, 0, 0, size.height());
    border.setColorAt(0, yellow);
    border.setColorAt(1, Qt::white);
    rectangle->setBorder(border, 2);
    rectangle->setFixedSize(size);
    rectangle->hide();
    return rectangle;
}

QLineEdit* whiteEdit(QWidget* parent, const QString& name, const QRect& geometry, const QFont& font)
{
    auto* edit = place(new QLineEdit(parent), name, geometry);
    edit->setFont(font);
    edit->setStyleSheet(
        QStringLiteral("QLineEdit { background: white; border: 1px solid #7F9DB9; padding: 0; }"));
    return edit;
}

QLineEdit* highlightedEdit(QWidget* parent, const QString& name, const QString& highlightName,
                           const QRect& geometry, const QFont& font)
{
    // For example, an edit at (100, 50) sized 200×24 gets a 208×32 highlight at (96, 46).
    constexpr int margin = 4;
    // Created first so that it lies behind the edit.
    QWidget* highlight = focusRectangle(parent, geometry.size() + QSize(2 * margin, 2 * margin));
    highlight->setObjectName(highlightName);
    highlight->move(geometry.topLeft() - QPoint(margin, margin));

    QLineEdit* edit = whiteEdit(parent, name, geometry, font);
    highlightOnFocus(*edit, *highlight);
    return edit;
}

bool isEnterPress(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    // Both the main Return key and the keypad Enter count.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

QWidget* whiteBox(QWidget* parent, const QRect& geometry, QColor border)
{
    auto* box = new GradientWidget(Qt::white, Qt::white, parent);
    // An invalid colour, the default, means no border, and the border width stays 0.
    if (border.isValid())
        box->setBorder(border);
    box->setGeometry(geometry);
    return box;
}

} // namespace DesignedForm

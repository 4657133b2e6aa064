/*
 * Shared look helpers: a fixed-size panel centred by a grid layout, edit colours set through a
 * style sheet, and a yellow focus rectangle. A filter parented to the edit shows the rectangle on
 * focus in and hides it on focus out, except when the focus goes to another window or a popup.
 */
#include "kit/FormLook.h"

#include "kit/GradientWidget.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QLineEdit>

namespace FormLook {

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
        // Returns false so that the edit still handles its own focus events.
        return false;
    }

private:
    QWidget& m_highlight;
};
} // namespace

QWidget* centredPanel(QWidget& window, QSize size)
{
    auto* layout = new QGridLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QWidget(&window);
    panel->setObjectName(QStringLiteral("panContainer"));
    panel->setFixedSize(size);
    // AlignCenter keeps the panel at its fixed size in the middle of the window instead of
    // stretching it to the cell.
    layout->addWidget(panel, 0, 0, Qt::AlignCenter);
    return panel;
}

void applyFieldColours(QLineEdit& edit)
{
    edit.setStyleSheet(QStringLiteral(
        "QLineEdit { background-color: #F0F8FF; border: 1px solid #87CEEB; padding: 0 2px; }"
        "QLineEdit:focus { background-color: #FFFF00; }"));
}

void highlightOnFocus(QLineEdit& edit, QWidget& highlight)
{
    // Matches the present focus at once; the filter only follows later changes.
    highlight.setVisible(edit.hasFocus());
    new FocusWatcher(edit, highlight);
}

QWidget* focusRectangle(QWidget* parent, QSize size)
{
    const QColor yellow(0xFF, 0xFF, 0x00);
    auto* rectangle = new GradientWidget(yellow, yellow, parent);
    // The gradient spans the rectangle's full height: yellow at the top edge, white at the bottom.
    QLinearGradient border(0, 0, 0, size.height());
    border.setColorAt(0, yellow);
    border.setColorAt(1, Qt::white);
    rectangle->setBorder(border, 2);
    rectangle->setFixedSize(size);
    rectangle->hide();
    return rectangle;
}

QWidget* whiteBox(QWidget* parent, const QRect& geometry, QColor border)
{
    auto* box = new GradientWidget(Qt::white, Qt::white, parent);
    // An invalid colour, the default, leaves the box without a border.
    if (border.isValid())
        box->setBorder(border);
    box->setGeometry(geometry);
    return box;
}

} // namespace FormLook

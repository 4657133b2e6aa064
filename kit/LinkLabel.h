#pragma once

#include <QLabel>

// A link: underlined dark-blue text with the hand cursor that turns orange while the mouse
// button is held on it, and an optional icon beside it that behaves exactly like the text.
// Screen readers see both as links named by the text.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    LinkLabel(const QString& text, QWidget* parent);

    // Pressing or clicking the icon is pressing or clicking the link.
    void attachIcon(QWidget& icon);

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Handles a press or release on the text or the icon; true when it was one.
    bool handleMouse(const QWidget& source, QEvent* event);
    void setColour(const QColor& colour);

    // A press whose release, on the link, is a click.
    bool m_clickPending = false;
};

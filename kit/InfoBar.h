#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QWidget;

// A window's information bar: the one-line description of the control under the mouse
// pointer, emptied over the background pieces.
class InfoBar : public QObject
{
public:
    explicit InfoBar(QLabel& bar);

    // Moving the pointer onto the control writes its text into the bar; an empty text marks
    // a background piece, which empties it.
    void describe(QWidget& control, const QString& text);

    // A message of the window's own. It stays while the pointer stays on the control it is
    // over, coming back onto it after a dialog included, until the pointer reaches another.
    void announce(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The widget if it is described, else its nearest described ancestor; null when none.
    QWidget* describedAt(QWidget* widget) const;

    QLabel& m_bar;
    QHash<const QObject*, QString> m_texts;
    QPointer<QWidget> m_shown; // the control whose text, or whose message, the bar shows
};

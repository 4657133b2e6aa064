#pragma once

#include <QHash>
#include <QObject>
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel& m_bar;
    QHash<const QObject*, QString> m_texts;
};

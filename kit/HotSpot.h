#pragma once

#include <QAbstractButton>

// A command without a picture of its own, lying over the control that shows it (a label):
// the hand cursor and clicks over that control, which is drawn as before.
class HotSpot : public QAbstractButton
{
public:
    // Covers over, as its child, and follows its size.
    explicit HotSpot(QWidget& over);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

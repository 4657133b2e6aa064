#pragma once

#include <QDialog>

class Photo;
class Screen;

// The card's photo as large as the screen allows; a click on it closes the window.
class TfrmZoom : public QDialog
{
    Q_OBJECT

public:
    TfrmZoom(QWidget* owner, const Screen& screen, const Photo& photo);
};

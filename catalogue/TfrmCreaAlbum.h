#pragma once

#include <QWidget>

class WindowSet;

class TfrmCreaAlbum : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmCreaAlbum(WindowSet& windows);

    // Shows the window in its designed form (centred or maximised); its show handler runs.
    void present();

private:
    WindowSet& m_windows;
};

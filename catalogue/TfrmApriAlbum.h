#pragma once

#include <QWidget>

class WindowSet;

class TfrmApriAlbum : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmApriAlbum(WindowSet& windows);

    // Shows the window in its designed form (centred or maximised); its show handler runs.
    void present();

private:
    WindowSet& m_windows;
};

#pragma once

#include <QWidget>

class WindowSet;

class TfrmAlbum : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmAlbum(WindowSet& windows);

    // Shows the window in its designed form (centred or maximised); its show handler runs.
    void present();

    // The open-album window's hand-over: the album file's full path and the album name
    // go into `lblFile` and `lblNome`.
    void setAlbum(const QString& filePath, const QString& albumName);

private:
    WindowSet& m_windows;
};

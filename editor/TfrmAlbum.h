#pragma once

#include <QWidget>

class WindowSet;

class TfrmAlbum : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmAlbum(WindowSet& windows);

private:
    WindowSet& m_windows;
};

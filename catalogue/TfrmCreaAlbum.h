#pragma once

#include <QWidget>

class WindowSet;

class TfrmCreaAlbum : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmCreaAlbum(WindowSet& windows);

private:
    WindowSet& m_windows;
};

#pragma once

#include <QWidget>

class WindowSet;

class TfrmApriAlbum : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmApriAlbum(WindowSet& windows);

private:
    WindowSet& m_windows;
};

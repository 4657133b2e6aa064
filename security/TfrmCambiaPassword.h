#pragma once

#include <QWidget>

class WindowSet;

class TfrmCambiaPassword : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmCambiaPassword(WindowSet& windows);

private:
    WindowSet& m_windows;
};

#pragma once

#include <QWidget>

class WindowSet;

class TfrmPassword : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmPassword(WindowSet& windows);

private:
    WindowSet& m_windows;
};

#pragma once

#include <QWidget>

class WindowSet;

class TfrmAvvio : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmAvvio(WindowSet& windows);

private:
    WindowSet& m_windows;
};

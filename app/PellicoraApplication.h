#pragma once

#include <QApplication>

class Dialogs;

// Catches what a window's handler let through and reports it, so the run goes on.
class PellicoraApplication : public QApplication
{
public:
    PellicoraApplication(int& argc, char** argv, Dialogs& dialogs);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    Dialogs& m_dialogs;
};

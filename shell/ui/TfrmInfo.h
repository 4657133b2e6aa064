#pragma once

#include <QDialog>

struct AppContext;

// The about window, with a link that starts an e-mail to the maker.
class TfrmInfo : public QDialog
{
    Q_OBJECT

public:
    TfrmInfo(QWidget* owner, AppContext& context);

private:
    void lnkWebClick();

    AppContext& m_context;
};

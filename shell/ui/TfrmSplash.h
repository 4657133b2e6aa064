#pragma once

#include <QDialog>

struct AppContext;

// The maker's banner, with a link to the maker's web site.
class TfrmSplash : public QDialog
{
    Q_OBJECT

public:
    TfrmSplash(QWidget* owner, AppContext& context);

private:
    void lnkWebClick();

    AppContext& m_context;
};

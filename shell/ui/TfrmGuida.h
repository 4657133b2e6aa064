#pragma once

#include <QDialog>

struct AppContext;
class QLabel;
class QPlainTextEdit;

// The help window: a topic title and its help text, with a link to the user guide in PDF.
class TfrmGuida : public QDialog
{
    Q_OBJECT

public:
    TfrmGuida(QWidget* owner, AppContext& context);

    void setTopic(const QString& title, const QString& text);

private:
    void lnkWebClick();

    AppContext& m_context;
    QLabel* m_lblTitolo;
    QPlainTextEdit* m_txtGuida;
};

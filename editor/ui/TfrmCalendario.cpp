#include "editor/ui/TfrmCalendario.h"

#include "common/FormatSettings.h"
#include "kit/DesignedForm.h"
#include "kit/Dialogs.h"
#include "kit/GradientWidget.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>

using DesignedForm::place;

namespace {
QPushButton* button(QWidget* parent, const QString& name, const QString& text, QPoint at)
{
    auto* result = place(new QPushButton(text, parent), name, QRect(at, QSize(96, 28)));
    result->setCursor(Qt::PointingHandCursor);
    return result;
}
} // namespace

TfrmCalendario::TfrmCalendario(QWidget* owner, Dialogs& dialogs, Opener opener, QDate today)
    : QDialog(owner), m_dialogs(dialogs), m_opener(opener)
{
    FormatSettings::apply();
    setObjectName(QStringLiteral("TfrmCalendario"));
    QWidget* background =
        DesignedForm::fixedBackground(*this, QStringLiteral(" Importazione data"), {253, 294},
                                      Qt::white, DesignedForm::SteelBlue);
    if (owner) {
        const QRect area = owner->window()->geometry();
        move(area.center() - rect().center());
    }
    QWidget* panel = DesignedForm::centredPanel(*background, {230, 266});

    DesignedForm::label(panel, QStringLiteral("lblCampo001"), {12, 8, 206, 16},
                        QFont(QStringLiteral("Verdana"), 8))
        ->setText(QStringLiteral("Importare una data:"));
    const QColor frame(0xD6, 0xDC, 0xE1);
    DesignedForm::shape(panel, QStringLiteral("bkgCalendario"), {12, 28, 206, 188}, frame, frame)
        ->setBorder(Qt::white);

    m_calAppuntamenti =
        place(new QCalendarWidget(panel), QStringLiteral("calAppuntamenti"), {24, 40, 182, 164});
    m_calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    m_calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
    m_calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calAppuntamenti->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    m_calAppuntamenti->setFont(QFont(QStringLiteral("Verdana"), 7));
    m_calAppuntamenti->setSelectedDate(today);

    auto* btnAnnulla =
        button(panel, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), {12, 224});
    auto* btnImportaData =
        button(panel, QStringLiteral("btnImportaData"), QStringLiteral("Importa"), {122, 224});
    setTabOrder(m_calAppuntamenti, btnImportaData);
    setTabOrder(btnImportaData, btnAnnulla);
    m_calAppuntamenti->setFocus();

    connect(btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<QDate> TfrmCalendario::run()
{
    m_dialogs.runModal(*this);
    return m_result;
}

void TfrmCalendario::btnImportaDataClick()
{
    if (m_opener != Opener::DataAlbum)
        return;
    m_result = m_calAppuntamenti->selectedDate();
    accept();
}

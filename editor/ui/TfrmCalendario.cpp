/*
 * Shows a month calendar in a small modal dialog, laid out in Italian with weeks starting on
 * Monday. The chosen day comes back from run. "Importa" sets that day as the result only when the
 * dialog was opened for the album's date field. "Annulla" closes it with no result.
 */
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
    // Centres the dialog on its owner's top-level window, using the dialog's fixed size. For
    // example, with an owner window centred at (640, 400) and a 253×294 dialog, whose rect centre
    // is (126, 147), the top-left lands at (514, 253). Without an owner, the dialog keeps its
    // default position.
    if (owner) {
        const QRect area = owner->window()->geometry();
        move(area.center() - rect().center());
    }
    QWidget* panel = DesignedForm::centredPanel(*background, {230, 266});

    QLabel* caption = DesignedForm::label(panel, QStringLiteral("lblCampo001"), {12, 8, 206, 16},
                                          QFont(QStringLiteral("Verdana"), 8));
    caption->setText(QStringLiteral("Importare una data:"));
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
    caption->setBuddy(m_calAppuntamenti);
    // The calendar's own pieces, by the names the toolkit gives them, for screen readers.
    const auto name = [this](const char* piece, const QString& function) {
        if (auto* widget = m_calAppuntamenti->findChild<QWidget*>(QLatin1String(piece)))
            widget->setAccessibleName(function);
    };
    name("qt_calendar_prevmonth", QStringLiteral("Mese precedente"));
    name("qt_calendar_nextmonth", QStringLiteral("Mese successivo"));
    name("qt_calendar_yearedit", QStringLiteral("Anno"));
    // The grid of days is announced with the caption's own text.
    name("qt_calendar_calendarview", caption->text());

    auto* btnAnnulla =
        button(panel, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), {12, 224});
    auto* btnImportaData =
        button(panel, QStringLiteral("btnImportaData"), QStringLiteral("Importa"), {122, 224});
    setTabOrder(m_calAppuntamenti, btnImportaData);
    setTabOrder(btnImportaData, btnAnnulla);
    // Focus starts on the calendar, so the arrow keys move the selected day at once.
    m_calAppuntamenti->setFocus();

    connect(btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

// m_result is filled only by btnImportaDataClick, so "Annulla" or closing the window gives
// nothing.
std::optional<QDate> TfrmCalendario::run()
{
    m_dialogs.runModal(*this);
    return m_result;
}

void TfrmCalendario::btnImportaDataClick()
{
    // With any other opener, "Importa" leaves the dialog open and returns no date.
    if (m_opener != Opener::DataAlbum)
        return;
    m_result = m_calAppuntamenti->selectedDate();
    accept();
}

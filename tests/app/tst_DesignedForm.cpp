/*
 * Checks the highlight that DesignedForm::focusRectangle makes and highlightOnFocus ties to a line
 * edit. It starts hidden and shows when the edit gains focus. When the edit loses focus, it hides
 * only if the reason is a tab or click to another field; it stays shown when the window is
 * deactivated or a popup opens. Focus events are sent straight to the edit, so no window needs to
 * be shown and focus never really moves.
 */
#include "kit/DesignedForm.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

// The highlight around an edit follows moves of the focus between fields, not a message box
// or another application taking over the window.
class TestDesignedForm : public QObject
{
    Q_OBJECT

private slots:
    void highlightFollowsFieldFocus_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("stillShown");
        // The reason is stored as an int and cast back to Qt::FocusReason when the focus-out event
        // is built.
        QTest::newRow("tab to another field") << int(Qt::TabFocusReason) << false;
        QTest::newRow("click on another field") << int(Qt::MouseFocusReason) << false;
        QTest::newRow("window deactivated") << int(Qt::ActiveWindowFocusReason) << true;
        QTest::newRow("popup opened") << int(Qt::PopupFocusReason) << true;
    }
    void highlightFollowsFieldFocus()
    {
        QFETCH(int, reason);
        QFETCH(bool, stillShown);
        QWidget window;
        auto* edit = new QLineEdit(&window);
        QWidget* highlight = DesignedForm::focusRectangle(&window, QSize(238, 30));
        DesignedForm::highlightOnFocus(*edit, *highlight);
        QVERIFY(highlight->isHidden());

        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &focusIn);
        QVERIFY(!highlight->isHidden());

        // Only this event's reason differs between rows; the focus-in before it is always a tab.
        QFocusEvent focusOut(QEvent::FocusOut, Qt::FocusReason(reason));
        QApplication::sendEvent(edit, &focusOut);
        QCOMPARE(!highlight->isHidden(), stillShown);
    }
};

QTEST_MAIN(TestDesignedForm)
#include "tst_DesignedForm.moc"

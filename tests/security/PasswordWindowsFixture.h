#pragma once

#include "app/WindowSet.h"
#include "security/PasswordStore.h"
#include "security/ui/TfrmCambiaPassword.h"
#include "security/ui/TfrmPassword.h"
#include "shell/ui/TfrmAvvio.h"
#include "support/FileBytes.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The real window set on a program folder of its own, holding the installation's store.
struct PasswordWindowsFixture
{
    PasswordWindowsFixture()
    {
        QFile::copy(QStringLiteral(INITIAL_STORE), storePath());
        QFile::setPermissions(storePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    ~PasswordWindowsFixture() { hideAllWindows(); }

    TfrmPassword& login() const { return windows.password(); }
    TfrmCambiaPassword& change() const { return windows.cambiaPassword(); }

    QString storePath() const { return env.path(PasswordStore::FileName); }

    QByteArray storeBytes() const { return FileBytes::read(storePath()); }
    void setStore(const QByteArray& bytes) const { QVERIFY(FileBytes::write(storePath(), bytes)); }

    QStringList messages() const { return env.dialogs.messages(ScriptedDialogs::Kind::Plain); }

    TestEnvironment env;
    WindowSet windows{env.context};
};

// Types into an edit as the user would, key by key; characters beyond ASCII come as the
// text of a key the keyboard layout does not name.
inline void type(QLineEdit* edit, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(edit, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

inline void click(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

inline void pressEnter(QWidget* widget)
{
    QTest::keyClick(widget, Qt::Key_Return);
}

// True when the picture drew something: its artwork resource exists and renders.
inline bool showsArtwork(QWidget* picture)
{
    const QImage image = picture->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return true;
    return false;
}

#pragma once

#include "app/WindowSet.h"
#include "editor/ui/TfrmAlbum.h"
#include "kit/PhotoView.h"
#include "storage/TScheda.h"
#include "support/FileBytes.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// The editor of one album named Viaggi, in its own program folder, shown by the open-album
// window's hand-over.
struct Editor
{
    TestEnvironment env;
    WindowSet windows{env.context};
    TfrmAlbum& window = windows.album();

    Editor()
    {
        window.setAlbum(albumPath(), QStringLiteral("Viaggi"));
        // The pointer rests off the window, so nothing is hovered when it appears.
        QCursor::setPos(-100, -100);
        window.present();
    }

    QString albumPath() const { return env.path(QStringLiteral("Viaggi.alb")); }
    QString photoPath(int position) const
    {
        return env.path(QStringLiteral("Album_Fotografico/Viaggi_Foto_%1.jpg").arg(position));
    }

    QLineEdit* edit(const char* name) const { return control<QLineEdit>(window, name); }
    QLabel* label(const char* name) const { return control<QLabel>(window, name); }
    QString position() const { return label("lblPosizione")->text(); }
    void click(const char* name) const { control<QAbstractButton>(window, name)->click(); }
    const Photo& shownPhoto() const { return control<PhotoView>(window, "imgFoto")->photo(); }
    const Photo& placeholder() const { return control<PhotoView>(window, "imgBianco")->photo(); }
    bool showsPlaceholder() const { return shownPhoto().sameAs(placeholder()); }
    QString status() const { return label("panInfo")->text(); }
    // Brings the stored card at position to the screen through the browse commands; an
    // empty position makes a new card.
    void showCard(const QString& position) const
    {
        if (position.isEmpty()) {
            click("cmdNuovo");
            return;
        }
        click("cmdPrimo");
        for (int shown = 1; shown < position.toInt(); ++shown)
            click("cmdAvanti");
        QCOMPARE(this->position(), position);
    }

    void typeCard(const QString& title, const QString& date, const QString& location) const
    {
        edit("txtTitolo")->setText(title);
        edit("txtData")->setText(date); // as the date-import window writes it
        edit("txtLocation")->setText(location);
    }
    // Moves the pointer to a point relative to a control (its centre when none is given).
    void hover(const char* name, QPoint at = {}) const
    {
        const QWidget* target = control<QWidget>(window, name);
        const QPoint local = at.isNull() ? target->rect().center() : at;
        QTest::mouseMove(window.windowHandle(), target->mapTo(&window, local));
    }
    TScheda storedCard(int position) const
    {
        const QByteArray bytes = FileBytes::read(albumPath());
        return TScheda::fromBytes(bytes.mid((position - 1) * TScheda::Size, TScheda::Size));
    }
    void loadPicture(const QString& path)
    {
        env.dialogs.answerFile(path);
        click("btnCaricaFoto");
    }
    // Writes a picture into the program folder and loads it.
    void loadNewPicture(const QString& name, const QByteArray& bytes)
    {
        QVERIFY(FileBytes::write(env.path(name), bytes));
        loadPicture(env.path(name));
    }
    void storePhoto(int position, const QByteArray& bytes)
    {
        QVERIFY(QDir().mkpath(env.path(QStringLiteral("Album_Fotografico"))));
        QVERIFY(FileBytes::write(photoPath(position), bytes));
    }
};

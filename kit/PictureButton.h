#pragma once

#include "kit/Artwork.h"

#include <QAbstractButton>

// A picture that acts as a command: hand cursor, clicked() signal, no keyboard focus. Screen
// readers see a button named by what it does.
class PictureButton : public QAbstractButton
{
public:
    PictureButton(const QString& resource, QSize size, const QString& function,
                  QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Artwork::Cached m_art;
};

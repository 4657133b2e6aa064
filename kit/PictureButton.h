#pragma once

#include "kit/Artwork.h"

#include <QAbstractButton>

// A picture that acts as a command: hand cursor, clicked() signal, no keyboard focus.
class PictureButton : public QAbstractButton
{
public:
    PictureButton(const QString& resource, QSize size, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Artwork::Cached m_art;
};

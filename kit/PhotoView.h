#pragma once

#include "storage/Photo.h"

#include <QImage>
#include <QWidget>

// An image view that shows a Photo fitted inside itself with its proportions kept, centred.
// The picture is decoded only at the size shown, once per photo and size.
class PhotoView : public QWidget
{
    Q_OBJECT

public:
    explicit PhotoView(QWidget* parent = nullptr);

    // Decodes the photo at once; false, leaving the view empty, when its data do not decode
    // although its header reads.
    bool setPhoto(const Photo& photo);
    // Shows the photo, or the placeholder when it is null or does not decode; false when it
    // did not decode.
    bool setPhotoOr(const Photo& photo, const Photo& placeholder);
    const Photo& photo() const { return m_photo; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void renderForScreen();

    Photo m_photo;
    QImage m_rendered; // m_photo decoded for a box of m_renderedBox
    QSize m_renderedBox;
};

#pragma once

class PhotoView;
class QDialog;
class Screen;

// A photo as large as the screen allows: a steel-blue gradient filling the dialog, the panel
// `panContainer` in its centre and the picture `imgFoto` filling the panel. A click on the
// picture or the panel accepts the dialog; a click on the gradient around them does nothing.
namespace ScreenPhoto {

PhotoView* build(QDialog& dialog, const Screen& screen);

} // namespace ScreenPhoto

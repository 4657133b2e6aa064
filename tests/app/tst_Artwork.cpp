/*
 * Checks every SVG picture the windows use. Each must be compiled into the Qt resources, parse,
 * declare exactly the size the windows show it at, and paint at least one pixel that is not
 * transparent at that size. The data function makes one row per resource and expected size. The
 * test loads a renderer, compares its default size, and renders into a transparent ARGB image.
 * drawsSomething then scans that image for any pixel whose alpha is above zero. init runs before
 * each row and turns any Qt warning into a failure.
 */
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

// Every picture the windows show, at the size they show it.
class TestArtwork : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // QtSvg warns about what it cannot draw (filters, masks, unknown elements) and skips it.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    }

    void drawsAtItsSize_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        // Each pair gives a path under the resource root and the width and height in pixels it
        // must declare; for example, each editor command button is 37 by 39.
        const QList<std::pair<const char*, QSize>> pictures = {
            {"kit/art/guida.svg", {29, 28}},
            {"kit/art/pellicora.svg", {64, 64}},
            {"security/art/imgLogoPassword.svg", {328, 160}},
            {"security/art/imgLogoCambiaPassword.svg", {353, 148}},
            {"shell/art/imgInfo.svg", {30, 30}},
            {"shell/art/icoTitolo01.svg", {590, 66}},
            {"shell/art/imgSottotitolo.svg", {961, 22}},
            {"shell/art/imgCrea.svg", {368, 368}},
            {"shell/art/btnCrea.svg", {442, 79}},
            {"shell/art/imgApri.svg", {368, 368}},
            {"shell/art/btnApri.svg", {442, 79}},
            {"shell/art/imgSito.svg", {961, 22}},
            {"shell/art/imgCopyright.svg", {23, 22}},
            {"shell/art/imgEsci.svg", {17, 18}},
            {"shell/art/guidaLogo.svg", {587, 69}},
            {"shell/art/imgPDF.svg", {27, 27}},
            {"shell/art/infoLogo.svg", {392, 54}},
            {"shell/art/imgEmail.svg", {23, 16}},
            {"shell/art/splashLogo.svg", {625, 380}},
            {"shell/art/imgWeb.svg", {39, 36}},
            {"catalogue/art/icoIcona04.svg", {64, 64}},
            {"catalogue/art/icoIstruzioniCrea.svg", {727, 105}},
            {"catalogue/art/icoIstruzioniApri.svg", {576, 103}},
            {"catalogue/art/icoMano.svg", {30, 58}},
            {"catalogue/art/icoDonna.svg", {210, 344}},
            {"catalogue/art/btnAnnulla.svg", {193, 58}},
            {"catalogue/art/btnApplica.svg", {193, 58}},
            {"catalogue/art/btnApriArchivio.svg", {193, 58}},
            {"catalogue/art/btnElimina.svg", {46, 45}},
            {"editor/art/cmdNuovo.svg", {37, 39}},
            {"editor/art/cmdDuplica.svg", {37, 39}},
            {"editor/art/cmdSalva.svg", {37, 39}},
            {"editor/art/cmdTrova.svg", {37, 39}},
            {"editor/art/cmdFile.svg", {37, 39}},
            {"editor/art/cmdPrimo.svg", {37, 39}},
            {"editor/art/cmdIndietro.svg", {37, 39}},
            {"editor/art/cmdAvanti.svg", {37, 39}},
            {"editor/art/cmdUltimo.svg", {37, 39}},
            {"editor/art/cmdEsporta.svg", {37, 39}},
            {"editor/art/cmdSlideshow.svg", {37, 39}},
            {"editor/art/cmdGuida.svg", {37, 39}},
            {"editor/art/cmdEsci.svg", {37, 39}},
            {"editor/art/cmdAnteprima.svg", {148, 32}},
            {"editor/art/cmdStampa.svg", {148, 32}},
            {"editor/art/btnCaricaFoto.svg", {157, 40}},
            {"editor/art/btnSalvaFoto.svg", {42, 40}},
            {"editor/art/btnCancFoto.svg", {42, 40}},
            {"editor/art/btnZoomFoto.svg", {42, 40}},
            {"editor/art/titNote.svg", {50, 22}},
            {"editor/art/placeholder.svg", {614, 410}},
        };
        // Each row is named by its bare path and carries the path with ":/" in front, so
        // "kit/art/guida.svg" is loaded from ":/kit/art/guida.svg".
        for (const auto& [resource, size] : pictures)
            QTest::newRow(resource) << QStringLiteral(":/") + QLatin1String(resource) << size;
    }
    void drawsAtItsSize()
    {
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        // This runs first so that a resource left out of the build reports as such, not as an
        // invalid renderer.
        QVERIFY2(QFile::exists(resource), "not compiled into the resources");
        QSvgRenderer svg(resource);
        QVERIFY(svg.isValid());
        // defaultSize comes from the SVG's own declared size, so a picture redrawn at another size
        // fails here before any pixel is checked.
        QCOMPARE(svg.defaultSize(), size);

        QImage image(size, QImage::Format_ARGB32);
        // The image starts fully transparent, so any pixel with non-zero alpha after render was
        // painted by the picture.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        // The painter is ended before the image is read, so all painting has finished on it.
        painter.end();
        QVERIFY2(drawsSomething(image), "renders fully transparent");
    }

private:
    static bool drawsSomething(const QImage& image)
    {
        for (int y = 0; y < image.height(); ++y) {
            // Format_ARGB32 stores one 32-bit QRgb per pixel, so a scan line can be read as width
            // consecutive QRgb values.
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(line[x]) != 0)
                    return true;
        }
        // This is reached only when every pixel of every line has alpha 0, which also holds for an
        // image with no pixels.
        return false;
    }
};

QTEST_MAIN(TestArtwork)
#include "tst_Artwork.moc"

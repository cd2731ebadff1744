// Draws the program's pictures into a folder; the build runs it and embeds
// what it writes.
#include "pictures.h"

#include <QColorSpace>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

namespace
{

bool save(const QImage &image, const QString &path, const QByteArray &format, int quality = -1)
{
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (format == "jpeg") {
        // Baseline, not progressive: some viewers and old decoders want it so.
        writer.setProgressiveScanWrite(false);
        writer.setOptimizedWrite(true);
        writer.setText("Description", "Orbelune: a stone circle in a grove under the full moon");
    }
    if (writer.write(image))
        return true;
    std::fprintf(stderr, "drawpictures: cannot write %s: %s\n", qPrintable(path),
                 qPrintable(writer.errorString()));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: drawpictures OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(arguments.at(1));
    if (!out.mkpath("toolbar") || !out.mkpath("icon")) {
        std::fprintf(stderr, "drawpictures: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }

    bool ok = true;
    QImage background = drawBackground();
    background.setColorSpace(QColorSpace::SRgb);
    ok &= save(background, out.filePath("background.jpg"), "jpeg", 90);
    ok &= save(drawLogo(), out.filePath("logo.png"), "png");
    for (const ToolbarImage &image : toolbarImages()) {
        for (int size : {16, 32}) {
            QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            image.draw(picture, size);
            const QString suffix = size == 16 ? ".png" : "@2x.png";
            ok &= save(picture, out.filePath("toolbar/" + image.name + suffix), "png");
        }
    }
    for (int size : {16, 32, 48, 64, 128, 256})
        ok &= save(drawProgramIcon(size),
                   out.filePath(QStringLiteral("icon/orbelune-%1.png").arg(size)), "png");
    return ok ? 0 : 1;
}

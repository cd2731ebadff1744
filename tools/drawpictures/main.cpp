// Draws the program's pictures into a folder; the build runs it and embeds
// what it writes. With --icons it draws the icons of the desktop's icon
// theme instead: the sizes asked for and a scalable one.
#include "pictures.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cstdio>

namespace
{

// quality is applied only when 0 or more, so the default −1 leaves the writer's own. On failure it
// prints the path and the writer's error and returns false, so callers can go on with the other
// pictures.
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

bool saveSvgIcon(const QString &path, int size)
{
    // The icon is painted into memory so its text can be trimmed before anything reaches the disk;
    // painter.end() must come first to finish the document.
    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(size, size));
    generator.setViewBox(QRect(0, 0, size, size));
    generator.setTitle(QStringLiteral("Orbelune"));
    generator.setDescription(QStringLiteral("A crescent moon holding a tree"));
    QPainter painter(&generator);
    paintProgramIcon(painter, size);
    painter.end();
    // Qt writes font attributes and identity transforms on every group, and
    // groups for state changes that draw nothing: two thirds of the file.
    QByteArray text = svg.data();
    // Each replacement is an exact text match; where the generator's output differs, nothing is
    // removed.
    text.replace("\nfont-family=\"Sans Serif\" font-size=\"9\" font-weight=\"400\" "
                 "font-style=\"normal\" \n",
                 "");
    text.replace(" transform=\"matrix(1,0,0,1,0,0)\"", "");
    // Removes each group holding only whitespace, with the whitespace after it; the text goes to
    // QString for the regular expression and back to UTF-8.
    static const QRegularExpression empty(QStringLiteral("<g [^>]*>\\s*</g>\\s*"));
    text = QString::fromUtf8(text).remove(empty).toUtf8();
    // QSaveFile writes a temporary file that only commit() puts in place, so a failed open, short
    // write or commit leaves any earlier icon untouched.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return true;
    std::fprintf(stderr, "drawpictures: cannot write %s: %s\n", qPrintable(path),
                 qPrintable(file.errorString()));
    return false;
}

int drawThemeIcons(const QDir &out, const QStringList &sizeArguments)
{
    QList<int> sizes;
    // toInt gives 0 for text that is no number, which the range check then rejects; the first bad
    // size ends with exit code 2 before any folder is made.
    for (const QString &text : sizeArguments) {
        sizes << text.toInt();
        if (sizes.back() < 16 || sizes.back() > 1024) {
            std::fprintf(stderr, "drawpictures: %s is not an icon size\n", qPrintable(text));
            return 2;
        }
    }
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "drawpictures: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    // &= goes on after a failed write so every size is still tried, and the exit code is 1 if any
    // failed; a repeated size writes the same file twice.
    bool ok = true;
    for (int size : sizes)
        ok &= save(drawProgramIcon(size), out.filePath(QStringLiteral("orbelune-%1.png").arg(size)),
                   "png");
    // Drawn at the size where the icon shows its whole emblem.
    ok &= saveSvgIcon(out.filePath(QStringLiteral("orbelune.svg")), 256);
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform lets the tool run on machines without a display; a platform already
    // set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // The sizes are whatever follows the folder; with none, only the SVG is written.
    if (arguments.size() >= 3 && arguments.at(1) == QStringLiteral("--icons"))
        return drawThemeIcons(QDir(arguments.at(2)), arguments.mid(3));
    // Exactly one argument, the folder, and it may not look like an option.
    if (arguments.size() != 2 || arguments.at(1).startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: drawpictures OUTPUT_FOLDER\n"
                             "       drawpictures --icons OUTPUT_FOLDER SIZE...\n");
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
    // Sizes from 64 up get the detailed emblem, the smaller ones the simple one.
    for (int size : {16, 32, 48, 64, 128, 256})
        ok &= save(drawProgramIcon(size),
                   out.filePath(QStringLiteral("icon/orbelune-%1.png").arg(size)), "png");
    return ok ? 0 : 1;
}

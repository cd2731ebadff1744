#pragma once

#include <QImage>
#include <QPainter>
#include <QString>

#include <vector>

// The night grove shown behind the splash window.
QImage drawBackground();

// The splash logo: a crescent moon holding a tree.
QImage drawLogo();

// The program's icon, drawn for one size in pixels.
QImage drawProgramIcon(int size);
// The same on any painter, the SVG generator's included.
void paintProgramIcon(QPainter &p, int size);

struct ToolbarImage {
    QString name;
    void (*draw)(QImage &image, int size);
};

// The images of the main window's toolbar, each drawn at 16 and 32 pixels.
const std::vector<ToolbarImage> &toolbarImages();

#pragma once

#include "painting.h"

#include <QPainter>
#include <QPointF>

#include <functional>
#include <vector>

// A tree grown by recursive branching, kept as shapes so that it can be
// painted twice: once shifted towards the light as a rim, then as a body.
struct Tree {
    struct Piece {
        QPointF from, to;
        double fromWidth, toWidth;
    };
    struct Leaf {
        QPointF at;
        double size, angle, shade;
    };
    std::vector<Piece> pieces;
    std::vector<Leaf> leaves;
};

struct TreeShape {
    double spread = 0.55;      // radians between a branch and its children
    double lengthRatio = 0.78; // child length / parent length
    double taper = 0.62;       // width at a branch's end / width at its start
    double droop = 0.04;       // how much thin branches bend down
    double rise = 0;           // how much branches turn back up towards the sky
    int leavesPerTwig = 24;
    double leafSize = 5;
    double clusterRadius = 16;
    // Where branches may grow; they bend around the rest, or stop.
    std::function<bool(QPointF)> room = [](QPointF) { return true; };
};

Tree growTree(Random &random, const TreeShape &shape, QPointF root, double angle, double length,
              double width, int depth);

// Paints the tree's silhouette, with a rim of `rim` on the side facing `light`.
void paintTree(QPainter &p, const Tree &tree, const QColor &body, const QColor &rim,
               double rimWidth, QPointF light);

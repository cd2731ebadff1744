// The program's emblem, a crescent moon holding a tree: drawn large for the
// splash logo and at each size of the program's icon.
#include "painting.h"
#include "pictures.h"
#include "trees.h"

#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

constexpr double Pi = std::numbers::pi;

const QColor MoonLight(255, 246, 196);
const QColor MoonGold(242, 196, 86);
const QColor LeafDark(28, 104, 48);
const QColor LeafMid(62, 160, 64);
const QColor LeafLight(150, 214, 92);
const QColor Bark(96, 60, 34);

// The SVG generator keeps neither clipping nor blurred layers: a drawing that
// is to stay scalable does without them.
bool scalable(const QPainter &p)
{
    // True for every engine but the raster one, which paints QImage; so the logo and PNG icons
    // take the blurred and clipped route, and the SVG generator takes the stroked glow and
    // intersected paths.
    return p.paintEngine()->type() != QPaintEngine::Raster;
}

// A crescent inside the circle of `radius` round `centre`, lit on its left,
// open to the upper right.
QPainterPath crescent(QPointF centre, double radius, double thickness)
{
    QPainterPath outer;
    outer.addEllipse(centre, radius, radius);
    // The inner circle, 0.94 × radius, sits off the centre towards the upper right (−0.45 rad, y
    // pointing down) by radius + thickness − cut, so it pokes thickness past the outer circle
    // there and opens it; the opposite band is thickness + 2 × (radius − cut) wide. For the logo,
    // radius 62 and thickness 20 give cut 58.28, offset 23.72 and a widest band of about 27.4 at
    // the lower left.
    const double cut = radius * 0.94;
    const QPointF offset(std::cos(-0.45) * (radius + thickness - cut),
                         std::sin(-0.45) * (radius + thickness - cut));
    QPainterPath inner;
    inner.addEllipse(centre + offset, cut, cut);
    return outer.subtracted(inner);
}

void paintCrescent(QPainter &p, QPointF centre, double radius, double thickness, double glow)
{
    const QPainterPath shape = crescent(centre, radius, thickness);
    // Either glow goes down before the fill at the end, so the sharp crescent covers its inner
    // part; a glow of 0 skips both and draws the crescent alone.
    if (glow > 0 && scalable(p)) {
        // The glow as the crescent's outline, widened in faint steps.
        p.save();
        p.setBrush(Qt::NoBrush);
        // Widest stroke first, each at glow/8 alpha: near the outline all four overlap, so the
        // light builds there and thins outwards; at 256 pixels, thickness 30.72 gives pens of
        // about 9.2, 6.9, 4.6 and 2.3.
        for (int step = 4; step >= 1; --step) {
            QPen pen(withAlpha(MoonLight, glow / 8), thickness * 0.3 * step / 4);
            pen.setJoinStyle(Qt::RoundJoin);
            p.setPen(pen);
            p.drawPath(shape);
        }
        p.restore();
    } else if (glow > 0) {
        // A soft glow: the crescent itself, blurred, laid under the sharp one.
        QImage layer = transparentImage(p.device()->width(), p.device()->height());
        QPainter q(&layer);
        q.setRenderHint(QPainter::Antialiasing);
        q.setTransform(p.transform());
        q.fillPath(shape, withAlpha(MoonLight, glow));
        q.end();
        // m11 is the horizontal scale, and the blur radius is a quarter of the thickness in device
        // pixels, at least 1: for the logo, 20 × 159/180 × 0.25 ≈ 4.4 gives 4.
        const double scale = p.transform().m11();
        p.save();
        p.resetTransform();
        // Screen only ever brightens what lies below, so the glow lightens the sky without
        // darkening it.
        p.setCompositionMode(QPainter::CompositionMode_Screen);
        p.drawImage(0, 0, blurred(layer, std::max(1, int(thickness * scale * 0.25))));
        p.restore();
    }
    // From the upper-left corner of the crescent's square to a point low and a little right of
    // centre: pale where the light falls, gold towards the lower right.
    QLinearGradient g(centre - QPointF(radius, radius), centre + QPointF(radius * 0.3, radius));
    g.setColorAt(0, MoonLight);
    g.setColorAt(1, MoonGold);
    p.fillPath(shape, g);
}

// A tree grown by branching, its leaves lit from the moon's side.
void paintLeafyTree(QPainter &p, QPointF root, double height, std::uint64_t seed, QPointF light)
{
    Random random(seed);
    TreeShape shape;
    shape.spread = 0.72;
    shape.lengthRatio = 0.76;
    shape.taper = 0.64;
    shape.droop = 0.02;
    shape.rise = 0.1;
    shape.leavesPerTwig = 20;
    // Every length in shape is a fraction of height, so the logo (height 100) and the large icons
    // each get the tree at their own scale.
    shape.leafSize = height * 0.03;
    shape.clusterRadius = height * 0.075;
    const Tree tree = growTree(random, shape, root, -Pi / 2, height * 0.24, height * 0.08, 5);

    // Roots spreading on the ground.
    p.setPen(Qt::NoPen);
    p.setBrush(Bark);
    // The pen stays off for the rest of the function. Each root is a wedge from 0.08 × height up
    // the trunk curving out to the ground; at height 100 its tips lie 16 units to either side and
    // 1.5 below the root point.
    for (double side : {-1.0, 1.0}) {
        QPainterPath spread;
        spread.moveTo(root + QPointF(side * height * 0.03, -height * 0.08));
        spread.quadTo(root + QPointF(side * height * 0.05, -height * 0.01),
                      root + QPointF(side * height * 0.16, height * 0.015));
        spread.lineTo(root + QPointF(0, height * 0.02));
        spread.closeSubpath();
        p.drawPath(spread);
    }
    // Each piece becomes a quad fromWidth wide at one end and toWidth at the other, laid across
    // the piece by its unit normal; the disc at its end rounds the joint where the next piece
    // starts.
    for (const auto &piece : tree.pieces) {
        const QPointF d = piece.to - piece.from;
        const double n = std::hypot(d.x(), d.y());
        const QPointF normal(-d.y() / n, d.x() / n);
        const QPolygonF quad(
            {piece.from + normal * (piece.fromWidth / 2), piece.to + normal * (piece.toWidth / 2),
             piece.to - normal * (piece.toWidth / 2), piece.from - normal * (piece.fromWidth / 2)});
        p.setBrush(Bark);
        p.drawPolygon(quad);
        p.drawEllipse(piece.to, piece.toWidth / 2, piece.toWidth / 2);
    }
    // Leaves: dark ones first, then the lit ones on top, nearer the light.
    QPointF middle;
    // The light direction is taken from the mean of all leaf positions.
    for (const auto &leaf : tree.leaves)
        middle += leaf.at;
    middle /= double(tree.leaves.size());
    const QPointF towardsLight =
        (light - middle) / std::hypot(light.x() - middle.x(), light.y() - middle.y());
    std::vector<std::pair<double, const Tree::Leaf *>> order;
    for (const auto &leaf : tree.leaves) {
        const QPointF d = leaf.at - middle;
        // lit is how far a leaf lies towards the light, in quarters of height, plus its shade
        // moved by 0.5 and scaled by 0.8; sorting ascending paints the darkest first, so the lit
        // leaves end on top.
        const double lit = (d.x() * towardsLight.x() + d.y() * towardsLight.y()) / (height * 0.25) +
                           (leaf.shade - 0.5) * 0.8;
        order.push_back({lit, &leaf});
    }
    std::sort(order.begin(), order.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[lit, leaf] : order) {
        // A leaf at the mean with shade 0.5 has lit 0, t 0.5, plain LeafMid; one 25 units towards
        // the light on a tree of height 100 has lit 1, t 1.1 clamped to 1, LeafLight.
        const double t = std::clamp(0.5 + lit * 0.6, 0.0, 1.0);
        p.setBrush(t < 0.5 ? mixed(LeafDark, LeafMid, t * 2)
                           : mixed(LeafMid, LeafLight, t * 2 - 1));
        p.save();
        p.translate(leaf->at);
        p.rotate(leaf->angle);
        // An ellipse 2.5 × size long and 1.4 × size wide, turned by angle degrees about the leaf's
        // position.
        p.drawEllipse(QPointF(), leaf->size * 1.25, leaf->size * 0.7);
        p.restore();
    }
}

void paintStar(QPainter &p, QPointF at, double size, double alpha)
{
    QPainterPath star;
    // Four quadratic curves, each with its control point at the centre, pull the sides inwards
    // into a four-pointed star whose points lie size away up, right, down and left.
    star.moveTo(at + QPointF(0, -size));
    star.quadTo(at, at + QPointF(size, 0));
    star.quadTo(at, at + QPointF(0, size));
    star.quadTo(at, at + QPointF(-size, 0));
    star.quadTo(at, at + QPointF(0, -size));
    p.fillPath(star, withAlpha(QColor(255, 255, 240), alpha));
}

// The small icons: a round crown on a trunk reads better than branches.
void paintSimpleTree(QPainter &p, int size)
{
    const double u = size / 16.0;
    // The trunk on whole pixels, so that it stays sharp.
    const double trunkWidth = std::max(1.0, std::round(u * 1.4));
    const double trunkLeft = std::round(9.5 * u - trunkWidth / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(Bark);
    p.drawRect(QRectF(trunkLeft, std::round(8 * u), trunkWidth, std::round(4.5 * u)));

    QPainterPath crown;
    crown.setFillRule(Qt::WindingFill);
    // At 16 one ellipse; from 32 up, five overlapping ones, which simplified() merges into one
    // outline so the gradient fills a single shape.
    if (size < 32) {
        crown.addEllipse(QPointF(9.5 * u, 6.3 * u), 3.3 * u, 3.1 * u);
    } else {
        crown.addEllipse(QPointF(9.5 * u, 6.2 * u), 3.0 * u, 2.8 * u);
        crown.addEllipse(QPointF(7.5 * u, 7.4 * u), 2.0 * u, 1.7 * u);
        crown.addEllipse(QPointF(11.5 * u, 7.4 * u), 2.0 * u, 1.7 * u);
        crown.addEllipse(QPointF(8.2 * u, 4.8 * u), 2.0 * u, 1.8 * u);
        crown.addEllipse(QPointF(10.9 * u, 4.9 * u), 2.0 * u, 1.8 * u);
    }
    // The gradient centre is up and left of the crown, so it lightens towards its upper left and
    // darkens to the lower right.
    QRadialGradient g(QPointF(8.3 * u, 4.6 * u), 5.5 * u);
    g.setColorAt(0, LeafLight);
    g.setColorAt(0.5, LeafMid);
    g.setColorAt(1, LeafDark);
    p.fillPath(crown.simplified(), g);
}

} // namespace

QImage drawLogo()
{
    // The splash stretches the 159 x 150 logo to about 6 by 5; the emblem is
    // drawn on a canvas of that shape so that it keeps its proportions there.
    constexpr double W = 180;
    constexpr double H = 150;
    QImage image(159, 150, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // x shrinks by 159/180 ≈ 0.88 and y stays at 1, so the 180 × 150 drawing fits the 159 × 150
    // image.
    p.scale(159 / W, 150 / H);

    // The splash's blue, deepened into a night sky round the moon.
    const QPointF centre(88, 74);
    // The last two stops share one colour, so from 102 units out (0.85 × 120) the sky is flat.
    QRadialGradient sky(centre, 120);
    sky.setColorAt(0.0, QColor(36, 70, 255));
    sky.setColorAt(0.45, QColor(10, 26, 200));
    sky.setColorAt(0.85, QColor(0, 0, 255));
    sky.setColorAt(1.0, QColor(0, 0, 255));
    p.fillRect(QRectF(0, 0, W, H), sky);

    // The fixed seed puts the stars in the same places on every run; up to 40 are tried, and any
    // within 66 units of the centre, behind the ring and crescent, is dropped, so fewer are drawn.
    Random random(0x1060);
    for (int i = 0; i < 40; ++i) {
        const QPointF at(random.range(4, W - 4), random.range(4, H - 4));
        if (std::hypot(at.x() - centre.x(), at.y() - centre.y()) < 66)
            continue;
        const double size = random.range(0.6, 1.6);
        paintGlow(p, at, size * 2.5, QColor(255, 255, 230, 90));
        // The dot relies on paintGlow having just turned the pen off; without that it would get an
        // outline.
        p.setBrush(QColor(255, 255, 240));
        p.drawEllipse(at, size * 0.5, size * 0.5);
    }
    paintStar(p, QPointF(150, 26), 6, 0.95);
    paintStar(p, QPointF(28, 126), 4, 0.8);
    paintStar(p, QPointF(160, 118), 3.5, 0.8);

    // A faint ring of the moon's path around the emblem.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(MoonLight, 0.35), 1.0));
    // Radius 68 puts the ring just outside the crescent's 62 and the stars' 66-unit gap.
    p.drawEllipse(centre, 68, 68);

    paintCrescent(p, centre, 62, 20, 0.6);
    // A little hill for the tree to stand on.
    QPainterPath hill;
    // Between ends at x 58 and 134 the top bulges to y 116 and the bottom sags to y 129, so the
    // root at (98, 120) stands inside the hill.
    hill.moveTo(58, 126);
    hill.quadTo(96, 106, 134, 126);
    hill.quadTo(96, 132, 58, 126);
    QLinearGradient grass(0, 112, 0, 130);
    grass.setColorAt(0, LeafMid);
    grass.setColorAt(1, LeafDark);
    p.fillPath(hill, grass);
    // The light point (28, 44) lies up and left of the moon's centre, on the crescent's lit side.
    paintLeafyTree(p, QPointF(98, 120), 100, 0x7EE5, centre + QPointF(-60, -30));
    return image;
}

QImage drawProgramIcon(int size)
{
    // Starting transparent keeps the corners outside the round badge see-through.
    QImage image = transparentImage(size, size);
    QPainter p(&image);
    paintProgramIcon(p, size);
    return image;
}

void paintProgramIcon(QPainter &p, int size)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    const QPointF centre(s / 2, s / 2);
    const double edge = std::max(1.0, s / 32);
    // edge is the outline width, at least 1, and r keeps its outer half inside the image: at 16,
    // edge 1 and r 7.5; at 256, edge 8 and r 124.
    const double r = s / 2 - edge / 2;

    QRadialGradient badge(QPointF(s * 0.4, s * 0.32), s * 0.7);
    badge.setColorAt(0.0, QColor(66, 104, 255));
    badge.setColorAt(0.6, QColor(16, 34, 210));
    badge.setColorAt(1.0, QColor(8, 14, 120));
    p.setPen(QPen(QColor(6, 10, 70), edge));
    p.setBrush(badge);
    p.drawEllipse(centre, r, r);
    if (size >= 64) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withAlpha(MoonGold, 0.9), std::max(1.0, s / 48)));
        // The ring sits inside the outline by half of each pen plus s/64: at 256, 124 − 4 − 2.67 −
        // 4 ≈ 113.3.
        const double inner = r - edge / 2 - std::max(1.0, s / 48) / 2 - (size >= 64 ? s / 64 : 0);
        p.drawEllipse(centre, inner, inner);
    }

    if (size >= 64) {
        // The detailed emblem, clipped to the badge.
        QPainterPath disc;
        disc.addEllipse(centre, r - edge, r - edge);
        // On raster images this clip trims all that follows to the disc; for other painters the
        // hill, whose bottom runs to the image edge, is cut to the disc by intersecting paths
        // below.
        p.setClipPath(disc);
        Random random(0x1C0);
        // The fixed seed gives 14 dots in the badge's upper half, each 0.4 % to 0.9 % of the size
        // in radius.
        for (int i = 0; i < 14; ++i) {
            const QPointF at(random.range(0.15, 0.85) * s, random.range(0.1, 0.5) * s);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 235, 200));
            const double dot = s * random.range(0.004, 0.009);
            p.drawEllipse(at, dot, dot);
        }
        paintStar(p, QPointF(s * 0.78, s * 0.24), s * 0.04, 0.9);
        paintCrescent(p, centre + QPointF(-s * 0.02, -s * 0.02), s * 0.36, s * 0.12, 0.3);
        QPainterPath hill;
        hill.moveTo(s * 0.2, s * 0.86);
        hill.quadTo(s * 0.55, s * 0.66, s * 0.9, s * 0.86);
        hill.lineTo(s * 0.9, s);
        hill.lineTo(s * 0.2, s);
        hill.closeSubpath();
        if (scalable(p))
            hill = hill.intersected(disc);
        QLinearGradient grass(0, s * 0.72, 0, s * 0.9);
        grass.setColorAt(0, LeafMid);
        grass.setColorAt(1, LeafDark);
        p.fillPath(hill, grass);
        // The logo's tree seed, with the light up and left of the moon.
        paintLeafyTree(p, QPointF(s * 0.56, s * 0.8), s * 0.64, 0x7EE5,
                       centre + QPointF(-s * 0.4, -s * 0.2));
    } else {
        const double u = s / 16;
        // No glow at small sizes, and the crescent sits a little left of centre so the tree at 9.5
        // units has room.
        paintCrescent(p, QPointF(7.6 * u, 7.8 * u), 5.6 * u, 2.1 * u, 0);
        // Stars only at 32 and 48; at 16 they would be about a pixel across.
        if (size >= 32) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 235));
            p.drawEllipse(QPointF(12.2 * u, 3.9 * u), 0.5 * u, 0.5 * u);
            p.drawEllipse(QPointF(4.6 * u, 3.6 * u), 0.3 * u, 0.3 * u);
        }
        paintSimpleTree(p, size);
    }
}

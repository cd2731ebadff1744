/*
 * Paints a moonlit night scene, from sky, Milky Way, stars and moon through hills, mist and a
 * stone circle round a fire, out to framing trees, grass and fireflies, and returns it as a square
 * image. All drawing is in canvas units of W by H; useCanvas squeezes them onto the Side by Side
 * pixels. Some parts are painted on their own transparent layer, blurred and composited with lay;
 * the rest are painted straight onto the picture. drawBackground calls the parts strictly back to
 * front, so the order of its calls is the depth order of the scene. Each part seeds its own Random
 * from a fixed constant.
 */
#include "painting.h"
#include "pictures.h"
#include "trees.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace
{

constexpr double Pi = std::numbers::pi;

// The window stretches the picture to its own shape, about 4:3 (the screen's
// width by 90/93 of its height). The scene is drawn on a canvas of that shape
// and squeezed into the square file, so that on screen the moon is round.
constexpr double W = 1380;
constexpr double H = 1000;
// The image is Side pixels square. useCanvas scales by Side/W across and Side/H down, for example
// 1024/1380 ≈ 0.742 and 1024/1000 = 1.024.
constexpr int Side = 1024;

const QPointF MoonCentre(770, 290);
constexpr double MoonRadius = 135;
const QPointF Fire(690, 842); // the centre of the stone circle
// The stones stand on an ellipse about Fire that is wide and shallow, 290 by 60, so the circle
// reads as seen from the side.
constexpr double CircleRx = 290;
constexpr double CircleRy = 60;

// Layers have the picture's own pixel size, so lay can draw them at 0,0 with no scaling.
QImage newLayer()
{
    return transparentImage(Side, Side);
}

// Every painter that draws in canvas units needs this first; without it the coordinates would be
// taken as pixels.
void useCanvas(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(Side / W, Side / H);
}

// This opens its own painter on target, so any other painter on the same image must already be
// ended; drawBackground keeps each of its painters in a block for that reason.
void lay(QImage &target, const QImage &layer, QPainter::CompositionMode mode)
{
    QPainter p(&target);
    p.setCompositionMode(mode);
    p.drawImage(0, 0, layer);
}

// A point along the Milky Way, t from 0 to 1, with its unit normal.
QPointF galaxyPoint(double t)
{
    // At t = 0 the point is (-120, 700), at t = 1 it is (1500, -120), and the sine bows the middle
    // down by 120, so t = 0.5 gives (690, 410).
    return QPointF(-120 + t * 1620, 700 - t * 820 + 120 * std::sin(t * Pi));
}

QPointF galaxyNormal(double t)
{
    // The direction comes from a forward difference with step 0.001. x always grows by 1.62 over
    // that step, so the length n is never zero.
    const QPointF d = galaxyPoint(t + 0.001) - galaxyPoint(t);
    const double n = std::hypot(d.x(), d.y());
    // Rotating the unit direction (dx, dy) to (-dy, dx) gives a perpendicular across the band.
    return QPointF(-d.y() / n, d.x() / n);
}

double distanceToMoon(QPointF at)
{
    return std::hypot(at.x() - MoonCentre.x(), at.y() - MoonCentre.y());
}

void paintSky(QPainter &p)
{
    // Darkest at the top, brightening to a violet glow near 0.72 of the height (y 720), just above
    // the hill line, then darker again to the bottom.
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0.00, QColor(3, 5, 18));
    g.setColorAt(0.28, QColor(9, 16, 48));
    g.setColorAt(0.50, QColor(22, 36, 92));
    g.setColorAt(0.64, QColor(48, 58, 128));
    g.setColorAt(0.72, QColor(88, 78, 146));
    g.setColorAt(0.80, QColor(70, 62, 120));
    g.setColorAt(1.00, QColor(30, 30, 70));
    p.fillRect(QRectF(0, 0, W, H), g);
}

QImage paintMilkyWay()
{
    // The band gets a layer of its own so it can be blurred and screened over the sky, and so the
    // dust lanes below erase only the band and not the sky.
    QImage layer = newLayer();
    QPainter p(&layer);
    useCanvas(p);
    Random random(0x6A1A);
    const QColor clouds[] = {QColor(150, 120, 230), QColor(110, 150, 255), QColor(230, 160, 210),
                             QColor(200, 210, 255)};
    // 260 faint coloured clouds, scattered across the band with a Gaussian offset of spread 45
    // along the normal.
    for (int i = 0; i < 260; ++i) {
        const double t = random.uniform();
        const QPointF at = galaxyPoint(t) + galaxyNormal(t) * (random.gauss() * 45);
        paintGlow(p, at, random.range(25, 80),
                  withAlpha(clouds[random.below(4)], random.range(0.07, 0.16)));
    }
    p.setPen(Qt::NoPen);
    // 5000 tiny stars with a slightly wider spread of 55, so they spill past the clouds.
    for (int i = 0; i < 5000; ++i) {
        const double t = random.uniform();
        const QPointF at = galaxyPoint(t) + galaxyNormal(t) * (random.gauss() * 55);
        p.setBrush(withAlpha(QColor(225, 230, 255), random.range(0.15, 0.5)));
        const double r = random.range(0.5, 1.3);
        p.drawEllipse(at, r, r);
    }
    // Dark lanes of dust along the band.
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    for (int i = 0; i < 90; ++i) {
        const double t = random.uniform();
        const QPointF at = galaxyPoint(t) + galaxyNormal(t) * (random.gauss() * 14 + 10);
        paintGlow(p, at, random.range(14, 34), withAlpha(Qt::black, random.range(0.3, 0.6)));
    }
    // The painter must end before the layer is blurred, so that all its drawing is in the image.
    p.end();
    return blurred(layer, 2);
}

void paintStars(QPainter &p)
{
    Random random(0x57A125);
    const QColor tints[] = {QColor(200, 215, 255), QColor(255, 255, 255), QColor(255, 236, 205),
                            QColor(180, 200, 255)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 1700; ++i) {
        QPointF at;
        // The first 1000 stars cover the whole width, and raising u to 1.3 pulls them towards the
        // top of the 0 to 700 range. The other 700 follow the galaxy band with spread 50.
        if (i < 1000) {
            at = QPointF(random.range(0, W), std::pow(random.uniform(), 1.3) * 700);
        } else {
            const double t = random.uniform();
            at = galaxyPoint(t) + galaxyNormal(t) * (random.gauss() * 50);
        }
        // fade is the product of two ramps: one over the distance from 1.05R to 2.6R from the
        // moon's centre, the other over y between 720 and 540. Any star whose product is zero or
        // less is skipped.
        const double fade = smoothStep(MoonRadius * 1.05, MoonRadius * 2.6, distanceToMoon(at)) *
                            smoothStep(720, 540, at.y());
        if (fade <= 0)
            continue;
        // Cubing u makes most stars faint. For example u = 0.5 gives b = 0.125, so r = 0.7625 and
        // alpha = 0.43125·fade. Only b above 0.35 (u above about 0.70) gets a glow, and only b
        // above 0.88 (u above about 0.96) gets a glint.
        const double b = std::pow(random.uniform(), 3.0);
        const QColor tint = tints[random.below(4)];
        const double r = 0.55 + 1.7 * b;
        const double alpha = (0.35 + 0.65 * b) * fade;
        if (b > 0.35)
            paintGlow(p, at, r * 5, withAlpha(tint, alpha * 0.35));
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(tint, alpha));
        p.drawEllipse(at, r, r);
        if (b > 0.88) {
            // The brightest stars get a glint.
            for (int k = 0; k < 2; ++k) {
                // Each glint is two lines, first horizontal and then vertical, 18r long. Their
                // gradient is clear at both ends and peaks at 0.8 of alpha in the middle.
                const QPointF d = k == 0 ? QPointF(r * 9, 0) : QPointF(0, r * 9);
                QLinearGradient g(at - d, at + d);
                g.setColorAt(0, withAlpha(tint, 0));
                g.setColorAt(0.5, withAlpha(tint, alpha * 0.8));
                g.setColorAt(1, withAlpha(tint, 0));
                p.setPen(QPen(QBrush(g), 0.7));
                p.drawLine(at - d, at + d);
            }
            p.setPen(Qt::NoPen);
        }
    }
}

void paintMoonHalo(QPainter &p)
{
    // The radius is 5.5R. The stop at 0.18 (0.99R) keeps the halo bright to about the moon's rim,
    // and it drops sharply by 0.21 (1.155R). The caller draws it in Screen mode, so it only
    // lightens the sky.
    QRadialGradient g(MoonCentre, MoonRadius * 5.5);
    g.setColorAt(0.00, QColor(255, 246, 220, 230));
    g.setColorAt(0.18, QColor(255, 246, 220, 200));
    g.setColorAt(0.21, QColor(220, 225, 255, 95));
    g.setColorAt(0.34, QColor(150, 165, 235, 48));
    g.setColorAt(0.60, QColor(90, 100, 190, 22));
    g.setColorAt(1.00, QColor(60, 70, 160, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(MoonCentre, MoonRadius * 5.5, MoonRadius * 5.5);
}

// Scaling the painter by rx and ry turns a unit radial gradient into an ellipse: full colour at
// the centre, 75% alpha at 0.55, clear at the rim. angle is in degrees, as QPainter::rotate takes
// it. save and restore undo the transform for the caller.
void paintSoftEllipse(QPainter &p, QPointF centre, double rx, double ry, double angle,
                      const QColor &colour)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.scale(rx, ry);
    // The gradient lives in the scaled space, so its radius of 1 stretches to rx across and ry
    // down.
    QRadialGradient g(QPointF(), 1);
    g.setColorAt(0, colour);
    g.setColorAt(0.55, withAlpha(colour, colour.alphaF() * 0.75));
    g.setColorAt(1, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(), 1.0, 1.0);
    p.restore();
}

void paintMoon(QPainter &p)
{
    const double R = MoonRadius;
    QPainterPath disc;
    disc.addEllipse(MoonCentre, R, R);
    // Moving the gradient centre up and left by 0.3R and widening it to 1.4R lights the disc from
    // the upper left.
    QRadialGradient base(MoonCentre + QPointF(-0.3 * R, -0.3 * R), R * 1.4);
    base.setColorAt(0.0, QColor(255, 253, 242));
    base.setColorAt(0.6, QColor(243, 238, 220));
    base.setColorAt(1.0, QColor(200, 200, 218));
    p.fillPath(disc, base);

    p.save();
    // The clip keeps the seas, mottling, craters and rays inside the disc, however far the random
    // spots reach.
    p.setClipPath(disc);
    // The seas, roughly where they lie on the real moon.
    struct Sea {
        // Positions and radii are fractions of R, angle is in degrees and alpha runs from 0 to 1.
        double x, y, rx, ry, angle, alpha;
    };
    const Sea seas[] = {
        {-0.32, -0.32, 0.30, 0.22, 20, 0.42}, {0.04, -0.38, 0.17, 0.15, 0, 0.40},
        {0.26, -0.12, 0.22, 0.19, -10, 0.42}, {-0.58, 0.05, 0.26, 0.42, 10, 0.34},
        {0.02, 0.08, 0.14, 0.11, 0, 0.30},    {0.50, 0.22, 0.14, 0.12, 0, 0.36},
        {-0.22, 0.30, 0.20, 0.13, 30, 0.28},  {0.62, -0.30, 0.10, 0.09, 0, 0.38},
        {0.20, 0.30, 0.12, 0.10, 0, 0.22},
    };
    // alpha is turned into 0 to 255, for example 0.42 becomes 107.
    for (const Sea &s : seas)
        paintSoftEllipse(p, MoonCentre + QPointF(s.x * R, s.y * R), s.rx * R, s.ry * R, s.angle,
                         QColor(120, 126, 156, int(s.alpha * 255)));

    Random random(0x300D);
    // 500 mottling spots are spread over the disc's bounding square and the clip trims the
    // corners. About 60% are dark and the rest pale.
    for (int i = 0; i < 500; ++i) {
        const QPointF at = MoonCentre + QPointF(random.range(-R, R), random.range(-R, R));
        const bool dark = random.chance(0.6);
        paintSoftEllipse(p, at, random.range(2, 9), random.range(2, 9), 0,
                         dark ? QColor(130, 130, 160, 26) : QColor(255, 255, 250, 30));
    }
    for (int i = 0; i < 40; ++i) {
        const double a = random.range(0, 2 * Pi);
        // The square root of u spreads craters evenly over the disc's area instead of crowding its
        // centre. The factor 0.95 keeps them off the rim.
        const double d = std::sqrt(random.uniform()) * R * 0.95;
        const QPointF at = MoonCentre + QPointF(std::cos(a) * d, std::sin(a) * d);
        // r runs from 0.008R to 0.048R, about 1.1 to 6.5 units for R = 135. The power 2.5 makes
        // most craters small.
        const double r = R * (0.008 + 0.04 * std::pow(random.uniform(), 2.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 112, 140, 34));
        // A dark disc with a pale, smaller disc offset further down and right leaves a dark rim on
        // the upper left of each crater.
        p.drawEllipse(at + QPointF(r * 0.15, r * 0.15), r, r);
        p.setBrush(QColor(255, 255, 245, 40));
        p.drawEllipse(at + QPointF(r * 0.35, r * 0.35), r * 0.7, r * 0.7);
    }
    // A young bright crater with its rays, low in the south.
    const QPointF tycho = MoonCentre + QPointF(-0.12 * R, 0.66 * R);
    // 16 rays at random angles, 0.25R to 0.8R long, each fading out along its length. The clip
    // cuts off any ray that would pass the limb.
    for (int i = 0; i < 16; ++i) {
        const double a = random.range(0, 2 * Pi);
        const double length = R * random.range(0.25, 0.8);
        const QPointF end = tycho + QPointF(std::cos(a) * length, std::sin(a) * length);
        QLinearGradient g(tycho, end);
        g.setColorAt(0, QColor(255, 255, 250, 45));
        g.setColorAt(1, QColor(255, 255, 250, 0));
        p.setPen(QPen(QBrush(g), random.range(1.0, 2.5)));
        p.drawLine(tycho, end);
    }
    paintGlow(p, tycho, R * 0.04, QColor(255, 255, 250, 120));
    // Darker towards the limb.
    QRadialGradient limb(MoonCentre, R);
    limb.setColorAt(0.75, QColor(150, 160, 200, 0));
    limb.setColorAt(1.0, QColor(150, 160, 200, 90));
    p.fillPath(disc, limb);
    // This restore also removes the disc clip that was set before the seas.
    p.restore();
}

// A ring of tree letters around the moon: the twenty letters of ogham, each a
// group of one to five strokes on, across or beside a stem line.
void paintLetterRing(QPainter &p)
{
    // The ring has radius 1.6R (216 units), with a fainter second circle 22 further out at 238.
    const double r = MoonRadius * 1.6;
    const QColor gold(240, 222, 170);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(gold, 0.30), 1.3));
    p.drawEllipse(MoonCentre, r, r);
    p.setPen(QPen(withAlpha(gold, 0.16), 1.0));
    p.drawEllipse(MoonCentre, r + 22, r + 22);
    auto at = [&](double angle, double radius) {
        return MoonCentre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
    };
    // letter / 5 gives the group 0 to 3 and letter % 5 + 1 the count of 1 to 5 strokes, so letter
    // 13 is 4 slanted strokes. Each letter owns an 18° slot, starting at -π/2, which is straight
    // up because canvas y grows downward, and is centred in that slot.
    for (int letter = 0; letter < 20; ++letter) {
        const int group = letter / 5;
        const int strokes = letter % 5 + 1;
        const double middle = -Pi / 2 + (letter + 0.5) * 2 * Pi / 20;
        for (int s = 0; s < strokes; ++s) {
            // Strokes are 0.022 rad apart and centred on the slot. For 4 strokes the offsets are
            // -1.5, -0.5, 0.5 and 1.5 steps.
            const double a = middle + (s - (strokes - 1) / 2.0) * 0.022;
            p.setPen(QPen(withAlpha(gold, 0.42), 1.6, Qt::SolidLine, Qt::RoundCap));
            // Group 0 strokes point outward from the ring, group 1 inward, group 2 cross it on a
            // slant, and group 3 are short marks centred on it.
            switch (group) {
            case 0:
                p.drawLine(at(a, r), at(a, r + 13));
                break;
            case 1:
                p.drawLine(at(a, r - 13), at(a, r));
                break;
            case 2:
                p.drawLine(at(a - 0.02, r - 11), at(a + 0.02, r + 11));
                break;
            default:
                p.drawLine(at(a, r - 5), at(a, r + 5));
                break;
            }
        }
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(gold, 0.35));
        // middle + π/20 is half a slot on, so each bead sits on the outer circle at the boundary
        // between two letters.
        const QPointF bead = at(middle + Pi / 20, r + 22);
        p.drawEllipse(bead, 2.2, 2.2);
    }
}

// Each row of waves is an amplitude, a frequency and a phase. The ridge height is base plus the
// three sines.
double ridge(double x, double base, const double (&waves)[3][3])
{
    double y = base;
    for (const auto &w : waves)
        y += w[0] * std::sin(x * w[1] + w[2]);
    return y;
}

// The ridge is sampled every 5 units from -10 to W + 10 so it runs past both edges, then closed
// along the bottom.
QPainterPath hillPath(double base, const double (&waves)[3][3])
{
    QPainterPath path;
    path.moveTo(0, H);
    for (double x = -10; x <= W + 10; x += 5)
        path.lineTo(x, ridge(x, base, waves));
    path.lineTo(W + 10, H);
    path.closeSubpath();
    return path;
}

// Four tiers, each wider than the one above. Every tier steps out to half and back in to 0.45·half
// slightly higher, which cuts the notches, then mirrors on the left. The lowest tier has half = w,
// so the tree is 0.64·height wide. It fills with the caller's brush.
void paintConifer(QPainter &p, QPointF base, double height)
{
    QPainterPath path;
    const double w = height * 0.32;
    path.moveTo(base + QPointF(0, -height));
    for (int tier = 0; tier < 4; ++tier) {
        // Tier bottoms fall at -0.75h, -0.5h, -0.25h and 0 from the foot.
        const double y = -height + height * (tier + 1) / 4.0;
        const double half = w * (0.35 + 0.65 * (tier + 1) / 4.0);
        path.lineTo(base + QPointF(half, y));
        path.lineTo(base + QPointF(half * 0.45, y - height * 0.06));
    }
    path.lineTo(base + QPointF(0, height * 0.1));
    for (int tier = 3; tier >= 0; --tier) {
        const double y = -height + height * (tier + 1) / 4.0;
        const double half = w * (0.35 + 0.65 * (tier + 1) / 4.0);
        path.lineTo(base + QPointF(-half * 0.45, y - height * 0.06));
        path.lineTo(base + QPointF(-half, y));
    }
    path.closeSubpath();
    p.drawPath(path);
}

void paintFarHills(QPainter &p)
{
    const double waves[3][3] = {{16, 0.0045, 1.0}, {9, 0.011, 2.0}, {4, 0.029, 0.3}};
    QLinearGradient g(0, 620, 0, 760);
    g.setColorAt(0, QColor(56, 60, 122));
    g.setColorAt(1, QColor(40, 44, 98));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(hillPath(650, waves));
    Random random(0xFA2);
    for (int i = 0; i < 170; ++i) {
        // chance is drawn before x is tested, so the sequence of draws does not depend on where
        // trees land. Trees within 160 of the moon's x are dropped 35% of the time, which thins
        // the ridge under the moon. The +4 sinks each foot into the hill.
        const double x = random.range(0, W);
        if (random.chance(0.35) && std::abs(x - MoonCentre.x()) < 160)
            continue;
        paintConifer(p, QPointF(x, ridge(x, 650, waves) + 4), random.range(8, 24));
    }
}

// The mist is a band of wide, flat soft ellipses between top and bottom. It is blurred by
// blurRadius and returned as a layer.
QImage paintMist(std::uint64_t seed, double top, double bottom, int count, double strength,
                 int blurRadius)
{
    QImage layer = newLayer();
    QPainter p(&layer);
    useCanvas(p);
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        const QPointF at(random.range(-100, W + 100), random.range(top, bottom));
        // warmth comes from the distance to the fire, ramped over 0 to 420 units. Scaled by 0.7,
        // it blends the pale blue part of the way towards orange.
        const double warmth = smoothStep(420, 0, std::hypot(at.x() - Fire.x(), at.y() - Fire.y()));
        const QColor colour = mixed(QColor(170, 180, 230), QColor(255, 190, 140), warmth * 0.7);
        // Ellipses are 120 to 320 wide, 12 to 30 high and tilted at most 3°. x runs 100 past each
        // edge, so the band has no visible ends.
        paintSoftEllipse(p, at, random.range(120, 320), random.range(12, 30), random.range(-3, 3),
                         withAlpha(colour, strength * random.range(0.4, 1.0)));
    }
    p.end();
    return blurred(layer, blurRadius);
}

void paintMidHills(QPainter &p)
{
    const double waves[3][3] = {{22, 0.0038, 4.0}, {10, 0.0093, 1.1}, {4, 0.025, 2.2}};
    QLinearGradient g(0, 680, 0, 820);
    g.setColorAt(0, QColor(32, 36, 82));
    g.setColorAt(1, QColor(22, 26, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(hillPath(712, waves));

    // A grove on the far rise.
    Random random(0x61D);
    TreeShape shape;
    shape.leavesPerTwig = 70;
    shape.leafSize = 2.6;
    shape.clusterRadius = 12;
    shape.spread = 0.62;
    shape.lengthRatio = 0.72;
    shape.droop = 0.1;
    shape.rise = 0.04;
    // There is no tree between 520 and 950, which keeps the grove off the middle, where the fire
    // and the stone circle lie.
    const double spots[] = {60, 150, 240, 330, 430, 520, 950, 1030, 1110, 1190, 1280, 1350};
    for (double x : spots) {
        const QPointF root(x + random.range(-20, 20), 0);
        // Only root's x is used. The foot is set 6 below the ridge so the trunk meets the hill.
        const QPointF foot(root.x(), ridge(root.x(), 712, waves) + 6);
        const double height = random.range(38, 52);
        const Tree tree = growTree(random, shape, foot, -Pi / 2 + random.range(-0.08, 0.08), height,
                                   height * 0.16, 3);
        paintTree(p, tree, QColor(30, 34, 78), QColor(66, 72, 134), 1.0, MoonCentre);
    }
}

double clearingEdge(double x)
{
    // The edge is a parabola about the fire's x. It is 770 there and sinks lower on screen towards
    // the sides: at x = 0, u ≈ -0.958, which gives about 907.8.
    const double u = (x - Fire.x()) / 720;
    return 770 + 150 * u * u + 5 * std::sin(x * 0.03);
}

void paintClearing(QPainter &p)
{
    QPainterPath ground;
    ground.moveTo(-10, H);
    for (double x = -10; x <= W + 10; x += 5)
        ground.lineTo(x, clearingEdge(x));
    ground.lineTo(W + 10, H);
    ground.closeSubpath();
    QLinearGradient g(0, 760, 0, H);
    g.setColorAt(0, QColor(30, 34, 70));
    g.setColorAt(0.4, QColor(18, 20, 46));
    g.setColorAt(1, QColor(8, 9, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(ground);
    // Firelight on the ground.
    p.save();
    // The clip keeps the firelight on the ground and off the sky above the clearing's edge.
    p.setClipPath(ground);
    paintSoftEllipse(p, Fire + QPointF(0, 8), 380, 110, 0, QColor(255, 130, 50, 90));
    paintSoftEllipse(p, Fire + QPointF(0, 6), 160, 45, 0, QColor(255, 170, 80, 120));
    p.restore();
}

// depth is sin of the stone's angle on the circle. seed alone fixes the stone's outline and
// speckles, because stoneCorners and paintStone reseed from it.
struct Stone {
    QPointF base;
    double width, height;
    double depth; // -1 at the back of the circle, 1 at the front
    bool fallen;
    std::uint64_t seed;
};

std::vector<Stone> stoneCircle()
{
    Random random(0x570E);
    std::vector<Stone> stones;
    for (int i = 0; i < 13; ++i) {
        // 13 stones are spaced 2π/13 apart from 0.25 rad. Positive depth lies below the fire on
        // screen, nearer the viewer, and scale makes those stones up to 1.3 times larger. Stone 9
        // (a ≈ 4.60, depth ≈ -0.99) is the fallen one, near the back middle.
        const double a = 0.25 + i * 2 * Pi / 13;
        const double depth = std::sin(a);
        const double scale = 1 + 0.3 * depth;
        // A braced initializer evaluates left to right, so the width is drawn, then the height,
        // then the seed, in that order for every stone.
        stones.push_back({Fire + QPointF(std::cos(a) * CircleRx, depth * CircleRy),
                          46 * scale * random.range(0.7, 1.2), 90 * scale * random.range(0.7, 1.35),
                          depth, i == 9, random.next()});
    }
    // base y is Fire.y + depth·CircleRy, so sorting by y paints the far stones first.
    std::sort(stones.begin(), stones.end(),
              [](const Stone &a, const Stone &b) { return a.base.y() < b.base.y(); });
    return stones;
}

// The corners of a stone, from its left foot round its top to its right foot,
// relative to the middle of its foot.
std::vector<QPointF> stoneCorners(const Stone &stone)
{
    Random random(stone.seed);
    const double w = stone.width;
    const double h = stone.height;
    const double tilt = random.range(-0.15, 0.15);
    // One shoulder stands higher than the other.
    const double high = random.chance(0.5) ? 1.0 : -1.0;
    // Ten points: left foot, up the left side, three across the top, down the right, the right
    // foot, and a last point just below the middle of the foot that closes the bottom. Whichever
    // of the fourth or sixth point high selects reaches the full height h.
    std::vector<QPointF> corners = {
        {-w * 0.5, 0},
        {-w * 0.5 * random.range(0.85, 1.05), -h * random.range(0.25, 0.4)},
        {-w * 0.5 * random.range(0.75, 0.95), -h * random.range(0.55, 0.7)},
        {-w * random.range(0.2, 0.4), -h * (high < 0 ? 1.0 : random.range(0.7, 0.85))},
        {w * random.range(-0.1, 0.15), -h * random.range(0.85, 0.98)},
        {w * random.range(0.2, 0.4), -h * (high > 0 ? 1.0 : random.range(0.7, 0.85))},
        {w * 0.5 * random.range(0.75, 0.95), -h * random.range(0.5, 0.65)},
        {w * 0.5 * random.range(0.85, 1.05), -h * random.range(0.2, 0.35)},
        {w * 0.5, 0},
        {0, h * 0.03},
    };
    for (auto &pt : corners) {
        // The shear moves x in proportion to the height above the foot, so the top shifts by up to
        // 0.15h and the foot does not move.
        pt.rx() -= pt.y() * tilt;
        if (stone.fallen) // lying on its side
            pt = QPointF(-pt.y() * 1.1 - h * 0.5, pt.x() * 0.8 - w * 0.2);
    }
    return corners;
}

QPainterPath stoneOutline(const std::vector<QPointF> &corners, QPointF base)
{
    // Cut the corners a little: worn, but not round.
    QPolygonF worn;
    // Each edge adds two points at 15% and 85% of its length, so every corner becomes a short
    // chamfer. Ten corners become twenty points.
    const int n = int(corners.size());
    for (int i = 0; i < n; ++i) {
        const QPointF a = corners[i];
        const QPointF b = corners[(i + 1) % n];
        worn << a * 0.85 + b * 0.15 << a * 0.15 + b * 0.85;
    }
    QPainterPath path;
    path.addPolygon(worn.translated(base));
    path.closeSubpath();
    return path;
}

void paintStone(QPainter &p, const Stone &stone)
{
    const std::vector<QPointF> corners = stoneCorners(stone);
    const QPainterPath outline = stoneOutline(corners, stone.base);
    const QRectF box = outline.boundingRect();
    // facingFire is taken from -depth over -1 to 1. Only the far stones' warm face uses it.
    const double facingFire = smoothStep(-1, 1, -stone.depth);
    // -1 for stones left of the fire and 1 for those right of it: the side that faces away from
    // the fire.
    const double outward = stone.base.x() < Fire.x() ? -1 : 1;

    // Shadow cast towards us by the moon and the fire behind.
    QPainterPath shadow;
    const QPointF b = stone.base;
    // A fallen stone lies along the ground, so its length on the ground is its height.
    const double w = stone.fallen ? stone.height : stone.width;
    shadow.moveTo(b + QPointF(-w * 0.5, 0));
    shadow.lineTo(b + QPointF(w * 0.5, 0));
    // The shadow is a trapezoid reaching 26 + 18·depth towards the viewer, skewed 6 to the right
    // and wider on its right.
    shadow.lineTo(b + QPointF(w * 0.7 + 6, 26 + 18 * stone.depth));
    shadow.lineTo(b + QPointF(-w * 0.3 + 6, 26 + 18 * stone.depth));
    shadow.closeSubpath();
    QLinearGradient sg(b, b + QPointF(0, 30));
    sg.setColorAt(0, QColor(4, 4, 14, 150));
    sg.setColorAt(1, QColor(4, 4, 14, 0));
    p.fillPath(shadow, sg);

    // The glow is stroked before the body is filled, so the fill covers the inner half of the line
    // and leaves a rim outside. The clip keeps only the half of the stone that faces the fire and
    // its upper 90%.
    if (stone.depth > 0) {
        // The fire is behind the front stones: the edges towards it glow.
        p.save();
        p.setClipRect(outward < 0 ? QRectF(box.center().x() - 4, box.top() - 10, box.width(),
                                           box.height() * 0.9)
                                  : QRectF(box.left() - 10, box.top() - 10, box.width() / 2 + 14,
                                           box.height() * 0.9));
        // The glow strengthens towards the front, for example depth 1 gives alpha 140.
        p.setPen(QPen(QColor(255, 160, 80, int(50 + 90 * stone.depth)), 2.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline);
        p.restore();
    }
    QLinearGradient body(0, box.top(), 0, box.bottom());
    body.setColorAt(0, QColor(54, 58, 94));
    body.setColorAt(0.5, QColor(30, 32, 62));
    body.setColorAt(1, QColor(14, 15, 32));
    p.fillPath(outline, body);

    p.save();
    p.setClipPath(outline);
    // Two faces: the one turned away from the fire lies in shade.
    const QPointF *top = &corners[3];
    for (const QPointF &pt : corners)
        if (pt.y() < top->y())
            top = &pt;
    QPolygonF shade;
    // The shade polygon runs from the top corner down to a foot 0.12 of the width outward, then
    // out 2·height on the outward side and back up. The outline clip trims it to that face. Fallen
    // stones are left unshaded.
    const double ridgeFoot = top->x() + outward * stone.width * 0.12;
    shade << stone.base + *top
          << stone.base + QPointF((top->x() + ridgeFoot) / 2 + outward * 2, top->y() / 2)
          << stone.base + QPointF(ridgeFoot, 4)
          << stone.base + QPointF(outward * stone.height * 2, 4)
          << stone.base + QPointF(outward * stone.height * 2, top->y() - 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(2, 2, 12, 110));
    if (!stone.fallen)
        p.drawPolygon(shade);

    // XOR with a constant gives the speckles a sequence apart from the shape's, which uses the
    // plain seed.
    Random random(stone.seed ^ 0x11C4E);
    for (int i = 0; i < 50; ++i) {
        const QPointF at(random.range(box.left(), box.right()),
                         random.range(box.top(), box.bottom()));
        p.setBrush(random.chance(0.5) ? QColor(150, 160, 180, 16) : QColor(0, 0, 10, 24));
        const double r = random.range(1, 3.5);
        p.drawEllipse(at, r * 1.3, r);
    }
    // This covers the back stones and those up to depth 0.3. The warm gradient rises from the
    // bottom and fades by 0.6 of the height.
    if (stone.depth < 0.3) {
        // The faces of the far stones look at the fire.
        QLinearGradient warm(0, box.bottom(), 0, box.top());
        warm.setColorAt(0, QColor(255, 140, 60, int(130 * facingFire)));
        warm.setColorAt(0.6, QColor(255, 120, 50, int(45 * facingFire)));
        warm.setColorAt(1, QColor(255, 120, 50, 0));
        p.fillRect(box, warm);
    }
    // Moonlight catches the tops.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(175, 190, 240, 120), 2.0));
    // IntersectClip narrows the outline clip to the top 22% of the box. The outline shifted down
    // 1.2 then puts the rim just inside the stone's top edge.
    p.setClipRect(QRectF(box.left() - 5, box.top() - 5, box.width() + 10, box.height() * 0.22),
                  Qt::IntersectClip);
    p.drawPath(outline.translated(0, 1.2));
    p.restore();
}

void paintFire(QPainter &p)
{
    // Logs.
    p.setPen(QPen(QColor(20, 12, 10), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(Fire + QPointF(-20, 6), Fire + QPointF(18, -2));
    p.drawLine(Fire + QPointF(-16, -3), Fire + QPointF(22, 6));
    p.setPen(Qt::NoPen);
    paintGlow(p, Fire, 90, QColor(255, 150, 60, 160));
    Random random(0xF12E);
    const QColor core(255, 250, 205);
    const QColor flame(255, 170, 50);
    // Seven tongues. Height falls off with |x|, so x = ±14 keeps about 0.53 of it. Each tongue is
    // two cubic curves, from the left of its base up to a leaning tip and back down to the right.
    for (int i = 0; i < 7; ++i) {
        const double x = random.range(-14, 14);
        const double h = random.range(34, 66) * (1 - std::abs(x) / 30);
        const double w = random.range(8, 13);
        const double lean = random.range(-6, 6);
        QPainterPath tongue;
        const QPointF base = Fire + QPointF(x, 2);
        tongue.moveTo(base + QPointF(-w, 0));
        tongue.cubicTo(base + QPointF(-w, -h * 0.5), base + QPointF(lean - w * 0.1, -h * 0.7),
                       base + QPointF(lean, -h));
        tongue.cubicTo(base + QPointF(lean + w * 0.3, -h * 0.6), base + QPointF(w, -h * 0.4),
                       base + QPointF(w, 0));
        tongue.closeSubpath();
        // The gradient runs along the tongue to its tip and is clear there, so tips fade out.
        QLinearGradient g(base, base + QPointF(lean, -h));
        g.setColorAt(0, withAlpha(core, 0.95));
        g.setColorAt(0.45, withAlpha(flame, 0.85));
        g.setColorAt(1, QColor(220, 60, 20, 0));
        p.fillPath(tongue, g);
    }
    // Sparks drifting up.
    for (int i = 0; i < 45; ++i) {
        // The power 1.6 keeps most sparks low. Spread grows with rise, and they drift right 0.15
        // per unit. alpha = 1 - rise/250 stays above 0.08, since rise is at most 230.
        const double rise = std::pow(random.uniform(), 1.6) * 230;
        const QPointF at =
            Fire + QPointF(random.gauss() * (6 + rise * 0.18) + rise * 0.15, -30 - rise);
        const double alpha = 1 - rise / 250;
        paintGlow(p, at, 4, QColor(255, 170, 70, int(200 * alpha)));
        p.setBrush(QColor(255, 230, 150, int(255 * alpha)));
        p.drawEllipse(at, 0.9, 0.9);
    }
}

QImage paintSmoke()
{
    QImage layer = newLayer();
    QPainter p(&layer);
    useCanvas(p);
    Random random(0x5303E);
    for (int i = 0; i < 60; ++i) {
        // Puffs drift right 0.6 and up 0.8 per unit of rise and sway with a sine. Alpha 20·(1 -
        // rise/320) is still 1 at rise 300. The layer is blurred by 6 and screened on.
        const double rise = random.uniform() * 300;
        const QPointF at =
            Fire + QPointF(rise * 0.6 + std::sin(rise * 0.015) * 24, -40 - rise * 0.8);
        paintSoftEllipse(p, at, 14 + rise * 0.12, 10 + rise * 0.06, random.range(-20, 20),
                         QColor(150, 150, 175, int(20 * (1 - rise / 320))));
    }
    p.end();
    return blurred(layer, 6);
}

// A ball of forked sprigs with pale berries, hanging under a branch.
void paintMistletoe(QPainter &p, QPointF at)
{
    // With a fixed seed the ball's shape does not depend on where it is placed.
    Random random(0x3157);
    for (int i = 0; i < 28; ++i) {
        const double a = random.range(0, 2 * Pi);
        const double length = random.range(6, 13);
        // The 0.85 squashes the ball a little in height.
        const QPointF fork = at + QPointF(std::cos(a) * length, std::sin(a) * length * 0.85);
        p.setPen(QPen(QColor(50, 62, 46), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at, fork);
        // Two leaves per sprig, at ±0.5 rad from its direction. rotate takes degrees, so radians
        // are converted. The leaf is centred 3 units out, so it starts at the fork.
        for (double turn : {-0.5, 0.5}) {
            const double b = a + turn;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(70, 86, 60));
            p.save();
            p.translate(fork);
            p.rotate(b * 180 / Pi);
            p.drawEllipse(QPointF(3, 0), 3.4, 1.3);
            p.restore();
        }
        if (random.chance(0.45)) {
            p.setBrush(QColor(214, 220, 204));
            p.drawEllipse(fork, 1.2, 1.2);
        }
    }
}

void paintOwl(QPainter &p, QPointF feet, QPointF light)
{
    QPainterPath owl;
    // Body, head, ear tufts and tail are united into one outline so the rim copy below forms a
    // single silhouette.
    owl.addEllipse(feet + QPointF(0, -21), 11.5, 20);
    owl.addEllipse(feet + QPointF(0, -40), 10.5, 9);
    QPainterPath tufts;
    for (double side : {-1.0, 1.0}) {
        tufts.moveTo(feet + QPointF(side * 10, -41));
        tufts.lineTo(feet + QPointF(side * 11, -53));
        tufts.lineTo(feet + QPointF(side * 3, -45));
        tufts.closeSubpath();
    }
    QPainterPath tail;
    tail.moveTo(feet + QPointF(-5, -4));
    tail.lineTo(feet + QPointF(5, -4));
    tail.lineTo(feet + QPointF(3, 9));
    tail.lineTo(feet + QPointF(-3, 9));
    tail.closeSubpath();
    owl = owl.united(tufts).united(tail);
    const QPointF d = light - feet;
    // shift is a step of 1.8 towards light. The pale copy goes down first and the dark body on
    // top, which leaves a thin lit rim on the moon's side.
    const QPointF shift = d * (1.8 / std::hypot(d.x(), d.y()));
    p.setPen(Qt::NoPen);
    p.fillPath(owl.translated(shift), QColor(70, 84, 142));
    p.fillPath(owl, QColor(6, 7, 16));
    for (double side : {-1.0, 1.0}) {
        const QPointF eye = feet + QPointF(side * 4.2, -40);
        paintGlow(p, eye, 6, QColor(255, 190, 80, 90));
        p.setBrush(QColor(255, 196, 80));
        p.drawEllipse(eye, 2.2, 2.2);
        p.setBrush(QColor(10, 8, 4));
        p.drawEllipse(eye, 0.9, 0.9);
    }
}

void paintGrass(QPainter &p, double top, double bottom, int count, std::uint64_t seed,
                const QColor &body, const QColor &rim)
{
    Random random(seed);
    // All blades are built first so that every rim is drawn before any body. A later rim would
    // otherwise paint over the bodies of earlier blades.
    std::vector<QPainterPath> blades;
    for (int i = 0; i < count; ++i) {
        const double x = random.range(-10, W + 10);
        const double y = random.range(top, bottom);
        // Height is scaled from 0.6 at top to 1.0 at bottom, so nearer blades stand taller. top
        // and bottom must differ.
        const double h = random.range(10, 46) * (0.6 + 0.4 * (y - top) / (bottom - top));
        const double w = random.range(1.6, 3.2);
        const double lean = random.range(-0.5, 0.5);
        QPainterPath blade;
        blade.moveTo(x - w / 2, y);
        blade.quadTo(x + lean * h * 0.2, y - h * 0.6, x + lean * h, y - h);
        blade.quadTo(x + lean * h * 0.2 + w * 0.3, y - h * 0.5, x + w / 2, y);
        blade.closeSubpath();
        blades.push_back(blade);
    }
    p.setPen(Qt::NoPen);
    for (const auto &blade : blades)
        p.fillPath(blade.translated(1.0, -0.8), rim);
    for (const auto &blade : blades)
        p.fillPath(blade, body);
}

// The fairly level branch of the given thickness nearest to a spot.
const Tree::Piece *findBough(const Tree &tree, QPointF spot, double minWidth, double maxWidth)
{
    // Returns the piece whose end width is within range, whose slope satisfies |dy| < 0.8|dx|
    // (under about 38.7°) and whose midpoint is nearest spot, within 220. Returns nullptr if no
    // piece qualifies. The pointer is into tree.pieces, so it lives only as long as the tree.
    const Tree::Piece *best = nullptr;
    double bestDistance = 0;
    for (const auto &piece : tree.pieces) {
        const QPointF d = piece.to - piece.from;
        const QPointF middle = (piece.from + piece.to) / 2;
        const double distance = std::hypot(middle.x() - spot.x(), middle.y() - spot.y());
        if (piece.toWidth >= minWidth && piece.toWidth <= maxWidth &&
            std::abs(d.y()) < 0.8 * std::abs(d.x()) && distance < 220 &&
            (!best || distance < bestDistance)) {
            best = &piece;
            bestDistance = distance;
        }
    }
    return best;
}

void paintForeground(QPainter &p)
{
    QPainterPath ground;
    ground.moveTo(-10, H + 10);
    for (double x = -10; x <= W + 10; x += 5) {
        const double u = (x - W / 2) / (W / 2);
        // The fourth power of u in -1 to 1 lifts only the ends: 958 in the middle, 918 at the
        // edges, before the sine.
        ground.lineTo(x, 958 - 40 * u * u * u * u + 6 * std::sin(x * 0.02));
    }
    ground.lineTo(W + 10, H + 10);
    ground.closeSubpath();
    p.fillPath(ground, QColor(6, 7, 16));

    const QColor body(6, 7, 16);
    const QColor rim(70, 84, 142);
    TreeShape oak;
    oak.spread = 0.62;
    oak.lengthRatio = 0.8;
    oak.taper = 0.6;
    oak.droop = 0.35;
    oak.leavesPerTwig = 40;
    oak.leafSize = 3.8;
    oak.clusterRadius = 14;

    // The two trees frame the scene and leave the moon and the circle clear.
    Random left(0x0A6);
    // room holds a test on canvas positions, here true left of x 360, or above y 90 and left of
    // 640.
    oak.room = [](QPointF at) { return at.x() < 360 || (at.y() < 90 && at.x() < 640); };
    const Tree leftOak = growTree(left, oak, QPointF(70, 1080), -Pi / 2 + 0.22, 300, 96, 7);
    paintTree(p, leftOak, body, rim, 1.8, MoonCentre);
    Random right(0xBEEC6);
    // beech starts as a copy of oak, including its room, which is then replaced.
    TreeShape beech = oak;
    beech.spread = 0.5;
    beech.room = [](QPointF at) { return at.x() > 1070 || (at.y() < 80 && at.x() > 900); };
    const Tree rightTree = growTree(right, beech, QPointF(1330, 1080), -Pi / 2 - 0.2, 290, 84, 7);
    paintTree(p, rightTree, body, rim, 1.8, MoonCentre);

    // Mistletoe in the oak, and an owl keeping watch in the other tree.
    if (const auto *bough = findBough(leftOak, QPointF(260, 420), 4, 10))
        paintMistletoe(p, (bough->from + bough->to) / 2 + QPointF(0, 8));
    // The owl sits on a bare bough grown out of the left arm of the other tree.
    const Tree::Piece *arm = nullptr;
    // Picks the piece that crosses y = 560 going up, with end width at least 8. Among those it
    // takes the one whose end is furthest left.
    for (const auto &piece : rightTree.pieces) {
        if (piece.from.y() >= 560 && piece.to.y() < 560 && piece.toWidth >= 8 &&
            (!arm || piece.to.x() < arm->to.x()))
            arm = &piece;
    }
    if (arm) {
        TreeShape bare = beech;
        bare.droop = 0.05;
        bare.leavesPerTwig = 18;
        bare.room = [](QPointF) { return true; };
        Random twig(0x0771);
        const double angle = Pi + 0.12;
        const Tree bough = growTree(twig, bare, arm->to, angle, 110, arm->toWidth * 0.6, 1);
        paintTree(p, bough, body, rim, 1.8, MoonCentre);
        // at(2) throws std::out_of_range if the bough has fewer than three pieces.
        const Tree::Piece &perch = bough.pieces.at(2);
        // The feet are raised by 0.45 of the branch's width so the owl sits on the top of the
        // branch.
        paintOwl(p, perch.to - QPointF(0, perch.toWidth * 0.45), MoonCentre);
    }

    // Grass comes last in the foreground, so it covers the feet of the trees and the ground's
    // edge.
    paintGrass(p, 930, 1010, 1400, 0x6A55, body, rim);
}

QImage paintFireflies()
{
    QImage layer = newLayer();
    QPainter p(&layer);
    useCanvas(p);
    Random random(0xF1EF1);
    for (int i = 0; i < 70; ++i) {
        QPointF at;
        // 40 fireflies over the clearing and 30 at the sides among the trees. size scales the
        // glow, the dot and their alpha together.
        if (i < 40)
            at = QPointF(random.range(260, 1120), random.range(720, 950));
        else
            at = QPointF(random.chance(0.5) ? random.range(20, 420) : random.range(960, 1360),
                         random.range(520, 960));
        const double size = random.range(0.6, 1.0);
        paintGlow(p, at, 16 * size, QColor(255, 225, 110, int(150 * size)));
        p.setBrush(QColor(255, 252, 215, int(255 * size)));
        p.drawEllipse(at, 1.4 * size, 1.4 * size);
    }
    // Unlike the other layers this one is not blurred, so the dots stay sharp.
    return layer;
}

void paintVignette(QPainter &p)
{
    // Clear within half the radius (460 units) of a point near the middle, darkening to alpha 150
    // at 920.
    QRadialGradient g(QPointF(690, 430), 920);
    g.setColorAt(0.5, QColor(0, 0, 8, 0));
    g.setColorAt(1.0, QColor(0, 0, 8, 150));
    p.fillRect(QRectF(0, 0, W, H), g);
}

} // namespace

QImage drawBackground()
{
    // No fill is needed: paintSky covers the whole canvas, which useCanvas maps onto every pixel.
    QImage picture(Side, Side, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&picture);
        useCanvas(p);
        paintSky(p);
    }
    // The sky painter's block has ended, so lay can open its own painter on the picture.
    lay(picture, paintMilkyWay(), QPainter::CompositionMode_Screen);
    {
        QPainter p(&picture);
        useCanvas(p);
        paintStars(p);
        // Screen mode lets the halo only brighten. SourceOver comes back so the moon's disc covers
        // the halo's centre.
        p.setCompositionMode(QPainter::CompositionMode_Screen);
        paintMoonHalo(p);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        paintMoon(p);
        paintLetterRing(p);
        paintFarHills(p);
    }
    // This mist band, 630 to 720, lies over the far hills and under the mid hills painted next.
    lay(picture, paintMist(0x3157A, 630, 720, 70, 0.22, 10), QPainter::CompositionMode_SourceOver);
    {
        QPainter p(&picture);
        useCanvas(p);
        paintMidHills(p);
    }
    lay(picture, paintMist(0x3157B, 700, 790, 60, 0.20, 10), QPainter::CompositionMode_SourceOver);
    {
        QPainter p(&picture);
        useCanvas(p);
        paintClearing(p);
        // Stones with depth 0 or less go behind the fire and the rest after it, so the front
        // stones stand before the flames.
        const std::vector<Stone> stones = stoneCircle();
        for (const Stone &stone : stones)
            if (stone.depth <= 0)
                paintStone(p, stone);
        paintFire(p);
        for (const Stone &stone : stones)
            if (stone.depth > 0)
                paintStone(p, stone);
    }
    lay(picture, paintSmoke(), QPainter::CompositionMode_Screen);
    // A thin, low mist over the clearing, the stones and the smoke.
    lay(picture, paintMist(0x3157C, 890, 950, 40, 0.14, 8), QPainter::CompositionMode_SourceOver);
    {
        QPainter p(&picture);
        useCanvas(p);
        p.setCompositionMode(QPainter::CompositionMode_Screen);
        // A broad screened glow from the fire, laid before the foreground so the dark silhouettes
        // stay dark.
        paintGlow(p, Fire + QPointF(0, -20), 330, QColor(255, 140, 60, 70));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        paintForeground(p);
    }
    lay(picture, paintFireflies(), QPainter::CompositionMode_Screen);
    {
        QPainter p(&picture);
        useCanvas(p);
        paintVignette(p);
    }
    addGrain(picture, 1, 0x6EA1);
    // Converting to RGB32 drops the alpha channel from the finished picture.
    return picture.convertToFormat(QImage::Format_RGB32);
}

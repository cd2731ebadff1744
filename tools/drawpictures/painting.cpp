/*
 * Helpers shared by the pictures: a seeded Random, so each picture comes out the same on every
 * run, and image and colour tools around it. blurred runs boxBlurLine over rows and then columns,
 * three times; addGrain adds noise drawn from a Random; mixed, withAlpha and paintGlow build the
 * colours and gradients the drawings paint with.
 */
#include "painting.h"

#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

std::uint64_t Random::next()
{
    // splitmix64
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Random::uniform()
{
    // The top 53 bits times 2^−53 spread evenly over [0, 1) at full double precision.
    return double(next() >> 11) * 0x1.0p-53;
}

double Random::gauss()
{
    // Box–Muller: 1 − uniform() lies in (0, 1], so the logarithm stays finite; each value costs
    // two draws.
    const double u = 1.0 - uniform();
    const double v = uniform();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * v);
}

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

namespace
{

// One pass of a running-sum box blur along a line of premultiplied pixels.
void boxBlurLine(const QRgb *in, QRgb *out, int count, int stride, int radius)
{
    // A running sum: each output is the window's average, then the entering pixel is added and the
    // leaving one taken off. Indices past either end repeat the edge pixel, so with radius 1,
    // out[0] = (2 × p0 + p1) / 3 by integer division.
    const int window = 2 * radius + 1;
    int sum[4] = {0, 0, 0, 0};
    auto add = [&](QRgb c, int sign) {
        sum[0] += sign * qAlpha(c);
        sum[1] += sign * qRed(c);
        sum[2] += sign * qGreen(c);
        sum[3] += sign * qBlue(c);
    };
    auto at = [&](int i) { return in[std::clamp(i, 0, count - 1) * stride]; };
    for (int i = -radius; i <= radius; ++i)
        add(at(i), 1);
    for (int i = 0; i < count; ++i) {
        out[i * stride] = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
        add(at(i + radius + 1), 1);
        add(at(i - radius), -1);
    }
}

} // namespace

QImage blurred(const QImage &image, int radius)
{
    QImage a = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (radius < 1)
        return a;
    QImage b(a.size(), a.format());
    const int w = a.width();
    const int h = a.height();
    // Three box passes come close to a Gaussian.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            boxBlurLine(reinterpret_cast<const QRgb *>(a.constScanLine(y)),
                        reinterpret_cast<QRgb *>(b.scanLine(y)), w, 1, radius);
        // Rows read a and write b, columns read b and write back to a, so each pass ends in a;
        // stride counts pixels per scanline.
        const int stride = int(b.bytesPerLine() / 4);
        for (int x = 0; x < w; ++x)
            boxBlurLine(reinterpret_cast<const QRgb *>(b.constBits()) + x,
                        reinterpret_cast<QRgb *>(a.bits()) + x, h, stride, radius);
    }
    return a;
}

void addGrain(QImage &image, int amplitude, std::uint64_t seed)
{
    Random random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // One offset from −amplitude to amplitude is added to red, green and blue alike, alpha
            // kept; the scanline cast expects 32-bit pixels.
            const int n = random.below(2 * amplitude + 1) - amplitude;
            const QRgb c = line[x];
            line[x] = qRgba(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                            std::clamp(qBlue(c) + n, 0, 255), qAlpha(c));
        }
    }
}

QColor mixed(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return colour;
}

double smoothStep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

void paintGlow(QPainter &p, QPointF centre, double radius, const QColor &colour)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0.0, colour);
    // Alpha falls to 1, 0.45, 0.12 and 0 of the colour's own at 0, 0.25, 0.6 and 1 of the radius;
    // the pen and brush set here stay on the painter.
    g.setColorAt(0.25, withAlpha(colour, colour.alphaF() * 0.45));
    g.setColorAt(0.6, withAlpha(colour, colour.alphaF() * 0.12));
    g.setColorAt(1.0, withAlpha(colour, 0.0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

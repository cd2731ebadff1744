#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>

#include <cstdint>

// A small generator of our own: the standard distributions differ between
// libraries, and the pictures must come out the same on every build.
class Random
{
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t next();
    double uniform(); // [0, 1)
    double range(double low, double high) { return low + (high - low) * uniform(); }
    int below(int n) { return int(uniform() * n); }
    double gauss(); // mean 0, deviation 1
    bool chance(double p) { return uniform() < p; }

private:
    std::uint64_t state;
};

QImage transparentImage(int width, int height);
QImage blurred(const QImage &image, int radius);
void addGrain(QImage &image, int amplitude, std::uint64_t seed);

QColor mixed(const QColor &a, const QColor &b, double t);
QColor withAlpha(QColor colour, double alpha);
double smoothStep(double edge0, double edge1, double x);

// A soft round glow, strongest at its centre.
void paintGlow(QPainter &p, QPointF centre, double radius, const QColor &colour);

/*
 * Grows a tree as a list of tapered branch segments and leaf ellipses, then paints those shapes.
 * growTree starts growBranch, which recurses with depth counting down to 0 at the twigs. Each
 * branch steers around points that shape.room rejects and drops leaf clusters along thin branches
 * and at its tips. paintTree draws everything twice: first shifted rimWidth towards light in rim
 * tones, then unshifted in body tones, so only a sliver of rim shows on the lit side.
 */
#include "trees.h"

#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace
{

// Scatters int(leavesPerTwig * share) leaves around at with a Gaussian spread, flattened
// vertically by 0.8; for example 24 * 0.4 truncates to 9 leaves. Angles are in degrees, as
// QPainter::rotate takes them.
void addCluster(Tree &tree, Random &random, const TreeShape &shape, QPointF at, double share)
{
    const int count = int(shape.leavesPerTwig * share);
    for (int i = 0; i < count; ++i) {
        const QPointF offset(random.gauss() * shape.clusterRadius,
                             random.gauss() * shape.clusterRadius * 0.8);
        tree.leaves.push_back({at + offset, shape.leafSize * random.range(0.7, 1.3),
                               random.range(0, 180), random.uniform()});
    }
}

void growBranch(Tree &tree, Random &random, const TreeShape &shape, QPointF from, double angle,
                double length, double width, int depth)
{
    // Four straight pieces per branch let it wiggle and bend, with width falling linearly from
    // width to width * taper across them.
    constexpr int pieces = 4;
    const double endWidth = width * shape.taper;
    QPointF at = from;
    for (int i = 0; i < pieces; ++i) {
        angle += random.range(-0.14, 0.14);
        // Pulls the angle a fraction rise of the way towards straight up, which is -pi/2 because y
        // grows downwards; with rise 0 this does nothing.
        angle += (-std::numbers::pi / 2 - angle) * shape.rise;
        QPointF direction(std::cos(angle), std::sin(angle));
        // Since depth is 0 at the twigs, droop / (1 + depth) bends the thinnest branches most; the
        // angle is re-read from the normalised direction so the next jitter builds on the bend.
        direction.ry() += shape.droop / (1.0 + depth);
        direction /= std::hypot(direction.x(), direction.y());
        angle = std::atan2(direction.y(), direction.x());
        QPointF next = at + direction * (length / pieces);
        // Only the piece's end point is tested. Turns of 0.22, 0.44 up to 1.32 radians are tried,
        // positive before negative; if none fits, the branch ends here with a smaller cluster.
        if (!shape.room(next)) {
            bool found = false;
            for (int k = 1; k <= 6 && !found; ++k) {
                for (double sign : {1.0, -1.0}) {
                    const double turned = angle + sign * k * 0.22;
                    const QPointF candidate =
                        at + QPointF(std::cos(turned), std::sin(turned)) * (length / pieces);
                    if (shape.room(candidate)) {
                        angle = turned;
                        next = candidate;
                        found = true;
                        break;
                    }
                }
            }
            if (!found) {
                addCluster(tree, random, shape, at, 0.6);
                return;
            }
        }
        // Piece i spans the widths at fractions i/4 and (i+1)/4; with width 10 and taper 0.62 the
        // first piece runs from 10 to 9.05.
        tree.pieces.push_back({at, next, width + (endWidth - width) * i / pieces,
                               width + (endWidth - width) * (i + 1) / pieces});
        at = next;
        // The two outermost levels also carry clusters after their third and fourth pieces, so
        // leaves are not only at tips.
        if (depth <= 1 && i >= 2)
            addCluster(tree, random, shape, at, 0.4);
    }
    if (depth == 0) {
        addCluster(tree, random, shape, at, 1.0);
        return;
    }
    // The first two children go to opposite sides, starting on a random side; a third, if any,
    // continues nearly straight.
    const int children = random.chance(0.3) ? 3 : 2;
    const double side = random.chance(0.5) ? 1 : -1;
    for (int c = 0; c < children; ++c) {
        double childAngle =
            angle + (c % 2 == 0 ? side : -side) * shape.spread * random.range(0.55, 1.1);
        if (c == 2)
            childAngle = angle + random.range(-0.2, 0.2);
        const double childLength = length * shape.lengthRatio * random.range(0.85, 1.08);
        const double childWidth = endWidth * random.range(0.75, 0.95);
        // Turn a child that would run out of room; drop it if no turn helps,
        // rather than leave a stump.
        auto fits = [&](double a) {
            return shape.room(at + QPointF(std::cos(a), std::sin(a)) * childLength);
        };
        bool found = fits(childAngle);
        for (int k = 1; k <= 6 && !found; ++k) {
            for (double sign : {1.0, -1.0}) {
                if (fits(childAngle + sign * k * 0.2)) {
                    childAngle += sign * k * 0.2;
                    found = true;
                    break;
                }
            }
        }
        if (found)
            growBranch(tree, random, shape, at, childAngle, childLength, childWidth, depth - 1);
    }
}

// Returns zero when the points coincide, avoiding a division by zero.
QPointF towards(QPointF from, QPointF to, double distance)
{
    const QPointF d = to - from;
    const double n = std::hypot(d.x(), d.y());
    return n > 0 ? d * (distance / n) : QPointF();
}

void paintPiece(QPainter &p, const Tree::Piece &piece, QPointF shift)
{
    const QPointF d = piece.to - piece.from;
    const double n = std::hypot(d.x(), d.y());
    // A zero-length piece has no normal, so it is skipped.
    if (n <= 0)
        return;
    const QPointF normal(-d.y() / n, d.x() / n);
    const QPointF a = piece.from + shift;
    const QPointF b = piece.to + shift;
    const QPolygonF quad({a + normal * (piece.fromWidth / 2), b + normal * (piece.toWidth / 2),
                          b - normal * (piece.toWidth / 2), a - normal * (piece.fromWidth / 2)});
    p.drawPolygon(quad);
    // The circle at the end rounds the joint with the next piece.
    p.drawEllipse(b, piece.toWidth / 2, piece.toWidth / 2);
}

void paintLeaf(QPainter &p, const Tree::Leaf &leaf, QPointF shift)
{
    // save and restore keep each leaf's translation and rotation from leaking into later drawing.
    p.save();
    p.translate(leaf.at + shift);
    p.rotate(leaf.angle);
    p.drawEllipse(QPointF(), leaf.size, leaf.size * 0.55);
    p.restore();
}

} // namespace

Tree growTree(Random &random, const TreeShape &shape, QPointF root, double angle, double length,
              double width, int depth)
{
    Tree tree;
    growBranch(tree, random, shape, root, angle, length, width, depth);
    return tree;
}

void paintTree(QPainter &p, const Tree &tree, const QColor &body, const QColor &rim,
               double rimWidth, QPointF light)
{
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    for (const auto &piece : tree.pieces)
        paintPiece(p, piece, towards(piece.to, light, rimWidth));
    // Leaves catch less light than bark: the gaps between them would
    // otherwise fill the crown with bright edges.
    p.setBrush(mixed(body, rim, 0.65));
    for (const auto &leaf : tree.leaves)
        paintLeaf(p, leaf, towards(leaf.at, light, rimWidth));

    // The body pass uses the same order as the rim pass, branches then leaves, so leaves cover
    // bark.
    p.setBrush(body);
    for (const auto &piece : tree.pieces)
        paintPiece(p, piece, {});
    const QColor lighter = mixed(body, rim, 0.18);
    for (const auto &leaf : tree.leaves) {
        p.setBrush(mixed(body, lighter, leaf.shade * leaf.shade));
        paintLeaf(p, leaf, {});
    }
}

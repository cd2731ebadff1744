// The toolbar images. Each is laid out on a 16 x 16 grid and drawn for its
// real size, edges on whole pixels, so that it stays sharp at 16 pixels; the
// 32 pixel drawing adds the detail that 16 pixels cannot hold.
#include "painting.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>

namespace
{

// The outline colour most of the images share.
const QColor Ink(52, 56, 72);

// Each drawing opens a Grid on its image: the painter works on a 16 × 16 grid scaled to the real
// size and ends when the Grid goes out of scope, before main saves the image.
class Grid
{
public:
    // px is one device pixel in grid units: 1 at 16, 0.5 at 32.
    Grid(QImage &image, int size) : p(&image), size(size), px(16.0 / size)
    {
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 16.0, size / 16.0);
    }
    bool large() const { return size >= 32; }

    // A filled rectangle with a one-pixel outline inside its edge.
    void box(const QRectF &r, const QBrush &fill, const QColor &line)
    {
        // The px-wide line is drawn half a pixel inside the rectangle so it covers just its
        // outermost device pixels; at 32, an edge at 1 gets its line at 1.25, covering grid 1 to
        // 1.5, one device column.
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRect(r);
        p.setPen(QPen(line, px));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(px / 2, px / 2, -px / 2, -px / 2));
    }
    void fill(const QRectF &r, const QColor &colour) { p.fillRect(r, colour); }
    // One device pixel at the grid point (x, y), or a grid cell at 32 pixels.
    void dot(double x, double y, const QColor &colour, double cells = 1)
    {
        // cells is in grid units, so callers pass px for a single device pixel at either size.
        p.fillRect(QRectF(x, y, cells, cells), colour);
    }

    QPainter p;
    int size;
    double px; // one device pixel, in grid units
};

void drawSearch(QImage &image, int size)
{
    Grid g(image, size);
    // A calendar page.
    QLinearGradient paper(0, 2, 0, 14);
    paper.setColorAt(0, Qt::white);
    paper.setColorAt(1, QColor(226, 230, 240));
    // The red header covers the page's top four rows, its own outline replacing the page's there.
    g.box(QRectF(1, 2, 11, 12), paper, Ink);
    g.box(QRectF(1, 2, 11, 4), QColor(214, 52, 44), QColor(150, 30, 26));
    // The ring posts reach one unit above the page; at 32 their right halves are lightened.
    g.fill(QRectF(3, 1, 1, 3), Ink);
    g.fill(QRectF(8, 1, 1, 3), Ink);
    if (g.large()) {
        g.fill(QRectF(3.5, 1, 0.5, 3), QColor(140, 146, 160));
        g.fill(QRectF(8.5, 1, 0.5, 3), QColor(140, 146, 160));
    }
    // At 16, cell is 1 and the extra 0.5 puts each dot on a whole pixel, x 3 + 2 × col; at 32 each
    // dot is a 2 × 2 block at device x 5 + 4 × col. The dot in row 1, column 1 is red.
    const double cell = g.large() ? 1.0 : g.px;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            const bool found = row == 1 && col == 1;
            g.dot(2.5 + col * 2 + (g.large() ? 0 : 0.5), 7 + row * 2,
                  found ? QColor(214, 52, 44) : QColor(140, 146, 165), cell);
        }
    }
    // The magnifier over it.
    QPainter &p = g.p;
    // Glass first, then the handle from the rim outwards at 45°, then the rim over both so it
    // hides the handle's end.
    const QPointF lens(10.5, 9.5);
    const double r = 3.3;
    QRadialGradient glass(lens - QPointF(1, 1), r * 1.4);
    glass.setColorAt(0, QColor(235, 248, 255, 230));
    glass.setColorAt(1, QColor(140, 200, 240, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawEllipse(lens, r, r);
    p.setPen(QPen(QColor(122, 82, 40), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12.9, 11.9), QPointF(14.8, 13.8));
    // A rim 1.3 device pixels wide at 16 against 2.4 at 32.
    p.setPen(QPen(QColor(40, 44, 60), g.large() ? 1.2 : 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(lens, r, r);
    if (g.large()) {
        p.setPen(QPen(QColor(170, 178, 196), 0.5));
        p.drawEllipse(lens, r - 0.75, r - 0.75);
        p.setPen(QPen(QColor(255, 255, 255, 220), 0.7, Qt::SolidLine, Qt::RoundCap));
        // drawArc counts sixteenths of a degree anticlockwise from three o'clock, so 100° to 170°
        // is the glass's upper left.
        p.drawArc(QRectF(lens.x() - 2, lens.y() - 2, 4, 4), 100 * 16, 70 * 16);
    }
}

void drawReadme(QImage &image, int size)
{
    Grid g(image, size);
    QPainter &p = g.p;
    // An open book, its blue cover showing under the pages.
    const QPolygonF cover({{0, 8}, {6, 9}, {12, 8}, {12, 15}, {6, 16}, {0, 15}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(36, 82, 176));
    p.drawPolygon(cover);
    const QColor page(255, 252, 240);
    const QColor pageShade(224, 218, 196);
    // Each page darkens towards the spine at x 6.
    QLinearGradient left(0, 0, 6, 0);
    left.setColorAt(0, page);
    left.setColorAt(1, pageShade);
    QLinearGradient right(6, 0, 12, 0);
    right.setColorAt(0, pageShade);
    right.setColorAt(1, page);
    p.setPen(QPen(Ink, g.px));
    p.setBrush(left);
    p.drawPolygon(QPolygonF({{0.5, 7}, {6, 8}, {6, 15}, {0.5, 14}}));
    p.setBrush(right);
    p.drawPolygon(QPolygonF({{6, 8}, {11.5, 7}, {11.5, 14}, {6, 15}}));
    // Lines of text.
    p.setPen(QPen(QColor(120, 130, 160), g.px));
    // Four lines a unit apart at 32, two at 16 spaced two units so they stay apart; each slopes
    // down towards the spine with its page.
    for (int line = 0; line < (g.large() ? 4 : 2); ++line) {
        const double y = (g.large() ? 9.75 : 10.5) + line * (g.large() ? 1.0 : 2.0);
        p.drawLine(QPointF(1.75, y - 0.4), QPointF(4.75, y + 0.1));
        p.drawLine(QPointF(7.25, y + 0.1), QPointF(10.25, y - 0.4));
    }
    // A question in a blue disc.
    const QPointF centre(11.5, 4.5);
    QRadialGradient disc(centre - QPointF(1.5, 1.5), 6);
    disc.setColorAt(0, QColor(110, 170, 255));
    disc.setColorAt(1, QColor(22, 84, 200));
    p.setPen(QPen(QColor(16, 50, 130), g.px));
    p.setBrush(disc);
    // Radius 4.5 − px/2 keeps the outline inside the disc's square, x 7 to 16 and y 0 to 9.
    p.drawEllipse(centre, 4.5 - g.px / 2, 4.5 - g.px / 2);
    if (g.large()) {
        QPainterPath mark;
        mark.moveTo(9.9, 3.4);
        mark.cubicTo(9.9, 1.5, 13.1, 1.5, 13.1, 3.3);
        mark.cubicTo(13.1, 4.6, 11.5, 4.6, 11.5, 5.8);
        p.setPen(QPen(Qt::white, 1.3, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mark);
        p.fillRect(QRectF(10.85, 6.5, 1.3, 1.3), Qt::white);
    } else {
        // Pixel by pixel: a curve cannot be drawn in so few pixels.
        const char *rows[] = {"##.", "..#", "..#", ".#.", ".#.", "...", ".#."};
        // Each '#' lights one device pixel at grid (10 + x, 1 + y), since px is 1 at this size.
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 3; ++x)
                if (rows[y][x] == '#')
                    g.dot(10 + x, 1 + y, Qt::white);
    }
}

void drawWebsite(QImage &image, int size)
{
    Grid g(image, size);
    QPainter &p = g.p;
    const QPointF centre(8, 8);
    // r keeps the outline's outer edge 7.5 from the centre, half a unit inside the image.
    const double r = 7.5 - g.px / 2;
    QRadialGradient sea(QPointF(5.5, 5), 10);
    sea.setColorAt(0, QColor(140, 206, 255));
    sea.setColorAt(0.5, QColor(40, 120, 220));
    sea.setColorAt(1, QColor(16, 52, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawEllipse(centre, r, r);

    QPainterPath disc;
    disc.addEllipse(centre, r, r);
    p.save();
    // The clip keeps continents and lines inside the globe; restore() drops it before the shine
    // and rim, which would otherwise lose the rim's outer half.
    p.setClipPath(disc);
    // Two continents, their shapes only hinted at.
    QPainterPath west;
    west.moveTo(2, 3);
    west.cubicTo(4, 1.5, 7, 2.5, 6.5, 4.5);
    west.cubicTo(6, 6, 4.5, 6, 5, 8);
    west.cubicTo(6.5, 9, 6.5, 11, 5.5, 13.5);
    west.cubicTo(4.5, 14.5, 4, 12, 3.8, 10.5);
    west.cubicTo(3.5, 9, 1.5, 8.5, 1, 6.5);
    west.closeSubpath();
    QPainterPath east;
    east.moveTo(9, 3);
    east.cubicTo(11, 1.8, 14, 2.5, 15, 5);
    east.cubicTo(14, 6, 13, 5.5, 12.5, 7);
    east.cubicTo(13.5, 8, 13.5, 10.5, 11.5, 12.5);
    east.cubicTo(10.5, 13, 10, 11, 10.2, 9.5);
    east.cubicTo(9, 9, 8.5, 7.5, 9.5, 6.5);
    east.cubicTo(8.5, 5.5, 8.5, 4, 9, 3);
    east.closeSubpath();
    QLinearGradient land(0, 2, 0, 14);
    land.setColorAt(0, QColor(130, 210, 90));
    land.setColorAt(1, QColor(40, 140, 50));
    p.fillPath(west, land);
    p.fillPath(east, land);
    // Meridians and parallels.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, g.large() ? 110 : 80), g.px));
    // A meridian ellipse 0.45 as wide as the globe, plus the central meridian and the equator; 32
    // adds two parallels.
    p.drawEllipse(centre, r * 0.45, r);
    p.drawLine(QPointF(8, 0), QPointF(8, 16));
    p.drawLine(QPointF(0, 8), QPointF(16, 8));
    if (g.large()) {
        p.drawLine(QPointF(0, 4.5), QPointF(16, 4.5));
        p.drawLine(QPointF(0, 11.5), QPointF(16, 11.5));
    }
    p.restore();
    // Light on the upper left, and the rim.
    QRadialGradient shine(QPointF(5, 4.5), 4);
    shine.setColorAt(0, QColor(255, 255, 255, 120));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(centre, r, r);
    p.setPen(QPen(QColor(14, 40, 110), g.px));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, r, r);
}

void drawPrint(QImage &image, int size)
{
    Grid g(image, size);
    QPainter &p = g.p;
    // The sheet waiting at the back.
    g.box(QRectF(4, 1, 8, 6), Qt::white, Ink);
    // The printer.
    QLinearGradient body(0, 6, 0, 13);
    body.setColorAt(0, QColor(232, 234, 240));
    body.setColorAt(1, QColor(150, 154, 170));
    p.setPen(QPen(Ink, g.px));
    p.setBrush(body);
    // e insets the body by half the pen, so its outline stays within x 0.5 to 15.5 and y 5 to 13.
    const double e = g.px / 2;
    p.drawRoundedRect(QRectF(0.5 + e, 5 + e, 15 - 2 * e, 8 - 2 * e), 1.5, 1.5);
    g.fill(QRectF(3, 10, 10, 1), QColor(60, 64, 80));
    // The status light: a 2 × 2 block at 32, one pixel at 16.
    g.dot(12, 7, QColor(40, 200, 60), g.large() ? 1 : g.px);
    if (g.large())
        g.fill(QRectF(2, 6, 12, 0.5), QColor(255, 255, 255, 180));
    // The printed sheet coming out at the front.
    g.box(QRectF(4, 10.5, 8, 5.5), Qt::white, Ink);
    p.setPen(QPen(QColor(70, 90, 170), g.px));
    // The last line is shorter; each y is where a px-wide pen fills whole device rows: at 32, y
    // 12.25 covers 12 to 12.5, device row 24; at 16, y 12.5 covers row 12.
    const int lines = g.large() ? 3 : 2;
    for (int i = 0; i < lines; ++i) {
        const double y = g.large() ? 12.25 + i * 1.0 : 12.5 + i * 2;
        p.drawLine(QPointF(5.5, y), QPointF(i == lines - 1 ? 8.5 : 10.5, y));
    }
}

void drawQuit(QImage &image, int size)
{
    Grid g(image, size);
    QPainter &p = g.p;
    // A door frame with the night beyond it.
    g.box(QRectF(1, 1, 9, 15), QColor(24, 30, 60), QColor(92, 58, 30));
    // At 32 a lighter lintel and two stars half a unit wide, one device pixel each.
    if (g.large()) {
        g.fill(QRectF(1.5, 1.5, 8, 0.5), QColor(140, 92, 52));
        g.dot(7, 4, QColor(255, 255, 220), 0.5);
        g.dot(5, 6, QColor(255, 255, 220), 0.5);
    }
    // The door swung open towards us.
    QLinearGradient wood(1, 0, 6, 0);
    wood.setColorAt(0, QColor(150, 96, 50));
    wood.setColorAt(1, QColor(196, 136, 76));
    p.setPen(QPen(QColor(80, 48, 22), g.px));
    p.setBrush(wood);
    // The free edge at x 5.5 rises half a unit above the frame, so the door seems swung out
    // towards the viewer.
    p.drawPolygon(QPolygonF({{1.5, 1.5}, {5.5, 0.5}, {5.5, 15.5}, {1.5, 15.5}}));
    g.dot(4, 8, QColor(250, 210, 80), g.large() ? 1 : g.px);
    // The way out.
    const QColor red(226, 40, 30);
    // The one-unit pen at 16 mitres about 0.75 past the tip, so the small arrow's tip stops at 15
    // to end near 15.75, inside the image; at 32 the half-unit pen reaches about 0.38 past 15.5.
    QPolygonF arrow({{7, 7}, {11, 7}, {11, 4}, {15.5, 8.5}, {11, 13}, {11, 10}, {7, 10}});
    if (!g.large())
        arrow = QPolygonF({{7, 7}, {11, 7}, {11, 4}, {15, 8.5}, {11, 13}, {11, 10}, {7, 10}});
    p.setPen(QPen(QColor(130, 16, 10), g.px, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    QLinearGradient glow(0, 4, 0, 13);
    glow.setColorAt(0, QColor(255, 110, 90));
    glow.setColorAt(1, red);
    p.setBrush(glow);
    p.drawPolygon(arrow);
}

void drawLanguage(QImage &image, int size)
{
    Grid g(image, size);
    QPainter &p = g.p;
    const double e = g.px / 2;
    // Each bubble is a rounded rectangle inset by half a pen, united with its tail triangle into
    // one outline, so a single stroke draws both.
    auto bubble = [&](const QRectF &r, const QPolygonF &tail) {
        QPainterPath path;
        path.addRoundedRect(r.adjusted(e, e, -e, -e), 1.5, 1.5);
        QPainterPath t;
        t.addPolygon(tail);
        t.closeSubpath();
        return path.united(t);
    };
    // French: the tricolour, in the back bubble.
    const QRectF back(0, 0, 10, 8);
    const QPainterPath french = bubble(back, QPolygonF({{2, 7}, {2, 10.5}, {5.5, 7}}));
    // The three stripes fill the whole bubble, tail included, under the clip; the outline comes
    // after restore() so the clip does not halve it.
    p.save();
    p.setClipPath(french);
    p.fillRect(QRectF(0, 0, 3.5, 11), QColor(0, 85, 164));
    p.fillRect(QRectF(3.5, 0, 3, 11), Qt::white);
    p.fillRect(QRectF(6.5, 0, 4, 11), QColor(239, 65, 53));
    p.restore();
    p.setPen(QPen(Ink, g.px));
    p.setBrush(Qt::NoBrush);
    p.drawPath(french);
    // English: the crosses of the Union flag, in the front bubble.
    const QRectF front(6, 6, 10, 8);
    const QPainterPath english = bubble(front, QPolygonF({{13.5, 13}, {14.5, 16}, {10.5, 13}}));
    p.save();
    p.setClipPath(english);
    // The front bubble, drawn later, covers part of the back one; its navy field runs past the
    // bubble on every side for the clip to trim.
    p.fillRect(QRectF(5, 5, 12, 12), QColor(1, 33, 105));
    // At 32 white diagonals under red ones, then the upright cross; at 16 only the cross on whole
    // pixels, white 3 wide from x 10 and y 9, red 1 wide in its middle.
    if (g.large()) {
        p.setPen(QPen(Qt::white, 1.6));
        p.drawLine(front.topLeft(), front.bottomRight());
        p.drawLine(front.bottomLeft(), front.topRight());
        p.setPen(QPen(QColor(200, 16, 46), 0.6));
        p.drawLine(front.topLeft(), front.bottomRight());
        p.drawLine(front.bottomLeft(), front.topRight());
        p.fillRect(QRectF(10, 6, 2, 9), Qt::white);
        p.fillRect(QRectF(6, 9, 10, 2), Qt::white);
        p.fillRect(QRectF(10.5, 6, 1, 9), QColor(200, 16, 46));
        p.fillRect(QRectF(6, 9.5, 10, 1), QColor(200, 16, 46));
    } else {
        p.fillRect(QRectF(10, 6, 3, 9), Qt::white);
        p.fillRect(QRectF(6, 9, 10, 3), Qt::white);
        p.fillRect(QRectF(11, 6, 1, 9), QColor(200, 16, 46));
        p.fillRect(QRectF(6, 10, 10, 1), QColor(200, 16, 46));
    }
    p.restore();
    p.setPen(QPen(Ink, g.px));
    p.setBrush(Qt::NoBrush);
    p.drawPath(english);
}

} // namespace

const std::vector<ToolbarImage> &toolbarImages()
{
    // Built on the first call and kept; main saves them in this order, each name becoming its file
    // name.
    static const std::vector<ToolbarImage> images = {
        {"search", drawSearch}, {"readme", drawReadme}, {"website", drawWebsite},
        {"print", drawPrint},   {"quit", drawQuit},     {"language", drawLanguage},
    };
    return images;
}

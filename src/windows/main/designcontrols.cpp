/*
 * Builds the main window's fonts, palettes and labels, a proxy style that draws toolbar separators
 * itself, and a validator that keeps line breaks out of one-line boxes. createLabel picks the
 * bordered subclass when a border is asked, then sets the geometry, font, top-centre alignment and
 * colours through setColours.
 */
#include "main/designcontrols.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace DesignControls
{

namespace
{

// A single-line border is the dark line of a window frame, whatever the
// colour of the text: Qt would draw it in the text colour, green on green
// for the title.
class SingleLineBorderLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The label paints first, so the black rectangle lies over the frame it draws.
        QLabel::paintEvent(event);
        QPainter painter(this);
        painter.setPen(Qt::black);
        // A one-pixel outline of a rectangle reaches one pixel past its right and bottom, so the
        // rectangle is shrunk by one. On a 100 by 20 label the lines fall on columns 0 to 99 and
        // rows 0 to 19.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

bool isLineBreak(QChar c)
{
    // Carriage return, line feed and the Unicode line and paragraph separators all count as
    // breaks.
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

} // namespace

QFont makeFont(const char *family, double points, bool bold, bool italic)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void setColours(QWidget *w, const QColor &text, const QColor &background)
{
    QPalette p = w->palette();
    // An invalid colour leaves that role as the theme has it; Text and Base are set too for
    // editable boxes.
    if (text.isValid()) {
        p.setColor(QPalette::WindowText, text);
        p.setColor(QPalette::Text, text);
    }
    if (background.isValid()) {
        p.setColor(QPalette::Window, background);
        p.setColor(QPalette::Base, background);
        // Without auto-fill, a label would not paint its Window colour.
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

QLabel *createLabel(QWidget *parent, const char *name, const QRect &geometry, const QFont &f,
                    const QColor &text, const QColor &background, bool border)
{
    QLabel *label = border ? new SingleLineBorderLabel(parent) : new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(f);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    if (border)
        label->setFrameShape(QFrame::Box);
    setColours(label, text, background);
    return label;
}

void DesignSeparators::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                     QPainter *painter, const QWidget *widget) const
{
    // Every other element is drawn by the wrapped style unchanged.
    if (element != PE_IndicatorToolBarSeparator) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Fusion's lines: a darker one and a lighter one beside it, 6 pixels
    // short of each end.
    const QRect r = option->rect;
    const QColor window = option->palette.window().color();
    constexpr int margin = 6;
    // A horizontal toolbar separates its buttons with a vertical line. In a rectangle 10 wide
    // starting at 0, the lines run at x 5 and 6, from bottom less 6 to top plus 6.
    if (option->state & State_Horizontal) {
        const int x = r.left() + r.width() / 2;
        painter->setPen(window.darker(110));
        painter->drawLine(x, r.bottom() - margin, x, r.top() + margin);
        painter->setPen(window.lighter(110));
        painter->drawLine(x + 1, r.bottom() - margin, x + 1, r.top() + margin);
    } else {
        const int y = r.top() + r.height() / 2;
        painter->setPen(window.darker(110));
        painter->drawLine(r.left() + margin, y, r.right() - margin, y);
        painter->setPen(window.lighter(110));
        painter->drawLine(r.left() + margin, y + 1, r.right() - margin, y + 1);
    }
}

QValidator::State OneLine::validate(QString &input, int &pos) const
{
    // Pasting "ab\ncd" leaves the cursor at 5, so the break is at 2 and "\ncd" is removed, leaving
    // "ab" with the cursor at 2. With the cursor before the break, only the break itself goes.
    // Nothing is ever rejected.
    const auto found = std::find_if(input.cbegin(), input.cend(), isLineBreak);
    if (found != input.cend()) {
        const int breakAt = int(found - input.cbegin());
        const int end = std::max(pos, breakAt + 1);
        input.remove(breakAt, end - breakAt);
        pos = breakAt;
    }
    return Acceptable;
}

} // namespace DesignControls

#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QProxyStyle>
#include <QValidator>

// The main window's controls as its design draws them, whatever the
// desktop's theme.
namespace DesignControls
{

inline const QColor green(0, 255, 0);
inline const QColor blue(0, 0, 255);

QFont makeFont(const char *family, double points, bool bold = false, bool italic = false);

// Text and background colours of a control; an invalid colour keeps the
// theme's.
void setColours(QWidget *w, const QColor &text, const QColor &background);

// A label centred at the top of its box, with a dark single-line border
// when asked.
QLabel *createLabel(QWidget *parent, const char *name, const QRect &geometry, const QFont &f,
                    const QColor &text, const QColor &background, bool border);

// The toolbar's gaps drawn as the design draws them, two thin lines in the
// window's colour, whatever the style: some (Adwaita) draw them in a grey
// of their own that the light strip swallows.
class DesignSeparators : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

// A date is five characters, and the search reads the first two and the
// last two once the blanks around are dropped: an entry with words or blanks
// between them still fits many times over. Beyond that a paste is cut, so
// that megabytes never reach the box (3 MB took seconds and hundreds of MB).
constexpr int DateBoxLength = 256;

// A one-line box takes pasted or dropped text up to its first line break.
// The box never holds a break, so any break lies in what was just put in,
// which ends at the cursor: from that break to the cursor is dropped.
class OneLine : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

} // namespace DesignControls

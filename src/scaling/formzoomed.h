#pragma once

#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// A control as the screen fitting sees it: properties read and written by
// name, in twips (points for FontSize). A property the control lacks raises
// error 438; a line control answers Y1, X1, Y2, X2 instead of the box.
class ScalableControl
{
public:
    virtual ~ScalableControl() = default;
    virtual double get(const QString &property) const = 0;
    virtual void set(const QString &property, double value) = 0;
};

// A window as the screen fitting sees it: its outer size and its controls.
class ScalableWindow
{
public:
    virtual ~ScalableWindow() = default;
    virtual double Height() const = 0;
    virtual double Width() const = 0;
    virtual void setHeight(double twips) = 0;
    virtual void setWidth(double twips) = 0;
    virtual const std::vector<std::unique_ptr<ScalableControl>> &Controls() = 0;
};

// Fits windows laid out for a 12000 x 9000 twips screen to the real one.
// The record is kept from one window to the next: a window fitted later
// finds the entries of earlier ones where it has no control of its own.
class FormZoomed
{
public:
    // The screen size in twips; the window system's in the program, set by tests.
    using ScreenProvider = std::function<QSizeF()>;
    explicit FormZoomed(ScreenProvider screen = {});

    // Records the design geometry of the window's controls.
    void RetientPositions(ScalableWindow &window);
    // Sizes the window to the screen and rescales its controls from the record.
    void AjusteFenetre(ScalableWindow &window);

    void setScreenProvider(ScreenProvider provider);
    QSizeF screenSize() const;

    // The recorded tables, for tests and the curious.
    struct Record {
        std::vector<qint32> top, left, height, width, fontSize;
    };
    const Record &record() const;

private:
    template <typename F> void ignoringErrors(F step);
    void readInto(const ScalableControl &control, const QString &property,
                  std::vector<qint32> &table, qsizetype index);
    void writeFrom(ScalableControl &control, const QString &property,
                   const std::vector<qint32> &table, qsizetype index, double ratio);

    Record tables;
    ScreenProvider screen;
    // The number of the last failure met while failures are ignored; 0 when none.
    int lastError = 0;
};

#include "formzoomed.h"

#include "errors.h"
#include "integers.h"

namespace
{
constexpr double DesignHeight = 9000;
constexpr double DesignWidth = 12000;
} // namespace

FormZoomed::FormZoomed(ScreenProvider provider) : screen(std::move(provider)) {}

template <typename F> void FormZoomed::ignoringErrors(F step)
{
    try {
        step();
    } catch (const VbError &e) {
        lastError = e.number();
    }
}

void FormZoomed::readInto(const ScalableControl &control, const QString &property,
                          std::vector<qint32> &table, qsizetype index)
{
    ignoringErrors([&] { table[index] = Int::toInt32(control.get(property)); });
}

void FormZoomed::writeFrom(ScalableControl &control, const QString &property,
                           const std::vector<qint32> &table, qsizetype index, double ratio)
{
    ignoringErrors([&] {
        if (index >= qsizetype(table.size()))
            Errors::fail(Errors::InvalidCall);
        control.set(property, table[index] / 100.0 * ratio);
    });
}

void FormZoomed::setScreenProvider(ScreenProvider provider)
{
    screen = std::move(provider);
}

QSizeF FormZoomed::screenSize() const
{
    if (!screen)
        Errors::fail(Errors::ObjectNotSet, QStringLiteral("screen"));
    return screen();
}

void FormZoomed::RetientPositions(ScalableWindow &window)
{
    lastError = 0;
    qsizetype index = 0;
    for (const auto &control : window.Controls()) {
        // Each table holds exactly the indices 0 to this one, keeping what
        // they held: an entry a control cannot fill keeps its earlier value.
        for (auto *t : {&tables.top, &tables.left, &tables.height, &tables.width, &tables.fontSize})
            t->resize(index + 1);
        readInto(*control, QStringLiteral("Top"), tables.top, index);
        readInto(*control, QStringLiteral("Left"), tables.left, index);
        readInto(*control, QStringLiteral("Height"), tables.height, index);
        readInto(*control, QStringLiteral("Width"), tables.width, index);
        readInto(*control, QStringLiteral("FontSize"), tables.fontSize, index);
        if (lastError == Errors::PropertyNotSupported) {
            // A line control: its end points take the place of its box.
            readInto(*control, QStringLiteral("Y1"), tables.top, index);
            readInto(*control, QStringLiteral("X1"), tables.left, index);
            readInto(*control, QStringLiteral("Y2"), tables.height, index);
            readInto(*control, QStringLiteral("X2"), tables.width, index);
            lastError = 0;
        }
        ++index;
    }
    lastError = 0;
}

void FormZoomed::AjusteFenetre(ScalableWindow &window)
{
    const QSizeF size = screenSize();
    const double screenHeight = Int::roundHalfEven(size.height());
    const double screenWidth = Int::roundHalfEven(size.width());

    // Out of range, the controls keep their design geometry rather than the
    // zero size an unset ratio would give them.
    double controlRatio = 100;
    if (screenHeight >= 9000 && screenHeight <= 17000) {
        const double ratioH = screenHeight / 93;
        window.setHeight(DesignHeight / 100 * ratioH);
        controlRatio = ratioH;
    }
    if (screenWidth >= 12000 && screenWidth <= 21000) {
        window.setWidth(DesignWidth / 100 * (screenWidth / 120));
    }

    lastError = 0;
    qsizetype index = 0;
    for (const auto &control : window.Controls()) {
        // Every value scales by the height ratio, the horizontal ones too.
        writeFrom(*control, QStringLiteral("Height"), tables.height, index, controlRatio);
        writeFrom(*control, QStringLiteral("Width"), tables.width, index, controlRatio);
        writeFrom(*control, QStringLiteral("FontSize"), tables.fontSize, index, controlRatio);
        writeFrom(*control, QStringLiteral("Top"), tables.top, index, controlRatio);
        writeFrom(*control, QStringLiteral("Left"), tables.left, index, controlRatio);
        if (lastError == Errors::PropertyNotSupported) {
            writeFrom(*control, QStringLiteral("Y1"), tables.top, index, controlRatio);
            writeFrom(*control, QStringLiteral("X1"), tables.left, index, controlRatio);
            writeFrom(*control, QStringLiteral("Y2"), tables.height, index, controlRatio);
            writeFrom(*control, QStringLiteral("X2"), tables.width, index, controlRatio);
            lastError = 0;
        }
        ++index;
    }
    lastError = 0;
}

const FormZoomed::Record &FormZoomed::record() const
{
    return tables;
}

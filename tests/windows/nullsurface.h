#pragma once

// A printer that prints nothing: fixed-width metrics (132 twips a
// character, 253 a line), and each printed line handed to the test.

#include "printersurface.h"

#include <functional>

class NullSurface : public PrinterSurface
{
public:
    explicit NullSurface(std::function<void(const QString &)> printed)
        : m_printed(std::move(printed))
    {
    }
    void setForeColor(int, int, int) override {}
    void setFontBold(bool) override {}
    void setFontName(const QString &) override {}
    void setFontSize(double) override {}
    void setFontItalic(bool) override {}
    double pageWidth() override { return 11500; }
    void setCurrentX(double) override {}
    void setCurrentY(double y) override { m_y = y; }
    double currentY() override { return m_y; }
    double textWidth(const QString &text) override { return 132.0 * text.size(); }
    void printLine(const QString &text) override
    {
        m_printed(text);
        m_y += 253;
    }
    void newPage() override { m_y = 0; }
    void endDoc() override {}

private:
    std::function<void(const QString &)> m_printed;
    double m_y = 0;
};

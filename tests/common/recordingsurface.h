#pragma once

#include "errors.h"
#include "printersurface.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// What a job printed, kept after the surface itself is gone.
struct Recording {
    struct Line {
        int page;
        double x;
        double y;
        QString text;
    };
    QStringList setUp;
    QList<Line> lines;
    int pages = 0; // 0 until the first output opens the document
    int endDocs = 0;
    int measurements = 0;

    // Lines of one page, from 1.
    QList<Line> page(int number) const
    {
        QList<Line> onPage;
        for (const Line &l : lines) {
            if (l.page == number)
                onPage.append(l);
        }
        return onPage;
    }
    QStringList texts() const
    {
        QStringList t;
        for (const Line &l : lines)
            t.append(l.text);
        return t;
    }
};

// A printer with a fixed-width font: every character 132 twips wide, as
// Courier New at 11 points, and lines a fixed height apart.
class RecordingSurface : public PrinterSurface
{
public:
    static constexpr double CharWidth = 132;

    explicit RecordingSurface(std::shared_ptr<Recording> recording, double pageWidth = 11500,
                              double lineHeight = 253)
        : m_rec(std::move(recording)), m_pageWidth(pageWidth), m_lineHeight(lineHeight)
    {
    }

    // A surface that hands each line to `printed` as it prints: for the
    // tests that watch a job from the windows.
    static std::unique_ptr<PrinterSurface> calling(std::function<void(const QString &)> printed)
    {
        auto surface = std::make_unique<RecordingSurface>(std::make_shared<Recording>());
        surface->onPrint = std::move(printed);
        return surface;
    }

    // Failures to play: the print of this text, one set-up step, the end.
    QString failOnPrint;
    QString failOnSetUp;
    bool failOnEnd = false;
    // Called as each line is about to print.
    std::function<void(const QString &)> onPrint;

    void setForeColor(int r, int g, int b) override
    {
        setUp(QStringLiteral("color %1,%2,%3").arg(r).arg(g).arg(b));
    }
    void setFontBold(bool b) override
    {
        setUp(QStringLiteral("bold %1").arg(b ? "true" : "false"));
    }
    void setFontName(const QString &name) override { setUp(QStringLiteral("font ") + name); }
    void setFontSize(double points) override { setUp(QStringLiteral("size %1").arg(points)); }
    void setFontItalic(bool i) override
    {
        setUp(QStringLiteral("italic %1").arg(i ? "true" : "false"));
    }
    double pageWidth() override { return m_pageWidth; }
    void setCurrentX(double x) override { m_x = x; }
    void setCurrentY(double y) override { m_y = y; }
    double currentY() override { return m_y; }
    double textWidth(const QString &text) override
    {
        ++m_rec->measurements;
        return CharWidth * text.size();
    }
    void printLine(const QString &text) override
    {
        if (m_rec->pages == 0)
            m_rec->pages = 1;
        if (onPrint)
            onPrint(text);
        if (!failOnPrint.isNull() && text == failOnPrint)
            Errors::fail(Errors::PrinterError, QStringLiteral("test: ") + text);
        m_rec->lines.append({m_rec->pages, m_x, m_y, text});
        m_x = 0;
        m_y += m_lineHeight;
    }
    void newPage() override
    {
        if (m_rec->pages == 0)
            m_rec->pages = 1;
        ++m_rec->pages;
        m_x = 0;
        m_y = 0;
    }
    void endDoc() override
    {
        if (failOnEnd)
            Errors::fail(Errors::PrinterError, QStringLiteral("test: end"));
        ++m_rec->endDocs;
    }

private:
    void setUp(const QString &step)
    {
        if (step.startsWith(failOnSetUp) && !failOnSetUp.isEmpty())
            Errors::fail(Errors::PrinterError, QStringLiteral("test: ") + step);
        m_rec->setUp.append(step);
    }

    std::shared_ptr<Recording> m_rec;
    double m_pageWidth;
    double m_lineHeight;
    double m_x = 0;
    double m_y = 0;
};

#pragma once

#include <QString>

// What the print code asks of a printer. Positions and widths are in twips
// from the top-left corner of the printable area; any operation may raise
// a VbError (the printer error, most often).
class PrinterSurface
{
public:
    virtual ~PrinterSurface() = default;

    // Set-up, made once at the start of a job; in force across pages.
    virtual void setForeColor(int red, int green, int blue) = 0;
    virtual void setFontBold(bool bold) = 0;
    virtual void setFontName(const QString &name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setFontItalic(bool italic) = 0;

    // The width of the printable area, a whole number of twips.
    virtual double pageWidth() = 0;

    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;
    virtual double currentY() = 0;

    // The width the text takes in the current font.
    virtual double textWidth(const QString &text) = 0;

    // Prints the text at the current position, then moves to the left edge
    // of the next line. An empty text prints nothing but is still a line.
    // The first output of a job opens the document.
    virtual void printLine(const QString &text) = 0;
    virtual void newPage() = 0;
    // Ends the last page and hands the document over; nothing when nothing
    // was printed.
    virtual void endDoc() = 0;

    // The file an ended document was written to because the system has no
    // printer; empty when it went where it was asked to.
    virtual QString savedInstead() const { return QString(); }
};

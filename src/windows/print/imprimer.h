#pragma once

#include "form/form.h"

class QListWidget;
struct DayMonth;

// The print window: never shown. Loaded by the print command, it prints the
// current text, and unloads itself once the document is ended.
class ImprimeRForm : public Form
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::ImprimeR;
    explicit ImprimeRForm(Program &program);

    void Form_Load() override;
    // Prints Texte.txt, the text of date (empty for the introduction), then
    // tells the user and unloads.
    void print(const DayMonth &date);

    // The lines of the text being printed, hidden like the window.
    QListWidget *List1;

private:
    // The name of the PDF made in place of a print (see pdfplace.h).
    static QString documentName(const QString &title, const DayMonth &date);
};

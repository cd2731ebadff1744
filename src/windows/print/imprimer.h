#pragma once

#include "form/form.h"

class QListWidget;

// The print window: never shown. Loading it prints the current text, and
// it unloads itself once the document is ended.
class ImprimeRForm : public Form
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::ImprimeR;
    explicit ImprimeRForm(Program &program);

    void Form_Load() override;

    // The lines of the text being printed, hidden like the window.
    QListWidget *List1;

private:
    // The name of the PDF made in place of a print (see pdfplace.h).
    QString documentName(const QString &title) const;
};

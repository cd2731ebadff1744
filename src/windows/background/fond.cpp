#include "fond.h"

#include "form/program.h"
#include "form/widgetcontrols.h"
#include "formzoomed.h"
#include "messages.h"
#include "pictures.h"
#include "stretchedimage.h"

FondForm::FondForm(Program &program) : Form(program, Id)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Behind the splash or the chooser, which stand for the program.
    setOutOfTaskbar();
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // The client area of its layout, until the load handler sizes it.
    resize(Twips::toPixelsX(11999), Twips::toPixelsY(8996));
    move(0, 0);

    Image1 = new StretchedImage(program.backgroundPicture(), Pictures::background(), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, Twips::toPixelsX(15360), Twips::toPixelsY(15360));
}

void FondForm::createControlCollection(std::vector<std::unique_ptr<ScalableControl>> &controls)
{
    // An image has no font size.
    controls.push_back(std::make_unique<WidgetControl>(Image1, false));
}

void FondForm::languageChanged()
{
    // No title to read out: a screen reader names it by these, in the
    // language chosen behind it on a first start too.
    const Messages::AccessibleTable a = Messages::accessible();
    setAccessibleName(a.backgroundName);
    setAccessibleDescription(a.backgroundDescription);
    Image1->setAccessibleName(a.backgroundName);
    Image1->setAccessibleDescription(a.backgroundDescription);
}

void FondForm::Form_Load()
{
    setOuterHeightTwips(9000);
    setOuterWidthTwips(12000);
    FormZoomed &zoom = program().formZoomed();
    zoom.RetientPositions(*this);
    zoom.AjusteFenetre(*this);
    languageChanged();
    showInFront();
    // The picture covers the whole window, stretched to its outer size.
    Image1->resize(Image1->width(), Twips::toPixelsY(outerHeightTwips()));
    Image1->resize(Twips::toPixelsX(outerWidthTwips()), Image1->height());
}

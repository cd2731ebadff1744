#pragma once

#include "form/form.h"

class StretchedImage;

// The background window: a picture over the screen behind the splash, and
// behind the chooser on a first start.
class FondForm : public Form
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::Fond;
    explicit FondForm(Program &program);
    void Form_Load() override;
    void languageChanged() override;

    StretchedImage *Image1;

protected:
    void createControlCollection(std::vector<std::unique_ptr<ScalableControl>> &controls) override;
};

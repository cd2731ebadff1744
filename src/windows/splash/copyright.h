#pragma once

#include "form/form.h"

class QFrame;
class QLabel;
class QProgressBar;
class QTimer;

// The splash window: the startup window, whose load runs the start-up
// sequence, then advances its progress bar and hands over to the main window.
class CopyrightForm : public Form
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::Copyright;
    explicit CopyrightForm(Program &program);

    void Form_Load() override;
    void Timer1_Timer();

    // The version shown as "Version 3.2.0".
    static QString versionText(int major, int minor, int revision);
    // Sets the captions for the language, in their order.
    void setSplashTexts(int major, int minor, int revision);

    QFrame *Frame1;
    QLabel *imgLogo;
    QLabel *LabelNom;
    QLabel *LabelContinu;
    QLabel *LabelVersion;
    QLabel *LabelCopyright;
    QLabel *LabelCopyright1;
    QLabel *LabelMiseEnGarde;
    QProgressBar *ProgressBar1;
    QTimer *Timer1;

    // The inside of the dialog frame, where the controls lie.
    QWidget *clientArea() const { return m_client; }
    // The width of the dialog frame, in pixels, on every side.
    static constexpr int FrameWidth = 3;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_client;
    QLabel *createLabel(const char *name, int left, int top, int width, int height, double points,
                        const QColor &colour);
    void centreOnColumn(QLabel *label);
};

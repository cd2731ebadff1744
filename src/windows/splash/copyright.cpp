#include "copyright.h"

#include "donnee.h"
#include "form/program.h"
#include "form/widgetcontrols.h"
#include "messages.h"
#include "pictures.h"
#include "version.h"
#include "workingfiles.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <qdrawutil.h>

namespace
{
// The middle of the text column right of the logo, in twips.
constexpr int ColumnCentre = 6360;

} // namespace

CopyrightForm::CopyrightForm(Program &program) : Form(program, Id)
{
    // A thin, fixed dialog frame without caption: no title bar means the
    // window manager draws no frame, so the window draws its own around the
    // client area.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // A few seconds' notice, not a task: the main window's entry follows it.
    setOutOfTaskbar();
    const QSize client(Twips::toPixelsX(8827), Twips::toPixelsY(4589));
    setFixedSize(client + QSize(2 * FrameWidth, 2 * FrameWidth));
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setGeometry(QRect(QPoint(FrameWidth, FrameWidth), client));
    m_client->setAutoFillBackground(true);
    QPalette p = m_client->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 255));
    m_client->setPalette(p);

    Frame1 = new QFrame(m_client);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    Frame1->setGeometry(Twips::rect(-7, 0, 8835, 4275));
    // The frame has the default colours inside the blue window: the design's,
    // not a dark theme's, under labels whose text colours are forced.
    Frame1->setAutoFillBackground(true);
    QPalette framePalette = Frame1->palette();
    DesignColours::force(framePalette, {QPalette::Window, QPalette::WindowText, QPalette::Button});
    Frame1->setPalette(framePalette);

    imgLogo = new QLabel(Frame1);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(Twips::rect(135, 180, 3795, 3165));
    imgLogo->setScaledContents(true);
    imgLogo->setPixmap(QPixmap(Pictures::logo()));

    const QColor blue(0, 0, 255);
    LabelNom = createLabel("LabelNom", 0, 360, 0, 540, 23.77, blue);
    LabelContinu = createLabel("LabelContinu", 0, 1080, 0, 225, 8.83, blue);
    LabelVersion = createLabel("LabelVersion", 3930, 1800, 4860, 270, 12.23, QColor(0, 192, 0));
    LabelCopyright = createLabel("LabelCopyright", 3930, 2400, 4860, 300, 12.23, blue);
    LabelCopyright1 = createLabel("LabelCopyright1", 3930, 2730, 4860, 300, 12.23, blue);
    LabelMiseEnGarde =
        createLabel("LabelMiseEnGarde", 117, 3432, 8619, 676, 8.83, QColor(255, 0, 0));
    for (QLabel *transparent : {LabelCopyright, LabelCopyright1})
        transparent->setAutoFillBackground(false);
    LabelMiseEnGarde->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelMiseEnGarde->setWordWrap(true);

    LabelVersion->setText(QStringLiteral("Version"));
    for (QLabel *sized : {LabelNom, LabelContinu, LabelVersion})
        centreOnColumn(sized);

    // Wider than the window on purpose: the window's edge clips it.
    ProgressBar1 = new QProgressBar(m_client);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(Twips::rect(0, 4238, 9256, 364));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    program.connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1->start();

    // Shown before its texts on a first start, while the chooser comes up.
    const Messages::AccessibleTable a = Messages::accessible();
    setAccessibleName(a.splashWindowName);
    setAccessibleDescription(a.splashWindowDescription);

    if (const QScreen *screen = Twips::screen())
        move(screen->geometry().center() - rect().center());
}

void CopyrightForm::paintEvent(QPaintEvent *)
{
    // A raised dialog frame in the desktop's colours.
    QPainter painter(this);
    const QPalette desktop = QGuiApplication::palette();
    painter.fillRect(rect(), desktop.color(QPalette::Button));
    qDrawWinPanel(&painter, rect(), desktop, false);
}

QLabel *CopyrightForm::createLabel(const char *name, int left, int top, int width, int height,
                                   double points, const QColor &colour)
{
    auto *label = new QLabel(Frame1);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(Twips::rect(left, top, width, height));
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    font.setItalic(true);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    return label;
}

void CopyrightForm::centreOnColumn(QLabel *label)
{
    // A label that sizes itself grows around its centre, keeping its height.
    const int height = label->height();
    const int width = label->text().isEmpty() ? 0 : label->sizeHint().width();
    label->setGeometry(Twips::toPixelsX(ColumnCentre) - width / 2, label->y(), width, height);
}

QString CopyrightForm::versionText(int major, int minor, int revision)
{
    return tr("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

void CopyrightForm::setSplashTexts(int major, int minor, int revision)
{
    const Messages::Table t = Messages::in();
    const QString company = QStringLiteral(ORBELUNE_COMPANY);
    LabelNom->setText(t.splashName);
    centreOnColumn(LabelNom);
    LabelVersion->setText(versionText(major, minor, revision));
    centreOnColumn(LabelVersion);
    LabelCopyright->setText(t.splashCompany + company + QStringLiteral("  "));
    LabelCopyright1->setText(tr("Copyright %1").arg(QStringLiteral(ORBELUNE_COPYRIGHT)));
    LabelContinu->setText(t.splashLoading);
    centreOnColumn(LabelContinu);
    LabelMiseEnGarde->setText(t.splashNotice);
    const Messages::AccessibleTable a = Messages::accessible();
    ProgressBar1->setAccessibleName(a.progressName);
    ProgressBar1->setAccessibleDescription(a.progressDescription);
    imgLogo->setAccessibleName(a.logoName);
    imgLogo->setAccessibleDescription(a.logoDescription);
    // No title to read out: a screen reader names the window by these.
    setAccessibleName(a.splashWindowName);
    setAccessibleDescription(a.splashWindowDescription);
}

void CopyrightForm::Form_Load()
{
    // Normal start: texts, then the timer drives the rest.
    if (program().sequence().splashLoaded(*this))
        setSplashTexts(ORBELUNE_VERSION_MAJOR, ORBELUNE_VERSION_MINOR, ORBELUNE_VERSION_PATCH);
}

void CopyrightForm::Timer1_Timer()
{
    StartSequence &sequence = program().sequence();
    ProgressBar1->setValue(sequence.compteur().value_or(0));
    sequence.splashTicked(*this);
}

#include "form/sequence.h"

#include "donnee.h"
#include "form/form.h"
#include "form/program.h"
#include "form/widgetcontrols.h"
#include "workingfiles.h"

#include <QGuiApplication>
#include <QScreen>

bool StartSequence::splashLoaded(Form &splash)
{
    Donnee &donnee = m_program.donnee();
    // A stored language means a normal start.
    const Folder &folder = m_program.folders().user();
    const bool languageStored = WorkingFiles::exists(folder, WorkingFiles::LangueFile);
    // The main window prepares itself, then waits hidden.
    if (languageStored) {
        m_program.load(Window::LireSylve);
        if (Form *main = m_program.loaded(Window::LireSylve))
            main->setVisible(false);
    }
    // The background covers the screen, the splash above it and on it.
    m_program.load(Window::Fond);
    const Form *fond = m_program.loaded(Window::Fond);
    const QRect background = fond ? fond->frameGeometry() : QRect();
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Centred on the screen by its making; moved only off the picture's edge.
    if (screen && !background.isEmpty() && !background.contains(splash.frameGeometry())) {
        splash.move(FormZoomed::CentredOver(QRectF(screen->geometry()), QRectF(background),
                                            QSizeF(splash.size()))
                        .toPoint());
    }
    MetAuPremierPlan(splash);
    splash.showInFront();
    if (languageStored) {
        m_program.setLangue(Donnee::readLangueFile(folder));
        donnee.Compteur = qint16(1);
        return true;
    }
    // First start: the chooser, over the background.
    donnee.Origine = Donnee::Opener::StartUp;
    m_program.load(Window::Language);
    splash.Unload();
    return false;
}

void StartSequence::splashFinished(Form &splash)
{
    // Loaded hidden by the start; loaded now if anything took it away,
    // before the last other windows go and the program with them.
    m_program.load(Window::LireSylve);
    splash.Unload();
    m_program.unload(Window::Fond);
    if (Form *main = m_program.loaded(Window::LireSylve)) {
        main->setVisible(true);
        // The splash had the keyboard: the window system hands it to no one.
        main->activateWindow();
    }
}

void StartSequence::languageAsked(Form &main)
{
    m_program.donnee().Origine = Donnee::Opener::MainWindow;
    m_program.load(Window::Language);
    main.Unload();
}

void StartSequence::languageChosen(Form &chooser)
{
    Donnee &donnee = m_program.donnee();
    MetAuPremierPlan(chooser, false);
    m_program.load(donnee.Origine == Donnee::Opener::StartUp ? Window::Copyright
                                                             : Window::LireSylve);
    donnee.Origine = Donnee::Opener::None;
    chooser.Unload();
}

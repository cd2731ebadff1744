#include "form/sequence.h"

#include "donnee.h"
#include "form/form.h"
#include "form/program.h"
#include "form/widgetcontrols.h"
#include "integers.h"
#include "workingfiles.h"

#include <QScreen>

void StartSequence::start()
{
    m_program.load(Window::Copyright);
}

bool StartSequence::splashLoaded(Form &splash)
{
    // A stored language means a normal start.
    const bool languageStored =
        WorkingFiles::exists(m_program.folders().user(), WorkingFiles::LangueFile);
    // The main window prepares itself, then waits hidden: its load has
    // shown it (see LireSylveForm::Form_Load).
    if (languageStored) {
        m_program.load(Window::LireSylve);
        if (Form *main = m_program.loaded(Window::LireSylve))
            main->setVisible(false);
    }
    // The background covers the screen, the splash above it and on it.
    m_program.load(Window::Fond);
    const Form *fond = m_program.loaded(Window::Fond);
    const QRect background = fond ? fond->frameGeometry() : QRect();
    const QScreen *screen = Twips::screen();
    // Centred on the screen by its making; moved only off the picture's edge.
    if (screen && !background.isEmpty() && !background.contains(splash.frameGeometry())) {
        splash.move(FormZoomed::CentredOver(QRectF(screen->geometry()), QRectF(background),
                                            QSizeF(splash.size()))
                        .toPoint());
    }
    MetAuPremierPlan(splash);
    splash.showInFront();
    // A normal start: the main window's load has taken the stored language.
    if (languageStored) {
        m_compteur = qint16(1);
        return true;
    }
    // First start: the chooser, over the background.
    m_origine = Opener::StartUp;
    m_program.load(Window::Language);
    splash.Unload();
    return false;
}

void StartSequence::openStoredLanguage()
{
    m_program.setLangue(Donnee::readLangueFile(m_program.folders().user()));
    m_program.openBase();
}

void StartSequence::splashTicked(Form &splash)
{
    m_compteur = Int::add16(m_compteur.value_or(0), 1);
    if (*m_compteur == 100)
        splashFinished(splash);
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

void StartSequence::showMainWindow()
{
    m_program.load(Window::LireSylve);
    if (Form *main = m_program.loaded(Window::LireSylve))
        main->showInFront();
}

void StartSequence::languageAsked(Form &main)
{
    m_origine = Opener::MainWindow;
    m_program.load(Window::Language);
    main.Unload();
}

void StartSequence::languageChosen(Form &chooser)
{
    MetAuPremierPlan(chooser, false);
    if (m_origine == Opener::StartUp) {
        m_program.load(Window::Copyright);
    } else {
        showMainWindow();
    }
    m_origine = Opener::None;
    chooser.Unload();
}

#pragma once

#include <QtGlobal>

#include <optional>

class Form;
class Program;

// The way from the splash to the main window, and through the language
// chooser, in one place: each step is called by the handler of the window
// it belongs to, and says which windows load, show and go.
//
//   start ── splash loaded ─┬─ a language stored: main window (hidden),
//                           │  background, splash on top; its timer runs
//                           │  ── splash finished: splash and background
//                           │     go, the main window shows
//                           └─ none: background, chooser; the splash goes
//                              ── language chosen: the splash again
//   main window ── language asked: chooser; the main window goes
//                  ── language chosen: the main window again, afresh
//
// The main window's load shows it (it is kept above from its load on): a
// normal start hides it until the splash has finished.
class StartSequence
{
public:
    explicit StartSequence(Program &program) : m_program(program) {}

    // Who opened the language chooser (Origine), by the numbers the program
    // has always given them; None once the chooser has answered.
    enum class Opener { None = 0, StartUp = 33, MainWindow = 44 };
    Opener origine() const { return m_origine; }
    // The splash's counter (Compteur): empty until a normal start's splash
    // loads, then 1; the bar shows it at each tick.
    std::optional<qint16> compteur() const { return m_compteur; }

    // The program's start: the splash loads, and its load runs the rest.
    void start();
    // The splash's load. True for a normal start, whose splash then shows
    // its texts and runs its timer; false for a first start, where the
    // chooser has come up and the splash has gone.
    bool splashLoaded(Form &splash);
    // The language stored by the chooser (Langue.dat) becomes the
    // program's, and its texts database opens: once for each load of the
    // main window, which asks for them before its texts, on a start or back
    // from the chooser.
    void openStoredLanguage();
    // The splash's tick, once its bar shows the counter: the counter moves
    // on, and the hundredth ends the splash.
    void splashTicked(Form &splash);
    // The splash's end: the main window shows, the splash and the
    // background go.
    void splashFinished(Form &splash);
    // The main window, loaded when it is not, in front with the keyboard:
    // back from the chooser.
    void showMainWindow();
    // The main window's Language command.
    void languageAsked(Form &main);
    // The chooser's OK, once the language is stored: back to whoever asked.
    void languageChosen(Form &chooser);

private:
    Program &m_program;
    Opener m_origine = Opener::None;
    std::optional<qint16> m_compteur;
};

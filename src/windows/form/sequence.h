#pragma once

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
class StartSequence
{
public:
    explicit StartSequence(Program &program) : m_program(program) {}

    // The splash's load. True for a normal start, whose splash then shows
    // its texts and runs its timer; false for a first start, where the
    // chooser has come up and the splash has gone.
    bool splashLoaded(Form &splash);
    // The splash's last tick.
    void splashFinished(Form &splash);
    // The main window's Language command.
    void languageAsked(Form &main);
    // The chooser's OK, once the language is stored: back to whoever asked.
    void languageChosen(Form &chooser);

private:
    Program &m_program;
};

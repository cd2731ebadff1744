#pragma once

class QWidget;

// How the windows read to a screen reader beyond what Qt gives: a window of
// the program is a window (Qt reads a plain top-level widget as a filler),
// and a control that the window never shows is left out.
namespace FormAccessible
{

// Makes Qt use these; once, before the first window is read.
void install();

// Leaves a control out of what a screen reader finds in its parent: one
// that stays hidden for the window's whole life (the hidden list of the
// text's lines, the unused name prompt), which Qt would still expose, its
// items as showing.
void neverShown(QWidget *control);

} // namespace FormAccessible

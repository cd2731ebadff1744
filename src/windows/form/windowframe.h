#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace WindowFrame
{

// The frame the window manager will draw around a window not yet shown, in
// the window's pixels, as it announces it when asked; nothing when the
// platform has no way to ask or no answer comes.
std::optional<QMargins> announced(QWidget *window);

// Asks the window manager for a title bar and a border without any button
// or window menu, and to offer no way to minimise, maximise, resize or
// close the window: Qt's own hints for a bare title bar leave the buttons
// to the window manager's defaults. Qt writes its hints again whenever the
// window's flags change, so this follows every change.
void withoutWindowButtons(QWidget *window);

} // namespace WindowFrame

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

} // namespace WindowFrame

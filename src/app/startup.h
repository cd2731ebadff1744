#pragma once

class QApplication;

namespace Startup
{
// Prepares the application, loads the splash (whose load runs the start-up
// sequence) and runs the event loop until the program ends.
int run(QApplication &app);
// What run() prepares before loading the first window; tests call it too.
void prepare();
} // namespace Startup

#pragma once

class Program;

namespace Printing
{

// The print command: empties the print log, then prints the current text
// in one job of the print window.
void Imprime(Program &program);

} // namespace Printing

#pragma once

class Program;
struct DayMonth;

namespace Printing
{

// The print command: empties the print log, then prints the current text
// (Texte.txt) in one job of the print window. date is the text's (empty for
// the introduction), which names the PDF made when there is no printer.
void Imprime(Program &program, const DayMonth &date);

} // namespace Printing

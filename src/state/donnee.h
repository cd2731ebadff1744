#pragma once

#include "languages.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

class TextsDatabase;
class RecordSet;

// The program-wide variables, shared by the windows for the whole run.
namespace Donnee
{

// The language text. Exactly "Français" selects French; anything else,
// the empty text included, selects English.
extern QString Langue;
// Who opened the language chooser: 33 the start-up, 44 the main window, 0 none.
extern double Origine;
// Empty at start; the splash's tick counter.
extern std::optional<qint16> Compteur;
// The open texts database and the record set of the current search.
extern std::shared_ptr<TextsDatabase> Base;
extern std::shared_ptr<RecordSet> Fiche;
// Lines on the current printed page.
extern qint32 NbLignes;

inline constexpr double OrigineStartUp = 33;
inline constexpr double OrigineMainWindow = 44;

// The language that Langue selects: every language-dependent choice asks it.
inline Languages::Id language()
{
    return Languages::of(Langue);
}

// Back to the starting values: for tests that run several starts in one process.
void reset();

} // namespace Donnee

namespace Donnee
{
// Reads the language from "Langue.dat": its first field. An empty file gives
// the empty language (English) rather than a failure.
QString readLangueFile();
} // namespace Donnee

#pragma once

#include "languages.h"

#include <QString>

#include <memory>

class Folder;
class TextsDatabase;

// The program-wide variables, shared by the windows for the whole run. One
// lives in the running program; a test makes its own.
class Donnee
{
public:
    // The language text. Exactly "Français" selects French; anything else,
    // the empty text included, selects English.
    QString Langue;
    // The open texts database.
    std::shared_ptr<TextsDatabase> Base;

    // The language that Langue selects: its data, and the catalogue its texts come from.
    const Languages::Language &language() const { return Languages::of(Langue); }

    // Reads the language from "Langue.dat" in folder: its first field, in
    // Windows-1252, or in UTF-8 (a leading mark skipped) when it is valid
    // UTF-8. An empty file gives the empty language (English) rather than
    // a failure.
    static QString readLangueFile(const Folder &folder);
};

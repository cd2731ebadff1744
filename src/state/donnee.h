#pragma once

#include "datesearch.h"
#include "languages.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

class Folder;
class TextsDatabase;
class RecordSet;

// The program-wide variables, shared by the windows for the whole run. One
// lives in the running program; a test makes its own.
class Donnee
{
public:
    // The language text. Exactly "Français" selects French; anything else,
    // the empty text included, selects English.
    QString Langue;
    // Who opened the language chooser, by the numbers the program has always
    // given them.
    enum class Opener { None = 0, StartUp = 33, MainWindow = 44 };
    Opener Origine = Opener::None;
    // Empty at start; the splash counter.
    std::optional<qint16> Compteur;
    // The open texts database and the record set of the current search.
    // The record set goes first when both go: it reads through the database.
    std::shared_ptr<TextsDatabase> Base;
    std::shared_ptr<RecordSet> Fiche;
    // The date of the current text (Texte.txt); none for the introduction.
    // The PDF made in place of a print is named after it.
    DayMonth DateTexte;

    // The language that Langue selects: every language-dependent choice asks it.
    Languages::Id language() const { return Languages::of(Langue); }

    // Reads the language from "Langue.dat" in folder: its first field, in
    // Windows-1252, or in UTF-8 (a leading mark skipped) when it is valid
    // UTF-8. An empty file gives the empty language (English) rather than
    // a failure.
    static QString readLangueFile(const Folder &folder);
};

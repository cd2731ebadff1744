#pragma once

#include "datesearch.h"
#include "languages.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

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
    // Who opened the language chooser: 33 the start-up, 44 the main window, 0 none.
    double Origine = 0;
    // Empty at start; the splash counter, then the print job's file number.
    std::optional<qint16> Compteur;
    // The open texts database and the record set of the current search.
    // The record set goes first when both go: it reads through the database.
    std::shared_ptr<TextsDatabase> Base;
    std::shared_ptr<RecordSet> Fiche;
    // Lines on the current printed page.
    qint32 NbLignes = 0;
    // The date of the current text (Texte.txt); none for the introduction.
    // The PDF made in place of a print is named after it.
    DayMonth DateTexte;

    static constexpr double OrigineStartUp = 33;
    static constexpr double OrigineMainWindow = 44;

    // The language that Langue selects: every language-dependent choice asks it.
    Languages::Id language() const { return Languages::of(Langue); }

    // Reads the language from "Langue.dat": its first field. An empty file
    // gives the empty language (English) rather than a failure.
    static QString readLangueFile();
};

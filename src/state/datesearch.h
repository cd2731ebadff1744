#pragma once

#include <QString>

#include <memory>
#include <optional>

class Folder;
class RecordSet;
class TextsDatabase;

// A date as the search reads it from the entry: the day and the month, as
// typed, to be bound into the query.
struct DayMonth {
    QString day;
    QString month;
    bool operator==(const DayMonth &) const = default;
};

// A date's text, as the main window shows it: the introduction has no date.
struct DateText {
    DayMonth date;
    QString text;
};

// The date search: entry text to day and month, day and month to the
// record and its text, the text written to Texte.txt.
class DateSearch
{
public:
    // The open database, held by reference: the search runs on whatever it
    // holds when it runs. Texte.txt is written in folder.
    DateSearch(const std::shared_ptr<TextsDatabase> &Base, const Folder &folder);

    // The day is the first two and the month the last two characters of the
    // entry without its surrounding spaces, whatever stands between them.
    // Nothing when that leaves four characters or fewer: too short to search.
    static std::optional<DayMonth> readEntry(const QString &entry);

    // The date's text, written to Texte.txt; nothing when the database has
    // no text for it, and then Texte.txt is left as it was. Raises
    // ObjectNotSet ("Base") when no database is open.
    std::optional<DateText> find(const DayMonth &date);

private:
    const std::shared_ptr<TextsDatabase> &m_base;
    const Folder &m_folder;
};

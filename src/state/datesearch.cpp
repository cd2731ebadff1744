/*
 * Turns a typed entry into a day and month, looks that date up in the texts database, and on a hit
 * writes the date's text to Texte.txt in the folder given at construction. readEntry is static and
 * needs no database. find checks m_base on every call, because the reference follows whatever
 * pointer the caller holds at that moment.
 */
#include "datesearch.h"

#include "errors.h"
#include "textsdatabase.h"
#include "workingfiles.h"

namespace
{

// Spaces only: the entry is trimmed as typed, tabs and no-break spaces kept.
QString trimSpaces(const QString &s)
{
    qsizetype start = 0;
    qsizetype end = s.size();
    while (start < end && s.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && s.at(end - 1) == QLatin1Char(' '))
        --end;
    return s.mid(start, end - start);
}

} // namespace

DateSearch::DateSearch(const std::shared_ptr<TextsDatabase> &Base, const Folder &folder)
    : m_base(Base), m_folder(folder)
{
}

std::optional<DayMonth> DateSearch::readEntry(const QString &entry)
{
    const QString trimmed = trimSpaces(entry);
    // Only the length is checked: "12/03" (five characters) gives day "12" and month "03", while
    // "1203" gives nothing.
    if (trimmed.size() <= 4)
        return std::nullopt;
    return DayMonth{trimmed.left(2), trimmed.right(2)};
}

std::optional<DateText> DateSearch::find(const DayMonth &date)
{
    if (!m_base)
        Errors::fail(Errors::ObjectNotSet, QStringLiteral("Base"));
    // The record set of this search, closed before it returns.
    const std::shared_ptr<RecordSet> Fiche = m_base->OpenRecordset(date.month, date.day);
    if (!Fiche->hasRecord()) {
        Fiche->Close();
        return std::nullopt;
    }
    DateText found{date, Fiche->field(QStringLiteral("Texte"))};
    WorkingFiles::rewrite(m_folder, WorkingFiles::TexteFile, found.text);
    Fiche->Close();
    return found;
}

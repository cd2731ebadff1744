/*
 * Keeps the main window's face and shown text, changing them only through setFace and setText so
 * that every change emits its signal. The static members answer questions about the command table,
 * typed keys and which controls each face shows. search moves the face from Entry through
 * Searching to Result, or back to Entry when nothing is found. searchIn runs search with a
 * DateSearch over the given database, then rereads Texte.txt for its lines.
 */
#include "liresylvemodel.h"

#include "workingfiles.h"

#include "cp1252.h"

LireSylveModel::LireSylveModel(QObject *parent) : QObject(parent) {}

LireSylveModel::Shown LireSylveModel::shownFor(Face face)
{
    const bool text = face == Face::Introduction || face == Face::Result;
    // Print goes with a text; its separator only with a date's.
    return {.text = text,
            .dateBox = face == Face::Entry,
            .print = text,
            .printSeparator = face == Face::Result};
}

LireSylveModel::Command LireSylveModel::commandOfButton(int position)
{
    // A linear scan of the rows: position 8 is buttonOf(3), the Print row, while an odd position
    // (a gap) or one past the last button matches no row and gives None.
    for (int k = 0; k < CommandCount; ++k)
        if (buttonOf(k) == position)
            return Commands[k].command;
    return Command::None;
}

LireSylveModel::CommandTexts LireSylveModel::textsOf(int row)
{
    // The row is not checked, so it must be from 0 to CommandCount - 1.
    const CommandWords &words = Commands[row].words;
    const auto translated = [](const char *text) {
        return QCoreApplication::translate("Messages", text);
    };
    return {translated(words.caption), translated(words.tooltip), translated(words.description)};
}

LireSylveModel::CommandTexts LireSylveModel::designTextsOf(int row)
{
    const DesignWords &design = Commands[row].design;
    const auto translated = [](const char *text) {
        // A null design text, such as the tooltip of ReadMe or Language, gives the empty string.
        return text ? QCoreApplication::translate("Design", text) : QString();
    };
    return {translated(design.caption), translated(design.tooltip), QString()};
}

void LireSylveModel::start(const QString &introduction)
{
    setText({{}, introduction});
    setFace(Face::Introduction);
}

QStringList LireSylveModel::startFrom(const Folder &delivered, const QString &introductionName)
{
    const WorkingFiles::InputFile introduction(delivered, introductionName);
    start(introduction.text());
    return introduction.lines();
}

void LireSylveModel::keepCurrentText(const Folder &user) const
{
    WorkingFiles::rewrite(user, WorkingFiles::TexteFile, m_text.text);
}

void LireSylveModel::newSearch()
{
    setText({});
    setFace(Face::Entry);
}

qint16 LireSylveModel::keyTyped(qint16 KeyAscii)
{
    // Only the low byte is kept, so 0x161 is read as 0x61 before it is upper-cased.
    return Cp1252::toUpper(static_cast<unsigned char>(KeyAscii & 0xFF));
}

QString LireSylveModel::typedBy(bool enter, bool shortcut, const QString &text)
{
    if (enter)
        return QStringLiteral("\r");
    // Control characters count as editing keys only when they are the key's whole text.
    const auto editing = [](QChar c) { return c.unicode() < 32 || c.unicode() == 0x7F; };
    if (shortcut || (text.size() == 1 && editing(text.at(0))))
        return {};
    return text;
}

LireSylveModel::Searched LireSylveModel::search(const QString &entry, const Finder &find)
{
    const std::optional<DayMonth> date = DateSearch::readEntry(entry);
    if (!date)
        return Searched::TooShort;
    // Searching is set before the finder runs, so listeners put the entry away while the database
    // is asked. A miss returns to Entry and leaves m_text as it was. A short entry changes neither
    // the face nor the text.
    setFace(Face::Searching);
    const std::optional<DateText> found = find(*date);
    if (!found) {
        setFace(Face::Entry);
        return Searched::NotFound;
    }
    setText(*found);
    setFace(Face::Result);
    return Searched::Found;
}

void LireSylveModel::setFace(Face face)
{
    m_face = face;
    Q_EMIT faceChanged(face);
}

void LireSylveModel::setText(const DateText &text)
{
    m_text = text;
    Q_EMIT textChanged(text);
}

LireSylveModel::Outcome LireSylveModel::searchIn(const QString &entry,
                                                 const std::shared_ptr<TextsDatabase> &base,
                                                 const Folder &user)
{
    DateSearch dates(base, user);
    // The finder captures dates by reference; this is sound only because search calls it before
    // returning, while dates is still alive.
    const Searched searched = search(entry, [&](const DayMonth &date) { return dates.find(date); });
    if (searched != Searched::Found)
        return {searched, {}};
    // As the file holds it, which is what the print reads.
    return {searched, WorkingFiles::InputFile(user, WorkingFiles::TexteFile).lines()};
}

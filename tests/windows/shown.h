#pragma once

// What the windows show in a language: written out for French and English,
// whose texts the tests know, and taken from its catalogue for any other
// language, whose texts they cannot know.

#include "speaking.h"

#include "liresylvemodel.h"
#include "messages.h"

#include <QStringList>

namespace Shown
{

struct Texts {
    // The main window: its title, menu items in the menu's order, tooltips of
    // the buttons 2 to 12 and date prompt.
    QString title;
    QStringList captions;
    QStringList tips;
    QString prompt;
    // The splash: the program's name, the company line, the progress line.
    QString splashName, splashCompany, splashLoading;
};

inline Texts in(const Languages::Language &language)
{
    if (qstrcmp(language.code, "fr") == 0)
        return {"ASTROLOGIE DRUIDIQUE",
                {"Date Recherchée", "Lisez Moi", "Site Tavrel", "Imprimer", "Language", "Quitter"},
                {"DATE RECHERCHER", "LISEZ MOI", "SITE TAVREL", "IMPRIMER", "QUITTER", "LANGUAGE"},
                "DATE  JJ/MM",
                "ORBELUNE",
                "Entreprise Virtuelle TAVREL  ",
                "Chargement Des paramètres, Patientez"};
    if (qstrcmp(language.code, "en") == 0)
        return {
            "DRUIDIQUE ASTROLOGY",
            {"Sought-after date", "Read Me", "Tavrel Site", "To print", "Language", "To leave"},
            {"DATE to SEARCH FOR", "READ ME", "TAVREL SITE", "To PRINT", "To LEAVE", "LANGUAGE"},
            "DATE  DD/MM",
            "ZUROVIZ",
            "Virtual enterprise TAVREL  ",
            "Loading Of parameters, Exercise patience"};
    const Speaking::InLanguage speaking(language);
    const Messages::Table t = Messages::in();
    QStringList captions(LireSylveModel::CommandCount);
    QStringList tips;
    for (int k = 0; k < LireSylveModel::CommandCount; ++k) {
        const LireSylveModel::CommandTexts texts = LireSylveModel::textsOf(k);
        captions[LireSylveModel::commands()[k].menuPlace] = texts.caption;
        tips << texts.tooltip;
    }
    return {t.label1,       captions,     tips,
            t.datePrompt,   t.splashName, t.splashCompany + QStringLiteral("TAVREL  "),
            t.splashLoading};
}

} // namespace Shown

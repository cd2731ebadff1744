/*
 * Defines one global FormRef object for each of the five form types whose headers are included
 * here.
 */
#include "windows.h"

#include "printing/imprimer.h"
#include "windows/background/fond.h"
#include "windows/language/language.h"
#include "windows/main/liresylve.h"
#include "windows/splash/copyright.h"

FormRef<CopyrightForm> Copyright;
FormRef<FondForm> Fond;
FormRef<LireSylveForm> LireSylve;
FormRef<LanguageForm> Language;
FormRef<ImprimeRForm> ImprimeR;

#pragma once

#include "form/forms.h"

class CopyrightForm;
class FondForm;
class LireSylveForm;
class LanguageForm;
class ImprimeRForm;

// The program-wide reference of each window, under the window's name.
extern FormRef<CopyrightForm> Copyright;
extern FormRef<FondForm> Fond;
extern FormRef<LireSylveForm> LireSylve;
extern FormRef<LanguageForm> Language;
extern FormRef<ImprimeRForm> ImprimeR;

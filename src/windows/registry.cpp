#include "registry.h"

#include "background/fond.h"
#include "language/language.h"
#include "main/liresylve.h"
#include "print/imprimer.h"
#include "splash/copyright.h"

FormRef<CopyrightForm> Copyright;
FormRef<FondForm> Fond;
FormRef<LireSylveForm> LireSylve;
FormRef<LanguageForm> Language;
FormRef<ImprimeRForm> ImprimeR;

#pragma once

#include "forms.h"

class CopyrightForm;
class FondForm;
class LireSylveForm;
class LanguageForm;
class ImprimeRForm;

// The program-wide reference of each window, under the window's name. A
// window that loads another includes this header, not the other window's.
extern FormRef<CopyrightForm> Copyright;
extern FormRef<FondForm> Fond;
extern FormRef<LireSylveForm> LireSylve;
extern FormRef<LanguageForm> Language;
extern FormRef<ImprimeRForm> ImprimeR;

template <> Form *FormRef<CopyrightForm>::create();
template <> Form *FormRef<FondForm>::create();
template <> Form *FormRef<LireSylveForm>::create();
template <> Form *FormRef<LanguageForm>::create();
template <> Form *FormRef<ImprimeRForm>::create();

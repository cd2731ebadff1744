#include "form/registry.h"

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

template <> Form *FormRef<CopyrightForm>::create()
{
    return new CopyrightForm;
}
template <> Form *FormRef<FondForm>::create()
{
    return new FondForm;
}
template <> Form *FormRef<LireSylveForm>::create()
{
    return new LireSylveForm;
}
template <> Form *FormRef<LanguageForm>::create()
{
    return new LanguageForm;
}
template <> Form *FormRef<ImprimeRForm>::create()
{
    return new ImprimeRForm;
}

/*
 * Looks rows up in the generated language list by exact stored name or by code.
 */
#include "languages.h"

namespace Languages
{

QString Language::catalogue() const
{
    return QStringLiteral("orbelune_%1.qm").arg(QString::fromUtf8(code));
}

const Language &of(const QString &langue)
{
    for (const Language &l : all()) {
        if (langue == QString::fromUtf8(l.name))
            return l;
    }
    // An unmatched or differently cased name falls back to anyOther(); withCode() instead returns
    // null.
    return anyOther();
}

const Language *withCode(const QString &code)
{
    for (const Language &l : all()) {
        if (code == QString::fromUtf8(l.code))
            return &l;
    }
    return nullptr;
}

} // namespace Languages

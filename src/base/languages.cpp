#include "languages.h"

namespace Languages
{

Id of(const QString &langue)
{
    for (const Language &l : all) {
        if (langue == QString::fromUtf8(l.name))
            return l.id;
    }
    return anyOther;
}

} // namespace Languages

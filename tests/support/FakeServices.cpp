/*
 * Answers findPreview from the previews list, in the list's own spelling; an unknown name gives an
 * empty string.
 */
#include "FakeServices.h"

namespace zarn::test {

QString FakeServices::findPreview(const QString &name)
{
    for (const QString &known : previews)
        if (known.compare(name, Qt::CaseInsensitive) == 0)
            return QStringLiteral(":/previews/") + known;
    return {};
}

} // namespace zarn::test

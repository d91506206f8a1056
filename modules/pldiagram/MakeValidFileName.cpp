#include "modules/pldiagram/MakeValidFileName.h"

#include <QString>

namespace PLDiagram {

void MakeValidFileName(QString& text)
{
    QString valid;
    valid.reserve(text.size());
    for (const QChar c : std::as_const(text)) {
        switch (c.unicode()) {
        case u'/':
        case u'\\':
        case u'*':
        case u'?':
        case u'|': valid += QLatin1Char('-'); break;
        case u';':
        case u':':
        case u'<':
        case u'>': valid += QLatin1Char(' '); break;
        case u'"': valid += QLatin1Char('\''); break;
        case u'\n':
        case u'\r': break;
        default: valid += c;
        }
    }
    text = valid;
}

} // namespace PLDiagram

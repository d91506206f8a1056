#include "reports/RtfGroups.h"

namespace RtfGroups {

QByteArray GroupAt(const QByteArray& rtf, qsizetype at)
{
    int depth = 0;
    for (qsizetype i = at; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '\\') {
            ++i; // an escaped brace or backslash counts as text
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            return rtf.mid(at, i - at + 1);
        }
    }
    return {};
}

} // namespace RtfGroups

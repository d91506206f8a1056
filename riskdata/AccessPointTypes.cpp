#include "riskdata/AccessPointTypes.h"

namespace RisksAssessmentSpace {

std::map<quint16, QString> AccessPointTypeNames(const AccessPointTypeTextLookup& text)
{
    static const struct
    {
        quint16 type;
        const char* key;
        const char* english;
    } apTypes[] = {{0, "LABEL_APNOTDEFINED", "Not defined"},
                   {1, "LABEL_APGLOBAL", "Global Access Point"},
                   {2, "LABEL_APLOCAL", "Local Access Point"},
                   {3, "LABEL_APZONE", "Zone Access Point"}};
    const QString section = QStringLiteral("MOVREK_UI");
    std::map<quint16, QString> names;
    for (const auto& apType : apTypes)
        names.emplace(apType.type,
                      text(section, QString::fromLatin1(apType.key), QString::fromLatin1(apType.english)));
    return names;
}

} // namespace RisksAssessmentSpace

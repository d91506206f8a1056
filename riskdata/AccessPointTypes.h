#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <map>

namespace RisksAssessmentSpace {

// Looks a text up by (section, key), answering the English default when the key is unknown.
using AccessPointTypeTextLookup =
    std::function<QString(const QString& section, const QString& key, const QString& englishDefault)>;

// The names of the access point types by type id (0 not defined, 1 global, 2 local, 3 zone),
// each in the user's language as the lookup gives it.
std::map<quint16, QString> AccessPointTypeNames(const AccessPointTypeTextLookup& text);

} // namespace RisksAssessmentSpace

#pragma once

#include <QChar>
#include <QString>

#include <string>

namespace PerformanceLevelCalculation {

// A new UUID in its 36-character lower-case text form (8-4-4-4-12), for the exchange
// with the safety design tool. 1 on success; 0 leaves the text unchanged.
int CreateUuidString(QString& text);
int CreateUuidString(std::string& text);

// Whether the whole text matches the whole pattern, case ignored: oneChar stands for one
// character, anyRun for any run of them (the wildcards are taken in the case given).
// counter grows by one for every literal pattern character matched, also in attempts
// that are abandoned later; it stops at the largest int. The time taken grows with the
// product of the two lengths, never exponentially.
bool MatchWildcardNoCase(const QString& text, const QString& pattern, QChar oneChar, QChar anyRun, int& counter);

} // namespace PerformanceLevelCalculation

#include "GoldenFile.h"

#include "TestData.h"

#include <QtGlobal>

#include <algorithm>

namespace GoldenFile {

bool Updating()
{
    return qEnvironmentVariableIntValue("QENTAR_UPDATE_GOLDEN") == 1;
}

::testing::AssertionResult Matches(const QByteArray& actual, const QString& name)
{
    const QString path = testDataPath(name);
    if (Updating() && !overwriteFile(path, actual))
        return ::testing::AssertionFailure() << "could not write " << path.toStdString();
    const QByteArray expected = fileBytes(path);
    if (expected == actual)
        return ::testing::AssertionSuccess();
    if (expected.isEmpty())
        return ::testing::AssertionFailure()
            << "tests/data/" << name.toStdString() << " is missing or empty (QENTAR_UPDATE_GOLDEN=1 writes it)";
    const qsizetype length = std::min(expected.size(), actual.size());
    qsizetype at = 0;
    while (at < length && expected[at] == actual[at])
        ++at;
    const qsizetype from = std::max<qsizetype>(0, at - 60);
    return ::testing::AssertionFailure()
        << "tests/data/" << name.toStdString() << " differs at byte " << at << " (" << expected.size()
        << " bytes golden, " << actual.size() << " written)\n  golden:  " << expected.mid(from, 120).toStdString()
        << "\n  written: " << actual.mid(from, 120).toStdString()
        << "\nAfter a reviewed change, QENTAR_UPDATE_GOLDEN=1 regenerates it.";
}

} // namespace GoldenFile

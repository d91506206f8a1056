#pragma once

#include <QString>

// Folder of the shared test fixtures (tests/data).
inline QString testDataPath(const QString& name = {})
{
    const QString root = qEnvironmentVariable("QENTAR_TEST_DATA", QStringLiteral(QENTAR_TEST_DATA_DIR));
    return name.isEmpty() ? root : root + QLatin1Char('/') + name;
}

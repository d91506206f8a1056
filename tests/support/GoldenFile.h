#pragma once

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

// Golden files: reviewed bytes a writer must keep writing, kept in tests/data. To regenerate
// them after a reviewed change of a writer, run the tests with QENTAR_UPDATE_GOLDEN=1: each
// comparison then writes the new bytes over its golden file before comparing. Review the
// difference (git diff tests/data) before committing it.
namespace GoldenFile {

// Whether this run regenerates the golden files (QENTAR_UPDATE_GOLDEN=1).
bool Updating();

// The bytes against the golden file at tests/data/<name> (written first when updating): a
// failure names the file, the first differing offset and the bytes around it there.
::testing::AssertionResult Matches(const QByteArray& actual, const QString& name);

} // namespace GoldenFile

#pragma once

#include <QString>
#include <QTemporaryDir>

#include <utility>
#include <vector>

// Component-library files for the tests: the shipped fixtures, or variants of them
// written into a temporary folder.
namespace VdmaTestFiles {

QString Fixture(const QString& name);
QString ReadFixture(const QString& name);

// Writes text to dir/relativePath, making the folders on the way; returns the full path.
QString Write(const QTemporaryDir& dir, const QString& relativePath, const QString& text);

// library.xml with its CRC32 text and its content version replaced.
QString LibraryVariant(const QString& crc32, const QString& manufacturerVersion = QStringLiteral("1.2.0"));

// A minimal library of one manufacturer whose devices have these part numbers (and no use cases).
QString LibraryWithPartNumbers(const QString& crc32, const std::vector<QString>& partNumbers);

} // namespace VdmaTestFiles

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

// The members of a zip package (an .xlsx workbook) as name and bytes, in the package's order,
// for tests that build workbooks or damage copies of them.
using ZipMembers = std::vector<std::pair<QByteArray, QByteArray>>;

// Every member of the package; fails the calling test, giving none, when it cannot be read.
ZipMembers readZipMembers(const QString& path);
// The members deflated into a new package at path; false when it cannot be written.
bool writeZipMembers(const QString& path, const ZipMembers& members);
// A package of one member that declares that many unpacked bytes but holds none: what a
// forged central directory claims, without the test writing or compressing them.
bool writeZipDeclaring(const QString& path, const QByteArray& member, quint64 declaredBytes);
// A copy of the package at source written to target with one member changed by the edit, or
// added as the edit of no bytes when the package has none of that name; false when it cannot
// be written.
bool writeZipVariant(const QString& source, const QString& target, const QByteArray& member,
                     const std::function<QByteArray(const QByteArray&)>& edit);

#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

// The members of a zip package (an .xlsx workbook) as name and bytes, in the package's order,
// for tests that build workbooks or damage copies of them.
using ZipMembers = std::vector<std::pair<QByteArray, QByteArray>>;

// Every member of the package; fails the calling test, giving none, when it cannot be read.
ZipMembers readZipMembers(const QString& path);
// The members deflated into a new package at path; false when it cannot be written.
bool writeZipMembers(const QString& path, const ZipMembers& members);

#pragma once

#include <QByteArray>
#include <QString>

// Folder of the running test program (the build's tests/ folder), where the build puts the
// tests' font set and a link to their fixtures.
QString testProgramFolder();

// The build's program folder (<build>/bin beside <build>/tests): its databases, resource
// bundles and modulos/ folder of plug-in modules.
QString builtProgramFolder();

// Folder of the shared test fixtures (tests/data), or a file in it.
QString testDataPath(const QString& name = {});

// The bytes of a file, or none when it cannot be read.
QByteArray fileBytes(const QString& path);

// Writes the bytes to a file of the name in the folder; its path, or none when it could not be
// written whole.
QString writeFileBytes(const QString& folder, const QString& name, const QByteArray& bytes);
// Writes the bytes over the file of the path; false when they could not be written whole.
bool overwriteFile(const QString& path, const QByteArray& bytes);

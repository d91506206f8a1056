#pragma once

#include <QByteArray>
#include <QString>

// Folder of the shared test fixtures (tests/data), or a file in it.
QString testDataPath(const QString& name = {});

// The bytes of a file, or none when it cannot be read.
QByteArray fileBytes(const QString& path);

#pragma once

#include <QString>

// Folder of the shared test fixtures (tests/data), or a file in it.
QString testDataPath(const QString& name = {});

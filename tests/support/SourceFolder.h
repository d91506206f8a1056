#pragma once

#include "TestData.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

// The program's source folder: the shared fixtures' folder (tests/data, linked from the build)
// lies two levels below it.
inline QString sourceFolder()
{
    QDir folder(QFileInfo(testDataPath()).canonicalFilePath());
    folder.cdUp();
    folder.cdUp();
    return folder.path();
}

#pragma once

#include <QString>

// The header values of an exchange file that the import logs and keeps.
struct CorvaneHeaderData
{
    QString ID;
    qint32 Version = 0;
    QString ProjectName;
    QString CanvasImageFile;
    // Stored in the project once a zone has been imported, so the next export hands it back.
    QString CorvaneProjectFile;
};

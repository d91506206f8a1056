#pragma once

#include <QString>
#include <QtGlobal>

// The general data of a layout element as an editor hands it back after OK; the matrix view
// writes it into the element (each editor fills what it shows).
struct ElementEditValues
{
    long id = 0;
    int accessPoint = -1;
    QString description;
    QString location;
    QString reference;
    QString manufacturer;
    QString manufacturerDescription;
    QString userCode;
    bool excludeFromMatrix = false;
    quint32 labelColor = 0;
};

#pragma once

#include "exchange/corvane/CorvanePropertyTable.h"

#include <QString>

#include <vector>

using CorvaneTableList = std::vector<CorvanePropertyTable>;

// A device's safety parameters laid out as the tables of a SISTEMA project, in file order.
struct CorvaneSistemaData
{
    qint32 Version = 0;
    QString ID;
    CorvanePropertyTable Component;
    CorvaneTableList Channels;
    CorvaneTableList Blocs;
    CorvaneTableList Elements;
    CorvaneTableList DCMeasures;
    CorvaneTableList CCFMeasures;
    CorvaneTableList CatConditions;
};

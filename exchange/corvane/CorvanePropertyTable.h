#pragma once

#include <QString>

#include <map>

// One row of a device's SISTEMA data: column name to text, ordered by ordinal comparison;
// the first entry read under a name stays.
using CorvanePropertyMap = std::map<QString, QString>;

struct CorvanePropertyTable
{
    CorvanePropertyMap SistemaProperties;
    CorvanePropertyMap VdmaProperties;
};

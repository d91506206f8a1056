#pragma once

#include <QString>

namespace PerformanceLevelCalculation {
class BElement;
}

// One DC measure copied from an element whose DC comes from it, for the project file's
// table of DC measures: texts and percents by value, not references into the model.
struct DCMeasureRecord
{
    QString heading;
    QString description;
    double dcmax = 0;
    double dcmin = 0;
    double dc = 0;
    QString dependency;
    QString notEnoughPL;

    static DCMeasureRecord FromElement(const PerformanceLevelCalculation::BElement& element);
};

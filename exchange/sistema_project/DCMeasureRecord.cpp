#include "exchange/sistema_project/DCMeasureRecord.h"

#include "plcalc/BElement.h"

DCMeasureRecord DCMeasureRecord::FromElement(const PerformanceLevelCalculation::BElement& element)
{
    DCMeasureRecord record;
    record.heading = element.GetMeasureType();
    record.description = element.GetMeasureDesc();
    record.dcmax = element.GetDCMax();
    record.dcmin = element.GetDCMin();
    record.dc = element.GetMeasurestDC();
    record.dependency = element.GetMeasureDependsOn();
    record.notEnoughPL = element.GetNotEnoughPL();
    return record;
}

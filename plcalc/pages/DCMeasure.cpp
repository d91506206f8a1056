#include "plcalc/pages/DCMeasure.h"

#include "services/IAppInterface.h"
#include "plcalc/PLCommonDCData.h"

namespace PerformanceLevelCalculation::DCMeasure {

bool Take(int measureId, PLCommonDCData& data, QString& notEnoughPL)
{
    IAppInterface* app = IAppInterface::instance();
    EN1394_DCData measure;
    if (!app || !app->GetEN1394DCById(measureId, measure))
        return false;
    // The measure's type is a DC measure type, so its name comes from the DC types' table,
    // the one the chooser lists.
    QString type;
    app->GetDescByID(QStringLiteral("EN-1394-E1-TIPOS"), QStringLiteral("ID"), measure.Tipo, type);
    data.SetMeasureType(type);
    data.SetMeasureDesc(measure.Descripcion);
    data.SetMinDC(measure.DCStart);
    data.SetMaxDC(measure.DCEnd);
    data.SetDCFromMeasures(measure.DCStart);
    data.SetMeasureDependsOn(measure.Dependencia);
    notEnoughPL = measure.NotEnoughForPL;
    return true;
}

QString Apply(int measureId, PLCommonDCData& data)
{
    QString notEnoughPL;
    if (Take(measureId, data, notEnoughPL))
        return notEnoughPL;
    data.SetMeasureType(QString());
    data.SetMeasureDesc(QString());
    data.SetMinDC(0.0);
    data.SetMaxDC(0.0);
    data.SetDCFromMeasures(0.0);
    data.SetMeasureDependsOn(QString());
    return QString();
}

} // namespace PerformanceLevelCalculation::DCMeasure

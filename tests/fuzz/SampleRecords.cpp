#include "SampleRecords.h"

#include "MetafileBytes.h"

#include "../plcalc/PLTestObjects.h"
#include "../riskdata/ZoneFormsTestSupport.h"

namespace SampleRecords {

using namespace RisksAssessmentSpace;
using PerformanceLevelCalculation::FuncData;
using PerformanceLevelCalculation::Subsistema;

std::unique_ptr<CAccessPoints> AccessPoints()
{
    auto points = std::make_unique<CAccessPoints>();
    points->Add(ZoneFormsTest::zoneWithEveryBlock());
    auto empty = std::make_unique<CRiskZone>();
    empty->SetID(8);
    points->Add(std::move(empty));
    return points;
}

std::unique_ptr<RiskData> Hazard()
{
    auto zone = ZoneTest::makeZone();
    auto hazard = std::make_unique<RiskData>(*ZoneTest::modeNamed(*zone, QStringLiteral("Normal"))->GetAt(0));
    SustanciaData substance;
    substance.SetName(QStringLiteral("Toluene"));
    substance.SetVLAEDppm(50);
    hazard->AddSubstance(substance);
    hazard->AddExposure(ExpData());
    return hazard;
}

std::unique_ptr<MCData> Measure()
{
    auto measure = std::make_unique<MCData>(HazardTest::measure({7, 3, 12}, 3, 9, 2));
    const CPicture bitmap(testBitmap());
    measure->CopyToPicture1(&bitmap);
    CPicture metafile;
    metafile.CreateFromEnhMetafile(leftHalfRedEmf());
    measure->CopyToPicture2(&metafile);
    return measure;
}

std::unique_ptr<FuncData> Function()
{
    using namespace PLTestObjects;
    auto function = std::make_unique<FuncData>();
    function->SetCode(9);
    function->SetName(QStringLiteral("Guard door"));
    function->AllocateSubsystems();
    auto subsystem = std::make_unique<Subsistema>();
    subsystem->SetName(QStringLiteral("Interlock"));
    subsystem->SetCategory(Category3);
    subsystem->GetFirstCanal().AddBlock(block(QStringLiteral("Switch"), {element(QStringLiteral("S1"), 100, 90)}));
    subsystem->GetSecondCanal().AddBlock(block(QStringLiteral("Relay"), {fromB10d(QStringLiteral("K1"), 2e6, 3600)}));
    const QImage picture = testBitmap();
    subsystem->SetPictureFromHBitmap(&picture);
    function->AddSubsistema(subsystem.release());
    return function;
}

} // namespace SampleRecords

#pragma once

#include "PictureSamples.h"
#include "ZoneTestSupport.h"

// Helpers of the tests of the archive and template forms of an access point.
namespace ZoneFormsTest {

// The fields as the archive writes them, one after the other.
template <class... T>
QByteArray fields(const T&... values)
{
    return storedBytes([&](CArchive& ar) { (ar << ... << values); });
}

// A safety function in the form of versions 1.31 to 1.62 (common data without the later
// fields, no picture), with the given code and name.
inline QByteArray function131(quint32 code, const QString& name)
{
    return fields(code, QString(), qint32(0), qint32(0), quint8('c'), qint32(1), qint32(1), qint32(1), 1.0e-7,
                  QString(), name, QString(), QString(), QString(), QString(), QString(), qint32(0));
}

// makeZone's access point with every block of the archive form in use.
inline std::unique_ptr<RisksAssessmentSpace::CRiskZone> zoneWithEveryBlock()
{
    using namespace RisksAssessmentSpace;
    auto zone = ZoneTest::makeZone();
    zone->DefinePen(3, 0x0000FF, 2);
    zone->DefineHatch(0x00FF00, 4, 1, 0xFFFFFF);
    zone->SetHatch(1);
    zone->SetLabelPos(2);
    zone->SetLabelColor(0x123456);
    zone->SetVideoFileName(QStringLiteral("clip.avi"));
    zone->SetUUID(QStringLiteral("5c1f7e9a-0000-4000-8000-000000000001"));
    zone->SetAccessPointType(3);
    MachineData machine;
    machine.SetText(MachineData::Manufacturer, QStringLiteral("ACME"));
    machine.SetText(MachineData::ErgonomicPrinciples, QStringLiteral("reach"));
    machine.SetManufacturerDate(QDateTime::fromSecsSinceEpoch(1500000000));
    zone->SetMachineInfo(machine);
    zone->SetPicture(new CPicture(testBitmap()));
    zone->SetUsesImg(1);
    zone->SetImgStrech(1);
    auto function = std::make_unique<CRiskZone::FuncData>();
    function->SetCode(9);
    function->SetName(QStringLiteral("Guard door"));
    function->AllocateSubsystems();
    function->AddSubsistema(new PerformanceLevelCalculation::Subsistema());
    function->GetSubsistemas()->back()->SetName(QStringLiteral("Interlock"));
    zone->GetSFList().push_back(std::move(function));
    return zone;
}

// An access point template of the kinds that carry no version (read as 1.52): the hazard
// entry 7, the safety function 4 "Stop" without subsystems and the mode 2 "Setting" without
// hazards.
inline QByteArray unversionedZoneTemplate()
{
    return fields(qint32(1), qint32(7), qint32(1)) + function131(4, QStringLiteral("Stop"))
        + fields(qint32(0), qint32(1), qint32(2), QStringLiteral("Setting"), qint32(0));
}

} // namespace ZoneFormsTest

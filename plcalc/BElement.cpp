#include "plcalc/BElement.h"

#include "serialization/CPicture.h"

#include "plcalc/PLArchiveFields.h"
#include "plcalc/PLPictureForm.h"
#include "plcalc/PLWarningTexts.h"
#include "plcalc/PLXMLMapping.h"

#include <QIODevice>

#include <limits>

namespace PerformanceLevelCalculation {

QENTAR_IMPLEMENT_SERIAL(BElement, CObject, VERSIONABLE_SCHEMA | 0)

namespace {

constexpr qint32 PLGfxRecordVersion = 2;
constexpr qint32 FirstVersionWithProcessCycles = 2;
// The period of a direct MTTFd takes a tenth of it in single precision, as files and
// reports made so far do.
constexpr double SinglePrecisionTenth = double(0.1f);

qint64 devicePosition(CArchive& ar)
{
    return ar.GetFile() ? ar.GetFile()->pos() : 0;
}

} // namespace

BElement::BElement() = default;

BElement::BElement(const BElement& source)
    : CObject(), PLCommonStringData(), PLCommonDCData(), PLMTTFdData(), ISerializableObject()
{
    Copy(source);
}

BElement::BElement(const BElement& source, long layoutElementId) : BElement(source)
{
    LayoutElementId = layoutElementId;
}

BElement::~BElement() = default;

// ---- copies

void BElement::copyReliability(const BElement& source)
{
    PLCommonStringData::DeepCopy(source, 1);
    PLCommonDCData::DeepCopy(source);
    PLMTTFdData::DeepCopy(source);
    B10d = source.B10d;
    NotEnoughPL = source.NotEnoughPL;
    Technology = source.Technology;
}

void BElement::copyValues(const BElement& source)
{
    copyReliability(source);
    SFNop = source.SFNop;
    ProcessCycles = source.ProcessCycles;
    Correct = source.Correct;
    Warnings = source.Warnings;
    LayoutElementId = source.LayoutElementId;
}

void BElement::Copy(const BElement& source)
{
    if (&source == this)
        return;
    copyValues(source);
    DeletePicture();
    if (source.Picture)
        ReplaceWithCopy(Picture, source.Picture.get());
}

// Unlike Copy, a source without a picture leaves the target's own.
BElement& BElement::operator=(const BElement& source)
{
    if (&source == this)
        return *this;
    copyValues(source);
    if (source.Picture)
        ReplaceWithCopy(Picture, source.Picture.get());
    return *this;
}

BElement& BElement::operator=(const PLCommonStringData& source)
{
    if (&source != static_cast<PLCommonStringData*>(this))
        PLCommonStringData::DeepCopy(source, 1);
    return *this;
}

BElement& BElement::operator=(const PLCommonDCData& source)
{
    if (&source != static_cast<PLCommonDCData*>(this))
        PLCommonDCData::DeepCopy(source);
    return *this;
}

BElement& BElement::operator=(const PLCommonDCData* source)
{
    return source ? *this = *source : *this;
}

BElement& BElement::operator=(const PLMTTFdData& source)
{
    if (&source != static_cast<PLMTTFdData*>(this))
        PLMTTFdData::DeepCopy(source);
    return *this;
}

void BElement::CopyBasicInfo(const BElement& source, int copyLayoutId, int copyPicture)
{
    if (&source == this)
        return;
    copyReliability(source);
    if (copyLayoutId)
        LayoutElementId = source.LayoutElementId;
    if (copyPicture) {
        DeletePicture();
        SetPicture(source.Picture.get());
    }
}

bool BElement::operator==(const BElement& other) const
{
    return GetName() == other.GetName() && GetReference() == other.GetReference()
        && GetManufacturer() == other.GetManufacturer() && DirectMTTFd == other.DirectMTTFd
        && DerivedMTTFd == other.DerivedMTTFd && DangerousFailureTime == other.DangerousFailureTime
        && FaultExclusion == other.FaultExclusion && GetDirectDC() == other.GetDirectDC()
        && MissionTime == other.MissionTime && MTTFdOption == other.MTTFdOption && B10d == other.B10d
        && SFNop == other.SFNop && ProcessCycles == other.ProcessCycles && Technology == other.Technology
        && GetDCMin() == other.GetDCMin() && GetDCMax() == other.GetDCMax();
}

void BElement::SetNotEnoughPL(const wchar_t* text)
{
    NotEnoughPL = text ? QString::fromWCharArray(text) : QString();
}

// ---- values

double BElement::GetNop() const
{
    return SFNop + ProcessCycles;
}

double BElement::mttfdFromB10d() const
{
    const double operations = GetNop();
    return operations > 0.0 ? 10.0 * B10d / operations : 0.0;
}

void BElement::SetNop(double operations)
{
    SFNop = operations;
    if (MTTFdOption == ElementMTTFdFromB10d)
        ComputeMTTFdB10d();
}

void BElement::ComputeMTTFdB10d()
{
    DerivedMTTFd = mttfdFromB10d();
}

// With no operations there is no T10d to give: 0, never an infinite time.
double BElement::GetT10d() const
{
    if (MTTFdOption == ElementMTTFdDirect)
        return DirectMTTFd * 0.1;
    const double operations = GetNop();
    return operations > 0.0 ? B10d / operations : 0.0;
}

double BElement::CalculatePeriod() const
{
    if (IsFaultExclusion())
        return DefaultPeriod;
    if (MTTFdOption == ElementMTTFdDirect)
        return DirectMTTFd * SinglePrecisionTenth;
    if (MTTFdOption == ElementMTTFdFromB10d && GetNop() > 0.0)
        return B10d / GetNop();
    return DefaultPeriod;
}

// ---- pictures

int BElement::SetPicture(const QString& path)
{
    return LoadPictureFile(Picture, path);
}

int BElement::SetPicture(const QImage* image)
{
    return PictureFromImage(Picture, image);
}

int BElement::SetPicture(const CPicture* picture)
{
    return SetPictureCopy(Picture, picture);
}

void BElement::DeletePicture()
{
    Picture.reset();
}

// ---- verification

int BElement::Verify(std::vector<SBError>& errors)
{
    Correct = 1;
    Warnings = 0;
    int result = 1;
    if (MTTFdOption == ElementMTTFdFromB10d) {
        const double t10d = GetT10d();
        if (t10d < MinimumT10d) {
            errors.emplace_back(1, PLWarningTexts::Format(1, {GetName(), t10d}));
            result = 0;
            Warnings = 1;
        }
    }
    if (GetMT() < MinimumMissionTime) {
        errors.emplace_back(1, PLWarningTexts::Format(7, {GetName()}));
        result = 0;
        Warnings = 1;
    }
    if (GetName().isEmpty())
        errors.emplace_back(2, PLWarningTexts::Text(8));
    return result;
}

// ---- XML

// Every value is written whatever the MTTFd option, so that switching the option back
// after a file was read finds what the user entered.
int BElement::MapMembersOfClassToXML()
{
    PLCommonStringData::MapXMLMembers(*this);
    PLCommonDCData::MapXMLMembers(*this);
    MapMemberToXMLNode(&MTTFdOption, "MTTFdFrom");
    MapMemberToXMLNode(&Technology, "Technology");
    MapMemberToXMLNode(&SFNop, "nop");
    MapMemberToXMLNode(&DirectMTTFd, "MTTFdDirect");
    MapMemberToXMLNode(&DangerousFailureTime, "DangerousFailureTime");
    MapMemberToXMLNode(&FaultExclusion, "FaultExclussion");
    MapMemberToXMLNode(&B10d, "B10d");
    MapMemberToXMLNode(&MissionTime, "MissionTime");
    MapMemberToXMLNode(&DerivedMTTFd, "MTTFdFromB10d");
    MapMemberToXMLNode(&ProcessCycles, "ProcessCycles");
    MapOptionalStrings(*this, {{&NotEnoughPL, "NotEnoughPL"}});
    const bool storing = IsStoring();
    if (!storing || Picture)
        MapMemberToXMLNode(&Picture, "ImagePath");
    if (storing && LayoutElementId == NoLayoutElement)
        return 1;
    MapMemberToXMLNode(&LayoutElementId, "MatrixCodeRef");
    return 1;
}

// ---- archive forms

// Rows 2 to 22 of the graphic record, the whole standard record but its last two fields.
void BElement::serializeCommonFields(CArchive& ar, bool withProcessCycles, qint32 version)
{
    ExchangeField<QString>(ar, *this, &BElement::GetName, &BElement::SetName);
    ExchangeField<QString>(ar, *this, &BElement::GetDocumentation, &BElement::SetDocumentation);
    ExchangeField<QString>(ar, *this, &BElement::GetReference, &BElement::SetReference);
    ExchangeField<QString>(ar, *this, &BElement::GetManufacturer, &BElement::SetManufacturer);
    ExchangeField<QString>(ar, *this, &BElement::GetDCDocumentation, &BElement::SetDCDocumentation);
    ExchangeField(ar, Technology);
    ExchangeField(ar, MTTFdOption);
    ExchangeField<qint32>(ar, *this, &BElement::GetDCOption, &BElement::SetDCOption);
    ExchangeField(ar, NotEnoughPL);
    ExchangeField<QString>(ar, *this, &BElement::GetMeasureType, &BElement::SetMeasureType);
    ExchangeField<QString>(ar, *this, &BElement::GetMeasureDesc, &BElement::SetMeasureDesc);
    ExchangeField<QString>(ar, *this, &BElement::GetMeasureDependsOn, &BElement::SetMeasureDependsOn);
    ExchangeField<double>(ar, *this, &BElement::GetDCMin, &BElement::SetMinDC);
    ExchangeField<double>(ar, *this, &BElement::GetDCMax, &BElement::SetMaxDC);
    ExchangeField(ar, DirectMTTFd);
    ExchangeField(ar, DerivedMTTFd);
    ExchangeField<double>(ar, *this, &BElement::GetDirectDC, &BElement::SetDirectDC);
    ExchangeField<double>(ar, *this, &BElement::GetMeasurestDC, &BElement::SetDCFromMeasures);
    ExchangeField(ar, B10d);
    ExchangeField(ar, DangerousFailureTime);
    ExchangeField(ar, SFNop);
    if (withProcessCycles && version >= FirstVersionWithProcessCycles)
        ExchangeField(ar, ProcessCycles);
    ExchangeField(ar, FaultExclusion);
    ExchangeField(ar, MissionTime);
    if (ar.IsStoring())
        return;
    RequireStoredChoice(MTTFdOption, "element MTTFd source");
    RequireStoredChoice(GetDCOption(), "element DC source");
    RequireStoredFlag(FaultExclusion, "element fault exclusion flag");
    RequireStoredPercents({{GetDCMin(), "element least DC"},
                           {GetDCMax(), "element greatest DC"},
                           {GetDirectDC(), "element DC"},
                           {GetMeasurestDC(), "element DC of its measure"}});
    RequireStoredEntries({{DirectMTTFd, "element MTTFd"},
                          {B10d, "element B10d"},
                          {DangerousFailureTime, "element failure rate"},
                          {ProcessCycles, "element process cycles"},
                          {MissionTime, "element mission time"}});
    RequireStoredResults({{DerivedMTTFd, "element MTTFd from B10d"}, {SFNop, "element operations"}});
}

quint64 BElement::SerializeForPLGfx(CArchive& ar)
{
    const qint64 start = devicePosition(ar);
    qint32 version = PLGfxRecordVersion;
    ExchangeField(ar, version);
    serializeCommonFields(ar, true, version);
    qint32 layoutId = qint32(LayoutElementId);
    ExchangeField(ar, layoutId);
    LayoutElementId = layoutId;
    if (ar.IsStoring())
        StorePictureRecord(ar, Picture.get());
    else
        LoadPictureRecord(ar, Picture);
    return quint64(devicePosition(ar) - start);
}

quint64 BElement::SerializeOld(CArchive& ar)
{
    const qint64 start = devicePosition(ar);
    serializeCommonFields(ar, false, 0);
    return quint64(devicePosition(ar) - start);
}

} // namespace PerformanceLevelCalculation

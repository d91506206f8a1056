#include "riskdata/MCData.h"

#include "services/IAppInterface.h"
#include "platform/ArchiveDomain.h"
#include "platform/CArchive.h"
#include "plcalc/PLArchiveFields.h"
#include "plcalc/PLPictureForm.h"
#include "riskdata/ArchiveForms.h"
#include "riskdata/CountedRecords.h"
#include "serialization/CPicture.h"

#include <QDebug>

#include <algorithm>
#include <limits>

namespace RisksAssessmentSpace {

QENTAR_IMPLEMENT_SERIAL(MCData, CObject, 1 | VERSIONABLE_SCHEMA)

using namespace PerformanceLevelCalculation;

namespace {

// Whether id is one of ids.
bool isIn(int id, std::initializer_list<int> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A field that came with 1.minor: read from such files, set to 0 for older ones.
void exchangeFrom(CArchive& ar, quint32 version, quint16 minor, int& field)
{
    if (ar.IsStoring() || IsVersionFrom(version, minor))
        ExchangeField(ar, field);
    else
        field = 0;
}

} // namespace

MCData::MCData()
{
    RegisterObjectClass(*this);
}

MCData::MCData(MCValidationData::ToBeRead toBeRead) : MCImplData(toBeRead), MCValData(toBeRead)
{
    RegisterObjectClass(*this);
}

MCData::MCData(const MCData& other) : CObject(), ISerializableObject()
{
    deepCopyObj(other);
    RegisterObjectClass(*this);
}

MCData& MCData::operator=(const MCData& other)
{
    deepCopyObj(other);
    return *this;
}

MCData::~MCData()
{
    Free();
}

void MCData::deepCopyObj(const MCData& source)
{
    if (&source == this)
        return;
    IsDirectPLr = source.IsDirectPLr;
    SFId = source.SFId;
    PL = source.PL;
    CatFrequency = source.CatFrequency;
    CatProbability = source.CatProbability;
    CatInjury = source.CatInjury;
    Category = source.Category;
    ProbSILW = source.ProbSILW;
    OptionsPath = source.OptionsPath;
    Result = source.Result;
    InfoStr = source.InfoStr;
    ManualInfo = source.ManualInfo;
    Validated = source.Validated;
    ValidationComments = source.ValidationComments;
    RefElement = source.RefElement;
    CalculatorValues.CopyFrom(source.CalculatorValues);
    SecondCalculatorValues.CopyFrom(source.SecondCalculatorValues);
    copyPictures(source);
    MCValData = source.MCValData;
    MCImplData = source.MCImplData;
}

int MCData::Copy(const MCData* source)
{
    if (!source)
        return 0;
    if (source == this)
        return 1;
    PL = source->PL;
    IsDirectPLr = source->IsDirectPLr;
    Category = source->Category;
    CatFrequency = source->CatFrequency;
    CatInjury = source->CatInjury;
    CatProbability = source->CatProbability;
    ProbSILW = source->ProbSILW;
    InfoStr = source->InfoStr;
    Result = source->Result;
    ManualInfo = source->ManualInfo;
    RefElement = source->RefElement;
    if (!source->OptionsPath.empty())
        OptionsPath = source->OptionsPath;
    copyPictures(*source);
    SFId = source->SFId;
    CalculatorValues.CopyFrom(source->CalculatorValues);
    SecondCalculatorValues.CopyFrom(source->SecondCalculatorValues);
    return 1;
}

void MCData::copyPictures(const MCData& source)
{
    for (size_t i = 0; i < pictures.size(); ++i)
        copyToPicture(int(i), source.pictures[i].get());
}

void MCData::Free()
{
    OptionsPath.clear();
    for (auto& picture : pictures)
        picture.reset();
}

void MCData::SetPlrOrSIL(int level, int direct)
{
    PL = level;
    IsDirectPLr = direct;
}

char MCData::GetPLrAsLetter() const
{
    return IsPLrAssigned() ? char('a' + PL - 1) : '-';
}

void MCData::ResetValidationData()
{
    Validated = 0;
    ValidationComments.clear();
}

// ---- path of options

int MCData::AddOption(int id)
{
    OptionsPath.push_back(id);
    return 1;
}

int MCData::SetOptionsSize(int count)
{
    OptionsPath.resize(size_t(std::max(count, 0)));
    return 1;
}

int MCData::GetOptionAt(int index) const
{
    return index >= 0 && index < GetOptionsCount() ? OptionsPath[size_t(index)] : 0;
}

int MCData::HasMCType(int id) const
{
    return std::find(OptionsPath.begin(), OptionsPath.end(), id) != OptionsPath.end();
}

int MCData::GetFirstOptionOfHierarchy() const
{
    if (OptionsPath.empty())
        return -1;
    const int first = OptionsPath.front();
    if ((first == RootGeneral || first == RootInformation) && OptionsPath.size() >= 2)
        return OptionsPath[1];
    if (first == RootGuards && OptionsPath.size() >= 3)
        return OptionsPath[2];
    return first;
}

int MCData::MigrateTo_v403()
{
    if (OptionsPath.empty())
        return 0;
    const int first = OptionsPath.front();
    if (first < 1 || first > LastOldOptionId)
        return 0;
    if (isIn(first, {1, 2, 42, 43, 44, 45, 47, 48, 49, 215, 222}))
        OptionsPath.insert(OptionsPath.begin(), RootGeneral);
    else if (isIn(first, {3, 8, 236}))
        OptionsPath.insert(OptionsPath.begin(), {RootGuards, RootGuardsMigrated});
    else if (first == 46)
        OptionsPath.insert(OptionsPath.begin(), RootInformation);
    else
        return 0;
    return 1;
}

int MCData::GetMCsAsString(QString& text, const QString* separator, int appendResult) const
{
    IAppInterface* app = IAppInterface::instance();
    return GetMCsAsString(text, separator, appendResult, [app](int id, QString& description) {
        return app && app->GetDescByID(QStringLiteral("MC_RIESGOS"), QStringLiteral("ID"), id, description);
    });
}

int MCData::GetMCsAsString(QString& text, const QString* separator, int appendResult,
                           const std::function<bool(int, QString&)>& describe) const
{
    text.clear();
    if (OptionsPath.empty())
        return 0;
    for (const int id : OptionsPath) {
        QString description;
        if (describe(id, description))
            text += description + (separator ? *separator : QStringLiteral("\r\n"));
        else
            text += QStringLiteral("\r\nERROR: ID not found\r\n");
    }
    if (appendResult)
        text += Result;
    return 1;
}

// ---- pictures

int MCData::loadPicture(int index, const QString& path)
{
    return LoadPictureFile(pictures[size_t(index)], path);
}

int MCData::copyToPicture(int index, const CPicture* source)
{
    std::unique_ptr<CPicture>& held = pictures[size_t(index)];
    if (source && source == held.get())
        return 0;
    held.reset();
    return source ? ReplaceWithCopy(held, source) : 0;
}

int MCData::hasPicture(int index) const
{
    return HoldsImage(pictures[size_t(index)].get());
}

QSize MCData::pictureSize(int index) const
{
    const CPicture* picture = pictures[size_t(index)].get();
    return picture ? picture->GetImageSize() : QSize(0, 0);
}

// ---- archive form

void MCData::serializeHeader(CArchive& ar, quint32 version)
{
    if (ar.IsStoring())
        ar << SFId;
    else if (IsVersionFrom(version, 63))
        ar >> SFId;
    else
        SFId = 0;
    exchangeFrom(ar, version, 101, IsDirectPLr);
    for (int* field : {&PL, &CatInjury, &CatFrequency, &CatProbability})
        exchangeFrom(ar, version, 68, *field);
    exchangeFrom(ar, version, 70, Category);
    if (ar.IsStoring())
        return;
    RequireInDomain(IsDirectPLr, 0, 1, "measure direct level flag");
    RequireStoredLevel(PL, "measure required level");
    PerformanceLevelCalculation::RequireStoredCategory(Category, "measure category");
    RequireStoredAnswer(CatInjury, "measure injury category");
    RequireStoredAnswer(CatFrequency, "measure frequency category");
    RequireStoredAnswer(CatProbability, "measure probability category");
}

void MCData::serializePictures(CArchive& ar, quint32 version)
{
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (ar.IsStoring())
            StorePictureRecord(ar, pictures[i].get());
        else if (i < 2 || IsVersionFrom(version, 84))
            LoadPictureRecord(ar, pictures[i]);
    }
}

void MCData::serializePath(CArchive& ar, quint32 version)
{
    if (ar.IsStoring()) {
        ar << qint32(OptionsPath.size());
        if (OptionsPath.empty())
            return;
        for (const int id : OptionsPath)
            ar << qint32(id);
        ar << InfoStr << Result << ManualInfo;
        return;
    }
    qint32 count = 0;
    ar >> count;
    if (count <= 0)
        return;
    ar.RequireRoomFor(count, sizeof(qint32));
    OptionsPath.reserve(size_t(count));
    // The options are numbered from 1, and older paths may start with 0, which the migration
    // keeps; no option is negative. One the language database does not list is kept and shown
    // as not found, as a project made with another edition of the database may name it.
    for (qint32 i = 0; i < count; ++i) {
        ar >> OptionsPath.emplace_back();
        RequireInDomain(OptionsPath.back(), 0, std::numeric_limits<qint32>::max(), "measure option");
    }
    ar >> InfoStr >> Result;
    if (IsVersionFrom(version, 62))
        ar >> ManualInfo;
    else
        ManualInfo.clear();
    if ((version >> 16) <= 1 && (version & 0xFFFFu) < FirstNewTreeMinor && !MigrateTo_v403())
        qDebug().noquote() << "\nWARNING: Failed to migrate options to v4.0.3 or migration was not required.";
}

void MCData::Serialize(CArchive& ar, quint32 version)
{
    if (ar.IsLoading())
        Free();
    serializeHeader(ar, version);
    serializePictures(ar, version);
    serializePath(ar, version);
    qint32 reserved = 0;
    ExchangeField(ar, reserved);
    if (ar.IsStoring() || IsVersionFrom(version, 66)) {
        ExchangeField(ar, Validated);
        ExchangeField(ar, ValidationComments);
    }
    if (ar.IsStoring() || IsVersionFrom(version, 77))
        ExchangeField(ar, RefElement);
    if (ar.IsStoring() || IsVersionFrom(version, 89)) {
        CalculatorValues.Serialize(ar);
        SecondCalculatorValues.Serialize(ar);
    }
    if (ar.IsStoring() || IsVersionFrom(version, FirstRecordsMinor)) {
        MCImplData.Serialize(ar, version);
        MCValData.Serialize(ar, version);
    }
    exchangeFrom(ar, version, FirstProbSILWMinor, ProbSILW);
    if (ar.IsLoading())
        RequireStoredAnswer(ProbSILW, "measure W category");
}

int MCData::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&SFId, "SFId");
    MapMemberToXMLNode(&IsDirectPLr, "IsDirectPLr");
    MapMemberToXMLNode(&PL, "PL");
    MapMemberToXMLNode(&CatInjury, "CatInjury");
    MapMemberToXMLNode(&CatFrequency, "CatFrequency");
    MapMemberToXMLNode(&CatProbability, "CatProbability");
    MapMemberToXMLNode(&Category, "Category");
    MapMemberToXMLNode(&RefElement, "RefElement");
    MapMemberToXMLNode(&ManualInfo, "ManualInfo");
    MapMemberToXMLNode(&Result, "Result");
    MapMemberToXMLNode(&Validated, "Validated");
    MapMemberToXMLNode(&ValidationComments, "ValidationComments");
    MapMemberToXMLNode(&pictures[0], "DetailPic1");
    MapMemberToXMLNode(&pictures[1], "DetailPic2");
    MapMemberToXMLNode(&pictures[2], "DetailPic3");
    MapMemberToXMLNode(&OptionsPath, "OptionsPath");
    // The records come last so that readers of the older key list skip them.
    MapMemberToXMLNode(&MCImplData, "MCImplData");
    MapMemberToXMLNode(&MCValData, "MCValData");
    return 1;
}

} // namespace RisksAssessmentSpace

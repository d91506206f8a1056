#include "riskdata/CRiskZone.h"

#include "services/IAppInterface.h"
#include "platform/ArchiveDomain.h"
#include "platform/CArchive.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/ArchiveForms.h"
#include "riskdata/CountedRecords.h"

#include <QDebug>
#include <QFile>

#include <limits>

namespace RisksAssessmentSpace {

namespace {

using PerformanceLevelCalculation::Subsistema;

void traceFilePosition(const char* text, const CArchive& ar)
{
    qCDebug(archiveTrace).noquote() << QString::fromUtf8(text).arg(ar.GetFile()->pos());
}

QString archiveFileName(const CArchive& ar)
{
    const auto* file = qobject_cast<const QFile*>(ar.GetFile());
    return file ? file->fileName() : QString();
}

void writePoints(CArchive& ar, const std::vector<QPoint>& points)
{
    for (const QPoint& point : points)
        ar << point;
}

// A point is two longs.
constexpr qint64 PointForm = 8;

// A count is outside input: it must fit in the bytes left before anything is reserved.
bool readPoints(CArchive& ar, qint32 count, std::vector<QPoint>& points)
{
    if (count < 0 || count > ar.BytesLeft() / PointForm)
        return false;
    points.resize(size_t(count));
    for (QPoint& point : points)
        ar >> point;
    return true;
}

void readPointsOrFail(CArchive& ar, qint32 count, std::vector<QPoint>& points)
{
    if (!readPoints(ar, count, points))
        throw CArchiveException(CArchiveException::endOfFile, archiveFileName(ar),
                                QStringLiteral("access point outline of %1 points").arg(count));
}

void serializePointList(CArchive& ar, std::vector<QPoint>& points)
{
    if (ar.IsStoring()) {
        ar << qint32(points.size());
        writePoints(ar, points);
        return;
    }
    qint32 count = 0;
    ar >> count;
    readPointsOrFail(ar, count, points);
}

} // namespace

void CRiskZone::Serialize(CArchive& ar)
{
    const quint32 version = IAppInterface::DocVersionInUse();
    if (ar.IsLoading()) {
        // Read into a fresh access point and take it over whole: a damaged file leaves
        // this one as it was. Older files keep what they do not carry.
        CRiskZone read;
        read.Tasks = Tasks;
        read.UUID = UUID;
        read.VideoFileName = VideoFileName;
        read.HasMachineInfo = HasMachineInfo;
        read.MachineInfo = MachineInfo;
        read.LoadForm(ar, version);
        AdoptLoadedForm(read);
        return;
    }
    ar << Id << LabelPosition << LabelColor << Description;
    SerializeHazardTasks(ar, version);
    SerializeRiskData(ar, version);
    SerializePLData(ar, version);
    SaveModeData(ar, version);
    SerializeImageBackground(ar, version);
    if (IsVersionFrom(version, 2)) {
        ar << qint32(VideoFileName.isEmpty() ? 0 : 1);
        if (!VideoFileName.isEmpty())
            ar << VideoFileName;
        for (const auto& entry : HazardEntries)
            entry->SerializeVideoPaths(ar);
    }
    SerializeGeometry(ar, version);
    SerializeMachineInfo(ar, version);
    ar << UUID << ApType;
}

void CRiskZone::LoadForm(CArchive& ar, quint32 version)
{
    traceFilePosition("\nPosición archivo INICIO DATOS DE ZONA: %1", ar);
    ar >> Id >> LabelPosition >> LabelColor >> Description;
    // Ids are handed out from 1; what names an access point names it by its id.
    RequireInDomain(Id, 1, std::numeric_limits<qint32>::max(), "access point id");
    qCDebug(archiveTrace).noquote() << QStringLiteral("\nZone: %1").arg(Description);
    SerializeHazardTasks(ar, version);
    SerializeRiskData(ar, version);
    SerializePLData(ar, version);
    LoadModeData(ar, 0, version);
    requireModesInStep();
    traceFilePosition("\nPosición archivo IMAGEN DE FONDO: %1", ar);
    SerializeImageBackground(ar, version);
    if (IsVersionFrom(version, 2)) {
        qint32 hasVideo = 0;
        ar >> hasVideo;
        if (hasVideo)
            ar >> VideoFileName;
        else
            VideoFileName.clear();
        for (const auto& entry : HazardEntries)
            entry->SerializeVideoPaths(ar);
    }
    SerializeGeometry(ar, version);
    SerializeMachineInfo(ar, version);
    ApType = 0;
    if (IsVersionFrom(version, 72)) {
        ar >> UUID;
        if (IsVersionFrom(version, 78))
            ar >> ApType;
    }
    if (const IAppInterface* app = IAppInterface::instance()) {
        for (const auto& entry : HazardEntries)
            entry->ResizeAllHazardPicturesToRes(int(app->GetMaxSamplingXRes()), int(app->GetMaxSamplingYRes()));
    }
}

// Every member of the archive form, exchanged so that nothing is copied twice; the two
// registered XML objects are assigned, as they keep their own member maps.
void CRiskZone::AdoptLoadedForm(CRiskZone& read)
{
    const auto exchange = [&](auto... members) { (std::swap(this->*members, read.*members), ...); };
    exchange(&CRiskZone::RequiresBackgroundUpdate, &CRiskZone::ApType, &CRiskZone::Id, &CRiskZone::Description,
             &CRiskZone::ZoneFuncLst, &CRiskZone::HazardEntries, &CRiskZone::Modes, &CRiskZone::UsesExternalDetailImg,
             &CRiskZone::ExternalDetailImgPath, &CRiskZone::ScaleImgWhenPrint, &CRiskZone::BorderWidth,
             &CRiskZone::BorderColor, &CRiskZone::BorderStyle, &CRiskZone::HasHatchFlag, &CRiskZone::HatchColor,
             &CRiskZone::HatchStyle, &CRiskZone::Transparent, &CRiskZone::BkgndColor, &CRiskZone::GeometryType,
             &CRiskZone::DesignBoundBox, &CRiskZone::LayoutBoundBox, &CRiskZone::DesignPointList,
             &CRiskZone::LayoutPointList, &CRiskZone::DesignCentroid, &CRiskZone::LayoutCentroid,
             &CRiskZone::LabelPosition, &CRiskZone::LabelColor, &CRiskZone::VideoFileName, &CRiskZone::HasMachineInfo,
             &CRiskZone::UUID);
    Tasks = read.Tasks;
    MachineInfo = read.MachineInfo;
}

void CRiskZone::SerializeHazardTasks(CArchive& ar, quint32 version)
{
    if (ar.IsStoring() || IsVersionFrom(version, 68))
        Tasks.Serialize(ar, version);
}

void CRiskZone::SerializeRiskData(CArchive& ar, quint32 version)
{
    if (ar.IsStoring()) {
        ar << qint32(HazardEntries.size());
        for (const auto& entry : HazardEntries)
            ar << qint32(entry->GetCode());
        for (const auto& entry : HazardEntries)
            entry->SerializeImages(ar, version);
        return;
    }
    auto entries = LoadRiskCodes(ar);
    for (const auto& entry : entries)
        entry->SerializeImages(ar, version);
    HazardEntries = std::move(entries);
}

// Every mode holds one hazard per hazard entry, which views pair by index; a step belongs to
// a task of the access point.
void CRiskZone::requireModesInStep() const
{
    for (const auto& mode : Modes) {
        RequireInDomain(mode->GetCount(), qint64(HazardEntries.size()), qint64(HazardEntries.size()),
                           "hazard count of a mode");
        const int task = mode->GetTaskId();
        RequireInDomain(task == -1 || Tasks.FindTask(task), [&] {
            return QStringLiteral("task id %1 of a step names no task of the access point").arg(task);
        });
    }
}

std::vector<std::unique_ptr<RiskGenData>> CRiskZone::LoadRiskCodes(CArchive& ar)
{
    std::vector<std::unique_ptr<RiskGenData>> entries;
    readCountedRecords(ar, sizeof(qint32), [&] {
        qint32 code = 0;
        ar >> code;
        RequireInDomain(code, 0, RiskGenData::LargestCode, "hazard code");
        entries.push_back(std::make_unique<RiskGenData>());
        entries.back()->SetCode(code);
        entries.back()->SetType(RiskGenData::TypeOfCode(code));
    });
    return entries;
}

void CRiskZone::SerializePLData(CArchive& ar, quint32 version)
{
    if (ar.IsStoring()) {
        ar << qint32(ZoneFuncLst.size());
        for (const auto& function : ZoneFuncLst) {
            function->Serialize(ar, version, 0);
            SerializeSubsistemas(ar, function->GetSubsistemas());
        }
        return;
    }
    ZoneFuncLst = LoadFunctions(ar, version, IsVersionFrom(version, 31));
}

CRiskZone::SFList CRiskZone::LoadFunctions(CArchive& ar, quint32 version, bool withSubsystems)
{
    SFList functions;
    // A function starts with its 32-bit code.
    readCountedRecords(ar, sizeof(quint32), [&] {
        auto function = std::make_unique<FuncData>();
        function->Serialize(ar, version, 0);
        RequireStoredAnswer(function->GetCatLesion(), "safety function injury category");
        RequireStoredAnswer(function->GetCatFreq(), "safety function frequency category");
        RequireStoredAnswer(function->GetCatProb(), "safety function probability category");
        if (withSubsystems) {
            function->AllocateSubsystems();
            SerializeSubsistemas(ar, function->GetSubsistemas());
        }
        functions.push_back(std::move(function));
    });
    return functions;
}

int CRiskZone::SerializeSubsistemas(CArchive& ar, FuncData::SubsystemList* subsystems)
{
    if (ar.IsStoring()) {
        ar << qint32(subsystems ? subsystems->size() : 0);
        if (!subsystems)
            return 0;
        for (const auto& subsystem : *subsystems)
            subsystem->Serialize(ar);
        return 1;
    }
    // Read whole before anything is added; without a list they are read past, so that
    // the rest of the file stays in step.
    FuncData::SubsystemList read;
    // A subsystem starts with 32-bit fields.
    readCountedRecords(ar, sizeof(qint32), [&] {
        read.push_back(std::make_unique<Subsistema>());
        read.back()->Serialize(ar);
    });
    if (!subsystems)
        return 0;
    subsystems->splice(subsystems->end(), read);
    return 1;
}

void CRiskZone::SerializeModeData(CArchive& ar, quint32 flags, quint32 version)
{
    if (ar.IsStoring())
        SaveModeData(ar, version);
    else
        LoadModeData(ar, flags, version);
}

void CRiskZone::SaveModeData(CArchive& ar, quint32 version)
{
    ar << qint32(Modes.size());
    for (const auto& mode : Modes)
        mode->Serialize(ar, version, 0);
}

void CRiskZone::LoadModeData(CArchive& ar, quint32 flags, quint32 version)
{
    const quint32 used = flags ? version : IAppInterface::DocVersionInUse();
    std::vector<std::unique_ptr<ModeData>> read;
    // A mode starts with its 32-bit id.
    readCountedRecords(ar, sizeof(qint32), [&] {
        read.push_back(std::make_unique<ModeData>());
        read.back()->Serialize(ar, used, flags);
    });
    for (auto& mode : read)
        Modes.push_back(std::move(mode));
}

void CRiskZone::SerializeImageBackground(CArchive& ar, quint32 version)
{
    if (ar.IsStoring()) {
        if (ExternalDetailImgPath && !ExternalDetailImgPath->GetHandle()) {
            qDebug().noquote()
                << "\nCRiskZone::SerializeImageBackground (Save) : WARNING Missing zone pointer for external image!";
            ExternalDetailImgPath.reset();
            UsesExternalDetailImg = 0;
        }
        if (UsesExternalDetailImg && ExternalDetailImgPath) {
            ar << UsesExternalDetailImg;
            ExternalDetailImgPath->Serialize(ar);
        } else {
            UsesExternalDetailImg = 0;
            ar << qint32(0);
        }
        if (IsVersionFrom(version, 1))
            ar << ScaleImgWhenPrint;
        return;
    }
    ar >> UsesExternalDetailImg;
    RequireStoredFlag(UsesExternalDetailImg, "access point own picture flag");
    ExternalDetailImgPath.reset();
    if (UsesExternalDetailImg) {
        auto picture = std::make_unique<CPicture>();
        picture->Serialize(ar);
        if (picture->GetHandle()) {
            ExternalDetailImgPath = std::move(picture);
        } else {
            UsesExternalDetailImg = 0;
            qDebug().noquote() << "\nCRiskZone::SerializeImageBackground (Load) : WARNING Failed loading external image zone!";
        }
    }
    ScaleImgWhenPrint = 0;
    if (IsVersionFrom(version, 1)) {
        ar >> ScaleImgWhenPrint;
        RequireStoredFlag(ScaleImgWhenPrint, "access point picture scaling flag");
    }
    RequiresBackgroundUpdate = 1;
}

void CRiskZone::SerializeDrawingAttributes(CArchive& ar)
{
    ar.Exchange(BorderWidth);
    ar.Exchange(BorderColor);
    ar.Exchange(BorderStyle);
    ar.Exchange(HasHatchFlag);
    ar.Exchange(HatchColor);
    ar.Exchange(HatchStyle);
    ar.Exchange(Transparent);
    ar.Exchange(BkgndColor);
}

void CRiskZone::SerializeGeometry(CArchive& ar, quint32 version)
{
    if (ar.IsLoading() && (version >> 16) == 1 && (version & 0xFFFFu) < 93) {
        LoadGeometryUpTov192(ar, version);
        return;
    }
    ar.Exchange(GeometryType);
    if (ar.IsLoading())
        RequireInDomain(GeometryType, Rectangle, Polygon, "access point geometry type");
    SerializeDrawingAttributes(ar);
    serializePointList(ar, DesignPointList);
    serializePointList(ar, LayoutPointList);
    if (ar.IsLoading()) {
        for (int which : {DesignOutline, LayoutOutline}) {
            UpdateBoundBox(which);
            ReCalculateCentroid(which);
        }
    }
}

void CRiskZone::LoadGeometryUpTov192(CArchive& ar, quint32 version)
{
    ar >> GeometryType;
    RequireInDomain(GeometryType, Rectangle, Polygon, "access point geometry type");
    if (GeometryType == Polygon) {
        qint32 left = 0, top = 0, right = 0, bottom = 0;
        ar >> left >> top >> right >> bottom;
        DesignBoundBox.setCoords(left, top, right, bottom);
    }
    DesignPointList.clear();
    qint32 count = 0;
    ar >> count;
    if (!readPoints(ar, count, DesignPointList)) {
        DesignPointList.clear();
        DeleteContents();
        if (IAppInterface* app = IAppInterface::instance()) {
            app->DoMessageBox(QStringLiteral("ERROR: Could not load zone geometry '%1'.\nInvalid number of points "
                                             "(not enough memory).")
                                  .arg(Description),
                              MsgBox::MB_ICONERROR);
        }
        throw CArchiveException(CArchiveException::genericException, archiveFileName(ar));
    }
    ReCalculateCentroid(DesignOutline);
    SerializeDrawingAttributes(ar);
    if ((version & 0xFFFFu) < 67) {
        CopyDesignPointsToLayoutPoints();
        return;
    }
    if (DesignPointList.empty())
        return;
    // The layout outline has as many points as the design one, with no count of its own.
    readPointsOrFail(ar, count, LayoutPointList);
    ReCalculateCentroid(LayoutOutline);
    // For a rectangle or an ellipse this also puts the two corners in order.
    UpdateBoundBox(LayoutOutline);
}

void CRiskZone::SerializeMachineInfo(CArchive& ar, quint32 version)
{
    if (ar.IsStoring()) {
        ar << HasMachineInfo;
        if (HasMachineInfo)
            MachineInfo.Serialize(ar);
        return;
    }
    if (!IsVersionFrom(version, 71))
        return;
    ar >> HasMachineInfo;
    if (!HasMachineInfo)
        MachineInfo.Clear();
    else if (IsVersionFrom(version, 85))
        MachineInfo.Serialize(ar);
    else
        MachineInfo.SerializePre184(ar);
}

} // namespace RisksAssessmentSpace

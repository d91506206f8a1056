#include "riskdata/RiskGenData.h"

#include "services/IAppInterface.h"
#include "platform/ArchiveDomain.h"
#include "platform/CArchive.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/PLPictureForm.h"
#include "riskdata/ArchiveForms.h"
#include "riskdata/PictureRotation.h"
#include "riskdata/RiskDataServices.h"

#include <QFileInfo>

namespace RisksAssessmentSpace {

QENTAR_IMPLEMENT_SERIAL(RiskGenData, CObject, 1)

using namespace PerformanceLevelCalculation;

namespace {

void showError(const QString& key, const QString& defaultText)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->ShowErrorMsgBox(key, QStringLiteral("MOVREK_UI"), MsgBox::MB_ICONEXCLAMATION, defaultText);
}

void showResizeError()
{
    showError(QStringLiteral("ERR_RESIZE_PIC"), QStringLiteral("Could not resize picture, try again."));
}

QSize samplingResolution()
{
    const IAppInterface* app = IAppInterface::instance();
    return app ? QSize(int(app->GetMaxSamplingXRes()), int(app->GetMaxSamplingYRes())) : QSize(320, 240);
}

bool isOfType(int code, int wanted)
{
    const RiskDataServices* services = RiskDataServices::instance();
    int type = -1;
    return services && services->GetRiskTypeByCode(code, type) && type == wanted;
}

} // namespace

int RiskGenData::TypeOfCode(int code)
{
    int type = NoType;
    if (const RiskDataServices* services = RiskDataServices::instance())
        services->GetRiskTypeByCode(code, type);
    return type;
}

RiskGenData::RiskGenData()
{
    RegisterObjectClass(*this);
}

RiskGenData::RiskGenData(int code, int type) : RiskGenData()
{
    m_code = code;
    m_type = type;
}

RiskGenData::RiskGenData(const RiskGenData& other) : RiskGenData()
{
    objCopy(other);
}

RiskGenData& RiskGenData::operator=(const RiskGenData& other)
{
    objCopy(other);
    return *this;
}

RiskGenData::~RiskGenData()
{
    Free();
}

void RiskGenData::objCopy(const RiskGenData& other)
{
    if (&other == this)
        return;
    m_initial.reset();
    m_final.reset();
    m_gap.reset();
    m_video.reset();
    m_code = other.m_code;
    if (other.m_video)
        SetVideoFileName(*other.m_video);
    for (auto [target, source] : {std::pair{&m_initial, &other.m_initial}, std::pair{&m_final, &other.m_final},
                                  std::pair{&m_gap, &other.m_gap}})
        if (HoldsImage(source->get()))
            ReplaceWithCopy(*target, source->get());
    m_finalUsesInitial = other.m_finalUsesInitial;
    m_gapUsesInitial = other.m_gapUsesInitial;
    m_sortIndex = other.m_sortIndex;
    m_type = other.m_type;
}

void RiskGenData::Free()
{
    m_initial.reset();
    m_final.reset();
    m_gap.reset();
    m_video.reset();
    m_gapUsesInitial = 1;
}

int RiskGenData::IsHazardCodeAcoustic(int code)
{
    return code == 17 || code == 18 || isOfType(code, NoiseType);
}

int RiskGenData::IsHazardCodeVibrations(int code)
{
    return code == 19 || code == 20 || isOfType(code, VibrationType);
}

int RiskGenData::IsHazardCodeChemical(int code)
{
    return isOfType(code, ChemicalType);
}

int RiskGenData::IsHazardCodeChemicalContact(int code)
{
    return code == ChemicalContactCode && IsHazardCodeChemical(code);
}

int RiskGenData::IsHazardPrecalculated(int code)
{
    return IsHazardCodeAcoustic(code) || IsHazardCodeVibrations(code) || IsHazardCodeRadiations(code)
           || IsHazardCodeThermal(code) || IsHazardCodeCollaborative(code) || IsHazardCodeChemical(code);
}

CPicture* RiskGenData::present(const std::unique_ptr<CPicture>& picture)
{
    return HoldsImage(picture.get()) ? picture.get() : nullptr;
}

// ---- pictures

int RiskGenData::LoadFinalDetailImg()
{
    const int loaded = LoadPicture(m_final);
    if (loaded)
        m_finalUsesInitial = 0;
    return loaded;
}

int RiskGenData::LoadPicture(std::unique_ptr<CPicture>& slot)
{
    RiskDataServices* services = RiskDataServices::instance();
    IAppInterface* app = IAppInterface::instance();
    if (!services || !app)
        return 0;
    QString filter;
    app->GetFileFilter(filter, QStringLiteral("FILE_FILTER_PIC"));
    const QString path = services->AskPictureToOpen(filter, services->GetLastUsedImageFolder());
    if (path.isEmpty())
        return 0;
    // Read apart: a file that cannot be read or reduced leaves the present picture in place.
    auto loaded = std::make_unique<CPicture>();
    if (!loaded->Load(path) || !HoldsImage(loaded.get())) {
        showError(QStringLiteral("MSG_IMG_LOAD_ERR"), QStringLiteral("ERROR: Could not load image file."));
        return 0;
    }
    if (!reduce(loaded, samplingResolution().width(), samplingResolution().height()))
        return 0;
    slot = std::move(loaded);
    services->SetLastUsedImageFolder(path);
    return 1;
}

int RiskGenData::SavePicture(const CPicture* picture) const
{
    RiskDataServices* services = RiskDataServices::instance();
    IAppInterface* app = IAppInterface::instance();
    if (!picture || !services)
        return 0;
    const QString path = services->AskPictureToSave(app ? app->GetUserImageFolder() : QString());
    if (path.isEmpty())
        return 0;
    if (picture->SaveToFile(path))
        return 1;
    if (app)
        app->DoMessageBox(app->Text(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_ERR_FILESAVE"),
                                    QStringLiteral("ERROR: Could not open file for writing. Verify you've "
                                                   "permissions to open the file.")),
                          MsgBox::MB_ICONEXCLAMATION);
    return 0;
}

// A bitmap is reduced to the limits; a failure is shown.
int RiskGenData::reduce(std::unique_ptr<CPicture>& slot, int maxX, int maxY)
{
    if (!slot || !slot->IsBitmap())
        return 1;
    CPicture* picture = slot.release();
    const int reduced = CPicture::ResizePicture(&picture, maxX, maxY, CPicture::RecordResizeTolerance);
    slot.reset(picture);
    if (!reduced)
        showResizeError();
    return reduced;
}

int RiskGenData::setFromBitmap(std::unique_ptr<CPicture>& slot, const QImage& bitmap, int maxX, int maxY)
{
    if (bitmap.isNull())
        return 0;
    slot = std::make_unique<CPicture>(bitmap);
    return reduce(slot, maxX, maxY);
}

int RiskGenData::adopt(std::unique_ptr<CPicture>& slot, CPicture* picture)
{
    if (!picture)
        return 0;
    if (picture != slot.get())
        slot.reset(picture);
    return reduce(slot, samplingResolution().width(), samplingResolution().height());
}

int RiskGenData::SetFinalDetailPicture(CPicture* picture)
{
    const int set = adopt(m_final, picture);
    if (set)
        m_finalUsesInitial = 0;
    return set;
}

int RiskGenData::SetGapDetailPicture(CPicture* picture)
{
    if (picture && m_gap && picture != m_gap.get())
        m_gapUsesInitial = 1;
    const int set = adopt(m_gap, picture);
    if (set)
        m_gapUsesInitial = 0;
    return set;
}

int RiskGenData::RotateInitialImg(int clockwise)
{
    return RotatePicture(m_initial, clockwise);
}

int RiskGenData::RotateFinalImg(int clockwise)
{
    return RotatePicture(m_final, clockwise);
}

int RiskGenData::RotateGapImg(int clockwise)
{
    return RotatePicture(m_gap, clockwise);
}

int RiskGenData::ResizeAllHazardPicturesToRes(int maxX, int maxY)
{
    int reduced = 0;
    for (std::unique_ptr<CPicture>* slot : {&m_initial, &m_final, &m_gap}) {
        if (!HoldsImage(slot->get()) || !(*slot)->IsBitmap())
            continue;
        const QSize size = (*slot)->GetImageSize();
        if (qint64(size.width()) * size.height() <= qint64(maxX) * maxY || size.width() <= maxX
            || size.height() <= maxY)
            continue;
        CPicture* picture = slot->release();
        reduced += CPicture::ResizePicture(&picture, maxX, maxY, CPicture::RecordResizeTolerance);
        slot->reset(picture);
    }
    return reduced;
}

int RiskGenData::CopyPicture(const RiskGenData* other, int which)
{
    if (!other)
        return 0;
    if (other->m_video)
        SetVideoFileName(*other->m_video);
    std::unique_ptr<CPicture>* targets[] = {&m_initial, &m_final, &m_gap};
    const std::unique_ptr<CPicture>* sources[] = {&other->m_initial, &other->m_final, &other->m_gap};
    if (which < InitialPicture || which > GapPicture || !HoldsImage(sources[which]->get()))
        return 0;
    targets[which]->reset();
    const int copied = ReplaceWithCopy(*targets[which], sources[which]->get());
    if (copied && which == FinalPicture)
        m_finalUsesInitial = 0;
    if (copied && which == GapPicture)
        m_gapUsesInitial = 0;
    return copied;
}

// ---- archive forms

void RiskGenData::SerializeImages(CArchive& ar, quint32 version)
{
    if (ar.IsStoring()) {
        StorePictureRecord(ar, GetInitialImg());
        ar << m_finalUsesInitial;
        StorePictureRecord(ar, GetFinalImg());
        ar << m_gapUsesInitial;
        StorePictureRecord(ar, GetGapImage());
        return;
    }
    // Read apart so that a damaged file leaves the entry as it was.
    std::unique_ptr<CPicture> initial;
    std::unique_ptr<CPicture> final;
    std::unique_ptr<CPicture> gap;
    int finalUsesInitial = 1;
    int gapUsesInitial = 1;
    LoadPictureRecord(ar, initial);
    if (version >= VersionWord(1, 54)) {
        ar >> finalUsesInitial;
        RequireStoredFlag(finalUsesInitial, "hazard final picture as initial flag");
    }
    if (version >= VersionWord(1, 53))
        LoadPictureRecord(ar, final);
    if (version >= VersionWord(1, 55)) {
        ar >> gapUsesInitial;
        RequireStoredFlag(gapUsesInitial, "hazard gap picture as initial flag");
        LoadPictureRecord(ar, gap);
        if (!gap)
            gapUsesInitial = 1;
    }
    m_initial = std::move(initial);
    m_final = std::move(final);
    m_gap = std::move(gap);
    m_finalUsesInitial = finalUsesInitial;
    m_gapUsesInitial = gapUsesInitial;
    ResizeAllHazardPicturesToRes(samplingResolution().width(), samplingResolution().height());
}

void RiskGenData::SerializeVideoPaths(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << qint32(m_video ? 1 : 0);
        if (m_video)
            ar << *m_video;
        return;
    }
    qint32 hasVideo = 0;
    ar >> hasVideo;
    if (!hasVideo) {
        m_video.reset();
        return;
    }
    QString path;
    ar >> path;
    SetVideoFileName(path);
}

int RiskGenData::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_code, "Code");
    MapMemberToXMLNode(&m_type, "Type");
    MapMemberToXMLNode(&m_finalUsesInitial, "UsesInitialImage");
    MapMemberToXMLNode(&m_gapUsesInitial, "UsesGapInitialImage");
    MapMemberToXMLNode(&m_initial, "HazardDetailHRNiImage");
    MapMemberToXMLNode(&m_final, "HazardDetailHRNfImage");
    MapMemberToXMLNode(&m_gap, "HazardDetailGapImage");
    return 1;
}

} // namespace RisksAssessmentSpace

#include "riskdata/GapInitialStatus.h"

#include "services/IAppInterface.h"
#include "platform/CArchive.h"
#include "plcalc/PLPictureForm.h"
#include "riskdata/PictureRotation.h"
#include "serialization/CPicture.h"

namespace RisksAssessmentSpace {

QENTAR_IMPLEMENT_SERIAL(GapInitialStatus, CObject, 2)

using namespace PerformanceLevelCalculation;

GapInitialStatus::GapInitialStatus()
{
    RegisterObjectClass(*this);
}

GapInitialStatus::GapInitialStatus(const QString& status) : m_status(status)
{
    RegisterObjectClass(*this);
}

GapInitialStatus::GapInitialStatus(const GapInitialStatus& other)
    : CObject(), ISerializableObject(), m_status(other.m_status)
{
    if (other.m_picture)
        ReplaceWithCopy(m_picture, other.m_picture.get());
    RegisterObjectClass(*this);
}

GapInitialStatus& GapInitialStatus::operator=(const GapInitialStatus& other)
{
    if (&other != this) {
        m_status = other.m_status;
        SetStatusPic(other.m_picture.get());
    }
    return *this;
}

GapInitialStatus::~GapInitialStatus() = default;

int GapInitialStatus::SetStatusPic(const CPicture* picture)
{
    // Freeing the held picture first would copy from a deleted one.
    if (picture && picture == m_picture.get())
        return 1;
    m_picture.reset();
    return picture ? ReplaceWithCopy(m_picture, picture) : 1;
}

void GapInitialStatus::FreeStatusPic()
{
    m_picture.reset();
}

int GapInitialStatus::ResizePictureToRes(int maxX, int maxY)
{
    CPicture* picture = m_picture.release();
    const int result = ResizePictureToRes(maxX, maxY, &picture);
    m_picture.reset(picture);
    return result;
}

int GapInitialStatus::ResizePictureToRes(int maxX, int maxY, CPicture** picture)
{
    if (!picture || !HoldsImage(*picture) || !(*picture)->IsBitmap())
        return 0;
    const QSize size = (*picture)->GetImageSize();
    if (qint64(size.width()) * size.height() <= qint64(maxX) * maxY)
        return 0;
    return CPicture::ResizePicture(picture, maxX, maxY, CPicture::RecordResizeTolerance);
}

void GapInitialStatus::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_status;
        StorePictureRecord(ar, m_picture.get());
        return;
    }
    ar >> m_status;
    LoadPictureRecord(ar, m_picture);
    if (const IAppInterface* app = IAppInterface::instance())
        ResizePictureToRes(int(app->GetMaxSamplingXRes()), int(app->GetMaxSamplingYRes()));
}

int GapInitialStatus::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_status, "Status");
    MapMemberToXMLNode(&m_picture, "PictPath");
    return 1;
}

int GapInitialStatus::RotatePic(int clockwise)
{
    return RotatePicture(m_picture, clockwise);
}

} // namespace RisksAssessmentSpace

#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/ISerializableObject.h"

#include <QString>

#include <memory>

class CPicture;

namespace RisksAssessmentSpace {

// One safeguard or condition found in the gap analysis of a hazard, with an optional
// picture that the status owns.
class GapInitialStatus : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(GapInitialStatus)

public:
    GapInitialStatus();
    explicit GapInitialStatus(const QString& status);
    // Copies own their picture; a picture that cannot be copied leaves the copy without.
    GapInitialStatus(const GapInitialStatus& other);
    virtual GapInitialStatus& operator=(const GapInitialStatus& other);
    ~GapInitialStatus() override;

    const QString& GetStatusString() const { return m_status; }
    void SetStatusString(const QString& text) { m_status = text; }
    CPicture* GetStatusPic() const { return m_picture.get(); }
    // Holds a copy of the picture (1, or 0 and none when it cannot be copied); null
    // removes the picture and gives 1, as does the held picture itself, which stays.
    int SetStatusPic(const CPicture* picture);
    void FreeStatusPic();

    // Reduces a bitmap whose area exceeds maxX x maxY to those limits; the reduction's
    // result, 0 when nothing was to be done.
    int ResizePictureToRes(int maxX, int maxY);
    static int ResizePictureToRes(int maxX, int maxY, CPicture** picture);
    // Turns the status picture by 90 degrees; 1 when it was turned.
    int RotatePic(int clockwise);

    // The text, then a 32-bit 1 and the picture's form, or 0 without picture. A picture
    // read is reduced to the application's largest sampling resolution.
    void Serialize(CArchive& ar) override;
    int MapMembersOfClassToXML() override;

private:
    QString m_status;
    std::unique_ptr<CPicture> m_picture;
};

} // namespace RisksAssessmentSpace

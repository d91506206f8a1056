#include "riskdata/ImageRecordField.h"

#include "platform/CArchive.h"
#include "platform/ColorRef.h"
#include "serialization/CEnBitmap.h"
#include "serialization/ImageUtils.h"


namespace RisksAssessmentSpace::ImageRecordField {

int SetFromBitmap(QImage& held, const QImage& bitmap)
{
    CEnBitmap copy(RGBValue(255, 255, 255));
    if (!copy.CopyImage(bitmap))
        return 0;
    held = copy.Detach();
    return 1;
}

int SetFromImage(QImage& held, const QImage* image)
{
    held = QImage();
    return image ? SetFromBitmap(held, *image) : 0;
}

void Store(CArchive& ar, const QImage& image)
{
    QByteArray png;
    if (image.isNull() || !SaveImageToBytes(image, png, "PNG")) {
        ar << qint32(0);
        return;
    }
    ar << qint32(1) << qint32(png.size());
    ar.Write(png.constData(), png.size());
}

void Load(CArchive& ar, QImage& image)
{
    image = QImage();
    qint32 flag = 0;
    ar >> flag;
    if (!flag)
        return;
    // Unsigned: a negative size is one no file holds.
    quint32 size = 0;
    ar >> size;
    const QByteArray png = ar.ReadBytes(size);
    if (!png.isEmpty())
        LoadImageFromBytes(png, image);
}

} // namespace RisksAssessmentSpace::ImageRecordField

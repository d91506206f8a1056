#include "plcalc/PLPictureForm.h"

#include "platform/CArchive.h"
#include "serialization/CPicture.h"

#include <QFileInfo>
#include <QImage>

namespace PerformanceLevelCalculation {

bool HoldsImage(const CPicture* picture)
{
    return picture && picture->GetHandle();
}

int ReplaceWithCopy(std::unique_ptr<CPicture>& held, const CPicture* source)
{
    auto copy = std::make_unique<CPicture>();
    const int result = copy->Copy(source);
    held = result ? std::move(copy) : nullptr;
    return result;
}

int SetPictureCopy(std::unique_ptr<CPicture>& held, const CPicture* source)
{
    if (!source)
        return 0;
    if (source == held.get()) {
        held.reset();
        return 0;
    }
    return ReplaceWithCopy(held, source);
}

int LoadPictureFile(std::unique_ptr<CPicture>& held, const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return 0;
    held = std::make_unique<CPicture>();
    if (held->Load(path) && HoldsImage(held.get()))
        return 1;
    held.reset();
    return 0;
}

int PictureFromImage(std::unique_ptr<CPicture>& held, const QImage* image)
{
    held.reset();
    if (!image || image->isNull())
        return 0;
    auto picture = std::make_unique<CPicture>();
    if (!picture->CreateFromTrueColorBitmap(image->convertToFormat(QImage::Format_RGB32)))
        return 0;
    held = std::move(picture);
    return 1;
}

void StorePictureRecord(CArchive& ar, CPicture* picture)
{
    if (!HoldsImage(picture)) {
        ar << qint32(0);
        return;
    }
    ar << qint32(1);
    picture->Serialize(ar);
}

void LoadPictureRecord(CArchive& ar, std::unique_ptr<CPicture>& held)
{
    qint32 flag = 0;
    ar >> flag;
    if (!flag)
        return;
    held = std::make_unique<CPicture>();
    held->Serialize(ar);
    if (!HoldsImage(held.get()))
        held.reset();
}

} // namespace PerformanceLevelCalculation

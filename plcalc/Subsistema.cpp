#include "plcalc/Subsistema.h"

#include "plcalc/PLPictureForm.h"
#include "serialization/CPicture.h"

#include <QIODevice>
#include <QImage>
#include <QPainter>

namespace PerformanceLevelCalculation {

Subsistema::Subsistema()
{
    TestChannel.SetTest(1);
}

Subsistema::Subsistema(const PLCommonStringData& strings, const PLDCSubsystemData* dc, const PLCCFData* ccf) : Subsistema()
{
    static_cast<PLCommonStringData&>(*this) = strings;
    if (dc)
        static_cast<PLDCSubsystemData&>(*this) = *dc;
    if (ccf)
        static_cast<PLCCFData&>(*this) = *ccf;
}

Subsistema::Subsistema(const Subsistema& source) : Subsistema()
{
    Copy(source, 0, 1, 1);
}

Subsistema& Subsistema::operator=(const Subsistema& source)
{
    Copy(source, 0, 1, 1);
    return *this;
}

Subsistema& Subsistema::operator=(const Subsistema* source)
{
    if (source)
        Copy(*source, 0, 1, 1);
    return *this;
}

Subsistema& Subsistema::operator=(const PLCCFData& source)
{
    PLCCFData::operator=(source);
    return *this;
}

Subsistema& Subsistema::operator=(const PLCommonStringData& source)
{
    PLCommonStringData::operator=(source);
    return *this;
}

Subsistema& Subsistema::operator=(const PLDCSubsystemData& source)
{
    PLDCSubsystemData::operator=(source);
    return *this;
}

Subsistema::~Subsistema() = default;

void Subsistema::Copy(const Subsistema& source, int appendBlocks, int copyChannels, int copyName)
{
    if (&source == this)
        return;
    CustomCopy(source, copyName);
    if (HoldsImage(source.Picture.get()))
        ReplaceWithCopy(Picture, source.Picture.get());
    else
        Picture.reset();
    if (!copyChannels)
        return;
    FirstChannel.Copy(source.FirstChannel, appendBlocks);
    SecondChannel.Copy(source.SecondChannel, appendBlocks);
    TestChannel.Copy(source.TestChannel, appendBlocks);
}

const SCanal* Subsistema::GetSecondChannel() const
{
    return GetCategory() == Category2 ? &TestChannel : &SecondChannel;
}

void Subsistema::DeleteChannels()
{
    FirstChannel.DeleteBlocks();
    SecondChannel.DeleteBlocks();
    TestChannel.DeleteBlocks();
}

int Subsistema::IsElementOnSB(long layoutElementId) const
{
    return FirstChannel.IsElementOnCh(layoutElementId) || SecondChannel.IsElementOnCh(layoutElementId)
            || TestChannel.IsElementOnCh(layoutElementId)
        ? 1
        : 0;
}

int Subsistema::AreAllElementsOnChannelsLinkedToLayout() const
{
    const auto linked = [](const SCanal& channel) { return !channel.IsEmpty() && channel.AllElementsLinkedToLayout(); };
    switch (GetCategory()) {
    case CategoryB:
    case Category1:
        return linked(FirstChannel) ? 1 : 0;
    case Category2:
        return linked(FirstChannel) && linked(TestChannel) ? 1 : 0;
    case Category3:
    case Category4:
        return linked(FirstChannel) && linked(SecondChannel) ? 1 : 0;
    default:
        return 0;
    }
}

// ---- picture

int Subsistema::HasPicture() const
{
    return HoldsImage(Picture.get()) ? 1 : 0;
}

int Subsistema::SetPicture(const CPicture* picture)
{
    if (!HoldsImage(picture)) {
        Picture.reset();
        return 0;
    }
    return ReplaceWithCopy(Picture, picture);
}

int Subsistema::SetPicture(const QString& path)
{
    return LoadPictureFile(Picture, path);
}

void Subsistema::DeletePicture()
{
    Picture.reset();
}

int Subsistema::SetPictureFromHBitmap(const QImage* bitmap)
{
    Picture.reset();
    if (!bitmap || bitmap->isNull())
        return 0;
    QImage opaque(bitmap->size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, *bitmap);
    return PictureFromImage(Picture, &opaque);
}

unsigned Subsistema::GetAllPictures(std::vector<CPicture*>& pictures)
{
    unsigned count = 0;
    if (HasPicture()) {
        pictures.push_back(Picture.get());
        ++count;
    }
    for (SCanal* channel : {&FirstChannel, &SecondChannel, &TestChannel})
        count += channel->GetAllPictures(pictures);
    return count;
}

// ---- archive form

quint64 Subsistema::Serialize(CArchive& ar)
{
    const qint64 start = ar.GetFile() ? ar.GetFile()->pos() : 0;
    SerializeDataFields(ar, true, nullptr);
    if (ar.IsStoring()) {
        StorePictureRecord(ar, Picture.get());
    } else {
        Picture.reset();
        LoadPictureRecord(ar, Picture);
    }
    PLCCFData::Serialize(ar);
    FirstChannel.SerializeWithSize(ar);
    SecondChannel.SerializeWithSize(ar);
    TestChannel.SetTest(1);
    TestChannel.SerializeWithSize(ar);
    TestChannel.SetTest(1);
    return quint64((ar.GetFile() ? ar.GetFile()->pos() : 0) - start);
}

} // namespace PerformanceLevelCalculation

#pragma once

#include "plcalc/SCanal.h"
#include "plcalc/SubsystemBase.h"

#include <QString>

#include <memory>
#include <vector>

class CArchive;
class CPicture;
class QImage;

namespace PerformanceLevelCalculation {

// The subsystem of the standard PL model: its data, a first, a second and a test channel
// and a picture. The second channel of category 2 is its test channel.
class Subsistema : public SubsystemBase
{
public:
    Subsistema();
    Subsistema(const PLCommonStringData& strings, const PLDCSubsystemData* dc, const PLCCFData* ccf);
    Subsistema(const Subsistema& source);
    Subsistema& operator=(const Subsistema& source);
    // A null source changes nothing.
    Subsistema& operator=(const Subsistema* source);
    // Each replaces only its part of the data.
    Subsistema& operator=(const PLCCFData& source);
    Subsistema& operator=(const PLCommonStringData& source);
    Subsistema& operator=(const PLDCSubsystemData& source);
    ~Subsistema() override;

    // The data always, the name only with copyName, the channels only with copyChannels
    // (the source's blocks after the own with appendBlocks); never the layout id.
    void Copy(const Subsistema& source, int appendBlocks, int copyChannels, int copyName);

    SCanal* GetSecondChannel() override { return &secondRole(); }
    const SCanal* GetSecondChannel() const override;
    SCanal* GetFirstChannel() override { return &FirstChannel; }
    const SCanal* GetFirstChannel() const override { return &FirstChannel; }
    SCanal* GetTestChannel() override { return &TestChannel; }
    const SCanal* GetTestChannel() const override { return &TestChannel; }
    void DeleteChannels() override;
    SCanal& GetFirstCanal() { return FirstChannel; }
    SCanal& GetSecondCanal() { return secondRole(); }
    SCanal& GetTestCanal() { return TestChannel; }
    SCanal& GetRealSecondCanal() { return SecondChannel; }

    int IsElementOnSB(long layoutElementId) const;
    int AreAllElementsOnChannelsLinkedToLayout() const;

    const CPicture* GetPicture() const override { return Picture.get(); }
    int HasPicture() const;
    // A picture without an image leaves none.
    int SetPicture(const CPicture* picture);
    int SetPicture(const QString& path);
    // The bitmap on a white background; a null or empty one leaves no picture.
    int SetPictureFromHBitmap(const QImage* bitmap);
    void DeletePicture();
    // Appends the own picture, then the elements', each when it holds an image.
    unsigned GetAllPictures(std::vector<CPicture*>& pictures);

    long GetLayoutId() const { return LayoutId; }
    void SetLayoutId(long id) { LayoutId = id; }

    // The subsystem's record; returns its size in bytes.
    quint64 Serialize(CArchive& ar);
    // The Performance Level XML export of the subsystem with the channels its category uses.
    int SaveAsXML(XMLDocument& doc, XMLNode& parent, long context);

private:
    SCanal& secondRole() { return GetCategory() == Category2 ? TestChannel : SecondChannel; }

    long LayoutId = -1;
    std::unique_ptr<CPicture> Picture;
    SCanal FirstChannel;
    SCanal SecondChannel;
    SCanal TestChannel;
};

} // namespace PerformanceLevelCalculation

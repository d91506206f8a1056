#include "plcalc/CommonSFData.h"

#include "ArchiveBytes.h"
#include "serialization/CPicture.h"
#include "serialization/ISerializableObject.h"
#include "serialization/ISerializableXMLConfig.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace PerformanceLevelCalculation;

namespace {

struct PLrCase
{
    const char* name;
    sfPLFrom option;
    char direct;
    char analysis;
    char plr;
    int number;
};

TEST(CommonSFData, RequiredPL)
{
    const PLrCase cases[] = {
        {"direct", PLrDirect, 'c', 'e', 'c', 3},   {"direct letter out of range", PLrDirect, 'f', 'e', '-', 0},
        {"analysis", PLrFromAnalysis, 'c', 'e', 'e', 5}, {"analysis letter a", PLrFromAnalysis, 'c', 'a', 'a', 1},
        {"no PLr", PLrFromAnalysis, 'c', '-', '-', 0},
    };
    for (const PLrCase& c : cases) {
        CommonSFData sf;
        sf.SetPLrOption(c.option);
        sf.SetDirectPLr(c.direct);
        sf.SetAnalisysPLr(c.analysis);
        EXPECT_EQ(sf.GetPLr(), c.plr) << c.name;
        EXPECT_EQ(sf.GetPLrAsNumber(), c.number) << c.name;
    }
}

TEST(CommonSFData, RiskGraphPath)
{
    CommonSFData sf;
    sf.SetAnalisysPLr('d');
    EXPECT_EQ(sf.IsAnalisysDirectPLr(), 1);
    sf.SetLesion(2);
    EXPECT_EQ(sf.HasPath(), 1);
    EXPECT_EQ(sf.IsAnalisysDirectPLr(), 0);
    sf.SetLesion(0);
    sf.SetPLrOption(PLrDirect);
    EXPECT_EQ(sf.IsAnalisysDirectPLr(), 0);
    EXPECT_EQ(sf.IsDirectPLr(), 1);
}

TEST(CommonSFData, CopyKeepsItsIdentifierAndGetsItsOwnPicture)
{
    const QImage image(QSize(2, 2), QImage::Format_RGB32);
    const CPicture picture(image);
    CommonSFData source;
    source.SetName(QStringLiteral("Stop"));
    source.SetUUID(QStringLiteral("source-id"));
    source.SetPriority(QStringLiteral("high"));
    source.AddXMLInputComponentToList(1, QStringLiteral("in"));
    ASSERT_EQ(source.SetPicture(&picture), 1);

    CommonSFData target;
    target.SetUUID(QStringLiteral("target-id"));
    target.Copy(source, 0);
    EXPECT_EQ(target.GetName(), QStringLiteral("Stop"));
    EXPECT_EQ(target.GetPriority(), QStringLiteral("high"));
    EXPECT_EQ(*target.GetUUID(), QStringLiteral("target-id"));
    ASSERT_NE(target.GetPicture(), nullptr);
    EXPECT_NE(target.GetPicture(), source.GetPicture());
    EXPECT_TRUE(target.GetCorvaneInputDevices()->empty());
    target.Copy(source, 1);
    EXPECT_EQ(target.GetCorvaneInputDevices()->size(), 1u);

    const CommonSFData copied(source);
    EXPECT_EQ(copied.GetCorvaneInputDevices()->size(), 1u);
    EXPECT_TRUE(copied.GetUUID()->isEmpty());
}

TEST(CommonSFData, SetPicture)
{
    const CPicture empty;
    CommonSFData sf;
    EXPECT_EQ(sf.SetPicture(nullptr), 0);
    EXPECT_EQ(sf.SetPicture(&empty), 0);
    const CPicture picture(QImage(QSize(2, 2), QImage::Format_RGB32));
    ASSERT_EQ(sf.SetPicture(&picture), 1);
    EXPECT_EQ(sf.SetPicture(&empty), 0);
    ASSERT_NE(sf.GetPicture(), nullptr) << "a picture without image changes nothing";
    EXPECT_EQ(sf.SetPicture(sf.GetPicture()), 0);
    EXPECT_EQ(sf.GetPicture(), nullptr);
}

TEST(CommonSFData, DeviceLists)
{
    CommonSFData sf;
    EXPECT_EQ(sf.AddXMLInputComponentToList(1, QStringLiteral("Door")), 1u);
    EXPECT_EQ(sf.AddXMLOutputComponentToList(2, QStringLiteral("Motor")), 1u);
    EXPECT_EQ(sf.IsCorvaneListComplete(), 0) << "no logic device";
    EXPECT_EQ(sf.AddXMLLogicComponentToList(3, QStringLiteral("Relay")), 1u);
    EXPECT_EQ(sf.IsCorvaneListComplete(), 1);
    EXPECT_EQ(sf.GetCorvaneLogicDevices()->front().secondText, QStringLiteral("Relay"));
    EXPECT_TRUE(sf.GetCorvaneLogicDevices()->front().firstText.isEmpty());

    CommonSFData::ComponentList target{{9, QString(), QString()}};
    EXPECT_EQ(CommonSFData::CopyXMLComponentList(sf.GetCorvaneInputDevices(), nullptr), 0u);
    EXPECT_EQ(CommonSFData::CopyXMLComponentList(sf.GetCorvaneInputDevices(), &target), 1u);
    EXPECT_EQ(target.front().id, 1);
    EXPECT_EQ(CommonSFData::CopyXMLComponentList(nullptr, &target), 0u);
    sf.ClearCorvaneXMLComponents();
    EXPECT_EQ(sf.IsCorvaneListComplete(), 0);
}

// Input list of two, empty output and logic lists. "A" is fffeff01 4100.
TEST(CommonSFData, DeviceListArchiveForm)
{
    CommonSFData written;
    written.AddXMLInputComponentToList(7, QStringLiteral("A"));
    written.AddXMLInputComponentToList(-2, QString());
    written.GetCorvaneInputDevices()->back().firstText = QStringLiteral("B");
    const QByteArray expected = hexBytes("02000000"
                                         "07000000 fffeff014100 fffeff00"
                                         "feffffff fffeff00 fffeff014200"
                                         "00000000 00000000");
    EXPECT_EQ(storedBytes([&](CArchive& ar) { written.SerializeCorvaneXMLComponentsLists(ar); }), expected);
    CommonSFData read;
    read.AddXMLLogicComponentToList(1, QStringLiteral("old"));
    loadBytes(expected, [&](CArchive& ar) {
        read.SerializeCorvaneXMLComponentsLists(ar);
        return 0;
    });
    ASSERT_EQ(read.GetCorvaneInputDevices()->size(), 2u);
    EXPECT_EQ(read.GetCorvaneInputDevices()->front().secondText, QStringLiteral("A"));
    EXPECT_EQ(read.GetCorvaneInputDevices()->back().id, -2);
    EXPECT_EQ(read.GetCorvaneInputDevices()->back().firstText, QStringLiteral("B"));
    EXPECT_TRUE(read.GetCorvaneLogicDevices()->empty());
    EXPECT_EQ(loadFailure(hexBytes("ffffffff"), [](CArchive& ar) { CommonSFData().SerializeCorvaneXMLComponentsLists(ar); }),
              CArchiveException::endOfFile);
}

TEST(CommonSFData, PictureArchiveForm)
{
    CommonSFData none;
    EXPECT_EQ(storedBytes([&](CArchive& ar) { none.SerializePicture(ar); }), hexBytes("00000000"));

    CommonSFData written;
    const CPicture picture(QImage(QSize(3, 3), QImage::Format_RGB32));
    written.SetPicture(&picture);
    const QByteArray bytes = storedBytes([&](CArchive& ar) { written.SerializePicture(ar); });
    CommonSFData read;
    loadBytes(bytes, [&](CArchive& ar) {
        read.SerializePicture(ar);
        return 0;
    });
    ASSERT_NE(read.GetPicture(), nullptr);
    EXPECT_EQ(read.GetPicture()->GetImageSize(), QSize(3, 3));

    // A flag of 1 followed by a picture of no bytes leaves none.
    loadBytes(hexBytes("01000000 00000000"), [&](CArchive& ar) {
        read.SerializePicture(ar);
        return 0;
    });
    EXPECT_EQ(read.GetPicture(), nullptr);
}

class SafetyFunctionOwner : public ISerializableObject
{
public:
    CommonSFData data;
    SafetyFunctionOwner() { RegisterISerializableObject(this, "SafetyFunction"); }
    int MapMembersOfClassToXML() override { return data.MapXMLMembers(*this); }
};

TEST(CommonSFData, XMLRoundTrip)
{
    QTemporaryDir dir;
    ISerializableXMLConfig::SetDefaultPathForImages(dir.path());
    SafetyFunctionOwner written;
    CommonSFData& w = written.data;
    w.SetName(QStringLiteral("Guard"));
    w.SetType(QStringLiteral("Stop"));
    w.SetEvent(QStringLiteral("Door opened"));
    w.SetReaction(QStringLiteral("Motor off"));
    w.SetSState(QStringLiteral("Standstill"));
    w.SetDocumentation(QStringLiteral("doc"));
    w.SetProcReq(QStringLiteral("proc"));
    w.SetRequeriments(QStringLiteral("func"));
    w.SetConditions(QStringLiteral("ok"));
    w.SetAdditionalReco(QStringLiteral("reco"));
    w.SetPLrOption(PLrDirect);
    w.SetDirectPLr('d');
    w.SetAnalisysPLr('c');
    w.SetCategory(Category3);
    w.SetFreq(1);
    w.SetLesion(2);
    w.SetProb(1);
    w.SetPFh(2.5e-7);
    w.SetNop(12000);
    w.SetPLrReaso(QStringLiteral("why"));
    w.SetUUID(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
    w.SetPriority(QStringLiteral("1"));
    w.SetRunningOnTime(QStringLiteral("2 s"));
    const CPicture picture(QImage(QSize(2, 5), QImage::Format_RGB32));
    w.SetPicture(&picture);
    const QString path = dir.filePath(QStringLiteral("sf.xml"));
    ASSERT_EQ(written.WriteXML(path), 1);

    SafetyFunctionOwner read;
    ASSERT_EQ(read.ReadXML(path), 1);
    const CommonSFData& r = read.data;
    EXPECT_EQ(r.GetName(), w.GetName());
    EXPECT_EQ(r.GetType(), w.GetType());
    EXPECT_EQ(r.GetEvent(), w.GetEvent());
    EXPECT_EQ(r.GetReaction(), w.GetReaction());
    EXPECT_EQ(r.GetSState(), w.GetSState());
    EXPECT_EQ(r.GetDocumentation(), w.GetDocumentation());
    EXPECT_EQ(r.GetProcReq(), w.GetProcReq());
    EXPECT_EQ(r.GetRequeriments(), w.GetRequeriments());
    EXPECT_EQ(r.GetConditions(), w.GetConditions());
    EXPECT_EQ(r.GetAdditionalReco(), w.GetAdditionalReco());
    EXPECT_EQ(r.GetPLrOption(), PLrDirect);
    EXPECT_EQ(r.GetDirectPLr(), 'd');
    EXPECT_EQ(r.GetAnalisysPLr(), 'c');
    EXPECT_EQ(r.GetCategory(), Category3);
    EXPECT_EQ(r.GetCatFreq(), 1);
    EXPECT_EQ(r.GetCatLesion(), 2);
    EXPECT_EQ(r.GetCatProb(), 1);
    EXPECT_EQ(r.GetPFh(), 2.5e-7);
    EXPECT_EQ(r.GetNop(), 12000.0);
    EXPECT_EQ(r.GetPLrReaso(), w.GetPLrReaso());
    EXPECT_EQ(*r.GetUUID(), *w.GetUUID());
    EXPECT_EQ(r.GetPriority(), w.GetPriority());
    EXPECT_EQ(r.GetRunningOnTime(), w.GetRunningOnTime());
    ASSERT_NE(r.GetPicture(), nullptr);
    EXPECT_EQ(r.GetPicture()->GetImageSize(), QSize(2, 5));
    ISerializableXMLConfig::SetDefaultPathForImages(QString());
}

} // namespace

#include "PLTestObjects.h"

#include "plcalc/SCanal.h"
#include "serialization/CPicture.h"
#include "serialization/ISerializableXMLConfig.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace PLTestObjects;

namespace {

// A document root holding one PL object as its nested element, as the project's XML does.
template <class Object>
class Holder : public ISerializableObject
{
public:
    Object object;

    Holder() { RegisterISerializableObject(this, "Holder"); }
    int MapMembersOfClassToXML() override
    {
        MapMemberToXMLNodeAsSerializable(&object, "Object");
        return 1;
    }
};

class PLObjectsXML : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(ISerializableXMLConfig::SetDefaultPathForImages(dir.path())); }
    void TearDown() override { ISerializableXMLConfig::SetDefaultPathForImages(QString()); }

    // Writes the object and reads it into a fresh one.
    template <class Object>
    void roundTrip(Object& written, Object& read)
    {
        Holder<Object> out;
        out.object = written;
        ASSERT_EQ(out.WriteXML(path()), 1);
        Holder<Object> in;
        ASSERT_EQ(in.ReadXML(path()), 1);
        read = in.object;
    }
    QString path() const { return dir.filePath(QStringLiteral("pl.xml")); }

    QTemporaryDir dir;
};

BElement fullElement(elMTTFdFrom option)
{
    BElement e = element(QStringLiteral("Door switch"), 150, 90);
    e.SetReference(QStringLiteral("DS-1"));
    e.SetManufacturer(QStringLiteral("Acme"));
    e.SetDocumentation(QStringLiteral("Manual"));
    e.SetDCFromMeasures(60);
    e.SetMinDC(60);
    e.SetMaxDC(99);
    e.SetDCDocumentation(QStringLiteral("E.1"));
    e.SetTechnology(2);
    e.SetB10d(1000000);
    e.SetProcCycles(500);
    e.SetMTTFdFrom(option);
    e.SetNop(1500);
    e.SetDFT(4.5);
    e.SetMT(15);
    e.SetNotEnoughPL(QStringLiteral("PL c"));
    e.SetLayoutElementId(31);
    return e;
}

// Every value comes back whichever MTTFd option the element has.
TEST_F(PLObjectsXML, ElementRoundTrip)
{
    for (const elMTTFdFrom option : {ElementMTTFdDirect, ElementMTTFdFromB10d}) {
        BElement written = fullElement(option);
        const QImage image(QSize(4, 3), QImage::Format_RGB32);
        ASSERT_EQ(written.SetPicture(&image), 1);
        BElement read;
        roundTrip(written, read);
        EXPECT_TRUE(read == written) << option;
        EXPECT_EQ(read.GetDocumentation(), written.GetDocumentation());
        EXPECT_EQ(read.GetDCDocumentation(), written.GetDCDocumentation());
        EXPECT_EQ(read.GetMeasurestDC(), 60.0);
        EXPECT_EQ(read.GetNotEnoughPL(), written.GetNotEnoughPL());
        EXPECT_EQ(read.GetLayoutElementId(), 31);
        ASSERT_NE(read.GetPicture(), nullptr);
        EXPECT_EQ(read.GetPicture()->GetImageSize(), QSize(4, 3));
    }
}

TEST_F(PLObjectsXML, ChannelWithBlocksAndElementsRoundTrip)
{
    Bloque first = block(QStringLiteral("Sensors"), {fullElement(ElementMTTFdDirect), element(QStringLiteral("S2"), 70, 60)});
    first.SetMTTFdFrom(BlockMTTFdDirect);
    first.SetMTTFdDirect(44);
    first.SetMT(12);
    first.SetFaultExclusion(1);
    first.SetShortestMT(9);
    first.SetNotEnoughPL(QStringLiteral("note"));
    Channel written = channel({first, block(QStringLiteral("Logic"), {element(QStringLiteral("L"), 300)})});
    written.SetMTTFd(25.5);
    written.SetTest(1);
    Channel read = channel({block(QStringLiteral("Old"), {})});
    roundTrip(written, read);
    EXPECT_EQ(read.GetMTTFd(), 25.5);
    EXPECT_EQ(read.IsTestCh(), 1);
    ASSERT_EQ(read.GetBlockCount(), 2);
    const Bloque& sensors = read.GetBlockLst().front();
    EXPECT_TRUE(sensors == first);
    EXPECT_EQ(sensors.GetNotEnoughPL(), QStringLiteral("note"));
    EXPECT_EQ(sensors.GetElementList().front().GetLayoutElementId(), 31);
    EXPECT_TRUE(read.GetBlockLst().back() == written.GetBlockLst().back());
}

// The standard model's channel keeps its blocks under "BlockList".
TEST_F(PLObjectsXML, StandardChannelKeys)
{
    SCanal written;
    written.AddBlock(block(QStringLiteral("Sensors"), {element(QStringLiteral("S1"), 70, 60)}));
    written.SetMTTFd(70);
    SCanal read;
    roundTrip(written, read);
    EXPECT_TRUE(read == written);
    EXPECT_EQ(read.GetMTTFd(), 70.0);
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray xml = file.readAll();
    for (const char* key : {"<ChannelMTTFd", "<IsTestCh", "<BlockList"})
        EXPECT_TRUE(xml.contains(key)) << key;
}

} // namespace

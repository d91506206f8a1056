#include "PLTestObjects.h"
#include "TestData.h"

#include "plcalc/SCanal.h"
#include "serialization/CPicture.h"
#include "serialization/ISerializableXMLConfig.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>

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

// What an element holds when it is written again after a first write or read: its optional
// texts and its layout link as they are then, byte for byte as a fresh copy of it writes them.
TEST_F(PLObjectsXML, ElementWrittenAgainWritesItsPresentData)
{
    struct Case {
        const char* name;
        std::function<void(BElement&)> before;
        std::function<void(BElement&)> change;
    };
    const auto none = [](BElement&) {};
    const Case cases[] = {
        {"not-enough-PL note set", none, [](BElement& e) { e.SetNotEnoughPL(QStringLiteral("PL c not reached")); }},
        {"not-enough-PL note removed", [](BElement& e) { e.SetNotEnoughPL(QStringLiteral("PL c not reached")); },
         [](BElement& e) { e.SetNotEnoughPL(QString()); }},
        {"layout element linked", none, [](BElement& e) { e.SetLayoutElementId(31); }},
        {"layout element unlinked", [](BElement& e) { e.SetLayoutElementId(31); },
         [](BElement& e) { e.ClearLayoutElementId(); }},
        {"name and maker set", none,
         [](BElement& e) {
             e.SetName(QStringLiteral("Door switch"));
             e.SetManufacturer(QStringLiteral("Acme"));
         }},
        {"DC documentation set", none, [](BElement& e) { e.SetDCDocumentation(QStringLiteral("E.1")); }},
    };
    const QString first = dir.filePath(QStringLiteral("first.xml"));
    const QString expected = dir.filePath(QStringLiteral("expected.xml"));
    for (const Case& c : cases) {
        for (const bool readFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (readFirst ? ", read before" : ", written before"));
            Holder<BElement> holder;
            c.before(holder.object);
            if (readFirst) {
                Holder<BElement> source;
                source.object = holder.object;
                ASSERT_EQ(source.WriteXML(first), 1);
                ASSERT_EQ(holder.ReadXML(first), 1);
            } else {
                ASSERT_EQ(holder.WriteXML(first), 1);
            }
            c.change(holder.object);
            ASSERT_EQ(holder.WriteXML(path()), 1);
            Holder<BElement> fresh;
            fresh.object = holder.object;
            ASSERT_EQ(fresh.WriteXML(expected), 1);
            EXPECT_EQ(fileBytes(path()).toStdString(), fileBytes(expected).toStdString());

            Holder<BElement> back;
            ASSERT_EQ(back.ReadXML(path()), 1);
            EXPECT_EQ(back.object.GetNotEnoughPL(), holder.object.GetNotEnoughPL());
            EXPECT_EQ(back.object.GetLayoutElementId(), holder.object.GetLayoutElementId());
            EXPECT_TRUE(back.object == holder.object);
        }
    }
}

// An element of a block, changed after the block was written, is written as it is then.
TEST_F(PLObjectsXML, BlockWrittenAgainWritesItsElementsPresentData)
{
    Holder<Bloque> holder;
    holder.object = block(QStringLiteral("Sensors"), {element(QStringLiteral("S1"), 70, 60)});
    ASSERT_EQ(holder.WriteXML(dir.filePath(QStringLiteral("first.xml"))), 1);
    BElement& written = holder.object.GetElementList().front();
    written.SetNotEnoughPL(QStringLiteral("PL d not reached"));
    written.SetLayoutElementId(12);
    ASSERT_EQ(holder.WriteXML(path()), 1);
    Holder<Bloque> back;
    ASSERT_EQ(back.ReadXML(path()), 1);
    ASSERT_EQ(back.object.GetElementCount(), 1);
    EXPECT_EQ(back.object.GetElementList().front().GetNotEnoughPL(), QStringLiteral("PL d not reached"));
    EXPECT_EQ(back.object.GetElementList().front().GetLayoutElementId(), 12);
}

// A picture given after the element's first write or read is written with it.
TEST_F(PLObjectsXML, PictureGivenAfterAWriteOrReadIsWritten)
{
    const QImage image(QSize(5, 2), QImage::Format_RGB32);
    for (const bool readFirst : {false, true}) {
        SCOPED_TRACE(readFirst ? "read before" : "written before");
        Holder<BElement> source;
        source.object = element(QStringLiteral("S1"), 70);
        ASSERT_EQ(source.WriteXML(path()), 1);
        Holder<BElement> holder;
        if (readFirst) {
            ASSERT_EQ(holder.ReadXML(path()), 1);
        } else {
            holder.object = source.object;
            ASSERT_EQ(holder.WriteXML(path()), 1);
        }
        ASSERT_EQ(holder.object.SetPicture(&image), 1);
        ASSERT_EQ(holder.WriteXML(path()), 1);
        Holder<BElement> back;
        ASSERT_EQ(back.ReadXML(path()), 1);
        ASSERT_NE(back.object.GetPicture(), nullptr);
        EXPECT_EQ(back.object.GetPicture()->GetImageSize(), QSize(5, 2));
    }
}

// An element read after it was written takes every optional member the file holds.
TEST_F(PLObjectsXML, ElementReadAfterAWriteTakesTheOptionalMembers)
{
    const QImage image(QSize(4, 3), QImage::Format_RGB32);
    Holder<BElement> source;
    source.object = fullElement(ElementMTTFdDirect);
    ASSERT_EQ(source.object.SetPicture(&image), 1);
    ASSERT_EQ(source.WriteXML(path()), 1);

    Holder<BElement> holder;
    ASSERT_EQ(holder.WriteXML(dir.filePath(QStringLiteral("bare.xml"))), 1);
    ASSERT_EQ(holder.ReadXML(path()), 1);
    EXPECT_EQ(holder.object.GetNotEnoughPL(), QStringLiteral("PL c"));
    EXPECT_EQ(holder.object.GetLayoutElementId(), 31);
    EXPECT_EQ(holder.object.GetReference(), QStringLiteral("DS-1"));
    ASSERT_NE(holder.object.GetPicture(), nullptr);
    EXPECT_EQ(holder.object.GetPicture()->GetImageSize(), QSize(4, 3));
    EXPECT_TRUE(holder.object == source.object);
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

#include "modules/pldiagram/mapping/CLayoutElementToPLTemplate.h"
#include "modules/pldiagram/mapping/CMappingFile.h"

#include "HexFixture.h"
#include "PipeWithoutWriter.h"
#include "TestData.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace MappingFileTest {

using Mapping = CComponentPLAssignation;

QByteArray fixtureBytes()
{
    return hexFixture(QStringLiteral("pldiagram/mappings.hex"));
}

// The template the fixture holds, built here.
CLayoutElementToPLTemplate expectedTemplate()
{
    CLayoutElementToPLTemplate plant;
    plant.Name = QStringLiteral("Plant");

    Mapping element;
    element.Name = QStringLiteral("Door switches");
    element.Kind = Mapping::KindElement;
    element.Condition = Mapping::PartNumberList;
    element.ExistingData = Mapping::Keep;
    element.Category = 3;
    element.PartNumbers = {QStringLiteral("DS-1"), QStringLiteral("DS-2")};
    element.ElementData.SetName(QStringLiteral("Switch"));
    element.ElementData.SetReference(QStringLiteral("DS-1"));
    element.ElementData.SetDirectDC(90.0);
    EXPECT_TRUE(plant.AddMapping(4, element));

    Mapping subsystem;
    subsystem.Name = QStringLiteral("Relay");
    subsystem.Kind = Mapping::KindSubsystem;
    subsystem.SubsystemData.SetName(QStringLiteral("SR"));
    subsystem.SubsystemData.SetReference(QStringLiteral("SR-1"));
    EXPECT_TRUE(plant.AddMapping(7, subsystem));

    Mapping link;
    link.Name = QStringLiteral("Lib");
    link.Kind = Mapping::KindSourceLink;
    link.Condition = Mapping::PartNumber;
    link.Enabled = 0;
    link.SourceLink = UniversalDb::CPLSourceLink(QStringLiteral("a.xml"), QStringLiteral("A"), QStringLiteral("1.2.3"),
                                                 QStringLiteral("D7"), 0x1234);
    EXPECT_TRUE(plant.AddMapping(9, link));
    return plant;
}

struct Summary
{
    qint16 type;
    QString name;
    qint32 kind, condition, existing, enabled, category;
    QStringList partNumbers;
    bool operator==(const Summary&) const = default;
};

std::vector<Summary> summaries(const CLayoutElementToPLTemplate& plant)
{
    std::vector<Summary> out;
    for (const auto& [type, m] : plant.Mappings)
        out.push_back({type, m.Name, m.Kind, m.Condition, m.ExistingData, m.Enabled, m.Category, m.PartNumbers});
    return out;
}

TEST(MappingFile, FixtureLoadsAndSavesBackByteForByte)
{
    const QByteArray bytes = fixtureBytes();
    ASSERT_FALSE(bytes.isEmpty());
    CLayoutElementToPLTemplate loaded;
    ASSERT_TRUE(CMappingFile::FromBytes(bytes, loaded));
    EXPECT_EQ(loaded.Name, QStringLiteral("Plant"));
    EXPECT_TRUE(loaded.RefusedOnLoad.isEmpty());
    EXPECT_EQ(summaries(loaded), summaries(expectedTemplate()));
    const auto element = loaded.Mappings.find(4);
    ASSERT_NE(element, loaded.Mappings.end());
    EXPECT_EQ(element->second.ElementData.GetReference(), QStringLiteral("DS-1"));
    EXPECT_DOUBLE_EQ(element->second.ElementData.GetDirectDC(), 90.0);
    const auto link = loaded.Mappings.find(9);
    ASSERT_NE(link, loaded.Mappings.end());
    EXPECT_EQ(link->second.SourceLink.GetDeviceVDMA(), QStringLiteral("D7"));
    EXPECT_EQ(link->second.SourceLink.GetLibVersionAsString(), QStringLiteral("1.2.3"));
    EXPECT_EQ(loaded.Mappings.find(7)->second.SubsystemData.GetReference(), QStringLiteral("SR-1"));
    // Every mapping read gets an identifier of its own.
    EXPECT_FALSE(element->second.Identifier.isNull());
    EXPECT_NE(element->second.Identifier, link->second.Identifier);

    EXPECT_EQ(CMappingFile::ToBytes(loaded).toHex(' '), bytes.toHex(' '));
    EXPECT_EQ(CMappingFile::ToBytes(expectedTemplate()).toHex(' '), bytes.toHex(' '));
}

// Offsets in the fixture: magic 0, class record 4, name 36.
constexpr int CountOffset = 36 + 4 + 5 * 2 + 4;

QByteArray damaged(const std::function<void(QByteArray&)>& change)
{
    QByteArray bytes = fixtureBytes();
    change(bytes);
    return bytes;
}

TEST(MappingFile, DamagedCopiesAreRefusedAndLeaveTheTemplateAsItWas)
{
    const QByteArray fixture = fixtureBytes();
    ASSERT_EQ(fixture.mid(CountOffset, 4), QByteArray::fromHex("03000000"));
    const int firstEntry = CountOffset + 4;
    const int nameLength = firstEntry + 2 + 29 + 3; // after the marker of the first mapping's name
    ASSERT_EQ(quint8(fixture[nameLength]), 13);
    struct Case
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"bad magic", damaged([](QByteArray& b) { b[3] = 'X'; })},
        {"truncated in the middle of an entry", fixture.left(firstEntry + 40)},
        {"2^31 mappings", damaged([](QByteArray& b) { b.replace(CountOffset, 4, QByteArray::fromHex("00000080")); })},
        {"string length past the end",
         damaged([&](QByteArray& b) { b.replace(nameLength, 3, QByteArray::fromHex("ff0070")); })},
        {"foreign template class", damaged([](QByteArray& b) { b[10] = 'X'; })},
        {"foreign mapping class", damaged([&](QByteArray& b) { b[firstEntry + 2 + 6] = 'X'; })},
        {"empty file", QByteArray()},
    };
    for (const Case& c : cases) {
        CLayoutElementToPLTemplate held = expectedTemplate();
        held.Name = QStringLiteral("Held");
        const QByteArray before = CMappingFile::ToBytes(held);
        EXPECT_FALSE(CMappingFile::FromBytes(c.bytes, held)) << c.what;
        EXPECT_EQ(CMappingFile::ToBytes(held), before) << c.what;
        EXPECT_EQ(held.Name, QStringLiteral("Held")) << c.what;
    }
}

TEST(MappingFile, EveryTruncationIsRefusedWithoutHarm)
{
    const QByteArray fixture = fixtureBytes();
    ASSERT_FALSE(fixture.isEmpty());
    for (qsizetype length = 0; length < fixture.size(); ++length) {
        CLayoutElementToPLTemplate held;
        held.Name = QStringLiteral("Held");
        EXPECT_FALSE(CMappingFile::FromBytes(fixture.left(length), held)) << length;
        EXPECT_EQ(held.Name, QStringLiteral("Held")) << length;
        EXPECT_TRUE(held.Mappings.empty()) << length;
    }
    CLayoutElementToPLTemplate whole;
    EXPECT_TRUE(CMappingFile::FromBytes(fixture, whole));
}

TEST(MappingFile, ZeroMappingsKeepTheName)
{
    CLayoutElementToPLTemplate empty;
    empty.Name = QStringLiteral("Nothing yet");
    CLayoutElementToPLTemplate held = expectedTemplate();
    ASSERT_TRUE(CMappingFile::FromBytes(CMappingFile::ToBytes(empty), held));
    EXPECT_EQ(held.Name, QStringLiteral("Nothing yet"));
    EXPECT_TRUE(held.Mappings.empty());
}

TEST(MappingFile, MappingsAfterAnUnconditionalOneAreNamedAsRefused)
{
    // Two mappings of type 4 stored in the order Always, PartNumber: a file written elsewhere.
    CLayoutElementToPLTemplate plant;
    plant.Name = QStringLiteral("Plant");
    Mapping conditional;
    conditional.Name = QStringLiteral("Second");
    conditional.Condition = Mapping::PartNumber;
    Mapping always;
    always.Name = QStringLiteral("First");
    ASSERT_TRUE(plant.AddMapping(4, conditional));
    ASSERT_TRUE(plant.AddMapping(4, always));
    QByteArray bytes = CMappingFile::ToBytes(plant);
    const qsizetype second = bytes.indexOf(QByteArray::fromHex("0400 0280"));
    ASSERT_GT(second, 0);
    const qsizetype firstStart = CountOffset + 4;
    // Swap the two entries: the first keeps its class record, so only their bodies change place.
    const QByteArray head = bytes.left(firstStart + 2 + 29);
    const QByteArray firstBody = bytes.mid(firstStart + 2 + 29, second - firstStart - 2 - 29);
    const QByteArray secondBody = bytes.mid(second + 4);
    bytes = head + secondBody + QByteArray::fromHex("0400 0280") + firstBody;

    CLayoutElementToPLTemplate loaded;
    ASSERT_TRUE(CMappingFile::FromBytes(bytes, loaded));
    ASSERT_EQ(loaded.Mappings.size(), 1u);
    EXPECT_EQ(loaded.Mappings.begin()->second.Name, QStringLiteral("First"));
    EXPECT_EQ(loaded.RefusedOnLoad, QStringList{QStringLiteral("Second")});
}

TEST(MappingFile, ElementDataLosesTemplateSubsystemAndPictureInAFile)
{
    CLayoutElementToPLTemplate plant;
    Mapping element;
    element.Kind = Mapping::KindElement;
    element.UsesSubsystemTemplate = 1;
    element.SubsystemData.SetName(QStringLiteral("Template"));
    element.Picture.CreateFromTrueColorBitmap(QImage(4, 4, QImage::Format_RGB32));
    ASSERT_TRUE(plant.AddMapping(4, element));
    CLayoutElementToPLTemplate loaded;
    ASSERT_TRUE(CMappingFile::FromBytes(CMappingFile::ToBytes(plant), loaded));
    const Mapping& read = loaded.Mappings.begin()->second;
    EXPECT_EQ(read.UsesSubsystemTemplate, 0);
    EXPECT_TRUE(read.SubsystemData.GetName().isEmpty());
    EXPECT_EQ(read.Picture.GetHandle(), nullptr);
}

TEST(MappingFile, FilesAreWrittenWholeOrNotAtAll)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("plant.map"));
    ASSERT_TRUE(CMappingFile::Save(path, expectedTemplate()));
    EXPECT_EQ(fileBytes(path), fixtureBytes());
    CLayoutElementToPLTemplate loaded;
    EXPECT_TRUE(CMappingFile::Load(path, loaded));
    EXPECT_EQ(loaded.Mappings.size(), 3u);

    // A folder where the file should be cannot be replaced.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken.map")));
    EXPECT_FALSE(CMappingFile::Save(folder.filePath(QStringLiteral("taken.map")), expectedTemplate()));
    EXPECT_FALSE(CMappingFile::Load(folder.filePath(QStringLiteral("missing.map")), loaded));
    EXPECT_EQ(loaded.Mappings.size(), 3u);
}

} // namespace MappingFileTest

// A pipe named like a mapping file would block the reading until some writer came.
TEST(MappingFile, APipeNamedLikeAMappingFileIsRefusedWithoutWaitingForAWriter)
{
    CLayoutElementToPLTemplate target;
    bool loaded = true;
    EXPECT_FALSE(
        WaitedOnPipe(QStringLiteral("pipe.map"), [&](const QString& path) { loaded = CMappingFile::Load(path, target); }));
    EXPECT_FALSE(loaded);
}

#include "CatalogParts.h"
#include "ScopedClockAndGuids.h"

#include "productdb/catalog/EMechSafetySolution.h"
#include "productdb/catalog/ESafetySolutionCatalog.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace ESDCatalogData;
using namespace PerformanceLevelCalculation;
using namespace CatalogParts;

namespace {

QString writeText(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    return path;
}

} // namespace

TEST(ESafetySolutionCatalogTest, UniquePartsFollowTheCategoryAndTheFirstOfEachId)
{
    const struct
    {
        int category;
        std::vector<unsigned long> expected;
    } cases[] = {
        {Category4, {1, 2, 0, 0}},
        {Category2, {1, 2, 0, 0}},
        {Category1, {1, 2}},
        {CategoryB, {1, 2}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        EMechSafetySolution solution;
        solution.SetCategory(c.category);
        fill(solution.FirstChannel(), {1, 2});
        fill(solution.SecondChannel(), {1, 2, 0, 0});
        const std::vector<ESafetyChannelElement*> unique = solution.GetUniqueElements();
        EXPECT_EQ(idsOf(unique), c.expected);
        // The part of channel 1 stands for id 1.
        if (!unique.empty()) {
            EXPECT_EQ(unique.front(), &solution.FirstChannel().GetBlockLst().front().GetElementList().front());
        }
    }
}

TEST(ESafetySolutionCatalogTest, ALayoutIdGoesToEveryPartOfTheId)
{
    EMechSafetySolution solution;
    solution.SetCategory(Category3);
    fill(solution.FirstChannel(), {7, 8});
    fill(solution.SecondChannel(), {7, 9});
    EXPECT_EQ(solution.SetLayoutIdById(7, 4005), 2);
    EXPECT_EQ(solution.SetLayoutIdById(3, 4006), 0);
    for (ESafetyChannel* channel : {&solution.FirstChannel(), &solution.SecondChannel()})
        for (ESafetyChannelBlock& block : channel->GetBlockLst())
            for (ESafetyChannelElement& element : block.GetElementList())
                EXPECT_EQ(element.GetLayoutElementId(), element.GetId() == 7 ? 4005 : BElement::NoLayoutElement);
}

TEST(ESafetySolutionCatalogTest, ANewElectromechanicalSolutionHasItsKindAndBothChannels)
{
    EMechSafetySolution solution;
    EXPECT_EQ(solution.GetType(), ESafetySolution::Mechanical);
    EXPECT_EQ(solution.GetQentarType(), 55);
    EXPECT_EQ(solution.GetIECType(), -1);
    EXPECT_EQ(solution.IsMechanical(), 1);
    EXPECT_EQ(solution.GetFirstChannel(), &solution.FirstChannel());
    EXPECT_EQ(solution.GetSecondChannel(), &solution.SecondChannel());
    solution.SetCategory(Category2);
    EXPECT_EQ(solution.GetTestChannel(), &solution.SecondChannel());
    solution.SetCategory(Category3);
    EXPECT_EQ(solution.GetTestChannel(), nullptr);
    // A duplicate keeps its class and its parts.
    fill(solution.FirstChannel(), {4});
    const std::unique_ptr<ESafetySolution> copy = solution.Duplicate();
    auto* mechanical = dynamic_cast<EMechSafetySolution*>(copy.get());
    ASSERT_NE(mechanical, nullptr);
    EXPECT_EQ(idsOf(mechanical->GetUniqueElements()), (std::vector<unsigned long>{4}));
}

TEST(ESafetySolutionCatalogTest, SameArchitectureComparesIdsAndCountsBlockByBlock)
{
    EMechSafetySolution same;
    fill(same.FirstChannel(), {5, 6});
    fill(same.SecondChannel(), {6, 5});
    EXPECT_EQ(same.HaveChannelsIdenticalArchitecture(), 1);
    EMechSafetySolution other;
    fill(other.FirstChannel(), {5, 5});
    fill(other.SecondChannel(), {5, 6});
    EXPECT_EQ(other.HaveChannelsIdenticalArchitecture(), 0);
    other.SetCategory(Category1);
    EXPECT_EQ(other.ReplicateFirstChannelOnSecondChannel(), 0);
    EXPECT_EQ(other.HaveChannelsIdenticalArchitecture(), 0);
    other.SetCategory(Category4);
    EXPECT_EQ(other.ReplicateFirstChannelOnSecondChannel(), 1);
    EXPECT_EQ(other.HaveChannelsIdenticalArchitecture(), 1);
}

TEST(ESafetySolutionCatalogTest, ADeviceSortsItsSolutionsByKind)
{
    ESafetySolutionDevice device;
    ESafetySolution input(QStringLiteral("Light curtain"), {}, 'e', -1, ESafetySolution::Input, Category4, 1e-8, 0.0);
    input.SetValidations([] {
        ESSDValParamList tests;
        tests.push_back(test(3, "Interrupt"));
        return tests;
    }());
    device.Add(input);
    device.Add(ESafetySolution(QStringLiteral("STO"), {}, 'd', -1, ESafetySolution::Safety, Category3, 2e-8, 0.0));
    device.Add(ESafetySolution(QStringLiteral("Reset"), {}, 'c', -1, ESafetySolution::Reset, Category1, 0.0, 0.0));
    EXPECT_EQ(device.HaseSF(), 1);
    EXPECT_EQ(device.HasAnyElectronicSolution(), 1);
    EXPECT_EQ(device.HasAnyMechanicalSolution(), 0);

    ESafetySolutionDevice::SolutionList inputs;
    ASSERT_EQ(device.GetSolutionsbyType(inputs, ESafetySolution::Input), 1);
    EXPECT_EQ(inputs[0]->GetName(), QStringLiteral("Light curtain"));
    ASSERT_EQ(inputs[0]->GetValidations().size(), 1u);
    EXPECT_EQ(inputs[0]->GetValidations()[0]->Description, QStringLiteral("Interrupt"));
    EXPECT_NE(inputs[0]->GetValidations()[0].get(), device.GetAt(0)->GetValidations()[0].get());

    ESafetySolutionDevice mechanical;
    mechanical.Add(EMechSafetySolution());
    EXPECT_EQ(mechanical.HasAnyMechanicalSolution(), 1);
    EXPECT_EQ(mechanical.HasAnyElectronicSolution(), 0);
    EXPECT_EQ(mechanical.HaseSF(), 0);

    const struct
    {
        const char* path;
        bool relative;
        bool url;
    } paths[] = {{"", true, false},
                 {"..\\Cat\\a.png", true, false},
                 {"/opt/pictures/a.png", false, false},
                 {"https://example.com/a.png", false, true}};
    for (const auto& p : paths) {
        device.SetPicPath(QString::fromLatin1(p.path));
        EXPECT_EQ(device.IsPathRelative(), p.relative) << p.path;
        EXPECT_EQ(device.IsPathURL(), p.url) << p.path;
    }
}

// A catalog as the catalog editors write it, read back field by field.
TEST(ESafetySolutionCatalogTest, ACatalogFileReadsBackWithItsDevicesUnderTheirGUIDs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ESafetySolutionCatalog written;
    written.SetDescription(QStringLiteral("Safety relays"));
    written.SetVersion(2, 3, 1);
    ESafetySolutionDevice device;
    device.SetManufacturer(QStringLiteral("ACME"));
    device.SetDeviceName(QStringLiteral("SR-4"));
    device.SetModels(QStringLiteral("SR-4 / SR-4B"));
    device.SetPicPath(QStringLiteral("..\\Relays\\sr4.png"));
    ESafetySolution input(QStringLiteral("Light curtain"), QStringLiteral("Type 4"), 'e', 14, ESafetySolution::Input,
                          Category4, 1.5e-8, 2e-5);
    input.SetValidations([] {
        ESSDValParamList tests;
        tests.push_back(test(1, "Interrupt"));
        tests.push_back(test(2, "Muting"));
        return tests;
    }());
    device.Add(input);
    ESafetySolution safety(QStringLiteral("STO"), {}, 'd', -1, ESafetySolution::Safety, Category3, 2e-8, 0.0);
    safety.AddParam({QStringLiteral("Speed"), QStringLiteral("mm/s"), 7.0, 1.0, 250.0});
    device.Add(safety);
    ESafetySolution reset(QStringLiteral("Reset"), {}, 'c', -1, ESafetySolution::Reset, Category1, 0.0, 0.0);
    reset.EnablePLData(0);
    device.Add(reset);
    EMechSafetySolution mechanical;
    mechanical.SetName(QStringLiteral("Door"));
    mechanical.SetCategory(Category3);
    ESafetyChannelBlock block;
    block.AddElement(part(1, "Switch", 31, true));
    mechanical.FirstChannel().AddBlock(block);
    mechanical.SecondChannel().AddBlock(block);
    device.Add(mechanical);
    ASSERT_EQ(written.Add(device), 1);
    const QString path = dir.filePath(QStringLiteral("relays.esc"));
    ASSERT_EQ(written.WriteXML(path), 1);

    ESafetySolutionCatalog read;
    ASSERT_EQ(read.Load(path), 1);
    EXPECT_EQ(read.GetDescription(), QStringLiteral("Safety relays"));
    EXPECT_EQ(read.GetVersion(), QStringLiteral("2.3.1"));
    EXPECT_EQ(read.GetFormatVersion(), QStringLiteral("2.0"));
    EXPECT_EQ(read.GetPath(), dir.path());
    ASSERT_EQ(read.GetCount(), 1);
    const QUuid guid = written.GetCollectionPtr().begin()->first;
    const ESafetySolutionDevice* loaded = read.FindDeviceById(guid);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(read.FindDeviceById(QUuid::createUuid()), nullptr);
    EXPECT_EQ(loaded->GetManufacturer(), QStringLiteral("ACME"));
    EXPECT_EQ(loaded->GetModels(), QStringLiteral("SR-4 / SR-4B"));
    EXPECT_EQ(loaded->GetPicPath(), QStringLiteral("..\\Relays\\sr4.png"));
    ASSERT_EQ(loaded->GetCount(), 4);

    const ESafetySolution& curtain = *loaded->GetAt(0);
    EXPECT_EQ(curtain.GetName(), QStringLiteral("Light curtain"));
    EXPECT_EQ(curtain.GetDocumentation(), QStringLiteral("Type 4"));
    EXPECT_EQ(curtain.GetType(), ESafetySolution::Input);
    EXPECT_EQ(curtain.GetQentarType(), 14);
    EXPECT_EQ(curtain.GetPL(), 'e');
    EXPECT_EQ(curtain.GetCategory(), Category4);
    EXPECT_DOUBLE_EQ(curtain.GetDirectPFh(), 1.5e-8);
    EXPECT_DOUBLE_EQ(curtain.GetPFDd(), 2e-5);
    ASSERT_EQ(curtain.GetValidations().size(), 2u);
    EXPECT_EQ(curtain.GetValidations()[1]->Description, QStringLiteral("Muting"));
    EXPECT_EQ(curtain.GetValidations()[1]->TestNum, 2);

    ASSERT_EQ(loaded->GetAt(1)->GetParams().size(), 1u);
    EXPECT_EQ(loaded->GetAt(1)->GetParams()[0].Units, QStringLiteral("mm/s"));
    EXPECT_DOUBLE_EQ(loaded->GetAt(1)->GetParams()[0].MaxValue, 250.0);
    // Without PL data nothing of the PL was written: the defaults come back.
    EXPECT_EQ(loaded->GetAt(2)->HasPLData(), 0);
    EXPECT_EQ(loaded->GetAt(2)->GetCategory(), ESafetySolution().GetCategory());

    auto* door = dynamic_cast<EMechSafetySolution*>(loaded->GetAt(3));
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->GetName(), QStringLiteral("Door"));
    EXPECT_EQ(door->GetCategory(), Category3);
    const std::vector<ESafetyChannelElement*> parts = door->GetUniqueElements();
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0]->GetName(), QStringLiteral("Switch"));
    EXPECT_EQ(parts[0]->GetQentarType(), 31);
    EXPECT_TRUE(parts[0]->IsLinkingAllowed());
    EXPECT_EQ(door->SecondChannel().GetBlockCount(), 1);
}

// A device is filed under a new identifier of the current source; one the catalog holds already,
// or a null one, files nothing.
TEST(ESafetySolutionCatalogTest, AddedDevicesAreFiledUnderNewIdentifiers)
{
    struct RepeatingSource : IGuidSource
    {
        QUuid guid;
        QUuid NewGuid() override { return guid; }
    };
    const ScopedClockAndGuids counted;
    ESafetySolutionCatalog catalog;
    ESafetySolutionDevice device;
    device.SetDeviceName(QStringLiteral("SR-4"));
    ASSERT_EQ(catalog.Add(device), 1);
    ASSERT_EQ(catalog.Add(device), 1);
    ASSERT_NE(catalog.FindDeviceById(ScopedClockAndGuids::Guid(2)), nullptr);
    EXPECT_EQ(catalog.FindDeviceById(ScopedClockAndGuids::Guid(1))->GetDeviceName(), QStringLiteral("SR-4"));

    RepeatingSource repeating;
    for (const QUuid& guid : {ScopedClockAndGuids::Guid(1), QUuid()}) {
        repeating.guid = guid;
        IGuidSource* const counting = IGuidSource::SetCurrent(&repeating);
        EXPECT_EQ(catalog.Add(device), 0) << qPrintable(guid.toString());
        IGuidSource::SetCurrent(counting);
        EXPECT_EQ(catalog.GetCount(), 2);
    }
}

TEST(ESafetySolutionCatalogTest, AFileThatCannotBeReadLeavesAnEmptyCatalog)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray texts[] = {"", "not xml", "<?xml version=\"1.0\"?><Other/>",
                                "<?xml version=\"1.0\"?><ESafetySolutionCatalog><ESSDevices><mapValue>"};
    int index = 0;
    for (const QByteArray& text : texts) {
        SCOPED_TRACE(text.constData());
        ESafetySolutionCatalog catalog;
        catalog.Add(ESafetySolutionDevice());
        const QString path = writeText(dir, QStringLiteral("bad%1.esc").arg(index++), text);
        ASSERT_FALSE(path.isEmpty());
        EXPECT_EQ(catalog.Load(path), 0);
        EXPECT_EQ(catalog.GetCount(), 0);
    }
    ESafetySolutionCatalog catalog;
    EXPECT_EQ(catalog.Load(dir.filePath(QStringLiteral("missing.esc"))), 0);
    EXPECT_EQ(catalog.Load(QString()), 0);
}

// An older catalog file: no versions, and an electromechanical solution of category 3 whose
// second channel was left out as the same as the first.
TEST(ESafetySolutionCatalogTest, AnOlderCatalogReadsAsVersion100AndGetsItsSecondChannelBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = writeText(dir, QStringLiteral("old.esc"), R"(<?xml version="1.0" encoding="utf-8"?>
<ESafetySolutionCatalog>
  <Description>Guards</Description>
  <ESSDevices>
    <mapValue>
      <KeyItem>05EA2285-9C31-4747-B2AF-C4BF934AAF92</KeyItem>
      <itemValue Class="ESafetySolutionDevice">
        <DeviceName>Door lock</DeviceName>
        <ESSSolutions>
          <itemValue Class="EMechSafetySolution">
            <Name>Door</Name>
            <Category>3</Category>
            <Channel1>
              <Block Class="ESafetyChannelBlock">
                <Elements>
                  <Element Class="ESafetyChannelElement">
                    <Name>Switch</Name>
                    <Id>4</Id>
                    <QentarType>31</QentarType>
                    <AllowLinking>true</AllowLinking>
                  </Element>
                </Elements>
              </Block>
            </Channel1>
            <HasSameSecondChArchitecture>1</HasSameSecondChArchitecture>
          </itemValue>
        </ESSSolutions>
      </itemValue>
    </mapValue>
  </ESSDevices>
</ESafetySolutionCatalog>
)");
    ASSERT_FALSE(path.isEmpty());
    ESafetySolutionCatalog catalog;
    ASSERT_EQ(catalog.Load(path), 1);
    EXPECT_EQ(catalog.GetVersion(), QStringLiteral("1.0.0"));
    EXPECT_EQ(catalog.GetFormatVersion(), QStringLiteral("1.0"));
    const ESafetySolutionDevice* device =
        catalog.FindDeviceById(QUuid(QStringLiteral("{05EA2285-9C31-4747-B2AF-C4BF934AAF92}")));
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->GetDeviceName(), QStringLiteral("Door lock"));
    ASSERT_EQ(device->GetCount(), 1);
    auto* door = dynamic_cast<EMechSafetySolution*>(device->GetAt(0));
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->GetType(), ESafetySolution::Mechanical);
    EXPECT_EQ(door->GetQentarType(), 55);
    ASSERT_EQ(door->SecondChannel().GetBlockCount(), 1);
    const ESafetyChannelElement& copied = door->SecondChannel().GetBlockLst().front().GetElementList().front();
    EXPECT_EQ(copied.GetName(), QStringLiteral("Switch"));
    EXPECT_EQ(copied.GetId(), 4u);
    EXPECT_TRUE(copied.IsLinkingAllowed());
    EXPECT_EQ(device->HasAnyMechanicalSolution(), 1);
}

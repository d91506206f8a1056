#include "CatalogParts.h"
#include "TestData.h"

#include "productdb/catalog/EMechSafetySolution.h"
#include "productdb/catalog/ESafetySolutionDevice.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ESDCatalogData;
using namespace PerformanceLevelCalculation;
using namespace CatalogParts;

namespace {

std::vector<QString> namesOf(const ESafetyChannel& channel)
{
    std::vector<QString> names;
    for (const ESafetyChannelBlock& block : channel.GetBlockLst())
        for (const ESafetyChannelElement& element : block.GetElementList())
            names.push_back(element.GetName());
    return names;
}

// The solution written alone in a device file and read back; the file's text beside it.
struct RoundTrip
{
    std::unique_ptr<ESafetySolution> read;
    QByteArray text;
};

RoundTrip writeAndRead(const EMechSafetySolution& solution)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("device.xml"));
    ESafetySolutionDevice device;
    device.Add(solution);
    if (!dir.isValid() || !device.Save(path))
        return {};
    ESafetySolutionDevice back;
    if (!back.Open(path) || back.GetCount() != 1)
        return {};
    return {back.GetAt(0)->Duplicate(), fileBytes(path)};
}

} // namespace

TEST(EMechSafetySolutionTest, TheTestChannelFollowsTheCategory)
{
    EMechSafetySolution solution;
    solution.SetCategory(Category2, 0);
    EXPECT_EQ(solution.GetTestChannel(), &solution.SecondChannel());
    EXPECT_EQ(solution.SecondChannel().IsTestCh(), 1);
    solution.SetCategory(Category3, 0);
    EXPECT_EQ(solution.GetTestChannel(), nullptr);
    EXPECT_EQ(solution.SecondChannel().IsTestCh(), 0);
    EXPECT_EQ(solution.GetCategory(), Category3);
}

TEST(EMechSafetySolutionTest, UsedIdsFollowTheCategoryAndAChannelGivesAllOfItsIds)
{
    const struct
    {
        int category;
        std::set<unsigned long> expected;
    } cases[] = {{Category1, {0, 1, 2}}, {CategoryB, {0, 1, 2}}, {Category2, {0, 1, 2, 3}}, {Category4, {0, 1, 2, 3}},
                 {-1, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        EMechSafetySolution solution;
        solution.SetCategory(c.category, 0);
        fill(solution.FirstChannel(), {1, 2, 0});
        fill(solution.SecondChannel(), {3, 1});
        EXPECT_EQ(solution.GetUsedIds(), c.expected);
        EXPECT_EQ(EMechSafetySolution::GetChannelUsedIds(solution.SecondChannel()), (std::set<unsigned long>{1, 3}));
    }
}

TEST(EMechSafetySolutionTest, ElementsOfAnIdAreDeletedAndLinkedInBothChannels)
{
    EMechSafetySolution solution;
    solution.SetCategory(Category3, 0);
    fill(solution.FirstChannel(), {7, 8});
    fill(solution.SecondChannel(), {9, 7});
    EXPECT_EQ(solution.EnableLinkageOfElementById(7, true), 2);
    EXPECT_EQ(solution.EnableLinkageOfElementById(8, true, solution.SecondChannel()), 0);
    EXPECT_EQ(solution.GetCountOfLinkableElements(), 2);
    EXPECT_EQ(EMechSafetySolution::GetCountOfLinkableElements(solution.FirstChannel()), 1);
    EXPECT_EQ(EMechSafetySolution::GetCountOfIds(7, solution.SecondChannel().GetBlockLst().front()), 1);

    EXPECT_EQ(solution.DeleteElementById(7), 2);
    EXPECT_EQ(solution.DeleteElementById(7), 0);
    EXPECT_EQ(idsOf(solution.GetUniqueElements()), (std::vector<unsigned long>{8, 9}));
    EXPECT_EQ(solution.GetCountOfLinkableElements(), 0);
    EXPECT_EQ(EMechSafetySolution::DeleteElementByIdFromCh(9, solution.FirstChannel()), 0);
    EXPECT_EQ(EMechSafetySolution::DeleteElementByIdFromCh(9, solution.SecondChannel()), 1);

    std::set<unsigned long> ids{8};
    std::vector<ESafetyChannelElement*> unique;
    fill(solution.SecondChannel(), {8, 4, 0});
    EXPECT_EQ(EMechSafetySolution::GetChUniqueElements(ids, unique, solution.SecondChannel()), 2);
    EXPECT_EQ(idsOf(unique), (std::vector<unsigned long>{4, 0}));

    solution.EmptyChannels();
    EXPECT_EQ(solution.FirstChannel().GetBlockCount() + solution.SecondChannel().GetBlockCount(), 0);
}

// Channel 2 is left out of the file only when a reader rebuilds it whole; whatever the
// file holds, the solution comes back with both channels as they were.
TEST(EMechSafetySolutionTest, BothChannelsSurviveAWriteAndARead)
{
    const struct
    {
        const char* what;
        int category;
        const char* secondName;
        double secondMTTFd;
        const char* secondDocumentation;
        bool channel2Written;
    } cases[] = {
        {"category 3, the same", Category3, "Part", 3.0, "", false},
        {"category 4, the same", Category4, "Part", 3.0, "", false},
        {"category 3, another name", Category3, "Other", 3.0, "", true},
        {"category 3, another MTTFd", Category3, "Part", 40.0, "", true},
        {"category 4, another documentation", Category4, "Part", 3.0, "Spare", true},
        {"category 1, the same", Category1, "Part", 3.0, "", true},
        {"category 1, another name", Category1, "Other", 3.0, "", true},
        {"category 2, the same", Category2, "Part", 3.0, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EMechSafetySolution solution;
        solution.SetCategory(c.category, 0);
        fill(solution.FirstChannel(), {1, 2});
        ESafetyChannelBlock block;
        block.AddElement(part(1, "Part"));
        ESafetyChannelElement second = part(2, c.secondName);
        second.SetMTTFdDirect(c.secondMTTFd);
        second.SetDocumentation(QString::fromLatin1(c.secondDocumentation));
        block.AddElement(second);
        solution.SecondChannel().AddBlock(block);

        const RoundTrip trip = writeAndRead(solution);
        ASSERT_NE(trip.read, nullptr);
        EXPECT_EQ(trip.text.contains("<Channel2>"), c.channel2Written);
        auto* read = dynamic_cast<EMechSafetySolution*>(trip.read.get());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(namesOf(read->SecondChannel()), namesOf(solution.SecondChannel()));
        ASSERT_EQ(read->SecondChannel().GetElementCount(), 2);
        const ESafetyChannelElement& back = read->SecondChannel().GetBlockLst().front().GetElementList().back();
        EXPECT_DOUBLE_EQ(back.GetMTTFdDirect(), c.secondMTTFd);
        EXPECT_EQ(back.GetDocumentation(), QString::fromLatin1(c.secondDocumentation));
        EXPECT_EQ(read->HaveChannelsIdenticalContent(), solution.HaveChannelsIdenticalContent());
    }
}

TEST(EMechSafetySolutionTest, ASolutionReadFromAFileHasTheElectromechanicalKind)
{
    EMechSafetySolution solution;
    solution.SetCategory(Category1, 0);
    solution.SetQentarType(12);
    solution.SetIECType(3);
    solution.SetType(ESafetySolution::Input);
    const RoundTrip trip = writeAndRead(solution);
    ASSERT_NE(trip.read, nullptr);
    EXPECT_EQ(trip.read->GetType(), ESafetySolution::Mechanical);
    EXPECT_EQ(trip.read->GetQentarType(), 55);
    EXPECT_EQ(trip.read->GetIECType(), -1);
}

#include "GraphicModelTestSupport.h"
#include "PLTestObjects.h"

#include "platform/CArchive.h"
#include "riskdata/CAccessPoints.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <list>
#include <set>

using namespace PerformanceLevelCalculation;
using GraphicModelTestSupport::directSubsystem;
using GraphicModelTestSupport::gfxBlock;
using GraphicModelTestSupport::mapKeys;
using GraphicModelTestSupport::safetyFunction;

namespace {

// A subsystem of the category given whose channels hold one block each with the ids.
SubsistemaPLGfx subsystemWith(sbCategories category, std::initializer_list<long> first,
                              std::initializer_list<long> second, std::initializer_list<long> test)
{
    SubsistemaPLGfx s;
    s.SetCategory(category);
    const auto fill = [](SCanalPLGfx& channel, std::initializer_list<long> ids) {
        if (ids.size())
            channel.AddBlock(gfxBlock(QStringLiteral("B"), ids));
    };
    fill(*s.GetFirstChannelGfx(), first);
    fill(*s.GetRealSecondChannel(), second);
    fill(*s.GetTestChannelGfx(), test);
    return s;
}

ElementMap elementMap(std::initializer_list<long> ids)
{
    ElementMap elements;
    for (long id : ids)
        elements.emplace(id, PLTestObjects::element(QStringLiteral("E%1").arg(id), 100));
    return elements;
}

std::vector<QString> names(const std::vector<BElement*>& elements)
{
    std::vector<QString> found;
    for (const BElement* e : elements)
        found.push_back(e->GetName());
    return found;
}

// A direct subsystem standing on element 1, which a subsystem added to a model must name.
SubsistemaPLGfx directOnFirstElement(const QString& name, char pl, double pfh)
{
    SubsistemaPLGfx s = directSubsystem(name, pl, pfh);
    s.SetDirectElementRef(1);
    return s;
}

} // namespace

// ---- the diagram: ids, copies, insertion

TEST(GraphicDiagram, IdSequencesArePerMapAndRestartAfterDeleteAll)
{
    CPLDiagramData diagram;
    EXPECT_EQ(diagram.GetElementIdGen().GetId(), 1u);
    EXPECT_EQ(diagram.GetElementIdGen().GetId(), 2u);
    diagram.GetMapOfElements().emplace(1, BElement());
    EXPECT_EQ(diagram.AddSubsystem(directOnFirstElement(QStringLiteral("A"), 'd', 1e-7)), 1);
    EXPECT_EQ(diagram.AddSubsystem(directOnFirstElement(QStringLiteral("B"), 'd', 1e-7)), 2);
    EXPECT_EQ(diagram.GetSafetyFunctionIdGen().GetId(), 1u);
    ASSERT_EQ(diagram.InsertSFPair(1, safetyFunction(QStringLiteral("SF"), 'd', 10, {1, 2})), 1);

    diagram.DeleteAll();
    EXPECT_EQ(diagram.GetElCount() + diagram.GetSBCount() + diagram.GetSFCount(), 0);
    EXPECT_EQ(diagram.GetElementIdGen().GetId(), 1u);
    EXPECT_EQ(diagram.GetSubsystemIdGen().GetId(), 1u);
    EXPECT_EQ(diagram.GetSafetyFunctionIdGen().GetId(), 1u);
}

TEST(GraphicDiagram, AddSubsystemGivesBackTheIdOfAFailedInsertion)
{
    CPLDiagramData diagram;
    diagram.GetMapOfElements().emplace(1, BElement());
    ASSERT_EQ(diagram.InsertSBPair(1, directSubsystem(QStringLiteral("Held"), 'c', 1e-6)), 1);
    EXPECT_EQ(diagram.InsertSBPair(1, directSubsystem(QStringLiteral("Other"), 'e', 1e-8)), 0);

    EXPECT_EQ(diagram.AddSubsystem(directOnFirstElement(QStringLiteral("New"), 'd', 1e-7)), 0);
    EXPECT_FALSE(diagram.GetSubsystemIdGen().FindId(1));
    EXPECT_EQ(diagram.GetMapOfSubsystems().at(1).GetName(), QStringLiteral("Held"));
    EXPECT_EQ(diagram.GetSBCount(), 1);
    // An id inserted by hand is the inserter's to mark.
    diagram.GetSubsystemIdGen().MarkID(1);
    EXPECT_EQ(diagram.AddSubsystem(directOnFirstElement(QStringLiteral("New"), 'd', 1e-7)), 2);
    EXPECT_EQ(diagram.GetMapOfSubsystems().at(2).GetName(), QStringLiteral("New"));
}

TEST(GraphicDiagram, InsertedFunctionsGoLastOnTheirAccessPoint)
{
    CPLDiagramData diagram;
    EXPECT_EQ(diagram.InsertSFPair(10, safetyFunction(QStringLiteral("A"), 'c', 1, {}, 7)), 1);
    EXPECT_EQ(diagram.InsertSFPair(11, safetyFunction(QStringLiteral("B"), 'c', 1, {}, 7)), 1);
    FuncDataPLGfx placed = safetyFunction(QStringLiteral("C"), 'c', 1, {}, 7);
    placed.SetApOrder(5);
    EXPECT_EQ(diagram.InsertSFPair(12, placed), 1);
    EXPECT_EQ(diagram.InsertSFPair(13, safetyFunction(QStringLiteral("D"), 'c', 1, {}, 7)), 1);
    EXPECT_EQ(diagram.InsertSFPair(14, safetyFunction(QStringLiteral("E"), 'c', 1, {}, 8)), 1);
    EXPECT_EQ(diagram.InsertSFPair(14, safetyFunction(QStringLiteral("F"), 'c', 1, {}, 8)), 0);

    std::vector<unsigned> orders;
    for (const auto& [id, function] : diagram.GetSafetyFunctionMap())
        orders.push_back(function.GetApOrder());
    EXPECT_EQ(orders, (std::vector<unsigned>{1, 2, 5, 6, 1}));
    EXPECT_EQ(diagram.GetSafetyFunctionMap().at(14).GetName(), QStringLiteral("E"));
}

TEST(GraphicDiagram, CopyTakesMapsSequencesAndPointersButNotThePrefix)
{
    CPLDiagramData source;
    RisksAssessmentSpace::CAccessPoints accessPointList;
    RisksAssessmentSpace::CAccessPoints* accessPoints = &accessPointList;
    LayoutMatrixSpace::CLayoutObjectList objects;
    source.SetAccessPointArray(accessPoints);
    source.SetLayoutElementList(&objects);
    const QString prefix = QStringLiteral("R1_");
    source.SetPrefixLabelForReplication(&prefix);
    source.GetMapOfElements().emplace(source.GetElementIdGen().GetId(), BElement());
    source.AddSubsystem(directOnFirstElement(QStringLiteral("S"), 'd', 1e-7));
    FuncDataPLGfx function = safetyFunction(QStringLiteral("F"), 'd', 1, {1}, 3);
    function.SetApOrder(4);
    source.InsertSFPair(source.GetSafetyFunctionIdGen().GetId(), function);

    for (int assign = 0; assign < 2; ++assign) {
        SCOPED_TRACE(assign ? "assignment" : "construction");
        CPLDiagramData target;
        if (assign)
            target = source;
        CPLDiagramData copy = assign ? target : CPLDiagramData(source);
        EXPECT_TRUE(copy.GetPrefixLabelForReplication().isEmpty());
        EXPECT_EQ(copy.GetAccessPointsArray(), accessPoints);
        EXPECT_EQ(copy.GetLayoutElementList(), &objects);
        EXPECT_EQ(mapKeys(copy.GetMapOfElements()), std::vector<long>{1});
        EXPECT_EQ(copy.GetMapOfSubsystems().at(1).GetName(), QStringLiteral("S"));
        EXPECT_EQ(copy.GetSafetyFunctionMap().at(1).GetApOrder(), 4u);
        EXPECT_EQ(copy.GetElementIdGen().GetId(), 2u);
        EXPECT_EQ(copy.GetSubsystemIdGen().GetId(), 2u);
        EXPECT_EQ(copy.GetSafetyFunctionIdGen().GetId(), 2u);
        EXPECT_FALSE(copy.GetDefaultPicture().GetBitmap().isNull());

        copy.GetMapOfSubsystems().at(1).SetName(QStringLiteral("Changed"));
        EXPECT_EQ(source.GetMapOfSubsystems().at(1).GetName(), QStringLiteral("S"));
    }
    source = source;
    EXPECT_EQ(source.GetPrefixLabelForReplication(), prefix);
    EXPECT_EQ(source.GetSFCount(), 1);
    source.SetPrefixLabelForReplication(nullptr);
    EXPECT_TRUE(source.GetPrefixLabelForReplication().isEmpty());
}

TEST(GraphicDiagram, DefaultPictureIsA128SquareIcon)
{
    const CPLDiagramData diagram;
    const QImage image = diagram.GetDefaultPicture().GetBitmap();
    EXPECT_EQ(image.size(), QSize(128, 128));
    EXPECT_NE(image.pixel(64, 64), image.pixel(2, 2));
    EXPECT_EQ(CPLDiagramData::GetDefaultEmptyName(), QStringLiteral("Empty_%04d"));
}

// ---- safety functions

namespace {

// A placed drive safety function with an identifier, two subsystems and one limit.
FuncDataPLGfx driveFunction()
{
    FuncDataPLGfx f = safetyFunction(QStringLiteral("Source"), 'd', 5, {1, 2}, 3);
    f.SetUUID(QStringLiteral("uuid-1"));
    f.SetProbSILW(2);
    f.SetApOrder(9);
    f.SetIEC61800Type(1);
    f.GetLimits().Add(safeLimitParam(0, 10, 1, QStringLiteral("Speed"), QStringLiteral("m/s")));
    return f;
}

} // namespace

TEST(GraphicSafetyFunction, CopyRules)
{
    FuncDataPLGfx source = driveFunction();

    struct Row
    {
        const char* name;
        int iecType, copySubsystems, copyCorvane;
        int limits;
        std::set<long> subsystems;
        QString uuid;
    };
    const Row rows[] = {
        {"not a drive function", FuncDataPLGfx::NoIEC61800Type, 1, 1, 0, {1, 2}, QStringLiteral("uuid-1")},
        {"drive function", 3, 1, 1, 1, {1, 2}, QStringLiteral("uuid-1")},
        {"without subsystems or identifier", 3, 0, 0, 1, {7}, QStringLiteral("own")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        source.SetIEC61800Type(row.iecType);
        FuncDataPLGfx target = safetyFunction(QStringLiteral("Target"), 'a', 1, {7}, 1);
        target.SetUUID(QStringLiteral("own"));
        target.SetApOrder(2);
        target.GetLimits().Add(safeLimitParam(1, 2, 0, QStringLiteral("Old"), QString()));
        target.Copy(source, row.copySubsystems, 0, row.copyCorvane);
        EXPECT_EQ(target.GetName(), QStringLiteral("Source"));
        EXPECT_EQ(target.GetProbSILW(), 2);
        EXPECT_EQ(target.GetAccessPointId(), 3);
        EXPECT_EQ(target.GetIEC61800Type(), row.iecType);
        EXPECT_EQ(target.GetApOrder(), 2u);
        ASSERT_EQ(target.GetLimits().GetCount(), row.limits);
        if (row.limits) {
            EXPECT_NE(target.GetLimits().GetAt(0), source.GetLimits().GetAt(0));
        }
        EXPECT_EQ(target.GetPLGfxSubsystems()->IdRefGetSet(), row.subsystems);
        EXPECT_EQ(*target.GetUUID(), row.uuid);
    }
}

TEST(GraphicSafetyFunction, CopyConstructionAndAssignment)
{
    const FuncDataPLGfx source = driveFunction();

    const FuncDataPLGfx copy(source);
    EXPECT_EQ(copy.GetApOrder(), 0u);
    EXPECT_EQ(*copy.GetUUID(), QStringLiteral("uuid-1"));
    EXPECT_EQ(copy.GetLimits().GetCount(), 1);
    EXPECT_EQ(copy.GetPLGfxSubsystems()->IdRefGetcount(), 2u);

    FuncDataPLGfx assigned;
    assigned.SetApOrder(4);
    assigned = source;
    EXPECT_EQ(assigned.GetApOrder(), 4u);
    EXPECT_EQ(assigned.GetAccessPointId(), 3);
    assigned.SetName(QStringLiteral("Kept"));
    assigned = static_cast<const FuncDataPLGfx*>(nullptr);
    assigned = &assigned;
    EXPECT_EQ(assigned.GetName(), QStringLiteral("Kept"));

    const FuncDataPLGfx placed(12, source, 0, 0);
    EXPECT_EQ(placed.GetAccessPointId(), 12);
    EXPECT_TRUE(placed.IsEmpty());
    EXPECT_FALSE(placed.HasComponents());
    EXPECT_TRUE(placed.GetUUID()->isEmpty());
    EXPECT_EQ(placed.GetLimits().GetCount(), 1);
}

TEST(GraphicSafetyFunction, SubsystemInterfacesFromTheContext)
{
    SubsystemMap subsystems;
    subsystems.emplace(1, directSubsystem(QStringLiteral("One"), 'd', 1e-7));
    subsystems.emplace(3, directSubsystem(QStringLiteral("Three"), 'c', 1e-6));
    FuncDataPLGfx function = safetyFunction(QStringLiteral("F"), 'd', 1, {3, 2, 1});

    EXPECT_TRUE(function.GetSubsystemInterfaces(0).empty());
    const auto interfaces = function.GetSubsystemInterfaces(FuncDataPLGfx::ContextOf(subsystems));
    ASSERT_EQ(interfaces.size(), 2u);
    EXPECT_EQ(interfaces[0], &subsystems.at(1));
    EXPECT_EQ(interfaces[1], &subsystems.at(3));

    EXPECT_EQ(function.SBExists(2), 1);
    EXPECT_EQ(function.SBExists(4), 0);
    LayoutMatrixSpace::CIdRefList others;
    others.IdRefAdd(5);
    EXPECT_EQ(function.SBExists(others), 0);
    others.IdRefAdd(3);
    EXPECT_EQ(function.SBExists(others), 1);
}

TEST(GraphicSafetyFunction, MinimumPL)
{
    SubsistemaPLGfx d = directSubsystem(QStringLiteral("d"), 'd', 1e-7);
    SubsistemaPLGfx b = directSubsystem(QStringLiteral("b"), 'b', 1e-5);
    SubsistemaPLGfx none = directSubsystem(QStringLiteral("-"), '-', 0);
    struct Row
    {
        std::vector<PLSubsystemInterface*> subsystems;
        char expected;
    };
    const Row rows[] = {
        {{}, '-'},
        {{&d}, 'd'},
        {{&d, &b}, 'b'},
        {{&b, nullptr, &d}, 'b'},
        {{&d, &none, &b}, '-'},
    };
    for (const Row& row : rows)
        EXPECT_EQ(FuncDataPLGfx::GetMinimunPL(row.subsystems), row.expected);
}

// ---- subsystems and channels

TEST(GraphicSubsystem, NewSubsystemDefaults)
{
    const SubsistemaPLGfx s;
    EXPECT_EQ(s.GetFirstChannelGfx()->IsTestCh(), 0);
    EXPECT_EQ(s.GetRealSecondChannel()->IsTestCh(), 0);
    EXPECT_EQ(s.GetTestChannelGfx()->IsTestCh(), 1);
    for (const SCanalPLGfx* channel : {s.GetFirstChannelGfx(), s.GetRealSecondChannel(), s.GetTestChannelGfx()})
        EXPECT_EQ(channel->GetMTTFd(), 3.0);
    EXPECT_EQ(s.GetPLFrom(), PLFromCategory);
    EXPECT_EQ(s.GetMTTFdFrom(), MTTFdFromChannels);
    EXPECT_EQ(s.GetDCFrom(), 0);
    EXPECT_EQ(s.GetDirectMTTFd(), 10.0);
    EXPECT_EQ(s.GetPLDirectNoBind(), QStringLiteral("a"));
    EXPECT_EQ(s.GetDirectElementRef(), SubsistemaPLGfx::NoDirectElement);
    EXPECT_EQ(s.GetPicture(), nullptr);
}

TEST(GraphicSubsystem, SecondChannelByCategory)
{
    SubsistemaPLGfx s;
    s.SetCategory(Category3);
    EXPECT_EQ(s.GetSecondChannelGfx(), s.GetRealSecondChannel());
    s.SetCategory(Category2);
    const SubsistemaPLGfx& constant = s;
    EXPECT_EQ(s.GetSecondChannel(), s.GetTestChannel());
    EXPECT_EQ(constant.GetSecondChannel(), constant.GetTestChannel());
    EXPECT_EQ(constant.GetSecondChannelGfx(), constant.GetTestChannelGfx());
    EXPECT_NE(constant.GetRealSecondChannel(), constant.GetTestChannelGfx());
}

TEST(GraphicSubsystem, ElementReferences)
{
    SubsistemaPLGfx s = subsystemWith(Category3, {3, 1}, {2}, {5});
    s.GetFirstChannelGfx()->AddBlock(gfxBlock(QStringLiteral("B2"), {4}));
    s.SetDirectElementRef(9);

    std::list<long> list{99};
    EXPECT_EQ(s.GetElementsRefs(list, 1), 7);
    EXPECT_EQ(list, (std::list<long>{99, 1, 3, 4, 2, 5, 9}));
    EXPECT_EQ(s.GetFirstChannelGfx()->GetElementsRefs(list, 0), 3);
    EXPECT_EQ(list, (std::list<long>{1, 3, 4}));
    std::set<long> set{1};
    EXPECT_EQ(s.GetElementsRefs(set, 0), 6);

    for (long id : {1, 2, 5, 9})
        EXPECT_EQ(s.IsElementRefOnSB(id), 1) << id;
    EXPECT_EQ(s.IsElementRefOnSB(6), 0);
    EXPECT_EQ(SubsistemaPLGfx().IsElementRefOnSB(SubsistemaPLGfx::NoDirectElement), 0);
    EXPECT_EQ(s.GetRealSecondChannel()->IsElementRefOnCh(2), 1);
    EXPECT_EQ(s.GetRealSecondChannel()->IsElementRefOnCh(1), 0);

    ElementMap elements = elementMap({1, 2, 4, 5});
    std::list<BElement*> found{nullptr};
    EXPECT_EQ(s.GetElementsLst(elements, found), 4);
    EXPECT_EQ(names({found.begin(), found.end()}),
              (std::vector<QString>{QStringLiteral("E1"), QStringLiteral("E4"), QStringLiteral("E2"), QStringLiteral("E5")}));
    EXPECT_EQ(SCanalPLGfx().GetElementsLst(elements, found), 0);
}

TEST(GraphicSubsystem, SingleReferenceSensorsAndSameComponent)
{
    struct Row
    {
        const char* name;
        SubsistemaPLGfx subsystem;
        int onlyOne;
        int sensors;
        int same;
    };
    SubsistemaPLGfx direct;
    direct.SetCategory(Category4);
    direct.SetDirectElementRef(4);
    SubsistemaPLGfx directOnChannels = subsystemWith(Category3, {1}, {1}, {});
    directOnChannels.SetPLFrom(PLDirect);
    const Row rows[] = {
        {"category 2 compares its test channel", subsystemWith(Category2, {1}, {}, {1}), 1, -1, 1},
        {"category 2 leaves its real second channel", subsystemWith(Category2, {1}, {1}, {}), 1, -1, 0},
        {"same element on both channels", subsystemWith(Category3, {1}, {1}, {}), 1, 0, 1},
        {"same element, PL given directly", directOnChannels, 1, 0, 0},
        {"two elements on one channel", subsystemWith(Category4, {1}, {1, 2}, {}), 0, 0, 0},
        {"different elements", subsystemWith(Category3, {1}, {3}, {}), 0, 1, 0},
        {"direct element outside the channels", direct, 1, 1, 0},
        {"no elements", subsystemWith(Category3, {}, {}, {}), 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.subsystem.HasOnlyOneElementRef(), row.onlyOne);
        EXPECT_EQ(row.subsystem.GetSensors(), row.sensors);
        EXPECT_EQ(row.subsystem.IsSameComponent(), row.same);
    }
}

TEST(GraphicSubsystem, CopyAssignmentAndBasicInfo)
{
    SubsistemaPLGfx source = subsystemWith(Category3, {1}, {2}, {});
    source.SetName(QStringLiteral("Source"));
    source.SetDirectElementRef(7);
    source.SetFuncValComment(QStringLiteral("checked"));

    SubsistemaPLGfx target = subsystemWith(CategoryB, {5}, {}, {});
    target.SetDirectElementRef(3);
    target = source;
    EXPECT_EQ(target.GetName(), QStringLiteral("Source"));
    EXPECT_EQ(target.GetCategory(), Category3);
    EXPECT_EQ(target.GetDirectElementRef(), 3);
    EXPECT_TRUE(target.GetFuncValComment().isEmpty());
    std::list<long> ids;
    target.GetElementsRefs(ids, 0);
    EXPECT_EQ(ids, (std::list<long>{1, 2, 3}));

    SubsistemaPLGfx appended = subsystemWith(CategoryB, {5}, {}, {});
    appended.Copy(source, 1);
    EXPECT_EQ(appended.GetDirectElementRef(), 7);
    EXPECT_EQ(appended.GetFuncValComment(), QStringLiteral("checked"));
    EXPECT_EQ(appended.GetFirstChannelGfx()->GetBlockCount(), 2);
    const SubsistemaPLGfx copied(source);
    EXPECT_EQ(copied.GetFirstChannelGfx()->GetBlockCount(), 1);
    EXPECT_EQ(copied.GetDirectElementRef(), 7);

    SubsistemaPLGfx basic = subsystemWith(CategoryB, {5}, {}, {});
    basic.SetName(QStringLiteral("Own"));
    basic.CopyBasicInfo(nullptr, 1);
    EXPECT_EQ(basic.GetName(), QStringLiteral("Own"));
    basic.CopyBasicInfo(&source, 0);
    EXPECT_EQ(basic.GetName(), QStringLiteral("Own"));
    EXPECT_EQ(basic.GetCategory(), Category3);
    EXPECT_EQ(basic.GetFirstChannelGfx()->GetBlockCount(), 1);
    EXPECT_EQ(basic.IsElementRefOnSB(5), 1);
}

TEST(GraphicChannel, AssignmentReplacesTheBlocks)
{
    SCanalPLGfx source;
    source.SetMTTFd(42);
    source.SetTrimmed(1);
    source.AddBlock(gfxBlock(QStringLiteral("S"), {1}));
    SCanalPLGfx target;
    target.SetTest(1);
    target.AddBlock(gfxBlock(QStringLiteral("T"), {2}));
    target = source;
    EXPECT_EQ(target.GetMTTFd(), 42);
    EXPECT_EQ(target.IsTrimmed(), 1);
    EXPECT_EQ(target.IsTestCh(), 0);
    std::set<long> ids;
    EXPECT_EQ(target.GetElementsRefs(ids, 0), 1);
    EXPECT_EQ(*ids.begin(), 1);
}

// ---- blocks

TEST(GraphicBlock, FromAStandardBlockKeepsTheDataOnly)
{
    Bloque standard = PLTestObjects::block(QStringLiteral("Valves"), {PLTestObjects::element(QStringLiteral("V1"), 50)});
    standard.SetMTTFdDirect(77);
    const BloquePLGfx block(standard);
    EXPECT_EQ(block.GetName(), QStringLiteral("Valves"));
    EXPECT_EQ(block.GetMTTFdDirect(), 77);
    EXPECT_EQ(block.IsEmpty(), 1);
    EXPECT_EQ(block.GetElementCount(), 0);

    BloquePLGfx copy = gfxBlock(QStringLiteral("Copy"), {1, 2});
    const BloquePLGfx fromInterface(static_cast<const PLCommonBlockInterface&>(copy));
    EXPECT_TRUE(fromInterface.GetSetOfElementRefs().empty());
    EXPECT_EQ(BloquePLGfx(copy).GetSetOfElementRefs(), (std::set<long>{1, 2}));
    EXPECT_EQ(copy.AddElementRefToBl(2), 0);
    EXPECT_EQ(copy.AddElementRefToBl(3), 1);
    EXPECT_EQ(copy.IsElementRefOnBl(3), 1);
    copy.DeleteElements();
    EXPECT_EQ(copy.IsEmpty(), 1);
    EXPECT_EQ(copy.PropagateLayoutId(5), 0);
}

TEST(GraphicBlock, ElementsThroughTheContext)
{
    ElementMap elements = elementMap({2, 3, 5});
    const long context = BloquePLGfx::ContextOf(elements);
    BloquePLGfx block = gfxBlock(QStringLiteral("B"), {5, 4, 3});
    EXPECT_EQ(names(block.GetBlockElements(context)), (std::vector<QString>{QStringLiteral("E3"), QStringLiteral("E5")}));
    EXPECT_TRUE(block.GetBlockElements(0).empty());
    EXPECT_EQ(static_cast<const BloquePLGfx&>(block).GetBlockElements(context).size(), 2u);
    EXPECT_EQ(block.GetFirstElement(context), &elements.at(3));
    EXPECT_EQ(block.GetFirstElement(0), nullptr);
    EXPECT_EQ(gfxBlock(QStringLiteral("Empty"), {}).GetFirstElement(context), nullptr);
    EXPECT_EQ(gfxBlock(QStringLiteral("Missing"), {1, 2}).GetFirstElement(context), nullptr);
}

TEST(GraphicBlock, VerifyComponentsLeavesTheVerdictToTheElements)
{
    ElementMap elements = elementMap({1, 2});
    elements.at(1).SetMT(10);
    elements.at(1).SetCorrect(0);
    elements.at(2).SetName(QString());
    BloquePLGfx block = gfxBlock(QStringLiteral("B"), {1, 2, 3});
    std::vector<SBError> errors;
    EXPECT_EQ(block.VerifyComponents(errors, 0), 1);
    EXPECT_TRUE(errors.empty());

    EXPECT_EQ(block.VerifyComponents(errors, BloquePLGfx::ContextOf(elements)), 1);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(elements.at(1).IsCorrect(), 1);
    EXPECT_EQ(elements.at(1).HasWarnings(), 1);
}

TEST(GraphicBlock, ArchiveRecord)
{
    BloquePLGfx written = gfxBlock(QStringLiteral("Block"), {12, 3});
    written.SetMTTFdDirect(44);
    written.SetMTTFdFrom(BlockMTTFdDirect);
    written.SetDCFrom(BlockDCDirect);
    written.SetDirectDC(90);
    written.SetMT(15);
    written.SetNotEnoughPL(QStringLiteral("PL c"));
    written.SetMaxDC(99);
    const BloquePLGfx empty = gfxBlock(QStringLiteral("Empty"), {});

    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        CArchive ar(&buffer, CArchive::store);
        written.Serialize(ar);
        BloquePLGfx(empty).Serialize(ar);
    }
    // The empty block's record ends on its zero count.
    EXPECT_TRUE(bytes.endsWith(QByteArray(4, '\0')));

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    BloquePLGfx read = gfxBlock(QStringLiteral("Stale"), {1});
    read.Serialize(ar);
    EXPECT_EQ(read.GetName(), QStringLiteral("Block"));
    EXPECT_EQ(read.GetSetOfElementRefs(), (std::set<long>{3, 12}));
    EXPECT_EQ(read.GetMTTFdDirect(), 44);
    EXPECT_EQ(read.GetMTTFdFrom(), BlockMTTFdDirect);
    EXPECT_EQ(read.GetDirectDC(), 90);
    EXPECT_EQ(read.GetMT(), 15);
    EXPECT_EQ(read.GetNotEnoughPL(), QStringLiteral("PL c"));
    EXPECT_EQ(read.GetDCMax(), 99);
    read.Serialize(ar);
    EXPECT_TRUE(read.IsEmpty());
    EXPECT_TRUE(buffer.atEnd());
}

// ---- XML

TEST(GraphicDiagramXML, RoundTripThroughTheMemberMap)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diagram.xml"));

    CPLDiagramData written;
    written.GetMapOfElements().emplace(2, PLTestObjects::element(QStringLiteral("Switch"), 150));
    written.GetMapOfElements().emplace(7, PLTestObjects::element(QStringLiteral("Relay"), 40));
    SubsistemaPLGfx input = subsystemWith(Category3, {2}, {7}, {});
    input.SetName(QStringLiteral("Input"));
    written.InsertSBPair(4, input);
    written.InsertSBPair(1, directSubsystem(QStringLiteral("Logic"), 'e', 1e-8));
    FuncDataPLGfx drive = safetyFunction(QStringLiteral("SLS"), 'd', 100, {1, 4}, 6);
    drive.SetIEC61800Type(2);
    drive.GetLimits().Add(safeLimitParam(0, 0.25, 5, QStringLiteral("Speed"), QStringLiteral("m/s")));
    written.InsertSFPair(3, drive);
    written.InsertSFPair(5, safetyFunction(QStringLiteral("STO"), 'c', 10, {1}, 6));
    written.RegisterObjectClass(written);
    ASSERT_EQ(written.WriteXML(path), 1);

    CPLDiagramData read;
    read.InsertSFPair(9, safetyFunction(QStringLiteral("Stale"), 'a', 1, {}));
    read.GetMapOfElements().emplace(8, BElement());
    read.RegisterObjectClass(read);
    ASSERT_EQ(read.ReadXML(path), 1);

    EXPECT_EQ(mapKeys(read.GetMapOfElements()), (std::vector<long>{2, 7}));
    EXPECT_EQ(mapKeys(read.GetMapOfSubsystems()), (std::vector<long>{1, 4}));
    EXPECT_EQ(mapKeys(read.GetSafetyFunctionMap()), (std::vector<long>{3, 5}));
    EXPECT_EQ(read.GetMapOfElements().at(7).GetName(), QStringLiteral("Relay"));
    const SubsistemaPLGfx& readInput = read.GetMapOfSubsystems().at(4);
    EXPECT_EQ(readInput.GetName(), QStringLiteral("Input"));
    EXPECT_EQ(readInput.GetCategory(), Category3);
    std::list<long> ids;
    readInput.GetElementsRefs(ids, 0);
    EXPECT_EQ(ids, (std::list<long>{2, 7}));
    EXPECT_EQ(readInput.GetTestChannelGfx()->IsTestCh(), 1);
    const FuncDataPLGfx& readDrive = read.GetSafetyFunctionMap().at(3);
    EXPECT_EQ(readDrive.GetName(), QStringLiteral("SLS"));
    EXPECT_EQ(readDrive.GetAccessPointId(), 6);
    EXPECT_EQ(readDrive.GetIEC61800Type(), 2);
    EXPECT_EQ(readDrive.GetPLGfxSubsystems()->IdRefGetSet(), (std::set<long>{1, 4}));
    ASSERT_EQ(readDrive.GetLimits().GetCount(), 1);
    EXPECT_EQ(readDrive.GetLimits().GetAt(0)->GetMax(), 0.25);
    EXPECT_EQ(readDrive.GetLimits().GetAt(0)->GetUnits(), QStringLiteral("m/s"));
    // The order has no XML key: the functions are placed again as they come.
    EXPECT_EQ(readDrive.GetApOrder(), 1u);
    EXPECT_EQ(read.GetSafetyFunctionMap().at(5).GetApOrder(), 2u);

    for (quint32 id : {2u, 7u})
        EXPECT_TRUE(read.GetElementIdGen().FindId(id)) << id;
    for (quint32 id : {1u, 4u})
        EXPECT_TRUE(read.GetSubsystemIdGen().FindId(id)) << id;
    for (quint32 id : {3u, 5u})
        EXPECT_TRUE(read.GetSafetyFunctionIdGen().FindId(id)) << id;
    EXPECT_FALSE(read.GetElementIdGen().FindId(1));
    EXPECT_EQ(read.GetElementIdGen().GetId(), 1u);
}

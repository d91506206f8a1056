#include "GraphicModelFixture.h"
#include "QtPrinters.h"

#include "serialization/CPicture.h"

#include <QImage>

#include <iterator>
#include <list>
#include <map>
#include <utility>

using namespace PerformanceLevelCalculation;
using LayoutMatrixSpace::CIdRefList;

namespace {

using Entries = std::list<std::pair<long, QString>>;

CIdRefList idList(std::initializer_list<long> ids)
{
    CIdRefList list;
    for (long id : ids)
        list.IdRefAdd(id);
    return list;
}

} // namespace

// The fixture's subsystems named SB1 to SB8.
class GraphicModelLabelsTest : public GraphicModelTest
{
protected:
    GraphicModelLabelsTest()
    {
        for (auto& [id, subsystem] : model.GetMapOfSubsystems())
            subsystem.SetName(QStringLiteral("SB%1").arg(id));
    }

    void addElement(long id, long layoutId)
    {
        model.GetMapOfElements()[id].SetLayoutElementId(layoutId);
    }

    SubsistemaPLGfx& addNamed(long id, int category, std::initializer_list<long> first,
                              std::initializer_list<long> second, std::initializer_list<long> test = {})
    {
        SubsistemaPLGfx& subsystem = addSubsystem(id, category, first, second, test);
        subsystem.SetName(QStringLiteral("SB%1").arg(id));
        return subsystem;
    }
};

TEST_F(GraphicModelLabelsTest, BillOfMaterialsCountsDirectSubsystemsPerFunctionAndElementsPerReference)
{
    // Element 1 twice in subsystem 1 (its test channel too), element 4 shared by subsystems
    // 3 and 5, subsystem 7 on an element missing from the map, the direct subsystem 2 in
    // three functions, function 4 also naming a subsystem that does not exist.
    addSubsystem(1, Category3, {1}, {2}, {1});
    addSubsystem(5, Category1, {6}, {4});
    addSubsystem(7, Category1, {77}, {});
    addFunction(3, 1, {2});
    addFunction(4, 1, {2, 99});
    std::list<PLComponent> rows{{PLComponent::ElementType, 6, nullptr, nullptr, 1, 1}};

    EXPECT_EQ(model.BuildListOfComponents(rows), 10);

    const struct
    {
        int type;
        long id;
        int uses;
    } expected[] = {
        {PLComponent::ElementType, 6, 1}, // there before, neither found nor counted
        {PLComponent::ElementType, 1, 4},         {PLComponent::ElementType, 2, 2},
        {PLComponent::DirectSubsystemType, 2, 3}, {PLComponent::ElementType, 4, 2},
        {PLComponent::ElementType, 5, 1},         {PLComponent::ElementType, 6, 1},
        {PLComponent::ElementType, 7, 1},         {PLComponent::ElementType, 77, 1},
        {PLComponent::ElementType, 9, 1},
    };
    ASSERT_EQ(rows.size(), std::size(expected));
    auto row = rows.begin();
    for (const auto& e : expected) {
        SCOPED_TRACE(testing::Message() << "type " << e.type << " id " << e.id);
        const bool direct = e.type == PLComponent::DirectSubsystemType;
        EXPECT_EQ(row->ComponentType, e.type);
        EXPECT_EQ(row->ComponentId, e.id);
        EXPECT_EQ(direct ? row->SBRefCount : row->ElRefCount, e.uses);
        EXPECT_EQ(direct ? row->ElRefCount : row->SBRefCount, 1);
        if (row != rows.begin()) {
            EXPECT_EQ(row->Subsystem, direct ? model.GetSBById(e.id) : nullptr);
            EXPECT_EQ(row->Element, direct ? nullptr : model.GetElById(e.id));
        }
        ++row;
    }
}

TEST_F(GraphicModelLabelsTest, LabelsByKind)
{
    // Direct subsystem 9 has lost its element, so it stands on nothing.
    addNamed(9, Category1, {}, {}).SetPLFrom(PLDirect);
    model.GetSBById(9)->SetDirectElementRef(55);
    const struct
    {
        CPLDiagramData::typeOfSB kind;
        std::map<long, QString> labels;
    } cases[] = {
        {CPLDiagramData::SBInput, {{1, "Multicomponent: 01 - SB1"}, {3, "kept"}}},
        {CPLDiagramData::SBLogic, {{2, "20 - SB2"}, {3, "kept"}, {4, "Multicomponent: 04 - SB4"}}},
        {CPLDiagramData::SBOutput,
         {{3, "kept"}, {5, "Multicomponent: 05 - SB5"}, {6, "Multicomponent: 06 - SB6"}, {7, "Multicomponent: 07 - SB7"}}},
        {CPLDiagramData::SBNone, {{3, "kept"}, {8, "Multicomponent: 08 - SB8"}, {9, "<?" "?> - SB9"}}},
    };
    for (const auto& c : cases) {
        std::map<long, QString> labels{{3, QStringLiteral("kept")}};
        EXPECT_EQ(model.GetMapOfSubsystems(labels, c.kind), int(c.labels.size())) << "kind " << c.kind;
        EXPECT_EQ(labels, c.labels) << "kind " << c.kind;
    }
}

// Subsystem 3 stands alone on a PLC 12 inside the container 5, subsystem 4 on the IO module
// 22 in the container 40, the direct subsystem 2 on the PLC 20; subsystem 9 spans two
// layout elements and subsystem 10 stands on an element whose layout element is gone.
TEST_F(GraphicModelLabelsTest, ListOfSubsystemsLabelsTheirPlaceOnTheLayout)
{
    auto* container = new LayoutMatrixSpace::CLayoutContainer;
    place(container, 5, 7);
    auto* plc = new LayoutMatrixSpace::CLayoutPLC;
    setUp(plc, 12, 25);
    container->Add(plc);
    plc->SetContainer(container);
    addElement(11, 12);
    addElement(12, 99);
    addNamed(3, Category3, {11}, {11});
    referTo(3, 12);
    addNamed(9, Category1, {3, 4}, {});
    addNamed(10, Category1, {12}, {});

    const struct
    {
        bool withId;
        Entries entries;
    } cases[] = {
        {true,
         {{77, "there"}, {2, "02 - 20 - SB2"}, {3, "03 - 05.12 - SB3"}, {4, "04 - 40.22 - SB4"}, {9, "SB9"},
          {10, "10 - 99 - SB10"}}},
        {false, {{77, "there"}, {2, "20 - SB2"}, {3, "05.12 - SB3"}, {4, "40.22 - SB4"}, {9, "SB9"}, {10, "99 - SB10"}}},
    };
    for (const auto& c : cases) {
        Entries entries{{77, QStringLiteral("there")}};
        std::vector<long> unlabelled{77};
        EXPECT_EQ(model.GetListOfSubsystems(entries, CPLDiagramData::SBLogic, unlabelled, c.withId), 6);
        EXPECT_EQ(entries, c.entries) << "with id " << c.withId;
        EXPECT_EQ(unlabelled, (std::vector<long>{77, 9}));
    }
}

TEST_F(GraphicModelLabelsTest, NamesOfSubsystemsByIdUpToMaximum)
{
    model.GetSBById(4)->SetName(QString());
    const CIdRefList ids = idList({7, 5, 4, 3, 1, 99, 2});
    const CIdRefList none;
    const struct
    {
        const CIdRefList* ids;
        int maximum;
        QStringList names;
    } cases[] = {
        {&ids, 2, {"SB1", "SB2"}},
        {&ids, 4, {"SB1", "SB2", "SB3", "SB5"}},
        {&ids, 0, {"SB1", "SB2", "SB3", "SB5", "SB7"}},
        {&ids, -1, {"SB1", "SB2", "SB3", "SB5", "SB7"}},
        {&none, 2, {}},
        {nullptr, 2, {}},
    };
    for (const auto& c : cases) {
        QStringList names{QStringLiteral("old")};
        EXPECT_EQ(model.GetListOfSBNames(c.ids, names, c.maximum), c.names.size()) << "maximum " << c.maximum;
        EXPECT_EQ(names, c.names) << "maximum " << c.maximum;
    }
}

TEST_F(GraphicModelLabelsTest, LayoutNamesOfSubsystemAreCutAndJoinedByLine)
{
    // Subsystem 1 stands on the inputs 10 and 11 and on an element whose layout element is gone.
    addElement(11, 99);
    addSubsystem(1, Category3, {1, 11}, {2});
    layoutElement(10)->SetDescription(QStringLiteral("Emergency stop1"));
    layoutElement(11)->SetDescription(QStringLiteral("ab\ncdefghijklmn"));
    const struct
    {
        int maximum;
        QString names;
    } cases[] = {
        {10, "0010 - Emergen...\n0011 - abcdef...\n"},
        {15, "0010 - Emergency stop1\n0011 - abcdefghijklmn\n"},
        {14, "0010 - Emergency s...\n0011 - abcdefghij...\n"},
        {3, "0010 - ...\n0011 - ...\n"},
        {-5, "0010 - ...\n0011 - ...\n"},
    };
    for (const auto& c : cases) {
        QString names = QStringLiteral("old");
        EXPECT_EQ(model.GetAllLayoutNamesForSB(1, names, c.maximum), 3) << "maximum " << c.maximum;
        EXPECT_EQ(names, c.names) << "maximum " << c.maximum;
    }
    QString names = QStringLiteral("old");
    EXPECT_EQ(model.GetAllLayoutNamesForSB(77, names, 10), 0);
    EXPECT_TRUE(names.isEmpty());
}

TEST_F(GraphicModelLabelsTest, PicturesOfFunctionsThenElementsById)
{
    const CPicture picture(QImage(QSize(2, 2), QImage::Format_RGB32));
    ASSERT_EQ(model.GetSafetyFunctionById(2)->SetPicture(&picture), 1);
    ASSERT_EQ(model.GetElById(5)->SetPicture(&picture), 1);
    ASSERT_EQ(model.GetElById(2)->SetPicture(&picture), 1);
    std::vector<CPicture*> pictures{nullptr};

    EXPECT_EQ(model.GetAllPictures(pictures), 3u);

    EXPECT_EQ(pictures, (std::vector<CPicture*>{nullptr, model.GetSafetyFunctionById(2)->GetPicture(),
                                                model.GetElById(2)->GetPicture(), model.GetElById(5)->GetPicture()}));
    EXPECT_EQ(CPLDiagramData().GetAllPictures(pictures), 0u);
    EXPECT_EQ(pictures.size(), 4u);
}

namespace {

class ReleasingDiagram : public CPLDiagramData
{
public:
    using CPLDiagramData::FreeImageResources;
};

} // namespace

TEST(GraphicModelPictures, DefaultPictureIsReleasedOnce)
{
    ReleasingDiagram diagram;
    ASSERT_NE(diagram.GetDefaultPicture().GetHandle(), nullptr);
    diagram.FreeImageResources();
    EXPECT_EQ(diagram.GetDefaultPicture().GetHandle(), nullptr);
    diagram.FreeImageResources();
    EXPECT_EQ(diagram.GetDefaultPicture().GetHandle(), nullptr);
}

TEST(GraphicModelChecks, SafetyFunctionIdsAreCorrelativeWhenTheyRunFromOne)
{
    const struct
    {
        std::vector<long> ids;
        int correlative;
    } cases[] = {
        {{}, 1}, {{1}, 1}, {{1, 2, 3}, 1}, {{1, 2, 4}, 0}, {{2, 3}, 0}, {{2}, 0}, {{1, 3, 4, 5}, 0},
    };
    for (const auto& c : cases) {
        CPLDiagramData diagram;
        for (long id : c.ids)
            diagram.GetSafetyFunctionMap()[id];
        EXPECT_EQ(diagram.AreSFIdsCorrelative(), c.correlative) << testing::PrintToString(c.ids);
    }
}

#include "layout/CLayoutContainer.h"
#include "layout/CLayoutInputElement.h"
#include "modules/pldiagram/mapping/CLayoutElementToPLTemplate.h"
#include "modules/pldiagram/mapping/IMappingModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace MappingRulesTest {

using namespace PerformanceLevelCalculation;
using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutInputElement;
using LayoutMatrixSpace::CLayoutObjectList;
using Mapping = CComponentPLAssignation;

constexpr qint16 InputType = 3;
constexpr long ElementId = 12;
constexpr long CreatedId = 40;

// The graphic PL model as far as an application reaches it: what it was asked, and its answers.
struct FakeModel : IMappingModel
{
    long createAnswer = CreatedId;
    bool replaceAnswer = true;
    int creations = 0;
    std::vector<long> replaced;
    std::optional<Subsistema> lastData;

    long CreateSubsystem(long layoutId, Subsistema& data) override
    {
        EXPECT_EQ(layoutId, ElementId);
        ++creations;
        lastData.emplace().Copy(data, 0, 1, 1);
        return createAnswer;
    }
    bool ReplaceSubsystem(long subsystemId, Subsistema& data, long layoutId, int) override
    {
        EXPECT_EQ(layoutId, ElementId);
        replaced.push_back(subsystemId);
        lastData.emplace().Copy(data, 0, 1, 1);
        return replaceAnswer;
    }
};

std::unique_ptr<CLayoutInputElement> input(const QString& reference, const std::vector<long>& subsystems = {})
{
    auto element = std::make_unique<CLayoutInputElement>(InputType, -1);
    element->SetId(ElementId);
    element->SetReference(reference);
    element->SetDescription(QStringLiteral("Door switch"));
    element->SetDocumentation(QStringLiteral("old"));
    for (long id : subsystems)
        element->IdRefAdd(id);
    return element;
}

Mapping mapping(qint32 kind, qint32 condition, qint32 existing = Mapping::Overwrite)
{
    Mapping m;
    m.Kind = kind;
    m.Condition = condition;
    m.ExistingData = existing;
    m.SubsystemData.SetReference(QStringLiteral("SR-1"));
    m.SubsystemData.SetDocumentation(QStringLiteral("from subsystem"));
    m.ElementData.SetReference(QStringLiteral("EL-1"));
    m.PartNumbers = {QStringLiteral("P-1"), QStringLiteral("P-2")};
    m.Category = 3;
    return m;
}

std::vector<int> codes(const std::vector<MappingLogEntry>& log)
{
    std::vector<int> out;
    for (const MappingLogEntry& entry : log)
        out.push_back(entry.Code);
    return out;
}

TEST(MappingRules, AnUnconditionalMappingClosesItsType)
{
    CLayoutElementToPLTemplate plant;
    ASSERT_TRUE(plant.AddMapping(InputType, mapping(Mapping::KindSubsystem, Mapping::PartNumber)));
    ASSERT_TRUE(plant.AddMapping(InputType, mapping(Mapping::KindSubsystem, Mapping::Always)));
    EXPECT_FALSE(plant.AddMapping(InputType, mapping(Mapping::KindSubsystem, Mapping::PartNumber)));
    EXPECT_FALSE(plant.AddMapping(InputType, mapping(Mapping::KindElement, Mapping::Always)));
    EXPECT_TRUE(plant.AddMapping(InputType + 1, mapping(Mapping::KindElement, Mapping::Always)));
    ASSERT_EQ(plant.Mappings.count(InputType), 2u);
    EXPECT_EQ(plant.Mappings.find(InputType)->second.Condition, Mapping::PartNumber);

    // Found by type and identifier, removed by identifier alone.
    const QUuid id = plant.Mappings.find(InputType)->second.Identifier;
    Mapping found;
    EXPECT_TRUE(plant.FindMapping(InputType, id, found));
    EXPECT_FALSE(plant.FindMapping(InputType + 1, id, found));
    EXPECT_TRUE(plant.RemoveMapping(id));
    EXPECT_FALSE(plant.RemoveMapping(id));
}

struct RuleCase
{
    const char* what;
    std::vector<Mapping> mappings;
    QString reference;
    std::vector<long> subsystems;
    std::vector<int> codes;
    int processed;
    std::set<long> subsystemsAfter;
    QString documentationAfter;
    long createAnswer = CreatedId;
    bool replaceAnswer = true;
};

Mapping disabled(Mapping m)
{
    m.Enabled = 0;
    return m;
}

TEST(MappingRules, OutcomesOfAnApplication)
{
    const QString old = QStringLiteral("old");
    const QString applied = QStringLiteral("from subsystem");
    const RuleCase cases[] = {
        {"always, subsystem, new", {mapping(1, 0)}, "X", {}, {-2}, 1, {CreatedId}, applied},
        {"part number matches the subsystem's", {mapping(1, 1)}, "SR-1", {}, {-2}, 1, {CreatedId}, applied},
        {"part number differs", {mapping(1, 1)}, "SR-2", {}, {0}, 0, {}, old},
        // Element data without reliability values reach no PL: applied with a warning.
        {"element by the element's part number", {mapping(2, 1)}, "EL-1", {}, {1, -1}, 1, {CreatedId}, ""},
        {"element part number never falls back to the subsystem's", {mapping(2, 1)}, "SR-1", {}, {0}, 0, {}, old},
        {"part number list applies element data", {mapping(2, 2)}, "P-2", {}, {1, -1}, 1, {CreatedId}, ""},
        {"part number not listed", {mapping(2, 2)}, "P-3", {}, {0}, 0, {}, old},
        {"kind none", {mapping(0, 0)}, "X", {}, {0}, 0, {}, old},
        {"source links are never applied", {mapping(3, 0)}, "X", {}, {0}, 0, {}, old},
        {"keep existing data", {mapping(1, 0, Mapping::Keep)}, "X", {5}, {}, 1, {5}, old},
        {"overwrite existing data", {mapping(1, 0)}, "X", {5}, {-2}, 1, {5}, applied},
        {"two subsystems are not replaced", {mapping(1, 0)}, "X", {5, 6}, {5}, 1, {5, 6}, old},
        {"disabled mapping", {disabled(mapping(1, 0))}, "X", {}, {}, 0, {}, old},
        {"no subsystem made", {mapping(1, 0)}, "X", {}, {3}, 1, {}, old, 0},
        {"replacement refused", {mapping(1, 0)}, "X", {5}, {4}, 0, {5}, old, CreatedId, false},
        {"a failed condition, then one that holds", {mapping(1, 1), mapping(1, 0)}, "Q", {}, {0, -2}, 1, {CreatedId},
         applied},
    };
    for (const RuleCase& c : cases) {
        CLayoutElementToPLTemplate plant;
        for (const Mapping& m : c.mappings)
            ASSERT_TRUE(plant.AddMapping(InputType, m)) << c.what;
        auto element = input(c.reference, c.subsystems);
        FakeModel model;
        model.createAnswer = c.createAnswer;
        model.replaceAnswer = c.replaceAnswer;
        std::vector<MappingLogEntry> log;
        const CLayoutObjectList objects{element.get()};
        EXPECT_EQ(plant.ApplyToElements(1, objects, &model, log), c.processed) << c.what;
        EXPECT_EQ(codes(log), c.codes) << c.what;
        EXPECT_EQ(element->IdRefGetSet(), c.subsystemsAfter) << c.what;
        EXPECT_EQ(element->GetDocumentation(), c.documentationAfter) << c.what;
        for (const MappingLogEntry& entry : log) {
            EXPECT_EQ(entry.ElementId, ElementId) << c.what;
            EXPECT_EQ(entry.Element, element.get()) << c.what;
        }
    }
}

TEST(MappingRules, ModesFromElsewhereFollowThePreviousDecision)
{
    CLayoutElementToPLTemplate plant;
    ASSERT_TRUE(plant.AddMapping(InputType, mapping(1, 1, Mapping::Keep)));
    ASSERT_TRUE(plant.AddMapping(InputType, mapping(1, 1, 7)));
    auto element = input(QStringLiteral("SR-1"), {5});
    FakeModel model;
    std::vector<MappingLogEntry> log;
    EXPECT_EQ(plant.ApplyToElements(1, {element.get()}, &model, log), 1);
    EXPECT_TRUE(model.replaced.empty());

    CLayoutElementToPLTemplate overwriting;
    ASSERT_TRUE(overwriting.AddMapping(InputType, mapping(1, 1, Mapping::Overwrite)));
    ASSERT_TRUE(overwriting.AddMapping(InputType, mapping(1, 1, 7)));
    EXPECT_EQ(overwriting.ApplyToElements(1, {element.get()}, &model, log), 1);
    EXPECT_EQ(model.replaced, (std::vector<long>{5, 5}));
}

TEST(MappingRules, ContainersHandTheirElementsOneByOne)
{
    CLayoutElementToPLTemplate plant;
    ASSERT_TRUE(plant.AddMapping(InputType, mapping(1, 0)));
    CLayoutContainer container;
    container.SetId(70);
    auto* held = input(QStringLiteral("X")).release();
    container.Add(held);
    held->SetContainer(&container);
    auto* plain = new CLayoutElement(ElementId, 0, InputType, QStringLiteral("Lamp"), QString(), QString());
    container.Add(plain);
    plain->SetContainer(&container);

    FakeModel model;
    std::vector<MappingLogEntry> log;
    // The element that is no subsystem reference list does not count.
    EXPECT_EQ(plant.ApplyToElements(1, {&container, nullptr}, &model, log), 1);
    EXPECT_EQ(codes(log), (std::vector<int>{-3, -2, 2}));
    EXPECT_EQ(log[0].ElementId, 70);
    EXPECT_EQ(log[0].Severity, MappingLogEntry::Information);
    EXPECT_EQ(log[2].Severity, MappingLogEntry::Stop);
    EXPECT_EQ(held->IdRefGetSet(), std::set<long>{CreatedId});
}

TEST(MappingRules, ElementDataIsWrappedInASubsystemOfTheCategory)
{
    struct
    {
        int category;
        int channelsWithTheElement; // first, second, test
        int expected[3];
    } cases[] = {{0, 1, {1, 0, 0}}, {2, 2, {1, 0, 1}}, {3, 2, {1, 1, 0}}, {4, 2, {1, 1, 0}}};
    for (const auto& c : cases) {
        CLayoutElementToPLTemplate plant;
        Mapping m = mapping(2, 0);
        m.Category = c.category;
        m.ElementData.SetName(QStringLiteral("Switch"));
        ASSERT_TRUE(plant.AddMapping(InputType, m));
        auto element = input(QStringLiteral("X"));
        FakeModel model;
        std::vector<MappingLogEntry> log;
        EXPECT_EQ(plant.ApplyToElements(1, {element.get()}, &model, log), 1) << c.category;
        ASSERT_TRUE(model.lastData) << c.category;
        Subsistema& made = *model.lastData;
        EXPECT_EQ(made.GetCategory(), c.category);
        EXPECT_EQ(made.GetName(), QStringLiteral("Door switch"));
        const int counts[3] = {made.GetFirstCanal().GetElementCount(), made.GetRealSecondCanal().GetElementCount(),
                               made.GetTestCanal().GetElementCount()};
        EXPECT_EQ(std::vector<int>(counts, counts + 3), std::vector<int>(c.expected, c.expected + 3)) << c.category;
        std::list<BElement*> elements;
        made.GetFirstCanal().GetElementsLst(elements);
        ASSERT_EQ(elements.size(), 1u);
        EXPECT_EQ(elements.front()->GetLayoutElementId(), ElementId);
        EXPECT_EQ(elements.front()->GetName(), QStringLiteral("Switch"));
        if (c.category >= 2) {
            EXPECT_DOUBLE_EQ(made.GetDirectCCF(), 65.0) << c.category;
        }
    }
}

TEST(MappingRules, AnApplicationLeavesTheTemplateAsItWas)
{
    CLayoutElementToPLTemplate plant;
    ASSERT_TRUE(plant.AddMapping(InputType, mapping(1, 0)));
    const QUuid id = plant.Mappings.begin()->second.Identifier;
    auto element = input(QStringLiteral("X"));
    FakeModel model;
    std::vector<MappingLogEntry> log;
    plant.ApplyToElements(0, {element.get()}, &model, log);
    EXPECT_EQ(plant.Mappings.begin()->second.Identifier, id);
    EXPECT_TRUE(plant.Mappings.begin()->second.SubsystemData.GetName().isEmpty());
}

// A library link's part number is the device record's, as the program's libraries tell it.
TEST(MappingRules, ALibraryLinkMatchesByItsDevicesPartNumber)
{
    Mapping linked = mapping(Mapping::KindSourceLink, Mapping::PartNumber);
    linked.SourceLink = UniversalDb::CPLSourceLink(QStringLiteral("switches.xml"), QStringLiteral("Switches"),
                                                   QStringLiteral("1.0"), QStringLiteral("DEV-7"), 0);
    const auto element = input(QStringLiteral("P-77"));
    QString partNumber;

    const Mapping::PartNumberLookup programs = Mapping::SetPartNumberLookup({});
    EXPECT_FALSE(linked.GetMatchPartNo(partNumber)) << "without the libraries no part number is known";
    EXPECT_EQ(linked.Match(*element, 0), 0);

    Mapping::SetPartNumberLookup([](const UniversalDb::CPLSourceLink& link, QString& out) {
        if (link.GetDeviceVDMA() != QStringLiteral("DEV-7"))
            return false;
        out = QStringLiteral("P-77");
        return true;
    });
    ASSERT_TRUE(linked.GetMatchPartNo(partNumber));
    EXPECT_EQ(partNumber, QStringLiteral("P-77"));
    EXPECT_EQ(linked.Match(*element, 0), Mapping::KindSourceLink);
    EXPECT_EQ(linked.Match(*input(QStringLiteral("P-78")), 0), 0);
    EXPECT_EQ(linked.Match(*element, 1), 0);
    Mapping::SetPartNumberLookup(programs);
}

TEST(MappingRules, EveryCodeHasItsText)
{
    EXPECT_TRUE(MappingLogEntry::CodeText(-2).isEmpty());
    EXPECT_EQ(MappingLogEntry::CodeText(4), QStringLiteral("Could not replace existing PL data."));
    EXPECT_EQ(MappingLogEntry::CodeText(9), QStringLiteral("Unknow error code"));
    for (int code = 0; code <= 5; ++code)
        EXPECT_FALSE(MappingLogEntry::CodeText(code).isEmpty()) << code;
}

} // namespace MappingRulesTest

#include "document/CMovrekDoc.h"

#include "DocumentLayoutBuilder.h"
#include "DocumentTestHost.h"
#include "RecordingApp.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layout/CProductGenericData.h"

#include <QImage>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

using namespace LayoutMatrixSpace;

namespace {

using namespace LayoutFixtureTypes;

// The element types of the tests and the first ids the element-type table gives them.
constexpr qint16 OtherInputType = 9;

MatrixTableItem typeRow(int firstId)
{
    MatrixTableItem item;
    item.Codigo = firstId;
    return item;
}

const std::map<uint16_t, MatrixTableItem> ElementTypes = {
    {InputType, typeRow(1000)}, {OutputType, typeRow(2000)},    {LogicType, typeRow(3000)},
    {RelayType, typeRow(4000)}, {ContainerType, typeRow(5000)}, {PLCType, typeRow(6000)},
    {OtherInputType, typeRow(7000)}};

// The element-type table, its editor and the row store of the language database.
class IdsApp : public RecordingApp
{
public:
    std::map<uint16_t, MatrixTableItem> types = ElementTypes;
    std::vector<MatrixElementRow> storedRows;
    int storeResult = 1;
    int editorAnswer = MsgBox::IDOK;
    int editorRuns = 0;

    const std::map<uint16_t, MatrixTableItem>& GetLayoutElementsMap() const override { return types; }
    int UpdateMatrixElementData(const MatrixElementRow& row) override
    {
        storedRows.push_back(row);
        return storeResult;
    }
    int DoElementEditorDlg() override
    {
        ++editorRuns;
        return editorAnswer;
    }
};

std::set<long> operandIds(const CLayoutLogicBlock& block)
{
    CLogicBlockExpression::InputMap inputs;
    block.GetLogicExp().GetInputListAsNumbers(inputs);
    std::set<long> ids;
    for (const auto& entry : inputs)
        ids.insert(entry.first);
    return ids;
}

std::set<long> relayIds(const CLayoutSafetyRelay& relay)
{
    std::set<long> ids;
    for (const auto& [function, pairs] : relay.GetSFTable().GetTable()) {
        for (const auto& [input, output] : pairs) {
            ids.insert(input);
            ids.insert(output);
        }
    }
    return ids;
}

std::set<quint32> usedIds(CMovrekDoc& document, qint16 type)
{
    return document.GetLayoutIdGenerator().GetGenForType(type)->GetUsedIds();
}

void setExpression(CLayoutLogicBlock& block, const char* text)
{
    LogicParam offending;
    ASSERT_EQ(block.GetLogicExp().ParseStringToExpr(QString::fromLatin1(text), offending),
              CLogicBlockExpression::Parsed)
        << text;
}

struct DocumentIds : ::testing::Test
{
    DocumentIds() { CMovrekDoc::InitializeIdGenerator(document.GetLayoutIdGenerator(), ElementTypes, 0); }

    IdsApp app;
    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
};

// Inputs 1000, 1001 (with an OSSD) and 1002 inside a container, logic blocks and safety relays
// on the layout and inside the container, all naming the inputs by their ids:
//   1000 -> L3000 -> 2000, 1001 -> L3000 (carrying OSSD 1), 1001 -> 2001 (carrying OSSD 1),
//   1002 -> L3001 (in the container) -> 2000.
struct RenumberedLayout : DocumentIds
{
    RenumberedLayout()
    {
        in0 = &layout.place<CLayoutInputElement>(1000, InputType);
        in1 = &layout.place<CLayoutInputElement>(1001, InputType);
        in1->GetOSSDs().Add("DF01");
        box = &layout.place<CLayoutContainer>(5000, ContainerType);
        in2 = &layout.place<CLayoutInputElement>(1002, InputType, box);
        innerBlock = &layout.place<CLayoutLogicBlock>(3001, LogicType, box);
        innerRelay = &layout.place<CLayoutSafetyRelay>(4001, RelayType, box);
        out0 = &layout.place<CLayoutOutputElement>(2000, OutputType);
        out1 = &layout.place<CLayoutOutputElement>(2001, OutputType);
        block = &layout.place<CLayoutLogicBlock>(3000, LogicType);
        relay = &layout.place<CLayoutSafetyRelay>(4000, RelayType);

        layout.link(*in0, *block);
        layout.link(*in1, *block).ConnectOSDD(1001, 1);
        layout.link(*block, *out0);
        ossdLink = &layout.link(*in1, *out1);
        ossdLink->ConnectOSDD(1001, 1);
        layout.link(*in2, *innerBlock);
        layout.link(*innerBlock, *out0);

        setExpression(*block, "1000 AND 1001.DF01");
        setExpression(*innerBlock, "1002 OR 1000");
        block->SetValidStatus(1);
        innerBlock->SetValidStatus(1);
        relay->GetSFTable().Add(1, 1000, 2000);
        relay->GetSFTable().Add(1, 1002, 2001);
        innerRelay->GetSFTable().Add(2, 1001, 2000);
    }

    CLayoutInputElement* in0;
    CLayoutInputElement* in1;
    CLayoutInputElement* in2;
    CLayoutContainer* box;
    CLayoutLogicBlock* innerBlock;
    CLayoutSafetyRelay* innerRelay;
    CLayoutOutputElement* out0;
    CLayoutOutputElement* out1;
    CLayoutLogicBlock* block;
    CLayoutSafetyRelay* relay;
    CLayoutLink* ossdLink;
};

} // namespace

TEST_F(DocumentIds, TheGeneratorIsBuiltFromTheTableWithOrWithoutItsSequences)
{
    CIdGenerator& generator = document.GetLayoutIdGenerator();
    generator.MarkID(InputType, 1000);
    EXPECT_EQ(CMovrekDoc::InitializeIdGenerator(generator, {}, 0), 0);
    EXPECT_EQ(generator.FindId(1000), 1);

    // Keeping: a type the generator knows keeps its sequence, a new one starts at its first id.
    std::map<uint16_t, MatrixTableItem> changed = {{InputType, typeRow(1500)}, {12, typeRow(9000)}};
    EXPECT_EQ(CMovrekDoc::InitializeIdGenerator(generator, changed, 1), 1);
    EXPECT_EQ(generator.GetBaseId(InputType), 1000);
    EXPECT_EQ(generator.FindId(1000), 1);
    EXPECT_EQ(generator.GetBaseId(12), 9000);
    EXPECT_EQ(generator.GetBaseId(OutputType), 2000);

    EXPECT_EQ(CMovrekDoc::InitializeIdGenerator(generator, changed, 0), 1);
    EXPECT_EQ(generator.GetTypes(), (std::vector<qint16>{InputType, 12}));
    EXPECT_EQ(generator.GetBaseId(InputType), 1500);
    EXPECT_EQ(generator.FindId(1000), 0);
}

TEST_F(DocumentIds, NewIdsAndRangeTestsFollowTheElementsType)
{
    long id = -7;
    EXPECT_EQ(document.GenerateLayoutIdForElementType(OutputType, id), 1);
    EXPECT_EQ(id, 2000);
    EXPECT_EQ(document.GenerateLayoutIdForElementType(42, id), 0);
    EXPECT_EQ(id, -1);

    const struct
    {
        qint16 type;
        long id;
        int inRange;
    } cases[] = {{InputType, 1000, 1}, {InputType, 1999, 1}, {InputType, 2000, 0}, {OtherInputType, 7199, 1},
                 {OtherInputType, 7200, 0}, {42, 1000, 0}};
    for (const auto& c : cases) {
        CLayoutInputElement element;
        element.SetType(c.type, nullptr);
        element.SetId(c.id);
        EXPECT_EQ(document.IsLayoutElementIdInRange(&element), c.inRange) << c.type << " " << c.id;
    }
    EXPECT_EQ(document.IsLayoutElementIdInRange(nullptr), 0);
}

TEST_F(DocumentIds, LinksReadByIdTakeTheNewIdAtTheirInputElseAtTheirOutput)
{
    CLayoutObjectList links;
    const long ends[][2] = {{1000, 2000}, {2000, 1000}, {1000, 1000}, {1001, 2001}};
    for (const auto& [input, output] : ends) {
        auto* link = new CLayoutLink;
        link->SetInputId(input);
        link->SetOutputId(output);
        links.push_back(link);
    }
    EXPECT_EQ(CMovrekDoc::ReplaceIdInElementLinks(1000, 1500, &links), 3);
    std::vector<std::pair<long, long>> after;
    for (CLayoutObject* object : links) {
        const auto* link = static_cast<CLayoutLink*>(object);
        after.emplace_back(link->GetInputId(), link->GetOutputId());
        delete link;
    }
    EXPECT_EQ(after, (std::vector<std::pair<long, long>>{{1500, 2000}, {2000, 1500}, {1500, 1000}, {1001, 2001}}));
    EXPECT_EQ(CMovrekDoc::ReplaceIdInElementLinks(1000, 1500, nullptr), 0);
}

TEST_F(DocumentIds, EachCleanUpGivesBackTheLowestStaleIdOfEveryType)
{
    auto& box = layout.place<CLayoutContainer>(5000, ContainerType);
    layout.place<CLayoutInputElement>(1000, InputType);
    layout.place<CLayoutInputElement>(1004, InputType, &box);
    CIdGenerator& generator = document.GetLayoutIdGenerator();
    for (long stale : {1001L, 1002L, 1003L})
        generator.MarkID(InputType, stale);
    generator.MarkID(OutputType, 2005);

    EXPECT_EQ(document.CleanUnusedIds(), 2);
    EXPECT_EQ(usedIds(document, InputType), (std::set<quint32>{1000, 1002, 1003, 1004}));
    EXPECT_TRUE(usedIds(document, OutputType).empty());
    EXPECT_EQ(document.CleanUnusedIds(), 1);
    EXPECT_EQ(document.CleanUnusedIds(), 1);
    EXPECT_EQ(document.CleanUnusedIds(), 0);
    EXPECT_EQ(usedIds(document, InputType), (std::set<quint32>{1000, 1004}));
    // The released ids come back first, oldest first.
    EXPECT_EQ(generator.GetId(InputType), 1001);
    EXPECT_EQ(generator.GetId(InputType), 1002);
}

TEST_F(DocumentIds, IdsChangeForAnEmptyLayoutOnlyAfterYesAndTheEditorsOK)
{
    const QString question = QStringLiteral("There are no elements on the layout. Do you want to change element's "
                                            "identifiers before creating new elements?");
    app.types = {{InputType, typeRow(1500)}};
    const struct
    {
        const char* name;
        int ask;
        int answer;
        int editor;
        int changed;
        size_t boxes;
        int editorRuns;
    } cases[] = {
        {"not asked", 0, MsgBox::IDYES, MsgBox::IDOK, 0, 0, 0},
        {"No", 1, MsgBox::IDNO, MsgBox::IDOK, 0, 1, 0},
        {"editor cancelled", 1, MsgBox::IDYES, MsgBox::IDCANCEL, 0, 1, 1},
        {"Yes and OK", 1, MsgBox::IDYES, MsgBox::IDOK, 1, 1, 1},
    };
    for (const auto& c : cases) {
        app.boxes.clear();
        app.editorRuns = 0;
        app.boxAnswers = {c.answer};
        app.editorAnswer = c.editor;
        CMovrekDoc::InitializeIdGenerator(document.GetLayoutIdGenerator(), ElementTypes, 0);
        EXPECT_EQ(document.ChangeIdsForProject(c.ask), c.changed) << c.name;
        ASSERT_EQ(app.boxes.size(), c.boxes) << c.name;
        if (c.boxes) {
            EXPECT_EQ(app.boxes[0].prompt, question);
            EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION));
        }
        EXPECT_EQ(app.editorRuns, c.editorRuns) << c.name;
        EXPECT_EQ(document.GetLayoutIdGenerator().GetBaseId(InputType), c.changed ? 1500 : 1000) << c.name;
        EXPECT_EQ(document.GetLayoutIdGenerator().GetBaseId(OutputType), c.changed ? -1 : 2000) << c.name;
    }

    // An empty table leaves the generator; an element on the layout asks nothing.
    CMovrekDoc::InitializeIdGenerator(document.GetLayoutIdGenerator(), ElementTypes, 0);
    app.types.clear();
    app.boxAnswers = {MsgBox::IDYES};
    EXPECT_EQ(document.ChangeIdsForProject(1), 0);
    EXPECT_EQ(document.GetLayoutIdGenerator().GetBaseId(OutputType), 2000);
    app.boxes.clear();
    layout.place<CLayoutInputElement>(1000, InputType);
    EXPECT_EQ(document.ChangeIdsForProject(1), 0);
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(DocumentIds, RenumberingAnEmptyLayoutOnlyStoresTheRow)
{
    MatrixElementRow row{InputType, 1500, 3, 0, QStringLiteral("Switch")};
    EXPECT_EQ(document.Renumerate(InputType, 1500, 10, row), 1);
    app.storeResult = 0;
    EXPECT_EQ(document.Renumerate(InputType, 1500, 10, row), 0);
    ASSERT_EQ(app.storedRows.size(), 2u);
    EXPECT_EQ(app.storedRows[0].Codigo, 1500);
    EXPECT_EQ(app.storedRows[0].Descripcion, QStringLiteral("Switch"));
    EXPECT_EQ(document.GetLayoutIdGenerator().GetBaseId(InputType), 1000);
}

TEST_F(RenumberedLayout, RenumberingReachesLogicBlocksRelaysAndLinksAlsoInsideContainers)
{
    EXPECT_EQ(document.Renumerate(InputType, 500, 10, MatrixElementRow{}), 1);
    EXPECT_TRUE(app.storedRows.empty());
    // Layout order, the container's contents at the container's place.
    EXPECT_EQ(in0->GetId(), 500);
    EXPECT_EQ(in1->GetId(), 501);
    EXPECT_EQ(in2->GetId(), 502);

    // The input with OSSDs leaves the expressions, and its block is no longer valid.
    EXPECT_EQ(operandIds(*block), (std::set<long>{500}));
    EXPECT_EQ(block->IsValid(), 0);
    EXPECT_EQ(operandIds(*innerBlock), (std::set<long>{500, 502}));
    EXPECT_EQ(innerBlock->IsValid(), 1);
    EXPECT_EQ(relayIds(*relay), (std::set<long>{500, 502, 2000, 2001}));
    EXPECT_EQ(relayIds(*innerRelay), (std::set<long>{501, 2000}));
    // Links follow their elements, and carry the OSSD under the input's new id.
    EXPECT_EQ(ossdLink->GetInputId(), 501);
    EXPECT_EQ(ossdLink->IsOSSDConnected(501, 1), 1);
    EXPECT_EQ(ossdLink->HasOSSDsEntriesForInput(1001), 0);

    const CIdGenerator& generator = document.GetLayoutIdGenerator();
    EXPECT_EQ(generator.GetBaseId(InputType), 500);
    EXPECT_EQ(usedIds(document, InputType), (std::set<quint32>{500, 501, 502}));
    EXPECT_EQ(generator.FindId(1000), 0);
    EXPECT_EQ(document.GetLayoutIdGenerator().GetId(InputType), 503);
}

TEST_F(RenumberedLayout, RenumberingIsRefusedWithNothingChanged)
{
    const struct
    {
        const char* name;
        qint16 type;
        long first;
        long count;
    } cases[] = {
        {"inside the type's own range", InputType, 1100, 10},
        {"inside another type's range", InputType, 2100, 10},
        {"no element of the type", OtherInputType, 100, 10},
        {"type without a sequence", 42, 100, 10},
        // Straddling the end of the range is allowed by the generator, but 2000 and 2001 are
        // the outputs' ids.
        {"into ids other elements carry", InputType, 1998, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(document.Renumerate(c.type, c.first, c.count, MatrixElementRow{}), 0) << c.name;
        EXPECT_EQ(in0->GetId(), 1000) << c.name;
        EXPECT_EQ(in2->GetId(), 1002) << c.name;
        EXPECT_EQ(operandIds(*block), (std::set<long>{1000, 1001})) << c.name;
        EXPECT_EQ(document.GetLayoutIdGenerator().GetBaseId(InputType), 1000) << c.name;
        EXPECT_EQ(usedIds(document, InputType), (std::set<quint32>{1000, 1001, 1002})) << c.name;
    }
    qint16 conflicting = 0;
    EXPECT_EQ(document.GetLayoutIdGenerator().CanRenumerate(InputType, 1998, 5, conflicting), 1);
    EXPECT_TRUE(app.storedRows.empty());
}

TEST_F(DocumentIds, RenumberedOutputsAndPLCsAreStillNamedByWhatReferredToThem)
{
    auto& input = layout.place<CLayoutInputElement>(1000, InputType);
    auto& output = layout.place<CLayoutOutputElement>(2000, OutputType);
    auto& plc = layout.place<CLayoutPLC>(6000, PLCType);
    auto& box = layout.place<CLayoutContainer>(5000, ContainerType);
    auto& module = layout.place<CLayoutIOModule>(6100, 10, &box);
    auto& relay = layout.place<CLayoutSafetyRelay>(4000, RelayType);
    CLayoutLink& link = layout.link(input, output);
    ValidationParamList tests;
    tests.push_back(std::make_unique<ValidationParam>());
    link.ReplaceStepByStepValParams(2000, tests);
    relay.GetSFTable().Add(1, 1000, 2000);
    input.SetPLC(6000, 0);
    output.SetPLC(6000, 0);
    module.SetPLC(6000);

    EXPECT_EQ(document.Renumerate(OutputType, 800, 5, MatrixElementRow{}), 1);
    EXPECT_EQ(output.GetId(), 800);
    EXPECT_EQ(link.GetStepByStepValParamCount(800), 1);
    EXPECT_EQ(link.GetStepByStepValParamCount(2000), -1);
    EXPECT_EQ(relayIds(relay), (std::set<long>{1000, 800}));

    EXPECT_EQ(document.Renumerate(PLCType, 600, 5, MatrixElementRow{}), 1);
    EXPECT_EQ(plc.GetId(), 600);
    EXPECT_EQ(input.GetPLC(), 600);
    EXPECT_EQ(output.GetPLC(), 600);
    EXPECT_EQ(module.GetPLC(), 600);
}

TEST_F(RenumberedLayout, AnElementThatChangedTypeTakesAnIdOfItsNewType)
{
    in0->SetFuncValidation(1);
    in0->GetValidationParams().push_back(std::make_unique<ValidationParam>());
    in0->CAccesoryList::Add(std::make_unique<CProductGenericData>());
    CLayoutLink& carrying = layout.link(*in0, *out1);
    carrying.ConnectOSDD(1000, 1);
    in0->GetOSSDs().Add("DF01");
    document.GetAlertManagerPL().Add(in0, 1, QImage());

    // The OSSD connection goes with the link that held it; the input loses its OSSDs and its
    // id is then replaced in the logic blocks rather than removed.
    in0->SetType(OtherInputType, nullptr);
    CLayoutObjectList removed{block};
    EXPECT_EQ(document.ChangeElementId(in0, InputType, removed), 1);
    EXPECT_EQ(in0->GetId(), 7000);
    EXPECT_EQ(removed, (CLayoutObjectList{&carrying}));
    EXPECT_EQ(carrying.HasOSSDsEntriesForInput(1000), 0);
    EXPECT_EQ(ossdLink->IsOSSDConnected(1001, 1), 1);
    EXPECT_EQ(in0->GetOSSDs().GetCount(), 0);
    EXPECT_EQ(in0->GetFuncvalidation(), 0);
    EXPECT_TRUE(in0->GetValidationParams().empty());
    EXPECT_EQ(in0->GetAccesoriesEntries(), 0);
    EXPECT_EQ(document.GetAlertManagerPL().GetAlertCount(), 0);
    EXPECT_EQ(operandIds(*block), (std::set<long>{7000, 1001}));
    EXPECT_EQ(operandIds(*innerBlock), (std::set<long>{7000, 1002}));
    EXPECT_EQ(relayIds(*relay), (std::set<long>{7000, 1002, 2000, 2001}));
    EXPECT_EQ(usedIds(document, InputType), (std::set<quint32>{1001, 1002}));
    EXPECT_EQ(usedIds(document, OtherInputType), (std::set<quint32>{7000}));
}

TEST_F(RenumberedLayout, AChangedTypeIsRefusedOrKeepsTheId)
{
    CLayoutObjectList removed;
    EXPECT_EQ(document.ChangeElementId(nullptr, InputType, removed), 0);
    // An element that stands for a subsystem keeps its id and type's id.
    in2->IdRefAdd(12);
    in2->SetType(OtherInputType, nullptr);
    EXPECT_EQ(document.ChangeElementId(in2, InputType, removed), 0);
    EXPECT_EQ(in2->GetId(), 1002);

    // The same type: nothing to do.
    removed = {block};
    EXPECT_EQ(document.ChangeElementId(in0, InputType, removed), 1);
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(in0->GetId(), 1000);

    // An old id its previous type does not hold: the element keeps it and the id drawn goes back.
    document.GetLayoutIdGenerator().FreeId(InputType, 1001);
    in1->SetType(OtherInputType, nullptr);
    EXPECT_EQ(document.ChangeElementId(in1, InputType, removed), 1);
    EXPECT_EQ(in1->GetId(), 1001);
    EXPECT_TRUE(usedIds(document, OtherInputType).empty());
    EXPECT_EQ(operandIds(*block), (std::set<long>{1000, 1001}));
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(RenumberedLayout, AChangedTypeWithoutIdsLeftShowsTheLimitMessage)
{
    for (long id = 7000; id < 7200; ++id)
        document.GetLayoutIdGenerator().MarkID(OtherInputType, id);
    in0->SetType(OtherInputType, nullptr);
    CLayoutObjectList removed;
    EXPECT_EQ(document.ChangeElementId(in0, InputType, removed), 0);
    EXPECT_EQ(in0->GetId(), 1000);
    EXPECT_EQ(ossdLink->IsOSSDConnected(1001, 1), 1);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt,
              QStringLiteral("Could not create new element, the limit of elements for this type of symbol was "
                             "reached.\nYou may have defined a short range for element codes."));
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONERROR));
}

TEST_F(DocumentIds, LayoutQueriesLookIntoNestedContainers)
{
    auto& outer = layout.place<CLayoutContainer>(5000, ContainerType);
    auto& inner = layout.place<CLayoutContainer>(5001, ContainerType, &outer);
    auto& deep = layout.place<CLayoutInputElement>(1001, InputType, &inner);
    auto& top = layout.place<CLayoutInputElement>(1000, InputType);
    auto& excluded = layout.place<CLayoutInputElement>(1002, InputType);
    excluded.SetExcludeFromMatrix(1);
    auto& excludedInside = layout.place<CLayoutInputElement>(1003, InputType, &outer);
    excludedInside.SetExcludeFromMatrix(1);
    layout.place<CLayoutOutputElement>(2000, OutputType, &inner);

    EXPECT_EQ(document.LayoutFindElementById(1001), &deep);
    EXPECT_EQ(document.LayoutFindElementById(5001), &inner);
    EXPECT_EQ(document.LayoutFindElementById(1000), &top);
    EXPECT_EQ(document.LayoutFindElementById(1999), nullptr);

    CLayoutObjectList found{&outer};
    EXPECT_EQ(document.GetLayoutElementLstOfType(InputType, found), 4);
    EXPECT_EQ(found, (CLayoutObjectList{&outer, &deep, &excludedInside, &top, &excluded}));

    // Excluded elements only when asked for, but a container gives all of its own.
    EXPECT_EQ(document.LayoutGetAllElementsOfClass(found, CLayoutInputElement::staticClass(), 0, 0), 3);
    EXPECT_EQ(found, (CLayoutObjectList{&deep, &excludedInside, &top}));
    EXPECT_EQ(document.LayoutGetAllElementsOfClass(found, CLayoutInputElement::staticClass(), 1, 1), 7);
}

TEST_F(RenumberedLayout, IdChangesNeedEditRightsAndAnUncertifiedProject)
{
    const struct
    {
        const char* name;
        bool canEdit;
        quint8 fingerprint;
    } refusals[] = {{"no edit rights", false, 0}, {"certified project", true, 1}};
    for (const auto& c : refusals) {
        app.canEdit = c.canEdit;
        document.GetCertificate().fingerprint[0] = c.fingerprint;
        EXPECT_EQ(document.Renumerate(InputType, 500, 10, MatrixElementRow{}), 0) << c.name;
        in0->SetType(OtherInputType, nullptr);
        CLayoutObjectList removed;
        EXPECT_EQ(document.ChangeElementId(in0, InputType, removed), 0) << c.name;
        in0->SetType(InputType, nullptr);
        EXPECT_EQ(in0->GetId(), 1000) << c.name;
        EXPECT_EQ(operandIds(*block), (std::set<long>{1000, 1001})) << c.name;
        EXPECT_EQ(usedIds(document, InputType), (std::set<quint32>{1000, 1001, 1002})) << c.name;
        EXPECT_FALSE(document.IsModified()) << c.name;
    }
    app.canEdit = true;
    document.GetCertificate().fingerprint[0] = 0;

    DocumentTestHost::RecordingFrame frame;
    document.SetFrame(&frame);
    EXPECT_EQ(document.Renumerate(InputType, 500, 10, MatrixElementRow{}), 1);
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("UpdateDocumentViews 0 0")));
    document.SetModifiedFlag(false);
    in0->SetType(OtherInputType, nullptr);
    CLayoutObjectList removed;
    EXPECT_EQ(document.ChangeElementId(in0, InputType, removed), 1);
    EXPECT_TRUE(document.IsModified());
    document.SetFrame(nullptr);
}

TEST_F(DocumentIds, IdsForAnEmptyLayoutChangeOnlyWithEditRights)
{
    app.canEdit = false;
    app.boxAnswers = {MsgBox::IDYES};
    app.editorAnswer = MsgBox::IDOK;
    EXPECT_EQ(document.ChangeIdsForProject(1), 0);
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(app.editorRuns, 0);
    EXPECT_FALSE(document.IsModified());
}

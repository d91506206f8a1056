#include "document/CMovrekDoc.h"

#include "ElementScene.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

using namespace LayoutMatrixSpace;
using namespace ElementSceneFixture;

namespace {

// A pasted set: elements and links a template or the clipboard hands over, the caller's.
struct PastedSet
{
    ~PastedSet()
    {
        for (CLayoutObject* element : elements)
            delete element;
        // The links the document took are its own now.
        for (CLayoutObject* link : links)
            if (!taken.count(link))
                delete link;
    }

    template <class Element>
    Element& add(long id, elementDbTypes type, const QRect& rect = QRect(0, 0, 10, 10))
    {
        auto* element = new Element;
        element->SetId(id);
        element->SetType(type, nullptr);
        element->SetRect(rect);
        elements.push_back(element);
        return *element;
    }
    void link(long inputId, long outputId)
    {
        auto* link = new CLayoutLink;
        link->SetInputId(inputId);
        link->SetOutputId(outputId);
        links.push_back(link);
    }

    CLayoutObjectList elements;
    CLayoutObjectList links;
    std::set<const CLayoutObject*> taken;
};

using LinkEnds = std::tuple<long, long>;

struct LayoutPaste : ElementFixture
{
    LayoutPaste() { frame.screenOrigin = QPoint(100, 200); }

    // Pastes at the screen point that is (1000, 2000) of the layout.
    int paste(PastedSet& set, CLayoutElement::copyFlags flags = CLayoutElement::CopyAll)
    {
        QPoint point(1110, 2220);
        const int result = document.InsertElementsIntoLayout(&s.view, set.elements, set.links, point, flags, unsettled);
        EXPECT_EQ(point, QPoint(1000, 2000));
        for (CLayoutObject* link : set.links)
            set.taken.insert(link);
        return result;
    }
    CLayoutElement* byId(long id) { return document.LayoutFindElementById(id); }
    std::vector<LinkEnds> linkEnds()
    {
        std::vector<LinkEnds> ends;
        for (const CLayoutObject* object : document.GetLayoutLinkLst()) {
            const auto* link = static_cast<const CLayoutLink*>(object);
            EXPECT_TRUE(link->GetInputElement() && link->GetOutputElement());
            ends.emplace_back(link->GetInputElement()->GetId(), link->GetOutputElement()->GetId());
        }
        return ends;
    }
    // Ranges of one id for inputs (6) and outputs (7), and room for logic blocks and PLCs.
    void narrowRanges()
    {
        std::map<uint16_t, MatrixTableItem> table;
        table[PaletteInput].Codigo = 6;
        table[PaletteOutput].Codigo = 7;
        table[PaletteLogic].Codigo = 50;
        table[PalettePLC].Codigo = 80;
        table[PaletteContainer].Codigo = 90;
        CMovrekDoc::InitializeIdGenerator(document.GetLayoutIdGenerator(), table, 0);
    }

    CLayoutObjectList unsettled;
};

} // namespace

// ---------------------------------------------------------------- pasting

TEST_F(LayoutPaste, IdsThatAreBothOldAndNewKeepTheirLinks)
{
    narrowRanges();
    PastedSet set;
    set.add<CLayoutInputElement>(5, PaletteInput);
    set.add<CLayoutOutputElement>(6, PaletteOutput);
    LogicParam offending;
    auto& block = set.add<CLayoutLogicBlock>(8, PaletteLogic);
    ASSERT_EQ(block.GetLogicExp().ParseStringToExpr(QStringLiteral("5 AND 6.DF02"), offending),
              CLogicBlockExpression::Parsed);
    set.link(5, 6);
    set.link(5, 8);
    set.link(8, 6);
    set.link(6, 99); // its far end is not pasted

    ASSERT_EQ(paste(set), 1);
    EXPECT_EQ(idsOf(document.GetLayoutElementLst()), (std::vector<long>{6, 7, 50}));
    EXPECT_EQ(linkEnds(), (std::vector<LinkEnds>{{6, 7}, {6, 50}, {50, 7}}));
    for (long id : {6, 7, 50})
        EXPECT_EQ(byId(id)->GetLinkCount(), 2) << id;
    QString expression;
    static_cast<CLayoutLogicBlock*>(byId(50))->GetLogicExp().ComputeExp(expression);
    EXPECT_EQ(expression.simplified(), QStringLiteral("6 AND 7.DF02"));
    EXPECT_EQ(frame.steps.filter(QStringLiteral("SelectLayoutObject")),
              (QStringList{"SelectLayoutObject 6 0 1", "SelectLayoutObject 7 0 1", "SelectLayoutObject 50 0 1"}));
}

TEST_F(LayoutPaste, PastedElementsTakeThePLCsPastedBeforeThem)
{
    narrowRanges();
    PastedSet set;
    auto& early = set.add<CLayoutInputElement>(4, PaletteInput);
    early.SetPLC(5, 0);
    set.add<CLayoutPLC>(5, PalettePLC);
    auto& mapped = set.add<CLayoutOutputElement>(6, PaletteOutput);
    mapped.SetPLC(5, 0);
    mapped.GetPLCParams()->Add(1, QStringLiteral("Q0.1"));
    auto& module = set.add<CLayoutIOModule>(9, PaletteIOModule);
    module.SetPLC(5);
    auto& foreignModule = set.add<CLayoutIOModule>(10, PaletteIOModule);
    foreignModule.SetPLC(77);
    document.GetLayoutIdGenerator().AddGenForType(PaletteIOModule, 120);

    ASSERT_EQ(paste(set), 1);
    auto* earlyCopy = static_cast<CLayoutInputElement*>(byId(6));
    auto* plcCopy = byId(80);
    auto* mappedCopy = static_cast<CLayoutOutputElement*>(byId(7));
    ASSERT_TRUE(earlyCopy && plcCopy && mappedCopy);
    // Mapped: the pasted PLC's copy, its parameters kept.
    EXPECT_EQ(mappedCopy->GetPLC(), 80);
    EXPECT_EQ(mappedCopy->GetPLCParams()->GetCount(), 1);
    EXPECT_EQ(static_cast<CLayoutIOModule*>(byId(120))->GetPLC(), 80);
    // Neither pasted before it nor valid here: left to the caller.
    EXPECT_EQ(earlyCopy->GetPLC(), 5);
    EXPECT_EQ(static_cast<CLayoutIOModule*>(byId(121))->GetPLC(), 77);
    EXPECT_EQ(unsettled, (CLayoutObjectList{earlyCopy, byId(121)}));
}

TEST_F(LayoutPaste, AnElementWithAnInvalidPLCLosesItsParameters)
{
    PastedSet set;
    auto& input = set.add<CLayoutInputElement>(4, PaletteInput);
    input.SetPLC(555, 0);
    input.GetPLCParams()->Add(1, QStringLiteral("I0.1"));
    ASSERT_EQ(paste(set), 1);
    auto* copy = static_cast<CLayoutInputElement*>(byId(100));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetPLC(), 555);
    EXPECT_EQ(copy->GetPLCParams()->GetCount(), 0);
    EXPECT_EQ(unsettled, CLayoutObjectList{copy});
}

TEST_F(LayoutPaste, OneElementIsCentredOnThePointAndMoreAreMovedByIt)
{
    PastedSet one;
    one.add<CLayoutInputElement>(4, PaletteInput, QRect(0, 0, 40, 20));
    ASSERT_EQ(paste(one), 1);
    EXPECT_EQ(*byId(100)->GetRect(), QRect(980, 1990, 40, 20));

    PastedSet two;
    two.add<CLayoutInputElement>(4, PaletteInput, QRect(0, 0, 40, 20));
    two.add<CLayoutInputElement>(5, PaletteInput, QRect(100, 50, 40, 20));
    ASSERT_EQ(paste(two), 1);
    // An offset's y is in the screen's sense.
    EXPECT_EQ(*byId(101)->GetRect(), QRect(1000, -2000, 40, 20));
    EXPECT_EQ(*byId(102)->GetRect(), QRect(1100, -1950, 40, 20));
}

TEST_F(LayoutPaste, AnElementWithoutAnIdLeftIsSkippedWithAMessage)
{
    narrowRanges();
    PastedSet set;
    set.add<CLayoutInputElement>(4, PaletteInput).SetDescription(QStringLiteral("Door switch"));
    set.add<CLayoutInputElement>(5, PaletteInput).SetDescription(QStringLiteral("Light curtain"));
    ASSERT_EQ(paste(set), 1);
    EXPECT_EQ(idsOf(document.GetLayoutElementLst()), std::vector<long>{6});
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt,
              QStringLiteral("ERROR: Could not insert element 'Light curtain' into layout, maybe ID limit was reached."));
    EXPECT_EQ(app.boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONERROR));
}

TEST_F(LayoutPaste, APastedContainerRenumbersItsContentsAndTheirLinks)
{
    PastedSet set;
    auto& container = set.add<CLayoutContainer>(30, PaletteContainer, QRect(0, 0, 200, 100));
    auto* input = new CLayoutInputElement;
    auto* output = new CLayoutOutputElement;
    input->SetId(5);
    input->SetType(PaletteInput, nullptr);
    input->GetSBRefs()->IdRefAdd(3);
    output->SetId(6);
    output->SetType(PaletteOutput, nullptr);
    for (CLayoutElement* held : {static_cast<CLayoutElement*>(input), static_cast<CLayoutElement*>(output)}) {
        container.Add(held);
        held->SetContainer(&container);
    }
    set.link(5, 6);
    ASSERT_EQ(paste(set, CLayoutElement::copyFlags(CLayoutElement::CopyAll & ~CLayoutElement::CopyPLDiagramData)),
              1);
    auto* copy = static_cast<CLayoutContainer*>(byId(300));
    ASSERT_NE(copy, nullptr);
    const std::vector<CLayoutElement*> contents = copy->GetContainedElements();
    EXPECT_EQ(idsOf(CLayoutObjectList(contents.begin(), contents.end())), (std::vector<long>{100, 200}));
    EXPECT_EQ(linkEnds(), (std::vector<LinkEnds>{{100, 200}}));
    EXPECT_FALSE(byId(100)->HasSBRefs());
}

TEST_F(LayoutPaste, NothingIsPastedWithoutALayoutViewElementsOrEditRights)
{
    const struct
    {
        const char* name;
        std::function<void(LayoutPaste&)> arrange;
    } cases[] = {
        {"no layout view", [](LayoutPaste& t) { t.frame.layoutViews.clear(); }},
        {"no edit rights", [](LayoutPaste& t) { t.app.canEdit = false; }},
    };
    for (const auto& c : cases) {
        PastedSet set;
        set.add<CLayoutInputElement>(4, PaletteInput);
        c.arrange(*this);
        QPoint point(1110, 2220);
        EXPECT_EQ(document.InsertElementsIntoLayout(&s.view, set.elements, set.links, point, CLayoutElement::CopyAll,
                                                    unsettled),
                  0)
            << c.name;
        EXPECT_EQ(point, QPoint(1110, 2220)) << c.name;
        EXPECT_TRUE(document.GetLayoutElementLst().empty()) << c.name;
        frame.layoutViews.insert(&s.view);
        app.canEdit = true;
    }
    PastedSet none;
    QPoint point;
    EXPECT_EQ(document.InsertElementsIntoLayout(&s.view, none.elements, none.links, point, CLayoutElement::CopyAll,
                                                unsettled),
              0);
}

// ---------------------------------------------------------------- copies of one element

TEST_F(LayoutPaste, ADuplicateGoesWhereItsSourceIs)
{
    CLayoutContainer& container = s.containerAt(300, QRect(0, 0, 400, 100));
    auto& held = layout.place<CLayoutInputElement>(100, PaletteInput, &container);
    auto& loose = layout.place<CLayoutInputElement>(101, PaletteInput);
    loose.SetRect(QRect(10, 10, 30, 20));

    CLayoutElement* inContainer = document.DuplicateLayoutElement(&held, CLayoutElement::CopyAll, 0, 1);
    ASSERT_NE(inContainer, nullptr);
    EXPECT_EQ(inContainer->GetId(), 102);
    EXPECT_EQ(inContainer->GetContainer(), &container);
    EXPECT_EQ(container.GetContainedElements(), (std::vector<CLayoutElement*>{&held, inContainer}));

    CLayoutElement* beside = document.DuplicateLayoutElement(&loose, CLayoutElement::CopyAll, 1, 1);
    ASSERT_NE(beside, nullptr);
    EXPECT_EQ(document.GetLayoutElementLst().back(), beside);
    EXPECT_EQ(*beside->GetRect(), QRect(40, 10, 30, 20));

    std::unique_ptr<CLayoutElement> owned(document.DuplicateLayoutElement(&loose, CLayoutElement::CopyAll, 0, 0));
    ASSERT_NE(owned, nullptr);
    EXPECT_FALSE(s.inLayout(owned.get()));
    EXPECT_EQ(document.DuplicateLayoutElement(nullptr, CLayoutElement::CopyAll, 0, 1), nullptr);
}

TEST_F(LayoutPaste, AContainerCopyMapsPLCsAndNamesWhatTheCallerMustSettle)
{
    CLayoutContainer& source = s.containerAt(300, QRect(0, 0, 400, 100));
    CLayoutContainer& target = s.containerAt(301, QRect(0, 500, 400, 100));
    auto& mappedInput = layout.place<CLayoutInputElement>(100, PaletteInput, &source);
    mappedInput.SetPLC(5, 0);
    mappedInput.GetPLCParams()->Add(1, QStringLiteral("I0.1"));
    auto& freeInput = layout.place<CLayoutInputElement>(101, PaletteInput, &source);
    freeInput.SetPLC(6, 0);
    freeInput.GetPLCParams()->Add(1, QStringLiteral("I0.2"));
    layout.place<CLayoutIOModule>(1200, PaletteIOModule, &source).SetPLC(5);
    source.SetDescription(QStringLiteral("Cabinet"));

    const std::map<long, long> plcMap{{5, 800}};
    CLayoutObjectList unsettledCopies;
    ASSERT_EQ(document.CopyContainerAndElements(&source, &target, CLayoutElement::CopyAll, &plcMap, unsettledCopies),
              3);
    EXPECT_EQ(target.GetDescription(), QStringLiteral("Cabinet"));
    const std::vector<CLayoutElement*> copies = target.GetContainedElements();
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(static_cast<CLayoutInputElement*>(copies[0])->GetPLC(), 800);
    EXPECT_EQ(static_cast<CLayoutInputElement*>(copies[0])->GetPLCParams()->GetCount(), 1);
    EXPECT_EQ(static_cast<CLayoutInputElement*>(copies[1])->GetPLC(), 6);
    EXPECT_EQ(static_cast<CLayoutInputElement*>(copies[1])->GetPLCParams()->GetCount(), 0);
    EXPECT_EQ(static_cast<CLayoutIOModule*>(copies[2])->GetPLC(), 800);
    EXPECT_EQ(unsettledCopies, CLayoutObjectList{copies[1]});
    for (CLayoutElement* copy : copies)
        EXPECT_EQ(copy->GetContainer(), &target);
    EXPECT_EQ(idsOf(CLayoutObjectList(copies.begin(), copies.end())), (std::vector<long>{102, 103, 1201}));

    // Without a map an IO module always waits for its PLC.
    CLayoutContainer& again = s.containerAt(302, QRect(0, 900, 400, 100));
    unsettledCopies.clear();
    ASSERT_EQ(document.CopyContainerAndElements(&source, &again, CLayoutElement::CopyAll, nullptr, unsettledCopies),
              3);
    EXPECT_EQ(unsettledCopies.size(), 3u);
    EXPECT_EQ(document.CopyContainerAndElements(nullptr, &again, CLayoutElement::CopyAll, nullptr, unsettledCopies),
              0);
}

TEST_F(LayoutPaste, ElementDataIsCopiedWithLinksWhenAsked)
{
    auto& source = layout.place<CLayoutInputElement>(100, PaletteInput);
    auto& target = layout.place<CLayoutInputElement>(101, PaletteInput);
    auto& output = layout.place<CLayoutOutputElement>(200, PaletteOutput);
    layout.link(source, output);
    source.SetDescription(QStringLiteral("Door switch"));

    EXPECT_EQ(document.DuplicateElementData(nullptr, &target, CLayoutElement::CopyAll), 0);
    EXPECT_EQ(document.DuplicateElementData(&source, &target, CLayoutElement::CopyFunctionalDescription), 1);
    EXPECT_EQ(target.GetDescription(), QStringLiteral("Door switch"));
    EXPECT_EQ(target.GetLinkCount(), 0);
    EXPECT_EQ(document.DuplicateElementData(
                  &source, &target,
                  CLayoutElement::copyFlags(CLayoutElement::CopyFunctionalDescription | CLayoutElement::CopyLinks)),
              1);
    EXPECT_EQ(linkEnds(), (std::vector<LinkEnds>{{100, 200}, {101, 200}}));
}

TEST_F(LayoutPaste, AContainerNotCopiedWholeIsReported)
{
    narrowRanges();
    CLayoutContainer& source = s.containerAt(90, QRect(0, 0, 400, 100));
    CLayoutContainer& target = s.containerAt(91, QRect(0, 500, 400, 100));
    layout.place<CLayoutInputElement>(5, PaletteInput, &source);
    layout.place<CLayoutInputElement>(4, PaletteInput, &source);
    ASSERT_EQ(document.DuplicateElementData(&source, &target, CLayoutElement::CopyAll), 1);
    EXPECT_EQ(target.GetCount(), 1);
    QString tag;
    source.GetTagId(tag);
    ASSERT_EQ(app.boxes.size(), 2u);
    // The id limit first, then what it meant for the container.
    EXPECT_EQ(app.boxes[1].prompt, QStringLiteral("WARNING: Some elements on container '%1' could not be copied").arg(tag));
    EXPECT_EQ(app.boxes[1].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));
}

TEST_F(LayoutPaste, ACopyTakesThePLArchitectureOfItsSourceWhenAsked)
{
    auto& source = layout.place<CLayoutInputElement>(100, PaletteInput);
    auto& plain = layout.place<CLayoutInputElement>(101, PaletteInput);
    auto& target = layout.place<CLayoutInputElement>(102, PaletteInput);
    layout.subsystem(7, true, {&source});
    document.GetPLGfxData().GetSubsystemIdGen().MarkID(7);
    document.GetPLGfxData().GetElementIdGen().MarkID(1);
    const auto allButPLData = CLayoutElement::copyFlags(CLayoutElement::CopyAll & ~CLayoutElement::CopyPLDiagramData);
    ASSERT_EQ(document.DuplicateElementData(&source, &plain, allButPLData), 1);
    EXPECT_FALSE(plain.HasSBRefs());
    ASSERT_EQ(document.DuplicateElementData(&source, &target, CLayoutElement::CopyAll), 1);
    EXPECT_TRUE(target.HasSBRefs());
    EXPECT_EQ(document.GetPLGfxData().GetMapOfSubsystems().size(), 2u);
}

#include "document/CMovrekDoc.h"

#include "ElementScene.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutShape.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using namespace LayoutMatrixSpace;
using namespace ElementSceneFixture;

namespace {

// Container 300 holding input 100 and output 200, linked, and an input 101 outside linked to
// the output; each element has an alert.
struct LayoutDeletion : ElementFixture
{
    LayoutDeletion()
    {
        input.SetPLC(800, 0);
        layout.link(input, output);
        layout.link(outside, output);
        for (CLayoutElement* element : {static_cast<CLayoutElement*>(&container), static_cast<CLayoutElement*>(&input),
                                        static_cast<CLayoutElement*>(&output), static_cast<CLayoutElement*>(&outside)})
            alerts().Add(element, 1, QImage());
    }

    CAlertManager& alerts() { return document.GetAlertManagerPL(); }
    bool hasAlert(long id) { return alerts().GetStatus(id) != 255; }

    CLayoutContainer& container = s.containerAt(300, QRect(0, 0, 400, 100));
    CLayoutInputElement& input = layout.place<CLayoutInputElement>(100, PaletteInput, &container);
    CLayoutOutputElement& output = layout.place<CLayoutOutputElement>(200, PaletteOutput, &container);
    CLayoutInputElement& outside = layout.place<CLayoutInputElement>(101, PaletteInput);
};

// Notes whether the alerts were paused when the property pane was cleared, mid-deletion.
struct PauseWatchingFrame : DocumentTestHost::RecordingFrame
{
    explicit PauseWatchingFrame(CAlertManager& watched) : alerts(watched) {}
    void ClearElementPropertyPane() override
    {
        pausedWhenCleared.push_back(alerts.IsPaused());
        RecordingFrame::ClearElementPropertyPane();
    }

    CAlertManager& alerts;
    std::vector<bool> pausedWhenCleared;
};

} // namespace

TEST_F(LayoutDeletion, DeletingAContainerDeletesItsElementsWithAllTheirReferences)
{
    alerts().Continue();
    EXPECT_EQ(document.DeleteLayoutElement(&s.view, &container), 1);
    EXPECT_EQ(idsOf(document.GetLayoutElementLst()), std::vector<long>{101});
    EXPECT_TRUE(document.GetLayoutLinkLst().empty());
    EXPECT_EQ(outside.GetLinkCount(), 0);
    for (long id : {100L, 200L, 300L}) {
        EXPECT_FALSE(s.idInUse(id)) << id;
        EXPECT_FALSE(hasAlert(id)) << id;
    }
    EXPECT_TRUE(s.idInUse(101));
    EXPECT_TRUE(hasAlert(101));
    EXPECT_TRUE(document.IsModified());
    EXPECT_FALSE(alerts().IsPaused()) << "the deletion continues what it paused";
    // The contents go first, each announced to the module views.
    EXPECT_EQ(frame.steps.filter(QStringLiteral("AnnounceLayoutObjectDeletion")),
              (QStringList{"AnnounceLayoutObjectDeletion 300", "AnnounceLayoutObjectDeletion 100",
                           "AnnounceLayoutObjectDeletion 200"}));
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("MarkSRSLogOutOfDate 1")));
}

TEST_F(LayoutDeletion, AnAlertManagerPausedBeforeStaysPaused)
{
    ASSERT_TRUE(alerts().IsPaused());
    EXPECT_EQ(document.DeleteLayoutElement(nullptr, &outside), 1);
    EXPECT_TRUE(alerts().IsPaused());
}

TEST_F(LayoutDeletion, AnElementItsContainerDoesNotHoldByItsIdIsStillFreed)
{
    auto* stray = new CLayoutInputElement;
    stray->SetId(102);
    stray->SetType(PaletteInput, nullptr);
    stray->SetContainer(&container);
    document.GetLayoutIdGenerator().MarkID(PaletteInput, 102);
    layout.link(*stray, output);

    EXPECT_EQ(document.DeleteLayoutElement(nullptr, stray), 1);
    EXPECT_FALSE(s.idInUse(102));
    EXPECT_EQ(output.GetLinkCount(), 2);
    EXPECT_EQ(container.GetCount(), 2);
}

TEST_F(LayoutDeletion, AnElementHeldUnderAnotherIdLeavesItsContainerBeforeItIsDestroyed)
{
    // Its id names another element of the container.
    auto& twin = layout.place<CLayoutInputElement>(103, PaletteInput, &container);
    twin.SetId(100);
    EXPECT_EQ(document.DeleteLayoutElement(nullptr, &twin), 1);
    EXPECT_EQ(container.GetContainedElements(), (std::vector<CLayoutElement*>{&input, &output}));
}

TEST_F(LayoutDeletion, DeletingAPLCFreesItsElementsAndThePropertyPane)
{
    auto& plc = layout.place<CLayoutPLC>(800, PalettePLC);
    PauseWatchingFrame watcher(alerts());
    document.SetFrame(&watcher);
    alerts().Continue();
    EXPECT_EQ(document.DeleteLayoutElement(nullptr, &plc), 1);
    EXPECT_EQ(input.GetPLC(), -1);
    EXPECT_EQ(watcher.pausedWhenCleared, std::vector<bool>{true});
    EXPECT_FALSE(alerts().IsPaused());
    EXPECT_FALSE(s.idInUse(800));
    document.SetFrame(&frame);
}

TEST_F(LayoutDeletion, DeletingAnInputTakesItOutOfTheLogicBlocks)
{
    auto& block = layout.place<CLayoutLogicBlock>(400, PaletteLogic);
    LogicParam offending;
    ASSERT_EQ(block.GetLogicExp().ParseStringToExpr(QStringLiteral("101"), offending), CLogicBlockExpression::Parsed);
    layout.link(outside, block);
    block.SetValidStatus(1);
    EXPECT_EQ(document.DeleteLayoutElement(&s.view, &outside), 1);
    EXPECT_EQ(block.GetLogicExp().GetParamCount(QStringLiteral("101")), 0);
    EXPECT_EQ(block.GetLinkCount(), 0);
}

TEST_F(LayoutDeletion, OtherObjectsAndLinksAreDeletedTheirOwnWay)
{
    auto* shape = new CLayoutShape;
    document.GetLayoutElementLst().push_back(shape);
    EXPECT_EQ(document.DeleteLayoutElement(nullptr, shape), 1);
    EXPECT_EQ(document.GetLayoutElementLst().size(), 2u);

    CLayoutObject* link = document.GetLayoutLinkLst().back();
    EXPECT_EQ(document.DeleteLayoutElement(nullptr, link), 1);
    EXPECT_EQ(document.GetLayoutLinkLst().size(), 1u);
    EXPECT_EQ(outside.GetLinkCount(), 0);
}

TEST_F(LayoutDeletion, WhatTheLayoutDoesNotHoldOrMayNotChangeStays)
{
    CLayoutInputElement loose;
    loose.SetId(104);
    EXPECT_EQ(document.DeleteLayoutElement(nullptr, &loose), 0);
    EXPECT_EQ(document.DeleteLayoutElement(nullptr, nullptr), 0);
    app.canEdit = false;
    EXPECT_EQ(document.DeleteLayoutElement(nullptr, &outside), 0);
    app.canEdit = true;
    EXPECT_EQ(idsOf(document.GetLayoutElementLst()), (std::vector<long>{300, 101}));
    EXPECT_FALSE(document.IsModified());
}

TEST_F(LayoutDeletion, ContainerContentsAreDeletedBySetsOfIds)
{
    EXPECT_EQ(document.DeleteSetOfElementsFromContainer(&s.view, &container, {101, 999}), 0);
    EXPECT_FALSE(frame.steps.join(' ').contains(QStringLiteral("RefreshPLDiagramView")));
    EXPECT_EQ(container.GetCount(), 2);

    EXPECT_EQ(document.DeleteSetOfElementsFromContainer(&s.view, &container, {200, 999}), 1);
    EXPECT_EQ(container.GetContainedElements(), std::vector<CLayoutElement*>{&input});
    EXPECT_EQ(frame.steps.filter(QStringLiteral("RefreshPLDiagramView")), QStringList{"RefreshPLDiagramView 0"});

    EXPECT_EQ(document.DeleteContainerElement(&s.view, &outside, 101, 1), 0);
    EXPECT_EQ(document.DeleteContainerElement(&s.view, &container, 100, 0), 1);
    EXPECT_TRUE(container.IsEmpty());
}

TEST_F(LayoutDeletion, AContainerLosesItsSubsystemReferencesAndAlert)
{
    auto& device = layout.place<CLayoutESSElement>(1300, 11);
    device.GetSBRefs()->IdRefAdd(3);
    alerts().Add(&device, 1, QImage());
    EXPECT_EQ(document.DeleteContainerElements(nullptr, &device, 0), 0);
    EXPECT_EQ(document.DeleteContainerElements(nullptr, &outside, 3), 0);
    EXPECT_EQ(document.DeleteContainerElements(nullptr, &device, 2), 1);
    EXPECT_FALSE(device.HasSBRefs());
    EXPECT_FALSE(hasAlert(1300));
    EXPECT_EQ(container.GetCount(), 2) << "another container keeps its elements";
}

TEST_F(LayoutDeletion, ClearingTheLayoutLeavesIdsAndLinks)
{
    // Links name their elements: they go first, as when the document is emptied.
    document.DeleteElementLinks(nullptr, &container);
    document.DeleteElementLinks(nullptr, &outside);
    document.DeleteLayoutElements();
    EXPECT_TRUE(document.GetLayoutElementLst().empty());
    EXPECT_TRUE(s.idInUse(100));
}

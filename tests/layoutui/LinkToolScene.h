#pragma once

#include "DocumentLayoutBuilder.h"
#include "../document/DocumentTestHost.h"
#include "../document/ElementScene.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layoutui/CLayoutViewBasic.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

namespace LinkToolSceneFixture {

using namespace LayoutMatrixSpace;

// The application with the user's preference to be asked for the safety function of a link.
struct LinkToolApp : DocumentTestHost::DocumentApp
{
    bool askWhenLinking = true;
    bool IsAskUserSFOnSRSWhenLinking() const override { return askWhenLinking; }
};

// The safety-function chooser answers as scripted (Cancel without an answer) and counts its
// openings.
struct LinkToolDialogs : DocumentTestHost::ScriptedDialogs
{
    std::optional<long> safetyFunction;
    int chooserShown = 0;
    bool ChooseLayoutSafetyFunction(CMovrekDoc&, long, long& safetyFunctionId) override
    {
        ++chooserShown;
        if (!safetyFunction)
            return false;
        safetyFunctionId = *safetyFunction;
        return true;
    }
};

// One link of the document as (source id, target id, switch type, input signals, output
// signals, safety function).
using LinkRow = std::tuple<long, long, int, quint32, quint32, long>;

// A layout view over a document with the elements the link tool joins: inputs 101 and 102,
// output 201, logic block 301, safety relay 401 fed by input 102, IO module 501 with two
// inputs and two outputs, and container 701 holding outputs 711 and 712, each at a place of
// its own (layout units, y up). The safety-function chooser answers safety function 9.
template <class View = LayoutMatrixUI::CLayoutViewBasic>
struct LinkToolScene : ::testing::Test
{
    static constexpr long SafetyFunction = 9;

    LinkToolScene()
    {
        CMovrekDoc::InitializeIdGenerator(document.GetLayoutIdGenerator(), ElementSceneFixture::paletteTable(), 0);
        document.SetFrame(&frame);
        document.SetDialogs(&dialogs);
        frame.layoutViews.insert(&view);
        view.SetDocument(&document);
        const std::pair<CLayoutElement*, QRect> places[] = {
            {&input, QRect(100, 2000, 100, 100)},   {&input2, QRect(100, 1600, 100, 100)},
            {&output, QRect(1500, 2000, 100, 100)}, {&logic, QRect(800, 2000, 100, 100)},
            {&relay, QRect(800, 1600, 100, 100)},   {&module, QRect(800, 1200, 100, 100)},
            {&container, QRect(1400, 400, 300, 300)},
        };
        for (const auto& [element, rect] : places)
            element->SetRect(rect);
        module.SetMaxInputs(2);
        module.SetMaxOutputs(2);
        layout.link(input2, relay);
        layout.safetyFunction(SafetyFunction, {});
        dialogs.safetyFunction = SafetyFunction;
        container.UpdateContainerElementRects();
        before = links();
    }
    ~LinkToolScene() override { document.SetFrame(nullptr); }

    std::vector<LinkRow> links() const
    {
        std::vector<LinkRow> rows;
        for (const CLayoutObject* object : const_cast<CMovrekDoc&>(document).GetLayoutLinkLst()) {
            const auto* link = static_cast<const CLayoutLink*>(object);
            rows.emplace_back(link->GetInputElement()->GetId(), link->GetOutputElement()->GetId(),
                              int(link->GetSWType()), link->GetIOInConsume(), link->GetIOOutConsume(),
                              link->GetSFRef());
        }
        return rows;
    }
    // The links made since the scene was built.
    std::vector<LinkRow> newLinks() const
    {
        std::vector<LinkRow> rows = links();
        rows.erase(rows.begin(), rows.begin() + std::ptrdiff_t(before.size()));
        return rows;
    }

    LinkToolApp app;
    LinkToolDialogs dialogs;
    DocumentTestHost::RecordingFrame frame;
    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    CLayoutInputElement& input = layout.place<CLayoutInputElement>(101, FixtureTypes::Input);
    CLayoutInputElement& input2 = layout.place<CLayoutInputElement>(102, FixtureTypes::Input);
    CLayoutOutputElement& output = layout.place<CLayoutOutputElement>(201, FixtureTypes::Output);
    CLayoutLogicBlock& logic = layout.place<CLayoutLogicBlock>(301, FixtureTypes::Logic);
    CLayoutSafetyRelay& relay = layout.place<CLayoutSafetyRelay>(401, FixtureTypes::SafetyRelay);
    CLayoutIOModule& module = layout.place<CLayoutIOModule>(501, FixtureTypes::IOModule);
    CLayoutContainer& container = layout.place<CLayoutContainer>(701, FixtureTypes::Container);
    CLayoutOutputElement& inner1 = layout.place<CLayoutOutputElement>(711, FixtureTypes::Output, &container);
    CLayoutOutputElement& inner2 = layout.place<CLayoutOutputElement>(712, FixtureTypes::Output, &container);
    View view;
    std::vector<LinkRow> before;
};

} // namespace LinkToolSceneFixture

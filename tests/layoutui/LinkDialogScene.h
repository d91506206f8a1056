#pragma once

#include "DocumentLayoutBuilder.h"
#include "tests/document/DocumentTestHost.h"

#include "document/CMovrekDoc.h"
#include "document/SafetyFunctionEditing.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layoutui/CLayoutViewBasic.h"
#include "layoutui/LinkDialogSupport.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace LinkDialogTesting {

using LayoutMatrixSpace::CLayoutLink;
using LayoutMatrixSpace::linkData;

// The document's dialogs with the graphic safety-function editor scripted: Cancel without a
// script.
struct LinkDialogs : DocumentTestHost::ScriptedDialogs
{
    std::function<bool(GraphicSafetyFunctionChoice&)> safetyFunction;
    int safetyFunctionEditorShown = 0;

    bool ChooseGraphicSafetyFunction(QWidget*, const SafetyFunctionEditorRequest&,
                                     GraphicSafetyFunctionChoice& choice) override
    {
        ++safetyFunctionEditorShown;
        return safetyFunction && safetyFunction(choice);
    }
};

// A request as the tests compare it: selected, first element's id, second element's id (0
// for none), switch type, signals, safety function.
using RequestRow = std::tuple<int, long, long, int, int, long>;

inline RequestRow rowOf(const linkData& record)
{
    return {record.bLink, record.pElement ? record.pElement->GetId() : 0,
            record.pSubElement ? record.pSubElement->GetId() : 0, record.swType, record.nSignals, record.lSFId};
}

inline std::vector<RequestRow> rowsOf(const LayoutMatrixUI::LinkDialogSupport::LinkDataList& list)
{
    std::vector<RequestRow> rows;
    for (const linkData& record : list)
        rows.push_back(rowOf(record));
    return rows;
}

// A link as the tests compare it: source id, target id, switch type, IO inputs, IO outputs,
// safety function.
using LinkRow = std::tuple<long, long, int, quint32, quint32, long>;

// Access points 1 "Press" and 2 "Robot cell".
inline void addAccessPoints(CMovrekDoc& document)
{
    for (int id : {1, 2}) {
        auto zone = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        zone->SetID(id);
        zone->SetAccessPointType(2);
        zone->SetDescription(id == 1 ? QStringLiteral("Press") : QStringLiteral("Robot cell"));
        document.GetAccessPointsArray().Add(std::move(zone));
    }
}

// A project of two access points (A01 and A02) with the graphic safety function 3 "Stop" on
// A01, and a layout of: input 100 (A01, "Light curtain"), input 101 (A02), output 200 (A01,
// "Motor"), logic block 400 (A01), IO module 1200 with two inputs and two outputs, and
// container 300 holding the outputs 201 and 202; a basic layout view shows it.
class LinkDialogScene : public ::testing::Test
{
protected:
    LinkDialogScene()
    {
        addAccessPoints(document);
        PerformanceLevelCalculation::FuncDataPLGfx& stop = document.GetPLGfxData().GetSafetyFunctionMap()[3];
        stop.SetAccessPointId(1);
        stop.SetName(QStringLiteral("Stop"));
        input.SetDescription(QStringLiteral("Light curtain"));
        output.SetDescription(QStringLiteral("Motor"));
        for (LayoutMatrixSpace::CLayoutElement* element :
             std::initializer_list<LayoutMatrixSpace::CLayoutElement*>{&input, &output, &logic, &contained1, &contained2})
            element->SetAccessPointId(1, 0);
        input2.SetAccessPointId(2, 0);
        module.SetMaxInputs(2);
        module.SetMaxOutputs(2);
        document.SetDialogs(&dialogs);
        view.SetDocument(&document);
    }
    ~LinkDialogScene() override { document.SetDialogs(nullptr); }

    RisksAssessmentSpace::CRiskZone* zone(int index) { return document.GetAccessPointsArray().GetAt(index); }

    std::vector<LinkRow> links()
    {
        std::vector<LinkRow> rows;
        for (const LayoutMatrixSpace::CLayoutObject* object : document.GetLayoutLinkLst()) {
            const auto* link = static_cast<const CLayoutLink*>(object);
            rows.emplace_back(link->GetInputId(), link->GetOutputId(), int(link->GetSWType()), link->GetIOInConsume(),
                              link->GetIOOutConsume(), link->GetSFRef());
        }
        return rows;
    }

    DocumentTestHost::DocumentApp app;
    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    LinkDialogs dialogs;
    LayoutMatrixUI::CLayoutViewBasic view;
    LayoutMatrixSpace::CLayoutInputElement& input =
        layout.place<LayoutMatrixSpace::CLayoutInputElement>(100, FixtureTypes::Input);
    LayoutMatrixSpace::CLayoutInputElement& input2 =
        layout.place<LayoutMatrixSpace::CLayoutInputElement>(101, FixtureTypes::Input);
    LayoutMatrixSpace::CLayoutOutputElement& output =
        layout.place<LayoutMatrixSpace::CLayoutOutputElement>(200, FixtureTypes::Output);
    LayoutMatrixSpace::CLayoutLogicBlock& logic =
        layout.place<LayoutMatrixSpace::CLayoutLogicBlock>(400, FixtureTypes::Logic);
    LayoutMatrixSpace::CLayoutIOModule& module =
        layout.place<LayoutMatrixSpace::CLayoutIOModule>(1200, FixtureTypes::IOModule);
    LayoutMatrixSpace::CLayoutContainer& container =
        layout.place<LayoutMatrixSpace::CLayoutContainer>(300, FixtureTypes::Container);
    LayoutMatrixSpace::CLayoutOutputElement& contained1 =
        layout.place<LayoutMatrixSpace::CLayoutOutputElement>(201, FixtureTypes::Output, &container);
    LayoutMatrixSpace::CLayoutOutputElement& contained2 =
        layout.place<LayoutMatrixSpace::CLayoutOutputElement>(202, FixtureTypes::Output, &container);
};

} // namespace LinkDialogTesting

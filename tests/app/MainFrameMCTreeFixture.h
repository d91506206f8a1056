#pragma once

#include "../riskdata/ZoneTestSupport.h"
#include "MainFrameFixture.h"
#include "document/CMovrekDoc.h"
#include "riskui/CAnalisysView.h"
#include "riskui/measures/CMCTreePane.h"
#include "riskui/measures/MCTree.h"

#include <utility>

// A real project document in a real frame, shown by the frame's measure tree pane.
class MainFrameMCTreeFixture : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        makeFrame();
        document.SetFrame(frame.get());
        frame->GetMCTreePane()->SetDocument(&document);
    }
    void TearDown() override
    {
        document.SetFrame(nullptr);
        frame->SetActiveDocument(nullptr);
        MainFrameFixture::TearDown();
    }

    RiskAssessmentUI::MCTree& tree() const { return *frame->GetMCTreePane()->GetTree(); }
    // An access point with one mode of hazards, added through the document.
    RisksAssessmentSpace::CRiskZone& addPoint(int id)
    {
        auto made = ZoneTest::makeZone({{10, 1}});
        made->SetID(id);
        RisksAssessmentSpace::CRiskZone& point = *made;
        document.AddAccessPoint(std::move(made));
        return point;
    }

    // Access points 3 and 7 assessed by hazards and shown in the analysis view; its view by
    // hazards. The test gives the view its document back (null) before the frame goes.
    QWidget* showProjectByHazards()
    {
        document.SetAssessmentType(0);
        for (int id : {3, 7})
            addPoint(id);
        frame->RebuildMCTree();
        frame->GetAnalisysView()->SetDocument(&document);
        return frame->GetAnalisysView()->GetHazardsTabView();
    }

    CMovrekDoc document;
};

// The layout's dialogs fit a 1366 x 768 screen with their buttons in view: those that open
// without a project, and those that edit a project's links, tables, PLC wiring and tests with
// them filled.
#include "../layout/ValidationTestSupport.h"
#include "AppServicesFixture.h"
#include "LinkDialogScene.h"
#include "SmallScreenFit.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layout/libraries/CXMLValidations.h"
#include "layoutui/CAccesoriesDlg.h"
#include "layoutui/CAddLinksDlg.h"
#include "layoutui/CAssignSFToLinkData.h"
#include "layoutui/CContainerOutSelDlg.h"
#include "layoutui/CDlgChangeElementSymbol.h"
#include "layoutui/CESSolutionDlg.h"
#include "layoutui/CEditElPLCParamDlg.h"
#include "layoutui/CEditValidationDlg.h"
#include "layoutui/CElementExportDlg.h"
#include "layoutui/CElementValidationsDlg.h"
#include "layoutui/CIOModuleAddLinkDlg.h"
#include "layoutui/CImportDlg.h"
#include "layoutui/CInputAddLink.h"
#include "layoutui/CLayoutEditTriggeredSFsDlg.h"
#include "layoutui/CLinkIOToInputOptDlg.h"
#include "layoutui/CLinkIOToOutputOptDlg.h"
#include "layoutui/COSSDSEditDlg.h"
#include "layoutui/COutputAddLinkDlg.h"
#include "layoutui/CPLCConDlg.h"
#include "layoutui/CPLCEditLinks.h"
#include "layoutui/CPLCsDbManager.h"
#include "layoutui/CSFTableEditor.h"
#include "layoutui/CSafetyRelayConDlg.h"
#include "layoutui/CSelectElementTypeToLinkDlg.h"
#include "layoutui/CSelectSafetyDlg.h"
#include "productdb/ValData.h"

#include <gtest/gtest.h>

namespace {

using namespace LayoutMatrixUI;
using LayoutMatrixSpace::CLayoutElement;
using DialogsSmallScreen = AppServicesFixture;

TEST_F(DialogsSmallScreen, EachDialogFitsWithItsButtonsInView)
{
    ExpectEachFitsSmallScreen({
        &madeDialog<CAccesoriesDlg>,
        &madeDialog<CAddLinksDlg>,
        &madeDialog<CDlgChangeElementSymbol>,
        &madeDialog<CESSolutionDlg>,
        &madeDialog<CElementExportDlg>,
        &madeDialog<CElementValidationsDlg>,
        &madeDialog<CIOModuleAddLinkDlg>,
        &madeDialog<CImportDlg>,
        &madeDialog<CInputAddLink>,
        &madeDialog<CLinkIOToInputOptDlg>,
        &madeDialog<CLinkIOToOutputOptDlg>,
        &madeDialog<COutputAddLinkDlg>,
        &madeDialog<CPLCConDlg>,
        &madeDialog<CPLCEditLinks>,
        &madeDialog<CSelectElementTypeToLinkDlg>,
        [] { return std::make_unique<COSSDSEditDlg>(nullptr); },
        [] { return std::make_unique<CPLCsDbManager>(nullptr); },
        [] { return std::make_unique<CContainerOutSelDlg>(nullptr, 0); },
    });
}

// A project whose links, relay table, PLC and validation tests fill the dialogs that edit them:
// the scene's elements, safety relay 600 fed by inputs 100 and 101 and driving outputs 200 and
// 201 with "Stop" (3) from 100 to 200 in its table, PLC 800 whose inputs and output input 100
// is wired to, and two validation tests of a door switch.
class ProjectDialogsSmallScreen : public LinkDialogTesting::LinkDialogScene
{
protected:
    ProjectDialogsSmallScreen()
    {
        document.SetFrame(&frame);
        relay.SetAccessPointId(1, 0);
        for (CLayoutElement* source : {static_cast<CLayoutElement*>(&input), static_cast<CLayoutElement*>(&input2)})
            EXPECT_EQ(document.AddLink(source, &relay, LinkDialogTesting::CLayoutLink::SwitchedOnLink, 0, 0, -1), 1);
        for (CLayoutElement* target : {static_cast<CLayoutElement*>(&output), static_cast<CLayoutElement*>(&contained1)})
            EXPECT_EQ(document.AddLink(&relay, target, LinkDialogTesting::CLayoutLink::SwitchedOnLink, 0, 0, 3), 1);
        EXPECT_EQ(document.AddLink(&input, &output, LinkDialogTesting::CLayoutLink::SwitchedOnLink, 0, 0, 3), 1);
        relay.GetSFTable().Add(3, 100, 200);
        plc.SetDescription(QStringLiteral("Main"));
        plc.AddParam(QStringLiteral("In A"), LayoutMatrixSpace::CParamData::InputParams);
        plc.AddParam(QStringLiteral("In B"), LayoutMatrixSpace::CParamData::InputParams);
        plc.AddParam(QStringLiteral("Out A"), LayoutMatrixSpace::CParamData::OutputParams);
        input.SetPLC(800, 0);
        tests.push_back(ValidationTest::makeTest(3, LayoutMatrixSpace::ValidationParam::Normal, "Drop out"));
        tests.push_back(ValidationTest::makeTest(7, LayoutMatrixSpace::ValidationParam::Abnormal, "Weld"));
        library.Add(MyDAODatabases::valdata{SwitchType, 1, 1, QStringLiteral("Open the door"), QStringLiteral("Look")});
        requests = {{1, &output, nullptr, 2, 0, 3}, {1, &container, &contained2, 2, 0, -1}};
        candidates = {&input, &output, &relay};
        CSelectSafetyDlg::m_lSFId = 0;
        CSelectSafetyDlg::m_zoneFilterId = CSelectSafetyDlg::ViewAllEntry;
    }
    ~ProjectDialogsSmallScreen() override { document.SetFrame(nullptr); }

    // A link request dialog opened on the element.
    template <class Dialog>
    DialogMaker linkRequest(CLayoutElement& element)
    {
        return [this, &element] {
            auto dialog = std::make_unique<Dialog>();
            dialog->SetDocument(&document);
            dialog->SetElement(&element);
            dialog->SetLayoutView(&view);
            dialog->OnInitDialog();
            return dialog;
        };
    }

    static constexpr int SwitchType = 3;
    DocumentTestHost::RecordingFrame frame;
    LayoutMatrixSpace::CLayoutSafetyRelay& relay =
        layout.place<LayoutMatrixSpace::CLayoutSafetyRelay>(600, FixtureTypes::SafetyRelay);
    LayoutMatrixSpace::CLayoutPLC& plc = layout.place<LayoutMatrixSpace::CLayoutPLC>(800, FixtureTypes::PLC);
    LayoutMatrixSpace::ValidationParamList tests;
    LayoutMatrixSpace::CXMLValidations library;
    LinkDialogSupport::LinkDataList requests;
    LayoutMatrixSpace::CLayoutObjectList candidates;
};

TEST_F(ProjectDialogsSmallScreen, EachDialogFitsWithItsButtonsInView)
{
    ExpectEachFitsSmallScreen({
        [this] {
            auto editor = std::make_unique<CSFTableEditor>(&relay, &relay.GetSFTable());
            editor->SetDocument(&document);
            editor->OnInitDialog();
            return editor;
        },
        [this] {
            auto connections = std::make_unique<CSafetyRelayConDlg>(&relay, CSafetyRelayConDlg::LinksOutOfRelay);
            connections->SetLayoutView(&view);
            connections->OnInitDialog();
            return connections;
        },
        [this] {
            auto parameters = std::make_unique<CEditElPLCParamDlg>(&input, input.GetPLCParams());
            parameters->SetDocument(&document);
            parameters->SetPLC(input.GetPLC());
            parameters->OnInitDialog();
            return parameters;
        },
        [this] {
            auto assignment = std::make_unique<CAssignSFToLinkData>(&requests, nullptr, &document);
            EXPECT_TRUE(assignment->OnInitDialog());
            return assignment;
        },
        [this] {
            auto triggered = std::make_unique<CLayoutEditTriggeredSFsDlg>(&document, &output, nullptr);
            triggered->SetLayoutView(&view);
            triggered->OnInitDialog();
            return triggered;
        },
        [this] {
            auto validations = std::make_unique<CEditValidationDlg>(&tests, &library);
            validations->OnInitDialog();
            return validations;
        },
        [this] {
            auto exporting = std::make_unique<CElementExportDlg>();
            exporting->SetElementList(&candidates);
            exporting->SetLayoutView(&view);
            exporting->SetDocument(&document);
            exporting->OnInitDialog();
            return exporting;
        },
        linkRequest<CAddLinksDlg>(logic),
        linkRequest<CInputAddLink>(input),
        linkRequest<COutputAddLinkDlg>(output),
        linkRequest<CIOModuleAddLinkDlg>(module),
    });
}

} // namespace

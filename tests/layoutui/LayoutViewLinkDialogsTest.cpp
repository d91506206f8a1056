#include "LinkDialogScene.h"

#include "tests/support/NextModalDialog.h"

#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBoxImg.h"
#include "layoutui/CAddLinksDlg.h"
#include "layoutui/CAssignSFToLinkData.h"
#include "layoutui/CIOModuleAddLinkDlg.h"
#include "layoutui/CInputAddLink.h"
#include "layoutui/COutputAddLinkDlg.h"

#include <QPushButton>

#include <optional>

using namespace LinkDialogTesting;
using namespace LayoutMatrixSpace;
using LayoutMatrixUI::CAddLinksDlg;
using LayoutMatrixUI::CAssignSFToLinkData;
using LayoutMatrixUI::CIOModuleAddLinkDlg;
using LayoutMatrixUI::CInputAddLink;
using LayoutMatrixUI::COutputAddLinkDlg;

namespace {

constexpr int Plain = CLayoutLink::SwitchedOnLink;
constexpr int IO = CLayoutLink::IOLink;
constexpr int Feedback = CLayoutLink::FeedbackLink;

class LayoutViewLinkDialogs : public LinkDialogScene
{
protected:
    LayoutViewLinkDialogs()
    {
        CAddLinksDlg::m_selOpt = 1;
        CAddLinksDlg::m_nFilter = CAddLinksDlg::KindOutputs;
    }
    ~LayoutViewLinkDialogs() override
    {
        CAddLinksDlg::m_selOpt = 0;
        CAddLinksDlg::m_nFilter = 0;
    }
};

TEST_F(LayoutViewLinkDialogs, AddLinkListMakesTheSelectedRequestsInOrder)
{
    const struct
    {
        const char* name;
        CLayoutElement* element;
        std::vector<linkData> requests;
        std::vector<LinkRow> links;
        long target;
    } cases[] = {
        {"a plain link with its safety function", &input, {{1, &logic, nullptr, Plain, 0, 3}}, {{100, 400, Plain, 0, 0, 3}},
         400},
        {"an unselected request is left", &input, {{0, &logic, nullptr, Plain, 0, -1}}, {}, 0},
        {"two input signals of a module", &input, {{1, &module, nullptr, IO, 2, -1}}, {{100, 1200, IO, 2, 0, 0}}, 1200},
        {"one output signal: the output is reached", &output, {{1, &module, nullptr, IO, 1, -1}},
         {{1200, 200, IO, 0, 1, 0}}, 200},
        {"two output signals", &output, {{1, &module, nullptr, IO, 2, -1}}, {{1200, 200, IO, 0, 2, 0}}, 200},
        {"a feedback", &output, {{1, &module, nullptr, Feedback, 1, -1}}, {{200, 1200, Feedback, 1, 0, 0}}, 1200},
        {"an element inside a container", &logic, {{1, &container, &contained2, Plain, 0, -1}},
         {{400, 202, Plain, 0, 0, 0}}, 202},
        {"a refused link is not counted", &output, {{1, &logic, nullptr, Plain, 0, -1}, {1, &logic, nullptr, Plain, 0, -1}},
         {{400, 200, Plain, 0, 0, 0}}, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        while (!document.GetLayoutLinkLst().empty())
            document.DeleteLink(nullptr, static_cast<CLayoutLink*>(document.GetLayoutLinkLst().front()));
        LayoutMatrixUI::CLayoutViewBasic fresh;
        fresh.SetDocument(&document);
        LayoutMatrixUI::LinkDialogSupport::LinkDataList list(c.requests.begin(), c.requests.end());
        const int created = fresh.AddLinkList(c.element, nullptr, &list);
        EXPECT_EQ(links(), c.links);
        EXPECT_EQ(created, int(c.links.size()));
        EXPECT_EQ(fresh.GetLinkTarget() ? fresh.GetLinkTarget()->GetId() : 0, c.target);
    }
}

TEST_F(LayoutViewLinkDialogs, InputsAreLinkedToEveryOutput)
{
    const CLayoutObjectList inputs{&input, &input2};
    const CLayoutObjectList outputs{&output, &logic};
    EXPECT_EQ(view.LinkListOfInputsToOutputs(&inputs, nullptr), 0);
    EXPECT_EQ(view.LinkListOfInputsToOutputs(&inputs, &outputs), 4);
    EXPECT_EQ(links(), (std::vector<LinkRow>{{100, 200, Plain, 0, 0, 0},
                                             {100, 400, Plain, 0, 0, 0},
                                             {101, 200, Plain, 0, 0, 0},
                                             {101, 400, Plain, 0, 0, 0}}));
    EXPECT_EQ(view.GetLinkTarget(), &logic);
    EXPECT_EQ(view.LinkListOfInputsToOutputs(&inputs, &outputs), 0) << "links that exist are not made again";
}

TEST_F(LayoutViewLinkDialogs, EachElementOpensItsDialogAndOKMakesItsLinks)
{
    {
        NextModalDialog<CInputAddLink> answer([](CInputAddLink& dialog) {
            CustomUICtrls::CListCtrlExMultiLine* list = dialog.GetElementList();
            for (int row = 0; row < list->GetItemCount(); ++row)
                if (reinterpret_cast<const linkData*>(list->GetItemData(row))->pElement->GetId() == 400)
                    list->SetCheck(row, true);
            dialog.GetOkButton()->click();
        });
        EXPECT_EQ(view.OnSelectLink(&input, &view), 1);
    }
    EXPECT_EQ(links(), (std::vector<LinkRow>{{100, 400, Plain, 0, 0, 0}}));
    {
        NextModalDialog<COutputAddLinkDlg> answer([](COutputAddLinkDlg& dialog) {
            dialog.SelectSignal(COutputAddLinkDlg::Signal2, COutputAddLinkDlg::ColumnOutSignal, 0);
            dialog.GetOkButton()->click();
        });
        EXPECT_EQ(view.OnSelectLink(&output, &view), 1);
    }
    {
        NextModalDialog<CIOModuleAddLinkDlg> answer([](CIOModuleAddLinkDlg& dialog) {
            dialog.AddSignal(dialog.GetInputList(), CIOModuleAddLinkDlg::Signal1, CIOModuleAddLinkDlg::ColumnInSignal, 0);
            dialog.GetOkButton()->click();
        });
        EXPECT_EQ(view.OnSelectLink(&module, &view), 1);
    }
    EXPECT_EQ(links(), (std::vector<LinkRow>{{100, 400, Plain, 0, 0, 0},
                                             {1200, 200, IO, 0, 2, 0},
                                             {100, 1200, IO, 1, 0, 0}}));
}

TEST_F(LayoutViewLinkDialogs, CancelMakesNothing)
{
    {
        NextModalDialog<CInputAddLink> answer([](CInputAddLink& dialog) {
            dialog.GetElementList()->SetCheck(0, true);
            dialog.reject();
        });
        EXPECT_EQ(view.OnSelectLink(&input, &view), 0);
    }
    {
        NextModalDialog<CAddLinksDlg> answer([](CAddLinksDlg& dialog) {
            dialog.GetSelectionList()->SetCheck(0, true);
            dialog.reject();
        });
        EXPECT_EQ(view.OnSelectLink(&logic, &view), 0);
    }
    EXPECT_TRUE(links().empty());
}

TEST_F(LayoutViewLinkDialogs, AReadOnlyUserGetsNoDialog)
{
    app.canEdit = false;
    EXPECT_EQ(view.OnSelectLink(&input, &view), 0);
    EXPECT_EQ(view.OnSelectLink(nullptr, &view), 0);
    app.canEdit = true;
    LayoutMatrixUI::LinkDialogSupport::LinkDataList list{{1, &logic, nullptr, Plain, 0, -1}};
    app.canEdit = false;
    EXPECT_EQ(view.AddLinkList(&input, nullptr, &list), 0);
    EXPECT_TRUE(links().empty());
}

TEST_F(LayoutViewLinkDialogs, OtherElementsGetTheirOutputLinksSafetyFunctionsBeforeTheLinksAreMade)
{
    std::optional<NextModalDialog<CAssignSFToLinkData>> assign;
    NextModalDialog<CAddLinksDlg> choose([&](CAddLinksDlg& dialog) {
        CustomUICtrls::CMultiLineCheckListBoxImg* list = dialog.GetSelectionList();
        for (int row = 0; row < list->count(); ++row)
            list->SetCheck(row, true);
        assign.emplace([](CAssignSFToLinkData& sf) {
            int index = 0;
            for (int row = 0; row < sf.GetList()->GetItemCount(); ++row)
                sf.SetOutputSafety(int(sf.GetList()->GetItemData(row)), row == 0 ? 3 : -1, index);
            sf.accept();
        });
        dialog.GetOkButton()->click();
    });
    EXPECT_EQ(view.OnSelectLink(&logic, &view), 3);
    EXPECT_EQ(links(), (std::vector<LinkRow>{{400, 200, Plain, 0, 0, 3},
                                             {400, 201, Plain, 0, 0, 0},
                                             {400, 202, Plain, 0, 0, 0}}));
}

TEST_F(LayoutViewLinkDialogs, UnderTheStandardModelNoSafetyFunctionIsAsked)
{
    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    NextModalDialog<CAddLinksDlg> choose([](CAddLinksDlg& dialog) {
        dialog.GetSelectionList()->SetCheck(0, true);
        dialog.GetOkButton()->click();
    });
    EXPECT_EQ(view.OnSelectLink(&logic, &view), 1);
    EXPECT_EQ(links(), (std::vector<LinkRow>{{400, 200, Plain, 0, 0, 0}}));
}

} // namespace

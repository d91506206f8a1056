#include "LinkDialogScene.h"

#include "controls/CListCtrlExMultiLine.h"
#include "layoutui/CAssignSFToLinkData.h"
#include "layoutui/CSFComboBox.h"

using namespace LinkDialogTesting;
using LayoutMatrixUI::CAssignSFToLinkData;
using LayoutMatrixUI::CSFComboBox;
using LayoutMatrixUI::LinkDialogSupport::LinkDataList;

namespace {

class AssignSFToLinkData : public LinkDialogScene
{
protected:
    AssignSFToLinkData() { document.SetFrame(&frame); }
    ~AssignSFToLinkData() override { document.SetFrame(nullptr); }

    DocumentTestHost::RecordingFrame frame;
};

TEST_F(AssignSFToLinkData, OnlyRequestedLinksToOutputsAreAssigned)
{
    const struct
    {
        const char* name;
        LinkDataList requests;
        bool assign;
    } cases[] = {
        {"no request", {}, false},
        {"inputs only", {{1, &input, nullptr, 2, 0, -1}, {1, &input2, nullptr, 2, 0, -1}}, false},
        {"an output not selected", {{0, &output, nullptr, 2, 0, -1}}, false},
        {"an output", {{1, &input, nullptr, 2, 0, -1}, {1, &output, nullptr, 2, 0, -1}}, true},
        {"an output in a container", {{1, &container, &contained1, 2, 0, -1}}, true},
    };
    for (const auto& c : cases) {
        CAssignSFToLinkData dialog(&c.requests, nullptr, &document);
        EXPECT_EQ(dialog.HasOutputsToAssign(), c.assign) << c.name;
    }
    CAssignSFToLinkData none(nullptr, nullptr, &document);
    EXPECT_FALSE(none.HasOutputsToAssign());
}

TEST_F(AssignSFToLinkData, ShowsEachSelectedRequestWithItsSafetyFunction)
{
    const LinkDataList requests{{1, &output, nullptr, 2, 0, 3},
                                {0, &logic, nullptr, 2, 0, -1},
                                {1, &container, &contained2, 2, 0, 77}};
    CAssignSFToLinkData dialog(&requests, nullptr, &document);
    ASSERT_TRUE(dialog.OnInitDialog());
    CustomUICtrls::CListCtrlExMultiLine* list = dialog.GetList();
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->GetItemText(0, 0), output.ComposeTag(0, nullptr));
    EXPECT_EQ(list->GetItemText(0, 1), QStringLiteral("Motor"));
    EXPECT_EQ(list->GetItemText(0, 2), QStringLiteral("Stop"));
    EXPECT_EQ(list->GetItemText(1, 0), contained2.ComposeTag(0, &container)) << "composed with its container";
    EXPECT_EQ(list->GetItemText(1, 2), QStringLiteral("<Not Assigned>")) << "a function the model does not know";
    EXPECT_EQ(list->GetItemData(1), 2u) << "the request's position";
}

TEST_F(AssignSFToLinkData, OKHandsBackTheAssignments)
{
    const LinkDataList requests{{1, &output, nullptr, 2, 0, 3}, {1, &contained1, nullptr, 2, 0, -1}};
    CAssignSFToLinkData dialog(&requests, nullptr, &document);
    dialog.OnInitDialog();
    int index = 0;
    EXPECT_EQ(dialog.SetOutputSafety(0, CSFComboBox::NoAssignEntry, index), 1);
    EXPECT_EQ(dialog.SetOutputSafety(1, 3, index), 1);
    EXPECT_EQ(dialog.SetOutputSafety(5, 3, index), 0) << "no such request";
    LinkDataList taken{{1, &input, nullptr, 2, 0, -1}};
    EXPECT_EQ(dialog.GetLinkList(taken), 2);
    EXPECT_EQ(rowsOf(taken), (std::vector<RequestRow>{{1, 200, 0, 2, 0, -1}, {1, 201, 0, 2, 0, 3}}));
    EXPECT_EQ(rowsOf(requests)[0], (RequestRow{1, 200, 0, 2, 0, 3})) << "the caller's list is untouched until taken";
}

TEST_F(AssignSFToLinkData, CancelDeletesTheSafetyFunctionsCreatedHere)
{
    dialogs.safetyFunction = [](GraphicSafetyFunctionChoice& choice) {
        choice.CreationOption = GraphicSafetyFunctionChoice::NewFunction;
        choice.Edited.SetName(QStringLiteral("Muting"));
        choice.Edited.SetAccessPointId(1);
        return true;
    };
    const LinkDataList requests{{1, &output, nullptr, 2, 0, -1}};
    CAssignSFToLinkData dialog(&requests, nullptr, &document);
    dialog.OnInitDialog();
    int index = 0;
    EXPECT_EQ(dialog.SetOutputSafety(0, CSFComboBox::AddNewEntry, index), 1);
    ASSERT_EQ(dialog.GetCreatedSFs().size(), 1u);
    const long created = *dialog.GetCreatedSFs().begin();
    LinkDataList taken;
    dialog.GetLinkList(taken);
    EXPECT_EQ(taken.front().lSFId, created);
    ASSERT_NE(document.GetPLGfxData().GetSafetyFunctionById(created), nullptr);

    frame.steps.clear();
    dialog.reject();
    EXPECT_EQ(document.GetPLGfxData().GetSafetyFunctionById(created), nullptr);
    EXPECT_NE(document.GetPLGfxData().GetSafetyFunctionById(3), nullptr) << "what was there stays";
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("UpdateModuleViews 0 1 1")));
}

TEST_F(AssignSFToLinkData, CancelWithoutCreationsRefreshesNothing)
{
    const LinkDataList requests{{1, &output, nullptr, 2, 0, 3}};
    CAssignSFToLinkData dialog(&requests, nullptr, &document);
    dialog.OnInitDialog();
    frame.steps.clear();
    dialog.reject();
    EXPECT_FALSE(frame.steps.contains(QStringLiteral("UpdateModuleViews 0 1 1")));
    EXPECT_NE(document.GetPLGfxData().GetSafetyFunctionById(3), nullptr);
}

} // namespace

#include "MatrixLayoutFixture.h"
#include "DialogControl.h"
#include "controls/CListCtrlEx.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "modules/checkmatrix/dialogs/CElViewParamsDlg.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace LayoutMatrixSpace;
using CustomUICtrls::CListCtrlEx;

namespace {

using Rows = std::vector<std::pair<QString, QString>>;

Rows rowsOf(CListCtrlEx& list)
{
    Rows rows;
    for (int row = 0; row < list.GetItemCount(); ++row)
        rows.emplace_back(list.GetItemText(row, 0), list.GetItemText(row, 1));
    return rows;
}

CListCtrlEx& list(CElViewParamsDlg& dialog, int id)
{
    return *DialogControl::control<CListCtrlEx>(dialog, id);
}

// The dialog as the validation dialogs open it: the element's PLC found by its id.
void showParameters(CElViewParamsDlg& dialog, const MatrixLayout& layout, CLayoutTypedElement& element)
{
    dialog.SetData(CElViewParamsDlg::FindPlcById(&layout.document, element.GetPLC()), &element,
                   element.GetPLCParams());
}

} // namespace

TEST(ElementParamsDlg, EachKindListsItsPLCParametersWithEmptyValuesWhereTheElementHasNone)
{
    MatrixLayout layout;
    layout.auxRelay->SetPLC(layout.plc->GetId(), 0);
    layout.contactor->GetPLCFeedbackParams()->Add(2, QStringLiteral("I1.7"));
    struct Case
    {
        CLayoutTypedElement* element;
        Rows parameters;
        bool feedbackEnabled;
        Rows feedback;
    };
    const Case cases[] = {
        {layout.doorSwitch, {{"Input address", "I0.0"}, {"Test pulse", "T1"}}, false, {}},
        {layout.emergencyStop, {{"Input address", "I0.2"}, {"Test pulse", ""}}, false, {}},
        {layout.contactor, {{"Output address", "Q0.0"}}, true, {{"Input address", ""}, {"Test pulse", "I1.7"}}},
        {layout.auxRelay, {{"Output address", ""}}, false, {}},
    };
    for (const Case& c : cases) {
        CElViewParamsDlg dialog;
        showParameters(dialog, layout, *c.element);
        EXPECT_EQ(rowsOf(list(dialog, CElViewParamsDlg::IDC_PARAMS)), c.parameters) << c.element->GetId();
        CListCtrlEx& feedback = list(dialog, CElViewParamsDlg::IDC_FEEDBACK);
        EXPECT_EQ(feedback.isEnabled(), c.feedbackEnabled) << c.element->GetId();
        EXPECT_EQ(rowsOf(feedback), c.feedback) << c.element->GetId();
    }
}

TEST(ElementParamsDlg, RowsCarryTheirParameterIdsUnderFixedColumns)
{
    MatrixLayout layout;
    CElViewParamsDlg dialog;
    showParameters(dialog, layout, *layout.doorSwitch);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("PLC Parameters:"));
    for (const int id : {CElViewParamsDlg::IDC_PARAMS, CElViewParamsDlg::IDC_FEEDBACK}) {
        CListCtrlEx& shown = list(dialog, id);
        ASSERT_EQ(shown.GetColumnCount(), 2);
        EXPECT_EQ(shown.GetColumnHeading(0), QStringLiteral("Parameter"));
        EXPECT_EQ(shown.GetColumnHeading(1), QStringLiteral("Value"));
        EXPECT_EQ(shown.GetColumnWidth(0), 200);
        EXPECT_EQ(shown.GetColumnWidth(1), 100);
    }
    CListCtrlEx& parameters = list(dialog, CElViewParamsDlg::IDC_PARAMS);
    EXPECT_EQ(parameters.GetItemData(0), quintptr(1));
    EXPECT_EQ(parameters.GetItemData(1), quintptr(2));
}

TEST(ElementParamsDlg, AnElementWhosePLCIsNotInTheLayoutShowsTwoEmptyLists)
{
    MatrixLayout layout;
    layout.doorSwitch->SetPLC(99999, 0);
    EXPECT_EQ(CElViewParamsDlg::FindPlcById(&layout.document, 99999), nullptr);
    EXPECT_EQ(CElViewParamsDlg::FindPlcById(&layout.document, layout.plc->GetId()), layout.plc);
    CElViewParamsDlg dialog;
    showParameters(dialog, layout, *layout.doorSwitch);
    EXPECT_EQ(list(dialog, CElViewParamsDlg::IDC_PARAMS).GetItemCount(), 0);
    EXPECT_EQ(list(dialog, CElViewParamsDlg::IDC_FEEDBACK).GetItemCount(), 0);
}

#include "DocumentLayoutBuilder.h"
#include "../document/DocumentTestHost.h"
#include "controls/CListCtrlEx.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layoutui/CChangePLCDlg.h"

#include <QComboBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;
using namespace LayoutFixtureTypes;
using LayoutMatrixUI::CChangePLCDlg;

namespace {

constexpr long ProjectPLC = 6000;
constexpr long UnusedPLC = 6100;
constexpr long ForeignPLC = 9000;

// A project whose PLC 6000 is used by one of its inputs (PLC 6100 by none), and elements just
// taken from a template that name a PLC 9000 of their old project.
class ChangePLCDialog : public ::testing::Test
{
protected:
    ChangePLCDialog()
    {
        auto& plc = layout.place<CLayoutPLC>(ProjectPLC, PLCType);
        plc.SetDescription(QStringLiteral("Main"));
        plc.AddParam(QStringLiteral("address"), CParamData::InputParams);
        plc.AddParam(QStringLiteral("channel"), CParamData::InputParams);
        layout.place<CLayoutPLC>(UnusedPLC, PLCType);
        layout.place<CLayoutInputElement>(1000, InputType).SetPLC(ProjectPLC, 0);

        fitting = &layout.place<CLayoutInputElement>(1001, InputType);
        fitting->SetDescription(QStringLiteral("Door switch"));
        unfitting = &layout.place<CLayoutInputElement>(1002, InputType);
        module = &layout.place<CLayoutIOModule>(1100, IOModuleType);
        unassigned = &layout.place<CLayoutOutputElement>(2000, OutputType);
        box = &layout.place<CLayoutContainer>(3000, ContainerType);
        fitting->SetPLC(ForeignPLC, 0);
        fitting->GetPLCParams()->GetMap() = {{1, QStringLiteral("I0.1")}, {2, QStringLiteral("7")}};
        unfitting->SetPLC(ForeignPLC, 0);
        unfitting->GetPLCParams()->GetMap() = {{1, QStringLiteral("I0.2")}};
        module->SetPLC(ForeignPLC);
        taken = {fitting, box, unfitting, module, unassigned};
        dialog.SetElements(&taken);
    }

    QStringList column(int index) const
    {
        QStringList texts;
        for (int row = 0; row < list().GetItemCount(); ++row)
            texts << list().GetItemText(row, index);
        return texts;
    }
    CustomUICtrls::CListCtrlEx& list() const { return *dialog.GetList(); }
    // Picks the combo item in the row's destination cell, as the user does.
    void choose(int row, int item)
    {
        ASSERT_TRUE(list().DisplayEditor(row, CChangePLCDlg::ColumnDestination));
        dialog.GetPLCCombo()->setCurrentIndex(item);
        list().HideEditor(1);
    }

    DocumentTestHost::DocumentApp app;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    DocumentLayoutBuilder layout{document};
    CLayoutInputElement* fitting = nullptr;
    CLayoutInputElement* unfitting = nullptr;
    CLayoutIOModule* module = nullptr;
    CLayoutOutputElement* unassigned = nullptr;
    CLayoutContainer* box = nullptr;
    CLayoutObjectList taken;
    CChangePLCDlg dialog{nullptr, &document};
};

TEST_F(ChangePLCDialog, ListsTypedElementsAndModulesWithTheirSourceAndOffersOnlyUsedPLCs)
{
    ASSERT_TRUE(dialog.OnInitDialog());
    QStringList offered;
    for (int item = 0; item < dialog.GetPLCCombo()->count(); ++item)
        offered << dialog.GetPLCCombo()->itemText(item);
    ASSERT_EQ(offered.size(), 2) << offered.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(offered[0], QStringLiteral("Not assigned"));
    EXPECT_TRUE(offered[1].endsWith(QStringLiteral(" -Main"))) << offered[1].toStdString();

    EXPECT_EQ(list().GetItemCount(), 4) << "the container has no row";
    EXPECT_EQ(column(CChangePLCDlg::ColumnDescription)[0], QStringLiteral("Door switch"));
    EXPECT_EQ(column(CChangePLCDlg::ColumnSource),
              (QStringList{QStringLiteral("9000"), QStringLiteral("9000"), QStringLiteral("9000"),
                           QStringLiteral("Not assigned")}));
    EXPECT_EQ(column(CChangePLCDlg::ColumnDestination), QStringList(4, QStringLiteral("Not assigned")));
    // Each row knows its element's place in the caller's list.
    EXPECT_EQ(list().GetItemData(1), 2u);
    EXPECT_EQ(list().GetItemData(2), 3u);
}

TEST_F(ChangePLCDialog, AChoiceAppliesAtOnceClearingValuesThatDoNotFit)
{
    ASSERT_TRUE(dialog.OnInitDialog());
    choose(0, 1);
    EXPECT_EQ(fitting->GetPLC(), ProjectPLC);
    EXPECT_EQ(fitting->GetPLCParams()->GetMap().size(), 2u) << "all the PLC's parameters: kept";
    EXPECT_EQ(list().GetItemText(0, CChangePLCDlg::ColumnDestination), dialog.GetPLCCombo()->itemText(1));
    EXPECT_EQ(list().GetItemText(0, CChangePLCDlg::ColumnSource), QStringLiteral("9000"));
    EXPECT_TRUE(app.boxes.empty());

    choose(1, 1);
    EXPECT_EQ(unfitting->GetPLC(), ProjectPLC);
    EXPECT_TRUE(unfitting->GetPLCParams()->GetMap().empty());
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_TRUE(app.boxes[0].prompt.startsWith(QStringLiteral("The number of parameters")));

    // A module only takes the id.
    choose(2, 1);
    EXPECT_EQ(module->GetPLC(), ProjectPLC);
    EXPECT_EQ(app.boxes.size(), 1u);
}

TEST_F(ChangePLCDialog, NotAssignedDisconnectsWithValuesClearedAndNoMismatchMessage)
{
    ASSERT_TRUE(dialog.OnInitDialog());
    choose(0, 1);
    ASSERT_EQ(fitting->GetPLC(), ProjectPLC);
    choose(0, 0);
    EXPECT_EQ(fitting->GetPLC(), -1);
    EXPECT_TRUE(fitting->GetPLCParams()->GetMap().empty());
    EXPECT_EQ(list().GetItemText(0, CChangePLCDlg::ColumnDestination), QStringLiteral("Not assigned"));
    // An element that never had a PLC of the project is left alone in the same way.
    choose(3, 0);
    EXPECT_EQ(unassigned->GetPLC(), -1);
    EXPECT_TRUE(app.boxes.empty()) << app.boxes.front().prompt.toStdString();
}

TEST_F(ChangePLCDialog, ClosingInAnyWayDisconnectsWhatNamesNoPLCOfTheProject)
{
    ASSERT_TRUE(dialog.OnInitDialog());
    choose(2, 1);
    dialog.reject();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(module->GetPLC(), ProjectPLC);
    EXPECT_EQ(fitting->GetPLC(), -1);
    EXPECT_TRUE(fitting->GetPLCParams()->GetMap().empty());
    EXPECT_EQ(unfitting->GetPLC(), -1);
    EXPECT_EQ(unassigned->GetPLC(), -1);
}

TEST(ChangePLCDialogWithoutProject, OffersNothingAndLeavesTheElements)
{
    DocumentTestHost::DocumentApp app;
    CLayoutInputElement input;
    input.SetPLC(ForeignPLC, 0);
    CLayoutObjectList taken{&input};
    CChangePLCDlg dialog(nullptr, nullptr);
    EXPECT_FALSE(dialog.OnInitDialog()) << "no elements yet";
    dialog.SetElements(&taken);
    ASSERT_TRUE(dialog.OnInitDialog());
    EXPECT_EQ(dialog.GetPLCCombo()->count(), 1);
    EXPECT_FALSE(dialog.SetPLC(0, -1, QString()));
    dialog.OnBnClickedOk();
    EXPECT_EQ(input.GetPLC(), ForeignPLC);
}

} // namespace

#include "AppServicesFixture.h"
#include "DocumentLayoutBuilder.h"
#include "OpsTestSupport.h"
#include "tests/layoutui/ShownLayoutView.h"

#include "controls/CComboBoxImg.h"
#include "controls/CListBoxST.h"
#include "controls/CListCtrlExMultiLine.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/dialogs/CMultipleSFFromOutput.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"

#include <QRadioButton>

#include <gtest/gtest.h>

namespace MultipleSFFromOutputTest {

using PerformanceLevelCalculation::FuncDataPLGfx;

// Output 12 on access point "Line" (5), fed by input 7 on "Guard" (6) and input 8 on no access
// point; the output's PLC 20 and its linked I/O module 21 share logic subsystem 43. Subsystems:
// 40 on the output, 41 on input 7, 42 on input 8. Safety functions: 1 "Spare" without
// subsystems, 2 "Used" with input 7's.
class MultipleSFFromOutput : public AppServicesFixture
{
protected:
    static constexpr long Output = 12;
    static constexpr long Input7 = 7;
    static constexpr long Input8 = 8;
    static constexpr long Plc = 20;
    static constexpr long IoModule = 21;
    static constexpr int Line = 5;
    static constexpr int Guard = 6;
    static constexpr long OutputSB = 40, Input7SB = 41, Input8SB = 42, LogicSB = 43;
    static constexpr long Spare = 1, Used = 2;

    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
        addPoint(Line, "Line");
        addPoint(Guard, "Guard");
        output = &layout.place<LayoutMatrixSpace::CLayoutOutputElement>(Output, FixtureTypes::Output);
        input7 = &layout.place<LayoutMatrixSpace::CLayoutInputElement>(Input7, FixtureTypes::Input);
        input8 = &layout.place<LayoutMatrixSpace::CLayoutInputElement>(Input8, FixtureTypes::Input);
        auto& plc = layout.place<LayoutMatrixSpace::CLayoutPLC>(Plc, FixtureTypes::PLC);
        auto& ioModule = layout.place<LayoutMatrixSpace::CLayoutIOModule>(IoModule, FixtureTypes::IOModule);
        output->SetAccessPointId(Line, 0);
        input7->SetAccessPointId(Guard, 0);
        input8->SetAccessPointId(-1, 0);
        output->SetPLC(Plc, 0);
        layout.link(*input7, *output);
        layout.link(*input8, *output);
        layout.link(ioModule, *output);
        layout.subsystem(OutputSB, true, {output});
        layout.subsystem(Input7SB, true, {input7});
        layout.subsystem(Input8SB, true, {input8});
        layout.subsystem(LogicSB, true, {&plc, &ioModule});
        addFunction(Spare, "Spare", {});
        addFunction(Used, "Used", {Input7SB});
    }

    void addPoint(int id, const char* name)
    {
        auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        point->SetID(id);
        point->SetDescription(QString::fromLatin1(name));
        document.GetAccessPointsArray().Add(std::move(point));
    }
    void addFunction(long id, const char* name, std::initializer_list<long> subsystems)
    {
        FuncDataPLGfx function;
        function.SetName(QString::fromLatin1(name));
        function.SetAccessPointId(Line);
        for (long subsystem : subsystems)
            function.GetPLGfxSubsystems()->IdRefAdd(subsystem);
        ASSERT_EQ(model().AddSafetyFunction(id, function), 1);
    }
    PerformanceLevelCalculation::CPLDiagramData& model() { return document.GetPLGfxData(); }

    std::unique_ptr<CMultipleSFFromOutput> shownDialog()
    {
        auto dialog = std::make_unique<CMultipleSFFromOutput>(&document);
        dialog->SetOutput(output, output->GetSBRefs());
        dialog->show();
        return dialog;
    }
    static int rowOf(const CMultipleSFFromOutput& dialog, long inputId)
    {
        const CustomUICtrls::CListCtrlExMultiLine& table = *dialog.InputTable();
        for (int row = 0; row < table.GetItemCount(); ++row)
            if (table.GetItemText(row, CMultipleSFFromOutput::ColumnTag).startsWith(QString::asprintf("%04ld", inputId)))
                return row;
        return -1;
    }
    // The functions' subsystems by name.
    std::set<long> subsystemsOf(const QString& name)
    {
        for (const auto& [id, function] : model().GetSafetyFunctionMap())
            if (function.GetName() == name)
                return function.GetPLGfxSubsystems()->IdRefGetSet();
        return {};
    }
    bool hasFunction(const QString& name)
    {
        for (const auto& entry : model().GetSafetyFunctionMap())
            if (entry.second.GetName() == name)
                return true;
        return false;
    }

    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    LayoutMatrixSpace::CLayoutOutputElement* output = nullptr;
    LayoutMatrixSpace::CLayoutInputElement* input7 = nullptr;
    LayoutMatrixSpace::CLayoutInputElement* input8 = nullptr;
};

TEST_F(MultipleSFFromOutput, ListsTheInputsTheLogicOnceAndOnlyEmptyFunctions)
{
    auto dialog = shownDialog();
    EXPECT_TRUE(dialog->windowTitle().startsWith(QStringLiteral("Assign or create Safety Functions by Output: 0012")))
        << dialog->windowTitle().toStdString();
    ASSERT_EQ(dialog->GetLogicList().size(), 1u) << "the PLC and the I/O module share their subsystem";
    EXPECT_EQ(dialog->GetLogicList().front().first, LogicSB);
    EXPECT_EQ(dialog->findChild<CustomUICtrls::CListBoxST*>(QString::number(CMultipleSFFromOutput::IDC_LOGIC))->count(), 1);

    const CustomUICtrls::CComboBoxImg& functions = *dialog->FunctionCombo();
    ASSERT_EQ(functions.GetCount(), 2);
    EXPECT_EQ(functions.GetItemData(0), -1);
    EXPECT_EQ(functions.itemText(1), QStringLiteral("Spare")) << "a function with subsystems is not offered";

    const CustomUICtrls::CListCtrlExMultiLine& table = *dialog->InputTable();
    ASSERT_EQ(table.GetItemCount(), 2);
    const int row7 = rowOf(*dialog, Input7);
    const int row8 = rowOf(*dialog, Input8);
    ASSERT_GE(row7, 0);
    ASSERT_GE(row8, 0);
    EXPECT_EQ(table.GetCellData(row7, CMultipleSFFromOutput::ColumnAccessPoint), Guard);
    EXPECT_EQ(table.GetCellData(row8, CMultipleSFFromOutput::ColumnAccessPoint), -1);
    EXPECT_EQ(table.GetItemText(row8, CMultipleSFFromOutput::ColumnAccessPoint), QStringLiteral("Not assigned"));
    EXPECT_EQ(table.GetItemData(row8), quintptr(Input8SB));
    EXPECT_TRUE(table.GetCheck(row7) && table.GetCheck(row8));
    EXPECT_EQ(dialog->GetZoneChoice(), CMultipleSFFromOutput::ZoneByOutput);
}

TEST_F(MultipleSFFromOutput, TheFunctionColumnIsChosenFromTheCombo)
{
    auto dialog = shownDialog();
    CustomUICtrls::CListCtrlExMultiLine& table = *dialog->InputTable();
    CustomUICtrls::CComboBoxImg& functions = *dialog->FunctionCombo();
    const int row = rowOf(*dialog, Input7);
    ASSERT_TRUE(table.DisplayEditor(row, CMultipleSFFromOutput::ColumnFunction));
    EXPECT_EQ(functions.GetCurSel(), 0) << "the entry the cell shows";
    functions.SetCurSel(1);
    table.HideEditor(1);
    EXPECT_EQ(table.GetItemText(row, CMultipleSFFromOutput::ColumnFunction), QStringLiteral("Spare"));
    EXPECT_EQ(table.GetCellData(row, CMultipleSFFromOutput::ColumnFunction), Spare);

    functions.ResetContent();
    ASSERT_TRUE(table.DisplayEditor(row, CMultipleSFFromOutput::ColumnFunction));
    EXPECT_EQ(table.GetItemText(row, CMultipleSFFromOutput::ColumnFunction), QStringLiteral("Empty"));
    table.HideEditor(1);
    EXPECT_EQ(table.GetCellData(row, CMultipleSFFromOutput::ColumnFunction), -1) << "no choice";
}

TEST_F(MultipleSFFromOutput, OKCreatesAFunctionPerTickedInputNamedAfterOutputAndInput)
{
    auto dialog = shownDialog();
    dialog->InputTable()->SetCheck(rowOf(*dialog, Input8), false);
    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_TRUE(hasFunction(QStringLiteral("SF_0012_0007")));
    EXPECT_EQ(subsystemsOf(QStringLiteral("SF_0012_0007")), (std::set<long>{OutputSB, Input7SB, LogicSB}));
    EXPECT_FALSE(hasFunction(QStringLiteral("SF_0012_0008"))) << "an unticked row is left out";
    for (const auto& entry : model().GetSafetyFunctionMap()) {
        if (entry.second.GetName() == QLatin1String("SF_0012_0007")) {
            EXPECT_EQ(entry.second.GetAccessPointId(), Line) << "the access point of the output";
        }
    }
}

TEST_F(MultipleSFFromOutput, TwoRowsChoosingOneFunctionBothFillIt)
{
    auto dialog = shownDialog();
    for (long input : {Input7, Input8})
        dialog->InputTable()->SetCellData(rowOf(*dialog, input), CMultipleSFFromOutput::ColumnFunction, Spare);
    dialog->accept();
    EXPECT_EQ(subsystemsOf(QStringLiteral("Spare")), (std::set<long>{OutputSB, LogicSB, Input7SB, Input8SB}));
    EXPECT_EQ(model().GetSFCount(), 2) << "no function was created";

    auto again = shownDialog();
    EXPECT_EQ(again->FunctionCombo()->GetCount(), 1) << "the filled function is no longer offered";
}

TEST_F(MultipleSFFromOutput, TheZoneByInputNeedsEveryInputToHaveAnAccessPoint)
{
    auto dialog = shownDialog();
    dialog->findChild<QRadioButton*>(QString::number(CMultipleSFFromOutput::IDC_RADIO_INPUT))->click();
    ASSERT_EQ(dialog->GetZoneChoice(), CMultipleSFFromOutput::ZoneByInput);
    dialog->InputTable()->SetCheck(rowOf(*dialog, Input8), false);
    const QByteArray before = OpsTestSupport::projectBytes(document);
    dialog->accept();
    ASSERT_EQ(host->boxes.size(), 1u) << "also an unticked row counts";
    EXPECT_TRUE(host->boxes.front().prompt.startsWith(QStringLiteral("An Input element has no assignated access point.")));
    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
    EXPECT_EQ(OpsTestSupport::projectBytes(document), before);

    // With the access point given to input 8 too, each function takes its input's.
    input8->SetAccessPointId(Guard, 0);
    auto byInput = shownDialog();
    byInput->findChild<QRadioButton*>(QString::number(CMultipleSFFromOutput::IDC_RADIO_INPUT))->click();
    byInput->accept();
    for (const auto& entry : model().GetSafetyFunctionMap()) {
        if (entry.second.GetName().startsWith(QLatin1String("SF_0012_"))) {
            EXPECT_EQ(entry.second.GetAccessPointId(), Guard);
        }
    }
    EXPECT_TRUE(hasFunction(QStringLiteral("SF_0012_0008")));
}

TEST_F(MultipleSFFromOutput, AnOutputWithoutAccessPointTakesTheInputs)
{
    output->SetAccessPointId(-1, 0);
    auto dialog = shownDialog();
    EXPECT_EQ(dialog->GetZoneChoice(), CMultipleSFFromOutput::ZoneByInput);
    EXPECT_FALSE(dialog->findChild<QRadioButton*>(QString::number(CMultipleSFFromOutput::IDC_RADIO_OUTPUT))->isEnabled());
    EXPECT_TRUE(dialog->findChild<QRadioButton*>(QString::number(CMultipleSFFromOutput::IDC_RADIO_INPUT))->isChecked());
}

TEST_F(MultipleSFFromOutput, AnOutputWithTwoSubsystemsListsNothing)
{
    output->GetSBRefs()->IdRefAdd(Input8SB);
    auto dialog = shownDialog();
    EXPECT_EQ(dialog->InputTable()->GetItemCount(), 0);
    EXPECT_TRUE(dialog->GetLogicList().empty());
    const QByteArray before = OpsTestSupport::projectBytes(document);
    dialog->accept();
    EXPECT_EQ(OpsTestSupport::projectBytes(document), before);
}

TEST_F(MultipleSFFromOutput, TheLayoutCommandOpensItForASelectedOutput)
{
    CPLDiagramLayout view;
    ShowWholeLayoutPage(view, document, QSize(400, 300));
    view.LayoutMatrixUI::CLayoutBase::SelectElement(input7, 1);
    int opened = 0;
    host->modal = [&opened](QDialog& dialog) {
        ++opened;
        dialog.show();
        return int(MsgBox::IDCANCEL);
    };
    const QByteArray before = OpsTestSupport::projectBytes(document);
    view.AssignMultipleSafetyFunctions(&view);
    EXPECT_EQ(opened, 0) << "an input is no output";

    view.LayoutMatrixUI::CLayoutBase::SelectElement(output, 1);
    view.AssignMultipleSafetyFunctions(&view);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(OpsTestSupport::projectBytes(document), before) << "Cancel";

    host->modal = [](QDialog& dialog) {
        dialog.show();
        dialog.accept();
        return dialog.result();
    };
    view.AssignMultipleSafetyFunctions(&view);
    EXPECT_TRUE(hasFunction(QStringLiteral("SF_0012_0007")));
}

} // namespace MultipleSFFromOutputTest

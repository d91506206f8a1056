#include "DocumentLayoutBuilder.h"
#include "../document/DocumentTestHost.h"
#include "DeviceEditorTestHost.h"
#include "GraphicModelTestSupport.h"
#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMFCButtonEx.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layoutui/CEMSDeviceEditDlg.h"
#include "plcalc/BElement.h"
#include "plcalc/diagram/CPLDiagramData.h"

#include <QComboBox>
#include <QPlainTextEdit>

#include <set>

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;
using LayoutMatrixUI::CEMSDeviceEditDlg;

namespace {

constexpr long EMSDeviceId = 1400;
constexpr long EMSTwoChannelSubsystem = 7;
constexpr long EMSEmptySubsystem = 8;

// An electromechanical device holding the outputs 501 and 502 and referencing subsystem 7, whose
// first channel stands for 501 and whose second for 502 and for output 900 outside the device,
// subsystem 8 without elements and a subsystem 99 that does not exist.
class EMSDeviceEditor : public ::testing::Test
{
protected:
    EMSDeviceEditor()
    {
        PerformanceLevelCalculation::CPLDiagramData& diagram = document.GetPLGfxData();
        for (const auto& [plId, layoutId] : {std::pair{70L, 501L}, {71L, 502L}, {72L, 900L}}) {
            PerformanceLevelCalculation::BElement element;
            element.SetLayoutElementId(layoutId);
            diagram.InsertElPair(plId, element);
        }
        PerformanceLevelCalculation::SubsistemaPLGfx twoHands =
            GraphicModelTestSupport::directSubsystem(QStringLiteral("Two hands"), 'c', 1e-7);
        twoHands.GetFirstChannelGfx()->GetBlockLst().push_back(GraphicModelTestSupport::gfxBlock("K1", {70}));
        twoHands.GetSecondChannelGfx()->GetBlockLst().push_back(GraphicModelTestSupport::gfxBlock("K2", {71, 72}));
        diagram.InsertSBPair(EMSTwoChannelSubsystem, twoHands);
        diagram.InsertSBPair(EMSEmptySubsystem,
                             GraphicModelTestSupport::directSubsystem(QStringLiteral("Empty"), 'b', 1e-6));
        dialog.SetHost(&host);
    }

    CLayoutEMSElement* buildDevice()
    {
        auto* made = &layout.place<CLayoutEMSElement>(EMSDeviceId, LayoutFixtureTypes::ESSType);
        made->SetDescription(QStringLiteral("Two-hand control"));
        for (long id : {501L, 502L})
            layout.place<CLayoutOutputElement>(id, LayoutFixtureTypes::OutputType, made)
                .SetDescription(QStringLiteral("Contact %1").arg(id));
        layout.place<CLayoutOutputElement>(900, LayoutFixtureTypes::OutputType);
        for (long id : {EMSTwoChannelSubsystem, EMSEmptySubsystem, 99L})
            made->IdRefAdd(id);
        return made;
    }

    QStringList rows(int channel, int column) const
    {
        QStringList texts;
        const CustomUICtrls::CListCtrlEx& list = *dialog.ChannelList(channel);
        for (int row = 0; row < list.GetItemCount(); ++row)
            texts << list.GetItemText(row, column);
        return texts;
    }
    QStringList subsystems() const
    {
        QStringList texts;
        for (int item = 0; item < dialog.SubsystemCombo()->count(); ++item)
            texts << dialog.SubsystemCombo()->itemText(item);
        return texts;
    }

    DocumentTestHost::DocumentApp app;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    DocumentLayoutBuilder layout{document};
    DeviceEditorTestHost host;
    CLayoutEMSElement* device = buildDevice();
    CEMSDeviceEditDlg dialog{&document, device, nullptr};
};

TEST_F(EMSDeviceEditor, ListsTheContainedElementsOfEachChannelOfTheChosenSubsystem)
{
    ASSERT_TRUE(dialog.OnInitDialog());
    EXPECT_EQ(dialog.windowTitle(), "Embedded Electromechanical Safety Device");
    EXPECT_EQ(subsystems(), (QStringList{"07 - Two hands", "08 - Empty"}));
    EXPECT_EQ(rows(1, CEMSDeviceEditDlg::FunctionalDescription), QStringList{"Contact 501"});
    EXPECT_EQ(rows(2, CEMSDeviceEditDlg::FunctionalDescription), QStringList{"Contact 502"})
        << "an element outside the device is not listed";
    EXPECT_EQ(rows(1, CEMSDeviceEditDlg::Type), QStringList{"Input"});
    EXPECT_EQ(dialog.ChannelList(2)->GetItemData(0), 1u);
    for (int channel : {1, 2}) {
        EXPECT_TRUE(dialog.ChannelList(channel)->isEnabled()) << channel;
        QStringList titles;
        for (int column = 0; column < dialog.ChannelList(channel)->GetColumnCount(); ++column)
            titles << dialog.ChannelList(channel)->GetColumnHeading(column);
        EXPECT_EQ(titles, (QStringList{"Matrix Code", "Type", "Functional Description", "Description"})) << channel;
    }
    EXPECT_TRUE(dialog.EditSubsystemButton()->isEnabled());

    dialog.SubsystemCombo()->setCurrentIndex(1);
    dialog.OnSubsystemChosen();
    for (int channel : {1, 2}) {
        EXPECT_EQ(dialog.ChannelList(channel)->GetItemCount(), 0) << channel;
        EXPECT_FALSE(dialog.ChannelList(channel)->isEnabled()) << channel;
    }
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(EMSDeviceEditor, ADeviceWithoutSubsystemsKeepsItsListsUntilARefreshRuns)
{
    device->IdRefClear();
    ASSERT_TRUE(dialog.OnInitDialog());
    EXPECT_EQ(dialog.SubsystemCombo()->count(), 0);
    EXPECT_TRUE(dialog.ChannelList(1)->isEnabled());
    EXPECT_TRUE(dialog.EditSubsystemButton()->isEnabled());
    dialog.OnSubsystemChosen();
    EXPECT_FALSE(dialog.EditSubsystemButton()->isEnabled());
    EXPECT_FALSE(dialog.ChannelList(1)->isEnabled());
}

TEST_F(EMSDeviceEditor, ASubsystemGoneFromTheModelLosesOnlyItsOwnReference)
{
    ASSERT_TRUE(dialog.OnInitDialog());
    document.GetPLGfxData().GetMapOfSubsystems().erase(EMSTwoChannelSubsystem);
    dialog.OnSubsystemChosen();
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt,
              "Device Subsystem was not found on PL Diagram data, the reference will be removed from device.");
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_ICONERROR));
    EXPECT_EQ(device->IdRefGetSet(), (std::set<long>{EMSEmptySubsystem, 99}))
        << "the other references stay, also one the editor did not show";
    EXPECT_EQ(subsystems(), QStringList{"08 - Empty"});
    EXPECT_EQ(dialog.SubsystemCombo()->currentIndex(), 0);
    for (int channel : {1, 2})
        EXPECT_EQ(dialog.ChannelList(channel)->GetItemCount(), 0) << channel;
    EXPECT_TRUE(dialog.EditSubsystemButton()->isEnabled());

    document.GetPLGfxData().GetMapOfSubsystems().erase(EMSEmptySubsystem);
    dialog.RefreshChannelList(1);
    EXPECT_EQ(device->IdRefGetSet(), std::set<long>{99});
    EXPECT_EQ(dialog.SubsystemCombo()->count(), 0);
}

TEST_F(EMSDeviceEditor, ChannelRowsAndTheSubsystemOpenTheirEditorsThroughTheView)
{
    ASSERT_TRUE(dialog.OnInitDialog());
    dialog.OnChannelRowClicked(2, 0);
    host.elementEdited = true;
    host.editElement = [](CLayoutElement& element) { element.SetDescription(QStringLiteral("Contact changed")); };
    dialog.OnChannelRowDoubleClicked(2, 0);
    EXPECT_EQ(rows(2, CEMSDeviceEditDlg::FunctionalDescription), QStringList{"Contact changed"});
    dialog.OnEditSubsystem();
    host.subsystemEdited = true;
    dialog.OnEditSubsystem();
    EXPECT_EQ(host.steps, (QStringList{"InvalidateElement 1400", "SelectElement 502 1 1", "EditElement 502",
                                       "EditSubsystem 7 1400 1", "EditSubsystem 7 1400 1", "RefreshPLDiagramView"}));
}

TEST_F(EMSDeviceEditor, ConfirmedValidationTestsReplaceTheDevicesAndTheEditorStaysOpen)
{
    ASSERT_TRUE(dialog.OnInitDialog());
    dialog.DescriptionEdit()->setPlainText(QStringLiteral("Typed"));
    dialog.SetLabelColorChoice(0x00ABCDEF);
    const quint32 colour = device->GetLabelColor();
    dialog.OnValidationTests();
    EXPECT_FALSE(document.IsModified());

    host.validations = 2;
    dialog.open();
    dialog.OnValidationTests();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(device->GetValidationParams().size(), 2u);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(device->GetLabelColor(), colour) << "the label colour waits for OK";
    EXPECT_EQ(dialog.DescriptionEdit()->toPlainText(), "Typed");

    dialog.OnOK();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(device->GetLabelColor(), 0x00ABCDEFu);
    EXPECT_EQ(dialog.GetDescription(), "Typed");
}

} // namespace

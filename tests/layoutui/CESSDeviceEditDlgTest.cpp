#include "DocumentLayoutBuilder.h"
#include "../document/DocumentTestHost.h"
#include "DeviceEditorTestHost.h"
#include "GraphicModelTestSupport.h"
#include "controls/CComboBoxImg.h"
#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMFCButtonEx.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layoutui/CESSDeviceEditDlg.h"
#include "plcalc/diagram/CPLDiagramData.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;
using ESDCatalogData::ESafetySolution;
using LayoutMatrixUI::CESSDeviceEditDlg;

namespace {

constexpr long DeviceId = 1300;
constexpr qint16 DeviceActuatorType = 13;
constexpr qint16 DeviceSensorType = 14;
constexpr long DeviceSubsystem = 5;

// A device on access point 2 of two that holds an output element (a device input) and an input
// element whose tag has a dot, and embeds subsystem 5 of the graphic PL model.
class ESSDeviceEditor : public ::testing::Test
{
protected:
    ESSDeviceEditor()
    {
        for (int id : {1, 2}) {
            auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>(RisksAssessmentSpace::CRiskZone::Rectangle,
                                                                           0, 0, 100, 100);
            point->SetID(id);
            point->SetDescription(QStringLiteral("Point %1").arg(id));
            document.AddAccessPoint(std::move(point));
        }
        app.elementKinds = {{DeviceSensorType, 0}, {DeviceActuatorType, 1}};
        for (qint16 type : {DeviceSensorType, DeviceActuatorType})
            document.GetLayoutIdGenerator().AddGenForType(type, quint32(type) * 100);
        document.GetPLGfxData().InsertSBPair(
            DeviceSubsystem, GraphicModelTestSupport::directSubsystem(QStringLiteral("Logic"), 'd', 2.3456789e-8));
        dialog.SetHost(&host);
    }

    CLayoutESSElement* buildDevice()
    {
        auto* made = &layout.place<CLayoutESSElement>(DeviceId, LayoutFixtureTypes::ESSType);
        made->SetAccessPointId(2, 0);
        made->SetDescription(QStringLiteral("Safety controller"));
        made->SetManufacturer(QStringLiteral("ACME"));
        made->SetReference(QStringLiteral("SC-1"));
        made->SetLocation(QStringLiteral("Cabinet"));
        made->SetUserCode(QStringLiteral("U7"));
        actuator = &layout.place<CLayoutOutputElement>(401, LayoutFixtureTypes::OutputType, made);
        actuator->SetDescription(QStringLiteral("Stop"));
        actuator->SetManufacturerDescription(QStringLiteral("STO output"));
        sensor = &layout.place<CLayoutInputElement>(301, LayoutFixtureTypes::InputType, made);
        sensor->SetUserCode(QStringLiteral("S.1"));
        made->IdRefAdd(DeviceSubsystem);
        return made;
    }

    QStringList column(const CustomUICtrls::CListCtrlEx& list, int index) const
    {
        QStringList texts;
        for (int row = 0; row < list.GetItemCount(); ++row)
            texts << list.GetItemText(row, index);
        return texts;
    }
    QStringList prompts() const
    {
        QStringList shown;
        for (const auto& box : app.boxes)
            shown << box.prompt;
        return shown;
    }
    void chooseAccessPoint(int id)
    {
        CustomUICtrls::CComboBoxImg& combo = *dialog.AccessPointCombo();
        for (int item = 0; item < combo.GetCount(); ++item)
            if (combo.GetItemData(item) == id)
                combo.SetCurSel(item);
        dialog.OnAccessPointChanged();
    }

    DocumentTestHost::DocumentApp app;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    DocumentLayoutBuilder layout{document};
    DeviceEditorTestHost host;
    CLayoutOutputElement* actuator = nullptr;
    CLayoutInputElement* sensor = nullptr;
    // Built before the dialog that edits it.
    CLayoutESSElement* device = buildDevice();
    CESSDeviceEditDlg dialog{&document, device, nullptr};
};

TEST_F(ESSDeviceEditor, OpensWithTheDevicesDataItsContentsAndItsSubsystems)
{
    ASSERT_TRUE(dialog.OnInitDialog());
    EXPECT_EQ(dialog.windowTitle(), "Embedded Safety Device");
    EXPECT_EQ(dialog.DescriptionEdit()->toPlainText(), "Safety controller");
    EXPECT_EQ(dialog.ManufacturerEdit()->text(), "ACME");
    EXPECT_EQ(dialog.ReferenceEdit()->text(), "SC-1");
    EXPECT_EQ(dialog.LocationEdit()->toPlainText(), "Cabinet");
    EXPECT_EQ(dialog.UserCodeEdit()->text(), "U7");
    EXPECT_EQ(dialog.AccessPointCombo()->GetItemData(dialog.AccessPointCombo()->GetCurSel()), 2);
    EXPECT_EQ(dialog.PictureButtonBitmap(), CESSDeviceEditDlg::PictureMissingBitmap);

    const CustomUICtrls::CListCtrlEx& ios = *dialog.IOList();
    EXPECT_EQ(column(ios, CESSDeviceEditDlg::IOType), (QStringList{"Input", "Output"}));
    EXPECT_EQ(column(ios, CESSDeviceEditDlg::IOFunctionalDescription), (QStringList{"Stop", ""}));
    EXPECT_EQ(column(ios, CESSDeviceEditDlg::IODescription), (QStringList{"STO output", ""}));
    EXPECT_EQ(column(ios, CESSDeviceEditDlg::IOSafetyFunctions), (QStringList{"0", "0"}));
    EXPECT_EQ(ios.GetItemData(1), 1u);
    EXPECT_TRUE(dialog.RemoveIOsButton()->isEnabled());

    const CustomUICtrls::CListCtrlEx& solutions = *dialog.SolutionList();
    ASSERT_EQ(solutions.GetItemCount(), 1);
    EXPECT_EQ(solutions.GetItemText(0, CESSDeviceEditDlg::SFSubsystem), "SB5 - Logic");
    EXPECT_EQ(solutions.GetItemText(0, CESSDeviceEditDlg::SFPL), "d");
    // Every digit: six would be copied from the list as another PFHd.
    EXPECT_EQ(solutions.GetItemText(0, CESSDeviceEditDlg::SFPFHd), "2.3456789e-08");
    EXPECT_EQ(solutions.GetItemText(0, CESSDeviceEditDlg::SFSafetyFunctions), "0");
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ESSDeviceEditor, ATagWithADotAfterItsFirstCharacterTakesTwoLines)
{
    EXPECT_EQ(CESSDeviceEditDlg::TwoLineTag(QStringLiteral("0001")), "0001");
    EXPECT_EQ(CESSDeviceEditDlg::TwoLineTag(QStringLiteral("1300.0301")), "1300\n.0301");
    EXPECT_EQ(CESSDeviceEditDlg::TwoLineTag(QStringLiteral(".5")), ".5");
}

TEST_F(ESSDeviceEditor, SubsystemsThatNoLongerExistAreToldAndForgotten)
{
    device->IdRefAdd(77);
    ASSERT_TRUE(dialog.OnInitDialog());
    EXPECT_EQ(dialog.SolutionList()->GetItemCount(), 1);
    EXPECT_EQ(prompts(), QStringList{"This device is associated to one or more non existing subsystems, the reference "
                                     "will be deleted."});
    EXPECT_EQ(device->IdRefGetSet(), (std::set<long>{DeviceSubsystem}));
}

TEST_F(ESSDeviceEditor, CancelHandsBackTheDevicesOwnTextsAndTheAccessPointChosen)
{
    ASSERT_TRUE(dialog.OnInitDialog());
    dialog.DescriptionEdit()->setPlainText(QStringLiteral("typed"));
    app.boxAnswers = {MsgBox::IDYES};
    chooseAccessPoint(1);
    dialog.reject();

    EXPECT_EQ(dialog.GetDescription(), "Safety controller");
    EXPECT_EQ(dialog.GetSelectedAccessPointId(), 1);
    EXPECT_EQ(dialog.GetPlaceContainedElements(), 1);
    EXPECT_EQ(prompts(), QStringList{"Do you want to place the contained elements in the same access point?"});
    EXPECT_TRUE(dialog.CatalogButton()->isEnabled());
}

TEST_F(ESSDeviceEditor, OKTakesTheEditsAndTheLabelColour)
{
    ASSERT_TRUE(dialog.OnInitDialog());
    dialog.UserCodeEdit()->setText(QStringLiteral("U8"));
    dialog.DescriptionEdit()->setPlainText(QStringLiteral("Safety PLC"));
    dialog.ManufacturerEdit()->setText(QStringLiteral("Maker"));
    dialog.ReferenceEdit()->setText(QStringLiteral("SC-2"));
    dialog.LocationEdit()->setPlainText(QStringLiteral("Desk"));
    dialog.SetLabelColorChoice(0x00123456);
    dialog.OnOK();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetUserCode(), "U8");
    EXPECT_EQ(dialog.GetDescription(), "Safety PLC");
    EXPECT_EQ(dialog.GetManufacturer(), "Maker");
    EXPECT_EQ(dialog.GetReference(), "SC-2");
    EXPECT_EQ(dialog.GetLocation(), "Desk");
    EXPECT_EQ(dialog.GetSelectedAccessPointId(), 2);
    EXPECT_EQ(dialog.GetPlaceContainedElements(), 0);
    EXPECT_EQ(device->GetLabelColor(), 0x00123456u);
    // The texts are the caller's to apply.
    EXPECT_EQ(device->GetDescription(), "Safety controller");
}

TEST_F(ESSDeviceEditor, AnEmptyDeviceAsksNothingWhenItsAccessPointChanges)
{
    CLayoutESSElement& empty = layout.place<CLayoutESSElement>(1301, LayoutFixtureTypes::ESSType);
    CESSDeviceEditDlg editor(&document, &empty, nullptr);
    ASSERT_TRUE(editor.OnInitDialog());
    CustomUICtrls::CComboBoxImg& combo = *editor.AccessPointCombo();
    combo.SetCurSel(1);
    editor.OnAccessPointChanged();
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(editor.GetSelectedAccessPointId(), int(combo.GetItemData(1)));
    EXPECT_EQ(editor.GetPlaceContainedElements(), 0);
}

TEST_F(ESSDeviceEditor, InputsOutputsAndSafetyFunctionsAreAddedThroughTheSolutionEditor)
{
    ASSERT_TRUE(dialog.OnInitDialog());
    dialog.OnAddIO();
    EXPECT_EQ(device->GetCount(), 2) << "Cancel adds nothing";

    host.solution = ESafetySolution(QStringLiteral("Light curtain"), {}, 'e', DeviceSensorType, ESafetySolution::Output,
                                    PerformanceLevelCalculation::Category4, 1e-8, 0.0);
    dialog.OnAddIO();
    ASSERT_EQ(device->GetCount(), 3);
    EXPECT_EQ(column(*dialog.IOList(), CESSDeviceEditDlg::IODescription).back(), "Light curtain");
    EXPECT_EQ(column(*dialog.IOList(), CESSDeviceEditDlg::IOType).back(), "Output");

    host.solution = ESafetySolution(QStringLiteral("SLS"), {}, 'd', 0, ESafetySolution::Safety,
                                    PerformanceLevelCalculation::Category3, 3e-8, 0.0);
    dialog.OnAddSafetyFunction();
    EXPECT_EQ(dialog.SolutionList()->GetItemCount(), 2);
    EXPECT_EQ(device->IdRefGetcount(), 2u);

    host.solution->EnablePLData(0);
    dialog.OnAddSafetyFunction();
    EXPECT_EQ(dialog.SolutionList()->GetItemCount(), 2);
    EXPECT_EQ(prompts(), QStringList{"ERROR: Failed to create logic subsystem for ESD."});
    EXPECT_EQ(host.solutionSetUps, (QStringList{"1 0", "1 0", "1 2", "1 2"}));
}

TEST_F(ESSDeviceEditor, RemovingSomeInputsAndOutputsAsksForTheSelectedOnesAndAllForEveryRow)
{
    ASSERT_TRUE(dialog.OnInitDialog());
    dialog.IOList()->SelectItem(0, true);
    app.boxAnswers = {MsgBox::IDNO, MsgBox::IDYES};
    dialog.OnRemoveIOs();
    EXPECT_EQ(device->GetCount(), 2);
    dialog.OnRemoveIOs();
    EXPECT_EQ(device->GetContainedElements(), std::vector<CLayoutElement*>{sensor});
    EXPECT_EQ(dialog.IOList()->GetItemCount(), 1);
    EXPECT_FALSE(dialog.CatalogButton()->isEnabled()) << "the device still holds a subsystem";

    dialog.IOList()->SelectItem(0, true);
    app.boxAnswers = {MsgBox::IDYES};
    dialog.OnRemoveIOs();
    EXPECT_TRUE(device->IsEmpty());
    EXPECT_FALSE(dialog.RemoveIOsButton()->isEnabled());
    EXPECT_EQ(prompts(),
              (QStringList{
                  "Do you want to remove the selected IOs from this device?\nAny PL diagram data will be lost.",
                  "Do you want to remove the selected IOs from this device?\nAny PL diagram data will be lost.",
                  "Do you want to remove ALL the IOs from this device?\nAny PL diagram data will be lost.",
              }));
    EXPECT_EQ(host.steps.count("UnSelectAll"), 2);
    EXPECT_EQ(host.steps.count("RefreshPLDiagramView"), 2);
}

TEST_F(ESSDeviceEditor, RemovingEverythingEmptiesTheDeviceAndOffersTheCatalogAgain)
{
    ASSERT_TRUE(dialog.OnInitDialog());
    app.boxAnswers = {MsgBox::IDYES};
    dialog.OnRemoveAll();
    EXPECT_TRUE(device->IsEmpty());
    EXPECT_EQ(device->IdRefGetcount(), 0u);
    EXPECT_EQ(dialog.IOList()->GetItemCount(), 0);
    EXPECT_EQ(dialog.SolutionList()->GetItemCount(), 0);
    EXPECT_TRUE(dialog.CatalogButton()->isEnabled());
}

TEST_F(ESSDeviceEditor, TheStandardPLModelHasNoEmbeddedSafetyFunctions)
{
    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    ASSERT_TRUE(dialog.OnInitDialog());
    EXPECT_FALSE(dialog.SolutionList()->isEnabled());
    EXPECT_FALSE(dialog.AddSafetyFunctionButton()->isEnabled());
    EXPECT_FALSE(dialog.AddSafetyFunctionButton()->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.RemoveSafetyFunctionsButton()->isVisibleTo(&dialog));
}

TEST_F(ESSDeviceEditor, TheCatalogNeedsAnAccessPointAndFillsAnEmptyDevice)
{
    CLayoutESSElement& empty = layout.place<CLayoutESSElement>(1302, LayoutFixtureTypes::ESSType);
    CESSDeviceEditDlg editor(&document, &empty, nullptr);
    editor.SetHost(&host);
    ASSERT_TRUE(editor.OnInitDialog());
    editor.OnLoadFromCatalog();
    EXPECT_EQ(prompts(), QStringList{"You must assign an access point to the ESD before loading a catalog device."});
    EXPECT_TRUE(host.steps.isEmpty());

    empty.SetAccessPointId(1, 0);
    editor.OnLoadFromCatalog();
    EXPECT_EQ(host.steps, QStringList{"SelectCatalogDevice 1"});
    EXPECT_TRUE(empty.IsEmpty()) << "Cancel loads nothing";

    ESDCatalogData::ESafetySolutionDevice catalogDevice;
    catalogDevice.SetManufacturer(QStringLiteral("Sick"));
    catalogDevice.SetModels(QStringLiteral("Flexi"));
    catalogDevice.Add(ESafetySolution(QStringLiteral("OSSD"), {}, 'e', DeviceActuatorType, ESafetySolution::Input,
                                      PerformanceLevelCalculation::Category4, 1e-8, 0.0));
    host.catalogDevice = catalogDevice;
    host.catalog = QUuid::createUuid();
    editor.OnLoadFromCatalog();
    EXPECT_EQ(empty.GetCount(), 1);
    EXPECT_EQ(empty.GetCatalogGUID(), host.catalog);
    EXPECT_EQ(editor.ManufacturerEdit()->text(), "Sick");
    EXPECT_EQ(editor.ReferenceEdit()->text(), "Flexi");
    EXPECT_EQ(editor.IOList()->GetItemCount(), 1);
    EXPECT_FALSE(editor.CatalogButton()->isEnabled());
    EXPECT_EQ(host.steps.back(), "SelectElement 1302 0 1");

    // A device that holds elements is refused and left as it was.
    editor.OnLoadFromCatalog();
    EXPECT_EQ(empty.GetCount(), 1);
    EXPECT_EQ(prompts().back(), "Could not create the device from the catalog data.\nReason: The layout element should "
                                "NOT be linked and should have no PL data.");
}

TEST_F(ESSDeviceEditor, RowsShowEditAndLinkTheirElementsThroughTheView)
{
    ASSERT_TRUE(dialog.OnInitDialog());
    dialog.OnIORowClicked(0);
    host.editElement = [](CLayoutElement& element) { element.SetDescription(QStringLiteral("Stop now")); };
    dialog.OnIORowDoubleClicked(0);
    EXPECT_EQ(dialog.IOList()->GetItemText(0, CESSDeviceEditDlg::IOFunctionalDescription), "Stop") << "not edited";
    host.elementEdited = true;
    dialog.OnIORowDoubleClicked(0);
    EXPECT_EQ(dialog.IOList()->GetItemText(0, CESSDeviceEditDlg::IOFunctionalDescription), "Stop now");
    dialog.OnRowCommand(CESSDeviceEditDlg::AddLinksCommand, 1);
    dialog.OnRowCommand(CESSDeviceEditDlg::EditLinksCommand, 1);
    EXPECT_EQ(host.steps,
              (QStringList{"InvalidateElement 1300", "SelectElement 401 1 1", "EditElement 401", "EditElement 401",
                           "AddLinks 301", "InvalidateElement 1300", "SelectElement 301 1 1", "InvalidateElement 1300",
                           "SelectElement 301 1 1", "EditElementLinks 301"}))
        << "marking the row for the link editor shows its element";
}

TEST_F(ESSDeviceEditor, SubsystemRowsAnnounceTheSubsystemAndOpenItsEditors)
{
    ASSERT_TRUE(dialog.OnInitDialog());
    dialog.OnSolutionRowActivated(0);
    dialog.OnSolutionRowDoubleClicked(0, CESSDeviceEditDlg::SFPL);
    host.subsystemEdited = true;
    dialog.OnSolutionRowDoubleClicked(0, CESSDeviceEditDlg::SFPL);
    dialog.OnSolutionRowDoubleClicked(0, CESSDeviceEditDlg::SFTests);
    EXPECT_FALSE(document.IsModified());
    host.validations = 2;
    dialog.OnSolutionRowDoubleClicked(0, CESSDeviceEditDlg::SFTests);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(dialog.SolutionList()->GetItemText(0, CESSDeviceEditDlg::SFTests), "2");
    EXPECT_EQ(host.steps, (QStringList{"AnnounceSubsystem 5", "EditSubsystem 5 1300 0", "EditSubsystem 5 1300 0",
                                       "RefreshPLDiagramView", "EditValidations 1300", "EditValidations 1300"}));
}

TEST_F(ESSDeviceEditor, ThePictureIsDeletedAfterAYesAndAccessoriesAreTakenOnOK)
{
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(device->SetImage(red));
    ASSERT_TRUE(dialog.OnInitDialog());
    EXPECT_EQ(dialog.PictureButtonBitmap(), CESSDeviceEditDlg::PicturePresentBitmap);
    app.boxAnswers = {MsgBox::IDNO, MsgBox::IDYES};
    dialog.OnPicture();
    EXPECT_FALSE(device->IsBitmapGeneric());
    dialog.OnPicture();
    EXPECT_TRUE(device->IsBitmapGeneric());
    EXPECT_EQ(dialog.PictureButtonBitmap(), CESSDeviceEditDlg::PictureMissingBitmap);

    dialog.OnAccessories();
    EXPECT_FALSE(document.IsModified()) << "Cancel";
    host.accessories.emplace();
    host.accessories->Add(std::make_unique<CProductGenericData>());
    dialog.OnAccessories();
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(device->GetAccesoriesEntries(), 1);
    EXPECT_EQ(host.steps.back(), "UpdateTabbedViewForElement 1300");
}

TEST_F(ESSDeviceEditor, ACertifiedProjectTakesNoAccessoriesFromTheDialog)
{
    ASSERT_TRUE(dialog.OnInitDialog());
    document.GetCertificate().fingerprint[0] = 0x5A;
    host.accessories.emplace();
    host.accessories->Add(std::make_unique<CProductGenericData>());
    dialog.OnAccessories();
    EXPECT_EQ(host.steps.back(), "EditAccessories 1300") << "shown for the device";
    EXPECT_EQ(device->GetAccesoriesEntries(), 0);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(ESSDeviceEditor, WithoutDeviceTheEditorLoadsNothing)
{
    CESSDeviceEditDlg editor(&document, nullptr, nullptr);
    EXPECT_FALSE(editor.OnInitDialog());
    EXPECT_EQ(editor.IOList()->GetItemCount(), 0);
    EXPECT_EQ(editor.GetSelectedAccessPointId(), -1);
}

} // namespace

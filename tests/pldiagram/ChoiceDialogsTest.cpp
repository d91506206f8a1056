// The module's small choice dialogs: sensor count, template components, component type and
// source, subsystem of an element, and the element palette.
#include "AppServicesFixture.h"
#include "SmallScreenFit.h"
#include "DocumentLayoutBuilder.h"
#include "controls/CMultiLineCheckListBoxImg.h"
#include "document/CMovrekDoc.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutInputElement.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/dialogs/CSelectElementTypeDlg.h"
#include "modules/pldiagram/dialogs/CSelectSubsystemDlg.h"
#include "modules/pldiagram/layout/CDragDropElementDlg.h"
#include "modules/pldiagram/layout/CSelectComponentNodes.h"
#include "modules/pldiagram/layout/CSelectSensorsDlg.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

using namespace LayoutMatrixSpace;

namespace {

template <class Control>
Control* control(QWidget& dialog, int id)
{
    auto* found = dialog.findChild<Control*>(QString::number(id));
    EXPECT_NE(found, nullptr) << "no control " << id;
    return found;
}

// The host's lookup knowing only the OK button's text.
int knowsOkButton(const QString* section, const QString* key, QString* text)
{
    if (*section != QLatin1String("MOVREK_UI") || *key != QLatin1String("OK_BUTTON"))
        return 0;
    *text = QStringLiteral("Aceptar");
    return 1;
}

class ChoiceDialogs : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        CSelectElementTypeDlg::m_nComponentType = CSelectElementTypeDlg::Electronic;
        CSelectElementTypeDlg::m_nSourceCode = CSelectElementTypeDlg::Manual;
        g_bLoadInputComponents = g_bLoadLogicComponents = g_bLoadOutputComponents = 1;
        auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        point->SetID(1);
        point->SetDescription(QStringLiteral("Press"));
        document.GetAccessPointsArray().Add(std::move(point));
        element.SetAccessPointId(1, 0);
        element.SetDescription(QStringLiteral("Door switch"));
    }
    void TearDown() override { g_pfnUIGetCtrlText = nullptr; }

    // The component type dialog for the element, opened.
    std::unique_ptr<CSelectElementTypeDlg> openTypeChoice(bool vdma, bool udm)
    {
        auto dialog = std::make_unique<CSelectElementTypeDlg>();
        dialog->SetElement(&element);
        dialog->SetDocument(&document);
        dialog->SetSignals(2);
        dialog->SetLibrariesLoaded(vdma, udm);
        dialog->show();
        return dialog;
    }
    static void chooseSource(CSelectElementTypeDlg& dialog, int code)
    {
        auto* sources = control<QComboBox>(dialog, CSelectElementTypeDlg::IDC_SOURCE);
        sources->setCurrentIndex(sources->findData(code));
    }
    static std::vector<int> listedSources(CSelectElementTypeDlg& dialog)
    {
        auto* sources = control<QComboBox>(dialog, CSelectElementTypeDlg::IDC_SOURCE);
        std::vector<int> codes;
        for (int i = 0; i < sources->count(); ++i)
            codes.push_back(sources->itemData(i).toInt());
        return codes;
    }
    static bool typeChoiceEnabled(CSelectElementTypeDlg& dialog)
    {
        return control<QRadioButton>(dialog, 3002)->isEnabled() && control<QRadioButton>(dialog, 3003)->isEnabled() &&
               control<QRadioButton>(dialog, 1559)->isEnabled() && control<QRadioButton>(dialog, 1560)->isEnabled();
    }
    static bool electromechanic(CSelectElementTypeDlg& dialog) { return control<QRadioButton>(dialog, 3003)->isChecked(); }

    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    CLayoutInputElement& element = layout.place<CLayoutInputElement>(101, FixtureTypes::Input);
};

// ---- on a small screen

// Each choice of the element's PL data fits a 1366 x 768 screen with its buttons in view.
TEST_F(ChoiceDialogs, TheChoicesFitASmallScreen)
{
    for (long id : {11L, 12L})
        element.GetSBRefs()->IdRefAdd(id);
    CSelectSubsystemDlg subsystems;
    subsystems.SetDocument(&document);
    subsystems.SetElement(&element);
    CDragDropElementDlg palette;
    palette.SetAllowedGroups({0, 1});
    CSelectComponentNodes components;
    CSelectSensorsDlg sensors;
    for (QDialog* dialog : std::initializer_list<QDialog*>{&subsystems, &palette, &components, &sensors}) {
        dialog->show();
        EXPECT_EQ(smallScreenMisfit(*dialog), "") << dialog->metaObject()->className();
    }
    EXPECT_EQ(smallScreenMisfit(*openTypeChoice(true, true)), "");
}

// ---- number of sensors

TEST_F(ChoiceDialogs, TheSensorCountShowsTheTemplatesTextsWithoutKeys)
{
    CSelectSensorsDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select the number of devices:")) << "an output subsystem has no sensors";
    EXPECT_EQ(control<QRadioButton>(dialog, 3035)->text(), QStringLiteral("1 device, in both channels"));
    EXPECT_EQ(control<QRadioButton>(dialog, 3036)->text(), QStringLiteral("2 devices, one in each channel"));
    const std::pair<int, const char*> buttons[] = {{1, "OK"}, {2, "Cancel"}, {3016, "Prev"}};
    for (const auto& [id, text] : buttons) {
        EXPECT_EQ(control<QPushButton>(dialog, id)->text(), QLatin1String(text));
        EXPECT_FALSE(control<QPushButton>(dialog, id)->icon().isNull()) << id;
    }
    g_pfnUIGetCtrlText = knowsOkButton;
    CSelectSensorsDlg translated;
    EXPECT_EQ(control<QPushButton>(translated, 1)->text(), QStringLiteral("Aceptar"));
    EXPECT_EQ(control<QPushButton>(translated, 2)->text(), QStringLiteral("Cancel"));
}

TEST_F(ChoiceDialogs, TheSensorCountEndsWithItsButtonsCode)
{
    struct Case
    {
        int button, result, choice;
    };
    for (const Case c : {Case{1, 1, 1}, Case{3016, 10, 0}, Case{2, 0, 0}}) {
        CSelectSensorsDlg dialog;
        dialog.SetChoice(0);
        dialog.show();
        control<QRadioButton>(dialog, 3036)->setChecked(true);
        control<QPushButton>(dialog, c.button)->click();
        EXPECT_EQ(dialog.result(), c.result) << c.button;
        EXPECT_EQ(dialog.GetChoice(), c.choice) << "the choice is read on OK only";
    }
}

// ---- template components

TEST_F(ChoiceDialogs, TheTickedComponentsGiveTheirBitsAndAreRemembered)
{
    struct Case
    {
        bool input, logic, output;
        int bits;
    };
    for (const Case c : {Case{true, true, true, 13}, Case{false, true, false, 4}, Case{false, false, false, 0}}) {
        CSelectComponentNodes dialog;
        control<QCheckBox>(dialog, 3095)->setChecked(c.input);
        control<QCheckBox>(dialog, 3096)->setChecked(c.logic);
        control<QCheckBox>(dialog, 3097)->setChecked(c.output);
        control<QPushButton>(dialog, 1)->click();
        EXPECT_EQ(dialog.GetComponentBits(), c.bits);
        CSelectComponentNodes next;
        EXPECT_EQ(control<QCheckBox>(next, 3096)->isChecked(), c.logic) << "the next opening starts with the choice";
    }
    CSelectComponentNodes cancelled;
    control<QCheckBox>(cancelled, 3095)->setChecked(true);
    control<QPushButton>(cancelled, 2)->click();
    EXPECT_EQ(cancelled.GetComponentBits(), 0);
    EXPECT_EQ(g_bLoadInputComponents, 0) << "Cancel leaves the remembered choice";
}

// ---- component type and source

TEST_F(ChoiceDialogs, WithoutVDMALibrariesFiveSourcesAreListed)
{
    auto dialog = openTypeChoice(false, true);
    EXPECT_EQ(listedSources(*dialog), (std::vector<int>{0, 1, 2, 5, 6}));
    chooseSource(*dialog, CSelectElementTypeDlg::UDMElement);
    EXPECT_TRUE(electromechanic(*dialog));
    EXPECT_FALSE(typeChoiceEnabled(*dialog));
    control<QPushButton>(*dialog, 1)->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(CSelectElementTypeDlg::m_nSourceCode, 6);
    EXPECT_EQ(CSelectElementTypeDlg::m_nComponentType, CSelectElementTypeDlg::Electromechanic);
    EXPECT_EQ(dialog->GetAccessPointId(), 1);
    EXPECT_EQ(listedSources(*openTypeChoice(true, true)), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(ChoiceDialogs, ALibrarySourceForcesOrKeepsTheTypeAndLocksTheChoices)
{
    struct Case
    {
        int source;
        bool startElectromechanic, electromechanic, enabled;
    };
    const Case cases[] = {
        {CSelectElementTypeDlg::VDMASubsystem, true, false, false},
        {CSelectElementTypeDlg::VDMAElement, false, true, false},
        {CSelectElementTypeDlg::UDMSubsystem, true, true, false},
        {CSelectElementTypeDlg::UDMSubsystem, false, false, false},
        {CSelectElementTypeDlg::Sistema, true, true, false},
        {CSelectElementTypeDlg::Manual, true, true, true},
    };
    for (const Case& c : cases) {
        CSelectElementTypeDlg::m_nSourceCode = CSelectElementTypeDlg::TemplateFile;
        CSelectElementTypeDlg::m_nComponentType = c.startElectromechanic;
        auto dialog = openTypeChoice(true, true);
        chooseSource(*dialog, c.source);
        EXPECT_EQ(electromechanic(*dialog), c.electromechanic) << c.source;
        EXPECT_EQ(typeChoiceEnabled(*dialog), c.enabled) << c.source;
    }
}

TEST_F(ChoiceDialogs, TheNextOpeningStartsWithTheLastChoice)
{
    auto first = openTypeChoice(true, true);
    chooseSource(*first, CSelectElementTypeDlg::Sistema);
    control<QRadioButton>(*first, 3003)->setChecked(true);
    control<QPushButton>(*first, 1)->click();
    auto second = openTypeChoice(true, true);
    EXPECT_EQ(control<QComboBox>(*second, CSelectElementTypeDlg::IDC_SOURCE)->currentData().toInt(), 1);
    EXPECT_TRUE(electromechanic(*second));
    EXPECT_TRUE(control<QRadioButton>(*second, 1560)->isChecked()) << "two signals were given";
}

TEST_F(ChoiceDialogs, AnElementOutsideTheAccessPointsCannotBeConfirmed)
{
    element.SetAccessPointId(9, 0);
    auto dialog = openTypeChoice(true, true);
    EXPECT_FALSE(control<QPushButton>(*dialog, 1)->isEnabled());
    dialog->accept();
    EXPECT_TRUE(dialog->isVisible());
    control<QComboBox>(*dialog, CSelectElementTypeDlg::IDC_ACCESSPOINT)->setCurrentIndex(0);
    EXPECT_TRUE(control<QPushButton>(*dialog, 1)->isEnabled());
    EXPECT_EQ(dialog->GetAccessPointId(), 1);
}

// ---- subsystem of an element

TEST_F(ChoiceDialogs, TheSubsystemChoiceListsTheElementsExistingSubsystemsAndTakesOne)
{
    PerformanceLevelCalculation::CPLDiagramData& model = document.GetPLGfxData();
    model.GetMapOfSubsystems()[11].SetName(QStringLiteral("Guard"));
    model.GetMapOfSubsystems()[12].SetName(QStringLiteral("Muting"));
    for (long id : {11L, 12L, 13L})
        element.GetSBRefs()->IdRefAdd(id);
    CSelectSubsystemDlg dialog;
    dialog.SetDocument(&document);
    dialog.SetElement(&element);
    dialog.SetHeading(QStringLiteral("Which one?"));
    dialog.SetSingleChoice(true);
    dialog.show();
    auto* list = control<CustomUICtrls::CMultiLineCheckListBoxImg>(dialog, CSelectSubsystemDlg::IDC_LIST);
    ASSERT_EQ(list->count(), 2) << "subsystem 13 no longer exists";
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Guard"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select component from element:"));
    auto* ok = control<QPushButton>(dialog, 1);
    EXPECT_FALSE(ok->isEnabled());
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible()) << "nothing ticked";
    for (int row : {0, 1}) {
        list->setCurrentRow(row);
        list->SetCheck(row, true);
        dialog.OnCheckChange();
    }
    EXPECT_FALSE(list->GetCheck(0)) << "ticking one unticks the other";
    EXPECT_TRUE(ok->isEnabled());
    ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetSubsystemId(), 12);
}

// ---- element palette

TEST_F(ChoiceDialogs, ThePaletteOffersTheAllowedGroupsAtTheirPlaceInTheTypeMap)
{
    CDragDropElementDlg dialog;
    EXPECT_FALSE(dialog.FillElementTypes()) << "no group allowed";
    auto* palette = control<QListWidget>(dialog, CDragDropElementDlg::IDC_PALETTE);
    EXPECT_EQ(palette->count(), 0);
    dialog.SetAllowedGroups({1});
    EXPECT_TRUE(dialog.FillElementTypes());
    std::vector<std::pair<int, int>> expected; // type, place in the whole map
    int place = 0;
    for (const auto& [type, record] : host->GetLayoutElementsMap()) {
        if (record.Tipo == 1)
            expected.emplace_back(type, place);
        ++place;
    }
    ASSERT_FALSE(expected.empty());
    std::vector<std::pair<int, int>> rows;
    for (int i = 0; i < palette->count(); ++i)
        rows.emplace_back(palette->item(i)->data(Qt::UserRole).toInt(), palette->item(i)->data(Qt::UserRole + 1).toInt());
    EXPECT_EQ(rows, expected);
}

TEST_F(ChoiceDialogs, DroppingBesideTheLayoutOrEscCreatesNothing)
{
    CDragDropElementDlg dialog;
    dialog.SetAllowedGroups({0, 1});
    dialog.show();
    dialog.BeginDrag(0);
    ASSERT_TRUE(dialog.IsDragging());
    dialog.DropAt(QPoint(-5000, -5000));
    EXPECT_FALSE(dialog.IsDragging());
    EXPECT_TRUE(dialog.GetDroppedElements().empty());
    dialog.BeginDrag(0);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
    EXPECT_FALSE(dialog.IsDragging());
    EXPECT_TRUE(dialog.isVisible()) << "Esc ends the drag, not the dialog";
    EXPECT_TRUE(dialog.GetDroppedElements().empty());
}

} // namespace

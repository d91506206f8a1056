#include "../controls/grid/GridTestSupport.h"
#include "../document/HazardDocument.h"
#include "AppServicesFixture.h"
#include "NextModalDialog.h"
#include "app/CDocumentDialogs.h"
#include "riskui/measures/CMCUpdateDlg.h"
#include "HazardEditorDialogs.h"
#include "controls/grid/button_cell_data.h"
#include "controls/grid/cell_cimg.h"
#include "controls/grid/cell_data.h"
#include "controls/grid/checkbox_cell_data.h"
#include "controls/grid/cell_multi_cell.h"
#include "controls/grid/report_cell_data.h"
#include "riskdata/RiskData.h"
#include "riskdata/RiskGenData.h"
#include "riskdata/SustanciaData.h"
#include "riskdata/mapOfFactors.h"
#include "riskdata/userDefHRN.h"
#include "riskui/hazards/CHazardsGrid.h"

#include <QComboBox>
#include <functional>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

using RiskAssessmentUI::CHazardsGrid;
using namespace RisksAssessmentSpace;
using namespace CustomUICtrls;

namespace HazardsEditTest {

using EditorDialogs = HazardEditorDialogs;

// The window holding the table: answers the row deletions as the test says.
struct OwnerWindow : QWidget, ITableNotifySink
{
    long deleteAnswer = 1;
    std::vector<int> codes;
    long OnTableNotify(NMTABLECELL& record) override
    {
        codes.push_back(record.hdr.code);
        return record.hdr.code == TableNotify::DeleteRow ? deleteAnswer : 7;
    }
    long OnTableHeaderClick(NMHEADER&) override { return 0; }
    void OnTableMenuCommand(unsigned, QMenu*) override {}
};

// A project of one access point (three hazards in the modes "Normal" and "Setting" and in the
// step "Step 1" of task 1), a scoring of two factors with values "low" and "high", and the
// hazard table showing the current mode, its rows filled by hand as the population would.
class HazardsGridEditing : public ::testing::Test
{
protected:
    HazardsGridEditing()
    {
        CustomUICtrls::base_cell_table::m_defaultImgWidth = 16;
        userDefHRN& scoring = host.document.GetHRNFactorsObj();
        scoring.DeleteFactors();
        for (int id = 1; id <= 2; ++id) {
            mapOfFactors factor;
            factor.SetName(QStringLiteral("Name%1").arg(id));
            scoring.AddFactorMap(id, factor);
            int valueId = 0;
            scoring.AddMapFactor(id, QStringLiteral("low"), valueId);
            scoring.AddMapFactor(id, QStringLiteral("high"), valueId);
        }
        EXPECT_NE(scoring.AddHRNRange(QStringLiteral("Every score"), band), nullptr);
        scoring.SetHRNMinFactor(band, 0);
        scoring.SetHRNMaxFactor(band, 1000);
        zone = &host.addZone(7);
        // Hazards made for the scoring carry one value per factor in each set.
        for (const auto& mode : zone->GetModesLst())
            for (int i = 0; i < mode->GetCount(); ++i) {
                for (const int set : {userDefHRN::HRNInitial, userDefHRN::HRNFinal, userDefHRN::HRNGap})
                    mode->GetAt(i)->InitAllFactorsTo(set, 0, &scoring);
                mode->GetAt(i)->GetGapData().SetApplicable(1);
            }
        host.document.SetWorkingAccessPoint(zone);
        host.document.SetDialogs(&dialogs);
        grid = new CHazardsGrid(&owner);
        grid->Init(CHazardsGrid::HRNi_Hazards);
        grid->SetDocument(&host.document);
        ShowMode(CHazardsGrid::HRNi_Hazards, 0);
    }
    ~HazardsGridEditing() override
    {
        delete grid;
    }

    // Rows of the hazards of the mode at the position (of the task's steps in the modes by tasks).
    void ShowMode(CHazardsGrid::gridMode mode, int position, int task = -1)
    {
        host.document.SetWorkingMode(position);
        host.document.SetWorkStep(position);
        host.document.SetWorkingTask(task);
        grid->SetGridMode(mode);
        grid->DeleteAllRows(false);
        const ModeData* shown = grid->GetWorkingModeOrStep();
        ASSERT_NE(shown, nullptr);
        grid->SetTableSizes(80, 20, unsigned(shown->GetCount()), grid->GetVisibleColumnCount() - 1, true, true, 0);
        grid->PrepareColumnHeaders();
        for (int i = 0; i < shown->GetCount(); ++i) {
            const unsigned row = unsigned(i) + 1;
            RiskGenData* entry = zone->GetGenericRiskData()[size_t(i)].get();
            auto* hazardCell = new cell_data;
            hazardCell->SetItemData(quint32(entry->GetCode()));
            hazardCell->SetItemDataPtr(shown->GetAt(i));
            grid->SetCell(row, 0, hazardCell, 20, false);
            auto* description = new cell_data;
            description->SetText(shown->GetAt(i)->GetDescription());
            description->SetItemDataPtr(entry);
            grid->SetCell(row, unsigned(grid->GetColumnIndexById(CHazardsGrid::colDescription)), description, 20, false);
            for (const int factorId : {1, 2}) {
                auto* factor = new report_cell_data(QString(), 0, {});
                factor->SetItemData(quint32(shown->GetAt(i)->GetFactorValue(CHazardsGrid::GridModeToFactorMode(mode),
                                                                            factorId)));
                grid->SetCell(row, unsigned(grid->GetColumnIndexById(grid->GetFactorColId(factorId))), factor, 20,
                              false);
            }
            if (const int measures = grid->GetColumnIndexById(grid->GetCorrectiveMeasuresCol()); measures >= 0)
                grid->SetCell(row, unsigned(measures), new cell_data, 20, false);
        }
    }

    RiskData& Hazard(const char* mode, int index) { return DocumentTestHost::HazardDocument::hazard(*zone, mode, index); }
    base_cell_table* Description(int row) const
    {
        return grid->GetCell(unsigned(row), unsigned(grid->GetColumnIndexById(CHazardsGrid::colDescription)));
    }

    const ScopedTableLook savedLook;
    DocumentTestHost::HazardDocument host;
    EditorDialogs dialogs;
    OwnerWindow owner;
    CRiskZone* zone = nullptr;
    CHazardsGrid* grid = nullptr;
    // The one HRN band of the scoring.
    int band = 0;
};

TEST_F(HazardsGridEditing, RowsLeadToTheirHazardsInTheCurrentModeOrStep)
{
    EXPECT_EQ(grid->GetWorkingModeOrStep(), ZoneTest::modeNamed(*zone, "Normal"));
    EXPECT_EQ(grid->GetHazardByRow(0), nullptr);
    EXPECT_EQ(grid->GetHazardByRow(2), &Hazard("Normal", 1));
    EXPECT_EQ(grid->GetHazardIndexByRow(3), 2u);
    EXPECT_EQ(grid->GetHazardIndexByRow(0), CHazardsGrid::NotFound);
    EXPECT_EQ(grid->GetHazardRow(&Hazard("Normal", 2)), 3);
    EXPECT_EQ(grid->GetHazardRow(&Hazard("Setting", 2)), -1);
    EXPECT_EQ(grid->GetSelectedHazard(), nullptr);
    EXPECT_EQ(grid->SelectedHazard(&Hazard("Normal", 1)), 1);
    EXPECT_EQ(grid->GetSelectedRow(), 2);
    EXPECT_EQ(grid->GetSelectedHazard(), &Hazard("Normal", 1));
    EXPECT_EQ(grid->SelectedHazard(&Hazard("Setting", 1)), 0);

    ShowMode(CHazardsGrid::HRNf_Hazards, 1);
    EXPECT_EQ(grid->GetHazardByRow(1), &Hazard("Setting", 0));
    ShowMode(CHazardsGrid::HRNGap_Tasks, 0, ZoneTest::StepTask);
    EXPECT_EQ(grid->GetHazardByRow(1), &Hazard("Step 1", 0));
    host.document.SetWorkStep(-1);
    EXPECT_EQ(grid->GetWorkingModeOrStep(), nullptr);
    host.document.SetWorkingAccessPoint(nullptr);
    EXPECT_EQ(grid->GetHazardIndexByRow(1), CHazardsGrid::NotFound);
}

TEST_F(HazardsGridEditing, ADocumentChangeIsNotedAndNoDocumentDropsTheScoring)
{
    CMovrekDoc other;
    grid->SetDocument(&other);
    EXPECT_TRUE(grid->IsDocumentChanged());
    grid->SetDocument(&other);
    EXPECT_FALSE(grid->IsDocumentChanged());
    grid->SetDocument(nullptr);
    EXPECT_TRUE(grid->IsDocumentChanged());
    EXPECT_EQ(grid->PopulateFactorCombo(nullptr, 1, 2, 0), 0);
}

TEST_F(HazardsGridEditing, TheDescriptionEditorAsksOnceAndCarriesANewTextToTheModesOfTheView)
{
    struct Case
    {
        CHazardsGrid::gridMode mode;
        int position, task;
        const char* shown;
        std::optional<QString> entered;
        // The hazards of index 1 whose description is to change, in Normal, Setting, Step 1.
        std::vector<bool> changed;
    };
    const std::vector<Case> cases = {
        {CHazardsGrid::HRNi_Hazards, 0, -1, "Normal", QStringLiteral("Pinch point"), {true, true, false}},
        {CHazardsGrid::HRNf_Hazards, 1, -1, "Setting", QStringLiteral("Pinch point"), {true, true, false}},
        {CHazardsGrid::HRNi_Tasks, 0, ZoneTest::StepTask, "Step 1", QStringLiteral("Pinch point"), {false, false, true}},
        {CHazardsGrid::HRNGap_Hazards, 0, -1, "Normal", std::nullopt, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        host.document.SetModifiedFlag(false);
        for (const char* name : {"Normal", "Setting", "Step 1"})
            Hazard(name, 1).SetDescription(QStringLiteral("old"));
        ShowMode(c.mode, c.position, c.task);
        dialogs.text = c.entered;
        dialogs.textRequests.clear();
        EXPECT_EQ(grid->EditHazardDescription(2, Description(2), &Hazard(c.shown, 1)), c.entered ? 1 : 0);
        EXPECT_EQ(dialogs.textRequests,
                  QStringList{QStringLiteral("Enter description:|Enter description:|512|0|1|old|0")});
        const char* names[] = {"Normal", "Setting", "Step 1"};
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(Hazard(names[i], 1).GetDescription(), c.changed[i] ? *c.entered : QStringLiteral("old"))
                << names[i];
        EXPECT_EQ(Description(2)->GetText(), c.entered ? *c.entered : QStringLiteral("old"));
        EXPECT_EQ(host.document.IsModified(), c.entered.has_value());
    }
}

TEST_F(HazardsGridEditing, TheSameDescriptionAgainOrAProjectThatMayNotChangeKeepsEverything)
{
    Hazard("Normal", 0).SetDescription(QStringLiteral("same"));
    dialogs.text = QStringLiteral("same");
    EXPECT_EQ(grid->EditHazardDescription(1, Description(1), &Hazard("Normal", 0)), 0);
    EXPECT_FALSE(host.document.IsModified());

    dialogs.text = QStringLiteral("new");
    dialogs.textRequests.clear();
    host.app.canEdit = false;
    EXPECT_EQ(grid->EditHazardDescription(1, Description(1), &Hazard("Normal", 0)), 0);
    host.app.canEdit = true;
    host.document.GetCertificate().fingerprint[0] = 1;
    EXPECT_EQ(grid->EditHazardDescription(1, Description(1), &Hazard("Normal", 0)), 0);
    EXPECT_TRUE(dialogs.textRequests.isEmpty());
    EXPECT_EQ(Hazard("Normal", 0).GetDescription(), QStringLiteral("same"));
    EXPECT_FALSE(host.document.IsModified());
}

TEST_F(HazardsGridEditing, ByTasksADescriptionStaysInItsStepWithoutAWorkTask)
{
    ShowMode(CHazardsGrid::HRNi_Tasks, 0, ZoneTest::StepTask);
    host.document.SetWorkingTask(0);
    const QString before = Hazard("Step 1", 1).GetDescription();
    grid->UpdateHazardDescription(2, QStringLiteral("elsewhere"));
    EXPECT_EQ(Hazard("Step 1", 1).GetDescription(), before);
}

TEST_F(HazardsGridEditing, TheFactorEditorsListTheValuesOfTheColumnsFactor)
{
    userDefHRN& scoring = host.document.GetHRNFactorsObj();
    const int factorColumn = grid->GetColumnIndexById(grid->GetFactorColId(2));
    QComboBox combo;
    EXPECT_EQ(grid->PopulateFactorCombo(&combo, 1, unsigned(factorColumn), 0), 2);
    EXPECT_EQ(combo.itemText(1), scoring.GetMapByType(2)->GetMap().rbegin()->second->GetValueLabel());
    EXPECT_EQ(combo.itemData(1).toUInt(), quint32(scoring.GetMapByType(2)->GetMap().rbegin()->first));
    EXPECT_EQ(grid->PopulateFactorCombo(&combo, 1, unsigned(grid->GetColumnIndexById(CHazardsGrid::colDescription)), 0),
              0);

    // Without guidance the list is one column as wide as the cell, on the current value.
    const int high = scoring.GetMapByType(2)->GetMap().rbegin()->first;
    QTreeWidget plain;
    EXPECT_EQ(grid->PopulateFactorRpt(&plain, 1, unsigned(factorColumn), quint32(high)), 2);
    EXPECT_EQ(plain.columnCount(), 1);
    EXPECT_EQ(plain.columnWidth(0), int(grid->GetColWidth(unsigned(factorColumn))));
    ASSERT_NE(plain.currentItem(), nullptr);
    EXPECT_EQ(plain.currentItem()->data(0, Qt::UserRole).toUInt(), quint32(high));
    EXPECT_TRUE(plain.currentItem()->isSelected());
    EXPECT_EQ(plain.topLevelItem(0)->text(0), scoring.GetMapByType(2)->GetMap().begin()->second->GetValueLabel());

    // With guidance a second column shows it, both sized to their contents.
    scoring.GetMapByType(2)->SetGuidance(high, QStringLiteral("Several times a shift, in every operating mode"));
    QTreeWidget guided;
    EXPECT_EQ(grid->PopulateFactorRpt(&guided, 1, unsigned(factorColumn), 0), 2);
    EXPECT_EQ(guided.columnCount(), 2);
    EXPECT_EQ(guided.headerItem()->text(0), QStringLiteral("Name"));
    EXPECT_EQ(guided.headerItem()->text(1), QStringLiteral("Guidance"));
    EXPECT_EQ(guided.topLevelItem(1)->text(1), QStringLiteral("Several times a shift, in every operating mode"));
    EXPECT_TRUE(guided.topLevelItem(0)->text(1).isEmpty());
    EXPECT_GT(guided.columnWidth(1), guided.columnWidth(0));
    EXPECT_EQ(guided.currentItem(), nullptr);
}

TEST_F(HazardsGridEditing, HazardKindsFollowTheTypeCodeOfTheRow)
{
    struct Case
    {
        int code;
        bool acoustic, chemical, collaborative, radiations, thermal, vibrations;
    };
    const std::vector<Case> cases = {
        {17, true, false, false, false, false, false}, {18, true, false, false, false, false, false},
        {26, false, true, false, false, false, false}, {118, false, false, true, false, false, false},
        {119, false, false, true, false, false, false}, {21, false, false, false, true, false, false},
        {22, false, false, false, true, false, false}, {15, false, false, false, false, true, false},
        {19, false, false, false, false, false, true}, {20, false, false, false, false, false, true},
        {7, false, false, false, false, false, false}, {0, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        grid->GetCell(2, 0)->SetItemData(quint32(c.code));
        EXPECT_EQ(grid->IsHazardAcoustic(2), c.acoustic);
        EXPECT_EQ(grid->IsHazardChemical(2), c.chemical);
        EXPECT_EQ(grid->IsHazardCollaborative(2), c.collaborative);
        EXPECT_EQ(grid->IsHazardRadiations(2), c.radiations);
        EXPECT_EQ(grid->IsHazardThermal(2), c.thermal);
        EXPECT_EQ(grid->IsHazardVibrations(2), c.vibrations);
        EXPECT_EQ(grid->IsHazardEditable(2),
                  c.acoustic || c.chemical || c.collaborative || c.radiations || c.thermal || c.vibrations);
    }
    grid->GetCell(2, 0)->SetItemData(17);
    EXPECT_FALSE(grid->IsHazardAcoustic(0));
    EXPECT_FALSE(grid->IsHazardEditable(0));
    // A row past the hazards is none.
    EXPECT_FALSE(grid->IsHazardEditable(grid->GetRowCount()));
}

TEST_F(HazardsGridEditing, TheNormDataEditorOfTheSelectedHazardsKindRunsOnlyWhenTheProjectMayChange)
{
    grid->GetCell(1, 0)->SetItemData(17);
    grid->GetCell(2, 0)->SetItemData(118);
    dialogs.calculation = HazardCalculation{};
    dialogs.calculation->result = QStringLiteral("85 dB");
    EXPECT_EQ(grid->OnModifyAcousticHazard(), 0) << "no row selected";
    grid->SelectRow(1, false);
    EXPECT_EQ(grid->OnModifyVibrationHazard(), 0) << "another kind";
    EXPECT_EQ(grid->OnModifyAcousticHazard(), 1);
    EXPECT_EQ(dialogs.calculatorsRun, std::vector<HazardCalculator>{HazardCalculator::Acoustic});
    host.app.canEdit = false;
    EXPECT_EQ(grid->OnModifyAcousticHazard(), 0);
    EXPECT_EQ(dialogs.calculatorsRun.size(), 1u);
    host.app.canEdit = true;

    // The robot contact type chosen becomes the hazard's code.
    zone->GetGenericRiskData()[1]->SetCode(118);
    grid->SelectRow(2, false);
    dialogs.contact = CollaborativeCalculation{};
    dialogs.contact->contactType = 1;
    EXPECT_EQ(grid->OnModifyCollabHazard(), 1);
    EXPECT_EQ(dialogs.contactTypeIn, 0);
    EXPECT_EQ(zone->GetGenericRiskData()[1]->GetCode(), 119);

    // A chemical hazard takes the mixture its calculator accepted.
    grid->GetCell(1, 0)->SetItemData(26);
    grid->SelectRow(1, false);
    dialogs.chemical.emplace();
    dialogs.chemical->substances.push_back(std::make_unique<SustanciaData>());
    dialogs.chemical->substances.back()->SetName(QStringLiteral("Toluene"));
    dialogs.chemical->applies = 1;
    EXPECT_EQ(grid->OnModifyChemicalHazard(), 1);
    RiskData* chemical = grid->GetHazardByRow(1);
    ASSERT_NE(chemical, nullptr);
    ASSERT_EQ(chemical->GetSubstances().size(), 1u);
    EXPECT_EQ(chemical->GetSubstances()[0]->GetName(), QStringLiteral("Toluene"));
    EXPECT_EQ(chemical->IsApplied(), 1);
}

TEST_F(HazardsGridEditing, KeyAndCloneMarksAndTheirReferences)
{
    ShowMode(CHazardsGrid::HRNf_Hazards, 0);
    RiskData& key = Hazard("Normal", 0);
    RiskData& clone = Hazard("Setting", 0);
    ZoneTest::linkGroup(key, clone, 5);
    const int measures = grid->GetColumnIndexById(grid->GetCorrectiveMeasuresCol());
    ASSERT_TRUE(grid->UpdateHazardLockState(1, &key));
    EXPECT_EQ(Description(1)->GetImgIndx(), grid->GetKeyImgIndex());
    EXPECT_EQ(grid->GetCell(1, unsigned(measures))->GetImgIndx(), grid->GetKeyImgIndex());
    ASSERT_TRUE(grid->UpdateHazardLockState(1, &clone));
    EXPECT_EQ(Description(1)->GetImgIndx(), grid->GetCloneImgIndex());
    EXPECT_EQ(grid->GetCell(1, unsigned(measures))->GetImgIndx(), grid->GetCloneImgIndex());
    ASSERT_TRUE(grid->UpdateHazardLockState(1, &Hazard("Normal", 2)));
    EXPECT_EQ(Description(1)->GetImgIndx(), -1);
    grid->HideColumnById(CHazardsGrid::colDescription, true);
    EXPECT_FALSE(grid->UpdateHazardLockState(1, &key));

    grid->ShowHazardReferences(&key);
    grid->ShowHazardReferences(&clone);
    grid->ShowHazardReferences(&Hazard("Normal", 2));
    EXPECT_EQ(grid->ShowHazardKeyOrCloneInfo(nullptr, &key), 0);
    EXPECT_EQ(grid->ShowHazardKeyOrCloneInfo(grid->GetWorkingModeOrStep(), &key), 1);
    ASSERT_EQ(dialogs.references.size(), 3u);
    for (const auto& shown : dialogs.references) {
        EXPECT_EQ(shown.group, 5u);
        EXPECT_TRUE(shown.message.isEmpty());
    }
}

TEST_F(HazardsGridEditing, DeletionAsksThenLeavesTheDataUntilTheParentAgrees)
{
    struct Case
    {
        const char* name;
        int answer;
        long parentAnswer;
        int result;
        bool gone;
    };
    const std::vector<Case> cases = {
        {"No keeps it", MsgBox::IDNO, 1, 0, false},
        {"the parent keeps the row", MsgBox::IDYES, 0, 0, false},
        {"the parent agrees", MsgBox::IDYES, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = grid->GetWorkingModeOrStep()->GetCount();
        const RiskData* hazard = grid->GetHazardByRow(1);
        host.app.boxes.clear();
        host.app.boxAnswers = {c.answer};
        owner.deleteAnswer = c.parentAnswer;
        owner.codes.clear();
        EXPECT_EQ(grid->OnDeleteHazard(1, Description(1)), c.result);
        ASSERT_EQ(host.app.boxes.size(), 1u);
        EXPECT_EQ(host.app.boxes[0].prompt, QStringLiteral("Are you sure you want to delete the selected risk?"));
        EXPECT_EQ(host.app.boxes[0].style, unsigned(MsgBox::MB_YESNO));
        EXPECT_EQ(owner.codes.size(), c.answer == MsgBox::IDYES ? 1u : 0u);
        EXPECT_EQ(grid->GetWorkingModeOrStep()->GetCount(), c.gone ? before - 1 : before);
        EXPECT_EQ(grid->GetWorkingModeOrStep()->FindHazardIndex(hazard) != CHazardsGrid::NotFound, !c.gone);
    }
}

TEST_F(HazardsGridEditing, AKeyHazardOrOneNotInTheModeIsNeverDeleted)
{
    ZoneTest::linkGroup(Hazard("Normal", 0), Hazard("Setting", 0), 9);
    EXPECT_EQ(grid->OnDeleteHazard(1, nullptr), 0);
    EXPECT_TRUE(host.app.boxes.empty());
    ASSERT_EQ(dialogs.references.size(), 1u);
    EXPECT_EQ(dialogs.references[0].group, 9u);
    EXPECT_EQ(dialogs.references[0].message,
              QStringLiteral("The selected hazard has linked hazards to it, you must remove the dependencies first"));

    RiskData stranger;
    grid->GetCell(2, 0)->SetItemDataPtr(&stranger);
    EXPECT_EQ(grid->OnDeleteRow(2, nullptr), false);
    ASSERT_EQ(host.app.boxes.size(), 1u);
    EXPECT_EQ(host.app.boxes[0].prompt, QStringLiteral("ERROR: Could not delete hazard, hazard not found , index = -1"));
    EXPECT_EQ(host.app.boxes[0].style, unsigned(MsgBox::MB_ICONEXCLAMATION));
    EXPECT_EQ(zone->GetGenericRiskData().size(), 3u);

    host.document.GetCertificate().fingerprint[0] = 1;
    host.app.boxAnswers = {MsgBox::IDYES};
    EXPECT_EQ(grid->OnDeleteHazard(3, nullptr), 0);
    EXPECT_EQ(host.app.boxes.size(), 1u);
    EXPECT_TRUE(owner.codes.empty());
}

TEST_F(HazardsGridEditing, TheTableAnswersItsOwnClicksBeforeItsParent)
{
    dialogs.text = QStringLiteral("From a double click");
    const int description = grid->GetColumnIndexById(CHazardsGrid::colDescription);
    NMTABLECELL dbl = grid->MakeCellRecord(TableNotify::DblClick, 2, description, {}, Description(2), 0);
    EXPECT_EQ(grid->NotifyParent(dbl), 1);
    EXPECT_EQ(Hazard("Normal", 1).GetDescription(), QStringLiteral("From a double click"));
    EXPECT_EQ(grid->GetSelectedRow(), 2);
    NMTABLECELL onHeader = grid->MakeCellRecord(TableNotify::DblClick, 0, description, {}, Description(2), 0);
    EXPECT_EQ(grid->NotifyParent(onHeader), 0);
    EXPECT_TRUE(owner.codes.empty()) << "the parent never sees a double click";

    NMTABLECELL click = grid->MakeCellRecord(TableNotify::CellClick, 3, description, {}, Description(3), 0);
    EXPECT_EQ(grid->NotifyParent(click), 7) << "the view sees an ordinary click too";
    EXPECT_EQ(host.document.GetWorkHazard(), &Hazard("Normal", 2));
    EXPECT_EQ(grid->GetSelectedRow(), 3);

    // A click on a composite's sub-cell is refused by the table itself; one beside its
    // divisions goes on to the parent.
    auto* composite = new cell_multi_cell(1, 2);
    grid->SetCell(1, unsigned(description), composite, 20, false);
    DrawCellOnCanvas(*composite, QSize(120, 30));
    NMTABLECELL sub = grid->MakeCellRecord(TableNotify::SubCellClick, 1, description, QPoint(20, 15), nullptr, 0);
    sub.parentCell = composite;
    const size_t seen = owner.codes.size();
    EXPECT_EQ(grid->NotifyParent(sub), 0);
    EXPECT_EQ(owner.codes.size(), seen);
    sub.pt = QPoint(300, 15);
    EXPECT_EQ(grid->NotifyParent(sub), 7);
    EXPECT_EQ(owner.codes.size(), seen + 1);
}

TEST_F(HazardsGridEditing, ADoubleClickOnAPictureLoadsOneOnlyWhenTheProjectMayChange)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("guard.png"));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path));
    const int column = grid->GetColumnIndexById(grid->GetImageColId());
    auto* picture = new cell_cimg;
    picture->SetItemDataPtr(zone->GetGenericRiskData()[0].get());
    grid->SetCell(1, unsigned(column), picture, 20, false);
    NMTABLECELL dbl = grid->MakeCellRecord(TableNotify::DblClick, 1, column, {}, picture, 0);

    host.app.canEdit = false;
    host.services.openAnswers = {path};
    EXPECT_EQ(grid->NotifyParent(dbl), 0);
    EXPECT_EQ(host.services.openAnswers.size(), 1u) << "no file was asked for";
    EXPECT_EQ(zone->GetGenericRiskData()[0]->GetInitialImg(), nullptr);

    host.app.canEdit = true;
    EXPECT_EQ(grid->NotifyParent(dbl), 1);
    EXPECT_NE(zone->GetGenericRiskData()[0]->GetInitialImg(), nullptr);
    EXPECT_TRUE(host.document.IsModified());
    EXPECT_TRUE(owner.codes.empty());
}

TEST_F(HazardsGridEditing, AnEditedDescriptionCellGoesToTheHazardAndAWrongFactorValueIsNotTaken)
{
    const int description = grid->GetColumnIndexById(CHazardsGrid::colDescription);
    Description(2)->SetText(QStringLiteral("Typed in place"));
    NMTABLECELL edited = grid->MakeCellRecord(TableNotify::CellEdited, 2, description, {-1, -1}, Description(2), 0);
    EXPECT_EQ(grid->NotifyParent(edited), 0);
    EXPECT_EQ(Hazard("Normal", 1).GetDescription(), QStringLiteral("Typed in place"));
    EXPECT_EQ(Hazard("Setting", 1).GetDescription(), QStringLiteral("Typed in place"));
    EXPECT_TRUE(host.document.IsModified());
    EXPECT_TRUE(owner.codes.empty());

    host.document.SetModifiedFlag(false);
    const int factor = grid->GetColumnIndexById(grid->GetFactorColId(1));
    grid->SetCell(2, unsigned(factor), new report_cell_data(QString(), 0, {}), 20, false);
    NMTABLECELL wrong = grid->MakeCellRecord(TableNotify::CellEdited, 2, factor, {-1, -1}, nullptr, 0);
    wrong.value = 4711;
    const int before = Hazard("Normal", 1).GetFactorValue(userDefHRN::HRNInitial, 1);
    EXPECT_EQ(grid->NotifyParent(wrong), 7) << "answered 1 by the table and passed on";
    EXPECT_EQ(Hazard("Normal", 1).GetFactorValue(userDefHRN::HRNInitial, 1), before);
    EXPECT_FALSE(host.document.IsModified());
}

TEST_F(HazardsGridEditing, IconClicksOpenTheDescriptionEditorOrTheReferencesAsTheScoringAllows)
{
    constexpr int RightIcon = 1, LeftImage = 2;
    ZoneTest::linkGroup(Hazard("Normal", 0), Hazard("Setting", 0), 4);
    struct Case
    {
        CHazardsGrid::gridMode mode;
        bool editableTable;
        int hit;
        bool onMeasures;
        long result;
        size_t editorsOpened, referencesShown;
    };
    const std::vector<Case> cases = {
        {CHazardsGrid::HRNi_Hazards, false, RightIcon, false, 1, 1, 0},
        {CHazardsGrid::HRNi_Hazards, true, LeftImage | RightIcon, false, 0, 0, 1},
        {CHazardsGrid::HRNf_Hazards, false, RightIcon, false, 0, 0, 0},
        {CHazardsGrid::HRNf_Hazards, true, RightIcon, false, 1, 1, 0},
        {CHazardsGrid::HRNf_Hazards, false, LeftImage, true, 1, 0, 1},
        {CHazardsGrid::HRNGap_Hazards, false, RightIcon, false, 0, 0, 0},
        {CHazardsGrid::HRNGap_Hazards, true, LeftImage, false, 0, 0, 1},
        {CHazardsGrid::HRNGap_Hazards, true, 4, false, 0, 0, 0},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " hit " << c.hit);
        ShowMode(c.mode, 0);
        grid->SetEditable(c.editableTable);
        dialogs.textRequests.clear();
        dialogs.references.clear();
        dialogs.text = QStringLiteral("Clicked %1").arg(++run);
        const int column = c.onMeasures ? grid->GetColumnIndexById(grid->GetCorrectiveMeasuresCol())
                                        : grid->GetColumnIndexById(CHazardsGrid::colDescription);
        ASSERT_TRUE(bool(grid->GetIconClickHandlerFunc()));
        EXPECT_EQ(grid->GetIconClickHandlerFunc()(c.hit, 1, unsigned(column), grid->GetCell(1, unsigned(column))),
                  c.result);
        EXPECT_EQ(size_t(dialogs.textRequests.size()), c.editorsOpened);
        EXPECT_EQ(dialogs.references.size(), c.referencesShown);
        EXPECT_EQ(Hazard("Normal", 0).GetDescription() == *dialogs.text, c.editorsOpened == 1);
    }
}

TEST_F(HazardsGridEditing, TheApplicableBoxSetsTheApplicabilityOfItsScoringAndTheEditingOfTheFactors)
{
    struct Case
    {
        CHazardsGrid::gridMode mode;
        int checkBefore;
        int result;
        int applied, gapApplied;
    };
    const std::vector<Case> cases = {
        {CHazardsGrid::HRNi_Hazards, 1, 1, 0, 0},
        {CHazardsGrid::HRNi_Hazards, 0, 1, 1, 1},
        {CHazardsGrid::HRNGap_Hazards, 1, 1, 1, 0},
        {CHazardsGrid::HRNGap_Hazards, 0, 1, 1, 1},
        {CHazardsGrid::HRNf_Hazards, 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " before " << c.checkBefore);
        ShowMode(c.mode, 0);
        const int factor = grid->GetColumnIndexById(grid->GetFactorColId(1));
        grid->SetCell(1, unsigned(factor), new report_cell_data(QString(), 0, {}), 20, false);
        EXPECT_EQ(grid->OnClickCheckCell(1, 3, {}, nullptr, grid, c.checkBefore), c.result);
        EXPECT_EQ(Hazard("Normal", 0).IsApplied(), c.applied);
        EXPECT_EQ(Hazard("Normal", 0).GetGapData().IsApplied(), c.gapApplied);
        if (c.result) {
            EXPECT_EQ(grid->GetCell(1, unsigned(factor))->IsTxtEditable(), c.checkBefore ? 0 : 1);
            const base_cell_table* hrn = grid->GetCell(1, unsigned(grid->GetColumnIndexById(grid->GetHRNColId())));
            ASSERT_NE(hrn, nullptr);
            EXPECT_EQ(hrn->IsTxtEditable(), c.checkBefore ? 0 : 1);
        }
    }
    // Another table's box, or a project that may not change, changes nothing.
    ShowMode(CHazardsGrid::HRNi_Hazards, 0);
    CHazardsGrid other;
    EXPECT_EQ(grid->OnClickCheckCell(1, 3, {}, nullptr, &other, 1), 0);
    host.app.canEdit = false;
    EXPECT_EQ(grid->OnClickCheckCell(1, 3, {}, nullptr, grid, 1), 0);
    EXPECT_EQ(Hazard("Normal", 0).IsApplied(), 1);
}

TEST_F(HazardsGridEditing, AFactorValueChosenInPlaceScoresTheHazardOfTheModesSet)
{
    const userDefHRN& scoring = host.document.GetHRNFactorsObj();
    const int high1 = scoring.GetMapByType(1)->GetMap().rbegin()->first;
    for (const auto mode : {CHazardsGrid::HRNi_Hazards, CHazardsGrid::HRNf_Hazards, CHazardsGrid::HRNGap_Hazards}) {
        SCOPED_TRACE(mode);
        ShowMode(mode, 0);
        host.document.SetModifiedFlag(false);
        const int factor = grid->GetColumnIndexById(grid->GetFactorColId(1));
        grid->SetCell(2, unsigned(factor), new report_cell_data(QString(), 0, {}), 20, false);
        NMTABLECELL edited = grid->MakeCellRecord(TableNotify::CellEdited, 2, factor, {-1, -1}, nullptr, 0);
        edited.value = quint32(high1);
        EXPECT_EQ(grid->NotifyParent(edited), 0);
        const int set = CHazardsGrid::GridModeToFactorMode(mode);
        EXPECT_EQ(Hazard("Normal", 1).GetFactorValue(set, 1), high1);
        EXPECT_EQ(grid->GetCell(2, unsigned(factor))->GetItemData(), quint32(high1));
        EXPECT_NE(grid->GetCell(2, unsigned(grid->GetColumnIndexById(grid->GetHRNColId()))), nullptr);
        EXPECT_TRUE(host.document.IsModified());
    }
}

TEST_F(HazardsGridEditing, EveryScoringShowsItsNewScoresInTheMeasureTree)
{
    DocumentTestHost::RecordingFrame frame;
    host.document.SetFrame(&frame);
    const userDefHRN& scoring = host.document.GetHRNFactorsObj();
    const int high1 = scoring.GetMapByType(1)->GetMap().rbegin()->first;
    const std::map<int, int> high = {{1, high1}, {2, scoring.GetMapByType(2)->GetMap().rbegin()->first}};
    const std::function<void()> scorings[] = {
        [&] {
            const int factor = grid->GetColumnIndexById(grid->GetFactorColId(1));
            NMTABLECELL edited = grid->MakeCellRecord(TableNotify::CellEdited, 2, factor, {-1, -1}, nullptr, 0);
            edited.value = quint32(high1);
            EXPECT_EQ(grid->NotifyParent(edited), 0);
        },
        [&] {
            dialogs.hrn = std::make_pair(high, band);
            grid->OnClickHRNButton(2, 0, {}, nullptr, grid);
        },
    };
    for (const auto mode : {CHazardsGrid::HRNi_Hazards, CHazardsGrid::HRNf_Hazards, CHazardsGrid::HRNGap_Hazards}) {
        for (const auto& score : scorings) {
            SCOPED_TRACE(mode);
            ShowMode(mode, 0);
            frame.steps.clear();
            frame.treeHazard = nullptr;
            score();
            EXPECT_EQ(frame.steps.count(QStringLiteral("UpdateMCTreeHazard")), 1);
            EXPECT_EQ(frame.treeHazard, &Hazard("Normal", 1));
            EXPECT_EQ(frame.treeMode, grid->GetWorkingModeOrStep());
        }
    }
}

TEST_F(HazardsGridEditing, TheHRNButtonScoresTheModesSetOnOKAndNothingOnCancel)
{
    const userDefHRN& scoring = host.document.GetHRNFactorsObj();
    const std::map<int, int> high = {{1, scoring.GetMapByType(1)->GetMap().rbegin()->first},
                                     {2, scoring.GetMapByType(2)->GetMap().rbegin()->first}};
    for (const auto mode : {CHazardsGrid::HRNi_Hazards, CHazardsGrid::HRNf_Hazards, CHazardsGrid::HRNGap_Hazards}) {
        SCOPED_TRACE(mode);
        ShowMode(mode, 0);
        const int set = CHazardsGrid::GridModeToFactorMode(mode);
        RiskData& hazard = Hazard("Normal", 1);
        host.document.SetModifiedFlag(false);
        dialogs.hrn.reset();
        // The initial scoring starts the later ones that were not scored yet.
        const int before = hazard.GetFactorValue(set, 1);
        grid->OnClickHRNButton(2, 0, {}, nullptr, grid);
        EXPECT_EQ(dialogs.hrnSets.back(), set);
        EXPECT_EQ(hazard.GetFactorValue(set, 1), before);
        EXPECT_FALSE(host.document.IsModified());

        dialogs.hrn = std::make_pair(high, 40 + set);
        grid->OnClickHRNButton(2, 0, {}, nullptr, grid);
        EXPECT_EQ(grid->GetSelectedRow(), 2);
        EXPECT_EQ(hazard.GetFactorValue(set, 1), high.at(1));
        EXPECT_EQ(hazard.GetFactorValue(set, 2), high.at(2));
        const int stored = set == userDefHRN::HRNInitial ? hazard.GetHRNi()
                           : set == userDefHRN::HRNFinal ? hazard.GetHRNf()
                                                         : hazard.GetGapData().GetHRN();
        // The row's HRN cell stores the band it shows.
        ASSERT_GT(band, 0);
        EXPECT_EQ(stored, band);
        EXPECT_TRUE(host.document.IsModified());
        EXPECT_NE(grid->GetCell(2, unsigned(grid->GetColumnIndexById(grid->GetHRNColId()))), nullptr);
    }
    host.app.canEdit = false;
    const size_t opened = dialogs.hrnSets.size();
    EXPECT_EQ(grid->EditHazardHRNiParameters(1, &Hazard("Normal", 0)), 0);
    EXPECT_EQ(dialogs.hrnSets.size(), opened);
}

TEST_F(HazardsGridEditing, TheGapStatusesTakeTheDialogsListOnOK)
{
    ShowMode(CHazardsGrid::HRNGap_Hazards, 0);
    const int measures = grid->GetColumnIndexById(grid->GetCurrentSafeGuardsCol());
    grid->SetCell(1, unsigned(measures), new cell_data, 20, false);
    EXPECT_EQ(grid->EditHazardGapMeasures(1, measures, zone->GetID(), grid->GetCell(1, unsigned(measures))), 0);
    EXPECT_FALSE(host.document.IsModified());

    dialogs.statuses = QStringList{QStringLiteral("Fixed guard"), QStringLiteral("Warning sign")};
    EXPECT_EQ(grid->EditHazardGapMeasures(1, measures, zone->GetID(), grid->GetCell(1, unsigned(measures))), 1);
    EXPECT_EQ(dialogs.gapCopyFlags, (std::vector<int>{0, 0}));
    EXPECT_EQ(Hazard("Normal", 0).GetGapData().GetStatusCount(), 2);
    EXPECT_TRUE(grid->GetCell(1, unsigned(measures))->GetText().contains(QStringLiteral("Warning sign")));
    EXPECT_TRUE(host.document.IsModified());

    host.document.GetCertificate().fingerprint[1] = 1;
    dialogs.statuses = QStringList{};
    EXPECT_EQ(grid->EditHazardGapMeasures(1, measures, zone->GetID(), grid->GetCell(1, unsigned(measures))), 0);
    EXPECT_EQ(Hazard("Normal", 0).GetGapData().GetStatusCount(), 2);
}

TEST_F(HazardsGridEditing, ACorrectiveMeasureClickRunsTheListTheWizardAndTheFinalScoring)
{
    DocumentTestHost::RecordingFrame frame;
    host.document.SetFrame(&frame);
    ShowMode(CHazardsGrid::HRNf_Hazards, 0);
    const int measures = grid->GetColumnIndexById(grid->GetCorrectiveMeasuresCol());
    RiskData& hazard = Hazard("Normal", 1);
    const int count = hazard.GetMCCount();
    auto click = [&] {
        NMTABLECELL record =
            grid->MakeCellRecord(TableNotify::CellClick, 2, measures, {}, grid->GetCell(2, unsigned(measures)), 0);
        return grid->NotifyParent(record);
    };

    // The list cancelled after changes: the project is modified, the report refreshed.
    dialogs.measureChoice.changed = true;
    EXPECT_EQ(click(), -1);
    EXPECT_TRUE(owner.codes.empty()) << "the table keeps the click";
    EXPECT_EQ(dialogs.measureSteps, QStringList{QStringLiteral("list 0 2")});
    EXPECT_TRUE(host.document.IsModified());
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("UpdateZoneViewReport")));

    // A measure the list made just now goes again when the wizard is cancelled.
    dialogs.measureSteps.clear();
    dialogs.listOk = true;
    dialogs.measureChoice = {false, 0, true};
    click();
    EXPECT_EQ(dialogs.measureSteps,
              (QStringList{QStringLiteral("list 0 2"), QStringLiteral("wizard %1").arg(count)}));
    EXPECT_EQ(hazard.GetMCCount(), count);

    // The wizard's OK goes on to the final scoring.
    dialogs.measureSteps.clear();
    dialogs.measureChoice = {false, 0, false};
    dialogs.wizardOk = true;
    const userDefHRN& scoring = host.document.GetHRNFactorsObj();
    dialogs.hrn = std::make_pair(std::map<int, int>{{1, scoring.GetMapByType(1)->GetMap().begin()->first},
                                                    {2, scoring.GetMapByType(2)->GetMap().begin()->first}},
                                 12);
    frame.steps.clear();
    click();
    EXPECT_EQ(dialogs.hrnSets.back(), userDefHRN::HRNFinal);
    EXPECT_EQ(hazard.GetHRNf(), band);
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("RefreshPLDiagramView 2")));

    // Read only, the click opens nothing.
    dialogs.measureSteps.clear();
    host.app.canEdit = false;
    click();
    EXPECT_TRUE(dialogs.measureSteps.isEmpty());
    host.document.SetFrame(nullptr);
}

TEST_F(HazardsGridEditing, WithoutAModeTheMeasuresSayThereIsNoData)
{
    ShowMode(CHazardsGrid::HRNf_Hazards, 0);
    host.document.SetWorkingMode(-1);
    EXPECT_EQ(grid->EditCorrectiveMeasures(1, &Hazard("Normal", 0)), 0);
    ASSERT_EQ(host.app.boxes.size(), 1u);
    EXPECT_EQ(host.app.boxes[0].prompt, QStringLiteral("There are no selected modes, or there is no data on current mode"));
    EXPECT_TRUE(dialogs.measureSteps.isEmpty());
}

// The table over the application's services, which name the hazard types, for adding hazards.
class HazardsGridAdding : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        insert("LISTADO_RIESGOS", {{20, 1, "Crushing"}, {21, 1, "Shearing"}, {30, 1, "Entanglement"}});
        host->LoadReferenceCaches();
        logOnEditor();
        zone = DocumentTestHost::addWorkingZone(document, ZoneTest::makeZone({{20, 1}, {21, 1}}));
        document.SetDialogs(&dialogs);
        grid.resize(900, 300);
        ASSERT_TRUE(grid.Init(CHazardsGrid::HRNi_Hazards));
        grid.SetDocument(&document);
        ASSERT_EQ(grid.Populate(0, -1, -1), 2u);
    }

    const ScopedTableLook savedLook;
    CMovrekDoc document;
    EditorDialogs dialogs;
    CRiskZone* zone = nullptr;
    CHazardsGrid grid;
};

TEST_F(HazardsGridAdding, ANewHazardGetsARowThenItsDescriptionAndInitialScoringEditors)
{
    dialogs.hazardCodes = std::vector<int>{30};
    dialogs.text = QStringLiteral("Rollers draw in sleeves");
    EXPECT_EQ(grid.AddNewHazard(false), 3);
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetSelectedRow(), 3);
    EXPECT_EQ(zone->GetGenericRiskData().back()->GetCode(), 30);
    const RiskData* added = ZoneTest::modeNamed(*zone, QStringLiteral("Normal"))->GetAt(2);
    EXPECT_EQ(grid.GetHazardByRow(3), added);
    EXPECT_EQ(added->GetDescription(), QStringLiteral("Rollers draw in sleeves"));
    EXPECT_EQ(grid.GetCell(3, 0)->GetText(), QStringLiteral("07.3 - Entanglement"));
    EXPECT_EQ(dialogs.hrnSets, std::vector<int>{userDefHRN::HRNInitial});
    EXPECT_TRUE(document.IsModified());
}

TEST_F(HazardsGridAdding, NoHazardChosenOrACertifiedProjectAddsNoRow)
{
    EXPECT_EQ(grid.AddNewHazard(false), -1);
    EXPECT_EQ(grid.GetRowCount(), 3);
    document.GetCertificate().fingerprint[2] = 1;
    dialogs.hazardCodes = std::vector<int>{30};
    EXPECT_EQ(grid.AddNewHazard(false), -1);
    EXPECT_EQ(zone->GetGenericRiskData().size(), 2u);
    EXPECT_TRUE(dialogs.textRequests.isEmpty());
}

TEST_F(HazardsGridEditing, TheHRNButtonScoresThroughTheProgramsHRNDialog)
{
    struct ProgramHRNDialog : EditorDialogs
    {
        CDocumentDialogs program{[] { return nullptr; }};
        bool EditHazardHRN(QWidget* parent, const userDefHRN& scoring, const RiskData& hazard, int factorSet,
                           std::map<int, int>& factors, int& hrn) override
        {
            return program.EditHazardHRN(parent, scoring, hazard, factorSet, factors, hrn);
        }
    } programDialogs;
    host.document.SetDialogs(&programDialogs);
    const userDefHRN& scoring = host.document.GetHRNFactorsObj();
    const int high = scoring.GetMapByType(1)->GetMap().rbegin()->first;
    ShowMode(CHazardsGrid::HRNf_Hazards, 0);
    RiskData& hazard = Hazard("Normal", 1);
    host.document.SetModifiedFlag(false);
    {
        const NextModalDialog<RiskAssessmentUI::CMCUpdateDlg> answer([high](RiskAssessmentUI::CMCUpdateDlg& shown) {
            for (const int factor : {1, 2}) {
                auto* list = qobject_cast<QComboBox*>(shown.FactorList(factor));
                ASSERT_NE(list, nullptr);
                list->setCurrentIndex(list->findData(high));
            }
            shown.findChild<QPushButton*>(QStringLiteral("1"))->click();
        });
        grid->OnClickHRNButton(2, 0, {}, nullptr, grid);
    }
    EXPECT_EQ(hazard.GetFactorValue(userDefHRN::HRNFinal, 1), high);
    EXPECT_EQ(hazard.GetFactorValue(userDefHRN::HRNFinal, 2), high);
    EXPECT_EQ(hazard.GetHRNf(), band);
    EXPECT_TRUE(host.document.IsModified());

    // Cancel in the dialog leaves the hazard as it was.
    host.document.SetModifiedFlag(false);
    {
        const NextModalDialog<RiskAssessmentUI::CMCUpdateDlg> answer([](RiskAssessmentUI::CMCUpdateDlg& shown) {
            auto* list = qobject_cast<QComboBox*>(shown.FactorList(1));
            ASSERT_NE(list, nullptr);
            list->setCurrentIndex(0);
            shown.reject();
        });
        grid->OnClickHRNButton(2, 0, {}, nullptr, grid);
    }
    EXPECT_EQ(hazard.GetFactorValue(userDefHRN::HRNFinal, 1), high);
    EXPECT_FALSE(host.document.IsModified());
    host.document.SetDialogs(&dialogs);
}

} // namespace HazardsEditTest

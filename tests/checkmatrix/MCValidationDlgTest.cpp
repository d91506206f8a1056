#include "AppServicesFixture.h"
#include "DialogControl.h"
#include "ListCellBackground.h"
#include "PictureSamples.h"
#include "RtfReportCells.h"
#include "TestData.h"
#include "ValidationProject.h"

#include "controls/CListCtrlEx.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "modules/checkmatrix/CComboBoxSuper.h"
#include "modules/common/ModuleTexts.h"
#include "modules/checkmatrix/dialogs/CMCImplAndValTab.h"
#include "modules/checkmatrix/dialogs/CMCProposedTab.h"
#include "modules/checkmatrix/dialogs/CMCValidationDlg.h"
#include "modules/checkmatrix/dialogs/CMCValidationTabs.h"
#include "modules/checkmatrix/dialogs/CValidationHRNGapStatusDlg.h"
#include "platform/ColorRef.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/MCValidationData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "serialization/CPicture.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace MCValidationDlgTest {

using CustomUICtrls::CListCtrlEx;
using DialogControl::control;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::RiskData;

const quint32 Green = RGBValue(128, 255, 128);
const quint32 Red = RGBValue(255, 108, 108);
const quint32 White = RGBValue(255, 255, 255);
const quint32 Grey = RGBValue(230, 230, 230);

// The colour and weight an item of an owner-drawn list shows.
struct Marking
{
    quint32 background;
    bool bold;
    bool operator==(const Marking&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Marking& marking)
{
    return out << std::hex << marking.background << (marking.bold ? " bold" : "");
}

class MCValidationDlgTest : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        g_pfnUIGetCtrlText = RtfReportCells::hostText;
        logOnEditor();
        knowOnlyElementTypes(ValidationProject::ElementTypes());
        exec(QStringLiteral("CREATE TABLE [CHECKMATRIX_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        insert("LISTADO_RIESGOS", {{1, 1, "Crushing"}, {2, 1, "Shearing"}, {3, 1, "Cutting"}, {4, 1, "Entanglement"},
                                   {5, 1, "Drawing-in"}});
        host->LoadReferenceCaches();
        host->modal = [this](QDialog& dialog) {
            ran << QString::fromLatin1(dialog.metaObject()->className());
            return int(MsgBox::IDOK);
        };
        document = ValidationProject::Open();
        ASSERT_TRUE(document);
        document->SetModifiedFlag(false);
        host->document = document.get();
        document->GetAllAccessPoints(points);
        ASSERT_EQ(points.size(), 2u);
    }

    void TearDown() override
    {
        g_pfnUIGetCtrlText = previousLookup;
        host->document = nullptr;
        AppServicesFixture::TearDown();
    }

    CRiskZone& cell() const { return *points[1]; }
    RiskData& hazard(int index) const { return *cell().GetModesLst().front()->GetAt(index); }
    MCData& measure(int hazardIndex, int position) const
    {
        return *(*hazard(hazardIndex).GetMCData())[size_t(position)];
    }

    // The dialog over the document's access points, the robot cell shown.
    std::unique_ptr<CMCValidationDlg> openOnCell()
    {
        auto dialog = std::make_unique<CMCValidationDlg>(document.get(), points);
        dialog->SetInitialAccessPoint(&cell());
        return dialog;
    }

    static CComboBoxSuper& list(QWidget& dialog, int id) { return *control<CComboBoxSuper>(dialog, id); }
    static CListCtrlEx& measures(QWidget& dialog) { return *control<CListCtrlEx>(dialog, CMCValidationDlg::IDC_MEASURES); }

    static QStringList texts(const QComboBox& box)
    {
        QStringList all;
        for (int index = 0; index < box.count(); ++index)
            all << box.itemText(index);
        return all;
    }

    static Marking marking(CComboBoxSuper& box, int index)
    {
        const ComboItemInfo* info = box.GetItemInfo(index);
        return {info->backgroundColour, info->bold};
    }

    // Selects the hazard of the index in the hazard list.
    static void selectHazard(QWidget& dialog, int hazardIndex)
    {
        CComboBoxSuper& hazards = list(dialog, CMCValidationDlg::IDC_HAZARDS);
        for (int index = 0; index < hazards.count(); ++index)
            if (hazards.GetItemInfo(index)->attachedValue == hazardIndex)
                return hazards.setCurrentIndex(index);
        ADD_FAILURE() << "hazard " << hazardIndex << " not listed";
    }

    // The status cell edited in place: its editor opened, the item of the value chosen, closed.
    static void editStatus(QWidget& dialog, int row, int column, int value)
    {
        CListCtrlEx& table = measures(dialog);
        ASSERT_TRUE(table.DisplayEditor(row, column)) << row << "," << column;
        auto* editor = qobject_cast<QComboBox*>(table.GetEditor());
        ASSERT_NE(editor, nullptr);
        editor->setCurrentIndex(editor->findData(value));
        table.HideEditor(1);
    }

    const UIGetCtrlTextFn previousLookup = g_pfnUIGetCtrlText;
    std::unique_ptr<CMovrekDoc> document;
    std::vector<CRiskZone*> points;
    QStringList ran;
};

TEST_F(MCValidationDlgTest, TheAccessPointsAreListedByTagAndTheFirstIsShownWithoutAnInitialOne)
{
    CMCValidationDlg dialog(document.get(), points);
    EXPECT_EQ(texts(list(dialog, CMCValidationDlg::IDC_POINTS)), (QStringList{"A01 - Press", "Z02 - Robot cell"}));
    EXPECT_EQ(list(dialog, CMCValidationDlg::IDC_POINTS).currentIndex(), 0);
    EXPECT_EQ(texts(list(dialog, CMCValidationDlg::IDC_MODES)), (QStringList{"Normal", "Maintenance"}))
        << "the language database names the modes' kinds";
    EXPECT_EQ(list(dialog, CMCValidationDlg::IDC_HAZARDS).count(), 0);
    EXPECT_EQ(measures(dialog).GetItemCount(), 0);
    EXPECT_EQ(control<QLabel>(dialog, CMCValidationDlg::IDC_DESCRIPTION)->text(), QString());
}

TEST_F(MCValidationDlgTest, ModesAreNamedByTheirKindUnlessTheUserDescribedThem)
{
    // Kind 4 is the user's own; kind 3 has no name in the language database.
    points[0]->AddMode(4, -1, QStringLiteral("Cleaning the dies"), nullptr, 0, 0, 0, 0, nullptr);
    points[0]->AddMode(3, -1, QStringLiteral("Die change"), nullptr, 0, 0, 0, 0, nullptr);
    CMCValidationDlg dialog(document.get(), points);
    EXPECT_EQ(texts(list(dialog, CMCValidationDlg::IDC_MODES)),
              (QStringList{"Normal", "Maintenance", "Cleaning the dies", "Die change"}));
}

TEST_F(MCValidationDlgTest, TheSelectedAccessPointsPictureIsShown)
{
    cell().SetPicture(new CPicture(testBitmap(64, 48)));
    CMCValidationDlg dialog(document.get(), points);
    auto* picture = control<CustomUICtrls::CStaticPicture>(dialog, CMCValidationDlg::IDC_POINT_PICTURE);
    EXPECT_TRUE(picture->IsEmpty());
    list(dialog, CMCValidationDlg::IDC_POINTS).setCurrentIndex(1);
    EXPECT_FALSE(picture->IsEmpty());
    EXPECT_EQ(list(dialog, CMCValidationDlg::IDC_HAZARDS).count(), 4);
}

TEST_F(MCValidationDlgTest, HazardsWithAppliedMeasuresAreListedWithKeyAndCloneIcons)
{
    const auto dialog = openOnCell();
    CComboBoxSuper& hazards = list(*dialog, CMCValidationDlg::IDC_HAZARDS);
    // Not applied (index 2) and without measures (index 5) are left out.
    EXPECT_EQ(texts(hazards), (QStringList{"02.1 - Crushing", "02.2 - Shearing", "02.4 - Entanglement",
                                           "02.5 - Drawing-in"}));
    std::vector<int> icons;
    for (int index = 0; index < hazards.count(); ++index)
        icons.push_back(hazards.GetItemInfo(index)->imageIndex);
    EXPECT_EQ(icons, (std::vector<int>{0, 1, -1, -1}));
    EXPECT_EQ(control<QLabel>(*dialog, CMCValidationDlg::IDC_DESCRIPTION)->text(), QStringLiteral("Ram closes on the hands"));
}

TEST_F(MCValidationDlgTest, AHazardWhoseCodeHasNoDescriptionIsNotListed)
{
    exec(QStringLiteral("DELETE FROM [LISTADO_RIESGOS_EN] WHERE Codigo = 4;"));
    host->LoadReferenceCaches();
    const auto dialog = openOnCell();
    EXPECT_EQ(texts(list(*dialog, CMCValidationDlg::IDC_HAZARDS)),
              (QStringList{"02.1 - Crushing", "02.2 - Shearing", "02.5 - Drawing-in"}));
}

TEST_F(MCValidationDlgTest, TheFilterAdmitsHazardsByTheirExistingMeasures)
{
    const auto dialog = openOnCell();
    auto* filter = control<QComboBox>(*dialog, CMCValidationDlg::IDC_FILTER);
    const struct
    {
        int filter;
        QStringList listed;
    } cases[] = {{CMCValidationDlg::WithExistingMeasures, {"02.1 - Crushing"}},
                 {CMCValidationDlg::WithoutExistingMeasures, {"02.4 - Entanglement"}},
                 {CMCValidationDlg::AllHazards, {"02.1 - Crushing", "02.2 - Shearing", "02.4 - Entanglement", "02.5 - Drawing-in"}}};
    for (const auto& c : cases) {
        filter->setCurrentIndex(filter->findData(c.filter));
        EXPECT_EQ(texts(list(*dialog, CMCValidationDlg::IDC_HAZARDS)), c.listed) << c.filter;
    }
}

TEST_F(MCValidationDlgTest, MeasuresWithoutOptionsAreNeitherListedNorCounted)
{
    // Reading a file drops such measures: one is put before the third with options.
    auto& list = *hazard(ValidationProject::MeasuresHazard).GetMCData();
    list.insert(list.begin() + 2, std::make_unique<MCData>());
    const auto dialog = openOnCell();
    selectHazard(*dialog, ValidationProject::MeasuresHazard);
    CListCtrlEx& table = measures(*dialog);
    ASSERT_EQ(table.GetItemCount(), 3);
    QStringList codes;
    for (int row = 0; row < 3; ++row)
        codes << table.GetItemText(row, 0);
    EXPECT_EQ(codes, (QStringList{"MC01.Z02.H05", "MC02.Z02.H05", "MC03.Z02.H05"}));
    EXPECT_EQ(table.GetItemData(2), quintptr(list[3].get()));
    EXPECT_EQ(table.GetColumnCount(), 3);
    EXPECT_EQ(table.GetItemText(0, 1), QStringLiteral("Implemented"));
    EXPECT_EQ(table.GetItemText(0, 2), QStringLiteral("Pass"));
    EXPECT_EQ(table.GetItemText(1, 1), QStringLiteral("Not Implemented"));
    EXPECT_EQ(table.GetItemText(1, 2), QStringLiteral("Not Tested"));
    // Implemented green; a not implemented measure's validation locked grey.
    EXPECT_EQ(ListCellBackground(table, 0, 1), Green);
    EXPECT_EQ(ListCellBackground(table, 0, 2), Green);
    EXPECT_EQ(ListCellBackground(table, 1, 1), White);
    EXPECT_EQ(ListCellBackground(table, 1, 2), Grey);
    EXPECT_TRUE(table.IsCellReadOnly(1, 2));
    EXPECT_FALSE(table.DisplayEditor(1, 2));
    EXPECT_EQ(ListCellBackground(table, 2, 2), White);
}

TEST_F(MCValidationDlgTest, OneFailedMeasureTurnsItsHazardModeAndAccessPointRed)
{
    auto empty = std::make_unique<CRiskZone>();
    empty->SetID(7);
    empty->SetDescription(QStringLiteral("Empty"));
    points.push_back(empty.get());
    const auto dialog = openOnCell();
    CComboBoxSuper& accessPoints = list(*dialog, CMCValidationDlg::IDC_POINTS);
    // The press's modes have no hazards and the new point no modes: both passed.
    EXPECT_EQ(marking(accessPoints, 0), (Marking{Green, true}));
    EXPECT_EQ(marking(accessPoints, 1), (Marking{Red, true}));
    EXPECT_EQ(marking(accessPoints, 2), (Marking{Green, true}));
    EXPECT_EQ(marking(list(*dialog, CMCValidationDlg::IDC_MODES), 0), (Marking{Red, true}));
    CComboBoxSuper& hazards = list(*dialog, CMCValidationDlg::IDC_HAZARDS);
    std::vector<Marking> shown;
    for (int index = 0; index < hazards.count(); ++index)
        shown.push_back(marking(hazards, index));
    EXPECT_EQ(shown, (std::vector<Marking>{{Green, true}, {Green, true}, {Red, true}, {White, false}}));

    // The failed measure passes: the open hazard leaves mode and point open.
    selectHazard(*dialog, ValidationProject::FailedHazard);
    editStatus(*dialog, 0, 2, 1);
    EXPECT_EQ(marking(hazards, 2), (Marking{Green, true}));
    EXPECT_EQ(marking(list(*dialog, CMCValidationDlg::IDC_MODES), 0), (Marking{White, false}));
    EXPECT_EQ(marking(accessPoints, 1), (Marking{White, false}));
}

TEST_F(MCValidationDlgTest, NotImplementedInTheListResetsTheValidationAndLocksItsCell)
{
    const auto dialog = openOnCell();
    selectHazard(*dialog, ValidationProject::MeasuresHazard);
    CListCtrlEx& table = measures(*dialog);
    MCData& passed = measure(ValidationProject::MeasuresHazard, 0);

    editStatus(*dialog, 0, 1, 0);
    EXPECT_EQ(passed.GetMCImplData()->getStatus(), 0);
    EXPECT_EQ(passed.GetMCValData()->getStatus(), 0);
    EXPECT_FALSE(passed.IsValidated());
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(table.GetItemText(0, 1), QStringLiteral("Not Implemented"));
    EXPECT_EQ(table.GetItemText(0, 2), QStringLiteral("Not Tested"));
    EXPECT_EQ(ListCellBackground(table, 0, 1), White);
    EXPECT_EQ(ListCellBackground(table, 0, 2), Grey);
    EXPECT_TRUE(table.IsCellReadOnly(0, 2));

    // Implemented again: the cell opens, the validation stays Not Tested.
    editStatus(*dialog, 0, 1, 1);
    EXPECT_EQ(passed.GetMCImplData()->getStatus(), 1);
    EXPECT_EQ(passed.GetMCValData()->getStatus(), 0);
    EXPECT_EQ(ListCellBackground(table, 0, 1), Green);
    EXPECT_EQ(ListCellBackground(table, 0, 2), White);
    EXPECT_FALSE(table.IsCellReadOnly(0, 2));
}

TEST_F(MCValidationDlgTest, TheValidatedMarkFollowsPassInTheList)
{
    const auto dialog = openOnCell();
    selectHazard(*dialog, ValidationProject::MeasuresHazard);
    CListCtrlEx& table = measures(*dialog);
    MCData& open = measure(ValidationProject::MeasuresHazard, 2);
    const struct
    {
        int status;
        bool validated;
        quint32 colour;
        const char* text;
    } cases[] = {{1, true, Green, "Pass"}, {2, false, Red, "Fail"}, {0, false, White, "Not Tested"}};
    for (const auto& c : cases) {
        document->SetModifiedFlag(false);
        editStatus(*dialog, 2, 2, c.status);
        EXPECT_EQ(open.GetMCValData()->getStatus(), c.status);
        EXPECT_EQ(bool(open.IsValidated()), c.validated) << c.text;
        EXPECT_EQ(ListCellBackground(table, 2, 2), c.colour) << c.text;
        EXPECT_EQ(table.GetItemText(2, 2), QString::fromLatin1(c.text));
        EXPECT_TRUE(document->IsModified()) << c.text;
    }
}

TEST_F(MCValidationDlgTest, TheEditorOpensOnTheCellsStatus)
{
    const auto dialog = openOnCell();
    selectHazard(*dialog, ValidationProject::MeasuresHazard);
    CListCtrlEx& table = measures(*dialog);
    ASSERT_TRUE(table.DisplayEditor(0, 2));
    auto* editor = qobject_cast<QComboBox*>(table.GetEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->currentData().toInt(), 1);
    EXPECT_EQ(texts(*editor), (QStringList{"Not Tested", "Pass", "Fail"}));
    table.HideEditor(0);
    EXPECT_EQ(measure(ValidationProject::MeasuresHazard, 0).GetMCValData()->getStatus(), 1);
    EXPECT_FALSE(document->IsModified());
    // The status it had chosen again changes nothing.
    editStatus(*dialog, 0, 1, 1);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(table.GetItemText(0, 1), QStringLiteral("Implemented"));
}

TEST_F(MCValidationDlgTest, WhenTheImplementerValidatesTheListHasTwoColumns)
{
    document->setImplSameVal(1);
    const auto dialog = openOnCell();
    selectHazard(*dialog, ValidationProject::MeasuresHazard);
    CListCtrlEx& table = measures(*dialog);
    ASSERT_EQ(table.GetColumnCount(), 2);
    EXPECT_EQ(table.GetColumnHeading(1), QStringLiteral("Validation Status"));
    EXPECT_EQ(table.GetItemText(1, 1), QStringLiteral("Not Tested"));
    EXPECT_EQ(ListCellBackground(table, 1, 1), White);
    // Not implemented, yet the validator may pass it.
    editStatus(*dialog, 1, 1, 1);
    MCData& notImplemented = measure(ValidationProject::MeasuresHazard, 1);
    EXPECT_EQ(notImplemented.GetMCValData()->getStatus(), 1);
    EXPECT_TRUE(notImplemented.IsValidated());
    EXPECT_EQ(ListCellBackground(table, 1, 1), Green);
}

TEST_F(MCValidationDlgTest, TheHrnKindButtonsCycleWithTheirLabelAndPicture)
{
    const auto dialog = openOnCell();
    auto* label = control<QLabel>(*dialog, CMCValidationDlg::IDC_HRN_KIND);
    auto* picture = control<CustomUICtrls::CStaticPicture>(*dialog, CMCValidationDlg::IDC_HRN_PICTURE);
    EXPECT_EQ(label->text(), QStringLiteral("HRNi"));
    EXPECT_FALSE(picture->IsEmpty()) << "the key hazard has an initial picture";
    // Neither a gap nor a final picture of its own, nor the initial one standing in for them.
    auto& entry = *cell().GetGenericRiskData()[ValidationProject::KeyHazard];
    entry.SetGapUseInitialImg(0);
    entry.SetUseInitialImg(0);
    const struct
    {
        int button;
        const char* label;
        bool picture;
    } steps[] = {{CMCValidationDlg::IDC_HRN_NEXT, "HRNg", false},    {CMCValidationDlg::IDC_HRN_NEXT, "HRNf", false},
                 {CMCValidationDlg::IDC_HRN_NEXT, "HRNi", true},     {CMCValidationDlg::IDC_HRN_PREVIOUS, "HRNf", false},
                 {CMCValidationDlg::IDC_HRN_PREVIOUS, "HRNg", false}, {CMCValidationDlg::IDC_HRN_PREVIOUS, "HRNi", true}};
    for (const auto& step : steps) {
        control<QPushButton>(*dialog, step.button)->click();
        EXPECT_EQ(label->text(), QString::fromLatin1(step.label));
        EXPECT_EQ(!picture->IsEmpty(), step.picture) << step.label;
    }
    // The gap picture falls back to the initial one when the hazard says so.
    entry.SetGapUseInitialImg(1);
    control<QPushButton>(*dialog, CMCValidationDlg::IDC_HRN_NEXT)->click();
    EXPECT_FALSE(picture->IsEmpty());
}

TEST_F(MCValidationDlgTest, TheGapStatusesOpenOnlyForAHazardWithStatuses)
{
    const auto dialog = openOnCell();
    auto* button = control<QPushButton>(*dialog, CMCValidationDlg::IDC_GAP_STATUSES);
    EXPECT_TRUE(button->isEnabled());
    button->click();
    EXPECT_EQ(ran, QStringList{"CValidationHRNGapStatusDlg"});

    control<QPushButton>(*dialog, CMCValidationDlg::IDC_HAZARD_NEXT)->click();
    EXPECT_EQ(list(*dialog, CMCValidationDlg::IDC_HAZARDS).currentIndex(), 1);
    EXPECT_FALSE(button->isEnabled());
    control<QPushButton>(*dialog, CMCValidationDlg::IDC_HAZARD_PREVIOUS)->click();
    control<QPushButton>(*dialog, CMCValidationDlg::IDC_HAZARD_PREVIOUS)->click();
    EXPECT_EQ(list(*dialog, CMCValidationDlg::IDC_HAZARDS).currentIndex(), 0);
}

TEST_F(MCValidationDlgTest, AChangedFilterWithoutHazardsEmptiesTheMeasures)
{
    const auto dialog = openOnCell();
    ASSERT_GT(measures(*dialog).GetItemCount(), 0);
    hazard(ValidationProject::FailedHazard).GetGapData().SetApplicable(0);
    auto* filter = control<QComboBox>(*dialog, CMCValidationDlg::IDC_FILTER);
    filter->setCurrentIndex(filter->findData(CMCValidationDlg::WithoutExistingMeasures));
    EXPECT_EQ(list(*dialog, CMCValidationDlg::IDC_HAZARDS).count(), 0);
    EXPECT_EQ(measures(*dialog).GetItemCount(), 0);
    EXPECT_EQ(control<QLabel>(*dialog, CMCValidationDlg::IDC_DESCRIPTION)->text(), QString());
    EXPECT_FALSE(control<QPushButton>(*dialog, CMCValidationDlg::IDC_GAP_STATUSES)->isEnabled());
}

TEST_F(MCValidationDlgTest, ShippedRowsGiveTheDialogItsEnglishTexts)
{
    QFile sql(testDataPath(QStringLiteral("../../resources/databases/movrekdata_en/135_checkmatrix_mcdialog.sql")));
    ASSERT_TRUE(sql.open(QIODevice::ReadOnly));
    exec(QString::fromUtf8(sql.readAll()));
    const auto dialog = openOnCell();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Corrective Measures Validation"));
    EXPECT_EQ(control<QComboBox>(*dialog, CMCValidationDlg::IDC_FILTER)->itemText(1),
              QStringLiteral("With existing corrective measures"));
    EXPECT_EQ(control<QLabel>(*dialog, CMCValidationDlg::IDC_LABEL_HAZARDS)->text(), QStringLiteral("Defined hazards:"));
    EXPECT_EQ(measures(*dialog).GetColumnHeading(1), QStringLiteral("Implementation Status"));
}

// ---------------------------------------------------------------- the dialog with its pages

TEST_F(MCValidationDlgTest, NotImplementedOnThePageResetsTheValidationAndTheListFollows)
{
    const auto dialog = openOnCell();
    selectHazard(*dialog, ValidationProject::MeasuresHazard);
    CListCtrlEx& table = measures(*dialog);
    ASSERT_EQ(table.GetItemCount(), 3);
    MCData& passed = measure(ValidationProject::MeasuresHazard, 0);
    ASSERT_TRUE(passed.IsValidated());
    auto* tabs = dialog->findChild<CMCValidationTabs*>();
    ASSERT_NE(tabs, nullptr);
    CMCImplAndValTab* implementation = tabs->ImplementationPage();
    ASSERT_NE(implementation, nullptr);

    auto* status = control<QComboBox>(*implementation, CMCImplAndValTab::IDC_STATUS);
    status->setCurrentIndex(status->findData(0));
    EXPECT_EQ(passed.GetMCImplData()->getStatus(), 0);
    EXPECT_EQ(passed.GetMCValData()->getStatus(), 0);
    EXPECT_FALSE(passed.IsValidated());
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(table.GetItemText(0, 1), QStringLiteral("Not Implemented"));
    EXPECT_EQ(table.GetItemText(0, 2), QStringLiteral("Not Tested"));
    EXPECT_EQ(ListCellBackground(table, 0, 2), Grey);
    EXPECT_EQ(list(*dialog, CMCValidationDlg::IDC_HAZARDS).GetItemInfo(list(*dialog, CMCValidationDlg::IDC_HAZARDS).currentIndex())->backgroundColour,
              White)
        << "nothing of the hazard failed and not all passed";
}

TEST_F(MCValidationDlgTest, AnEmptiedListClearsAndDisablesThePages)
{
    const auto dialog = openOnCell();
    auto* tabs = dialog->findChild<CMCValidationTabs*>();
    ASSERT_NE(tabs, nullptr);
    const auto statusOf = [](CMCImplAndValTab* page) { return control<QComboBox>(*page, CMCImplAndValTab::IDC_STATUS); };
    ASSERT_TRUE(statusOf(tabs->ValidationPage())->isEnabled());
    hazard(ValidationProject::FailedHazard).GetGapData().SetApplicable(0);
    auto* filter = control<QComboBox>(*dialog, CMCValidationDlg::IDC_FILTER);
    filter->setCurrentIndex(filter->findData(CMCValidationDlg::WithoutExistingMeasures));
    ASSERT_EQ(measures(*dialog).GetItemCount(), 0);
    EXPECT_FALSE(tabs->ProposedPage()->isEnabled());
    EXPECT_FALSE(statusOf(tabs->ImplementationPage())->isEnabled());
    EXPECT_FALSE(statusOf(tabs->ValidationPage())->isEnabled());
    EXPECT_TRUE(control<QLineEdit>(*tabs->ValidationPage(), CMCImplAndValTab::IDC_COMPANY)->text().isEmpty());
}

TEST_F(MCValidationDlgTest, WhenTheImplementerValidatesThePagesAreProposedAndValidation)
{
    document->setImplSameVal(1);
    const auto dialog = openOnCell();
    auto* tabs = dialog->findChild<CMCValidationTabs*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Proposed"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Validation"));
    EXPECT_EQ(tabs->ImplementationPage(), nullptr);
}

} // namespace MCValidationDlgTest

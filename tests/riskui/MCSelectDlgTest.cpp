// The corrective-measures list of a hazard: what it lists and enables, and what each command
// changes in the project.
#include "riskui/measures/CMCSelectDlg.h"

#include "../riskdata/ZoneTestSupport.h"
#include "AppServicesFixture.h"
#include "ClipboardPictureSources.h"
#include "HazardEditorDialogs.h"
#include "NextModalDialog.h"
#include "app/CViewMessage.h"
#include "app/dbUserData.h"
#include "controls/CListCtrlEx.h"
#include "controls/CListCtrlExModel.h"
#include "controls/CMenuButtonImage.h"
#include "document/CMovrekDoc.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/RiskGraph.h"
#include "riskui/measures/CCategoriasDlg.h"
#include "riskui/measures/CCategoriasStatic.h"
#include "riskui/measures/CMCViewerDlg.h"
#include "riskui/measures/CSFRelationsDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using PerformanceLevelCalculation::FuncData;
using PerformanceLevelCalculation::FuncDataPLGfx;
using RiskAssessmentUI::CMCSelectDlg;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::RiskData;

namespace {

// The factory of the list's tests: the hazard table's scripted editors, a standard
// safety-function editor that makes a new function of the name set, and the applied-measure
// selection answering with the choice set.
struct MeasureListDialogs : HazardEditorDialogs
{
    std::optional<QString> newFunction;
    int editorsAsked = 0;
    bool ChooseStandardSafetyFunction(QWidget*, const SafetyFunctionEditorRequest&,
                                      StandardSafetyFunctionChoice& choice) override
    {
        ++editorsAsked;
        if (!newFunction)
            return false;
        choice.CreationOption = StandardSafetyFunctionChoice::NewFunction;
        choice.Edited.SetName(*newFunction);
        choice.Level.PLr = 5;
        return true;
    }
    // The standard editor renames the function it edits.
    std::optional<QString> renamed;
    bool EditStandardSafetyFunction(QWidget*, const FuncData&, FuncData& edited) override
    {
        if (!renamed)
            return false;
        edited.SetName(*renamed);
        return true;
    }
    std::optional<AppliedMeasureChoice> applied;
    bool SelectAppliedMeasures(QWidget*, CMovrekDoc&, CRiskZone*, AppliedMeasureChoice& choice) override
    {
        if (!applied)
            return false;
        choice = *applied;
        return true;
    }
};

// The assessment view the list tells: each message as "type row".
struct NotifiedView : QWidget
{
    QStringList messages;
    std::vector<qintptr> hazards;
    bool event(QEvent* event) override
    {
        const auto* message = dynamic_cast<const CViewMessage*>(event);
        if (!message)
            return QWidget::event(event);
        messages << QStringLiteral("%1 %2").arg(message->message(), 0, 16).arg(message->wParamNumber());
        hazards.push_back(message->lParam());
        return true;
    }
};

// The standard access point of ZoneTest (id 7) in a project of the standard PL model, with
// the safety functions 5 "Guard function" and 6 "Stop function". The hazard listed is the
// first of "Normal", with the measures 0 "Guard" (PLr d, function 5, reference "-K1"),
// 1 "Fixed guard", 2 one of an unknown option, 3 "Second root" (function 6).
class MeasureList : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        // The picture buttons translate their menus from the layout section, the unlock question
        // comes from the report's.
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
        insert("MC_RIESGOS", {{CMCSelectDlg::DesignMeasuresRoot, 0, 1, 5, 0, 0, QVariant(), QVariant(), "Design"}});
        host->LoadReferenceCaches();
        document.SetFrame(&frame);
        document.SetDialogs(&dialogs);
        document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
        auto zone = ZoneTest::makeZone();
        point = zone.get();
        document.GetAccessPointsArray().Add(std::move(zone));
        addFunction(5, "Guard function");
        addFunction(6, "Stop function");
        MCData guard = HazardTest::measure({1, 2}, 4, 5);
        guard.SetRefElement(QStringLiteral("-K1"));
        guard.SetResultStr(QStringLiteral("Distance 120 mm"));
        HazardTest::giveMeasures(hazard(), {guard, HazardTest::measure({2}), HazardTest::measure({99}),
                                            HazardTest::measure({4}, 0, 6)});
        document.SetModifiedFlag(false);
        frame.steps.clear();
    }
    void TearDown() override
    {
        document.SetDialogs(nullptr);
        document.SetFrame(nullptr);
    }

    void addFunction(quint32 code, const char* name)
    {
        FuncData function;
        function.SetName(QString::fromLatin1(name));
        point->AddSF(code, function);
    }
    RiskData& hazard(const char* mode = "Normal", int index = 0) const
    {
        return *ZoneTest::modeNamed(*point, QString::fromLatin1(mode))->GetAt(index);
    }

    // The list shown over the hazard.
    std::unique_ptr<CMCSelectDlg> open(RiskData* listed = nullptr)
    {
        return openIn(document, *point, listed ? *listed : hazard());
    }
    // The list shown over a hazard of the project's access point.
    std::unique_ptr<CMCSelectDlg> openIn(CMovrekDoc& project, CRiskZone& zone, RiskData& listed)
    {
        auto dialog = std::make_unique<CMCSelectDlg>();
        EXPECT_TRUE(dialog->SetRiskData(&listed));
        dialog->SetRiskGenData(zone.GetGenericRiskData().front().get());
        EXPECT_TRUE(dialog->SetRiskZone(&zone));
        dialog->SetDocument(&project);
        dialog->SetTableRow(3);
        dialog->SetNotifiedView(&view);
        dialog->show();
        return dialog;
    }
    static void selectRows(CMCSelectDlg& dialog, const std::vector<int>& rows)
    {
        CustomUICtrls::CListCtrlEx& list = *dialog.MeasureList();
        list.clearSelection();
        for (const int row : rows)
            list.SelectItem(row, true);
    }
    template <class Control = QPushButton>
    static Control* control(const QWidget& dialog, int id)
    {
        auto* found = dialog.findChild<Control*>(QString::number(id));
        EXPECT_NE(found, nullptr) << id;
        return found;
    }
    static bool enabled(const QWidget& dialog, int id) { return control<QWidget>(dialog, id)->isEnabled(); }
    static int listImage(const CMCSelectDlg& dialog, int row)
    {
        return static_cast<const CustomUICtrls::CListCtrlExModel*>(dialog.MeasureList()->model())->Image(row);
    }
    static QStringList rowTexts(const CMCSelectDlg& dialog, int column)
    {
        QStringList texts;
        for (int row = 0; row < dialog.MeasureList()->GetItemCount(); ++row)
            texts << dialog.MeasureList()->GetItemText(row, column);
        return texts;
    }
    void logOnReader() const
    {
        dbUserData reader;
        reader.Perfil = 2;
        host->SetLoggedUser(reader, true);
    }
    QString hazardChanged() const { return QStringLiteral("8003 3"); }

    DocumentTestHost::RecordingFrame frame;
    MeasureListDialogs dialogs;
    CMovrekDoc document;
    CRiskZone* point = nullptr;
    NotifiedView view;
};

TEST_F(MeasureList, ListsTheMeasuresWithAKnownFirstOptionAndSelectsTheLast)
{
    const auto dialog = open();
    const CustomUICtrls::CListCtrlEx& list = *dialog->MeasureList();
    EXPECT_EQ(rowTexts(*dialog, CMCSelectDlg::ColumnMeasure),
              QStringList({"1-Guard", "2-Fixed guard", "3-Second root"}));
    EXPECT_EQ(rowTexts(*dialog, CMCSelectDlg::ColumnPLr), QStringList({"d", "-", "-"}));
    EXPECT_EQ(rowTexts(*dialog, CMCSelectDlg::ColumnRefElement), QStringList({"-K1", "", ""}));
    std::vector<quintptr> positions;
    for (int row = 0; row < list.GetItemCount(); ++row)
        positions.push_back(list.GetItemData(row));
    EXPECT_EQ(positions, (std::vector<quintptr>{0, 1, 3}));
    EXPECT_EQ(list.GetSelectedRows(), QList<int>{2});
    EXPECT_EQ(control<QLabel>(*dialog, CMCSelectDlg::IDC_SFNAME)->text(), QStringLiteral("Safety Function : Stop function"));
    EXPECT_EQ(control<QPlainTextEdit>(*dialog, CMCSelectDlg::IDC_DETAIL)->toPlainText(), QStringLiteral("\n-Second root"));

    selectRows(*dialog, {0});
    EXPECT_EQ(control<QPlainTextEdit>(*dialog, CMCSelectDlg::IDC_DETAIL)->toPlainText(),
              QStringLiteral("\n-Guard\n-Fixed guard\n\nResult of MC:\n\nDistance 120 mm\n"));
    EXPECT_EQ(control<QLabel>(*dialog, CMCSelectDlg::IDC_MCPLR)->text(), QStringLiteral("Hazard PLr = d"));
    EXPECT_TRUE(enabled(*dialog, CMCSelectDlg::IDC_EDITSF));
    EXPECT_FALSE(enabled(*dialog, CMCSelectDlg::IDC_LINKSF));
    selectRows(*dialog, {1});
    EXPECT_EQ(control<QLabel>(*dialog, CMCSelectDlg::IDC_SFNAME)->text(), QStringLiteral("Safety Function : -"));
    EXPECT_FALSE(enabled(*dialog, CMCSelectDlg::IDC_EDITSF));
    EXPECT_TRUE(enabled(*dialog, CMCSelectDlg::IDC_LINKSF));
}

// Under IEC 62061 a measure's stored letter is a SIL: SIL 4 must not read as PLr d, in the list
// nor over the selected measure.
TEST_F(MeasureList, UnderIEC62061TheMeasuresLevelsReadAsSILs)
{
    document.SetNormativeGraph(RisksAssessmentSpace::RiskGraph::IEC62061);
    const auto dialog = open();
    EXPECT_EQ(rowTexts(*dialog, CMCSelectDlg::ColumnPLr), QStringList({"SIL 4", "-", "-"}));
    selectRows(*dialog, {0});
    EXPECT_EQ(control<QLabel>(*dialog, CMCSelectDlg::IDC_MCPLR)->text(), QStringLiteral("Hazard PLr = SIL 4"));
}

// The list's command buttons carry no text of their own: a button without its picture is a
// blank face.
TEST_F(MeasureList, EveryCommandButtonShowsItsPicture)
{
    const auto dialog = open();
    for (const int id : {CMCSelectDlg::IDC_ADD, CMCSelectDlg::IDC_EDIT, CMCSelectDlg::IDC_DELETE, CMCSelectDlg::IDC_REFS,
                         CMCSelectDlg::IDC_UNLOCK, CMCSelectDlg::IDC_COPY, CMCSelectDlg::IDC_UP, CMCSelectDlg::IDC_DOWN,
                         CMCSelectDlg::IDC_PRECALCULATION, CMCSelectDlg::IDC_CHANGEPLR, CMCSelectDlg::IDC_VIEW,
                         CMCSelectDlg::IDC_UNLINKSF, CMCSelectDlg::IDC_LINKSF, CMCSelectDlg::IDC_EDITSF,
                         CMCSelectDlg::IDC_SAVESF}) {
        const QPushButton* button = control(*dialog, id);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->icon().isNull()) << id;
    }
}

TEST_F(MeasureList, TheListPictureTellsOwnSharedAndMissingSafetyFunctions)
{
    // Function 6 also serves the second hazard of the mode.
    HazardTest::giveMeasures(hazard("Normal", 1), {HazardTest::measure({4}, 0, 6)});
    const auto dialog = open();
    const CustomUICtrls::CListCtrlEx& list = *dialog->MeasureList();
    std::vector<int> images;
    for (int row = 0; row < list.GetItemCount(); ++row)
        images.push_back(listImage(*dialog, row));
    EXPECT_EQ(images, (std::vector<int>{CMCSelectDlg::ImageOwnSF, CMCSelectDlg::ImageNoSF, CMCSelectDlg::ImageSharedSF}));
}

// Which commands each kind of hazard and user gets, with one measure selected.
TEST_F(MeasureList, CommandsFollowTheHazardKindAndTheRights)
{
    HazardTest::giveMeasures(hazard("Setting", 0), {HazardTest::measure({1}, 4, 5)});
    ZoneTest::linkGroup(hazard("Setting", 0), hazard("Normal", 1), 4);
    const int changing[] = {CMCSelectDlg::IDC_ADD, CMCSelectDlg::IDC_EDIT, CMCSelectDlg::IDC_DELETE,
                            CMCSelectDlg::IDC_UP, CMCSelectDlg::IDC_DOWN, CMCSelectDlg::IDC_PICTUREBUTTON1};
    const struct
    {
        const char* name;
        RiskData* listed;
        bool reader;
        bool changes;
        bool unlock;
        bool refs;
    } cases[] = {
        {"plain", &hazard("Normal", 0), false, true, false, false},
        {"key", &hazard("Setting", 0), false, true, false, true},
        {"clone", &hazard("Normal", 1), false, false, true, true},
        {"read-only", &hazard("Normal", 0), true, false, false, false},
        {"read-only key", &hazard("Setting", 0), true, false, false, true},
    };
    for (const auto& row : cases) {
        row.reader ? logOnReader() : logOnEditor();
        const auto dialog = open(row.listed);
        selectRows(*dialog, {0});
        for (const int id : changing)
            EXPECT_EQ(enabled(*dialog, id), row.changes) << row.name << " " << id;
        EXPECT_EQ(enabled(*dialog, CMCSelectDlg::IDC_UNLOCK), row.unlock) << row.name;
        EXPECT_EQ(enabled(*dialog, CMCSelectDlg::IDC_REFS), row.refs) << row.name;
        EXPECT_TRUE(enabled(*dialog, CMCSelectDlg::IDC_VIEW)) << row.name;
        EXPECT_EQ(enabled(*dialog, CMCSelectDlg::IDC_COPY), !row.reader) << row.name;
        // The first measure has a safety function: a clone's is its key's.
        for (const int id : {CMCSelectDlg::IDC_EDITSF, CMCSelectDlg::IDC_SAVESF, CMCSelectDlg::IDC_CHANGEPLR,
                             CMCSelectDlg::IDC_UNLINKSF})
            EXPECT_EQ(enabled(*dialog, id), row.changes) << row.name << " " << id;
        EXPECT_FALSE(enabled(*dialog, CMCSelectDlg::IDC_LINKSF)) << row.name;
    }
}

// A noise or vibration hazard of any code took its calculator when it was chosen: the list's
// pre-calculation button reopens it, and a hazard of no such kind has none.
TEST_F(MeasureList, ThePreCalculationButtonReopensTheCalculatorOfTheHazardsType)
{
    insert("LISTADO_RIESGOS",
           {{51, 4, "Noise from the process"}, {59, 5, "Vibration of hand-held machinery"}, {62, 1, "Crushing"}});
    host->LoadReferenceCaches();
    const struct
    {
        int code;
        std::vector<HazardCalculator> run;
    } cases[] = {{51, {HazardCalculator::Acoustic}}, {59, {HazardCalculator::Vibration}}, {62, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        point->GetGenericRiskData().front()->SetCode(c.code);
        dialogs.calculatorsRun.clear();
        const auto dialog = open();
        QPushButton* button = control(*dialog, CMCSelectDlg::IDC_PRECALCULATION);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), !c.run.empty());
        button->click();
        EXPECT_EQ(dialogs.calculatorsRun, c.run);
    }
}

// A hazard without measures offers Add and no command that needs a measure to act on.
TEST_F(MeasureList, AnEmptyListOffersNoMeasureCommand)
{
    hazard().FreeMCList();
    const auto dialog = open();
    ASSERT_EQ(dialog->MeasureList()->GetItemCount(), 0);
    EXPECT_TRUE(enabled(*dialog, CMCSelectDlg::IDC_ADD));
    for (const int id : {CMCSelectDlg::IDC_EDIT, CMCSelectDlg::IDC_DELETE, CMCSelectDlg::IDC_UP, CMCSelectDlg::IDC_DOWN,
                         CMCSelectDlg::IDC_LINKSF, CMCSelectDlg::IDC_UNLINKSF, CMCSelectDlg::IDC_EDITSF,
                         CMCSelectDlg::IDC_SAVESF})
        EXPECT_FALSE(enabled(*dialog, id)) << id;
    EXPECT_FALSE(control<QWidget>(*dialog, CMCSelectDlg::IDC_CHANGEPLR)->isVisible());
}

// A reader keeps View and the references; every changing command is refused.
TEST_F(MeasureList, ReadOnlyRefusesEveryChange)
{
    HazardTest::giveMeasures(hazard("Setting", 0), {HazardTest::measure({1}, 4, 5)});
    ZoneTest::linkGroup(hazard("Setting", 0), hazard("Normal", 1), 4);
    dialogs.newFunction = QStringLiteral("Never");
    dialogs.hrn = std::make_pair(std::map<int, int>{}, 3);
    logOnReader();
    for (RiskData* listed : {&hazard("Normal", 0), &hazard("Normal", 1)}) {
        const int before = listed->GetMCCount();
        const quint32 function = listed->GetMCAt(0)->GetSFId();
        const auto dialog = open(listed);
        selectRows(*dialog, {0});
        for (void (CMCSelectDlg::*command)() :
             {&CMCSelectDlg::OnAdd, &CMCSelectDlg::OnEdit, &CMCSelectDlg::OnDelete, &CMCSelectDlg::OnUnlock,
              &CMCSelectDlg::OnCopyMCs, &CMCSelectDlg::OnMoveDown, &CMCSelectDlg::OnPreCalculation,
              &CMCSelectDlg::OnChangePLr, &CMCSelectDlg::OnLinkSF, &CMCSelectDlg::OnUnlinkSF,
              &CMCSelectDlg::OnEditSF, &CMCSelectDlg::OnSaveSFTemplate}) {
            (dialog.get()->*command)();
            EXPECT_TRUE(dialog->isVisible());
        }
        EXPECT_EQ(dialog->OnPictureCommand(CustomUICtrls::CMenuButtonImage::cmdDelete, dialog->PictureButton(0)), -1);
        EXPECT_EQ(listed->GetMCCount(), before);
        EXPECT_EQ(listed->GetMCAt(0)->GetSFId(), function);
        EXPECT_EQ(listed->IsClone(), listed == &hazard("Normal", 1));
        EXPECT_FALSE(dialog->MeasureList()->DisplayEditor(0, CMCSelectDlg::ColumnRefElement));
    }
    EXPECT_EQ(dialogs.editorsAsked, 0);
    EXPECT_TRUE(dialogs.hrnSets.empty());
    EXPECT_TRUE(dialogs.saveFileRequests.isEmpty());
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_FALSE(document.IsModified());

    const auto clone = open(&hazard("Normal", 1));
    clone->OnHazardRefs();
    ASSERT_EQ(dialogs.references.size(), 1u);
    EXPECT_EQ(dialogs.references[0].group, 4u);
    selectRows(*clone, {0});
    const NextModalDialog<RiskAssessmentUI::CMCViewerDlg> viewer([](RiskAssessmentUI::CMCViewerDlg& shown) {
        EXPECT_EQ(shown.MeasureList()->GetSelectedRows(), QList<int>{0});
        shown.accept();
    });
    QTest::mouseClick(control(*clone, CMCSelectDlg::IDC_VIEW), Qt::LeftButton);
}

TEST_F(MeasureList, AddAndEditCloseTheListForTheWizard)
{
    auto dialog = open();
    selectRows(*dialog, {0, 1});
    dialog->OnEdit();
    EXPECT_TRUE(dialog->isVisible()) << "two measures: nothing to edit";
    EXPECT_EQ(control<QLabel>(*dialog, CMCSelectDlg::IDC_MCPLR)->text(), QStringLiteral("Hazard PLr = d"))
        << "the label keeps the last single selection";
    EXPECT_TRUE(control<QPlainTextEdit>(*dialog, CMCSelectDlg::IDC_DETAIL)->toPlainText().startsWith("\n-Guard"))
        << "the first of the selection is shown";

    selectRows(*dialog, {});
    dialog->OnEdit();
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("You must select a measure to edit."));

    selectRows(*dialog, {2});
    QTest::mouseClick(control(*dialog, CMCSelectDlg::IDC_EDIT), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->GetMeasurePosition(), 3);
    EXPECT_TRUE(dialog->IsEditingExisting());

    dialog = open();
    QTest::mouseClick(control(*dialog, CMCSelectDlg::IDC_ADD), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(hazard().GetMCCount(), 5);
    EXPECT_EQ(dialog->GetMeasurePosition(), 4);
    EXPECT_FALSE(hazard().GetMCAt(4)->HasOptions());
    EXPECT_FALSE(dialog->IsEditingExisting());
}

TEST_F(MeasureList, EnterAndEscapeEndACellEditAndOtherwiseCloseTheList)
{
    const auto dialog = open();
    CustomUICtrls::CListCtrlEx& list = *dialog->MeasureList();
    ASSERT_TRUE(list.DisplayEditor(0, CMCSelectDlg::ColumnRefElement));
    control<QLineEdit>(*dialog, CMCSelectDlg::IDC_REFELEMENT_EDIT)->setText(QStringLiteral("-K9"));
    QTest::keyClick(list.GetEditor(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(hazard().GetMCAt(0)->GetRefElement(), QStringLiteral("-K9"));
    EXPECT_EQ(list.GetItemText(0, CMCSelectDlg::ColumnRefElement), QStringLiteral("-K9"));
    EXPECT_TRUE(view.messages.contains(hazardChanged()));
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("RefreshPLDiagramView 2")));
    EXPECT_TRUE(document.IsModified());

    ASSERT_TRUE(list.DisplayEditor(1, CMCSelectDlg::ColumnRefElement));
    control<QLineEdit>(*dialog, CMCSelectDlg::IDC_REFELEMENT_EDIT)->setText(QStringLiteral("dropped"));
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible()) << "Escape drops the open cell edit only";
    EXPECT_EQ(list.GetEditor(), nullptr);
    EXPECT_EQ(hazard().GetMCAt(1)->GetRefElement(), QString());

    ASSERT_TRUE(list.DisplayEditor(1, CMCSelectDlg::ColumnRefElement));
    control<QLineEdit>(*dialog, CMCSelectDlg::IDC_REFELEMENT_EDIT)->setText(QStringLiteral("-K2"));
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible()) << "Enter takes the open cell edit only";
    EXPECT_EQ(hazard().GetMCAt(1)->GetRefElement(), QStringLiteral("-K2"));

    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible()) << "without a cell edit Escape closes the list";
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(MeasureList, MovingSwapsWithTheNeighbourRowOnly)
{
    const auto dialog = open();
    selectRows(*dialog, {0});
    dialog->OnMoveUp();
    EXPECT_EQ(hazard().GetMCAt(0)->GetOptionAt(0), 1) << "the first row stays";
    selectRows(*dialog, {2});
    dialog->OnMoveDown();
    EXPECT_EQ(hazard().GetMCAt(3)->GetOptionAt(0), 4) << "the last row stays";
    EXPECT_TRUE(view.messages.isEmpty());

    dialog->OnMoveUp();
    EXPECT_EQ(hazard().GetMCAt(1)->GetOptionAt(0), 4);
    EXPECT_EQ(hazard().GetMCAt(3)->GetOptionAt(0), 2);
    EXPECT_EQ(rowTexts(*dialog, CMCSelectDlg::ColumnMeasure), QStringList({"1-Guard", "2-Second root", "3-Fixed guard"}));
    EXPECT_EQ(dialog->MeasureList()->GetSelectedRows(), QList<int>{1});
    EXPECT_EQ(view.messages, QStringList{hazardChanged()});
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("PopulateMCTree")));
    EXPECT_TRUE(document.IsModified());
}

// Deleting: No to a linked function keeps that measure and the later ones of the selection.
TEST_F(MeasureList, NoToALinkedFunctionEndsTheDeletion)
{
    const auto dialog = open();
    selectRows(*dialog, {1, 2});
    host->boxAnswers = {MsgBox::IDYES, MsgBox::IDNO, MsgBox::IDNO};
    dialog->OnDelete();
    EXPECT_EQ(host->prompts(),
              (std::vector<QString>{"Are you sure you want to delete the selected corrective measure?",
                                    "The corrective measure is linked to the safety function 'Stop function', do you "
                                    "want to delete it anyway ?",
                                    "Removed the corrective action, this may affect the final outcome of HRN.\nDo you "
                                    "want to adjust the final HRN?."}));
    ASSERT_EQ(hazard().GetMCCount(), 3);
    EXPECT_EQ(hazard().GetMCAt(2)->GetSFId(), 6u) << "the linked measure stays";
    EXPECT_NE(point->GetSFByCode(6), nullptr);
    EXPECT_EQ(rowTexts(*dialog, CMCSelectDlg::ColumnMeasure), QStringList({"1-Guard", "2-Second root"}));
    EXPECT_EQ(view.messages, QStringList{hazardChanged()});
    EXPECT_TRUE(dialog->IsModified());
    EXPECT_TRUE(dialogs.hrnSets.empty());
}

// Yes deletes the function with the measure, unless another measure of the access point
// still uses it.
TEST_F(MeasureList, YesDeletesTheFunctionNobodyElseUses)
{
    HazardTest::giveMeasures(hazard("Normal", 1), {HazardTest::measure({4}, 0, 5)});
    const auto dialog = open();
    selectRows(*dialog, {0, 2});
    host->boxAnswers = {MsgBox::IDYES, MsgBox::IDYES, MsgBox::IDYES, MsgBox::IDNO};
    dialog->OnDelete();
    ASSERT_EQ(hazard().GetMCCount(), 2);
    EXPECT_EQ(hazard().GetMCAt(0)->GetOptionAt(0), 2);
    EXPECT_EQ(hazard().GetMCAt(1)->GetOptionAt(0), 99);
    EXPECT_NE(point->GetSFByCode(5), nullptr) << "the second hazard still uses it";
    EXPECT_EQ(hazard("Normal", 1).GetMCAt(0)->GetSFId(), 5u);
    EXPECT_EQ(point->GetSFByCode(6), nullptr);
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("RefreshPLDiagramView 1")));
    EXPECT_TRUE(document.IsModified());
}

// The final HRN is re-estimated only on OK with a band.
TEST_F(MeasureList, ReEstimationStoresOnlyAnHRNOfOneOrMore)
{
    hazard().SetHRNf(7);
    for (const int answered : {0, 3}) {
        dialogs.hrn = std::make_pair(std::map<int, int>{}, answered);
        HazardTest::giveMeasures(hazard(), {HazardTest::measure({1}), HazardTest::measure({2})});
        const auto dialog = open();
        selectRows(*dialog, {0});
        host->boxAnswers = {MsgBox::IDYES, MsgBox::IDYES};
        view.messages.clear();
        dialog->OnDelete();
        EXPECT_EQ(dialogs.hrnSets.back(), 1);
        EXPECT_EQ(hazard().GetHRNf(), answered ? answered : 7);
        EXPECT_EQ(view.messages.size(), answered ? 2 : 1);
    }
}

TEST_F(MeasureList, DeletingTheLastMeasureSetsTheInitialStateAndCloses)
{
    RiskData& alone = hazard("Normal", 1);
    alone.SetFactorValue(RisksAssessmentSpace::userDefHRN::HRNInitial, 1, 3, nullptr, 0);
    alone.SetFactorValue(RisksAssessmentSpace::userDefHRN::HRNFinal, 1, 1, nullptr, 0);
    alone.SetHRNf(2);
    const auto dialog = open(&alone);
    host->boxAnswers = {MsgBox::IDYES};
    QTest::mouseClick(control(*dialog, CMCSelectDlg::IDC_DELETE), Qt::LeftButton);
    EXPECT_EQ(alone.GetMCCount(), 0);
    EXPECT_EQ(host->prompts().back(),
              QStringLiteral("All the corrective measures were erased, the initial state of danger will be set."));
    EXPECT_EQ(alone.GetFactorValue(RisksAssessmentSpace::userDefHRN::HRNFinal, 1), 3);
    EXPECT_EQ(alone.GetHRNf(), 0);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(dialog->GetMeasurePosition(), RiskData::NullPosition);
    EXPECT_TRUE(dialog->IsModified());
}

// The clones lose the key's measures with it, and the final HRN they were given for them.
TEST_F(MeasureList, DeletingTheKeysLastMeasureSetsItsClonesInitialStateToo)
{
    using RisksAssessmentSpace::userDefHRN;
    RiskData& key = hazard("Setting", 0);
    RiskData& clone = hazard("Normal", 1);
    HazardTest::giveMeasures(key, {HazardTest::measure({1})});
    ZoneTest::linkGroup(key, clone, 9);
    RiskData& other = hazard("Normal", 0);
    for (RiskData* scored : {&key, &clone, &other}) {
        scored->SetFactorValue(userDefHRN::HRNInitial, 1, 3, nullptr, 0);
        scored->SetFactorValue(userDefHRN::HRNFinal, 1, 1, nullptr, 0);
        scored->SetHRNf(2);
    }
    const auto dialog = open(&key);
    host->boxAnswers = {MsgBox::IDYES};
    QTest::mouseClick(control(*dialog, CMCSelectDlg::IDC_DELETE), Qt::LeftButton);
    ASSERT_EQ(clone.GetMCCount(), 0);
    for (RiskData* reset : {&key, &clone}) {
        EXPECT_EQ(reset->GetFactorValue(userDefHRN::HRNFinal, 1), 3);
        EXPECT_EQ(reset->GetHRNf(), 0);
    }
    EXPECT_EQ(other.GetFactorValue(userDefHRN::HRNFinal, 1), 1) << "a hazard outside the group keeps its scoring";
    EXPECT_EQ(other.GetHRNf(), 2);
}

// Under the PL diagram a function used by two measures opens the relations dialog instead of
// the question; Cancel there deletes nothing.
TEST_F(MeasureList, ASharedGraphicFunctionOpensTheRelations)
{
    document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    FuncDataPLGfx graphic;
    graphic.SetName(QStringLiteral("Light curtain"));
    graphic.SetAccessPointId(point->GetID());
    const long id = document.AddSafetyFunction(graphic);
    ASSERT_GT(id, 0);
    hazard().GetMCAt(0)->SetSFId(quint32(id));
    HazardTest::giveMeasures(hazard("Normal", 1), {HazardTest::measure({4}, 0, quint32(id))});
    for (const bool confirmed : {false, true}) {
        const auto dialog = open();
        selectRows(*dialog, {0});
        host->boxAnswers = {MsgBox::IDYES, MsgBox::IDNO};
        const NextModalDialog<RiskAssessmentUI::CSFRelationsDlg> relations(
            [confirmed](RiskAssessmentUI::CSFRelationsDlg& shown) {
                EXPECT_EQ(shown.GetIdenticalMCCount(), 1);
                confirmed ? shown.accept() : shown.reject();
            });
        dialog->OnDelete();
        EXPECT_EQ(hazard().GetMCCount(), confirmed ? 3 : 4);
        // Cancel ends the deletion before the final HRN is offered.
        EXPECT_EQ(host->prompts().size(), confirmed ? 2u : 1u);
        host->boxes.clear();
    }
    EXPECT_NE(document.GetPLGfxData().GetSafetyFunctionById(id), nullptr) << "the second hazard still uses it";
}

TEST_F(MeasureList, LinkingAsksTheEditorAndSaysWhenItFails)
{
    auto dialog = open();
    selectRows(*dialog, {1});
    dialog->OnLinkSF();
    EXPECT_EQ(dialogs.editorsAsked, 1);
    EXPECT_EQ(host->prompts(),
              std::vector<QString>{"Could not create or assign the safety function to the corrective measure."});
    EXPECT_EQ(hazard().GetMCAt(1)->GetSFId(), 0u);

    dialogs.newFunction = QStringLiteral("Interlock");
    QTest::mouseClick(control(*dialog, CMCSelectDlg::IDC_LINKSF), Qt::LeftButton);
    const quint32 code = hazard().GetMCAt(1)->GetSFId();
    ASSERT_NE(code, 0u);
    EXPECT_EQ(point->GetSFByCode(code)->GetName(), QStringLiteral("Interlock"));
    EXPECT_EQ(hazard().GetMCAt(1)->GetPLr(), 5);
    EXPECT_EQ(point->GetSFByCode(code)->GetPLr(), 'e') << "the function requires the level chosen for the measure";
    EXPECT_EQ(dialog->MeasureList()->GetSelectedRows(), QList<int>{1});
    EXPECT_EQ(control<QLabel>(*dialog, CMCSelectDlg::IDC_SFNAME)->text(), QStringLiteral("Safety Function : Interlock"));
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("RefreshPLDiagramView 1")));
    EXPECT_EQ(view.messages, QStringList{hazardChanged()});

    // A design measure asks first; No links nothing.
    hazard().GetMCAt(3)->ReplaceOptions({CMCSelectDlg::DesignMeasuresRoot});
    hazard().GetMCAt(3)->SetSFId(0);
    dialog = open();
    selectRows(*dialog, {2});
    host->boxes.clear();
    host->boxAnswers = {MsgBox::IDNO};
    dialog->OnLinkSF();
    EXPECT_EQ(dialogs.editorsAsked, 2);
    EXPECT_EQ(host->prompts().size(), 1u);
    EXPECT_TRUE(host->prompts()[0].startsWith(QStringLiteral("According to ISO-12100")));
}

TEST_F(MeasureList, UnlinkingKeepsTheFunction)
{
    const auto dialog = open();
    selectRows(*dialog, {0});
    host->boxAnswers = {MsgBox::IDNO};
    dialog->OnUnlinkSF();
    EXPECT_EQ(hazard().GetMCAt(0)->GetSFId(), 5u);
    host->boxAnswers = {MsgBox::IDYES};
    QTest::mouseClick(control(*dialog, CMCSelectDlg::IDC_UNLINKSF), Qt::LeftButton);
    EXPECT_EQ(hazard().GetMCAt(0)->GetSFId(), 0u);
    EXPECT_NE(point->GetSFByCode(5), nullptr);
    EXPECT_EQ(listImage(*dialog, 0), CMCSelectDlg::ImageNoSF);
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("RefreshPLDiagramView 1")));
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("PopulateMCTree")));
    EXPECT_EQ(view.messages, QStringList{hazardChanged()});
}

TEST_F(MeasureList, EditingTheFunctionShowsItsNewName)
{
    const auto dialog = open();
    selectRows(*dialog, {0});
    dialog->OnEditSF();
    EXPECT_EQ(point->GetSFByCode(5)->GetName(), QStringLiteral("Guard function")) << "cancelled";
    dialogs.renamed = QStringLiteral("Door interlock");
    QTest::mouseClick(control(*dialog, CMCSelectDlg::IDC_EDITSF), Qt::LeftButton);
    EXPECT_EQ(point->GetSFByCode(5)->GetName(), QStringLiteral("Door interlock"));
    EXPECT_EQ(control<QLabel>(*dialog, CMCSelectDlg::IDC_SFNAME)->text(),
              QStringLiteral("Safety Function : Door interlock"));
    EXPECT_TRUE(document.IsModified());
}

// Unlocking a clone: "Share them all" leaves every measure on its function, "Create a copy"
// gives each its own, with the devices its source lists.
TEST_F(MeasureList, UnlockSharesOrCopiesTheFunctions)
{
    point->GetSFByCode(5)->AddXMLInputComponentToList(31, QStringLiteral("Door switch"));
    point->GetSFByCode(5)->AddXMLLogicComponentToList(41, QStringLiteral("Safety relay"));
    point->GetSFByCode(5)->AddXMLOutputComponentToList(51, QStringLiteral("Contactor"));
    for (const int choice : {CMCSelectDlg::ShareAllChoice, CMCSelectDlg::CopySafetyFunctionsChoice}) {
        RiskData& key = hazard("Setting", 0);
        RiskData& clone = hazard("Normal", 1);
        HazardTest::giveMeasures(key, {HazardTest::measure({1}, 4, 5), HazardTest::measure({2})});
        ZoneTest::linkGroup(key, clone, 9);
        const auto dialog = open(&clone);
        host->taskAnswers = {{MsgBox::IDOK, choice}};
        host->boxAnswers = {MsgBox::IDYES};
        view.hazards.clear();
        QTest::mouseClick(control(*dialog, CMCSelectDlg::IDC_UNLOCK), Qt::LeftButton);
        ASSERT_FALSE(clone.IsClone());
        EXPECT_FALSE(key.IsKey());
        EXPECT_NE(clone.GetMCAt(0), key.GetMCAt(0)) << "the clone has measures of its own";
        EXPECT_EQ(key.GetMCAt(0)->GetSFId(), 5u);
        EXPECT_EQ(std::count(view.hazards.begin(), view.hazards.end(), reinterpret_cast<qintptr>(&key)), 1);
        EXPECT_TRUE(enabled(*dialog, CMCSelectDlg::IDC_ADD));
        EXPECT_TRUE(document.IsModified());
        const quint32 now = clone.GetMCAt(0)->GetSFId();
        if (choice == CMCSelectDlg::ShareAllChoice) {
            EXPECT_EQ(now, 5u);
        } else {
            EXPECT_EQ(now, point->GetMaxSFId());
            ASSERT_NE(point->GetSFByCode(now), nullptr);
            const PerformanceLevelCalculation::FuncData& copy = *point->GetSFByCode(now);
            EXPECT_EQ(copy.GetName(), QStringLiteral("Guard function"));
            for (const auto* devices :
                 {copy.GetCorvaneInputDevices(), copy.GetCorvaneLogicDevices(), copy.GetCorvaneOutputDevices()})
                EXPECT_EQ(devices->size(), 1u);
            ASSERT_EQ(copy.GetCorvaneInputDevices()->size(), 1u);
            EXPECT_EQ(copy.GetCorvaneInputDevices()->front().secondText, QStringLiteral("Door switch"));
            EXPECT_EQ(clone.GetMCAt(1)->GetSFId(), 0u);
        }
    }
}

TEST_F(MeasureList, UnlockEndsOnCancelOrNo)
{
    insert(QStringLiteral("REPORT_MSG"), {{"MSG_UNLOCK_RISK", "Unlock the hazard?"}});
    RiskData& key = hazard("Setting", 0);
    RiskData& clone = hazard("Normal", 1);
    HazardTest::giveMeasures(key, {HazardTest::measure({1}, 4, 5)});
    ZoneTest::linkGroup(key, clone, 9);
    const auto dialog = open(&clone);
    dialog->OnUnlock();
    EXPECT_EQ(host->questions.size(), 1u);
    EXPECT_TRUE(host->boxes.empty()) << "the question was cancelled";
    host->taskAnswers = {{MsgBox::IDOK, CMCSelectDlg::ShareAllChoice}};
    host->boxAnswers = {MsgBox::IDNO};
    dialog->OnUnlock();
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("Unlock the hazard?")});
    EXPECT_TRUE(clone.IsClone());
    EXPECT_TRUE(key.IsKey());
    EXPECT_FALSE(document.IsModified());
}

TEST_F(MeasureList, PictureCommandsChangeTheSelectedMeasure)
{
    const auto dialog = open();
    ClipboardPictureSources clipboard;
    CustomUICtrls::CMenuButtonImage& second = *dialog->PictureButton(1);
    second.SetPictureSources(&clipboard);
    selectRows(*dialog, {1});
    second.OnBnClicked(CustomUICtrls::CMenuButtonImage::cmdFromClipboard);
    const MCData& measure = *hazard().GetMCAt(1);
    ASSERT_NE(measure.GetPicture2(), nullptr);
    EXPECT_EQ(measure.GetPicture1(), nullptr);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(dialog->OnPictureCommand(CustomUICtrls::CMenuButtonImage::cmdSaveAs, &second), 0);
    second.OnBnClicked(CustomUICtrls::CMenuButtonImage::cmdDelete);
    EXPECT_EQ(measure.GetPicture2(), nullptr);
    selectRows(*dialog, {0, 1});
    EXPECT_EQ(dialog->OnPictureCommand(CustomUICtrls::CMenuButtonImage::cmdFromClipboard, &second), -1);
}

TEST_F(MeasureList, CopiedMeasuresJoinTheHazard)
{
    RiskData& target = hazard("Normal", 1);
    target.DeleteMCs();
    dialogs.applied = AppliedMeasureChoice{&hazard(), point, {hazard().GetMCAt(1)}};
    dialogs.hrn = std::make_pair(std::map<int, int>{}, 4);
    const auto dialog = open(&target);
    QTest::mouseClick(control(*dialog, CMCSelectDlg::IDC_COPY), Qt::LeftButton);
    ASSERT_EQ(target.GetMCCount(), 1);
    EXPECT_EQ(target.GetMCAt(0)->GetOptionAt(0), 2);
    EXPECT_EQ(rowTexts(*dialog, CMCSelectDlg::ColumnMeasure), QStringList{"1-Fixed guard"});
    EXPECT_EQ(target.GetHRNf(), 4);
    EXPECT_TRUE(dialog->IsModified());
    EXPECT_EQ(view.messages, (QStringList{QStringLiteral("8003 3"), QStringLiteral("8005 0")}));
    EXPECT_EQ(view.hazards.back(), reinterpret_cast<qintptr>(&hazard()));
}

// The standard function goes to the template file the save dialog names, which reads back.
TEST_F(MeasureList, TheLinkedFunctionIsSavedAsATemplate)
{
    QTemporaryDir folder;
    dialogs.saveFile = folder.filePath(QStringLiteral("guard.tpl"));
    const auto dialog = open();
    selectRows(*dialog, {0});
    QTest::mouseClick(control(*dialog, CMCSelectDlg::IDC_SAVESF), Qt::LeftButton);
    ASSERT_EQ(dialogs.saveFileRequests.size(), 1);
    EXPECT_TRUE(dialogs.saveFileRequests[0].startsWith(QStringLiteral("Guard function|*.tpl|")));
    FuncData read;
    ASSERT_EQ(host->ImportSafetyFunctionTemplate(dialogs.saveFile, read), 1);
    EXPECT_EQ(read.GetName(), QStringLiteral("Guard function"));
}

// The W chosen on a measure's risk graph is the measure's, in the project file too: the page
// opened again after saving and reopening shows it, and with it the same SIL.
TEST_F(MeasureList, TheRiskGraphsWStaysWithTheMeasureThroughSavingAndReopening)
{
    using RiskAssessmentUI::CCategoriasDlg;
    using RisksAssessmentSpace::RiskGraph;
    exec(QStringLiteral("DELETE FROM [PATH_CATEGORIAS_SIL_EN];"));
    insert("PATH_CATEGORIAS_SIL", {{1, "S", "S1"}, {2, "S", "S2"}, {3, "S", "S3"}, {4, "S", "S4"},
                                   {5, "F", "F1"}, {6, "F", "F2"}, {7, "P", "P1"}, {8, "P", "P2"},
                                   {9, "W", "W1"}, {10, "W", "W2"}, {11, "W", "W3"}});
    host->LoadReferenceCaches();
    document.SetNormativeGraph(RiskGraph::IEC62061);
    const auto answers = [](CCategoriasDlg& graph, int id) { return control<QComboBox>(graph, id); };
    // S2 F2 P2 W3: SIL 3, where W2 would give SIL 2.
    const std::pair<int, int> chosen[] = {{CCategoriasDlg::IDC_CBGRAVEDAD, 2},
                                          {CCategoriasDlg::IDC_CBFREQ, 6},
                                          {CCategoriasDlg::IDC_CBPOS, 8},
                                          {CCategoriasDlg::IDC_COMBOPSIL, 11}};
    {
        const auto dialog = open();
        selectRows(*dialog, {0});
        const NextModalDialog<CCategoriasDlg> page([&](CCategoriasDlg& graph) {
            for (const auto& [id, answer] : chosen) {
                QComboBox* list = answers(graph, id);
                ASSERT_TRUE(list->isEnabled()) << id;
                list->setCurrentIndex(list->findData(answer));
                ASSERT_EQ(list->currentData().toInt(), answer) << id;
            }
            QTest::mouseClick(control(graph, CCategoriasDlg::IDC_OK), Qt::LeftButton);
        });
        QTest::mouseClick(control(*dialog, CMCSelectDlg::IDC_CHANGEPLR), Qt::LeftButton);
    }
    ASSERT_EQ(hazard().GetMCAt(0)->GetPLr(), 3);
    EXPECT_EQ(hazard().GetMCAt(0)->GetProbSILW(), 11);

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("cell.zub"));
    ASSERT_TRUE(document.OnSaveDocument(file));
    CMovrekDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(file));
    CRiskZone* zone = reopened.GetAccesPointById(point->GetID());
    ASSERT_NE(zone, nullptr);
    reopened.SetFrame(&frame);
    reopened.SetDialogs(&dialogs);
    {
        const auto again = openIn(reopened, *zone, *ZoneTest::modeNamed(*zone, QStringLiteral("Normal"))->GetAt(0));
        selectRows(*again, {0});
        const NextModalDialog<CCategoriasDlg> page([&](CCategoriasDlg& graph) {
            for (const auto& [id, answer] : chosen)
                EXPECT_EQ(answers(graph, id)->currentData().toInt(), answer) << id;
            EXPECT_EQ(graph.Graph()->GetCatPath(), RiskGraph::ComputePath(RiskGraph::IEC62061, 2, 6, 8, 11));
            graph.reject();
        });
        QTest::mouseClick(control(*again, CMCSelectDlg::IDC_CHANGEPLR), Qt::LeftButton);
    }
    reopened.SetDialogs(nullptr);
    reopened.SetFrame(nullptr);
}

} // namespace

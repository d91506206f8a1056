#include "AppServicesFixture.h"
#include "DialogControl.h"
#include "ListCellBackground.h"
#include "PopupMenuAnswer.h"
#include "RiskAssessmentBuilder.h"
#include "ScopedClockAndGuids.h"
#include "ValidationViewScene.h"

#include "controls/CListCtrlExMultiLine.h"
#include "document/CMovrekDoc.h"
#include "modules/checkmatrix/dialogs/CMCFastEditorDlg.h"
#include "modules/checkmatrix/dialogs/CMCFastEditorModalDlg.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/MCValidationData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace MCFastEditorDlgTest {

using DialogControl::control;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::MCValidationData;
using Dlg = CMCFastEditorDlg;
using Options = CMCFastEditorModalDlg;

enum : int { NotImplemented = 0, Implemented = 1 };
enum : int { NotTested = 0, Pass = 1, Fail = 2 };

const quint32 Grey = RGBValue(230, 230, 230);
const quint32 White = RGBValue(255, 255, 255);

// Two access points: "A01 - Press" with a key hazard of three measures (the second without
// options), a hazard not applied, a clone of the key hazard and a hazard whose only measure
// has no options; "A02 - Robot cell" with one measure. Only the key hazard's two measures with
// options and the robot cell's measure are listed.
struct MeasureProject
{
    explicit MeasureProject(CMovrekDoc& document)
    {
        using namespace RiskAssessmentBuilder;
        document.setImplSameVal(0);
        document.SetImplementationTime(implementationDay);
        document.SetValidationTime(validationDay);
        AddAccessPoint(document, 1, QStringLiteral("Press"), QStringLiteral("{00000000-0000-0000-0000-000000000001}"), 0);
        AddAccessPoint(document, 2, QStringLiteral("Robot cell"),
                       QStringLiteral("{00000000-0000-0000-0000-000000000002}"), 1);
        RisksAssessmentSpace::CRiskZone& press = *document.GetAccessPointsArray().GetAt(0);
        RisksAssessmentSpace::ModeData& loading = AddTask(press, 1, QStringLiteral("Loading"), {101, 102, 103, 104});
        RisksAssessmentSpace::RiskData& key = *loading.GetAt(0);
        key.SetDescription(QStringLiteral("Crushing"));
        key.SetKeyGroup(7);
        first = &AddMeasure(key, 1, {5}, 3);
        AddMeasure(key, 2, {}, 3);
        second = &AddMeasure(key, 3, {6}, 3);
        AddMeasure(*loading.GetAt(1), 4, {5}, 3);
        loading.GetAt(1)->SetApplied(0);
        loading.GetAt(2)->RelinkClone(key, 7);
        AddMeasure(*loading.GetAt(3), 5, {}, 3);

        RisksAssessmentSpace::CRiskZone& cell = *document.GetAccessPointsArray().GetAt(1);
        RisksAssessmentSpace::RiskData& shear = *AddTask(cell, 1, QStringLiteral("Cleaning"), {201}).GetAt(0);
        shear.SetDescription(QStringLiteral("Shearing"));
        robot = &AddMeasure(shear, 6, {5}, 3);

        setRecords(*first, Implemented, Pass);
        first->SetValidated(1);
        setRecords(*second, NotImplemented, NotTested);
        setRecords(*robot, Implemented, NotTested);
        document.SetModifiedFlag(false);
    }

    static void setRecords(MCData& measure, int implementation, int validation)
    {
        measure.GetMCImplData()->setStatus(implementation);
        measure.GetMCValData()->setStatus(validation);
    }

    const QDateTime implementationDay = QDateTime(QDate(2024, 3, 5), QTime(12, 0));
    const QDateTime validationDay = QDateTime(QDate(2024, 4, 9), QTime(12, 0));
    MCData* first = nullptr;
    MCData* second = nullptr;
    MCData* robot = nullptr;
};

// The status chosen in the cell's list editor, as the user picks it.
void pickStatus(Dlg& dialog, int row, int column, int status)
{
    ASSERT_TRUE(dialog.Table()->DisplayEditor(row, column));
    auto* list = qobject_cast<QComboBox*>(dialog.Table()->GetEditor());
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(list->findData(status));
    dialog.Table()->HideEditor(1);
}

int rowOf(const Dlg& dialog, const MCData* measure)
{
    for (int row = 0; row < dialog.Table()->GetItemCount(); ++row)
        if (dialog.MeasureOfRow(row) == measure)
            return row;
    ADD_FAILURE() << "the measure has no row";
    return -1;
}

class FastEditor : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
    }

    static void setRecords(MCData& measure, int implementation, int validation)
    {
        MeasureProject::setRecords(measure, implementation, validation);
    }

    std::unique_ptr<Dlg> open()
    {
        auto dialog = std::make_unique<Dlg>(&document);
        dialog->show();
        return dialog;
    }

    static QStringList column(const Dlg& dialog, int column)
    {
        QStringList texts;
        for (int row = 0; row < dialog.Table()->GetItemCount(); ++row)
            texts << dialog.Table()->GetItemText(row, column);
        return texts;
    }

    static void pickDate(Dlg& dialog, int row, int column, const QDate& date)
    {
        ASSERT_TRUE(dialog.Table()->DisplayEditor(row, column));
        auto* picker = qobject_cast<QDateEdit*>(dialog.Table()->GetEditor());
        ASSERT_NE(picker, nullptr);
        picker->setDate(date);
        dialog.Table()->HideEditor(1);
    }

    // Each cell's colour and whether it can be edited, from the implementation status on.
    static std::vector<std::pair<quint32, bool>> states(const Dlg& dialog, int row)
    {
        std::vector<std::pair<quint32, bool>> cells;
        for (int column = Dlg::ColumnImplStatus; column < dialog.Table()->GetColumnCount(); ++column)
            cells.emplace_back(ListCellBackground(*dialog.Table(), row, column),
                               !dialog.Table()->IsCellReadOnly(row, column));
        return cells;
    }

    // "Modify" answered by the script in the options dialog, which then closes with OK.
    void modify(Dlg& dialog, const std::function<void(Options&)>& script)
    {
        host->modal = [&](QDialog& shown) {
            auto* options = qobject_cast<Options*>(&shown);
            EXPECT_NE(options, nullptr);
            if (!options)
                return int(MsgBox::IDCANCEL);
            options->show();
            script(*options);
            control<QAbstractButton>(*options, 1)->click();
            return int(MsgBox::IDOK);
        };
        control<QAbstractButton>(dialog, Dlg::ModifyId)->click();
    }

    static void tick(Options& options, int id) { control<QAbstractButton>(options, id)->click(); }
    static void choose(Options& options, int id, int status)
    {
        auto* list = control<QComboBox>(options, id);
        list->setCurrentIndex(list->findData(status));
    }

    ScopedClockAndGuids clock{QDateTime(QDate(2025, 11, 20), QTime(12, 0))};
    CMovrekDoc document;
    MeasureProject project{document};
    MCData* first = project.first;
    MCData* second = project.second;
    MCData* robot = project.robot;
    const QDateTime implementationDay = project.implementationDay;
};

TEST_F(FastEditor, ListsTheMeasuresWithOptionsOfAppliedHazardsThatAreNoClones)
{
    const auto dialog = open();
    EXPECT_EQ(column(*dialog, Dlg::ColumnMeasure),
              QStringList({"MC01.A01.H01", "MC02.A01.H01", "MC01.A02.H01"}));
    EXPECT_EQ(column(*dialog, Dlg::ColumnAccessPoint),
              QStringList({"A01 - Press", "A01 - Press", "A02 - Robot cell"}));
    EXPECT_EQ(column(*dialog, Dlg::ColumnMode), QStringList({"Loading", "Loading", "Cleaning"}));
    EXPECT_EQ(column(*dialog, Dlg::ColumnHazard), QStringList({"Crushing", "Crushing", "Shearing"}));
    EXPECT_EQ(dialog->MeasureOfRow(1), second);
    EXPECT_EQ(ListCellBackground(*dialog->Table(), 0, Dlg::ColumnHazard), RGBValue(252, 255, 179)) << "key hazard";
    EXPECT_NE(ListCellBackground(*dialog->Table(), 2, Dlg::ColumnHazard), RGBValue(252, 255, 179));
}

TEST_F(FastEditor, AccessPointListOffersAllThenEachAccessPoint)
{
    const auto dialog = open();
    auto* points = control<QComboBox>(*dialog, Dlg::AccessPointListId);
    ASSERT_EQ(points->count(), 3);
    EXPECT_EQ(points->itemText(0), QStringLiteral("All"));
    EXPECT_EQ(points->itemText(2), QStringLiteral("A02 - Robot cell"));
    EXPECT_GT(points->view()->minimumWidth(), QFontMetrics(points->font()).horizontalAdvance(points->itemText(2)))
        << "the dropped list shows the longest access point whole";
    points->setCurrentIndex(2);
    EXPECT_EQ(column(*dialog, Dlg::ColumnMeasure), QStringList({"MC01.A02.H01"}));
    points->setCurrentIndex(0);
    EXPECT_EQ(dialog->Table()->GetItemCount(), 3);

    CMovrekDoc empty;
    Dlg none(&empty);
    EXPECT_EQ(control<QComboBox>(none, Dlg::AccessPointListId)->count(), 0);
    EXPECT_EQ(none.Table()->GetItemCount(), 0);
}

TEST_F(FastEditor, ImplementerValidatingLeavesTheImplementationColumnsOut)
{
    const struct
    {
        int same;
        QStringList headings;
    } cases[] = {
        {0, {"Access Point", "Mode or Step", "Hazard", "Corrective Measure", "Implementation Status",
             "Implementation Date", "Validation Status", "Validation Date"}},
        {1, {"Access Point", "Mode or Step", "Hazard", "Corrective Measure", "Validation Status", "Validation Date"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.same);
        document.setImplSameVal(c.same);
        const auto dialog = open();
        QStringList headings;
        for (int column = 0; column < dialog->Table()->GetColumnCount(); ++column)
            headings << dialog->Table()->GetColumnHeading(column);
        EXPECT_EQ(headings, c.headings);
        // The validation status is edited in the first column after the measure.
        const int row = rowOf(*dialog, robot);
        pickStatus(*dialog, row, c.same ? 4 : Dlg::ColumnValStatus, Fail);
        EXPECT_EQ(robot->GetMCValData()->getStatus(), Fail);
        EXPECT_EQ(dialog->Table()->GetItemText(row, c.same ? 4 : 6), QStringLiteral("Fail"));
        robot->GetMCValData()->setStatus(NotTested);
    }
}

TEST_F(FastEditor, CellsShowTheRecordsAndLockWhatCannotBeEdited)
{
    first->GetMCValData()->setDateDefault(0);
    first->GetMCValData()->setDate(QDateTime(QDate(2024, 12, 31), QTime(9, 0)));
    const auto dialog = open();
    EXPECT_EQ(dialog->Table()->GetItemText(0, Dlg::ColumnImplStatus), QStringLiteral("Implemented"));
    EXPECT_EQ(dialog->Table()->GetItemText(0, Dlg::ColumnImplDate), QStringLiteral("05/03/2024")) << "the project's";
    EXPECT_EQ(dialog->Table()->GetItemText(0, Dlg::ColumnValStatus), QStringLiteral("Pass"));
    EXPECT_EQ(dialog->Table()->GetItemText(0, Dlg::ColumnValDate), QStringLiteral("31/12/2024")) << "its own";
    using Cells = std::vector<std::pair<quint32, bool>>;
    EXPECT_EQ(states(*dialog, 0), Cells({{White, true}, {White, true}, {White, true}, {White, true}}));
    EXPECT_EQ(states(*dialog, 1), Cells({{White, true}, {Grey, false}, {Grey, false}, {Grey, false}}))
        << "not implemented";
    EXPECT_EQ(states(*dialog, 2), Cells({{White, true}, {White, true}, {White, true}, {Grey, false}}))
        << "not tested";
    EXPECT_FALSE(dialog->Table()->DisplayEditor(1, Dlg::ColumnValStatus));
}

TEST_F(FastEditor, NotImplementedInPlaceResetsTheValidationAndLocksItsCells)
{
    const auto dialog = open();
    pickStatus(*dialog, 0, Dlg::ColumnImplStatus, NotImplemented);
    EXPECT_EQ(first->GetMCImplData()->getStatus(), NotImplemented);
    EXPECT_EQ(first->GetMCValData()->getStatus(), NotTested);
    EXPECT_EQ(first->IsValidated(), 0);
    EXPECT_EQ(dialog->Table()->GetItemText(0, Dlg::ColumnImplStatus), QStringLiteral("Not Implemented"));
    EXPECT_EQ(dialog->Table()->GetItemText(0, Dlg::ColumnValStatus), QStringLiteral("Not Tested"));
    using Cells = std::vector<std::pair<quint32, bool>>;
    EXPECT_EQ(states(*dialog, 0), Cells({{White, true}, {Grey, false}, {Grey, false}, {Grey, false}}));
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(dialog->HasChanges());

    pickStatus(*dialog, 0, Dlg::ColumnImplStatus, Implemented);
    EXPECT_EQ(first->GetMCValData()->getStatus(), NotTested) << "stays not tested";
    EXPECT_EQ(states(*dialog, 0), Cells({{White, true}, {White, true}, {White, true}, {Grey, false}}));
}

TEST_F(FastEditor, ValidatedMarkFollowsPassInPlace)
{
    const auto dialog = open();
    const int row = rowOf(*dialog, robot);
    pickStatus(*dialog, row, Dlg::ColumnValStatus, Pass);
    EXPECT_EQ(robot->IsValidated(), 1);
    EXPECT_FALSE(dialog->Table()->IsCellReadOnly(row, Dlg::ColumnValDate));
    EXPECT_TRUE(document.IsModified());
    pickStatus(*dialog, row, Dlg::ColumnValStatus, Fail);
    EXPECT_EQ(robot->IsValidated(), 0);
    EXPECT_EQ(robot->GetMCValData()->getStatus(), Fail);
}

TEST_F(FastEditor, StatusPickedFromTheDroppedListIsKeptAtOnce)
{
    const auto dialog = open();
    const int row = rowOf(*dialog, robot);
    ASSERT_TRUE(dialog->Table()->DisplayEditor(row, Dlg::ColumnValStatus));
    auto* list = control<QComboBox>(*dialog, Dlg::ValStatusEditorId);
    ASSERT_EQ(dialog->Table()->GetEditor(), list);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(dialog->Table()->GetEditor(), nullptr);
    EXPECT_EQ(robot->GetMCValData()->getStatus(), Pass);
    EXPECT_EQ(dialog->Table()->GetItemText(row, Dlg::ColumnValStatus), QStringLiteral("Pass"));
}

TEST_F(FastEditor, PickingTheShownDateChangesNothingAnotherStoresIt)
{
    const auto dialog = open();
    pickDate(*dialog, 0, Dlg::ColumnImplDate, QDate(2024, 3, 5));
    EXPECT_EQ(first->GetMCImplData()->isDateDefault(), 1) << "still the project's date";
    EXPECT_FALSE(document.IsModified());
    EXPECT_FALSE(dialog->HasChanges());

    pickDate(*dialog, 0, Dlg::ColumnImplDate, QDate(2024, 7, 1));
    EXPECT_EQ(first->GetMCImplData()->isDateDefault(), 0);
    EXPECT_EQ(first->GetMCImplData()->getDate().date(), QDate(2024, 7, 1));
    EXPECT_EQ(dialog->Table()->GetItemText(0, Dlg::ColumnImplDate), QStringLiteral("01/07/2024"));
    EXPECT_EQ(document.GetImplementationTime(), implementationDay) << "the project's date is left alone";
    EXPECT_TRUE(document.IsModified());
}

TEST_F(FastEditor, ModifySetsTheChosenValuesOnTheSelectedRowsByTheStatusRule)
{
    const QDate june(2024, 6, 1);
    struct Case
    {
        const char* name;
        std::function<void(Options&)> script;
        int implementation, validation, validated, implDefault, valDefault;
        QDate implDate;
    };
    const Case cases[] = {
        {"not implemented resets a pass", [](Options& o) { tick(o, Options::EditImplStatusId); }, NotImplemented,
         NotTested, 0, 1, 0, {}},
        {"not implemented wins over a pass chosen with it",
         [](Options& o) {
             tick(o, Options::EditImplStatusId);
             tick(o, Options::EditValStatusId);
             choose(o, Options::ValStatusId, Pass);
         },
         NotImplemented, NotTested, 0, 1, 0, {}},
        {"fail clears the mark",
         [](Options& o) {
             tick(o, Options::EditValStatusId);
             choose(o, Options::ValStatusId, Fail);
         },
         Implemented, Fail, 0, 1, 0, {}},
        {"own implementation date",
         [june](Options& o) {
             tick(o, Options::EditImplDateId);
             tick(o, Options::ImplDefaultDateId);
             control<QDateEdit>(o, Options::ImplDateId)->setDate(june);
         },
         Implemented, Pass, 1, 0, 0, june},
        {"default validation date", [](Options& o) { tick(o, Options::EditValDateId); }, Implemented, Pass, 1, 1, 1,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setRecords(*first, Implemented, Pass);
        first->SetValidated(1);
        first->GetMCImplData()->setDateDefault(1);
        first->GetMCValData()->setDateDefault(0);
        document.SetModifiedFlag(false);
        const auto dialog = open();
        dialog->Table()->SelectItem(0, true);
        modify(*dialog, c.script);
        EXPECT_EQ(first->GetMCImplData()->getStatus(), c.implementation);
        EXPECT_EQ(first->GetMCValData()->getStatus(), c.validation);
        EXPECT_EQ(first->IsValidated(), c.validated);
        EXPECT_EQ(first->GetMCImplData()->isDateDefault(), c.implDefault);
        EXPECT_EQ(first->GetMCValData()->isDateDefault(), c.valDefault);
        if (c.implDate.isValid()) {
            EXPECT_EQ(first->GetMCImplData()->getDate().date(), c.implDate);
        }
        EXPECT_TRUE(document.IsModified());
        EXPECT_EQ(robot->GetMCImplData()->getStatus(), Implemented) << "not selected";
        EXPECT_EQ(robot->GetMCValData()->getStatus(), NotTested);
        EXPECT_EQ(dialog->Table()->GetItemText(0, Dlg::ColumnImplStatus),
                  first->GetMCImplData()->getStatusString(MCValidationData::ImplementationStatus))
            << "the table is built again";
    }
}

TEST_F(FastEditor, ModifyNeedsASelectionAndCancelChangesNothing)
{
    const auto dialog = open();
    auto* button = control<QPushButton>(*dialog, Dlg::ModifyId);
    EXPECT_FALSE(button->isEnabled());
    dialog->Table()->SelectItem(2, true);
    EXPECT_TRUE(button->isEnabled());
    int asked = 0;
    host->modal = [&](QDialog& shown) {
        ++asked;
        control<QAbstractButton>(shown, Options::EditImplStatusId)->click();
        return int(MsgBox::IDCANCEL);
    };
    button->click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(robot->GetMCImplData()->getStatus(), Implemented);
    EXPECT_FALSE(document.IsModified());
    dialog->Table()->SelectItem(2, false);
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(FastEditor, DoubleClickOpensTheOptionsOnTextCellsAndEditsStatusCells)
{
    const auto dialog = open();
    int asked = 0;
    host->modal = [&](QDialog&) { return ++asked, int(MsgBox::IDCANCEL); };
    QWidget* viewport = dialog->Table()->viewport();
    const QRect text = dialog->Table()->GetSubItemRect(2, Dlg::ColumnMeasure);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, text.center());
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, text.center());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(dialog->Table()->GetEditor(), nullptr);

    const QRect status = dialog->Table()->GetSubItemRect(2, Dlg::ColumnValStatus);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, status.center());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(dialog->Table()->GetEditor(), control<QComboBox>(*dialog, Dlg::ValStatusEditorId));
}

TEST_F(FastEditor, SelectionMenuSelectsAndDeselectsEveryRow)
{
    const auto dialog = open();
    CustomUICtrls::CListCtrlEx* table = dialog->Table();
    const auto menu = [&](const char* item) {
        PopupMenuAnswer answer([item](const QAction& action) { return action.text() == QString::fromUtf8(item); });
        emit table->rowContextMenu(table, table->viewport()->mapToGlobal(QPoint(5, 5)));
    };
    menu("Select all");
    EXPECT_EQ(table->GetSelectedRows(), QList<int>({0, 1, 2}));
    menu(nullptr);
    EXPECT_EQ(table->GetSelectedRows(), QList<int>({0, 1, 2})) << "dismissed";
    menu("Deselect all");
    EXPECT_TRUE(table->GetSelectedRows().isEmpty());
}

// ---------------------------------------------------------------- the options dialog

class FastEditorOptions : public FastEditor
{
protected:
    bool enabled(Options& options, int id) { return control<QWidget>(options, id)->isEnabled(); }
};

TEST_F(FastEditorOptions, EditBoxesEnableTheirControls)
{
    Options options;
    options.SetDocument(&document);
    options.show();
    const int controlled[] = {Options::ImplStatusId, Options::ImplDefaultDateId, Options::ImplDateId,
                              Options::ValStatusId, Options::ValDefaultDateId, Options::ValDateId};
    for (int id : controlled)
        EXPECT_FALSE(enabled(options, id)) << id;
    tick(options, Options::EditImplStatusId);
    tick(options, Options::EditValDateId);
    EXPECT_TRUE(enabled(options, Options::ImplStatusId));
    EXPECT_TRUE(enabled(options, Options::ValDefaultDateId));
    EXPECT_FALSE(enabled(options, Options::ValDateId)) << "the project's date is used";
    EXPECT_EQ(control<QDateEdit>(options, Options::ValDateId)->date(), QDate(2024, 4, 9));

    tick(options, Options::ValDefaultDateId);
    EXPECT_TRUE(enabled(options, Options::ValDateId));
    EXPECT_EQ(control<QDateEdit>(options, Options::ValDateId)->date(), QDate(2025, 11, 20)) << "now";
    tick(options, Options::ValDefaultDateId);
    EXPECT_EQ(control<QDateEdit>(options, Options::ValDateId)->date(), QDate(2024, 4, 9));
}

TEST_F(FastEditorOptions, ImplementerValidatingDisablesTheImplementationChoices)
{
    document.setImplSameVal(1);
    Options options;
    options.SetDocument(&document);
    options.show();
    EXPECT_FALSE(enabled(options, Options::EditImplStatusId));
    EXPECT_FALSE(enabled(options, Options::EditImplDateId));
    EXPECT_TRUE(enabled(options, Options::EditValStatusId));
    tick(options, Options::EditValStatusId);
    control<QAbstractButton>(options, 1)->click();
    EXPECT_FALSE(options.Implementation().setStatus);
    EXPECT_TRUE(options.Validation().setStatus);
    EXPECT_EQ(options.Validation().status, NotTested) << "the first item, untouched";
}

// ---------------------------------------------------------------- the view's command

class FastEditorCommand : public ValidationViewScene
{
protected:
    void SetUp() override
    {
        ValidationViewScene::SetUp();
        view->SetDocument(&measures);
    }
    void TearDown() override
    {
        view->SetDocument(&document());
        ValidationViewScene::TearDown();
    }

    CMovrekDoc measures;
    MeasureProject project{measures};
};

TEST_F(FastEditorCommand, OpensTheEditorWhoseChangesMarkTheProjectModified)
{
    script = [this](QDialog& shown) {
        auto* editor = qobject_cast<Dlg*>(&shown);
        ASSERT_NE(editor, nullptr);
        pickStatus(*editor, rowOf(*editor, project.robot), Dlg::ColumnValStatus, Pass);
    };
    EXPECT_TRUE(view->OnViewCommand(CValidationView::MeasuresBulkEditCommand));
    EXPECT_EQ(ran, QStringList{QStringLiteral("CMCFastEditorDlg")});
    EXPECT_EQ(project.robot->GetMCValData()->getStatus(), Pass);
    EXPECT_EQ(project.robot->IsValidated(), 1);
    EXPECT_TRUE(measures.IsModified());
}

TEST_F(FastEditorCommand, OpensNothingForWhoMayNotEdit)
{
    asEachWhoMayNotEdit(measures, [&] { view->OnViewCommand(CValidationView::MeasuresBulkEditCommand); });
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_FALSE(measures.IsModified());
}

} // namespace MCFastEditorDlgTest

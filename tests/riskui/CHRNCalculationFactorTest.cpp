#include "../document/DocumentTestHost.h"
#include "../riskdata/HRNTestSupport.h"
#include "../controls/grid/GridTestSupport.h"

#include "controls/CListBoxST.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMyHeaderListCtrl.h"
#include "controls/CNumEditCtrl.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/cell_data.h"
#include "riskui/CZubProjectInfoFrm.h"
#include "riskui/hrn/CHRNCalculationFactor.h"
#include "riskui/hrn/CHRNFactorNameEditDlg.h"

#include <QApplication>
#include <QImage>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using RiskAssessmentUI::CHRNCalculationFactor;
using RiskAssessmentUI::CHRNFactorNameEditDlg;
using namespace RisksAssessmentSpace;

namespace {

// The application as the dialog sees it: texts and filters from a table, message boxes
// recorded, and the HRN matrix laid out in the table as the application lays it: a header row
// of the function ranges, a header column of the severity values and one cell per pair holding
// the result code (-1 without one) on the result's colour.
struct HRNDialogApp : DocumentTestHost::DocumentApp
{
    int matrixFills = 0;

    int FillHRNMatrixTable(CustomUICtrls::CTableCtrl* table, const userDefHRN& scoring, int editable,
                           const HRNMatrixComboFiller&) override
    {
        ++matrixFills;
        table->DeleteAllRows(false);
        const mapOfFactors* severity = scoring.GetMapByType(scoring.GetSeverityFactor());
        const auto& ranges = scoring.GetFuncRanges();
        if (scoring.GetFunctionFactor() && severity && !severity->IsEmpty() && !ranges.empty()) {
            const unsigned values = unsigned(severity->GetFactorCount());
            const unsigned columns = unsigned(ranges.size());
            table->SetTableSizes(40, 32, values + 1, columns + 1, false, false, 0);
            for (unsigned c = 0; c <= columns; ++c)
                table->SetCell(0, c, new CustomUICtrls::cell_data, 32, false);
            unsigned r = 1;
            for (const auto& value : severity->GetMap()) {
                (void)value;
                table->SetCell(r, 0, new CustomUICtrls::cell_data, 32, false);
                for (unsigned c = 1; c <= columns; ++c) {
                    int code = scoring.GetHRNMatrixCellValue(int(r), int(c));
                    const hrn_mat_value* result = scoring.GetHRNMatrixValue(code);
                    if (!result)
                        code = -1;
                    auto* cell = new CustomUICtrls::cell_data;
                    cell->SetItemData(quint32(code));
                    cell->SetBkColor(result ? result->GetColor() : userDefHRN::Grey);
                    table->SetCell(r, c, cell, 32, false);
                }
                ++r;
            }
        }
        table->SetEditable(editable && !scoring.GetHRNMatrixValues().empty());
        return table->GetRowCount() - 1;
    }
};

// The colour dialog answers with the colour set, Cancel without one.
struct HRNDialogs : DocumentTestHost::ScriptedDialogs
{
    std::optional<quint32> colour;
    bool ChooseColor(QWidget*, quint32& chosen) override
    {
        if (!colour)
            return false;
        chosen = *colour;
        return true;
    }
};

class HRNTemplateDialog : public ShippedLanguageDb
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("scorings")));
        host.programFolder = folder.path();
        host.texts.insert({QStringLiteral("MOVREK_UI"), QStringLiteral("FILE_FILTER_XML")},
                          QStringLiteral("XML files (*.xml)|*.xml||"));
    }

    // A shown dialog over the template, the project's hazards answered from `hazards`.
    std::unique_ptr<CHRNCalculationFactor> open(const userDefHRN& scoring)
    {
        auto dialog = std::make_unique<CHRNCalculationFactor>();
        dialog->SetProject({[this] { return hazards; }, &dialogs});
        dialog->SetScoring(&scoring);
        dialog->show();
        return dialog;
    }

    template <class T = QWidget>
    static T* control(const CHRNCalculationFactor& dialog, int id)
    {
        return dialog.findChild<T*>(QString::number(id));
    }
    static bool enabled(const CHRNCalculationFactor& dialog, int id)
    {
        return control(dialog, id)->isEnabled();
    }
    static std::vector<bool> menuEnabled(const QMenu& menu)
    {
        std::vector<bool> states;
        for (const QAction* action : menu.actions())
            states.push_back(action->isEnabled());
        return states;
    }
    QString scoringFile(const QString& name) const { return folder.filePath(QStringLiteral("scorings/") + name); }
    QStringList shownPrompts() const
    {
        QStringList prompts;
        for (const auto& box : host.boxes)
            prompts << box.prompt;
        return prompts;
    }

    QTemporaryDir folder;
    HRNDialogApp host;
    HRNDialogs dialogs;
    bool hazards = false;
};

TEST_F(HRNTemplateDialog, RangeModeAndTheButtonsWithAndWithoutHazards)
{
    const userDefHRN defaults;
    ASSERT_EQ(defaults.GetFunctionFactor(), 0);
    for (const bool withHazards : {false, true}) {
        hazards = withHazards;
        const auto dialog = open(defaults);
        const CustomUICtrls::CListCtrlEx* list = dialog->HRNList();
        ASSERT_EQ(list->GetColumnCount(), 4);
        EXPECT_EQ(list->GetColumnHeading(0), QStringLiteral("HRN Result"));
        EXPECT_EQ(list->GetColumnHeading(1), QStringLiteral(">= Min."));
        ASSERT_EQ(list->GetItemCount(), int(defaults.GetHRNMap().size()));
        const auto& first = *defaults.GetHRNMap().begin();
        EXPECT_EQ(list->GetItemData(0), quintptr(first.first));
        EXPECT_EQ(list->GetItemText(0, 0), first.second->GetDescription());
        EXPECT_EQ(list->GetItemText(0, 2), QString::asprintf("%.0f", first.second->GetMax()));

        const auto* factors = control<CustomUICtrls::CListBoxST>(*dialog, CHRNCalculationFactor::IdFactorList);
        EXPECT_EQ(factors->count(), defaults.GetFactorsCount());
        EXPECT_EQ(factors->currentRow(), factors->count() - 1) << "the last factor is selected";
        const auto* severity = control<QComboBox>(*dialog, CHRNCalculationFactor::IdSeverityCombo);
        EXPECT_EQ(severity->count(), 1);
        EXPECT_EQ(severity->currentText(), QStringLiteral("Not defined"));
        EXPECT_FALSE(severity->isEnabled());

        for (const int id : {CHRNCalculationFactor::IdAddEntry, CHRNCalculationFactor::IdAddFactor,
                             CHRNCalculationFactor::IdEditFactor, CHRNCalculationFactor::IdDeleteFactor,
                             CHRNCalculationFactor::IdDeleteAllFactors, CHRNCalculationFactor::IdSort,
                             CHRNCalculationFactor::IdDeleteEntry, CHRNCalculationFactor::IdDeleteAllEntries})
            EXPECT_EQ(enabled(*dialog, id), !withHazards) << id << " hazards " << withHazards;
        EXPECT_EQ(menuEnabled(*dialog->OptionsMenu()), (std::vector<bool>{true, !withHazards, !withHazards}));
        EXPECT_EQ(dialog->CreateEntryMenu() != nullptr, !withHazards);
        EXPECT_GT(host.matrixFills, 0);
        EXPECT_EQ(dialog->Matrix()->GetRowCount(), 0) << "no matrix in range mode";

        // Selecting a factor enables its edit button even with hazards.
        control<CustomUICtrls::CListBoxST>(*dialog, CHRNCalculationFactor::IdFactorList)->setCurrentRow(0);
        EXPECT_TRUE(enabled(*dialog, CHRNCalculationFactor::IdEditFactor));
    }
}

TEST_F(HRNTemplateDialog, MatrixModeListsResultsSeverityAndMatrix)
{
    const auto scoring = matrixTemplate();
    for (const bool withHazards : {false, true}) {
        hazards = withHazards;
        const auto dialog = open(*scoring);
        const CustomUICtrls::CListCtrlEx* list = dialog->HRNList();
        ASSERT_EQ(list->GetColumnCount(), 2);
        ASSERT_EQ(list->GetItemCount(), 3);
        EXPECT_EQ(list->GetItemText(2, 0), QStringLiteral("Intolerable"));
        EXPECT_EQ(list->GetItemData(2), quintptr(3));
        EXPECT_EQ(dialog->Matrix()->GetRowCount(), 8);
        EXPECT_EQ(dialog->Matrix()->GetColCount(), 3);
        EXPECT_EQ(dialog->Matrix()->IsEditable(), !withHazards);
        EXPECT_FALSE(enabled(*dialog, CHRNCalculationFactor::IdSort)) << "ranges are sorted in range mode only";

        auto* severity = control<QComboBox>(*dialog, CHRNCalculationFactor::IdSeverityCombo);
        ASSERT_EQ(severity->count(), 5);
        EXPECT_TRUE(severity->isEnabled());
        EXPECT_EQ(severity->currentData().toInt(), 3);
        // The function factor is offered but the template keeps its severity factor.
        const int fills = host.matrixFills;
        severity->setCurrentIndex(severity->findData(4));
        EXPECT_EQ(dialog->m_scoring.GetSeverityFactor(), 3);
        EXPECT_EQ(severity->currentData().toInt(), 4);
        EXPECT_GT(host.matrixFills, fills);
    }
}

TEST_F(HRNTemplateDialog, DeletingTheFunctionFactorSwitchesToRangeMode)
{
    const auto dialog = open(*matrixTemplate());
    auto* factors = control<CustomUICtrls::CListBoxST>(*dialog, CHRNCalculationFactor::IdFactorList);
    int row = -1;
    for (int i = 0; i < factors->count(); ++i)
        if (factors->GetItemData(i) == 4)
            row = i;
    ASSERT_GE(row, 0);
    factors->setCurrentRow(row);
    QTest::mouseClick(control(*dialog, CHRNCalculationFactor::IdDeleteFactor), Qt::LeftButton);

    EXPECT_EQ(dialog->m_scoring.GetFunctionFactor(), 0);
    EXPECT_EQ(dialog->HRNList()->GetColumnCount(), 4);
    const auto* severity = control<QComboBox>(*dialog, CHRNCalculationFactor::IdSeverityCombo);
    EXPECT_EQ(severity->count(), 1);
    EXPECT_EQ(severity->currentText(), QStringLiteral("Not defined"));
    EXPECT_EQ(dialog->m_scoring.GetSeverityFactor(), 0);
    EXPECT_EQ(dialog->Matrix()->GetRowCount(), 0);
    EXPECT_EQ(factors->count(), 3);
    EXPECT_TRUE(dialog->IsModified());
}

TEST_F(HRNTemplateDialog, RangeLimitsAreEditedInPlaceWithinTheirNeighbours)
{
    const userDefHRN defaults;
    ASSERT_GE(defaults.GetHRNMap().size(), 2u);
    const auto dialog = open(defaults);
    CustomUICtrls::CListCtrlEx* list = dialog->HRNList();
    const int last = list->GetItemCount() - 1;
    const double firstMax = defaults.GetHRNMap().begin()->second->GetMax();
    const double secondMin = std::next(defaults.GetHRNMap().begin())->second->GetMin();
    const double lastMin = defaults.GetHRNMap().rbegin()->second->GetMin();
    struct LimitCase
    {
        int row;
        int column;
        double value;
        int key;
        bool stored;
    };
    // Refusals first: the template stays unmodified until the last edit is stored.
    for (const LimitCase& c : {LimitCase{0, 1, firstMax + 1, Qt::Key_Return, false},
                               LimitCase{0, 2, secondMin + 1, Qt::Key_Return, false},
                               LimitCase{0, 2, firstMax - 1, Qt::Key_Escape, false},
                               LimitCase{last, 2, lastMin + 100000, Qt::Key_Return, true}}) {
        const QString before = list->GetItemText(c.row, c.column);
        ASSERT_TRUE(list->DisplayEditor(c.row, c.column));
        auto* editor = control<QLineEdit>(*dialog, CHRNCalculationFactor::IdNumberEditor);
        editor->setText(QString::number(c.value, 'f', 0));
        QTest::keyClick(editor, Qt::Key(c.key));
        EXPECT_TRUE(dialog->isVisible()) << "the key ends the edit, not the dialog";
        EXPECT_EQ(list->GetEditor(), nullptr) << "the editor closed";
        const QString expected = c.stored ? QString::number(c.value, 'f', 0) : before;
        EXPECT_EQ(list->GetItemText(c.row, c.column), expected) << c.row << "/" << c.column;
        const auto& range = *dialog->m_scoring.GetHRNMap().at(int(list->GetItemData(c.row)));
        EXPECT_EQ(c.column == 1 ? range.GetMin() : range.GetMax(), expected.toDouble());
        EXPECT_EQ(dialog->IsModified() != 0, c.stored) << c.row << "/" << c.column;
    }
    EXPECT_TRUE(dialog->IsModified());
}

TEST_F(HRNTemplateDialog, MatrixCellTextFollowsTheLuminanceOfItsResult)
{
    auto scoring = matrixTemplate();
    int code = 0;
    scoring->AddHRNMatrixValue(QStringLiteral("Light"), code, 0xE0F0FF);
    const int light = code;
    scoring->AddHRNMatrixValue(QStringLiteral("Dark"), code, 0x402000);
    const int dark = code;
    const auto dialog = open(*scoring);
    const CustomUICtrls::CTableCtrl* matrix = dialog->Matrix();
    EXPECT_EQ(dialog->OnMatrixCellEdited(1, 1, quint32(light)), 0);
    EXPECT_EQ(matrix->GetCell(1, 1)->GetItemData(), quint32(light));
    EXPECT_EQ(matrix->GetCell(1, 1)->GetBkColor(), 0xE0F0FFu);
    EXPECT_EQ(matrix->GetCell(1, 1)->GetTextColor(), 0x000000u);
    EXPECT_EQ(dialog->OnMatrixCellEdited(2, 2, quint32(dark)), 0);
    EXPECT_EQ(matrix->GetCell(2, 2)->GetTextColor(), 0xFFFFFFu);
    EXPECT_TRUE(dialog->IsModified());
    EXPECT_EQ(dialog->OnMatrixCellEdited(0, 1, quint32(light)), -1) << "header row";
    EXPECT_EQ(dialog->OnMatrixCellEdited(1, 0, quint32(light)), -1) << "header column";

    hazards = true;
    const auto locked = open(*scoring);
    EXPECT_EQ(locked->OnMatrixCellEdited(1, 1, quint32(light)), -1) << "the matrix is read-only with hazards";
    EXPECT_FALSE(locked->IsModified());
}

TEST_F(HRNTemplateDialog, OkRefusesAnIncompleteMatrixAndStampsAnEditedTemplate)
{
    const auto dialog = open(*matrixTemplate());
    dialog->Matrix()->GetCell(3, 2)->SetItemData(quint32(-1));
    dialog->accept();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(shownPrompts(), QStringList{"HRN Matrix is incomplete or not defined for all combinations."});

    EXPECT_EQ(dialog->OnMatrixCellEdited(3, 2, 1), 0);
    EXPECT_FALSE(dialog->m_scoring.HasGUID());
    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->m_scoring.GetHRNMatrixCellValue(3, 2), 1);
    EXPECT_TRUE(dialog->m_scoring.HasGUID()) << "an edited template gets an identifier of its own";
    EXPECT_EQ(host.boxes.size(), 1u);
}

TEST_F(HRNTemplateDialog, SaveAndLoadRoundTrip)
{
    const auto dialog = open(*matrixTemplate());
    dialogs.saveFile = scoringFile(QStringLiteral("mine.xml"));
    // An incomplete matrix is not saved.
    dialog->Matrix()->GetCell(1, 1)->SetItemData(quint32(-1));
    dialog->OnOptionCommand(CHRNCalculationFactor::SaveXML);
    EXPECT_FALSE(QFile::exists(dialogs.saveFile));
    EXPECT_EQ(shownPrompts(), QStringList{"HRN Matrix is incomplete or not defined for all combinations."});
    EXPECT_TRUE(dialogs.saveFileRequests.isEmpty());

    ASSERT_EQ(dialog->OnMatrixCellEdited(1, 1, 2), 0);
    dialog->OnOptionCommand(CHRNCalculationFactor::SaveXML);
    ASSERT_TRUE(QFile::exists(dialogs.saveFile));
    EXPECT_EQ(dialogs.saveFileRequests,
              QStringList{folder.path() + QStringLiteral("/scorings/|*.xml|XML files (*.xml)|*.xml||")});
    ASSERT_TRUE(dialog->m_scoring.HasGUID()) << "a modified template without identifier gets one";
    const userDefHRN saved = dialog->m_scoring;

    // A modified template that has an identifier asks first; Cancel writes nothing.
    dialog->OnAddEntry();
    host.boxes.clear();
    host.boxAnswers = {MsgBox::IDCANCEL};
    dialogs.saveFile = scoringFile(QStringLiteral("derived.xml"));
    dialog->OnOptionCommand(CHRNCalculationFactor::SaveXML);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.boxes[0].prompt.startsWith(QStringLiteral("This scoring template is already derived")));
    EXPECT_FALSE(QFile::exists(dialogs.saveFile));
    EXPECT_EQ(dialog->m_scoring.GetGUID(), saved.GetGUID());

    // Loading takes the file's template whole and clears the modified flag.
    dialogs.openFile = scoringFile(QStringLiteral("mine.xml"));
    dialog->OnOptionCommand(CHRNCalculationFactor::LoadXML);
    EXPECT_TRUE(dialog->m_scoring == saved);
    EXPECT_EQ(dialog->m_scoring.GetGUID(), saved.GetGUID());
    EXPECT_FALSE(dialog->IsModified());
    EXPECT_TRUE(dialog->IsLoadedFromFile());
    EXPECT_EQ(dialog->HRNList()->GetItemCount(), 3);
    EXPECT_EQ(dialogs.openFileRequests,
              QStringList{QStringLiteral("XML files (*.xml)|*.xml||@") + folder.path() + QStringLiteral("/scorings/")});
    quint32 cell = 0;
    ASSERT_TRUE(dialog->Matrix()->GetCellItemData(1, 1, cell));
    EXPECT_EQ(cell, 2u);

    // The defaults reset the template and both flags.
    dialog->OnOptionCommand(CHRNCalculationFactor::SetDefaults);
    EXPECT_EQ(dialog->m_scoring.GetFunctionFactor(), 0);
    EXPECT_FALSE(dialog->IsModified());
    EXPECT_FALSE(dialog->IsLoadedFromFile());
    EXPECT_EQ(dialog->HRNList()->GetColumnCount(), 4);
}

TEST_F(HRNTemplateDialog, AFileThatCannotBeTakenChangesNothing)
{
    QFile damaged(scoringFile(QStringLiteral("damaged.xml")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("<userDefHRN><m_functionFactor>4</m_function");
    damaged.close();
    userDefHRN incomplete;
    incomplete.GetMapByType(userDefHRN::Frequency)->Clear();
    ASSERT_TRUE(incomplete.WriteXML(scoringFile(QStringLiteral("incomplete.xml"))));
    userDefHRN foreign;
    int id = 0;
    ASSERT_TRUE(foreign.AddMapFactor(userDefHRN::Frequency, QStringLiteral("Hourly"), id));
    ASSERT_FALSE(foreign.HasGUID());
    ASSERT_TRUE(foreign.WriteXML(scoringFile(QStringLiteral("foreign.xml"))));
    // A likelihood typed as -5 would put every hazard that has it below the lowest band.
    userDefHRN negative;
    ASSERT_TRUE(negative.GetMapByType(userDefHRN::Probability)->SetFactorValue(5, -5.0));
    ASSERT_TRUE(negative.WriteXML(scoringFile(QStringLiteral("negative.xml"))));

    struct LoadCase
    {
        const char* file;
        const char* message;
    };
    for (const LoadCase& c :
         {LoadCase{"damaged.xml", "ERROR: Could not load HRN scoring template file or format is invalid."},
          LoadCase{"incomplete.xml", "The scoring template is incomplete or has an error:"},
          LoadCase{"foreign.xml", "ERROR: Could not load HRN scoring XML file. Template is for default scoring"},
          LoadCase{"negative.xml",
                   "The scoring template is incomplete or has an error:\nDetailed information:\nA value of factor '"}}) {
        const auto scoring = matrixTemplate();
        const auto dialog = open(*scoring);
        dialog->OnAddEntry();
        host.boxes.clear();
        dialogs.openFile = scoringFile(QString::fromLatin1(c.file));
        dialog->OnOptionCommand(CHRNCalculationFactor::LoadXML);
        ASSERT_EQ(host.boxes.size(), 1u) << c.file;
        EXPECT_TRUE(host.boxes[0].prompt.startsWith(QString::fromLatin1(c.message)))
            << host.boxes[0].prompt.toStdString();
        EXPECT_EQ(dialog->m_scoring.GetFunctionFactor(), 4) << c.file;
        EXPECT_EQ(dialog->m_scoring.GetHRNMatrixValues().size(), 4u) << c.file;
        EXPECT_TRUE(dialog->IsModified()) << c.file;
        EXPECT_FALSE(dialog->IsLoadedFromFile()) << c.file;
        EXPECT_EQ(dialog->HRNList()->GetItemCount(), 4) << c.file;
    }
}

TEST_F(HRNTemplateDialog, ListCommandsAndColours)
{
    // In matrix mode the right-click commands act on the matrix results, as the buttons do.
    const auto matrix = open(*matrixTemplate());
    const std::size_t ranges = matrix->m_scoring.GetHRNMap().size();
    matrix->OnEntryCommand(CHRNCalculationFactor::AddEntry);
    EXPECT_EQ(matrix->m_scoring.GetHRNMatrixValues().size(), 4u);
    EXPECT_EQ(matrix->m_scoring.GetHRNMap().size(), ranges);
    EXPECT_EQ(matrix->HRNList()->GetItemCount(), 4);
    matrix->HRNList()->setCurrentIndex(matrix->HRNList()->model()->index(3, 0));
    matrix->OnEntryCommand(CHRNCalculationFactor::DeleteEntry);
    EXPECT_EQ(matrix->m_scoring.GetHRNMatrixValues().size(), 3u);
    EXPECT_EQ(matrix->m_scoring.GetHRNMap().size(), ranges);

    // A colour chosen on the colour column goes to the result and its cell.
    dialogs.colour = 0x123456;
    matrix->OnHRNListDoubleClick(0, 0);
    EXPECT_NE(matrix->m_scoring.GetHRNColor(1), 0x123456u) << "only the colour column opens the chooser";
    matrix->OnHRNListDoubleClick(0, 1);
    EXPECT_EQ(matrix->m_scoring.GetHRNColor(1), 0x123456u);

    // In range mode the menu appends a range and opens its description editor.
    const userDefHRN defaults;
    const auto range = open(defaults);
    const int rows = range->HRNList()->GetItemCount();
    range->OnEntryCommand(CHRNCalculationFactor::AddEntry);
    ASSERT_EQ(range->HRNList()->GetItemCount(), rows + 1);
    EXPECT_EQ(range->HRNList()->GetItemText(rows, 0), QStringLiteral("..."));
    EXPECT_EQ(range->HRNList()->GetEditRow(), rows);
    EXPECT_TRUE(control(*range, CHRNCalculationFactor::IdTextEditor)->isVisible());
    EXPECT_EQ(range->m_scoring.GetHRNMap().size(), std::size_t(rows + 1));
    range->OnEntryCommand(CHRNCalculationFactor::DeleteEntry);
    EXPECT_EQ(range->m_scoring.GetHRNMap().size(), std::size_t(rows));

    // Delete all entries asks first.
    host.boxAnswers = {MsgBox::IDNO, MsgBox::IDYES};
    range->OnDeleteAllEntries();
    EXPECT_EQ(range->HRNList()->GetItemCount(), rows);
    range->OnDeleteAllEntries();
    EXPECT_EQ(range->HRNList()->GetItemCount(), 0);
    EXPECT_TRUE(range->m_scoring.GetHRNMap().empty());
    EXPECT_FALSE(enabled(*range, CHRNCalculationFactor::IdDeleteAllEntries));
}

// Runs the script on the factor dialog as soon as it is modal; counts the dialogs seen.
struct HRNFactorDialogScript
{
    int shown = 0;
    void arm(std::function<void(CHRNFactorNameEditDlg&)> script)
    {
        QTimer::singleShot(0, [this, script] {
            if (auto* dialog = qobject_cast<CHRNFactorNameEditDlg*>(QApplication::activeModalWidget())) {
                ++shown;
                script(*dialog);
            }
        });
    }
};

void hrnSetText(const QWidget& dialog, int id, const QString& text)
{
    auto* edit = dialog.findChild<QLineEdit*>(QString::number(id));
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(text);
}

TEST_F(HRNTemplateDialog, FactorsAreAddedUpToFiveAndRenamed)
{
    const userDefHRN defaults;
    ASSERT_EQ(defaults.GetFactorsCount(), 4);
    const auto dialog = open(defaults);
    auto* factors = control<CustomUICtrls::CListBoxST>(*dialog, CHRNCalculationFactor::IdFactorList);
    HRNFactorDialogScript factorDialog;

    factorDialog.arm([](CHRNFactorNameEditDlg& edit) {
        hrnSetText(edit, CHRNFactorNameEditDlg::IdName, QStringLiteral("Exposure time"));
        hrnSetText(edit, CHRNFactorNameEditDlg::IdAbbreviation, QStringLiteral("ET"));
        QTest::mouseClick(edit.findChild<QWidget*>(QString::number(CHRNFactorNameEditDlg::IdAddValue)), Qt::LeftButton);
        edit.accept();
    });
    QTest::mouseClick(control(*dialog, CHRNCalculationFactor::IdAddFactor), Qt::LeftButton);
    ASSERT_EQ(factorDialog.shown, 1);
    ASSERT_EQ(dialog->m_scoring.GetFactorsCount(), 5);
    QString name;
    ASSERT_TRUE(dialog->m_scoring.GetFactorName(5, name));
    EXPECT_EQ(name, QStringLiteral("Exposure time"));
    EXPECT_EQ(dialog->m_scoring.GetMapByType(5)->GetFactorCount(), 1);
    EXPECT_EQ(factors->count(), 5);
    EXPECT_TRUE(factors->item(4)->text().startsWith(QStringLiteral("5 - ET")));
    EXPECT_TRUE(dialog->IsModified());

    // With five factors only the message appears.
    factorDialog.arm([](CHRNFactorNameEditDlg& edit) { edit.reject(); });
    QTest::mouseClick(control(*dialog, CHRNCalculationFactor::IdAddFactor), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(factorDialog.shown, 1);
    EXPECT_EQ(shownPrompts(), QStringList{"The number of factors is limited to 5, you can not add more factors to the "
                                          "scoring template."});
    EXPECT_EQ(dialog->m_scoring.GetFactorsCount(), 5);

    // A rename alone is an edit the project must take.
    const auto renamed = open(defaults);
    control<CustomUICtrls::CListBoxST>(*renamed, CHRNCalculationFactor::IdFactorList)->setCurrentRow(0);
    const auto* renamedList = control<CustomUICtrls::CListBoxST>(*renamed, CHRNCalculationFactor::IdFactorList);
    const int id = int(renamedList->GetItemData(0));
    factorDialog.arm([](CHRNFactorNameEditDlg& edit) {
        hrnSetText(edit, CHRNFactorNameEditDlg::IdName, QStringLiteral("Renamed factor"));
        edit.accept();
    });
    QTest::mouseClick(control(*renamed, CHRNCalculationFactor::IdEditFactor), Qt::LeftButton);
    ASSERT_EQ(factorDialog.shown, 2);
    ASSERT_TRUE(renamed->m_scoring.GetFactorName(id, name));
    EXPECT_EQ(name, QStringLiteral("Renamed factor"));
    EXPECT_TRUE(renamed->IsModified());
    EXPECT_EQ(renamedList->currentRow(), 0) << "the edited factor stays selected";
    EXPECT_TRUE(renamedList->item(0)->text().endsWith(QStringLiteral("Renamed factor")));
}

TEST_F(HRNTemplateDialog, FactorEditsThatShapeTheTemplate)
{
    // A new factor under an id the template already has is refused with the error box.
    const userDefHRN defaults;
    const auto dialog = open(defaults);
    const CHRNFactorNameEditDlg clash(0, 1, -1, std::string(), QStringLiteral("Clash"), QStringLiteral("CL"), nullptr,
                                      nullptr, defaults.GetAbbreviations(), nullptr, nullptr);
    dialog->ApplyFactorEdit(1, clash, true);
    EXPECT_EQ(shownPrompts(), QStringList{"Unexpected Error: Map factor with id=1 already exists on the scoring!"});
    EXPECT_TRUE(dialog->m_scoring == defaults);
    EXPECT_FALSE(dialog->IsModified());

    // The function factor given values of its own turns matrix mode off.
    const auto scoring = matrixTemplate();
    const auto matrix = open(*scoring);
    const QStringList names = scoring->GetAllFactorNames();
    CHRNFactorNameEditDlg values(4, 4, scoring->GetFactorIconId(4), scoring->GetFunctionFactorFormula(),
                                 QStringLiteral("Persons"), QStringLiteral("NP"), scoring->GetMapByType(4),
                                 &scoring->GetFuncRanges(), scoring->GetAbbreviations(), &names, nullptr);
    ASSERT_EQ(values.m_kind, CHRNFactorNameEditDlg::KindFunction);
    values.m_kind = CHRNFactorNameEditDlg::KindValues;
    matrix->ApplyFactorEdit(4, values, false);
    EXPECT_EQ(matrix->m_scoring.GetFunctionFactor(), 0);
    EXPECT_EQ(matrix->HRNList()->GetColumnCount(), 4);
    EXPECT_EQ(matrix->Matrix()->GetRowCount(), 0);
    EXPECT_TRUE(matrix->IsModified());
}

TEST_F(HRNTemplateDialog, TheMatrixTableReportsItsCellEditsToTheDialog)
{
    const auto dialog = open(*matrixTemplate());
    // A cell's drop-down offers every result, the cell's own selected.
    QComboBox combo;
    EXPECT_EQ(dialog->FillMatrixResultCombo(&combo, 1, 1, 2), 3);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Tolerable"));
    EXPECT_EQ(combo.itemData(2).toInt(), 3);
    EXPECT_EQ(dialog->FillMatrixResultCombo(nullptr, 1, 1, 2), 0);
    CustomUICtrls::CTableCtrl* matrix = dialog->Matrix();
    EXPECT_EQ(matrix->SendCellEditedMessage(matrix->GetCell(2, 1), 2, 1, 3), 0);
    EXPECT_EQ(matrix->GetCell(2, 1)->GetItemData(), 3u);
    EXPECT_EQ(matrix->GetCell(2, 1)->GetBkColor(), 0x0000FFu);
    EXPECT_EQ(matrix->GetCell(2, 1)->GetTextColor(), 0xFFFFFFu);
    EXPECT_TRUE(dialog->IsModified());
    EXPECT_EQ(matrix->SendCellEditedMessage(matrix->GetCell(0, 1), 0, 1, 3), -1);
}

// The project's caller: a template loaded equal to the project's is not stored again, an
// edited one is, Cancel stores nothing.
TEST_F(HRNTemplateDialog, TheProjectTakesOnlyAChangedTemplate)
{
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    document.SetDialogs(&dialogs);
    auto projectScoring = matrixTemplate();
    const QUuid id = QUuid::fromString(QStringLiteral("{0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0}"));
    projectScoring->SetGUID(&id);
    document.SetUserModifiedHRNScoring(projectScoring.get());
    ASSERT_TRUE(projectScoring->WriteXML(scoringFile(QStringLiteral("project.xml"))));
    document.SetModifiedFlag(false);

    auto runWith = [](const std::function<void(CHRNCalculationFactor&)>& script) {
        QTimer::singleShot(0, [script] {
            auto* dialog = qobject_cast<CHRNCalculationFactor*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            script(*dialog);
        });
    };

    dialogs.openFile = scoringFile(QStringLiteral("project.xml"));
    runWith([](CHRNCalculationFactor& dialog) {
        dialog.OnOptionCommand(CHRNCalculationFactor::LoadXML);
        dialog.accept();
    });
    EXPECT_FALSE(CHRNCalculationFactor::EditDocumentScoring(nullptr, document));
    EXPECT_FALSE(document.IsModified());

    runWith([](CHRNCalculationFactor& dialog) {
        dialog.OnAddEntry();
        dialog.reject();
    });
    EXPECT_FALSE(CHRNCalculationFactor::EditDocumentScoring(nullptr, document));
    EXPECT_EQ(document.GetHRNFactorsObj().GetHRNMatrixValues().size(), 3u);

    runWith([](CHRNCalculationFactor& dialog) {
        dialog.OnAddEntry();
        dialog.accept();
    });
    EXPECT_TRUE(CHRNCalculationFactor::EditDocumentScoring(nullptr, document));
    EXPECT_EQ(document.GetHRNFactorsObj().GetHRNMatrixValues().size(), 4u);
    EXPECT_NE(document.GetHRNFactorsObj().GetGUID(), id);
    EXPECT_TRUE(document.IsModified());

    // A user who may not edit sees the template locked, and what the dialog holds is not stored.
    host.canEdit = false;
    document.SetModifiedFlag(false);
    runWith([](CHRNCalculationFactor& dialog) {
        EXPECT_FALSE(control(dialog, CHRNCalculationFactor::IdAddEntry)->isEnabled());
        dialog.OnAddEntry();
        dialog.accept();
    });
    EXPECT_FALSE(CHRNCalculationFactor::EditDocumentScoring(nullptr, document));
    EXPECT_EQ(document.GetHRNFactorsObj().GetHRNMatrixValues().size(), 4u);
    EXPECT_FALSE(document.IsModified());
}

// The project form's scoring button opens the dialog over the form's project.
TEST_F(HRNTemplateDialog, TheMatrixOfTheFirstTableOfTheProgramIsNotBlack)
{
    // Opened from the first view, before any grid of the program has applied a colour schema.
    const ScopedTableLook look;
    CustomUICtrls::CTableCtrl::m_colorSchema = CustomUICtrls::CTableCtrl::NoColorSchema;
    CustomUICtrls::CTableCtrl::m_colors = {};
    const userDefHRN defaults;
    const auto dialog = open(defaults);
    auto* matrix = control<CustomUICtrls::CTableCtrl>(*dialog, CHRNCalculationFactor::IdMatrix);
    ASSERT_NE(matrix, nullptr);
    ASSERT_GT(matrix->viewport()->width(), 20);
    const QImage picture = matrix->viewport()->grab().toImage();
    const QColor workspace = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    EXPECT_NE(workspace, QColor(Qt::black));
    EXPECT_EQ(workspace.rgb(), QApplication::palette().color(QPalette::Dark).rgb());
    EXPECT_EQ(CustomUICtrls::CTableCtrl::m_colorSchema, 0) << "the light schema, the program's default";
}

TEST_F(HRNTemplateDialog, TheProjectFormOpensTheDialogOnItsProject)
{
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    document.SetDialogs(&dialogs);
    document.SetModifiedFlag(false);
    const std::size_t bands = document.GetHRNFactorsObj().GetHRNMap().size();
    RiskAssessmentUI::CZubProjectInfoFrm form;
    form.SetDocument(&document);
    form.show();
    int shown = 0;
    QTimer::singleShot(0, [&shown, &form] {
        auto* dialog = qobject_cast<CHRNCalculationFactor*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ++shown;
        EXPECT_EQ(dialog->parentWidget(), &form);
        dialog->OnAddEntry();
        dialog->accept();
    });
    QTest::mouseClick(form.findChild<QWidget*>(QString::number(RiskAssessmentUI::CZubProjectInfoFrm::IdViewHRNScoring)),
                      Qt::LeftButton);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(document.GetHRNFactorsObj().GetHRNMap().size(), bands + 1);
    EXPECT_TRUE(document.IsModified());
}

} // namespace

TEST_F(HRNTemplateDialog, TheMatrixSharesOutItsWidthAndKeepsItsRowsTallWhenTheDialogIsResized)
{
    const auto dialog = open(*matrixTemplate());
    const CustomUICtrls::CTableCtrl* matrix = dialog->Matrix();
    ASSERT_EQ(matrix->GetColCount(), 3);
    // Large enough for the whole matrix, so that no scroll bar comes or goes below.
    dialog->resize(1000, 760);
    QCoreApplication::processEvents();
    long previousWidth = matrix->GetColWidth(0);
    for (const QSize size : {QSize(1300, 820), QSize(900, 700), QSize(1100, 900)}) {
        dialog->resize(size);
        const int client = matrix->viewport()->width();
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << ", table " << client);
        long total = 0;
        for (unsigned column = 0; column < 3; ++column) {
            EXPECT_NEAR(double(matrix->GetColWidth(column)), client / 3.0, 1.0);
            total += matrix->GetColWidth(column);
        }
        EXPECT_LE(total, client);
        EXPECT_NE(matrix->GetColWidth(0), previousWidth);
        previousWidth = matrix->GetColWidth(0);
        for (int row = 0; row < matrix->GetRowCount(); ++row)
            EXPECT_GE(matrix->GetRowHeight(unsigned(row)), 36) << row;
        QCoreApplication::processEvents();
        EXPECT_EQ(matrix->viewport()->width(), client);
    }
}

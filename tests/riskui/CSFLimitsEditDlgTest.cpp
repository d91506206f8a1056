#include "../document/DocumentTestHost.h"
#include "RecordingApp.h"
#include "TestData.h"
#include "controls/CListCtrlEx.h"
#include "controls/CNumEditCtrl2Dec.h"
#include "riskui/measures/CSFLimitsEditDlg.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using PerformanceLevelCalculation::safeLimitCollection;
using PerformanceLevelCalculation::safeLimitParam;
using RiskAssessmentUI::CSFLimitsEditDlg;

namespace {

const QString LoadErrorText =
    QStringLiteral("ERROR: Could not load safety function parameters from XML file or file is not valid.");

safeLimitCollection driveLimits()
{
    safeLimitCollection limits;
    limits.Add(safeLimitParam(0, 250, 5, QStringLiteral("Speed"), QStringLiteral("mm/s.")));
    limits.Add(safeLimitParam(-12.5, 90, 0, QStringLiteral("Position <end>"), QStringLiteral("deg.")));
    return limits;
}

// The dialog on its limits, shown so that it starts as it opens, its file dialogs scripted.
struct LimitsEditor
{
    explicit LimitsEditor(const safeLimitCollection& limits) : dlg(limits, &files) { dlg.show(); }

    QPushButton* button(int id) { return dlg.findChild<QPushButton*>(QString::number(id)); }
    CustomUICtrls::CListCtrlEx* list() { return dlg.LimitsList(); }
    // The enabled state of Add, Remove, Remove all, Export, Import, OK and Cancel.
    std::vector<bool> enabled()
    {
        std::vector<bool> states;
        for (int id : {1617, 1830, 1831, 1572, 1573, 1, 2})
            states.push_back(button(id)->isEnabled());
        return states;
    }
    // Types the text into the cell's editor and ends the edit with Enter.
    void editCell(int row, int column, const QString& text)
    {
        ASSERT_TRUE(list()->DisplayEditor(row, column));
        if (column == CSFLimitsEditDlg::ColumnUnits)
            dlg.UnitsEditor()->setCurrentText(text);
        else if (column == CSFLimitsEditDlg::ColumnParameter)
            dlg.ParameterEditor()->setText(text);
        else
            dlg.ValueEditor()->setText(text);
        list()->HideEditor(1);
    }
    QStringList row(int index)
    {
        QStringList cells;
        for (int column = 0; column < 5; ++column)
            cells << list()->GetItemText(index, column);
        return cells;
    }

    DocumentTestHost::ScriptedDialogs files;
    CSFLimitsEditDlg dlg;
};

QStringList described(const safeLimitCollection& limits)
{
    QStringList texts;
    for (int i = 0; i < limits.GetCount(); ++i) {
        const safeLimitParam& p = *limits.GetAt(i);
        texts << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(p.GetDescription(), p.GetUnits())
                     .arg(p.GetMin())
                     .arg(p.GetMax())
                     .arg(p.GetTolerance());
    }
    return texts;
}

} // namespace

TEST(SFLimitsEdit, AnEmptyListOffersAddAndImportAndAddedParametersAreNumberedFromZero)
{
    RecordingApp app;
    LimitsEditor editor{safeLimitCollection()};
    EXPECT_EQ(editor.enabled(), (std::vector<bool>{true, false, false, false, true, true, true}));

    for (int i = 0; i < 3; ++i)
        editor.button(1617)->click();
    ASSERT_EQ(editor.list()->GetItemCount(), 3);
    EXPECT_EQ(editor.row(0), (QStringList{"Param 0", "", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(editor.row(2)[0], QStringLiteral("Param 2"));
    EXPECT_EQ(described(editor.dlg.GetLimits()).size(), 3);
    // Remove waits for a marked row.
    EXPECT_EQ(editor.enabled(), (std::vector<bool>{true, false, true, true, true, true, true}));

    editor.list()->SelectItem(1, true);
    editor.button(1617)->click();
    EXPECT_EQ(editor.list()->GetSelectedRows(), QList<int>{1});
    EXPECT_TRUE(editor.button(1830)->isEnabled());
    editor.button(1830)->click();
    EXPECT_EQ(editor.list()->GetItemCount(), 3);
    EXPECT_EQ(editor.dlg.GetLimits().GetAt(1)->GetDescription(), QStringLiteral("Param 2"));
    EXPECT_EQ(editor.list()->GetSelectedRows(), QList<int>{1});

    editor.button(1831)->click();
    EXPECT_EQ(editor.list()->GetItemCount(), 0);
    EXPECT_EQ(editor.dlg.GetLimits().GetCount(), 0);
    EXPECT_EQ(editor.enabled(), (std::vector<bool>{true, false, false, false, true, true, true}));
}

TEST(SFLimitsEdit, AMaximumBelowTheMinimumOrAMinimumAboveTheMaximumAsksToExchangeThem)
{
    const QString maxQuestion = QStringLiteral("Max value is less than Min. \nExchange them ?");
    const QString minQuestion = QStringLiteral("Min value is greater than Max. \nExchange them ?");
    const struct
    {
        int column;
        QString typed;
        int answer;
        QString question;
        double min;
        double max;
        QString minCell;
        QString maxCell;
    } cases[] = {
        {CSFLimitsEditDlg::ColumnMax, "5", MsgBox::IDYES, maxQuestion, 5, 10, "5.00", "10.00"},
        {CSFLimitsEditDlg::ColumnMax, "5", MsgBox::IDNO, maxQuestion, 10, 20, "10.00", "20.00"},
        {CSFLimitsEditDlg::ColumnMin, "30", MsgBox::IDYES, minQuestion, 20, 30, "20.00", "30.00"},
        {CSFLimitsEditDlg::ColumnMin, "30", MsgBox::IDNO, minQuestion, 10, 20, "10.00", "20.00"},
        // Within the range nothing is asked.
        {CSFLimitsEditDlg::ColumnMax, "15.5", 0, QString(), 10, 15.5, "10.00", "15.5"},
        {CSFLimitsEditDlg::ColumnMin, "-3", 0, QString(), -3, 20, "-3", "20.00"},
        // A text that is no number is no limit.
        {CSFLimitsEditDlg::ColumnMin, "abc", 0, QString(), 10, 20, "10.00", "20.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.column).arg(c.typed).arg(c.answer).toStdString());
        RecordingApp app;
        if (c.answer)
            app.boxAnswers.push_back(c.answer);
        safeLimitCollection limits;
        limits.Add(safeLimitParam(10, 20, 0, QStringLiteral("Speed"), QString()));
        LimitsEditor editor(limits);
        editor.editCell(0, c.column, c.typed);
        ASSERT_EQ(app.boxes.size(), c.question.isEmpty() ? 0u : 1u);
        if (!c.question.isEmpty()) {
            EXPECT_EQ(app.boxes[0].prompt, c.question);
            EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION));
        }
        EXPECT_EQ(editor.dlg.GetLimits().GetAt(0)->GetMin(), c.min);
        EXPECT_EQ(editor.dlg.GetLimits().GetAt(0)->GetMax(), c.max);
        EXPECT_EQ(editor.list()->GetItemText(0, CSFLimitsEditDlg::ColumnMin), c.minCell);
        EXPECT_EQ(editor.list()->GetItemText(0, CSFLimitsEditDlg::ColumnMax), c.maxCell);
        // The caller's collection is the caller's until it takes the edited one.
        EXPECT_EQ(limits.GetAt(0)->GetMax(), 20);
    }
}

TEST(SFLimitsEdit, TextsUnitsAndDeviationAreEditedInPlace)
{
    RecordingApp app;
    LimitsEditor editor(driveLimits());
    editor.editCell(0, CSFLimitsEditDlg::ColumnParameter, QStringLiteral("Safely limited speed"));
    editor.editCell(0, CSFLimitsEditDlg::ColumnUnits, QStringLiteral("rpm."));
    editor.editCell(0, CSFLimitsEditDlg::ColumnDeviation, QStringLiteral("2.5"));
    EXPECT_EQ(editor.row(0), (QStringList{"Safely limited speed", "rpm.", "250.00", "0.00", "2.5"}));
    EXPECT_EQ(described(editor.dlg.GetLimits())[0], QStringLiteral("Safely limited speed|rpm.|0|250|2.5"));
    EXPECT_EQ(editor.dlg.UnitsEditor()->count(), 14);
    EXPECT_EQ(editor.dlg.UnitsEditor()->itemText(13), QStringLiteral("rpm."));
}

TEST(SFLimitsEdit, ExportWritesTheGoldenXMLThatImportReadsBack)
{
    RecordingApp app;
    QTemporaryDir folder;
    const QString golden = testDataPath(QStringLiteral("riskui/sf-limits.xml"));
    {
        LimitsEditor editor(driveLimits());
        editor.dlg.SetDefaultNameForExport(QStringLiteral("Drive: SLS/1_Params"));
        editor.files.saveFile = folder.filePath(QStringLiteral("limits.xml"));
        editor.button(1572)->click();
        // The proposal is a file name, whatever the function is called.
        ASSERT_EQ(editor.files.saveFileRequests.size(), 1);
        EXPECT_TRUE(editor.files.saveFileRequests[0].startsWith(QStringLiteral("Drive  SLS-1_Params|*.xml|")));
        EXPECT_TRUE(app.boxes.empty());
        EXPECT_EQ(fileBytes(editor.files.saveFile), fileBytes(golden));
    }
    safeLimitCollection caller;
    caller.Add(safeLimitParam(1, 2, 0, QStringLiteral("Old"), QString()));
    LimitsEditor editor(caller);
    editor.files.openFile = golden;
    editor.button(1573)->click();
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(described(editor.dlg.GetLimits()), described(driveLimits()));
    EXPECT_EQ(editor.row(1), (QStringList{"Position <end>", "deg.", "90.00", "-12.50", "0.00"}));
    EXPECT_EQ(described(caller), QStringList{QStringLiteral("Old||1|2|0")});
}

TEST(SFLimitsEdit, AFileThatCannotBeReadOrWrittenChangesNothing)
{
    RecordingApp app;
    QTemporaryDir folder;
    const QByteArray golden = fileBytes(testDataPath(QStringLiteral("riskui/sf-limits.xml")));
    ASSERT_FALSE(golden.isEmpty());
    const struct
    {
        const char* name;
        QByteArray bytes;
    } damaged[] = {
        {"cut.xml", golden.left(golden.size() * 2 / 3)},
        {"other-root.xml", QByteArray("<?xml version=\"1.0\"?><userDefHRN></userDefHRN>")},
        {"text.xml", QByteArray("not xml at all")},
    };
    for (const auto& file : damaged) {
        SCOPED_TRACE(file.name);
        app.boxes.clear();
        LimitsEditor editor(driveLimits());
        editor.files.openFile = writeFileBytes(folder.path(), QString::fromLatin1(file.name), file.bytes);
        ASSERT_FALSE(editor.files.openFile.isEmpty());
        editor.button(1573)->click();
        ASSERT_EQ(app.boxes.size(), 1u);
        EXPECT_EQ(app.boxes[0].prompt, LoadErrorText);
        EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONERROR));
        EXPECT_EQ(described(editor.dlg.GetLimits()), described(driveLimits()));
        EXPECT_EQ(editor.list()->GetItemCount(), 2);
    }

    app.boxes.clear();
    LimitsEditor editor(driveLimits());
    editor.files.saveFile = folder.filePath(QStringLiteral("missing/limits.xml"));
    editor.button(1572)->click();
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("ERROR: Could not save XML file."));
    EXPECT_FALSE(QFile::exists(editor.files.saveFile));
    // Cancel in the file dialogs does nothing.
    editor.files.saveFile.clear();
    editor.files.openFile.clear();
    editor.button(1572)->click();
    editor.button(1573)->click();
    EXPECT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(editor.list()->GetItemCount(), 2);
}

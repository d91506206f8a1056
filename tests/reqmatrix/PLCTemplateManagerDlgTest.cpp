#include "AppServicesFixture.h"
#include "controls/CListCtrlEx.h"
#include "controls/IBrowseDialogs.h"
#include "layout/libraries/CXMLPLCParamManager.h"
#include "modules/reqmatrix/dialogs/CPLCTemplateManagerDlg.h"
#include "platform/CppSQLite3DB.h"
#include "platform/MessageBoxStyles.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>

using LayoutMatrixUI::CPLCTemplateManagerDlg;

namespace PLCTemplateManagerDlgTest {

// The file dialogs answer from a queue and keep what they were asked.
struct ScriptedFiles : CustomUICtrls::IBrowseDialogs
{
    std::deque<QString> answers;
    std::vector<FileRequest> requests;

    QString AskOpenFile(QWidget*, const FileRequest& request) override { return next(request); }
    QString AskSaveFile(QWidget*, const FileRequest& request) override { return next(request); }
    QString AskFolder(QWidget*, const QString&, const QString&) override { return {}; }
    QString AskComputer(QWidget*, const QString&) override { return {}; }

private:
    QString next(const FileRequest& request)
    {
        requests.push_back(request);
        if (answers.empty())
            return {};
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// The language database lists, among others, "Switch" (type 1, an input) and "Contactor"
// (type 2, an output) for the mapping, the contactor first. The PLC has input parameters 1
// and 2 and feedback parameter 10. English and Deutsch are the program's languages.
class PLCMappingTool : public AppServicesFixture
{
protected:
    static constexpr int SwitchType = 1;
    static constexpr int ContactorType = 2;

    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        // The program's own lookup translates the list headers and the file messages.
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "INSERT INTO [RODEDEZAV_UI_EN] VALUES ('COL_VAL', 'Setting');"
                            "CREATE TABLE [CHECKMATRIX_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        ASSERT_TRUE(folder.isValid());
        const QString users = folder.filePath(QStringLiteral("users.sqlite"));
        {
            CppSQLite3DB db;
            db.open(users);
            db.execDML(QStringLiteral("CREATE TABLE Usuarios (Usuario TEXT);"
                                      "CREATE TABLE Idiomas (Id INTEGER, Descripcion TEXT, Code TEXT, RTFId INTEGER,"
                                      " CodePage INTEGER);"
                                      "INSERT INTO Idiomas VALUES (9, 'English', 'EN', 1033, 1252);"
                                      "INSERT INTO Idiomas VALUES (10, 'Deutsch', 'DE', 1031, 1252);"));
        }
        ASSERT_EQ(host->GetUsersDb().Open(users), 1);
        CustomUICtrls::IBrowseDialogs::Install(&files);
    }
    void TearDown() override { CustomUICtrls::IBrowseDialogs::Install(nullptr); }

    // A tool over the PLC's parameters, opened.
    std::unique_ptr<CPLCTemplateManagerDlg> open(const CPLCTemplateManagerDlg::ParamMap& inputs,
                                                 const CPLCTemplateManagerDlg::ParamMap& feedbacks)
    {
        auto tool = std::make_unique<CPLCTemplateManagerDlg>();
        tool->SetParamDefinitions(inputs, feedbacks);
        tool->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tool.get()));
        return tool;
    }
    std::unique_ptr<CPLCTemplateManagerDlg> open() { return open(plcInputs, plcFeedbacks); }
    static void selectType(CPLCTemplateManagerDlg& tool, int type)
    {
        QListWidget* types = tool.GetElementList();
        for (int row = 0; row < types->count(); ++row)
            if (types->item(row)->data(Qt::UserRole).toInt() == type)
                types->setCurrentRow(row);
        ASSERT_EQ(tool.SelectedType(), type);
    }

    // The user types the value into the row's value cell and ends the editing with the key.
    static void typeValue(CustomUICtrls::CListCtrlEx* list, int row, const QString& text, Qt::Key end = Qt::Key_Return)
    {
        ASSERT_TRUE(list->DisplayEditor(row, CPLCTemplateManagerDlg::ColumnValue));
        auto* editor = qobject_cast<QLineEdit*>(list->GetEditor());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->selectedText(), list->GetItemText(row, CPLCTemplateManagerDlg::ColumnValue));
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, end);
    }
    static QStringList values(const CustomUICtrls::CListCtrlEx* list)
    {
        QStringList shown;
        for (int row = 0; row < list->GetItemCount(); ++row)
            shown << list->GetItemText(row, CPLCTemplateManagerDlg::ColumnValue);
        return shown;
    }
    static QLineEdit* field(CPLCTemplateManagerDlg& tool, int id)
    {
        return tool.findChild<QLineEdit*>(QString::number(id));
    }
    static QRadioButton* option(CPLCTemplateManagerDlg& tool, int id)
    {
        return tool.findChild<QRadioButton*>(QString::number(id));
    }

    const CPLCTemplateManagerDlg::ParamMap plcInputs{{1, QStringLiteral("Input address")}, {2, QStringLiteral("Test pulse")}};
    const CPLCTemplateManagerDlg::ParamMap plcFeedbacks{{10, QStringLiteral("Feedback address")}};
    QTemporaryDir folder;
    ScriptedFiles files;
};

TEST_F(PLCMappingTool, ListsTheTypesAndTheParametersUnmapped)
{
    auto tool = open();
    EXPECT_EQ(tool->windowTitle(), QStringLiteral("Element PLC parameters mapping tool"));
    ASSERT_GE(tool->GetElementList()->count(), 2);
    EXPECT_EQ(tool->GetElementList()->item(0)->text(), QStringLiteral("Contactor"));
    EXPECT_EQ(tool->GetElementList()->currentRow(), 0);
    EXPECT_EQ(tool->SelectedType(), ContactorType);
    EXPECT_EQ(tool->GetInputList()->GetItemText(1, CPLCTemplateManagerDlg::ColumnParameter), QStringLiteral("Test pulse"));
    EXPECT_EQ(tool->GetFeedbackList()->GetColumnHeading(CPLCTemplateManagerDlg::ColumnValue), QStringLiteral("Setting"));
    EXPECT_EQ(tool->GetFeedbackList()->GetColumnHeading(CPLCTemplateManagerDlg::ColumnParameter), QStringLiteral("Parameter"));
    EXPECT_EQ(tool->GetInputList()->GetItemData(1), 2u);
    EXPECT_EQ(values(tool->GetInputList()), (QStringList{"-", "-"}));
    EXPECT_EQ(values(tool->GetFeedbackList()), QStringList{"-"});
    EXPECT_FALSE(tool->GetOkButton()->isEnabled()) << "nothing mapped yet";
    EXPECT_TRUE(tool->GetFeedbackList()->isEnabled());
    selectType(*tool, SwitchType);
    EXPECT_FALSE(tool->GetFeedbackList()->isEnabled()) << "a switch gives no feedback";
    EXPECT_EQ(tool->findChild<QComboBox*>(QString::number(CPLCTemplateManagerDlg::IDC_LANGUAGE))->count(), 2);
}

TEST_F(PLCMappingTool, AValueTypedForATypeCreatesItsEntryAndEnablesApply)
{
    auto tool = open();
    selectType(*tool, SwitchType);
    typeValue(tool->GetInputList(), 1, QStringLiteral("I0.1"));
    EXPECT_EQ(values(tool->GetInputList()), (QStringList{"-", "I0.1"}));
    LayoutMatrixSpace::XMLElementPLCParams entry;
    ASSERT_TRUE(tool->GetTemplate().Get(1, entry));
    EXPECT_EQ(entry.GetInputParams(), (CPLCTemplateManagerDlg::ParamMap{{2, QStringLiteral("I0.1")}}))
        << "kept by parameter number";
    EXPECT_TRUE(tool->GetOkButton()->isEnabled());

    typeValue(tool->GetInputList(), 0, QStringLiteral("dropped"), Qt::Key_Escape);
    EXPECT_EQ(values(tool->GetInputList()), (QStringList{"-", "I0.1"})) << "Escape drops the typed text";
    EXPECT_TRUE(tool->isVisible()) << "and closes nothing";

    selectType(*tool, ContactorType);
    EXPECT_EQ(values(tool->GetInputList()), (QStringList{"-", "-"})) << "the contactor has no mapping";
    selectType(*tool, SwitchType);
    EXPECT_EQ(values(tool->GetInputList()), (QStringList{"-", "I0.1"}));

    typeValue(tool->GetInputList(), 1, QString());
    EXPECT_EQ(values(tool->GetInputList()), (QStringList{"-", "-"})) << "an emptied value is no value";
    EXPECT_FALSE(tool->GetOkButton()->isEnabled());
}

TEST_F(PLCMappingTool, WithoutFeedbackParametersApplyStaysDisabled)
{
    auto tool = open(plcInputs, {});
    EXPECT_EQ(tool->GetFeedbackList()->GetItemCount(), 0);
    typeValue(tool->GetInputList(), 0, QStringLiteral("I0.0"));
    EXPECT_FALSE(tool->GetOkButton()->isEnabled());
}

TEST_F(PLCMappingTool, TheOverwriteOptionBelongsToEachType)
{
    auto tool = open();
    selectType(*tool, SwitchType);
    EXPECT_TRUE(option(*tool, CPLCTemplateManagerDlg::IDC_KEEP)->isChecked());
    option(*tool, CPLCTemplateManagerDlg::IDC_OVERWRITE)->click();
    selectType(*tool, ContactorType);
    EXPECT_TRUE(option(*tool, CPLCTemplateManagerDlg::IDC_KEEP)->isChecked());
    selectType(*tool, SwitchType);
    EXPECT_TRUE(option(*tool, CPLCTemplateManagerDlg::IDC_OVERWRITE)->isChecked());
    LayoutMatrixSpace::XMLElementPLCParams entry;
    ASSERT_TRUE(tool->GetTemplate().Get(1, entry));
    EXPECT_EQ(entry.IsOverwriteOldData(), 1);
    EXPECT_FALSE(tool->GetOkButton()->isEnabled()) << "an option alone maps nothing";
}

TEST_F(PLCMappingTool, ASavedTemplateLoadsBackIntoAnotherTool)
{
    const QString path = folder.filePath(QStringLiteral("line.xml"));
    {
        auto tool = open();
        selectType(*tool, SwitchType);
        typeValue(tool->GetInputList(), 0, QStringLiteral("I0.0"));
        selectType(*tool, ContactorType);
        typeValue(tool->GetFeedbackList(), 0, QStringLiteral("Q1.0"));
        tool->findChild<QComboBox*>(QString::number(CPLCTemplateManagerDlg::IDC_LANGUAGE))->setCurrentIndex(0);
        field(*tool, CPLCTemplateManagerDlg::IDC_NAME)->setText(QStringLiteral("Line"));
        field(*tool, CPLCTemplateManagerDlg::IDC_MANUFACTURER)->setText(QStringLiteral("Acme/Ltd"));
        files.answers = {path};
        tool->OnSave();
        ASSERT_EQ(files.requests.size(), 1u);
        EXPECT_TRUE(files.requests[0].initialDirectory.endsWith(QStringLiteral("/Line_Acme-Ltd")))
            << files.requests[0].initialDirectory.toStdString();
        EXPECT_EQ(files.requests[0].defaultExtension, QStringLiteral("xml"));
        EXPECT_TRUE(host->boxes.empty());
    }
    auto loaded = open();
    files.answers = {path};
    loaded->OnLoad();
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(field(*loaded, CPLCTemplateManagerDlg::IDC_NAME)->text(), QStringLiteral("Line"));
    EXPECT_EQ(field(*loaded, CPLCTemplateManagerDlg::IDC_MANUFACTURER)->text(), QStringLiteral("Acme/Ltd"));
    EXPECT_EQ(loaded->findChild<QComboBox*>(QString::number(CPLCTemplateManagerDlg::IDC_LANGUAGE))->currentText(),
              QStringLiteral("Deutsch"));
    selectType(*loaded, SwitchType);
    EXPECT_EQ(values(loaded->GetInputList()), (QStringList{"I0.0", "-"}));
    selectType(*loaded, ContactorType);
    EXPECT_EQ(values(loaded->GetFeedbackList()), QStringList{"Q1.0"});
    EXPECT_TRUE(loaded->GetOkButton()->isEnabled());
    EXPECT_EQ(loaded->GetTemplate().GetCountOfDefinedTypes(), 2);
}

TEST_F(PLCMappingTool, AnotherPLCsTemplateIsRefusedAndEmptied)
{
    const QString path = folder.filePath(QStringLiteral("other.xml"));
    {
        auto other = open({{1, QStringLiteral("Other input")}}, plcFeedbacks);
        typeValue(other->GetInputList(), 0, QStringLiteral("X1"));
        field(*other, CPLCTemplateManagerDlg::IDC_NAME)->setText(QStringLiteral("Other"));
        files.answers = {path};
        other->OnSave();
    }
    auto tool = open();
    field(*tool, CPLCTemplateManagerDlg::IDC_NAME)->setText(QStringLiteral("Mine"));
    files.answers = {path};
    tool->OnLoad();
    ASSERT_EQ(host->prompts(), std::vector<QString>{QStringLiteral(
                                   "The template does not match the current PLC parameters, the selected file is for another PLC.")});
    EXPECT_EQ(host->boxes.front().style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));
    EXPECT_TRUE(field(*tool, CPLCTemplateManagerDlg::IDC_NAME)->text().isEmpty());
    EXPECT_TRUE(field(*tool, CPLCTemplateManagerDlg::IDC_MANUFACTURER)->text().isEmpty());
    EXPECT_TRUE(tool->findChild<QComboBox*>(QString::number(CPLCTemplateManagerDlg::IDC_LANGUAGE))->currentText().isEmpty());
    EXPECT_EQ(values(tool->GetInputList()), (QStringList{"-", "-"}));
    EXPECT_EQ(tool->GetTemplate().GetCountOfDefinedTypes(), 0);
    EXPECT_FALSE(tool->GetOkButton()->isEnabled());
}

TEST_F(PLCMappingTool, AnUnreadableFileChangesNothing)
{
    const QString path = folder.filePath(QStringLiteral("broken.xml"));
    QFile broken(path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<CXMLPLCParamManager><Records>");
    broken.close();
    auto tool = open();
    typeValue(tool->GetInputList(), 0, QStringLiteral("I0.0"));
    field(*tool, CPLCTemplateManagerDlg::IDC_NAME)->setText(QStringLiteral("Kept"));
    files.answers = {path};
    tool->OnLoad();
    ASSERT_EQ(host->prompts(),
              std::vector<QString>{QStringLiteral("ERROR: Could not load validation XML file or format is Invalid.")});
    EXPECT_EQ(host->boxes.front().style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONERROR));
    EXPECT_EQ(field(*tool, CPLCTemplateManagerDlg::IDC_NAME)->text(), QStringLiteral("Kept"));
    EXPECT_EQ(values(tool->GetInputList()), (QStringList{"I0.0", "-"}));
    EXPECT_TRUE(tool->GetOkButton()->isEnabled());

    files.answers = {folder.filePath(QStringLiteral("missing/folder/x.xml"))};
    tool->OnSave();
    EXPECT_EQ(host->prompts().back(), QStringLiteral("ERROR: Could not save validations XML file."));
}

TEST_F(PLCMappingTool, ApplyHandsTheTemplateOverAndEnterOrEscapeCloseNothing)
{
    auto tool = open();
    QTest::keyClick(tool.get(), Qt::Key_Return);
    QTest::keyClick(tool.get(), Qt::Key_Escape);
    EXPECT_TRUE(tool->isVisible());
    tool->accept();
    EXPECT_TRUE(tool->isVisible()) << "nothing mapped: Apply keeps the tool open";

    typeValue(tool->GetInputList(), 0, QStringLiteral("I0.0"));
    field(*tool, CPLCTemplateManagerDlg::IDC_NAME)->setText(QStringLiteral("Press line"));
    tool->GetOkButton()->click();
    EXPECT_FALSE(tool->isVisible());
    EXPECT_EQ(tool->result(), QDialog::Accepted);
    EXPECT_EQ(tool->GetTemplate().GetLibraryName(), QStringLiteral("Press line"));
    EXPECT_EQ(tool->GetTemplate().GetParamDescriptions().GetInputParams(), plcInputs);
    EXPECT_EQ(tool->GetTemplate().GetParamDescriptions().GetOutputParams(), plcFeedbacks);
}

} // namespace PLCTemplateManagerDlgTest

#include "DocumentLayoutBuilder.h"
#include "../document/DocumentTestHost.h"
#include "../layout/ValidationTestSupport.h"
#include "AppServicesFixture.h"
#include "NextModalDialog.h"
#include "../udmmanager/CancellingManagerDialogs.h"
#include "app/CDeviceEditorHost.h"
#include "app/CMainFrame.h"
#include "app/dbUserData.h"
#include "controls/CInputDlg.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "controls/IBrowseDialogs.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layoutui/CEMSDeviceEditDlg.h"
#include "layoutui/CElementValidationsDlg.h"
#include "layoutui/CLayoutViewBasic.h"
#include "layoutui/CValidationTestGrid.h"
#include "layout/libraries/CXMLValidations.h"
#include "productdb/CValidationsDb.h"
#include "riskui/measures/CValidationsManagerDlg.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>

#include <optional>
#include <utility>

#include <gtest/gtest.h>

using namespace ValidationTest;
using LayoutMatrixUI::CElementValidationsDlg;
using LayoutMatrixUI::CValidationTestGrid;

namespace {

// Answers the save chooser with a path and notes what it was asked.
struct CtpSaveChooser : CustomUICtrls::IBrowseDialogs
{
    QString answer;
    FileRequest asked;
    QString AskOpenFile(QWidget*, const FileRequest&) override { return {}; }
    QString AskSaveFile(QWidget*, const FileRequest& request) override
    {
        asked = request;
        return answer;
    }
    QString AskFolder(QWidget*, const QString&, const QString&) override { return {}; }
    QString AskComputer(QWidget*, const QString&) override { return {}; }
};

// A layout of a door switch with the tests 3 and 7, a contactor with one test, a lamp without
// tests and a container holding a valve with two tests, on a project the user may edit, with
// a layout view over it.
class ElementValidations : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        insert("RODEDEZAV_UI", {{"FILE_FILTER_CTP", "Validation templates (*.ctp)|*.ctp||"}});
        logOnEditor();
        host->SetTPLPath(dir.path());
        CustomUICtrls::IBrowseDialogs::Install(&files);

        doorSwitch = &layout.place<LayoutMatrixSpace::CLayoutInputElement>(1000, FixtureTypes::Input);
        doorSwitch->SetDescription(QStringLiteral("Door/switch"));
        doorSwitch->GetValidationParams().push_back(makeTest(3, ValidationParam::Normal, "Open the door"));
        doorSwitch->GetValidationParams().push_back(makeTest(7, ValidationParam::IOCheck, "Wiring"));
        contactor = &layout.place<LayoutMatrixSpace::CLayoutOutputElement>(2000, FixtureTypes::Output);
        contactor->SetDescription(QStringLiteral("Main contactor"));
        contactor->GetValidationParams().push_back(makeTest(1, ValidationParam::Abnormal, "Weld"));
        layout.place<LayoutMatrixSpace::CLayoutOutputElement>(2001, FixtureTypes::Output);
        auto& cabinet = layout.place<LayoutMatrixSpace::CLayoutContainer>(7000, FixtureTypes::Container);
        valve = &layout.place<LayoutMatrixSpace::CLayoutOutputElement>(2002, FixtureTypes::Output, &cabinet);
        valve->GetValidationParams() = threeTests();
        view.SetDocument(&document);
        dialog.SetLayoutView(&view);
        dialog.SetDocument(&document);
    }
    void TearDown() override { CustomUICtrls::IBrowseDialogs::Install(nullptr); }

    void open(const LayoutMatrixSpace::CLayoutElement* element)
    {
        ASSERT_TRUE(dialog.SetElement(element));
        dialog.OnInitDialog();
    }
    QStringList column(int index) const
    {
        QStringList texts;
        const CValidationTestGrid& grid = *dialog.GetGrid();
        for (int row = 0; row < grid.rowCount(); ++row)
            texts << grid.item(row, index)->text();
        return texts;
    }
    QStringList copySources() const
    {
        QStringList texts;
        for (int item = 0; item < dialog.GetCopySources()->count(); ++item)
            texts << dialog.GetCopySources()->itemText(item);
        return texts;
    }
    bool optionEnabled(int command) const
    {
        for (const QAction* action : dialog.GetOptionsMenu()->actions())
            if (!action->isSeparator() && action->data().toInt() == command)
                return action->isEnabled();
        ADD_FAILURE() << "no option " << command;
        return false;
    }
    void selectRow(int row) const
    {
        dialog.GetGrid()->clearSelection();
        dialog.GetGrid()->setRangeSelected(QTableWidgetSelectionRange(row, 0, row, 3), true);
    }
    QString path(const char* name) const { return QDir(dir.path()).filePath(QLatin1String(name)); }
    static QByteArray bytesOf(const QString& file)
    {
        QFile read(file);
        EXPECT_TRUE(read.open(QIODevice::ReadOnly)) << file.toStdString();
        return read.readAll();
    }

    CtpSaveChooser files;
    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    LayoutMatrixUI::CLayoutViewBasic view;
    LayoutMatrixSpace::CLayoutInputElement* doorSwitch = nullptr;
    LayoutMatrixSpace::CLayoutOutputElement* contactor = nullptr;
    LayoutMatrixSpace::CLayoutOutputElement* valve = nullptr;
    CElementValidationsDlg dialog;
};

TEST_F(ElementValidations, ShowsTheTestsAsStoredAndAddsAfterTheHighestNumber)
{
    open(doorSwitch);
    EXPECT_EQ(dialog.windowTitle(), "Element Validation Configuration");
    const CValidationTestGrid& grid = *dialog.GetGrid();
    QStringList headers;
    for (int index = 0; index < grid.columnCount(); ++index)
        headers << grid.horizontalHeaderItem(index)->text();
    EXPECT_EQ(headers, (QStringList{"Test Number", "Type", "Functional Description", "Method"}));
    EXPECT_EQ(column(CValidationTestGrid::ColumnNumber), (QStringList{"3", "7"}));
    EXPECT_EQ(column(CValidationTestGrid::ColumnType), (QStringList{"Normal", "IO-Check"}));
    EXPECT_EQ(qobject_cast<QComboBox*>(grid.cellWidget(1, CValidationTestGrid::ColumnType))->currentIndex(), 2);
    EXPECT_FALSE(dialog.GetDeleteButton()->isEnabled()) << "nothing selected";

    dialog.OnAddNew();
    EXPECT_EQ(column(CValidationTestGrid::ColumnNumber), (QStringList{"3", "7", "8"}));
    EXPECT_EQ(column(CValidationTestGrid::ColumnType).last(), "Abnormal");
    EXPECT_EQ(doorSwitch->GetValidationParams().size(), 2u) << "the dialog works on a copy";

    const LayoutMatrixSpace::CValidableElement none;
    ASSERT_TRUE(dialog.SetElement(contactor, &none));
    dialog.PopulateGrid();
    EXPECT_FALSE(optionEnabled(CElementValidationsDlg::SaveConfig)) << "no tests to save";
    dialog.OnAddNew();
    EXPECT_EQ(column(CValidationTestGrid::ColumnNumber), QStringList{"1"});
    EXPECT_TRUE(optionEnabled(CElementValidationsDlg::SaveConfig));
}

TEST_F(ElementValidations, DeletingRenumbersTheTestsLeft)
{
    open(valve);
    selectRow(1);
    EXPECT_TRUE(dialog.GetDeleteButton()->isEnabled());
    dialog.OnDelete();
    EXPECT_EQ(column(CValidationTestGrid::ColumnNumber), (QStringList{"1", "2"}));
    EXPECT_EQ(column(CValidationTestGrid::ColumnDescription),
              (QStringList{"Open the door while running", "Input wiring"}));
}

TEST_F(ElementValidations, TypesAndTextsAreEditedInTheGridWithinTheirLengths)
{
    open(doorSwitch);
    dialog.GetGrid()->OnTypeChosen(0, 0);
    EXPECT_EQ(dialog.GetValidationTests()[0]->GetType(), ValidationParam::Abnormal);
    dialog.GetGrid()->OnTypeChosen(0, 3);
    EXPECT_EQ(dialog.GetValidationTests()[0]->GetType(), ValidationParam::Abnormal) << "no such type";

    // A paste past the field's limit is refused whole; one of the limit's length is taken.
    const auto typeIn = [this](int column, int limit, const char* prompt) {
        NextModalDialog<CustomUICtrls::CInputDlg> answer([&](CustomUICtrls::CInputDlg& input) {
            EXPECT_EQ(input.windowTitle(), QLatin1String(prompt));
            auto* field = input.findChild<QPlainTextEdit*>(QStringLiteral("1493"));
            const QString before = field->toPlainText();
            field->setPlainText(QString(limit + 1, QLatin1Char('x')));
            EXPECT_EQ(field->toPlainText(), before);
            field->setPlainText(QString(limit, QLatin1Char('x')));
            input.accept();
        });
        EXPECT_TRUE(dialog.GetGrid()->OnCellClick(1, column));
    };
    typeIn(CValidationTestGrid::ColumnDescription, 128, "Enter description:");
    typeIn(CValidationTestGrid::ColumnMethod, 512, "Enter comments:");
    EXPECT_EQ(dialog.GetValidationTests()[1]->GetDescription().size(), 128);
    EXPECT_EQ(dialog.GetValidationTests()[1]->GetMethod().size(), 512);
    EXPECT_EQ(column(CValidationTestGrid::ColumnMethod)[1].size(), 512);
    EXPECT_FALSE(dialog.GetGrid()->OnCellClick(1, CValidationTestGrid::ColumnNumber)) << "numbers are not typed";
}

TEST_F(ElementValidations, DuplicatedNumbersKeepTheDialogOpen)
{
    doorSwitch->GetValidationParams()[1]->SetTestNum(3);
    open(doorSwitch);
    dialog.open();
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt,
              "Warning: there are duplicated test numbers in the validation, you should correct this");
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_OK));

    dialog.OnAddNew();
    selectRow(0);
    dialog.OnDelete();
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << "renumbered after the deletion";
}

TEST_F(ElementValidations, CopySourcesAreTheOtherElementsWithTestsAndReplaceAfterYes)
{
    open(doorSwitch);
    EXPECT_EQ(copySources(), (QStringList{"2000-Main contactor", "7000.2002"}))
        << "neither the element edited nor one without tests; a contained element by its sub-tag";
    host->boxAnswers = {MsgBox::IDNO};
    dialog.OnCopyFrom(1);
    EXPECT_EQ(column(CValidationTestGrid::ColumnNumber), (QStringList{"3", "7"}));
    host->boxAnswers = {MsgBox::IDYES};
    dialog.OnCopyFrom(1);
    EXPECT_EQ(column(CValidationTestGrid::ColumnNumber), (QStringList{"5", "9", "2"}));
    // The other element's results and notes stay with it.
    EXPECT_TRUE(sameLists(dialog.GetValidationTests(), untested(valve->GetValidationParams())));
    EXPECT_TRUE(sameLists(valve->GetValidationParams(), threeTests()));
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes[0].prompt, "Are you sure you want to replace current element validation configuration?");
    EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION));

    CElementValidationsDlg withoutView;
    withoutView.SetLayoutView(nullptr);
    ASSERT_TRUE(withoutView.SetElement(doorSwitch));
    EXPECT_EQ(withoutView.PopulateCopySources(), 0) << "no layout view is active";
}

// The file's results are those of the element that saved it: the tests come in untested.
TEST_F(ElementValidations, AConfigurationFileLoadsUntestedAndIsSavedBackSo)
{
    LayoutMatrixSpace::CValidableElement written;
    written.GetValidationParams() = threeTests();
    const QString original = path("original.ctp");
    ASSERT_EQ(host->SaveElementValidation(written, original), 1);
    LayoutMatrixSpace::CValidableElement definitions;
    definitions.GetValidationParams() = untested(threeTests());
    const QString expected = path("definitions.ctp");
    ASSERT_EQ(host->SaveElementValidation(definitions, expected), 1);

    open(doorSwitch);
    host->openPath = original;
    dialog.OnOptionCommand(CElementValidationsDlg::LoadConfig);
    EXPECT_EQ(column(CValidationTestGrid::ColumnNumber), (QStringList{"5", "9", "2"}));

    files.answer = path("again.ctp");
    dialog.OnOptionCommand(CElementValidationsDlg::SaveConfig);
    EXPECT_EQ(files.asked.initialDirectory, path("Door-switch"));
    EXPECT_EQ(files.asked.defaultExtension, "ctp");
    EXPECT_EQ(files.asked.filter, "Validation templates (*.ctp)|*.ctp||");
    EXPECT_EQ(bytesOf(files.answer), bytesOf(expected));

    QByteArray truncated = bytesOf(original);
    truncated.chop(7);
    QFile damaged(path("damaged.ctp"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(truncated);
    damaged.close();
    host->boxes.clear();
    dialog.OnAddNew();
    host->openPath = damaged.fileName();
    dialog.OnOptionCommand(CElementValidationsDlg::LoadConfig);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, "ERROR: Could not load template file.");
    EXPECT_EQ(column(CValidationTestGrid::ColumnNumber), (QStringList{"5", "9", "2", "10"})) << "the list as it was";
}

TEST_F(ElementValidations, TestsChosenInTheValidationsDatabaseAreAppended)
{
    // "Switch" (type 1) is a type the language names, so the manager lists its tests.
    MyDAODatabases::CValidationsDb& database = host->GetValidationDb();
    const QString file = path("tests.sqlite");
    ASSERT_EQ(MyDAODatabases::CValidationsDb::Create(file), 1);
    ASSERT_EQ(database.Open(file), 1);
    for (MyDAODatabases::valdata test : {MyDAODatabases::valdata{1, 0, 2, QStringLiteral("Wiring"), QStringLiteral("Meter")},
                                         MyDAODatabases::valdata{1, 0, 9, QStringLiteral("Odd"), QStringLiteral("Look")}})
        ASSERT_EQ(database.AddValidation(&test), 1);

    open(doorSwitch);
    {
        NextModalDialog<RiskAssessmentUI::CValidationsManagerDlg> answer([](RiskAssessmentUI::CValidationsManagerDlg& manager) {
            for (int row = 0; row < manager.ValidationList()->GetItemCount(); ++row)
                manager.ValidationList()->SelectItem(row, true);
            manager.OnBnClickedOk();
        });
        dialog.OnOptionCommand(CElementValidationsDlg::AddFromDatabase);
    }
    database.Close();
    ASSERT_EQ(dialog.GetValidationTests().size(), 4u);
    const ValidationParam& wiring = *dialog.GetValidationTests()[2];
    EXPECT_EQ(wiring.GetTestNum(), 1);
    EXPECT_EQ(wiring.GetType(), ValidationParam::IOCheck);
    EXPECT_EQ(wiring.GetMethod(), "Meter") << "the comments become the method";
    EXPECT_EQ(dialog.GetValidationTests()[3]->GetType(), ValidationParam::Abnormal) << "an unknown type";
    EXPECT_EQ(dialog.GetGrid()->rowCount(), 4);
}

// Picks the template and type of the answer in the validation template chooser, noting what
// the chooser was opened with; no answer cancels.
struct TemplateChooser : CancellingManagerDialogs
{
    std::optional<ValidationsChoice> answer;
    std::vector<std::pair<elementDbTypes, int>> asked;
    int RunValidations(QWidget*, const QString&, elementDbTypes type, int mode, ValidationsChoice& chosen) override
    {
        asked.emplace_back(type, mode);
        if (!answer)
            return MsgBox::IDCANCEL;
        chosen = *answer;
        return MsgBox::IDOK;
    }
};

TEST_F(ElementValidations, TheTemplateChosenInTheTemplateManagerReplacesTheTests)
{
    auto validations = std::make_unique<LayoutMatrixSpace::CXMLValidations>(QStringLiteral("doors.xml"));
    ValidationParamList stored = threeTests();
    ASSERT_EQ(validations->Set(FixtureTypes::Input, stored, 1), 1);
    ASSERT_EQ(host->GetTestsValidationsManager().Add(validations), 1);
    TemplateChooser chooser;
    UniversalDbUI::IUDMManagerDialogs::Install(&chooser);
    open(doorSwitch);

    struct Case
    {
        std::optional<UniversalDbUI::IUDMManagerDialogs::ValidationsChoice> answer;
        QStringList numbers;
    };
    const QStringList own{"3", "7"};
    for (const Case& c : {Case{std::nullopt, own}, Case{{{QStringLiteral("other.xml"), FixtureTypes::Input}}, own},
                          Case{{{QStringLiteral("doors.xml"), FixtureTypes::Output}}, own},
                          Case{{{QStringLiteral("doors.xml"), FixtureTypes::Input}}, {"5", "9", "2"}}}) {
        chooser.answer = c.answer;
        dialog.OnOptionCommand(CElementValidationsDlg::FromTemplateManager);
        EXPECT_EQ(column(0), c.numbers) << (c.answer ? c.answer->templateFile.toStdString() : "cancelled");
    }
    UniversalDbUI::IUDMManagerDialogs::Install(nullptr);
    EXPECT_EQ(chooser.asked.size(), 4u);
    EXPECT_EQ(chooser.asked.front(), std::make_pair(elementDbTypes(FixtureTypes::Input), 0)) << "the pick mode";
    EXPECT_EQ(dialog.GetValidationTests().size(), 3u);
    EXPECT_EQ(doorSwitch->GetValidationParams().size(), 2u) << "the element keeps its own until OK";
}

TEST_F(ElementValidations, ASaveThatFailsIsReportedAndTheDialogStays)
{
    open(doorSwitch);
    files.answer = QStringLiteral("/nonexistent-folder/tests.ctp");
    dialog.OnOptionCommand(CElementValidationsDlg::SaveConfig);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, "ERROR: Could not save validation configuration file.");
    EXPECT_EQ(dialog.result(), 0);
}

TEST_F(ElementValidations, OKHandsTheTestsToTheElementAndCancelLeavesThem)
{
    const auto run = [this](bool ok) {
        NextModalDialog<CElementValidationsDlg> answer([ok](CElementValidationsDlg& shown) {
            shown.OnAddNew();
            ok ? shown.accept() : shown.reject();
        });
        return CElementValidationsDlg::EditElementValidations(nullptr, &document, doorSwitch, &view);
    };
    EXPECT_FALSE(run(false));
    EXPECT_EQ(doorSwitch->GetValidationParams().size(), 2u);
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(run(true));
    EXPECT_EQ(doorSwitch->GetValidationParams().size(), 3u);
    EXPECT_EQ(doorSwitch->GetValidationParams().back()->GetTestNum(), 8);
    EXPECT_TRUE(document.IsModified());

    auto& bare = layout.place<LayoutMatrixSpace::CLayoutContainer>(7001, FixtureTypes::Container);
    EXPECT_FALSE(CElementValidationsDlg::EditElementValidations(nullptr, &document, &bare, &view))
        << "an element without tests opens nothing";
}

TEST_F(ElementValidations, ACertifiedProjectOrAReaderOnlyLooks)
{
    for (const bool certified : {true, false}) {
        document.GetCertificate().fingerprint[0] = certified ? 0x5A : 0;
        if (!certified) {
            dbUserData reader;
            reader.Perfil = 2;
            host->SetLoggedUser(reader, true);
        }
        CElementValidationsDlg looking;
        looking.SetDocument(&document);
        looking.SetLayoutView(&view);
        ASSERT_TRUE(looking.SetElement(doorSwitch));
        looking.OnInitDialog();
        EXPECT_FALSE(looking.GetAddButton()->isEnabled()) << certified;
        EXPECT_FALSE(looking.GetCopySources()->isEnabled()) << certified;
        EXPECT_FALSE(qobject_cast<QComboBox*>(looking.GetGrid()->cellWidget(0, 1))->isEnabled()) << certified;
        looking.OnAddNew();
        looking.GetGrid()->OnTypeChosen(0, 0);
        looking.OnCopyFrom(0);
        looking.OnOptionCommand(CElementValidationsDlg::LoadConfig);
        EXPECT_FALSE(looking.GetGrid()->OnCellClick(0, CValidationTestGrid::ColumnMethod));
        EXPECT_TRUE(sameLists(looking.GetValidationTests(), doorSwitch->GetValidationParams())) << certified;
        EXPECT_EQ(host->openDialogs, 0);

        NextModalDialog<CElementValidationsDlg> answer([](CElementValidationsDlg& shown) { shown.accept(); });
        EXPECT_FALSE(CElementValidationsDlg::EditElementValidations(nullptr, &document, doorSwitch, &view));
        EXPECT_FALSE(document.IsModified());
    }
}

TEST_F(ElementValidations, TheDeviceEditorsHostOpensTheDialogOverTheDevicesTests)
{
    CDeviceEditorHost editorHost(nullptr);
    auto& device = layout.place<LayoutMatrixSpace::CLayoutEMSElement>(1400, LayoutFixtureTypes::ESSType);
    device.GetValidationParams().push_back(makeTest(4, ValidationParam::Normal, "Two hands"));
    LayoutMatrixUI::CEMSDeviceEditDlg editor(&document, &device, nullptr);
    editor.SetHost(&editorHost);
    ASSERT_TRUE(editor.OnInitDialog());
    editor.open();
    {
        NextModalDialog<CElementValidationsDlg> answer([](CElementValidationsDlg& shown) {
            EXPECT_EQ(shown.GetValidationTests().size(), 1u);
            shown.OnAddNew();
            shown.accept();
        });
        editor.OnValidationTests();
    }
    EXPECT_TRUE(editor.isVisible()) << "the editor stays open";
    ASSERT_EQ(device.GetValidationParams().size(), 2u);
    EXPECT_EQ(device.GetValidationParams()[1]->GetTestNum(), 5);
    EXPECT_TRUE(document.IsModified());

    // Tests only looked at leave the device validated, with its comments.
    device.ValidateAll();
    device.SetTestValComment(QStringLiteral("Both hands within 0.5 s"));
    document.SetModifiedFlag(false);
    {
        NextModalDialog<CElementValidationsDlg> answer([](CElementValidationsDlg& shown) { shown.accept(); });
        editor.OnValidationTests();
    }
    EXPECT_EQ(device.GetFuncvalidation(), 1);
    EXPECT_EQ(device.GetCountOfPassedTest(), 2u);
    EXPECT_EQ(device.GetTestValComment(), QStringLiteral("Both hands within 0.5 s"));
    EXPECT_FALSE(document.IsModified());
}

} // namespace

#include "DialogControl.h"
#include "NextModalDialog.h"
#include "PopupMenuAnswer.h"
#include "ScriptedFileChooser.h"
#include "UdmManagerFixture.h"
#include "controls/CComboBoxImg.h"
#include "controls/CInputDlg.h"
#include "layout/libraries/CXMLValidationManager.h"
#include "layout/libraries/CXMLValidations.h"
#include "layoutui/CValidationTestGrid.h"
#include "productdb/ValData.h"
#include "productdb/manager/CUDMValidationsDlg.h"
#include "productdb/manager/IUDMManagerDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

using DialogControl::control;
using LayoutMatrixSpace::CXMLValidations;
using UniversalDbUI::CUDMValidationsDlg;

namespace {

constexpr elementDbTypes SwitchType = 1;
constexpr elementDbTypes ContactorType = 2;

class UdmValidations : public UdmManagerFixture
{
protected:
    void SetUp() override
    {
        UdmManagerFixture::SetUp();
        logOnEditor();
        folder = host->GetValidationsPath();
        ASSERT_FALSE(folder.isEmpty());
        ASSERT_TRUE(QDir().mkpath(folder));
    }

    // A template file with "t1", "t2", ... of each type, in the folder; the manager reloads.
    void writeTemplate(const QString& file, const std::map<elementDbTypes, int>& counts)
    {
        CXMLValidations library;
        library.SetLibraryName(file + QStringLiteral(" name"));
        library.SetManufacturer(QStringLiteral("Maker"));
        for (const auto& [type, count] : counts)
            for (int number = 1; number <= count; ++number)
                ASSERT_TRUE(library.Add(MyDAODatabases::valdata{type, number * 3, quint8(number % 3),
                                                                QStringLiteral("t%1").arg(number),
                                                                QStringLiteral("m%1").arg(number)}));
        ASSERT_TRUE(library.Save(folder + file));
        manager().LoadAllTemplates();
    }

    LayoutMatrixSpace::CXMLValidationManager& manager() { return host->GetTestsValidationsManager(); }

    // The template as its file holds it now.
    CXMLValidations stored(const QString& file) const
    {
        CXMLValidations library;
        EXPECT_TRUE(library.Open(folder + file));
        return library;
    }
    QByteArray bytes(const QString& file) const
    {
        QFile read(folder + file);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    }

    static QComboBox* libraries(CUDMValidationsDlg& dialog)
    {
        return control<QComboBox>(dialog, CUDMValidationsDlg::IDC_LIBRARY);
    }
    static CustomUICtrls::CComboBoxImg* types(CUDMValidationsDlg& dialog)
    {
        return control<CustomUICtrls::CComboBoxImg>(dialog, CUDMValidationsDlg::IDC_ELEMENTTYPE);
    }
    static void chooseType(CUDMValidationsDlg& dialog, elementDbTypes type)
    {
        const int index = types(dialog)->findData(QVariant::fromValue(qintptr(type)));
        ASSERT_GE(index, 0);
        types(dialog)->SetCurSel(index);
        dialog.OnCbnSelchangeElementType();
    }
    static std::vector<QString> descriptions(const CUDMValidationsDlg& dialog)
    {
        std::vector<QString> texts;
        for (const auto& test : dialog.GetTests())
            texts.push_back(QStringLiteral("%1 %2").arg(test->GetTestNum()).arg(test->GetDescription()));
        return texts;
    }
    static void selectRows(CUDMValidationsDlg& dialog, int first, int last)
    {
        auto* grid = dialog.GetGrid();
        grid->setRangeSelected({first, 0, last, grid->columnCount() - 1}, true);
    }

    QString folder;
};

TEST_F(UdmValidations, AnEmptyFolderOpensEmptyAndRefreshNamesTheFolder)
{
    CUDMValidationsDlg dialog({}, 0, CUDMValidationsDlg::ManagerMode);
    EXPECT_EQ(libraries(dialog)->count(), 0);
    EXPECT_EQ(types(dialog)->GetCount(), 0);
    EXPECT_EQ(dialog.GetGrid()->rowCount(), 0);
    for (int id : {CUDMValidationsDlg::IDC_NAME, CUDMValidationsDlg::IDC_MANUFACTURER, CUDMValidationsDlg::IDC_LANGUAGE,
                   CUDMValidationsDlg::IDC_ELEMENTTYPE, CUDMValidationsDlg::IDC_ADD, CUDMValidationsDlg::IDC_DELETE}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(control<QWidget>(dialog, id)->isEnabled());
    }
    dialog.OnLibraryCommand(CUDMValidationsDlg::CmdRefresh);
    EXPECT_EQ(host->prompts(), std::vector<QString>{QStringLiteral("No template files were found on folder '%1'")
                                                        .arg(QDir::toNativeSeparators(folder))});
    dialog.OnBnClickedOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetSelectedValidationId(), 0);
}

// Refresh from the Library menu names the files it could not read instead of leaving them out
// without a word.
TEST_F(UdmValidations, RefreshNamesTheTemplateFilesItCouldNotRead)
{
    writeTemplate(QStringLiteral("good.xml"), {{SwitchType, 2}});
    const std::pair<const char*, QByteArray> damaged[] = {
        {"empty.xml", QByteArray()},
        {"truncated.xml", "<?xml version=\"1.0\"?><Validations><Library"},
        {"%s text.xml", "not a library at all"},
    };
    for (const auto& [name, content] : damaged) {
        QFile file(folder + QString::fromUtf8(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }
    CUDMValidationsDlg dialog({}, 0, CUDMValidationsDlg::ManagerMode);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    PopupMenuAnswer refresh(
        [](const QAction& action) { return action.data().toInt() == CUDMValidationsDlg::CmdRefresh; });
    QTest::mouseClick(control<QPushButton>(dialog, CUDMValidationsDlg::IDC_LIBRARYMENU), Qt::LeftButton);
    QCoreApplication::processEvents();

    ASSERT_NE(refresh.shown, nullptr);
    EXPECT_EQ(host->prompts(),
              std::vector<QString>{QStringLiteral("These template files on folder '%1' could not be read and were left "
                                                  "out:\n%s text.xml\nempty.xml\ntruncated.xml")
                                       .arg(QDir::toNativeSeparators(folder))});
    ASSERT_FALSE(host->boxes.empty());
    EXPECT_EQ(host->boxes.back().style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));
    EXPECT_EQ(libraries(dialog)->count(), 1) << "the readable template stays listed";
}

TEST_F(UdmValidations, PickModePreselectsAndOffersOnlyTheTemplatesTypes)
{
    writeTemplate(QStringLiteral("a.xml"), {{SwitchType, 3}});
    writeTemplate(QStringLiteral("b.xml"), {{SwitchType, 1}, {ContactorType, 2}});
    CUDMValidationsDlg dialog(QStringLiteral("b.xml"), ContactorType, CUDMValidationsDlg::PickMode);
    EXPECT_EQ(libraries(dialog)->currentText(), "b.xml");
    ASSERT_EQ(types(dialog)->GetCount(), 2);
    std::map<qintptr, QString> offered;
    for (int index = 0; index < 2; ++index)
        offered[types(dialog)->GetItemData(index)] = types(dialog)->GetAddTxt(index);
    EXPECT_EQ(offered, (std::map<qintptr, QString>{{SwitchType, "Tests #1"}, {ContactorType, "Tests #2"}}));
    EXPECT_EQ(types(dialog)->GetItemData(types(dialog)->GetCurSel()), ContactorType);
    EXPECT_EQ(descriptions(dialog), (std::vector<QString>{"1 t1", "2 t2"}));
    EXPECT_TRUE(control<QWidget>(dialog, CUDMValidationsDlg::IDC_ADD)->isHidden());
    EXPECT_FALSE(control<QWidget>(dialog, CUDMValidationsDlg::IDC_LIBRARYMENU)->isEnabled());

    // Another template: its own types, the preselection spent.
    libraries(dialog)->setCurrentIndex(0);
    dialog.OnCbnSelchangeLibrary();
    ASSERT_EQ(types(dialog)->GetCount(), 1);
    EXPECT_EQ(types(dialog)->GetAddTxt(0), "Tests #3");
    QTest::mouseClick(control<QPushButton>(dialog, CUDMValidationsDlg::IDC_OK), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetSelectedTemplateFile(), "a.xml");
    EXPECT_EQ(dialog.GetSelectedValidationId(), SwitchType);
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(UdmValidations, DeletingAndAddingTestsNumbersThem)
{
    writeTemplate(QStringLiteral("a.xml"), {{SwitchType, 4}, {ContactorType, 7}});
    CUDMValidationsDlg dialog(QStringLiteral("a.xml"), 0, CUDMValidationsDlg::ManagerMode);
    chooseType(dialog, SwitchType);
    selectRows(dialog, 1, 2);
    dialog.OnBnClickedDeleteTests();
    EXPECT_EQ(descriptions(dialog), (std::vector<QString>{"1 t1", "2 t4"}));
    EXPECT_EQ(dialog.GetGrid()->item(1, LayoutMatrixUI::CValidationTestGrid::ColumnNumber)->text(), "2");
    EXPECT_TRUE(dialog.HasPendingChanges());

    chooseType(dialog, ContactorType);
    ASSERT_EQ(dialog.GetTests().size(), 7u);
    EXPECT_EQ(dialog.GetTests().back()->GetTestNum(), 7);
    dialog.OnBnClickedAddTest();
    ASSERT_EQ(dialog.GetTests().size(), 8u);
    EXPECT_EQ(dialog.GetTests().back()->GetTestNum(), 8);
    EXPECT_EQ(dialog.GetGrid()->rowCount(), 8);
}

TEST_F(UdmValidations, SwitchingTypeOrTemplateSavesPendingChangesWithoutAQuestion)
{
    writeTemplate(QStringLiteral("a.xml"), {{SwitchType, 4}, {ContactorType, 2}});
    writeTemplate(QStringLiteral("b.xml"), {{SwitchType, 1}});
    CUDMValidationsDlg dialog(QStringLiteral("a.xml"), 0, CUDMValidationsDlg::ManagerMode);
    chooseType(dialog, SwitchType);
    selectRows(dialog, 0, 0);
    dialog.OnBnClickedDeleteTests();
    chooseType(dialog, ContactorType);
    EXPECT_FALSE(dialog.HasPendingChanges());
    EXPECT_EQ(stored(QStringLiteral("a.xml")).GetCountById(SwitchType), 3u);

    control<QLineEdit>(dialog, CUDMValidationsDlg::IDC_NAME)->setText(QStringLiteral("Renamed"));
    dialog.OnTemplateFieldChanged();
    dialog.OnBnClickedAddTest();
    libraries(dialog)->setCurrentIndex(1);
    dialog.OnCbnSelchangeLibrary();
    const CXMLValidations saved = stored(QStringLiteral("a.xml"));
    EXPECT_EQ(saved.GetLibraryName(), "Renamed");
    EXPECT_EQ(saved.GetCountById(ContactorType), 3u);
    EXPECT_EQ(saved.GetCountById(SwitchType), 3u);
    EXPECT_EQ(control<QLineEdit>(dialog, CUDMValidationsDlg::IDC_NAME)->text(), "b.xml name");
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(UdmValidations, ADoubleClickEditsADescriptionAndOkSavesIt)
{
    writeTemplate(QStringLiteral("a.xml"), {{SwitchType, 2}});
    CUDMValidationsDlg dialog(QStringLiteral("a.xml"), 0, CUDMValidationsDlg::ManagerMode);
    chooseType(dialog, SwitchType);
    dialog.show();
    auto* grid = dialog.GetGrid();
    const QPoint cell = grid->visualRect(grid->model()->index(0, 2)).center();
    {
        NoModalDialog none;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(dialog.HasPendingChanges());
    QString prompt;
    NextModalDialog<CustomUICtrls::CInputDlg> answer([&prompt](CustomUICtrls::CInputDlg& input) {
        prompt = input.windowTitle();
        auto* field = input.findChild<QPlainTextEdit*>(QStringLiteral("1493"));
        field->setPlainText(QString(200, QLatin1Char('d')));
        EXPECT_TRUE(field->toPlainText().size() <= CUDMValidationsDlg::DescriptionLimit) << "refused, never cut";
        field->setPlainText(QString(CUDMValidationsDlg::DescriptionLimit, QLatin1Char('d')));
        input.accept();
    });
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(prompt, "Enter description:");
    EXPECT_EQ(dialog.GetTests().front()->GetDescription(), QString(CUDMValidationsDlg::DescriptionLimit, 'd'));
    EXPECT_TRUE(dialog.HasPendingChanges());
    grid->OnTypeChosen(1, 2);
    dialog.OnBnClickedOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    LayoutMatrixSpace::ValidationParamList saved;
    ASSERT_TRUE(stored(QStringLiteral("a.xml")).Get(SwitchType, saved));
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0]->GetDescription(), QString(CUDMValidationsDlg::DescriptionLimit, 'd'));
    EXPECT_EQ(saved[1]->GetType(), LayoutMatrixSpace::ValidationParam::IOCheck);
}

TEST_F(UdmValidations, AUserWhoMayNotEditChangesNothing)
{
    const struct
    {
        const char* path;
        std::function<void(CUDMValidationsDlg&)> edit;
    } cases[] = {
        {"description", [](CUDMValidationsDlg& d) { d.GetGrid()->OnCellClick(0, 2); }},
        {"method", [](CUDMValidationsDlg& d) { d.GetGrid()->OnCellClick(0, 3); }},
        {"type cell", [](CUDMValidationsDlg& d) { d.GetGrid()->OnTypeChosen(0, 2); }},
        {"add", [](CUDMValidationsDlg& d) { d.OnBnClickedAddTest(); }},
        {"delete tests",
         [](CUDMValidationsDlg& d) {
             selectRows(d, 0, 1);
             d.OnBnClickedDeleteTests();
         }},
        {"create", [](CUDMValidationsDlg& d) { d.OnLibraryCommand(CUDMValidationsDlg::CmdCreate); }},
        {"delete template", [](CUDMValidationsDlg& d) { d.OnLibraryCommand(CUDMValidationsDlg::CmdDelete); }},
        {"refresh", [](CUDMValidationsDlg& d) { d.OnLibraryCommand(CUDMValidationsDlg::CmdRefresh); }},
        {"sort", [](CUDMValidationsDlg& d) { d.OnLibraryCommand(CUDMValidationsDlg::CmdSortDescriptionDescending); }},
        {"fields and OK",
         [](CUDMValidationsDlg& d) {
             control<QLineEdit>(d, CUDMValidationsDlg::IDC_NAME)->setText(QStringLiteral("Renamed"));
             d.OnTemplateFieldChanged();
             d.OnBnClickedOk();
         }},
        {"switch type",
         [](CUDMValidationsDlg& d) {
             d.OnTemplateFieldChanged();
             chooseType(d, ContactorType);
         }},
    };
    writeTemplate(QStringLiteral("a.xml"), {{SwitchType, 3}, {ContactorType, 1}});
    const QByteArray before = bytes(QStringLiteral("a.xml"));
    logOnViewer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ScriptedFileChooser chooser;
        chooser.answers = {folder + QStringLiteral("new.xml")};
        host->boxAnswers = {MsgBox::IDYES, MsgBox::IDYES};
        CUDMValidationsDlg dialog(QStringLiteral("a.xml"), 0, CUDMValidationsDlg::ManagerMode);
        chooseType(dialog, SwitchType);
        EXPECT_FALSE(control<QWidget>(dialog, CUDMValidationsDlg::IDC_LIBRARYMENU)->isEnabled());
        EXPECT_TRUE(control<QWidget>(dialog, CUDMValidationsDlg::IDC_ADD)->isHidden());
        EXPECT_TRUE(control<QLineEdit>(dialog, CUDMValidationsDlg::IDC_NAME)->isReadOnly());
        {
            NoModalDialog noInput;
            c.edit(dialog);
            QCoreApplication::processEvents();
        }
        EXPECT_FALSE(dialog.HasPendingChanges());
        EXPECT_EQ(chooser.asked, 0);
        EXPECT_TRUE(host->boxes.empty());
        EXPECT_EQ(bytes(QStringLiteral("a.xml")), before);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"a.xml"});
        EXPECT_EQ(manager().GetTemplateCount(), 1u);
        if (c.path != std::string("switch type")) {
            EXPECT_EQ(descriptions(dialog), (std::vector<QString>{"1 t1", "2 t2", "3 t3"}));
        }
        host->boxes.clear();
    }
}

TEST_F(UdmValidations, WithoutASelectedTypeNothingIsSaved)
{
    writeTemplate(QStringLiteral("a.xml"), {{SwitchType, 2}});
    const QByteArray before = bytes(QStringLiteral("a.xml"));
    CUDMValidationsDlg dialog(QStringLiteral("a.xml"), 0, CUDMValidationsDlg::ManagerMode);
    types(dialog)->SetCurSel(-1);
    control<QLineEdit>(dialog, CUDMValidationsDlg::IDC_NAME)->setText(QStringLiteral("Renamed"));
    dialog.OnTemplateFieldChanged();
    host->boxAnswers = {MsgBox::IDYES};
    dialog.OnLibraryCommand(CUDMValidationsDlg::CmdRefresh);
    EXPECT_EQ(host->prompts(),
              std::vector<QString>{QStringLiteral("There are pending changes, exit and save the changes?")});
    EXPECT_EQ(bytes(QStringLiteral("a.xml")), before);
    EXPECT_TRUE(dialog.HasPendingChanges());
    EXPECT_EQ(control<QLineEdit>(dialog, CUDMValidationsDlg::IDC_NAME)->text(), "Renamed");
}

TEST_F(UdmValidations, ANewTemplateStaysInsideTheFolder)
{
    const struct
    {
        const char* answer;
        const char* created; // in the folder; empty for none
        const char* refused; // the file that must not appear
    } cases[] = {
        {"../outside.xml", "", "../outside.xml"},
        {"sub/../../outside.xml", "", "../outside.xml"},
        {"..\\inside.xml", "inside.xml", "../inside.xml"},
        {"plain.xml", "plain.xml", "../plain.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        ScriptedFileChooser chooser;
        chooser.answers = {folder + QString::fromUtf8(c.answer)};
        host->boxes.clear();
        CUDMValidationsDlg dialog({}, 0, CUDMValidationsDlg::ManagerMode);
        dialog.OnLibraryCommand(CUDMValidationsDlg::CmdCreate);
        EXPECT_EQ(chooser.request.initialDirectory, folder);
        EXPECT_FALSE(QFile::exists(folder + QString::fromUtf8(c.refused)));
        const QString created = QString::fromUtf8(c.created);
        if (created.isEmpty()) {
            EXPECT_EQ(chooser.asked, 2); // refused once, then cancelled
            ASSERT_EQ(host->boxes.size(), 1u);
            EXPECT_TRUE(host->boxes.front().prompt.startsWith("Destination file must be on the following folder"));
            continue;
        }
        EXPECT_TRUE(QFile::exists(folder + created));
        EXPECT_EQ(libraries(dialog)->currentText(), created);
        EXPECT_EQ(control<QLineEdit>(dialog, CUDMValidationsDlg::IDC_NAME)->text(), created);
        EXPECT_EQ(host->prompts(),
                  std::vector<QString>{QStringLiteral("Successfully created new empty template '%1'").arg(created)});
        EXPECT_GT(types(dialog)->GetCount(), 0);
    }
}

TEST_F(UdmValidations, AFailedSaveKeepsTheChangesAndTheDialog)
{
    writeTemplate(QStringLiteral("a.xml"), {{SwitchType, 3}, {ContactorType, 1}});
    CUDMValidationsDlg dialog(QStringLiteral("a.xml"), 0, CUDMValidationsDlg::ManagerMode);
    chooseType(dialog, SwitchType);
    dialog.OnBnClickedAddTest();
    // The folder is gone, so the template file cannot be written.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    const int switchIndex = types(dialog)->GetCurSel();
    types(dialog)->SetCurSel(types(dialog)->findData(QVariant::fromValue(qintptr(ContactorType))));
    dialog.OnCbnSelchangeElementType();
    EXPECT_EQ(types(dialog)->GetCurSel(), switchIndex);
    EXPECT_EQ(dialog.GetTests().size(), 4u);
    dialog.OnBnClickedOk();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.HasPendingChanges());
    const QString message = QStringLiteral("ERROR: Failed to save template file %1.")
                                .arg(QDir::toNativeSeparators(folder + QStringLiteral("a.xml")));
    EXPECT_EQ(host->prompts(), (std::vector<QString>{message, message}));
    EXPECT_EQ(host->boxes.back().style & MsgBox::MB_ICONEXCLAMATION, unsigned(MsgBox::MB_ICONEXCLAMATION));
}

TEST_F(UdmValidations, SortingWritesTheSortedTests)
{
    writeTemplate(QStringLiteral("a.xml"), {{SwitchType, 3}});
    CUDMValidationsDlg dialog(QStringLiteral("a.xml"), 0, CUDMValidationsDlg::ManagerMode);
    chooseType(dialog, SwitchType);
    dialog.OnLibraryCommand(CUDMValidationsDlg::CmdSortDescriptionDescending);
    EXPECT_EQ(descriptions(dialog), (std::vector<QString>{"1 t3", "2 t2", "3 t1"}));
    EXPECT_FALSE(dialog.HasPendingChanges());
    LayoutMatrixSpace::ValidationParamList saved;
    ASSERT_TRUE(stored(QStringLiteral("a.xml")).Get(SwitchType, saved));
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved.front()->GetDescription(), "t3");
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(UdmValidations, DeletingATemplateDeletesItsFileAndShowsTheNext)
{
    writeTemplate(QStringLiteral("a.xml"), {{SwitchType, 1}});
    writeTemplate(QStringLiteral("b.xml"), {{SwitchType, 2}});
    CUDMValidationsDlg dialog(QStringLiteral("a.xml"), 0, CUDMValidationsDlg::ManagerMode);
    host->boxAnswers = {MsgBox::IDNO, MsgBox::IDYES};
    dialog.OnLibraryCommand(CUDMValidationsDlg::CmdDelete);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("a.xml")));
    dialog.OnLibraryCommand(CUDMValidationsDlg::CmdDelete);
    EXPECT_EQ(host->prompts().back(), "Are you sure you want to delete the validation template 'a.xml name'.\n"
                                      "The template file will also be deleted.");
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("a.xml")));
    EXPECT_EQ(libraries(dialog)->currentText(), "b.xml");
    EXPECT_EQ(control<QLineEdit>(dialog, CUDMValidationsDlg::IDC_NAME)->text(), "b.xml name");
    chooseType(dialog, SwitchType);
    EXPECT_EQ(dialog.GetTests().size(), 2u);
}

TEST_F(UdmValidations, TheProgramsServiceOpensTheDialogAndHandsBackThePick)
{
    writeTemplate(QStringLiteral("b.xml"), {{SwitchType, 1}, {ContactorType, 2}});
    UniversalDbUI::IUDMManagerDialogs::Install(nullptr);
    UniversalDbUI::IUDMManagerDialogs::ValidationsChoice chosen;
    int mode = -1;
    NextModalDialog<CUDMValidationsDlg> answer([&mode](CUDMValidationsDlg& dialog) {
        mode = dialog.findChild<QWidget*>(QString::number(CUDMValidationsDlg::IDC_ADD))->isHidden() ? 0 : 1;
        QTest::mouseClick(control<QPushButton>(dialog, CUDMValidationsDlg::IDC_OK), Qt::LeftButton);
    });
    EXPECT_EQ(UniversalDbUI::IUDMManagerDialogs::Current().RunValidations(nullptr, QStringLiteral("b.xml"),
                                                                           ContactorType, 0, chosen),
              MsgBox::IDOK);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(chosen.templateFile, "b.xml");
    EXPECT_EQ(chosen.type, ContactorType);
}

} // namespace

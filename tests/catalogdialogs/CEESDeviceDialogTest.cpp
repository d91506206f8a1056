#include "AppServicesFixture.h"
#include "CatalogSolutions.h"
#include "DialogControl.h"
#include "NextModalDialog.h"
#include "PopupMenuAnswer.h"
#include "controls/CEditBrowseButton.h"
#include "controls/CListCtrlEx.h"
#include "controls/CStaticPicture.h"
#include "productdb/catalog/EMechSafetySolution.h"
#include "productdb/catalog/dialogs/CEESDeviceDialog.h"
#include "productdb/catalog/dialogs/CESDValidationDlg.h"
#include "productdb/catalog/dialogs/CESMEditorCatalogDlg.h"
#include "productdb/catalog/dialogs/CESSolutionCatalogDlg.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using DialogControl::control;
using ESDCatalogData::CEESDeviceDialog;
using ESDCatalogData::EMechSafetySolution;
using ESDCatalogData::ESafetySolution;
using ESDCatalogData::ESafetySolutionDevice;

namespace {

// The device editor over a device of the catalog folder, opened on screen as the catalog
// editor opens it; the program knows a light curtain (an output element) and a contactor (an
// input element).
class DeviceEditor : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT)"));
        exec(QStringLiteral("DELETE FROM [MATRIX_ELEMENTS_EN]"));
        insert(QStringLiteral("MATRIX_ELEMENTS"), {{13, 13, 0, 0, 0, 0, QStringLiteral("Light curtain"), QStringLiteral("B")},
                                                   {14, 14, 0, 1, 0, 0, QStringLiteral("Contactor"), QStringLiteral("K")}});
        host->LoadReferenceCaches();
        device.SetDeviceName(QStringLiteral("Door switch"));
        device.SetManufacturer(QStringLiteral("Maker"));
    }

    void open(int editMode = 1)
    {
        dialog.SetDevice(guid, device, editMode, folder.path());
        dialog.OnInitDialog();
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    CustomUICtrls::CListCtrlEx& list() { return *dialog.SolutionList(); }
    QStringList column(int column)
    {
        QStringList texts;
        for (int row = 0; row < list().GetItemCount(); ++row)
            texts << list().GetItemText(row, column);
        return texts;
    }
    void choose(int option)
    {
        host->taskAnswers.push_back({MsgBox::IDOK, option});
        dialog.OnAddSolution();
    }
    QString savePicture(const QString& relative)
    {
        const QString path = QDir(folder.path()).filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }

    QTemporaryDir folder;
    QUuid guid{QStringLiteral("{0a1b2c3d-0000-4000-8000-00000000abcd}")};
    ESafetySolutionDevice device;
    CEESDeviceDialog dialog;
};

TEST_F(DeviceEditor, ARelativePictureIsShownFromTheCatalogFolderAndKeptAsItsFullPath)
{
    const QString stored = savePicture(QStringLiteral("Cat/a.png"));
    device.SetPicPath(QStringLiteral("..\\Cat\\a.png"));
    open();
    EXPECT_FALSE(dialog.PictureControl()->IsEmpty());
    EXPECT_EQ(dialog.PicturePathEdit()->text(), stored);
    EXPECT_EQ(control<QLineEdit>(dialog, CEESDeviceDialog::IDC_CATALOGID)->text(),
              QStringLiteral("0A1B2C3D-0000-4000-8000-00000000ABCD"));
    dialog.accept();
    EXPECT_EQ(dialog.GetDevice().GetPicPath(), stored);
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(DeviceEditor, APictureThatIsNotThereChangesNothingSilently)
{
    // Nor does a path that climbs out of the catalog folder reach the file beside it.
    savePicture(QStringLiteral("../outside.png"));
    for (const QString& stored : {QStringLiteral("Cat\\missing.png"), QStringLiteral("..\\..\\outside.png")}) {
        SCOPED_TRACE(stored.toStdString());
        device.SetPicPath(stored);
        CEESDeviceDialog editor;
        editor.SetDevice(QUuid(), device, 0, folder.path());
        editor.OnInitDialog();
        EXPECT_TRUE(editor.PictureControl()->IsEmpty());
        EXPECT_EQ(editor.PicturePathEdit()->text(), stored);
        EXPECT_EQ(control<QLineEdit>(editor, CEESDeviceDialog::IDC_CATALOGID)->text(), QStringLiteral("<New Device GUID>"));
        editor.accept();
        EXPECT_EQ(editor.GetDevice().GetPicPath(), stored);
    }
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(DeviceEditor, APictureChosenLaterReplacesThePathAndAnUnreadableOneSaysSo)
{
    open();
    const QString chosen = savePicture(QStringLiteral("b.png"));
    dialog.PicturePathEdit()->setText(chosen);
    dialog.OnPicturePathChanged();
    EXPECT_FALSE(dialog.PictureControl()->IsEmpty());

    const QString broken = QDir(folder.path()).filePath(QStringLiteral("broken.png"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    dialog.PicturePathEdit()->setText(broken);
    dialog.OnPicturePathChanged();
    EXPECT_TRUE(dialog.PictureControl()->IsEmpty());
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));

    dialog.OnClearPicture();
    EXPECT_TRUE(dialog.PicturePathEdit()->text().isEmpty());
    dialog.accept();
    EXPECT_TRUE(dialog.GetDevice().GetPicPath().isEmpty());
}

TEST_F(DeviceEditor, RowsShowTheSolutionsNumberedWithTheirTypes)
{
    device.Add(catalogSolution(QStringLiteral("In"), ESafetySolution::Input, 14));
    // A PFHd cut to six digits would be copied from the list as another figure.
    ESafetySolution out = catalogSolution(QStringLiteral("Out"), ESafetySolution::Output, 13);
    out.SetDirectPFh(1.23456789e-07);
    device.Add(out);
    ESafetySolution noPL = catalogSolution(QStringLiteral("SF"), ESafetySolution::Safety);
    noPL.EnablePLData(0);
    device.Add(noPL);
    device.Add(catalogSolution(QStringLiteral("Reset"), ESafetySolution::Reset));
    open();
    EXPECT_EQ(column(CEESDeviceDialog::ColumnNumber), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(column(CEESDeviceDialog::ColumnType), QStringList({"Input", "Output", "SF", "Reset"}));
    EXPECT_EQ(column(CEESDeviceDialog::ColumnQentarType), QStringList({"Contactor", "Light curtain", "-", "Reset"}));
    EXPECT_EQ(column(CEESDeviceDialog::ColumnPL), QStringList({"d", "d", "-", "d"}));
    EXPECT_EQ(column(CEESDeviceDialog::ColumnPFHd), QStringList({"1e-07", "1.23456789e-07", "-", "1e-07"}));
}

TEST_F(DeviceEditor, ANewElectronicSolutionAfterAnOutputProposesACopyOfIt)
{
    device.Add(catalogSolution(QStringLiteral("Out"), ESafetySolution::Output, 13));
    open();
    {
        NextModalDialog<ESDCatalogData::CESSolutionCatalogDlg> editor([](ESDCatalogData::CESSolutionCatalogDlg& shown) {
            EXPECT_EQ(shown.m_solution.GetName(), "Out");
            EXPECT_EQ(shown.m_solution.GetType(), ESafetySolution::Output);
            shown.m_solution.SetName(QStringLiteral("Second out"));
            shown.done(QDialog::Accepted);
        });
        choose(MsgBox::FirstTaskOptionId);
    }
    EXPECT_EQ(column(CEESDeviceDialog::ColumnName), QStringList({"Out", "Second out"}));
    ASSERT_EQ(host->questions.size(), 1u);
    EXPECT_EQ(host->questions[0].options.size(), 2);
}

TEST_F(DeviceEditor, ANewElectronicSolutionOfAnEmptyDeviceIsAnInputWithoutPFHd)
{
    open();
    NextModalDialog<ESDCatalogData::CESSolutionCatalogDlg> editor([](ESDCatalogData::CESSolutionCatalogDlg& shown) {
        EXPECT_EQ(shown.m_solution.GetName(), "Solution Name");
        EXPECT_EQ(shown.m_solution.GetType(), ESafetySolution::Input);
        EXPECT_EQ(std::as_const(shown.m_solution).GetPL(), 'd');
        EXPECT_EQ(shown.m_solution.GetPFh(), 0.0);
        shown.reject();
    });
    choose(MsgBox::FirstTaskOptionId);
    EXPECT_EQ(list().GetItemCount(), 0);
}

TEST_F(DeviceEditor, MixingKindsAndASecondElectromechanicalSolutionAreRefused)
{
    const struct
    {
        bool mechanicalDevice;
        int option;
    } cases[] = {{false, MsgBox::FirstTaskOptionId + 1},
                 {true, MsgBox::FirstTaskOptionId},
                 {true, MsgBox::FirstTaskOptionId + 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        ESafetySolutionDevice held;
        held.SetDeviceName(QStringLiteral("Held"));
        if (c.mechanicalDevice)
            held.Add(EMechSafetySolution());
        else
            held.Add(catalogSolution(QStringLiteral("In"), ESafetySolution::Input));
        CEESDeviceDialog editor;
        editor.SetDevice(QUuid(), held, 0, folder.path());
        editor.OnInitDialog();
        host->boxes.clear();
        host->taskAnswers.push_back({MsgBox::IDOK, c.option});
        const NoModalDialog none;
        editor.OnAddSolution();
        ASSERT_EQ(host->boxes.size(), 1u);
        EXPECT_EQ(host->boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONERROR));
        EXPECT_EQ(editor.SolutionList()->GetItemCount(), 1);
    }
}

TEST_F(DeviceEditor, AnElectromechanicalSolutionNeedsADeviceNameAndGivesItsReferenceAsModels)
{
    device.SetDeviceName(QString());
    open();
    {
        const NoModalDialog none;
        choose(MsgBox::FirstTaskOptionId + 1);
    }
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, "Device name could not be empty.");

    control<QLineEdit>(dialog, CEESDeviceDialog::IDC_NAME)->setText(QStringLiteral("Guard lock"));
    {
        ModalDialogScript script;
        // A new solution has no architecture: its editor asks for the category first.
        script.then<QDialog>([](QDialog& category) { category.reject(); })
            .then<ESDCatalogData::CESMEditorCatalogDlg>([](ESDCatalogData::CESMEditorCatalogDlg& shown) {
                EXPECT_EQ(shown.GetSolution().GetManufacturer(), "Maker");
                shown.GetSolution().SetReference(QStringLiteral("GL-200"));
                shown.GetSolution().SetManufacturer(QStringLiteral("Other maker"));
                shown.done(QDialog::Accepted);
            });
        choose(MsgBox::FirstTaskOptionId + 1);
    }
    EXPECT_EQ(column(CEESDeviceDialog::ColumnName), QStringList({"GL-200"}));
    EXPECT_EQ(column(CEESDeviceDialog::ColumnType), QStringList({"Electromechanical"}));
    EXPECT_EQ(column(CEESDeviceDialog::ColumnQentarType), QStringList({"EMS"}));
    dialog.accept();
    EXPECT_EQ(dialog.GetDevice().GetModels(), "GL-200");
    EXPECT_EQ(dialog.GetDevice().GetManufacturer(), "Other maker");
    EXPECT_EQ(dialog.GetDevice().GetDeviceName(), "Guard lock");
    EXPECT_TRUE(dialog.GetDevice().GetAt(0)->IsMechanical());
}

TEST_F(DeviceEditor, TheCopyMenuOfARowGreysTheRowItself)
{
    for (const char* name : {"A", "B", "C"})
        device.Add(catalogSolution(QLatin1String(name), ESafetySolution::Input));
    open();
    list().setCurrentIndex(list().model()->index(1, 0));
    std::vector<std::pair<int, bool>> items;
    PopupMenuAnswer answer([&items](const QAction& action) {
        items.push_back({action.data().toInt(), action.isEnabled()});
        return false;
    });
    emit list().rowContextMenu(&list(), list().viewport()->mapToGlobal(QPoint(5, 5)));
    const std::vector<std::pair<int, bool>> expected = {{CEESDeviceDialog::EditTestsCommand, true},
                                                        {CEESDeviceDialog::DeleteTestsCommand, true},
                                                        {CEESDeviceDialog::CopyFromFirstRow, true},
                                                        {CEESDeviceDialog::CopyFromFirstRow + 1, false},
                                                        {CEESDeviceDialog::CopyFromFirstRow + 2, true}};
    EXPECT_EQ(items, expected);
}

TEST_F(DeviceEditor, ValidationTestsAreEditedCopiedAndDeletedFromTheRows)
{
    ESafetySolution tested = catalogSolution(QStringLiteral("A"), ESafetySolution::Input);
    ESDCatalogData::ESSDValParamList tests;
    tests.push_back(std::make_unique<ESDCatalogData::ESSDValParam>(ESDCatalogData::ESSDValParam{
        0, 1, QStringLiteral("Drop out"), QStringLiteral("Look")}));
    tested.SetValidations(tests);
    device.Add(tested);
    device.Add(catalogSolution(QStringLiteral("B"), ESafetySolution::Input));
    open();
    EXPECT_EQ(column(CEESDeviceDialog::ColumnTests), QStringList({"1", "0"}));

    dialog.OnRowCommand(CEESDeviceDialog::CopyFromFirstRow, 1);
    EXPECT_EQ(column(CEESDeviceDialog::ColumnTests), QStringList({"1", "1"}));

    {
        NextModalDialog<ESDCatalogData::CESDValidationDlg> editor([](ESDCatalogData::CESDValidationDlg& shown) {
            shown.OnAddTest();
            shown.accept();
        });
        dialog.OnSolutionDoubleClicked(1, CEESDeviceDialog::ColumnTests);
    }
    EXPECT_EQ(column(CEESDeviceDialog::ColumnTests), QStringList({"1", "2"}));

    host->boxAnswers = {MsgBox::IDNO, MsgBox::IDYES};
    dialog.OnRowCommand(CEESDeviceDialog::DeleteTestsCommand, 0);
    EXPECT_EQ(column(CEESDeviceDialog::ColumnTests), QStringList({"1", "2"}));
    dialog.OnRowCommand(CEESDeviceDialog::DeleteTestsCommand, 0);
    EXPECT_EQ(column(CEESDeviceDialog::ColumnTests), QStringList({"0", "2"}));
    dialog.accept();
    EXPECT_EQ(dialog.GetDevice().GetAt(1)->GetValidations().size(), 2u);
}

TEST_F(DeviceEditor, DeletingASolutionAsksFirst)
{
    for (const char* name : {"A", "B"})
        device.Add(catalogSolution(QLatin1String(name), ESafetySolution::Input));
    open();
    list().setCurrentIndex(list().model()->index(0, 0));
    host->boxAnswers = {MsgBox::IDNO, MsgBox::IDYES};
    dialog.OnDeleteSolution();
    EXPECT_EQ(list().GetItemCount(), 2);
    dialog.OnDeleteSolution();
    EXPECT_EQ(column(CEESDeviceDialog::ColumnName), QStringList({"B"}));
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes[0].prompt, "Do you want to delete solution 'A' ?");
}

} // namespace

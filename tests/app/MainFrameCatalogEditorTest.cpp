// The catalog editor from the main frame's Tools menu to a layout device that loads the saved
// catalog's device.
#include "DialogControl.h"
#include "MainFrameFixture.h"
#include "NextModalDialog.h"
#include "ScriptedFileChooser.h"
#include "app/CDeviceEditorHost.h"
#include "app/CDocumentDialogs.h"
#include "controls/CEditBrowseButton.h"
#include "document/CMovrekDoc.h"
#include "productdb/catalog/EMechSafetySolution.h"
#include "productdb/catalog/ESafetySolutionCatalog.h"
#include "productdb/catalog/dialogs/CEESDeviceDialog.h"
#include "productdb/catalog/dialogs/CESMEditorCatalogDlg.h"
#include "productdb/catalog/dialogs/CESSEditorDlg.h"
#include "productdb/catalog/dialogs/CESSolutionCatalogDlg.h"
#include "productdb/catalog/dialogs/CSelectESSDeviceDlg.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using DialogControl::control;
using namespace ESDCatalogData;

namespace {

constexpr int CatalogEditorCommand = 32916;

class MainFrameCatalogEditor : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        for (const char* section : {"RODEDEZAV_UI", "REPORT_MSG"})
            exec(QStringLiteral("CREATE TABLE [%1_EN] (CtrlID TEXT, Descripcion TEXT)").arg(QLatin1String(section)));
        insert(QStringLiteral("MATRIX_ELEMENTS"),
               {{14, 114, 0, 1, 0, 0, QStringLiteral("Contactor"), QStringLiteral("K")},
                {21, 121, 0, 5, 0, 0, QStringLiteral("Reset button"), QStringLiteral("R")}});
        host->LoadReferenceCaches();
        makeFrameWithMainMenu();
        project.SetDialogs(&dialogs);
        frame->SetActiveDocument(&project);
        catalogs = host->GetESSCatalogPath();
        ASSERT_TRUE(QDir().mkpath(catalogs));
    }
    void TearDown() override
    {
        frame->SetActiveDocument(nullptr);
        MainFrameFixture::TearDown();
    }

    // In the device editor: a solution of the kind chosen in the embedded solution editor.
    void addElectronicSolution(CEESDeviceDialog& device, int kindRadio)
    {
        host->taskAnswers.push_back({MsgBox::IDOK, MsgBox::FirstTaskOptionId});
        NextModalDialog<CESSolutionCatalogDlg> editor([kindRadio](CESSolutionCatalogDlg& shown) {
            QTest::mouseClick(control<QRadioButton>(shown, kindRadio), Qt::LeftButton);
            control<QLineEdit>(shown, 1784)->setText(QStringLiteral("2.5e-8"));
            QTest::mouseClick(control<QPushButton>(shown, 1), Qt::LeftButton);
        });
        device.OnAddSolution();
    }

    CMovrekDoc project;
    CDocumentDialogs dialogs{[this] { return frame.get(); }};
    ScriptedFileChooser chooser;
    QString catalogs;
};

TEST_F(MainFrameCatalogEditor, ACatalogMadeInTheEditorIsOfferedToLayoutDevices)
{
    const QList<QAction*> items = frame->GetCommandActions(CatalogEditorCommand);
    ASSERT_FALSE(items.isEmpty());
    // The zone drawing's context command of the same id does not take the menu's.
    frame->SetActiveView(frame->GetZoneDrawView());
    frame->UpdateCommandUI();
    ASSERT_TRUE(items.front()->isEnabled());
    const QString saved = QDir(catalogs).filePath(QStringLiteral("guards.esc"));
    chooser.answers = {saved};
    {
        NextModalDialog<CESSEditorDlg> editor([this](CESSEditorDlg& shown) {
            control<QPlainTextEdit>(shown, CESSEditorDlg::IDC_DESCRIPTION)->setPlainText(QStringLiteral("Guard devices"));
            control<QLineEdit>(shown, CESSEditorDlg::IDC_MANUFACTURER)->setText(QStringLiteral("Maker"));
            QTest::mouseClick(control<QPushButton>(shown, CESSEditorDlg::IDC_NEWCATALOG), Qt::LeftButton);
            {
                NextModalDialog<CEESDeviceDialog> device([this](CEESDeviceDialog& opened) {
                    control<QLineEdit>(opened, CEESDeviceDialog::IDC_NAME)->setText(QStringLiteral("Relay SR"));
                    addElectronicSolution(opened, 1559);
                    addElectronicSolution(opened, 1563);
                    QTest::mouseClick(control<QPushButton>(opened, CEESDeviceDialog::IDC_OK), Qt::LeftButton);
                });
                QTest::mouseClick(control<QPushButton>(shown, CESSEditorDlg::IDC_ADDDEVICE), Qt::LeftButton);
            }
            {
                NextModalDialog<CEESDeviceDialog> device([this](CEESDeviceDialog& opened) {
                    control<QLineEdit>(opened, CEESDeviceDialog::IDC_NAME)->setText(QStringLiteral("Guard lock"));
                    host->taskAnswers.push_back({MsgBox::IDOK, MsgBox::FirstTaskOptionId + 1});
                    ModalDialogScript script;
                    script.then<QDialog>([](QDialog& category) { category.reject(); })
                        .then<CESMEditorCatalogDlg>([](CESMEditorCatalogDlg& ems) {
                            ems.GetSolution().SetReference(QStringLiteral("GL-1"));
                            ems.done(QDialog::Accepted);
                        });
                    opened.OnAddSolution();
                    QTest::mouseClick(control<QPushButton>(opened, CEESDeviceDialog::IDC_OK), Qt::LeftButton);
                });
                QTest::mouseClick(control<QPushButton>(shown, CESSEditorDlg::IDC_ADDDEVICE), Qt::LeftButton);
            }
            QTest::mouseClick(control<QPushButton>(shown, CESSEditorDlg::IDC_SAVE), Qt::LeftButton);
            QTest::mouseClick(control<QPushButton>(shown, CESSEditorDlg::IDC_OK), Qt::LeftButton);
        });
        items.front()->trigger();
    }
    ESafetySolutionCatalog written;
    ASSERT_TRUE(written.Load(saved));
    EXPECT_EQ(written.GetCount(), 2);
    EXPECT_EQ(written.GetDescription(), "Guard devices");

    // A layout device's "load from catalog" finds the relay and takes the ticked solutions.
    CDeviceEditorHost editorHost(frame.get());
    ESafetySolutionDevice chosen;
    QUuid catalog;
    {
        NextModalDialog<RiskAssessmentUI::CSelectESSDeviceDlg> browser([](RiskAssessmentUI::CSelectESSDeviceDlg& shown) {
            auto* devices = control<QComboBox>(shown, RiskAssessmentUI::CSelectESSDeviceDlg::IDC_DEVICE);
            const int relay = devices->findText(QStringLiteral("Relay SR - "));
            ASSERT_GE(relay, 0);
            devices->setCurrentIndex(relay);
            emit devices->activated(relay);
            auto* solutions = control<QTableWidget>(shown, RiskAssessmentUI::CSelectESSDeviceDlg::IDC_SOLUTIONS);
            ASSERT_EQ(solutions->rowCount(), 2);
            solutions->item(1, RiskAssessmentUI::CSelectESSDeviceDlg::ColumnNumber)->setCheckState(Qt::Unchecked);
            shown.accept();
        });
        ASSERT_TRUE(editorHost.SelectCatalogDevice(nullptr, true, chosen, catalog));
    }
    EXPECT_FALSE(catalog.isNull());
    EXPECT_EQ(chosen.GetDeviceName(), "Relay SR");
    ASSERT_EQ(chosen.GetCount(), 1);
    EXPECT_EQ(chosen.GetAt(0)->GetType(), ESafetySolution::Input);
    EXPECT_DOUBLE_EQ(chosen.GetAt(0)->GetPFh(), 2.5e-8);
}

} // namespace

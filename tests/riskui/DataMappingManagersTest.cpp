#include "DocumentLayoutBuilder.h"
#include "../document/DocumentTestHost.h"
#include "AppServicesFixture.h"
#include "QtPrinters.h"
#include "TestData.h"
#include "app/dbUserData.h"
#include "controls/CMultiLineCheckListBoxImg.h"
#include "controls/CMultiTabDlg.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/libraries/CXMLElementsDataTemplate.h"
#include "layoutui/CEditGenElDataDlg.h"
#include "layoutui/CEditValidationDlg.h"
#include "layoutui/CLayoutViewBasic.h"
#include "NextModalDialog.h"
#include "productdb/ValData.h"
#include "riskui/measures/CGenericaDataMappingDlg.h"
#include "riskui/measures/CValMappingManagerDlg.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using RiskAssessmentUI::CGenericaDataMappingDlg;
using RiskAssessmentUI::CValMappingManagerDlg;

namespace {

constexpr int SwitchType = 3;    // an input: validated, a subsystem
constexpr int ContactorType = 4; // an output: validated, a subsystem
constexpr int BridgeType = 21;   // validated, never a subsystem
constexpr int ZoneType = 7;      // neither

// The element types of the language, a layout of a switch and a contactor on a document the
// user may edit, and a layout view over it.
class DataMappingManagers : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        // Names that sort differently with and without case.
        exec(QStringLiteral("DELETE FROM [MATRIX_ELEMENTS_EN];"
                            "CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [CHECKMATRIX_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        insert("MATRIX_ELEMENTS", {{SwitchType, 1000, 0, 0, 0, 0, "door switch", "S"},
                                   {ContactorType, 2000, 0, 1, 0, 0, "Contactor", "K"},
                                   {BridgeType, 3000, 0, 1, 0, 0, "Bridge", "B"},
                                   {ZoneType, 4000, 0, 2, 0, 0, "Area", "A"},
                                   {9, 5000, 0, 1, 0, 1, "Old relay", "R"}});
        host->LoadReferenceCaches();
        logOnEditor();
        host->document = &document;
        document.SetFrame(&frame);
        doorSwitch = &layout.place<LayoutMatrixSpace::CLayoutInputElement>(1000, SwitchType);
        contactor = &layout.place<LayoutMatrixSpace::CLayoutOutputElement>(2000, ContactorType);
        view.SetDocument(&document);
    }
    void TearDown() override
    {
        document.SetFrame(nullptr);
        host->document = nullptr;
    }

    // A validation library file with a switch test and an inactive contactor test.
    QString validationLibrary()
    {
        LayoutMatrixSpace::CXMLValidations library;
        library.SetLibraryName(QStringLiteral("Press line"));
        library.SetManufacturer(QStringLiteral("ACME"));
        library.Add(MyDAODatabases::valdata{SwitchType, 1, 1, QStringLiteral("Open the door"), QStringLiteral("Look")});
        library.Add(MyDAODatabases::valdata{ContactorType, 2, 2, QStringLiteral("Drop out"), QStringLiteral("Meter")});
        library.SetActive(SwitchType, 1);
        const QString path = QDir(dir.path()).filePath(QStringLiteral("library.xml"));
        EXPECT_EQ(library.Save(path), 1);
        return path;
    }

    // The page, shown, over the test's layout view unless none is asked for.
    template <class Page = CValMappingManagerDlg>
    std::unique_ptr<Page> page(bool withView = true, bool okCancel = true)
    {
        auto made = std::make_unique<Page>(&files);
        made->SetViewFinder([this, withView]() -> LayoutMatrixUI::CLayoutViewBasic* { return withView ? &view : nullptr; });
        made->EnableOkCancelButtons(okCancel);
        made->show();
        return made;
    }

    // "name" or "[x] name" per item.
    static QStringList items(const CValMappingManagerDlg& dialog)
    {
        QStringList shown;
        const CustomUICtrls::CMultiLineCheckListBoxImg& list = *dialog.MappingList();
        for (int index = 0; index < list.count(); ++index)
            shown << (list.GetCheck(index) ? QStringLiteral("[x] ") : QString()) + list.item(index)->text();
        return shown;
    }
    static QPushButton* button(QWidget* dialog, int id) { return dialog->findChild<QPushButton*>(QString::number(id)); }
    static void check(CValMappingManagerDlg& dialog, const QString& name, bool checked)
    {
        CustomUICtrls::CMultiLineCheckListBoxImg& list = *dialog.MappingList();
        const int index = list.FindItem(-1, name, true);
        ASSERT_GE(index, 0) << name.toStdString();
        list.SetCheck(index, checked);
    }
    static void select(CValMappingManagerDlg& dialog, const QString& name)
    {
        CustomUICtrls::CMultiLineCheckListBoxImg& list = *dialog.MappingList();
        list.setCurrentRow(list.FindItem(-1, name, true));
    }
    int switchTests() const { return int(doorSwitch->GetValidationParams().size()); }
    // A user who may read the project but not change it.
    static dbUserData reader()
    {
        dbUserData user;
        user.Perfil = 2;
        return user;
    }

    CMovrekDoc document;
    DocumentTestHost::RecordingFrame frame;
    DocumentLayoutBuilder layout{document};
    DocumentTestHost::ScriptedDialogs files;
    LayoutMatrixUI::CLayoutViewBasic view;
    LayoutMatrixSpace::CLayoutInputElement* doorSwitch = nullptr;
    LayoutMatrixSpace::CLayoutOutputElement* contactor = nullptr;
};

TEST_F(DataMappingManagers, EachPageListsTheTypesItMapsByNameWithTheTemplatesChecks)
{
    auto validation = page();
    EXPECT_EQ(items(*validation), (QStringList{"Bridge", "Contactor", "door switch"}))
        << "by name with case, without the area nor the deprecated relay";
    files.openFile = validationLibrary();
    button(validation.get(), CValMappingManagerDlg::IDC_LOAD)->click();
    EXPECT_EQ(items(*validation), (QStringList{"Bridge", "Contactor", "[x] door switch"}));
    EXPECT_EQ(validation->findChild<QLineEdit*>(QStringLiteral("1087"))->text(), QStringLiteral("Press line"));
    EXPECT_EQ(validation->findChild<QLineEdit*>(QStringLiteral("1054"))->text(), QStringLiteral("ACME"));
    CustomUICtrls::CheckListItemRecord record;
    ASSERT_TRUE(validation->MappingList()->GetItemRecord(2, record));
    EXPECT_EQ(record.id, SwitchType) << "each item holds its type";
    EXPECT_EQ(validation->windowTitle(), QStringLiteral("Validation Data Mapping Manager"));

    auto data = page<CGenericaDataMappingDlg>();
    EXPECT_EQ(items(*data), (QStringList{"Contactor", "door switch"})) << "only types that can be subsystems";
    data->GetDataTemplate().Add(ContactorType);
    data->PopulateMappings();
    EXPECT_EQ(items(*data), (QStringList{"[x] Contactor", "door switch"}));
    EXPECT_EQ(data->windowTitle(), QStringLiteral("Generic Element Data Mapping Manager"));
    EXPECT_TRUE(data->findChild<QLabel*>(QStringLiteral("3091"))->text().contains(QStringLiteral("generic data")));
}

TEST_F(DataMappingManagers, TheButtonsFollowTheListAndTheChecksFollowTheTemplate)
{
    auto dialog = page();
    files.openFile = validationLibrary();
    QPushButton* save = button(dialog.get(), CValMappingManagerDlg::IDC_SAVE);
    QPushButton* edit = button(dialog.get(), CValMappingManagerDlg::IDC_EDIT);
    QPushButton* apply = button(dialog.get(), CValMappingManagerDlg::IDC_APPLY);
    EXPECT_TRUE(save->isEnabled());
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(apply->isEnabled());
    button(dialog.get(), CValMappingManagerDlg::IDC_LOAD)->click();
    EXPECT_TRUE(apply->isEnabled()) << "the switch's mapping is active";
    check(*dialog, QStringLiteral("door switch"), false);
    EXPECT_FALSE(apply->isEnabled());
    select(*dialog, QStringLiteral("Contactor"));
    EXPECT_TRUE(edit->isEnabled());
    check(*dialog, QStringLiteral("Contactor"), true);
    EXPECT_TRUE(apply->isEnabled());
    EXPECT_EQ(dialog->GetValidationTemplate().IsActive(ContactorType), 1) << "a check is taken at once";
    check(*dialog, QStringLiteral("Contactor"), false);
    EXPECT_EQ(dialog->GetValidationTemplate().IsActive(ContactorType), 0);
    EXPECT_FALSE(apply->isEnabled());
}

TEST_F(DataMappingManagers, WithoutALayoutViewThereIsNothingToApplyTo)
{
    auto dialog = page(false);
    for (const char* id : {"1617", "3087", "3094"})
        EXPECT_TRUE(dialog->findChild<QWidget*>(QLatin1String(id))->isHidden()) << id;
    auto withView = page();
    for (const char* id : {"1617", "3087", "3094"})
        EXPECT_FALSE(withView->findChild<QWidget*>(QLatin1String(id))->isHidden()) << id;
}

TEST_F(DataMappingManagers, ApplyingAsksThenGivesTheCheckedTypesTheirTestsAndEndsThePage)
{
    struct Case
    {
        const char* what;
        int answer;
        bool onlySelected;
        bool selectSwitch;
        bool canEdit;
        int result;       // the page's, 0 while it stays open
        int switchTests;  // afterwards
        int noElementBox; // 1 when the no-elements message was shown
    };
    const Case cases[] = {
        {"No", MsgBox::IDNO, false, false, true, 0, 0, 0},
        {"Yes, whole layout", MsgBox::IDYES, false, false, true, CValMappingManagerDlg::ValidationsApplied, 1, 0},
        {"Yes, selection", MsgBox::IDYES, true, true, true, CValMappingManagerDlg::ValidationsApplied, 1, 0},
        {"Yes, empty selection", MsgBox::IDYES, true, false, true, 0, 0, 1},
        {"Yes, read-only project", MsgBox::IDYES, false, false, false, 0, 0, 0},
    };
    const QString library = validationLibrary();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doorSwitch->GetValidationParams().clear();
        view.GetTracker().RemoveAll();
        if (c.selectSwitch)
            view.GetTracker().Add(doorSwitch);
        if (c.canEdit)
            logOnEditor();
        else
            host->SetLoggedUser(reader(), true);
        frame.steps.clear();
        host->boxes.clear();
        host->boxAnswers = {c.answer};
        auto dialog = page();
        files.openFile = library;
        button(dialog.get(), CValMappingManagerDlg::IDC_LOAD)->click();
        dialog->findChild<QCheckBox*>(QStringLiteral("3087"))->setChecked(c.onlySelected);

        button(dialog.get(), CValMappingManagerDlg::IDC_APPLY)->click();
        ASSERT_GE(host->boxes.size(), 1u);
        EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("Do you want to proceed and apply the template 'Press line'? "
                                                        "\nWARNING: You will lose your current validation status."));
        EXPECT_EQ(host->boxes.size(), 1u + c.noElementBox);
        if (c.noElementBox) {
            EXPECT_EQ(host->boxes.back().prompt, QStringLiteral("There are no elements to process!"));
        }
        EXPECT_EQ(switchTests(), c.switchTests);
        EXPECT_TRUE(contactor->GetValidationParams().empty()) << "its mapping is not checked";
        EXPECT_EQ(dialog->isVisible(), c.result == 0);
        if (c.result) {
            EXPECT_EQ(dialog->result(), c.result);
            EXPECT_EQ(frame.steps.filter(QStringLiteral("UpdateModuleViews")), QStringList{"UpdateModuleViews 0 0 0"});
        }
    }
}

TEST_F(DataMappingManagers, TheElementDataPageEndsItsHostWithItsOwnCode)
{
    CustomUICtrls::CMultiTabDlg tabs(nullptr);
    auto* data = new CGenericaDataMappingDlg(&files);
    data->SetViewFinder([this] { return &view; });
    data->EnableOkCancelButtons(false);
    tabs.AddTabDialog(data, int(CGenericaDataMappingDlg::GetDlgResourceIDD()), int(CGenericaDataMappingDlg::GetIconResId()),
                      QString(), QStringLiteral("Element Data"), true);
    tabs.show();
    EXPECT_TRUE(button(data, CValMappingManagerDlg::IDC_OK)->isHidden());
    EXPECT_TRUE(button(data, CValMappingManagerDlg::IDC_CANCEL)->isHidden());
    LayoutMatrixSpace::CGenericElementData product(QStringLiteral("K-7"), QStringLiteral("Contactor"));
    data->GetDataTemplate().Add(ContactorType);
    data->GetDataTemplate().Set(ContactorType, product);
    data->PopulateMappings();
    host->boxAnswers = {MsgBox::IDYES};

    button(data, CValMappingManagerDlg::IDC_APPLY)->click();
    EXPECT_EQ(contactor->GetProductRef(), QStringLiteral("K-7"));
    EXPECT_FALSE(tabs.isVisible());
    EXPECT_EQ(tabs.result(), CValMappingManagerDlg::ElementDataApplied);
}

TEST_F(DataMappingManagers, AReadOnlyProjectKeepsItsElementData)
{
    host->SetLoggedUser(reader(), true);
    auto data = page<CGenericaDataMappingDlg>();
    data->GetDataTemplate().Add(ContactorType);
    data->GetDataTemplate().Set(ContactorType, LayoutMatrixSpace::CGenericElementData(QStringLiteral("K-7"), {}));
    data->PopulateMappings();
    host->boxAnswers = {MsgBox::IDYES};
    button(data.get(), CValMappingManagerDlg::IDC_APPLY)->click();
    EXPECT_TRUE(contactor->GetProductRef().isEmpty());
    EXPECT_TRUE(data->isVisible());
    EXPECT_TRUE(frame.steps.filter(QStringLiteral("UpdateModuleViews")).isEmpty());
}

TEST_F(DataMappingManagers, LeavingAsksOnlyWhileCheckedMappingsWereNotApplied)
{
    CustomUICtrls::CMultiTabDlg tabs(nullptr);
    auto* dialog = new CValMappingManagerDlg(&files);
    dialog->SetViewFinder([this] { return &view; });
    dialog->EnableOkCancelButtons(false);
    tabs.AddTabDialog(dialog, int(CValMappingManagerDlg::GetDlgResourceIDD()), 0, QString(), QStringLiteral("Validation"),
                      true);
    tabs.show();
    const QString question =
        QStringLiteral("You have a mapping defined but you have not applied it. Exit without applying it?");
    const auto leave = [&](std::deque<int> answers, bool expectAsked) {
        host->boxes.clear();
        host->boxAnswers = std::move(answers);
        const bool canLeave = tabs.CanContinueOkButton();
        EXPECT_EQ(host->boxes.size(), expectAsked ? 1u : 0u);
        if (expectAsked && !host->boxes.empty()) {
            EXPECT_EQ(host->boxes[0].prompt, question);
        }
        return canLeave;
    };
    EXPECT_TRUE(leave({}, false)) << "nothing checked";
    check(*dialog, QStringLiteral("door switch"), true);
    EXPECT_FALSE(leave({MsgBox::IDNO}, true));
    EXPECT_FALSE(leave({MsgBox::IDCANCEL}, true));
    EXPECT_TRUE(leave({MsgBox::IDYES}, true));

    // Applied: the page hands its result to the tab dialog, which may close unasked.
    host->boxAnswers = {MsgBox::IDYES};
    dialog->OnBnClickedApply();
    EXPECT_EQ(switchTests(), 0) << "the type has no tests in the template";
    EXPECT_FALSE(leave({MsgBox::IDNO}, true)) << "nothing was assigned, so nothing counts as applied";

    LayoutMatrixSpace::ValidationParamList tests;
    tests.push_back(std::make_unique<LayoutMatrixSpace::ValidationParam>());
    dialog->GetValidationTemplate().Set(SwitchType, tests, 1);
    host->boxAnswers = {MsgBox::IDYES};
    dialog->OnBnClickedApply();
    EXPECT_EQ(switchTests(), 1);
    EXPECT_EQ(tabs.result(), CValMappingManagerDlg::ValidationsApplied);
    EXPECT_TRUE(leave({}, false));
    check(*dialog, QStringLiteral("Contactor"), true);
    EXPECT_FALSE(leave({MsgBox::IDNO}, true)) << "a check changed since";
}

TEST_F(DataMappingManagers, LoadAndSaveGoThroughTheValidationsFolderAndReportFailures)
{
    const QString damaged = writeFileBytes(dir.path(), QStringLiteral("damaged.xml"), "<ValidationLibrary><unclosed>");
    auto dialog = page();
    auto data = page<CGenericaDataMappingDlg>();
    files.openFile = damaged;
    for (CValMappingManagerDlg* shown : {static_cast<CValMappingManagerDlg*>(dialog.get()),
                                         static_cast<CValMappingManagerDlg*>(data.get())}) {
        host->boxes.clear();
        shown->MappingList()->clear();
        button(shown, CValMappingManagerDlg::IDC_LOAD)->click();
        ASSERT_EQ(host->boxes.size(), 1u);
        EXPECT_EQ(host->boxes[0].prompt,
                  QStringLiteral("ERROR: Could not load validation XML file or format is Invalid."));
        EXPECT_GT(shown->MappingList()->count(), 0) << "the list is rebuilt all the same";
    }
    EXPECT_EQ(files.openFileRequests.back(), QStringLiteral("XML Files (*.xml)|*.xml||@") + host->GetValidationsPath());

    // The proposal is the name and the manufacturer, made a plain file name.
    dialog->findChild<QLineEdit*>(QStringLiteral("1087"))->setText(QStringLiteral("Line/../1"));
    dialog->findChild<QLineEdit*>(QStringLiteral("1054"))->setText(QStringLiteral("ACME"));
    files.saveFile = QDir(dir.path()).filePath(QStringLiteral("saved.xml"));
    button(dialog.get(), CValMappingManagerDlg::IDC_SAVE)->click();
    ASSERT_EQ(files.saveFileRequests.size(), 1);
    const QString proposed = files.saveFileRequests[0].section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(QFileInfo(proposed).path(), QDir(host->GetValidationsPath()).path());
    EXPECT_FALSE(QFileInfo(proposed).fileName().contains(QLatin1Char('/')));
    EXPECT_TRUE(QFileInfo(proposed).fileName().endsWith(QStringLiteral("_ACME")));
    LayoutMatrixSpace::CXMLValidations saved;
    ASSERT_EQ(saved.Open(files.saveFile), 1);
    EXPECT_EQ(saved.GetLibraryName(), QStringLiteral("Line/../1")) << "the name itself is kept";

    files.saveFile = QDir(dir.path()).filePath(QStringLiteral("no-such-folder/saved.xml"));
    for (const auto& [shown, message] :
         {std::pair{static_cast<CValMappingManagerDlg*>(dialog.get()), "ERROR: Could not save validations XML file."},
          std::pair{static_cast<CValMappingManagerDlg*>(data.get()), "ERROR: Could not save XML file."}}) {
        host->boxes.clear();
        button(shown, CValMappingManagerDlg::IDC_SAVE)->click();
        ASSERT_EQ(host->boxes.size(), 1u);
        EXPECT_EQ(host->boxes[0].prompt, QLatin1String(message));
    }
}

TEST_F(DataMappingManagers, EditingATypeKeepsTheTemplateUntilTheEditorSaysOK)
{
    auto data = page<CGenericaDataMappingDlg>();
    select(*data, QStringLiteral("door switch"));
    const auto editData = [](bool ok) {
        return [ok](LayoutMatrixUI::CEditGenElDataDlg& editor) {
            EXPECT_EQ(editor.m_elementType, SwitchType);
            editor.findChild<QLineEdit*>(QStringLiteral("1009"))->setText(QStringLiteral("DS-1"));
            ok ? editor.OnBnClickedOk() : editor.reject();
        };
    };
    {
        NextModalDialog<LayoutMatrixUI::CEditGenElDataDlg> answer(editData(false));
        button(data.get(), CValMappingManagerDlg::IDC_EDIT)->click();
    }
    ASSERT_NE(data->GetDataTemplate().Find(SwitchType), nullptr) << "the empty entry stays after Cancel";
    EXPECT_TRUE(data->GetDataTemplate().Find(SwitchType)->GetProductRef().isEmpty());
    {
        NextModalDialog<LayoutMatrixUI::CEditGenElDataDlg> answer(editData(true));
        emit data->MappingList()->itemDoubleClicked(data->MappingList()->currentItem());
    }
    EXPECT_EQ(data->GetDataTemplate().Find(SwitchType)->GetProductRef(), QStringLiteral("DS-1"));

    auto validation = page();
    {
        NoModalDialog none;
        button(validation.get(), CValMappingManagerDlg::IDC_EDIT)->click();
    }
    select(*validation, QStringLiteral("Bridge"));
    const auto addTest = [](bool ok) {
        return [ok](LayoutMatrixUI::CEditValidationDlg& editor) {
            editor.OnAdd();
            ok ? editor.accept() : editor.reject();
        };
    };
    {
        NextModalDialog<LayoutMatrixUI::CEditValidationDlg> answer(addTest(false));
        button(validation.get(), CValMappingManagerDlg::IDC_EDIT)->click();
    }
    EXPECT_EQ(validation->GetValidationTemplate().Find(BridgeType), nullptr) << "Cancel changes nothing";
    {
        NextModalDialog<LayoutMatrixUI::CEditValidationDlg> answer(addTest(true));
        emit validation->MappingList()->itemDoubleClicked(validation->MappingList()->currentItem());
    }
    const LayoutMatrixSpace::ValidationParamList* stored = validation->GetValidationTemplate().Find(BridgeType);
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->size(), 1u);
    EXPECT_EQ(stored->front()->GetTestNum(), 1);
}

} // namespace

#include "productdb/manager/CUDMValidationsDlg.h"
#include "productdb/manager/UDMMenuCommands.h"

#include "app/CMovrekAppServices.h"
#include "controls/CComboBoxImg.h"
#include "controls/CMFCButtonEx.h"
#include "controls/IBrowseDialogs.h"
#include "layout/libraries/CXMLValidationManager.h"
#include "layout/libraries/CXMLValidations.h"
#include "layoutui/CValidationTestGrid.h"
#include "layoutui/DeviceDialogTexts.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/CLanguageCombo.h"
#include "serialization/PathUtils.h"
#include "serialization/SafeFormat.h"
#include "serialization/ShortListing.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>

namespace Texts = DeviceDialogTexts;
using LayoutMatrixSpace::CXMLValidations;
using LayoutMatrixSpace::ValidationParam;
using LayoutMatrixUI::CValidationTestGrid;

namespace UniversalDbUI {

namespace {

// The file of the folder under the name, its separators and reserved characters replaced, so
// that no name leads out of the folder; empty when nothing of the name is left.
QString templatePathInFolder(const QString& folder, const QString& name)
{
    QString file = GetFileNameFromPath(name, false);
    SanitizeFileName(file, false);
    if (folder.isEmpty() || file.isEmpty() || file == QLatin1String(".") || file == QLatin1String(".."))
        return {};
    return QDir(folder).filePath(file);
}

void TellTemplateNotSaved(const QString& path)
{
    Texts::Tell(SafeFormat(Texts::Text(Texts::MovrekSection, "MSG_ERRSAVEVALTEMPLATE",
                                       "ERROR: Failed to save template file %s."),
                           {QDir::toNativeSeparators(path)}),
                MsgBox::MB_ICONEXCLAMATION);
}

} // namespace

// ---- the tests

void CUDMValidationsDlg::OnTemplateFieldChanged()
{
    if (MayEdit() && m_shown)
        m_pending = true;
}

void CUDMValidationsDlg::OnBnClickedAddTest()
{
    if (!MayEdit() || !m_shown || SelectedElementType() < 1)
        return;
    long largest = 0;
    for (const auto& test : m_tests)
        largest = std::max(largest, test->GetTestNum());
    auto test = std::make_unique<ValidationParam>();
    test->SetTestNum(largest + 1);
    m_tests.push_back(std::move(test));
    m_grid->Fill(m_tests);
    m_pending = true;
}

void CUDMValidationsDlg::OnBnClickedDeleteTests()
{
    if (!MayEdit() || CValidationTestGrid::RemovePositions(m_tests, m_grid->SelectedPositions()) == 0)
        return;
    m_pending = true;
    FillTestGrid();
}

// ---- saving

bool CUDMValidationsDlg::SavePendingChanges(elementDbTypes type)
{
    if (!m_pending || m_mode != ManagerMode)
        return true;
    if (!SaveCurrentTemplate(m_shown, type))
        return false;
    m_pending = false;
    return true;
}

bool CUDMValidationsDlg::SaveCurrentTemplate(CXMLValidations* library, elementDbTypes type)
{
    // Without a type the tests belong nowhere: nothing is written.
    if (!library || type < 1 || !MayEdit() || !m_manager.Exists(library))
        return false;
    library->SetLanguage(m_language->currentText());
    library->SetManufacturer(m_manufacturer->text());
    library->SetLibraryName(m_name->text());
    library->Set(type, m_tests, 1);
    const QString path = templatePathInFolder(m_manager.GetValidationsPath(), library->GetFileName());
    if (path.isEmpty() || !library->Save(path)) {
        TellTemplateNotSaved(path.isEmpty() ? library->GetFileName() : path);
        return false;
    }
    return true;
}

int CUDMValidationsDlg::AskSavePendingChanges(CXMLValidations* library)
{
    const int answer = Texts::Ask(Texts::Text(Texts::MovrekSection, "MSG_UDMASKVALSAVEEXIT",
                                                "There are pending changes, exit and save the changes?"),
                                  MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION);
    if (answer != MsgBox::IDYES)
        return answer;
    // A save that did not happen stops what was asked for, so the changes stay.
    if (!SaveCurrentTemplate(library, SelectedElementType()))
        return MsgBox::IDCANCEL;
    m_pending = false;
    return answer;
}

// ---- the library menu

void CUDMValidationsDlg::OnBnClickedLibraryMenu()
{
    const bool mayEdit = MayEdit();
    QMenu menu(this);
    auto item = [&menu](int command, const QString& section, const char* key, const char* english, bool enabled) {
        AddMenuCommand(menu, Texts::Text(section, key, english), command, enabled);
    };
    const QString& rode = Texts::RodeSection;
    const QString& pl = Texts::PLSection;
    item(CmdCreate, rode, "BT_CREATE", "Create...", mayEdit);
    item(CmdDelete, pl, "IDC_BTDEL", "Delete...", mayEdit);
    item(CmdSortTypeAscending, pl, "IDC_SORTTTASC", "Sort by test type (Ascending)...", true);
    item(CmdSortTypeDescending, pl, "IDC_SORTTTDESC", "Sort by test type (Descending...)", true);
    item(CmdSortDescriptionAscending, pl, "IDC_SORTTDASC", "Sort by test Description (Ascending)...", true);
    item(CmdSortDescriptionDescending, pl, "IDC_SORTTDDESC", "Sort by test Description (Descending...)", true);
    menu.addSeparator();
    item(CmdRefresh, Texts::MovrekSection, "IDC_BTREFRESH", "Refresh...", mayEdit);
    if (const int command = RunMenuAt(menu, m_libraryMenu->mapToGlobal(m_libraryMenu->rect().bottomLeft())))
        OnLibraryCommand(command);
}

void CUDMValidationsDlg::OnLibraryCommand(int command)
{
    // Sorting rewrites the template file too, so every command needs the right.
    if (!MayEdit())
        return;
    switch (command) {
    case CmdCreate:
        CreateEmptyTemplate();
        break;
    case CmdDelete:
        DeleteSelectedTemplate();
        break;
    case CmdSortTypeAscending:
    case CmdSortTypeDescending:
    case CmdSortDescriptionAscending:
    case CmdSortDescriptionDescending:
        SortTests(command);
        break;
    case CmdRefresh:
        RefreshTemplates();
        break;
    default:
        break;
    }
}

void CUDMValidationsDlg::CreateEmptyTemplate()
{
    // The new template is shown next: what the shown one still holds is saved first.
    if (!SavePendingChanges(m_chosenType))
        return;
    CustomUICtrls::IBrowseDialogs::FileRequest request;
    request.initialDirectory = m_manager.GetValidationsPath();
    request.defaultExtension = QStringLiteral("xml");
    CMovrekAppServices::Instance()->GetFileFilter(request.filter, QStringLiteral("FILE_FILTER_XML"));
    QString chosen;
    do
        chosen = CustomUICtrls::IBrowseDialogs::Current().AskSaveFile(this, request);
    while (!chosen.isEmpty() && m_manager.SaveTemplateHook(chosen) != 0);
    const QString path = templatePathInFolder(m_manager.GetValidationsPath(), chosen);
    if (path.isEmpty())
        return;
    const QString fileName = GetFileNameFromPath(path, false);
    CWaitCursor wait;
    CXMLValidations created;
    created.SetLibraryName(fileName);
    if (!created.Save(path)) {
        TellTemplateNotSaved(path);
        return;
    }
    // An overwritten template file is read again as the new, empty one.
    if (m_shown && m_shown->GetFileName().compare(fileName, Qt::CaseInsensitive) == 0)
        m_shown = nullptr;
    m_manager.RemoveByFileName(fileName, 0);
    const CXMLValidations* added = m_manager.AddFile(path);
    if (!added)
        return;
    m_shown = nullptr;
    m_preselectedFile = added->GetFileName();
    FillLibraries();
    OnCbnSelchangeLibrary();
    Texts::Tell(SafeFormat(Texts::Text(Texts::MovrekSection, "MSG_VALTEMPCOK",
                                         "Successfully created new empty template '%s'"),
                           {added->GetFileName()}),
                MsgBox::MB_ICONINFORMATION);
}

void CUDMValidationsDlg::DeleteSelectedTemplate()
{
    CXMLValidations* library = SelectedTemplate();
    if (!library)
        return;
    const QString name = library->GetLibraryName().isEmpty() ? library->GetFileName() : library->GetLibraryName();
    const QString question =
        SafeFormat(Texts::Text(Texts::MovrekSection, "MSG_ASKDELLIBTEMPLATE",
                                 "Are you sure you want to delete the validation template '%s'.\nThe template file "
                                 "will also be deleted."),
                   {name});
    if (Texts::Ask(question, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
        return;
    const int index = m_library->currentIndex();
    const bool wasShown = library == m_shown;
    if (!m_manager.Remove(library, 1))
        return;
    m_elementTypes->ResetContent();
    ShowTemplateDetails(nullptr);
    if (wasShown) {
        m_shown = nullptr;
        m_pending = false;
        ClearTests();
    }
    m_library->removeItem(index);
    m_fileNames = m_manager.GetAllTemplateFileNames();
    m_chosenType = 0;
    if (m_library->count() > 0) {
        m_library->setCurrentIndex(index < m_library->count() ? index : 0);
        OnCbnSelchangeLibrary();
    }
    UpdateControlStates();
}

void CUDMValidationsDlg::SortTests(int command)
{
    CXMLValidations* library = SelectedTemplate();
    if (!library)
        return;
    if (m_pending) {
        const int answer = AskSavePendingChanges(library);
        if (answer == MsgBox::IDCANCEL)
            return;
        // No: the unsaved edits give way to the template's sorted tests.
        m_pending = false;
    }
    const int ascending = command == CmdSortTypeAscending || command == CmdSortDescriptionAscending;
    const bool byType = command == CmdSortTypeAscending || command == CmdSortTypeDescending;
    const unsigned sorted = byType ? library->SortByParamType(ascending) : library->SortByParamDescription(ascending);
    if (sorted == 0)
        return;
    // The shown tests take the sorted order, so that the save below writes it.
    library->Get(m_chosenType, m_tests);
    m_pending = true;
    OnCbnSelchangeElementType();
}

void CUDMValidationsDlg::RefreshTemplates()
{
    if (m_pending && AskSavePendingChanges(SelectedTemplate()) == MsgBox::IDCANCEL)
        return;
    m_pending = false;
    m_chosenType = 0;
    m_shown = nullptr;
    ClearTests();
    m_library->clear();
    m_elementTypes->ResetContent();
    ShowTemplateDetails(nullptr);
    QStringList refused;
    const unsigned loaded = m_manager.LoadAllTemplates(&refused);
    if (FillLibraries() > 0)
        OnCbnSelchangeLibrary();
    const QString folder = QDir::toNativeSeparators(m_manager.GetValidationsPath());
    if (!refused.isEmpty())
        Texts::Tell(SafeFormat(Texts::Text(Texts::MovrekSection, "MSG_VALTEMPLATESREFUSED",
                                             "These template files on folder '%s' could not be read and were left "
                                             "out:\n%s"),
                               {folder, ShortListing(refused)}),
                    MsgBox::MB_ICONEXCLAMATION);
    else if (loaded == 0)
        Texts::Tell(SafeFormat(Texts::Text(Texts::MovrekSection, "MSG_NOTEMPLATESONFOLDER",
                                             "No template files were found on folder '%s'"),
                               {folder}),
                    MsgBox::MB_ICONINFORMATION);
    UpdateControlStates();
}

} // namespace UniversalDbUI

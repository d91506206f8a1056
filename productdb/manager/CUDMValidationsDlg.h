#pragma once

#include "services/IAppInterface.h"
#include "layout/ValidationParam.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace CustomUICtrls {
class CComboBoxImg;
class CMFCButtonEx;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CXMLValidationManager;
class CXMLValidations;
} // namespace LayoutMatrixSpace
namespace LayoutMatrixUI {
class CValidationTestGrid;
}
namespace RiskAssessmentUI {
class CLanguageCombo;
}

namespace UniversalDbUI {

// The validation test templates of the validations folder. In the manager's mode the user
// creates, deletes and reloads templates and edits a template's header and the tests of one
// element type, each change only when the user may edit; in the pick mode a template and one of
// its element types are chosen and nothing is edited. Changes go to the template file when
// another template or type is chosen and on OK; Cancel drops them.
class CUDMValidationsDlg : public QDialog
{
    Q_OBJECT
public:
    enum Mode { PickMode = 0, ManagerMode = 1 };
    enum ControlId {
        IDD = 449,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_MANUFACTURER = 1054,
        IDC_GRID = 1035,
        IDC_DELETE = 1086,
        IDC_NAME = 1087,
        IDC_LANGUAGELABEL = 1444,
        IDC_LANGUAGE = 1536,
        IDC_ELEMENTTYPE = 1537,
        IDC_ADD = 1574,
        IDC_LIBRARY = 1951,
        IDC_LIBRARYLABEL = 1952,
        IDC_VERSION = 1953,
        IDC_LIBRARYMENU = 1954,
        IDC_NAMELABEL = 3089,
        IDC_MANUFACTURERLABEL = 3092,
        IDC_TEMPLATEGROUP = 3093,
        IDC_ELEMENTLABEL = 3094
    };
    // The commands of the library menu, kept as its items' data.
    enum LibraryCommand {
        CmdCreate = 1,
        CmdDelete = 2,
        CmdSortTypeAscending = 3,
        CmdSortTypeDescending = 4,
        CmdSortDescriptionAscending = 5,
        CmdSortDescriptionDescending = 6,
        CmdRefresh = 7
    };
    static constexpr int DescriptionLimit = 128;
    static constexpr int MethodLimit = 512;

    // An element type below 1 preselects none.
    CUDMValidationsDlg(const QString& templateFile, elementDbTypes type, int mode, QWidget* parent = nullptr);
    ~CUDMValidationsDlg() override;

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    QString GetSelectedTemplateFile() const { return m_chosenFile; }
    // -1 when no type was selected, 0 when no template was.
    elementDbTypes GetSelectedValidationId() const { return m_chosenType; }

    void OnCbnSelchangeLibrary();
    void OnCbnSelchangeElementType();
    void OnTemplateFieldChanged();
    // Shows the library menu and runs the command chosen.
    void OnBnClickedLibraryMenu();
    void OnLibraryCommand(int command);
    void OnBnClickedAddTest();
    void OnBnClickedDeleteTests();
    void OnBnClickedOk();

    bool HasPendingChanges() const { return m_pending; }
    const LayoutMatrixSpace::ValidationParamList& GetTests() const { return m_tests; }
    LayoutMatrixUI::CValidationTestGrid* GetGrid() const { return m_grid; }

private:
    void BuildLayout();
    void OnInitDialog();
    void TranslateStaticCtrls();
    void SetupTestGrid();
    int FillLibraries();
    int FillElementTypesFromTemplate(const LayoutMatrixSpace::CXMLValidations& library);
    void FillValidableElementTypes();
    bool ShowTemplateDetails(const LayoutMatrixSpace::CXMLValidations* library);
    void FillTestGrid();
    void ClearTests();
    void UpdateControlStates();
    // The user may change templates: the manager's mode and the right to edit.
    bool MayEdit() const;
    elementDbTypes SelectedElementType() const;
    // Saves when changes are pending in the manager's mode; success clears them. False when
    // they stay pending.
    bool SavePendingChanges(elementDbTypes type);
    bool SaveCurrentTemplate(LayoutMatrixSpace::CXMLValidations* library, elementDbTypes type);
    int AskSavePendingChanges(LayoutMatrixSpace::CXMLValidations* library);
    // A template of the library list's text; null without one.
    LayoutMatrixSpace::CXMLValidations* SelectedTemplate() const;

    void CreateEmptyTemplate();
    void DeleteSelectedTemplate();
    void SortTests(int command);
    void RefreshTemplates();

    LayoutMatrixSpace::CXMLValidationManager& m_manager;
    int m_mode;
    QString m_preselectedFile;
    elementDbTypes m_preselectedType;
    QString m_chosenFile;
    elementDbTypes m_chosenType = 0;
    bool m_pending = false;
    LayoutMatrixSpace::CXMLValidations* m_shown = nullptr;
    std::vector<QString> m_fileNames;
    LayoutMatrixSpace::ValidationParamList m_tests;
    QStringList m_typeNames;

    QComboBox* m_library;
    CustomUICtrls::CMFCButtonEx* m_libraryMenu;
    QLabel* m_libraryLabel;
    QLabel* m_templateGroup;
    QLabel* m_nameLabel;
    QLineEdit* m_name;
    QLabel* m_languageLabel;
    RiskAssessmentUI::CLanguageCombo* m_language;
    QLabel* m_manufacturerLabel;
    QLineEdit* m_manufacturer;
    QLabel* m_version;
    QLabel* m_elementLabel;
    CustomUICtrls::CComboBoxImg* m_elementTypes;
    CustomUICtrls::CMFCButtonEx* m_add;
    CustomUICtrls::CMFCButtonEx* m_delete;
    LayoutMatrixUI::CValidationTestGrid* m_grid;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace UniversalDbUI

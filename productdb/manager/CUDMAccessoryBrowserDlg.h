#pragma once

#include "services/IAppInterface.h"
#include "productdb/CAccessoryReg.h"
#include "productdb/manager/CUDMToolbarDlg.h"
#include "productdb/manager/UDMBrowserParts.h"

#include <QVariantList>

#include <list>
#include <vector>

class QComboBox;
class QRadioButton;

namespace CustomUICtrls {
class CColorStaticST;
class CComboBoxImg;
class CMFCButtonEx;
}

namespace UniversalDbUI {

class CUDMAccessoryGrid;
class CUDMLibManager;

// "Universal Accessory Browser": the modal accessory picker. The user chooses one of the open
// product databases (which becomes the active one of the whole program), the element type the
// accessories are for and a text searched in one field; the accessories found are listed
// read-only and those chosen are handed back as copies in row order. The search text is a bound
// value matched literally.
class CUDMAccessoryBrowserDlg : public CUDMToolbarDlg
{
    Q_OBJECT
public:
    enum { IDD = 526 };
    enum ControlId {
        IDC_LIBRARYLABEL = 1975,
        IDC_DATABASES = 2018,
        IDC_TYPELABEL = 2019,
        IDC_TYPES = 2020,
        IDC_FIELDLABEL = 2086,
        IDC_FIELDS = 1970,
        IDC_STARTSWITH = 1559,
        IDC_CONTAINS = 1560,
        IDC_SEARCHTEXT = 1009,
        IDC_SEARCH = 2021,
        IDC_GRID = 1947,
        IDC_STATUS = 1734,
        IDC_OK = 1,
        IDC_CANCEL = 2,
    };
    // The grid's selection mode.
    enum browseMode { singleCell = 0, singleRow = 1, multipleRows = 2 };
    enum SearchMode { StartsWith = 0, Contains = 1 };
    static constexpr int CmdFitColumns = UDMBrowserParts::CmdFitColumns;
    static constexpr int CmdFitRows = UDMBrowserParts::CmdFitRows;
    static constexpr int SearchIcon = 686;

    // A condition on the accessories table with the values bound to its ?s.
    struct AccessoryQuery
    {
        QString condition;
        QVariantList values;
    };

    CUDMAccessoryBrowserDlg(CUDMLibManager* libManager, elementDbTypes elementType, const QString* searchText,
                            browseMode mode, QWidget* parent = nullptr);
    ~CUDMAccessoryBrowserDlg() override;

    // The accessories for the type (-1: of every type) and for all types, the text searched in
    // the field (Description, Reference or Manufacturer) in the search mode.
    static AccessoryQuery BuildCondition(elementDbTypes type, const QString& field, const QString& searchText,
                                         int searchMode);

    void OnInitDialog() override;

    // Copies of the accessories chosen, in the order of their rows.
    std::vector<UniversalDb::CAccessoryReg> GetSelectedAccessories() const { return m_result; }
    QString GetSelectedDatabase() const { return m_selectedDatabase; }
    // The type chosen at OK (-1 when none was), the type asked for until then.
    elementDbTypes GetSelectedElementType() const { return m_selectedElementType; }
    // The search mode the next picker starts with.
    static int GetSearchOption() { return s_searchOpt; }

    void ClearGridContents();
    int PopulateDatabases();
    int PopulateElementTypes();
    int PopulateFields();
    int PopulateUsedAccesoryRefs();
    // The number of rows listed; 0 without an active database.
    int PopulateAccesories();
    void UpdateStatus();
    CUDMAccessoryGrid* GetGrid() const { return m_grid; }

    bool IsButtonIdNotUsed(int command) const override;
    bool IsMultiSelectMode() const override;
    void TranslateStaticCtrls() override;
    // Fit rows needs rows, fit columns needs columns; the selection commands are always there.
    bool IsCommandEnabled(int command) const override;
    std::vector<ToolBarCommand> ToolBarSteps() override;

    void OnDatabaseChanged();
    void OnElementTypeChanged();
    void OnFieldChanged();
    void OnSearch();
    void OnSearchModeClicked();
    void OnOk();
    // Fits the heights of the rows; a large list only when the user agrees.
    void OnFitRows();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();

    browseMode m_browseMode;
    elementDbTypes m_elementType;
    elementDbTypes m_selectedElementType;
    CUDMLibManager* m_pLibManager;
    std::list<UniversalDb::CAccessoryReg> m_accessories;
    QString m_searchText;
    QString m_selectedDatabase;
    QString m_searchField;
    std::vector<UniversalDb::CAccessoryReg> m_result;
    CUDMAccessoryGrid* m_grid = nullptr;

    QComboBox* m_databases = nullptr;
    CustomUICtrls::CComboBoxImg* m_types = nullptr;
    QComboBox* m_fields = nullptr;
    QRadioButton* m_startsWith = nullptr;
    QRadioButton* m_contains = nullptr;
    QComboBox* m_searchBox = nullptr;
    CustomUICtrls::CMFCButtonEx* m_search = nullptr;
    CustomUICtrls::CColorStaticST* m_status = nullptr;

    static int s_searchOpt;
};

} // namespace UniversalDbUI

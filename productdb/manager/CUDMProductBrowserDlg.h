#pragma once

#include "services/IAppInterface.h"
#include "productdb/CProductRecordMap.h"
#include "productdb/manager/CUDMToolbarDlg.h"
#include "productdb/manager/UDMBrowserParts.h"
#include "productdb/manager/RepaintThrottle.h"

#include <QVariantList>

class QComboBox;
class QRadioButton;

namespace CustomUICtrls {
class CColorStaticST;
class CComboBoxImg;
class CMFCButtonEx;
}

namespace UniversalDbUI {

class CUDMGrid;
class CUDMLibManager;

// "Universal Product Browser": the modal product picker. The user chooses one of the open
// product databases (which becomes the active one of the whole program), an element type and a
// reference pattern; the products found are listed in the product grid and the one chosen is
// handed back as a copy. The reference pattern is a bound value matched literally; the caller's
// extra condition is SQL of the program's own.
class CUDMProductBrowserDlg : public CUDMToolbarDlg
{
    Q_OBJECT
public:
    enum { IDD = 464 };
    enum ControlId {
        IDC_LIBRARYLABEL = 1975,
        IDC_DATABASES = 2018,
        IDC_TYPELABEL = 2019,
        IDC_TYPES = 2020,
        IDC_REFERENCELABEL = 1019,
        IDC_STARTSWITH = 1559,
        IDC_CONTAINS = 1560,
        IDC_REFERENCE = 1009,
        IDC_SEARCH = 2021,
        IDC_GRID = 1947,
        IDC_STATUS = 1734,
        IDC_OK = 1,
        IDC_CANCEL = 2,
    };
    enum SearchMode { StartsWith = 0, Contains = 1 };
    static constexpr int CmdFitColumns = UDMBrowserParts::CmdFitColumns;
    static constexpr int CmdFitRows = UDMBrowserParts::CmdFitRows;
    // Downloaded pictures closer than this repaint the grid once.
    static constexpr qint64 RepaintInterval = 33;
    static constexpr int SearchIcon = 686;

    // A condition on the products table with the values bound to its ?s.
    struct ProductQuery
    {
        QString condition;
        QVariantList values;
    };

    CUDMProductBrowserDlg(CUDMLibManager* libManager, elementDbTypes elementType, const QString* reference,
                          QWidget* parent = nullptr);
    ~CUDMProductBrowserDlg() override;

    // A product of the application's product databases picked over the parent, listing those of
    // the element type; true on OK with the product chosen.
    static bool ChooseProduct(QWidget* parent, elementDbTypes elementType, UniversalDb::CProductDataReg& chosen);

    // An SQL condition on the products table that every listed product also meets; empty for none.
    void SetFilter(const QString& condition);
    // The condition of a listing: the element type (-1 any), the reference pattern in the
    // search mode, and the caller's filter as SetFilter keeps it.
    static ProductQuery BuildCondition(elementDbTypes type, const QString& searchText, int searchMode,
                                       const QString& filter);

    void OnInitDialog() override;

    UniversalDb::CProductDataReg GetSelectedProduct() const { return m_selectedProduct; }
    QString GetSelectedDatabase() const { return m_selectedDatabase; }
    elementDbTypes GetSelectedElementType() const { return m_selectedElementType; }
    // The search mode the next browser starts with.
    static int GetSearchOption() { return s_searchOpt; }

    void ClearGridContents();
    int PopulateDatabases();
    int PopulateElementTypes();
    // The number of rows listed; 0 without an active database.
    int PopulateProducts();
    int PopulateUsedProductRefs();
    void UpdateStatus();
    CUDMGrid* GetGrid() const { return m_grid; }

    bool IsButtonIdNotUsed(int command) const override;
    bool IsMultiSelectMode() const override;
    void TranslateStaticCtrls() override;
    // Fit rows needs rows, fit columns needs columns.
    bool IsCommandEnabled(int command) const override;
    std::vector<ToolBarCommand> ToolBarSteps() override;

    void OnDatabaseChanged();
    void OnElementTypeChanged();
    void OnSearch();
    void OnSearchModeClicked();
    void OnOk();
    // Fits the heights of the rows; a large list only when the user agrees.
    void OnFitRows();
    // A picture of the download cache is ready.
    void OnPictureLoaded();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();

    QString m_searchText;
    QString m_filter;
    CUDMLibManager* m_pLibManager;
    elementDbTypes m_elementType;
    elementDbTypes m_selectedElementType;
    CUDMGrid* m_grid = nullptr;
    UniversalDb::CProductDataReg m_selectedProduct;
    QString m_selectedDatabase;
    UniversalDb::CProductRecordMap m_products;

    QComboBox* m_databases = nullptr;
    CustomUICtrls::CComboBoxImg* m_types = nullptr;
    QRadioButton* m_startsWith = nullptr;
    QRadioButton* m_contains = nullptr;
    QComboBox* m_reference = nullptr;
    CustomUICtrls::CMFCButtonEx* m_search = nullptr;
    CustomUICtrls::CColorStaticST* m_status = nullptr;

    static int s_searchOpt;
    static RepaintThrottle s_repaint;
};

} // namespace UniversalDbUI

#pragma once

#include "services/IAppInterface.h"
#include "layoutui/CPaneDialog.h"

#include <QString>
#include <QVariantList>

class QButtonGroup;
class QComboBox;
class QLabel;
class QProgressBar;
class QRadioButton;
namespace CustomUICtrls {
class CComboBoxImg;
class CMFCButtonEx;
} // namespace CustomUICtrls
namespace UniversalDb {
class CProductDatabase;
}
namespace UniversalDbUI {
class CUDMProductListCtrl;
}

namespace PropertyPanels {

// The "UDM Products" page of the element panes: the products of an open product database,
// filtered by element type, by a text in their reference or description and by their PL
// data, listed to be dragged onto a layout view. The typed text is matched literally: it is
// a bound value with the LIKE wildcards escaped, never part of the SQL.
class CUDMPane : public CPaneDialog
{
    Q_OBJECT
public:
    enum { IDD = 689 };
    enum ControlId {
        IDC_PROGRESS = 1302,
        IDC_DATABASES = 2022,
        IDC_PLFILTER = 2034,
        IDC_FIELD = 1970,
        IDC_TYPES = 2025,
        IDC_REFRESH = 2146,
        IDC_STARTSWITH = 1559,
        IDC_CONTAINS = 1560,
        IDC_LIBRARYLABEL = 2023,
        IDC_TYPELABEL = 2024,
        IDC_FIELDLABEL = 1019,
        IDC_PLFILTERLABEL = 2035,
        IDC_COUNT = 1823,
        IDC_PRODUCTS = 1947,
        IDC_REFERENCE = 1009,
    };
    enum { RefreshBitmap = 385 };
    enum fieldOpt { NoField = -1, FieldReference = 0, FieldDescription = 1 };
    enum chkOptionPL { HasPLSource = 0, MissingPLSource = 1, AnyPLSource = 2 };
    enum SearchMode { StartsWith = 0, Contains = 1 };
    // Picture notifications closer than this repaint the list once.
    static constexpr qint64 RepaintInterval = 33;

    // A condition on the products table with the values bound to its ?s.
    struct ProductQuery
    {
        QString condition;
        QVariantList values;
    };

    explicit CUDMPane(QWidget* parent = nullptr);
    ~CUDMPane() override;

    bool CanBeClosed() const override { return false; }

    // The condition of a search: the element type (-1 any), the field searched (NoField none),
    // the text, the search mode and the PL data option.
    static ProductQuery BuildProductQuery(elementDbTypes type, int field, const QString& text, int searchMode,
                                          int plOption);
    // The text with the LIKE wildcards and the escape character itself escaped by '\'.
    static QString EscapeLikeText(const QString& text);
    // The pattern of LIKE ? ESCAPE '\' that matches the text literally: at the start of the
    // value, or anywhere in it when contains is set.
    static QString LikePattern(const QString& text, bool contains);

    // The database list anew; the boxes enabled only while the product databases are loaded.
    void Refresh();
    // The reference box's list anew from the references used in the project; its count.
    static int PopulateUsedProductRefs();

    elementDbTypes GetSelectedType() const;
    int GetPLOption() const;
    int GetSelectedField() const;
    bool SelectField(int field);
    int GetSearchMode() const { return m_searchMode; }

    int PopulateLibraries();
    int PopulateTypes();
    int PopulateFields();
    int PopulatePLFilters();
    int PopulateProducts();
    // True when the database holds a product of the type; false without a database.
    static bool MyElementFilteringFunc(elementDbTypes type, UniversalDb::CProductDatabase* database);

    UniversalDbUI::CUDMProductListCtrl* GetProductList() const { return m_products; }
    QComboBox* GetReferenceBox() const { return m_reference; }

    // A downloaded picture is ready: the list repaints, at most once an interval.
    void OnPictureLoaded();
    void OnProgress(int position);

protected:
    bool OnInitDialog() override;
    void OnSize(int width, int height) override;
    bool event(QEvent* event) override;

private:
    void OnDatabaseChosen(int index);
    void OnTypeChosen(int index);
    void OnSearchModeClicked(int mode);
    void OnReferenceConfirmed();
    QComboBox* addSortedBox(int id);
    void enableBoxes(bool enable);
    // Whether the program's product databases are other than the ones listed.
    bool libraryNamesChanged() const;

    QProgressBar* m_progress = nullptr;
    QComboBox* m_databases = nullptr;
    QComboBox* m_plFilter = nullptr;
    QComboBox* m_field = nullptr;
    CustomUICtrls::CComboBoxImg* m_types = nullptr;
    CustomUICtrls::CMFCButtonEx* m_refresh = nullptr;
    QButtonGroup* m_searchModes = nullptr;
    QRadioButton* m_startsWith = nullptr;
    QRadioButton* m_contains = nullptr;
    QLabel* m_libraryLabel = nullptr;
    QLabel* m_typeLabel = nullptr;
    QLabel* m_fieldLabel = nullptr;
    QLabel* m_plFilterLabel = nullptr;
    QLabel* m_count = nullptr;
    QComboBox* m_reference = nullptr;
    UniversalDbUI::CUDMProductListCtrl* m_products = nullptr;
    int m_searchMode = Contains;
    elementDbTypes m_chosenType = -1;
    QString m_countPrefix;
};

} // namespace PropertyPanels

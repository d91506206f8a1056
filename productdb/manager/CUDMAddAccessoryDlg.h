#pragma once

#include "services/IAppInterface.h"
#include "productdb/CAccessoryEntry.h"

#include <QDialog>
#include <QString>
#include <QVariantList>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace CustomUICtrls {
class CListCtrlEx;
class CSpellCheckEdit;
}

namespace UniversalDb {
class CProductDatabase;
}

namespace UniversalDbUI {

// "Add Accessory": chooses the accessory a list gets, either a new one described here or an
// existing one of the database found by a search. After IDOK the entry holds it: a new one with
// accessory id 0 and state Added, an existing one as stored, with its own id and state Unchanged.
// The mode and the field searched are kept for the rest of the run.
class CUDMAddAccessoryDlg : public QDialog
{
    Q_OBJECT
public:
    enum { IDD = 457 };
    enum ControlId {
        IDC_NEWACCESSORY = 1559,
        IDC_FAMILYLABEL = 1966,
        IDC_FAMILY = 1536,
        IDC_REFERENCELABEL = 1019,
        IDC_REFERENCE = 1009,
        IDC_MANUFACTURERLABEL = 1023,
        IDC_MANUFACTURER = 1709,
        IDC_DESCRIPTIONLABEL = 1018,
        IDC_DESCRIPTION = 1051,
        IDC_APPLIESTOLABEL = 2026,
        IDC_APPLIESTO = 1566,
        IDC_EXISTINGACCESSORY = 1560,
        IDC_FILTERAPPLIESTOLABEL = 2027,
        IDC_FILTERAPPLIESTO = 1567,
        IDC_FILTERFAMILYLABEL = 1967,
        IDC_FILTERFAMILY = 1964,
        IDC_SEARCHBYLABEL = 1968,
        IDC_SEARCHBY = 1963,
        IDC_SEARCHTEXT = 1965,
        IDC_FOUND = 1734,
        IDC_RESULTS = 1227,
        IDC_OK = 1,
        IDC_CANCEL = 2,
    };
    enum Mode { NewAccessory = 0, ExistingAccessory = 1 };
    enum SearchField { SearchReference = 0, SearchManufacturer = 1, SearchDescription = 2 };

    // A condition on the accessories table with the values bound to its ?s.
    struct SearchQuery
    {
        QString condition;
        QVariantList values;
    };

    // The database may be null: the dialog then offers no family and finds nothing.
    explicit CUDMAddAccessoryDlg(UniversalDb::CProductDatabase* database, QWidget* parent = nullptr);
    ~CUDMAddAccessoryDlg() override;

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    // Meaningful after IDOK.
    const UniversalDb::CAccessoryEntry& GetEntry() const { return m_entry; }

    // The condition of a search: family -1 and element type 0 or below match any; the text is
    // matched literally anywhere in the field, an empty text matches every record. None for an
    // unknown field.
    static std::optional<SearchQuery> BuildSearchQuery(qint64 family, int field, elementDbTypes type,
                                                       const QString& text);

    // What the next opening starts with.
    static int GetRememberedMode() { return s_mode; }
    static int GetRememberedSearchField() { return s_searchField; }

    // The number of records listed.
    int OnSearch();
    void OnModeChanged();
    void OnOK();

private:
    void BuildControls();
    void OnInitDialog();
    void TranslateStaticCtrls();
    void FillSearchFields();
    void FillResultColumns();
    void FillFamilies();
    void FillElementTypes();
    // Takes the form into the members; the mode is remembered for the run.
    void UpdateData();
    void ApplyModeRules();
    bool TakeNewAccessory();
    bool TakeExistingAccessory();
    void ShowWarning(const char* key, const char* english);

    UniversalDb::CProductDatabase* m_database;
    UniversalDb::CAccessoryEntry m_entry;
    QString m_reference;
    QString m_manufacturer;
    QString m_description;
    QString m_searchText;
    QString m_foundFormat;
    int m_mode = ExistingAccessory;

    QRadioButton* m_newAccessory = nullptr;
    QRadioButton* m_existingAccessory = nullptr;
    QComboBox* m_family = nullptr;
    QLineEdit* m_referenceEdit = nullptr;
    QLineEdit* m_manufacturerEdit = nullptr;
    CustomUICtrls::CSpellCheckEdit* m_descriptionEdit = nullptr;
    QComboBox* m_appliesTo = nullptr;
    QComboBox* m_filterAppliesTo = nullptr;
    QComboBox* m_filterFamily = nullptr;
    QComboBox* m_searchBy = nullptr;
    QLineEdit* m_searchEdit = nullptr;
    QLabel* m_found = nullptr;
    CustomUICtrls::CListCtrlEx* m_results = nullptr;

    static int s_mode;
    static int s_searchField;
    // Never changed: the family filter always starts at "<All>".
    static const qint64 s_familyId;
};

} // namespace UniversalDbUI

#pragma once

#include "productdb/catalog/ESafetySolution.h"

#include <QDialog>
#include <QString>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace CustomUICtrls {
class CComboBoxImg;
class CEditClearButton;
class CListCtrlEx;
class CMFCButtonEx;
} // namespace CustomUICtrls

namespace ESDCatalogData {

// The form of the editors of one embedded safety solution: its kind with the element type of
// an input or output and the safety-function type, name and description, PL data and, for a
// safety function, a list of free parameters edited in place. The editors differ in control
// ids, texts, messages, which element types they offer and how OK takes them: those come from
// the edition, the ids and the virtual steps. The caller copies its solution into m_solution, runs the
// dialog and reads m_solution back after OK.
class CESSolutionForm : public QDialog
{
    Q_OBJECT
public:
    // The ids every editor of a solution gives these controls.
    enum CommonControlId {
        IDC_OK = 1, IDC_CANCEL = 2, IDC_PL = 1536, IDC_CATEGORY = 1566, IDC_DRIVEFUNCTION = 1826, IDC_HASPLDATA = 1870,
        IDC_RADIOINPUT = 1559, IDC_RADIOOUTPUT = 1560, IDC_RADIOSAFETY = 1562, IDC_RADIORESET = 1563,
        IDC_NAME = 1782, IDC_DESCRIPTION = 1783, IDC_PFHD = 1784, IDC_PARAMETERS = 1785, IDC_CELLEDIT = 1786
    };
    enum SolutionType { TypeInput = 0, TypeOutput = 1, TypeSafetyFunction = 2, TypeReset = 3 };
    enum ParameterColumn { ColumnNumber = 0, ColumnDescription = 1, ColumnUnits = 2 };

    // The two editors of a solution: the layout's device editor and the catalog's.
    enum class Edition { Layout, Catalog };
    // The texts of the form, its messages among them.
    enum class Part {
        Caption,
        TypeGroup,
        RadioInput,
        RadioOutput,
        RadioSafety,
        RadioReset,
        NameLabel,
        DescriptionLabel,
        PLLabel,
        CategoryLabel,
        PFHdLabel,
        PLDataCheck,
        AddButton,
        DeleteButton,
        DeleteAllButton,
        OkButton,
        CancelButton,
        DescriptionColumn,
        UnitsColumn,
        OtherDriveFunction,
        ParameterName,
        PFHdNotPositive,
        DeleteAllQuestion,
        NoInputType,
        NoOutputType,
    };
    // The ids of the controls whose id is the editor's own; 0: the control has none.
    struct ControlIds
    {
        int dialog, typeGroup, inputTypes, outputTypes, nameLabel, descriptionLabel, plLabel, categoryLabel,
            pfhdLabel, addParam, deleteParam, deleteAll;
    };

    CESSolutionForm(Edition edition, const ControlIds& ids, QWidget* parent);
    ~CESSolutionForm() override;

    // Opens and runs the dialog: MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    // Fills the controls from the solution and applies the kind's rules.
    virtual void OnInitDialog();
    // Takes the controls into the solution and closes; a PFHd that is no finite number, or of
    // 0 or less with PL data, and an element type the editor refuses keep the dialog open.
    void OnOK();
    void OnTypeChanged();
    void OnPLDataToggled();
    void OnAddParameter();
    void OnDeleteParameter();
    void OnDeleteAllParameters();

    ESDCatalogData::ESafetySolution m_solution;

    // ---- the controls, for the editors and their tests
    int GetType() const { return m_type; }
    QRadioButton* TypeRadio(int type) const;
    QComboBox* PLCombo() const { return m_pl; }
    QComboBox* CategoryCombo() const { return m_category; }
    QComboBox* DriveFunctionCombo() const { return m_driveFunction; }
    CustomUICtrls::CComboBoxImg* InputTypes() const { return m_inputTypes; }
    CustomUICtrls::CComboBoxImg* OutputTypes() const { return m_outputTypes; }
    QLineEdit* NameEdit() const;
    QPlainTextEdit* DescriptionEdit() const { return m_description; }
    QLineEdit* PFHdEdit() const;
    QCheckBox* PLDataCheck() const { return m_hasPLData; }
    CustomUICtrls::CListCtrlEx* Parameters() const { return m_parameters; }
    QLineEdit* CellEditor() const { return m_cellEditor; }
    CustomUICtrls::CMFCButtonEx* AddButton() const { return m_add; }
    CustomUICtrls::CMFCButtonEx* DeleteButton() const { return m_delete; }
    CustomUICtrls::CMFCButtonEx* DeleteAllButton() const { return m_deleteAll; }
    CustomUICtrls::CMFCButtonEx* OkButton() const { return m_ok; }
    CustomUICtrls::CMFCButtonEx* CancelButton() const { return m_cancel; }

protected:
    // The kind the form opens with.
    virtual int InitialType() const { return m_solution.GetType(); }
    virtual void FillElementTypes() = 0;
    // Stores the element type of the chosen kind; false refuses OK.
    virtual bool TakeElementType() = 0;
    // The element type of the list's selection; 0 without one.
    static elementDbTypes SelectedElementType(const CustomUICtrls::CComboBoxImg& list);
    // The part's text in the language database, else the English one; empty for a part the
    // edition shows no text in.
    QString PartText(Part part) const;
    int ShowMessage(Part part, unsigned style) const;

private:
    void TranslateStaticCtrls();
    void SetPartText(Part part, const QString& text);
    void PrepareParameterList();
    void FillDriveFunctions();
    // The controls from the members, or the members from the controls (false when the PFHd is
    // no finite number).
    void UpdateDataToControls();
    bool UpdateDataFromControls();
    void ApplyTypeRules();
    void ShowPLControls();
    void RefillParameters();
    void EditParameterCell(int row, int column, const QString& text);
    void RefuseAtPFHd();

    const Edition m_edition;
    const ControlIds m_ids;
    QString m_unitsTitle;
    int m_type = TypeInput;
    bool m_hasPLDataFlag = true;
    double m_pfhd = 0.0;

    QLabel* m_nameLabel;
    QLabel* m_descriptionLabel;
    QLabel* m_plLabel;
    QLabel* m_categoryLabel;
    QLabel* m_pfhdLabel;
    QGroupBox* m_typeGroup;
    QButtonGroup* m_types;
    CustomUICtrls::CEditClearButton* m_name;
    QPlainTextEdit* m_description;
    QComboBox* m_category;
    QComboBox* m_pl;
    QComboBox* m_driveFunction;
    CustomUICtrls::CEditClearButton* m_pfhdEdit;
    QCheckBox* m_hasPLData;
    CustomUICtrls::CListCtrlEx* m_parameters;
    QLineEdit* m_cellEditor;
    CustomUICtrls::CComboBoxImg* m_inputTypes;
    CustomUICtrls::CComboBoxImg* m_outputTypes;
    CustomUICtrls::CMFCButtonEx* m_add;
    CustomUICtrls::CMFCButtonEx* m_delete;
    CustomUICtrls::CMFCButtonEx* m_deleteAll;
    CustomUICtrls::CMFCButtonEx* m_ok;
    CustomUICtrls::CMFCButtonEx* m_cancel;
};

} // namespace ESDCatalogData

#pragma once

#include "productdb/catalog/ESafetySolution.h"

#include <QDialog>
#include <QString>

class QButtonGroup;
class QCheckBox;
class QComboBox;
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

namespace LayoutMatrixUI {

// Edits one embedded safety solution before the device editor turns it into a contained
// element or an embedded safety function: its kind, name and description, the layout element
// type of an input or output, its PL data and, for a safety function, the drive function and a
// list of free parameters. The caller copies its solution into m_solution, runs the dialog and
// reads m_solution back after OK.
class CESSolutionDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId {
        IDD = 427,
        IDC_STATICNAME = 1232,
        IDC_STATICDESC = 1020,
        IDC_TYPEGROUP = 1718,
        IDC_STATICPL = 1581,
        IDC_STATICCAT = 1312,
        IDC_NAME = 1782,
        IDC_CATEGORY = 1566,
        IDC_DELETEALL = 1206,
        IDC_DRIVEFUNCTION = 1826,
        IDC_CELLEDIT = 1786,
        IDC_DESCRIPTION = 1783,
        IDC_PL = 1536,
        IDC_PFHD = 1784,
        IDC_PARAMETERS = 1785,
        IDC_RADIOINPUT = 1559,
        IDC_RADIOOUTPUT = 1560,
        IDC_RADIOSAFETY = 1562,
        IDC_RADIORESET = 1563,
        IDC_ADDPARAM = 1181,
        IDC_DELPARAM = 1185,
        IDC_INPUTTYPES = 1537,
        IDC_OUTPUTTYPES = 1538,
        IDC_STATICPFHD = 1869,
        IDC_HASPLDATA = 1870,
        IDC_OK = 1,
        IDC_CANCEL = 2,
    };
    enum SolutionType { TypeInput = 0, TypeOutput = 1, TypeSafetyFunction = 2, TypeReset = 3 };
    enum ParameterColumn { ColumnNumber = 0, ColumnDescription = 1, ColumnUnits = 2 };

    explicit CESSolutionDlg(QWidget* parent = nullptr);
    ~CESSolutionDlg() override;

    // Mode 0 takes the type from the solution and restricts nothing; any other mode keeps the
    // type given and offers only the kinds that go with it (input and output, or safety
    // function).
    void SetUp(int mode, int type);

    // Opens and runs the dialog: MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    // Fills the controls from the solution and applies the type rules.
    void OnInitDialog();
    // Takes the controls into the solution and closes; a PFHd of 0 or less with PL data, or a
    // PFHd that is no number, keeps the dialog open.
    void OnOK();
    void OnTypeChanged();
    void OnPLDataToggled();
    void OnAddParameter();
    void OnDeleteParameter();
    void OnDeleteAllParameters();

    ESDCatalogData::ESafetySolution m_solution;

    // ---- the controls, for the caller's tests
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

private:
    void TranslateStaticCtrls();
    void PrepareParameterList();
    void FillDriveFunctions();
    void FillElementTypes();
    // The controls from the members, or the members from the controls (false when the PFHd is
    // no number).
    void UpdateDataToControls();
    bool UpdateDataFromControls();
    void ApplyTypeRules();
    void ShowPLControls();
    void RefillParameters();
    void EditParameterCell(int row, int column, const QString& text);

    QString m_unitsTitle;
    int m_mode = 0;
    int m_type = TypeInput;
    bool m_hasPLDataFlag = true;
    double m_pfhd = 0.0;

    QLabel* m_nameLabel;
    QLabel* m_descriptionLabel;
    QLabel* m_plLabel;
    QLabel* m_categoryLabel;
    QLabel* m_pfhdLabel;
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

} // namespace LayoutMatrixUI

#pragma once

#include "productdb/CPLCsDb.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;

namespace CustomUICtrls {
class CListCtrlEx;
class CMFCButtonEx;
} // namespace CustomUICtrls

namespace LayoutMatrixUI {

// Creates and opens PLC databases and shows a manufacturer's input and output parameters;
// after OK the caller takes the parameters of the manufacturer shown last. The database
// object is the caller's: a file opened or created here stays open on it.
class CPLCsDbManager : public QDialog
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 1134,
        IDC_OK = 1,
        IDC_MANUFACTURER_LABEL = 1023,
        IDC_OPEN = 1027,
        IDC_CREATE = 1028,
        IDC_EXIT = 1029,
        IDC_OUTPUT_LIST = 1128,
        IDC_INPUT_LABEL = 1134,
        IDC_OUTPUT_LABEL = 1135,
        IDC_INPUT_LIST = 1227,
        IDC_MANUFACTURER_COMBO = 1536
    };

    explicit CPLCsDbManager(QWidget* parent);
    ~CPLCsDbManager() override;

    // Before DoModal.
    void SetDatabase(MyDAODatabases::CPLCsDb& database) { m_pDatabase = &database; }
    const MyDAODatabases::CPLCsDb::PLCList& GetInputParams() const { return m_inputParams; }
    const MyDAODatabases::CPLCsDb::PLCList& GetOutputParams() const { return m_outputParams; }
    // Exit is enabled only while the database is open.
    void UpdateBtStates();

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    // Texts, list headers, manufacturers and parameters; DoModal runs it first.
    void OnInitDialog();

    // ---- the handlers, as the controls call them
    void OnBnClickedCreate();
    void OnBnClickedOpen();
    void OnBnClickedExit();
    void OnCbnSelchangeManufacturer();

    QComboBox* GetManufacturerCombo() const { return m_comboManufacturers; }
    CustomUICtrls::CListCtrlEx* GetInputList() const { return m_listInputs; }
    CustomUICtrls::CListCtrlEx* GetOutputList() const { return m_listOutputs; }
    CustomUICtrls::CMFCButtonEx* GetExitButton() const { return m_btExit; }

private:
    void TranslateControls();
    void PrepareListHeaders();
    void FillManufacturers();
    void FillParameters();
    // Opens the file on the database and shows it; a file that is no PLC database is reported
    // and leaves the database closed.
    void OpenDatabase(const QString& path);
    bool IsOpen() const;

    MyDAODatabases::CPLCsDb* m_pDatabase = nullptr;
    CustomUICtrls::CMFCButtonEx* m_btCreate;
    CustomUICtrls::CMFCButtonEx* m_btOk;
    QLabel* m_labelManufacturer;
    QComboBox* m_comboManufacturers;
    QLabel* m_labelInputs;
    QLabel* m_labelOutputs;
    CustomUICtrls::CListCtrlEx* m_listOutputs;
    CustomUICtrls::CListCtrlEx* m_listInputs;
    CustomUICtrls::CMFCButtonEx* m_btOpen;
    CustomUICtrls::CMFCButtonEx* m_btExit;
    MyDAODatabases::CPLCsDb::PLCList m_inputParams;
    MyDAODatabases::CPLCsDb::PLCList m_outputParams;
};

} // namespace LayoutMatrixUI

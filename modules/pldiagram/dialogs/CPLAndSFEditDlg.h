#pragma once

#include "layout/CLayoutObjectList.h"
#include "platform/CImageList.h"

#include <QDialog>
#include <QString>

#include <set>

class CMovrekDoc;
class QGroupBox;
class QLabel;
class QPushButton;
namespace CustomUICtrls {
class CListBoxST;
class CListCtrlEx;
} // namespace CustomUICtrls
namespace LayoutMatrixSpace {
class CLayoutElement;
}
namespace PerformanceLevelCalculation {
class CPLDiagramData;
}

// "Graphic PL element data manager": the subsystems a layout element carries and the safety
// functions that use them, edited, detached, attached and saved as templates. Every change
// goes straight into the document's graphic PL model.
class CPLAndSFEditDlg : public QDialog
{
    Q_OBJECT
public:
    // After OK: add PL data to the element, or the element is done.
    enum ResultCode { AddPLData = 0, Done = 1, Cancelled = 2 };
    enum ControlId
    {
        IDD = 3026,
        IDC_SUBSYSTEM_GROUP = 3053,
        IDC_SUBSYSTEM_LABEL = 3045,
        IDC_SUBSYSTEM_TABLE = 1037,
        IDC_ATTACH_PL_DATA = 3019,
        IDC_DETACH_SUBSYSTEM = 3054,
        IDC_SAVE_SUBSYSTEM_TEMPLATE = 3016,
        IDC_FUNCTION_GROUP = 3052,
        IDC_FUNCTION_LABEL = 3044,
        IDC_FUNCTION_LIST = 1036,
        IDC_ATTACH_TO_SF = 3017,
        IDC_DETACH_FUNCTION = 3018,
        IDC_SAVE_FUNCTION_TEMPLATE = 3020,
        IDC_OK = 1,
        IDC_CANCEL = 2
    };
    enum Column { ColumnType = 0, ColumnName = 1, ColumnPL = 2, ColumnCategory = 3 };
    // The radio choices of detaching a subsystem that other elements carry too.
    enum DetachChoice { DeleteEverywhere = 1024, EditChannels = 1025 };

    explicit CPLAndSFEditDlg(QWidget* parent = nullptr);
    ~CPLAndSFEditDlg() override;

    void SetElement(LayoutMatrixSpace::CLayoutElement* element) { m_element = element; }
    void SetDocument(CMovrekDoc* document) { m_document = document; }
    LayoutMatrixSpace::CLayoutElement* GetElement() const { return m_element; }
    int GetResultCode() const { return m_resultCode; }

    // Shown modally through the program's services; opening fills the dialog.
    int DoModal();
    void OnInitDialog();
    void FillSubsystemTable();
    void FillSafetyFunctionList();

    // ---- handlers
    // The row's subsystem shown on the layout view and in the tree; -1 clears the layout
    // view's selection.
    void SelectSubsystemRow(int row);
    // The row's subsystem edited through the layout view.
    void OnSubsystemDoubleClick(int row);
    void OnSafetyFunctionSelected(int index);
    void OnAttachPLData();
    void OnAttachToSF();
    void OnDetachSafetyFunction();
    void OnDetachSubsystem();
    void OnSaveSubsystemTemplate();
    void OnSaveSafetyFunctionTemplate();
    void accept() override;
    void reject() override;

    CustomUICtrls::CListCtrlEx* GetSubsystemTable() const { return m_table; }
    CustomUICtrls::CListBoxST* GetSafetyFunctionList() const { return m_functions; }
    QPushButton* GetButton(ControlId id) const;

private:
    void TranslateTexts();
    void InitSubsystemTable();
    PerformanceLevelCalculation::CPLDiagramData* Model() const;
    long SubsystemOfRow(int row) const;
    // The row of the table's selection mark; -1 without a selected row.
    int SelectionMark() const;
    QString TypeName(long subsystemId) const;
    bool EditAllowed() const;
    // The module views and the corrective-measure tree pane show the model anew.
    void RefreshViews();
    // The listed functions rebuilt in the tree, then the subsystem selected there (none for 0).
    void RefreshTree(long subsystemId);
    // Whether detaching went on: the chosen way for a subsystem other elements carry too.
    bool DetachShared(long subsystemId, const LayoutMatrixSpace::CLayoutObjectList& carriers, bool& deleted);
    bool DetachFromElement(int row, long subsystemId, bool& deleted);
    // Closes with OK once the element carries nothing more.
    void CloseWhenEmpty();
    void finish(int resultCode, bool ok);

    LayoutMatrixSpace::CLayoutElement* m_element = nullptr;
    CMovrekDoc* m_document = nullptr;
    int m_resultCode = Done;
    QString m_typeNames[5];
    std::set<long> m_listedFunctions;
    CImageList m_functionImages;

    QGroupBox* m_subsystemGroup;
    QLabel* m_subsystemLabel;
    CustomUICtrls::CListCtrlEx* m_table;
    QPushButton* m_attachPLData;
    QPushButton* m_detachSubsystem;
    QPushButton* m_saveSubsystemTemplate;
    QGroupBox* m_functionGroup;
    QLabel* m_functionLabel;
    CustomUICtrls::CListBoxST* m_functions;
    QPushButton* m_attachToSF;
    QPushButton* m_detachFunction;
    QPushButton* m_saveFunctionTemplate;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};

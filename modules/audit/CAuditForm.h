#pragma once

#include "app/CFormView.h"
#include "app/TUpdatableView.h"
#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"

class CMovrekDoc;
class QLabel;
class QTabWidget;
namespace CustomUICtrls {
class CComboBoxImg;
class CMFCButtonEx;
} // namespace CustomUICtrls

namespace Audit {

class CAuditDoc;
class CAuditMachine;
class MachineTabs;

// The view of the audit tab: the buttons of the audit's operations, the list of the project's
// machines (row i is machine i, coloured by its priority range) and a tab holding the view of
// the one machine shown, which is the audit data's active machine. It keeps no audit data of
// its own. Changes go through the project's edit gate; the buttons follow it.
class CAuditForm : public TUpdatableView<CFormView>, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CAuditForm)
public:
    enum ControlId {
        IDC_ADDMACHINE = 1000,
        IDC_REMOVEMACHINE = 1001,
        IDC_MACHINETABS = 1002,
        IDC_DEFINETEMPLATE = 1019,
        IDC_GENSUMMARY = 1071,
        IDC_EXPORTCSV = 1072,
        IDC_MACHINES = 1079,
        IDC_SEARCHMACHINES = 1080,
        IDC_SORTMACHINES = 1081,
        IDC_MACHINES_LABEL = 1085,
        IDC_EXPORTMACHINES = 1095,
        IDC_IMPORTMACHINES = 1096,
    };

    // The program creates the tab's view by its class, without a document: the form then
    // works on the program's active project.
    explicit CAuditForm(QWidget* parent = nullptr);
    explicit CAuditForm(CMovrekDoc* document, QWidget* parent = nullptr);
    ~CAuditForm() override;

    CMovrekDoc* GetDocument() const;
    // The audit data of the document; null without one.
    CAuditDoc* GetAuditDocument() const;
    // The view of the machine shown; null while none is.
    MachineTabs* GetMachineView() const { return m_machineView; }

    // The pictures, tooltips and label, and the first refresh; once. The first showing runs it.
    void OnInitialUpdate();
    bool IsInitialUpdateDone() const { return m_initialUpdateDone; }
    // Hint 0 refreshes the form: the list rebuilt, the first machine shown. Others are ignored.
    void OnUpdate(QWidget* sender, qintptr hint, CObject* hintObject) override;
    // The project closes: no machine shown, no rows, and the audit data emptied.
    void OnContentsDeleted();

    void UpdateButtons();
    // Rebuilds the list from the audit data and shows its last machine.
    void FillMachineList();
    // The machine's view in the tab, its row selected; nothing for null.
    void ShowMachine(CAuditMachine* machine);
    // Makes the machine active and shows its view: false, and no view, when that fails or a
    // view is shown already.
    bool OpenMachineView(CAuditMachine& machine);
    void CloseMachineView();
    // The shown machine's new name on its row and its tab.
    void RenameShownMachine(const QString& name);
    // The shown machine's row in the colours of the range its total now falls into.
    void ColourShownMachineRow();
    // Whether the remove button may act for the tab of that index: false before the buttons exist.
    bool OnChangeActiveTab(int index);

    // The buttons' handlers.
    void OnDefineTemplate();
    void OnAddMachine();
    void OnRemoveMachine();
    // The score legend of the template, over the machine view.
    void OnScoreLegend();
    void OnSearchMachine();
    void OnSortMachines();
    void OnGenerateSummary();
    void OnExportCSV();
    void OnExportXML();
    void OnImportXML();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    // A row for the machine at the end of the list, in its priority range's colours.
    void appendMachineRow(const CAuditMachine& machine);
    // The range's colours, or the list's own for a total that falls into no range.
    void colourMachineRow(int row, const CAuditMachine& machine);
    void selectRow(int row);
    int rowOf(const CAuditMachine* machine) const;
    bool editAllowed() const;
    void onMachineChosen(int row);

    CMovrekDoc* m_document = nullptr;
    bool m_initialUpdateDone = false;
    MachineTabs* m_machineView = nullptr;

    CustomUICtrls::CMFCButtonEx* m_defineTemplate;
    CustomUICtrls::CMFCButtonEx* m_addMachine;
    CustomUICtrls::CMFCButtonEx* m_removeMachine;
    CustomUICtrls::CMFCButtonEx* m_importMachines;
    CustomUICtrls::CMFCButtonEx* m_exportMachines;
    CustomUICtrls::CMFCButtonEx* m_summary;
    CustomUICtrls::CMFCButtonEx* m_exportCSV;
    CustomUICtrls::CMFCButtonEx* m_search;
    CustomUICtrls::CMFCButtonEx* m_sort;
    QLabel* m_machinesLabel;
    CustomUICtrls::CComboBoxImg* m_machines;
    QTabWidget* m_tabs;
};

} // namespace Audit

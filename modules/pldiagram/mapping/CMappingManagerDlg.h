#pragma once

#include "modules/pldiagram/dialogs/CComponentImageList.h"
#include "modules/pldiagram/mapping/CLayoutElementToPLTemplate.h"

#include <QDialog>
#include <QUuid>

#include <vector>

class CMovrekDoc;
class IDocumentDialogs;
class QCheckBox;
class QLineEdit;
namespace CustomUICtrls {
class CMFCButtonEx;
class CMultiLineCheckListBoxImg;
} // namespace CustomUICtrls

// The PL data mapping manager: one template of element PL data mappings, edited with the
// mapping editor, kept in mapping files and applied to the elements of the PL diagram layout.
// Alone it has its own OK and Cancel; as a page of the host dialog a successful application
// ends the host.
class CMappingManagerDlg : public QDialog
{
    Q_OBJECT

public:
    enum ControlId {
        IDD = 3086,
        IDC_MAPPINGS = 3086,
        IDC_ADD = 3028,
        IDC_DELETE = 3029,
        IDC_EDIT = 3030,
        IDC_LOAD = 3031,
        IDC_SAVE = 3032,
        IDC_NAME = 3088,
        IDC_PROCESS_SELECTED = 3087,
        IDC_KEEP_NAMES = 3095,
        IDC_APPLY = 3016,
    };
    // What the dialog, or its host, ends with after an application.
    static constexpr int MappingsApplied = 100;
    static constexpr int PageBitmap = 307;

    explicit CMappingManagerDlg(QWidget* parent = nullptr);
    ~CMappingManagerDlg() override;

    // Off, the own OK and Cancel are hidden and Cancel does nothing: the host closes the page.
    void SetStandAlone(bool standAlone);
    CLayoutElementToPLTemplate& Template() { return m_template; }
    const std::vector<MappingLogEntry>& Log() const { return m_log; }
    CustomUICtrls::CMultiLineCheckListBoxImg* MappingList() const { return m_list; }

    void FillMappingList();
    void UpdateButtons();
    void OnAddMapping();
    void OnEditMapping();
    void OnDeleteMapping();
    void OnMappingCheckChange();
    void OnSaveMappings();
    void OnLoadMappings();
    void OnApplyMappings();
    // The lines of the log in the requirements log of the PL diagram tab; their number, or -1
    // without that log.
    static int ReportMappingLog(const std::vector<MappingLogEntry>& log);
    // 1 keeps the host open: checked mappings were not applied and the user does not leave them.
    virtual int QueryCloseUnapplied();

protected:
    bool event(QEvent* event) override;
    void reject() override;

private:
    void onOpen();
    // The file dialogs of the project, with the mapping files' filter; null without them.
    IDocumentDialogs* fileDialogs(QString& filter) const;
    // The project the manager applies to, through the PL diagram layout; null without one.
    CMovrekDoc* document() const;
    bool mayEdit() const;
    int selectedRow() const;
    // The identifier of the row; null, after the error box, for a row outside the list.
    QUuid rowIdentifier(int row) const;
    // The editor on the mapping; true after its OK with the mapping and, for a new one, the type.
    bool runEditor(CComponentPLAssignation& mapping, int& type);

    bool m_standAlone = true;
    CLayoutElementToPLTemplate m_template;
    std::vector<QUuid> m_identifiers;
    std::vector<MappingLogEntry> m_log;
    PLDiagram::CComponentImageList m_images;

    CustomUICtrls::CMultiLineCheckListBoxImg* m_list;
    CustomUICtrls::CMFCButtonEx* m_add;
    CustomUICtrls::CMFCButtonEx* m_delete;
    CustomUICtrls::CMFCButtonEx* m_edit;
    CustomUICtrls::CMFCButtonEx* m_load;
    CustomUICtrls::CMFCButtonEx* m_save;
    CustomUICtrls::CMFCButtonEx* m_apply;
    CustomUICtrls::CMFCButtonEx* m_ok = nullptr;
    CustomUICtrls::CMFCButtonEx* m_cancel = nullptr;
    QLineEdit* m_name;
    QCheckBox* m_processSelected;
    QCheckBox* m_keepNames;
    class QGroupBox* m_group;
    class QLabel* m_description;
    class QLabel* m_nameLabel;
    class QLabel* m_mappingsLabel;
    class QLabel* m_uncheckedLabel;
};

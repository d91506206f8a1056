#pragma once

#include "productdb/CProductDatabase.h"
#include "productdb/manager/PLSourceOriginChange.h"
#include "productdb/manager/UDMVDMADialogParts.h"

#include <QDialog>

#include <list>
#include <vector>

class QComboBox;

namespace CustomUICtrls {
class CListCtrlEx;
class CMFCButtonEx;
} // namespace CustomUICtrls

namespace UniversalDbUI {

// "Change PL Data Sources": for each component-library origin of a product database's PL data,
// the loaded library its products are to take their PL data from instead. Nothing is written
// here; the caller applies GetChanges after OK.
class CUDMChangePLSourceOrigins : public QDialog
{
    Q_OBJECT
public:
    enum ControlId {
        IDD = 524,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_ORIGINS = 2046,
        IDC_EDITOR = 2048,
        IDC_CURRENTLABEL = 2049,
        IDC_INFO = 2050,
    };
    enum Column { ColumnCurrent = 0, ColumnNew = 1 };

    CUDMChangePLSourceOrigins(const std::list<UniversalDb::CProductDatabase::uniquePLSource>& origins,
                              QWidget* parent = nullptr);
    ~CUDMChangePLSourceOrigins() override;

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    // Whether the choice may be confirmed: some origin has a new library, and none the one it
    // has already (that row is selected and the user told).
    bool CheckSelection();
    // One entry per origin given a library, in the origins' order.
    std::list<PLSourceOriginChange> GetChanges() const;

    void OnOK();
    // The editor's choice made: the edit ends and OK follows the choice.
    void OnEditorChoice();

private:
    using Origin = UniversalDb::CProductDatabase::uniquePLSource;

    void BuildLayout();
    void TranslateStaticCtrls();
    void FillEditor();
    void FillRows();
    // The end of an edit of the new-source cell; 0 refuses it.
    int EndEdit(int row, QString& text);
    void SetNewSourceColors(int row, bool assigned);
    int RowOfOrigin(size_t origin) const;

    std::vector<Origin> m_origins;
    std::vector<const vdml::CVDMALib*> m_newSources;
    VDMALibraryInformation m_libraries;
    QString m_notAssigned;
    CustomUICtrls::CListCtrlEx* m_list = nullptr;
    QComboBox* m_editor = nullptr;
    CustomUICtrls::CMFCButtonEx* m_ok = nullptr;
    CustomUICtrls::CMFCButtonEx* m_cancel = nullptr;
};

} // namespace UniversalDbUI

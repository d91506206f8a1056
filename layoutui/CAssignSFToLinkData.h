#pragma once

#include "layoutui/LinkDialogSupport.h"

#include <QDialog>
#include <QStringList>

#include <set>

class CMovrekDoc;
class QLabel;

namespace CustomUICtrls {
class CListCtrlExMultiLine;
class CMFCButtonEx;
} // namespace CustomUICtrls

namespace LayoutMatrixUI {

class CSFComboBox;

// Gives each requested link to an output a safety function of the graphic PL model, or none,
// before the links are made; works on its own copy of the requests, which the caller takes
// back after OK. Safety functions created here are deleted again on Cancel.
class CAssignSFToLinkData : public QDialog
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 430,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_SF_COMBO = 1536,
        IDC_LIST = 1838,
        IDC_INFO = 1839
    };
    enum Column
    {
        ColumnMatrix = 0,
        ColumnDescription = 1,
        ColumnSafetyFunction = 2
    };

    // Copies the requests (none for null); the document is the project they belong to.
    CAssignSFToLinkData(const LinkDialogSupport::LinkDataList* links, QWidget* parent, CMovrekDoc* document);
    ~CAssignSFToLinkData() override;

    // A requested link ends at an output: the caller shows the dialog only then.
    bool HasOutputsToAssign() const { return m_bHasOutputsToAssign; }
    // MsgBox::IDOK or MsgBox::IDCANCEL; not shown when OnInitDialog finds nothing to assign.
    int DoModal();
    // The list emptied, then given a copy of every request; the list's count.
    int GetLinkList(LinkDialogSupport::LinkDataList& list) const;

    // The safety-function cell editor's callbacks.
    int InitEditor(int row, int column, const QString& text);
    int EndEditor(int row, int column, QString& text);
    // The record at the position takes the entry's safety function; FALSE without a record.
    int SetOutputSafety(int position, long itemData, int& index);

    bool OnInitDialog();
    void reject() override;

    CustomUICtrls::CListCtrlExMultiLine* GetList() const { return m_lstSFRequests; }
    CSFComboBox* GetSFCombo() const { return m_cbSF; }
    const std::set<long>& GetCreatedSFs() const { return m_setCreatedSFs; }

private:
    void TranslateStaticCtrls();
    void PrepareListHeaders();
    int PopulateOutputs();
    LayoutMatrixSpace::linkData* RecordAt(int position);

    bool m_bHasOutputsToAssign = false;
    int m_nLabelOpt = 0;
    CMovrekDoc* m_pDoc;
    LinkDialogSupport::LinkDataList m_lstLinks;
    std::set<long> m_setCreatedSFs;
    QStringList m_arrHeaders;

    CustomUICtrls::CListCtrlExMultiLine* m_lstSFRequests;
    CustomUICtrls::CMFCButtonEx* m_okButton;
    CSFComboBox* m_cbSF;
    QLabel* m_info;
    CustomUICtrls::CMFCButtonEx* m_cancelButton;
};

} // namespace LayoutMatrixUI

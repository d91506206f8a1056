#pragma once

#include "platform/CImageList.h"

#include <QDialog>

#include <vector>

class CMovrekDoc;
class QLabel;
class QLineEdit;
class QPushButton;
namespace CustomUICtrls {
class CListCtrlExMultiLine;
}
namespace LayoutMatrixSpace {
class CLayoutLink;
class CLayoutLogicBlock;
} // namespace LayoutMatrixSpace

// Validation of a logic block: its tag and expression, every link attached to it with a check
// of its validation. On OK the links take the checks and the block is validated exactly when
// all its links are.
class CLogicValidationDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDC_TAG_LABEL = 1017,
        IDC_TAG = 1005,
        IDC_EXPRESSION = 2033,
        IDC_LINKS = 2003,
        IDC_OK = 1,
        IDC_CANCEL = 2
    };
    enum Column
    {
        ColumnTag = 0,
        ColumnDescription = 1
    };

    explicit CLogicValidationDlg(QWidget* parent = nullptr);
    ~CLogicValidationDlg() override;

    // The element pictures the opener loads.
    CImageList& ImageList();
    void SetLogicBlock(LayoutMatrixSpace::CLayoutLogicBlock* block);

    // Fills the dialog, false without a logic block; it does so itself when first shown.
    bool OnInitDialog();
    // The row's link selected on the validation view.
    void OnLinkItemChanged(int row);
    // The row's check toggled.
    void OnLinkDblClick(int row);
    // The links take the checks, the block the validation of all its links; then the dialog
    // ends with OK. When the project may not be changed nothing is written and it ends as a
    // cancel.
    void OnOK();

    CustomUICtrls::CListCtrlExMultiLine* GetLinkList() const { return m_links; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void TranslateControls();
    void SetupLinkList();
    void AddLinkRow(LayoutMatrixSpace::CLayoutLink* link);
    // The links attached to the block, also through what it contains.
    std::vector<LayoutMatrixSpace::CLayoutLink*> BlockLinks(const CMovrekDoc& document) const;
    LayoutMatrixSpace::CLayoutLink* LinkOfRow(int row) const;
    CMovrekDoc* Document() const;

    CImageList m_images;
    LayoutMatrixSpace::CLayoutLogicBlock* m_block = nullptr;
    bool m_initialised = false;

    QLabel* m_tagLabel;
    QLineEdit* m_tag;
    QLabel* m_expression;
    CustomUICtrls::CListCtrlExMultiLine* m_links;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};

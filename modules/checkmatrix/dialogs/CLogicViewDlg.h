#pragma once

#include "layout/LayoutElementAndContainer.h"
#include "modules/checkmatrix/reports/OutLinkPairs.h"

#include <QDialog>
#include <QFont>

class CImageList;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
namespace CustomUICtrls {
class CListBoxST;
}

// Read-only view of the logic blocks an input acts through: a block's expression and the
// elements it drives ON and OFF.
class CLogicViewDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDC_LOGICS = 2043,
        IDC_EXPRESSION_HEADING = 1084,
        IDC_EXPRESSION = 1078,
        IDC_ON_HEADING = 1064,
        IDC_ON_LIST = 1063,
        IDC_OFF_HEADING = 1066,
        IDC_OFF_LIST = 1065,
        IDC_OK = 1,
        IDC_CANCEL = 2
    };

    explicit CLogicViewDlg(QWidget* parent = nullptr);
    ~CLogicViewDlg() override;

    void SetLogicBlocks(const LogicBlockList& blocks);
    void SetImageList(const CImageList* images);

    // Fills the dialog; it does so itself when first shown.
    void OnInitDialog();
    // The block of the drop-down list's selection shown with what it drives.
    void ShowSelectedLogic();

    // The expression's font: the status bar's, half as high again, heavy.
    const QFont& LargeFont() const { return m_largeFont; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void TranslateControls();
    void FillOutputLists();
    // The drop-down entry inserted where its text keeps the list in text order.
    void AddSortedLogicEntry(const QString& text, int position);

    LogicBlockList m_blocks;
    const CImageList* m_images = nullptr;
    LayoutMatrixSpace::LayoutElementAndContainerList m_driven;
    QFont m_largeFont;
    bool m_initialised = false;

    QComboBox* m_logics;
    QLabel* m_expressionHeading;
    QPlainTextEdit* m_expression;
    QLabel* m_onHeading;
    CustomUICtrls::CListBoxST* m_onList;
    QLabel* m_offHeading;
    CustomUICtrls::CListBoxST* m_offList;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};

#include "layoutui/CElementBlockDlg.h"

#include "controls/CListCtrlEx.h"
#include "controls/CListCtrlExModel.h"
#include "controls/CStaticPicture.h"
#include "layoutui/LinkDialogSupport.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

namespace LayoutMatrixUI {

CElementBlockDlg::CElementBlockDlg(int templateId, const QString& caption, QWidget* parent)
    : QDialog(parent)
    , m_list(RiskAssessmentUI::WithControlId(new CustomUICtrls::CListCtrlEx(this), IDC_ELEMENT_LIST))
    , m_previewCtrl(RiskAssessmentUI::WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_PREVIEW))
{
    setObjectName(QString::number(templateId));
    setWindowTitle(caption);
    connect(m_list->Model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                if (m_populating || !roles.contains(Qt::CheckStateRole))
                    return;
                UpdateSelection();
                UpdateBlockPreview();
            });
}

CElementBlockDlg::~CElementBlockDlg()
{
    // The list's model outlives the derived dialog while the base destroys the children.
    m_list->Model()->blockSignals(true);
}

int CElementBlockDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CElementBlockDlg::OnInitDialog()
{
    TranslateTexts();
    PopulateElements();
    UpdateSelection();
    UpdateBlockPreview();
}

void CElementBlockDlg::TranslateCaption(const char* section, const char* key)
{
    if (const QString caption = LinkDialogSupport::Text(section, key, ""); !caption.isEmpty())
        setWindowTitle(caption);
}

void CElementBlockDlg::ClearPreview()
{
    m_preview.Free();
    m_previewCtrl->RemovePicture();
}

} // namespace LayoutMatrixUI

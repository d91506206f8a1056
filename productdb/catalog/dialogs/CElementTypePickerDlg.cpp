#include "productdb/catalog/dialogs/CElementTypePickerDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CListBoxST.h"
#include "controls/CMFCButtonEx.h"
#include "productdb/catalog/dialogs/CatalogDialogPictures.h"
#include "layoutui/DeviceDialogTexts.h"
#include "platform/MessageBoxStyles.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ESDCatalogData {

CElementTypePickerDlg::CElementTypePickerDlg(const std::set<int>& excludedFunctionTypes, QWidget* parent)
    : QDialog(parent)
    , m_excluded(excludedFunctionTypes)
    , m_list(new CustomUICtrls::CListBoxST(this))
    , m_ok(new CustomUICtrls::CMFCButtonEx(this))
    , m_cancel(new CustomUICtrls::CMFCButtonEx(this))
{
    DeviceDialogTexts::NameControls({{m_ok, IDC_OK}, {m_cancel, IDC_CANCEL}, {m_list, IDC_LIST}});
    setWindowTitle(QStringLiteral("Pick Qentar Element Type"));
    m_ok->setText(QStringLiteral("Ok"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    resize(260, 325);

    connect(m_ok, &QPushButton::clicked, this, &CElementTypePickerDlg::OnAccept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &CustomUICtrls::CListBoxST::itemDoubleClick, this, &CElementTypePickerDlg::OnAccept);
}

CElementTypePickerDlg::~CElementTypePickerDlg() = default;

int CElementTypePickerDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CElementTypePickerDlg::OnInitDialog()
{
    m_ok->SetImage(DialogPictures::Ok);
    m_cancel->SetImage(DialogPictures::Cancel);
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        services->PopulateListBoxWithElements(m_list, m_excluded, 0);
}

void CElementTypePickerDlg::OnAccept()
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    m_selectedType = selected.isEmpty() ? -1 : int(m_list->GetItemData(m_list->row(selected.first())));
    if (m_selectedType != -1)
        accept();
}

} // namespace ESDCatalogData

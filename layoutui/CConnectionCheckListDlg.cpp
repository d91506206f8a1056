#include "layoutui/CConnectionCheckListDlg.h"

#include "app/CMovrekAppServices.h"
#include "services/IAppInterface.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBoxImg.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElement.h"
#include "layoutui/CLayoutViewBasic.h"
#include "layoutui/LinkDialogSupport.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskui/DialogControls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidgetItem>
#include <QScopedValueRollback>
#include <QVBoxLayout>

using namespace LayoutMatrixSpace;
using RiskAssessmentUI::WithControlId;

namespace LayoutMatrixUI {

namespace {
// The tick last applied to the project, against which a change of the box is told.
constexpr int AppliedCheckRole = Qt::UserRole + 1;
} // namespace

CConnectionCheckListDlg::CConnectionCheckListDlg(int templateId, QWidget* parent)
    : QDialog(parent)
    , m_zoneLabel(WithControlId(new QLabel(QStringLiteral("Zone Filter:"), this), IDC_ZONE_LABEL))
    , m_zoneCombo(WithControlId(new QComboBox(this), IDC_ZONE_COMBO))
    , m_list(WithControlId(new CustomUICtrls::CMultiLineCheckListBoxImg(this), IDC_ELEMENT_LIST))
    , m_okButton(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
{
    setObjectName(QString::number(templateId));
    setSizeGripEnabled(true);
    m_okButton->setText(QStringLiteral("OK"));
    m_okButton->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_zoneLabel);
    layout->addWidget(m_zoneCombo);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    resize(360, 420);

    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_zoneCombo, &QComboBox::currentIndexChanged, this, [this] { OnFilterChanged(); });
    connect(m_list, &QListWidget::itemChanged, this, &CConnectionCheckListDlg::OnItemChanged);
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            OnRowSelected(row);
    });
}

CConnectionCheckListDlg::~CConnectionCheckListDlg() = default;

CLayoutViewBasic* CConnectionCheckListDlg::GetActiveLayoutView() const
{
    return LinkDialogSupport::ActiveLayoutView(m_pView);
}

CMovrekDoc* CConnectionCheckListDlg::GetDocument() const
{
    const CLayoutViewBasic* view = GetActiveLayoutView();
    return view ? view->GetDocument() : nullptr;
}

int CConnectionCheckListDlg::GetSelectedAccessPoint() const
{
    return m_zoneCombo->currentIndex() < 0 ? AllAccessPoints : m_zoneCombo->currentData().toInt();
}

int CConnectionCheckListDlg::DoModal()
{
    OnInitDialog();
    exec();
    return MsgBox::IDOK;
}

CLayoutElement* CConnectionCheckListDlg::ElementOfRow(int row) const
{
    const QListWidgetItem* item = m_list->item(row);
    return item ? reinterpret_cast<CLayoutElement*>(qintptr(item->data(Qt::UserRole).toLongLong())) : nullptr;
}

void CConnectionCheckListDlg::OnRowSelected(int row)
{
    CLayoutViewBasic* view = GetActiveLayoutView();
    if (CLayoutElement* element = ElementOfRow(row); element && view)
        view->SelectElement(element, 1, 1);
}

void CConnectionCheckListDlg::TranslateCommonCtrls()
{
    using LinkDialogSupport::Text;
    using LinkDialogSupport::Translate;
    m_okButton->SetImage(RiskAssessmentUI::OkButtonBitmap);
    m_zoneLabel->setText(Text("RODEDEZAV_UI", "ZONE_FILTER", "Filter by zone:"));
    Translate(m_okButton, "MOVREK_UI", "OK_BUTTON");
    if (IAppInterface* app = IAppInterface::instance())
        app->TranslateCheckListCxtMnu(m_list);
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        m_list->SetImageList(&services->GetLayoutElementsImageList());
}

void CConnectionCheckListDlg::PopulateAPCombo()
{
    const QSignalBlocker quiet(m_zoneCombo);
    m_zoneCombo->clear();
    const CMovrekDoc* document = GetDocument();
    if (!document)
        return;
    m_zoneCombo->addItem(LinkDialogSupport::Text("RODEDEZAV_UI", "ZONE_SWALL", "<Show All>"), AllAccessPoints);
    const RisksAssessmentSpace::CAccessPoints& points = document->GetAccessPointsArray();
    for (int index = 0; index < points.GetSize(); ++index)
        if (const RisksAssessmentSpace::CRiskZone* point = points.GetAt(index))
            m_zoneCombo->addItem(QStringLiteral("%1 - %2").arg(point->GetAccessPointTag(), point->GetDescription()),
                                 point->GetID());
    m_zoneCombo->setCurrentIndex(0);
}

bool CConnectionCheckListDlg::InSelectedAccessPoint(const CLayoutElement& element) const
{
    const int chosen = GetSelectedAccessPoint();
    return chosen == AllAccessPoints || element.GetAccessPointId() == chosen;
}

QString CConnectionCheckListDlg::ContainedTag(const CLayoutElement& element, const CLayoutContainer* container)
{
    QString tag;
    if (container)
        container->GetSubTagId(element.GetId(), tag);
    else
        element.GetTagId(tag);
    return tag;
}

int CConnectionCheckListDlg::AddElementRow(const QString& text, CLayoutElement& element, bool checked)
{
    const QScopedValueRollback quiet(m_quiet, true);
    const int row = m_list->AddItem(text, LinkDialogSupport::ElementImage(element));
    QListWidgetItem* item = m_list->item(row);
    item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(qlonglong(reinterpret_cast<qintptr>(&element))));
    SetCheckQuietly(row, checked);
    if (!EditAllowed())
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    return row;
}

void CConnectionCheckListDlg::SetCheckQuietly(int row, bool checked)
{
    const QScopedValueRollback quiet(m_quiet, true);
    m_list->SetCheck(row, checked);
    if (QListWidgetItem* item = m_list->item(row))
        item->setData(AppliedCheckRole, checked);
}

bool CConnectionCheckListDlg::EditAllowed() const
{
    const CMovrekDoc* document = GetDocument();
    return document && document->IsEditAllowed();
}

void CConnectionCheckListDlg::OnItemChanged(QListWidgetItem* item)
{
    if (m_quiet || !item)
        return;
    const bool checked = item->checkState() == Qt::Checked;
    if (item->data(AppliedCheckRole).toBool() == checked)
        return;
    const int row = m_list->row(item);
    if (!EditAllowed()) {
        SetCheckQuietly(row, !checked);
        return;
    }
    {
        const QScopedValueRollback quiet(m_quiet, true);
        item->setData(AppliedCheckRole, checked);
    }
    OnRowCheckChanged(row);
}

} // namespace LayoutMatrixUI

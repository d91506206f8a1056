#include "layoutui/CAssignSFToLinkData.h"

#include "app/CMovrekAppServices.h"
#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElement.h"
#include "layoutui/CSFComboBox.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QLabel>
#include <QVBoxLayout>

#include <iterator>

using namespace LayoutMatrixSpace;
using RiskAssessmentUI::WithControlId;

namespace LayoutMatrixUI {

namespace {

bool endsAtOutput(const linkData& record)
{
    return record.bLink
           && ((record.pElement && record.pElement->IsOutput())
               || (record.pSubElement && record.pSubElement->IsOutput()));
}

} // namespace

CAssignSFToLinkData::CAssignSFToLinkData(const LinkDialogSupport::LinkDataList* links, QWidget* parent,
                                         CMovrekDoc* document)
    : QDialog(parent)
    , m_pDoc(document)
    , m_lstSFRequests(WithControlId(new CustomUICtrls::CListCtrlExMultiLine(this), IDC_LIST))
    , m_okButton(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cbSF(WithControlId(new CSFComboBox(this), IDC_SF_COMBO))
    , m_info(WithControlId(new QLabel(this), IDC_INFO))
    , m_cancelButton(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
{
    if (links)
        m_lstLinks = *links;
    m_bHasOutputsToAssign = std::ranges::any_of(m_lstLinks, endsAtOutput);
    setObjectName(QString::number(IDD));
    m_cbSF->hide();
    m_info->setWordWrap(true);
    m_okButton->setText(QStringLiteral("Ok"));
    m_okButton->setDefault(true);
    m_cancelButton->setText(QStringLiteral("Cancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_info);
    layout->addWidget(m_lstSFRequests, 1);
    layout->addLayout(RiskAssessmentUI::OkCancelRow(m_okButton, m_cancelButton));
    // 407 x 200 dialog units.
    resize(610, 325);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &CAssignSFToLinkData::reject);
}

CAssignSFToLinkData::~CAssignSFToLinkData() = default;

int CAssignSFToLinkData::DoModal()
{
    if (!OnInitDialog())
        return MsgBox::IDCANCEL;
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

int CAssignSFToLinkData::GetLinkList(LinkDialogSupport::LinkDataList& list) const
{
    list = m_lstLinks;
    return int(list.size());
}

bool CAssignSFToLinkData::OnInitDialog()
{
    m_okButton->SetImage(RiskAssessmentUI::OkButtonBitmap);
    m_cancelButton->SetImage(RiskAssessmentUI::CancelButtonBitmap);
    if (m_pDoc) {
        m_nLabelOpt = CMovrekDoc::LayoutGetLabelDisplayOpt();
        m_cbSF->SetDocument(m_pDoc);
        m_cbSF->Populate(nullptr);
    }
    TranslateStaticCtrls();
    PrepareListHeaders();
    if (!m_bHasOutputsToAssign)
        return false;
    m_bHasOutputsToAssign = PopulateOutputs() > 0;
    return true;
}

void CAssignSFToLinkData::TranslateStaticCtrls()
{
    using LinkDialogSupport::Text;
    m_arrHeaders = {Text("RODEDEZAV_UI", "COL_MATRIX", "Matrix Code"), Text("RODEDEZAV_UI", "COL_DESC", "Description"),
                    Text("PL_UI", "TXT_SF", "Safety Function")};
    m_okButton->setText(Text("MOVREK_UI", "OK_BUTTON", "Ok"));
    m_cancelButton->setText(Text("MOVREK_UI", "CANCEL_BUTTON", "Cancel"));
    const QString caption = Text("RODEDEZAV_UI", "DLG_SRSSELECTSF", "Pick or create a safety function");
    setWindowTitle(caption);
    m_info->setText(IAppInterface::TextOf(QStringLiteral("RODEDEZAV_UI"), QStringLiteral("IDC_STATICINFOSFLINK"),
                                          caption));
}

void CAssignSFToLinkData::PrepareListHeaders()
{
    using CustomUICtrls::CListCtrlEx;
    m_lstSFRequests->Reset();
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        m_lstSFRequests->SetImageList(&services->GetLayoutElementsImageList(),
                                      CustomUICtrls::CListCtrlExMultiLine::ImagesSmall);
    const int widths[] = {150, 200, 200};
    for (int column = 0; column < int(std::size(widths)); ++column)
        m_lstSFRequests->InsertColumn(column, m_arrHeaders.value(column), CListCtrlEx::FormatLeft, widths[column]);
    m_lstSFRequests->SetColumnEditor(
        ColumnSafetyFunction,
        [this](QWidget**, int row, int column, QString& text, quintptr, CListCtrlEx*, int) {
            return InitEditor(row, column, text);
        },
        [this](QWidget**, int row, int column, QString& text, quintptr, CListCtrlEx*, int) {
            return EndEditor(row, column, text);
        },
        m_cbSF);
}

int CAssignSFToLinkData::PopulateOutputs()
{
    m_lstSFRequests->DeleteAllItems();
    int position = 0;
    for (const linkData& record : m_lstLinks) {
        const int at = position++;
        if (!record.bLink || !record.pElement)
            continue;
        const CLayoutElement* element = record.pSubElement ? record.pSubElement : record.pElement;
        const auto* container =
            record.pSubElement && record.pElement->IsContainer() ? static_cast<const CLayoutContainer*>(record.pElement)
                                                                 : nullptr;
        const int row =
            m_lstSFRequests->InsertItem(m_lstSFRequests->GetItemCount(), element->ComposeTag(m_nLabelOpt, container),
                                        LinkDialogSupport::ElementImage(*element), quintptr(at));
        m_lstSFRequests->SetItemText(row, ColumnDescription, element->GetDescription());
        const PerformanceLevelCalculation::FuncDataPLGfx* safetyFunction =
            m_pDoc && record.lSFId >= 1 ? std::as_const(*m_pDoc).GetPLGfxData().GetSafetyFunctionById(record.lSFId)
                                        : nullptr;
        m_lstSFRequests->SetItemText(row, ColumnSafetyFunction,
                                     safetyFunction ? safetyFunction->GetName() : m_cbSF->GetNoAssignString());
    }
    m_lstSFRequests->AdjustItemsHeight();
    return m_lstSFRequests->GetItemCount();
}

linkData* CAssignSFToLinkData::RecordAt(int position)
{
    if (position < 0 || position >= int(m_lstLinks.size()))
        return nullptr;
    return &*std::next(m_lstLinks.begin(), position);
}

int CAssignSFToLinkData::InitEditor(int, int column, const QString& text)
{
    if (column == ColumnSafetyFunction)
        m_cbSF->SelectStartingWith(text);
    return 1;
}

int CAssignSFToLinkData::EndEditor(int row, int column, QString& text)
{
    int index = m_cbSF->currentIndex();
    if (column != ColumnSafetyFunction || index < 0
        || !SetOutputSafety(int(m_lstSFRequests->GetItemData(row)), long(m_cbSF->itemData(index).toLongLong()),
                            index)
        || index < 0)
        return 0;
    text = m_cbSF->itemText(index);
    return 1;
}

int CAssignSFToLinkData::SetOutputSafety(int position, long itemData, int& index)
{
    linkData* record = RecordAt(position);
    if (!record)
        return 0;
    if (const long created = m_cbSF->AssignChoice(*record, itemData, index); created >= 1)
        m_setCreatedSFs.insert(created);
    return 1;
}

void CAssignSFToLinkData::reject()
{
    m_lstSFRequests->HideEditor(0);
    if (m_pDoc && m_pDoc->GetPLCalculationModule() == CMovrekDoc::PLDiagramModel) {
        int deleted = 0;
        for (long id : m_setCreatedSFs)
            deleted += m_pDoc->DeleteSafetyFunction(id, nullptr) ? 1 : 0;
        m_setCreatedSFs.clear();
        if (deleted > 0)
            if (IDocumentFrame* frame = m_pDoc->GetFrame())
                frame->UpdateModuleViews(nullptr, 1, true);
    }
    QDialog::reject();
}

} // namespace LayoutMatrixUI

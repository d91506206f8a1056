#include "layoutui/COSSDSEditDlg.h"

#include "app/CMovrekAppServices.h"
#include "services/IAppInterface.h"
#include "controls/CCheckComboBox.h"
#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CRouteSearch.h"
#include "layoutui/CLayoutViewBasic.h"
#include "layoutui/LinkDialogSupport.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <set>

using namespace LayoutMatrixSpace;
using CustomUICtrls::CListCtrlEx;
using RiskAssessmentUI::WithControlId;

namespace LayoutMatrixUI {

namespace {

QString ossdFieldCode(unsigned int id)
{
    return QString::asprintf("DF%02u", id);
}

} // namespace

COSSDSEditDlg::COSSDSEditDlg(QWidget* parent)
    : QDialog(parent)
    , m_listAssign(WithControlId(new CustomUICtrls::CListCtrlExMultiLine(this), IDC_ASSIGNMENT_LIST))
    , m_listFields(WithControlId(new CustomUICtrls::CListCtrlExMultiLine(this), IDC_FIELD_LIST))
    , m_btDeleteAll(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_DELETE_ALL))
    , m_btOk(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_btCancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
    , m_btDelete(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_DELETE))
    , m_btAdd(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_ADD))
    , m_comboFields(WithControlId(new CustomUICtrls::CCheckComboBox(this), IDC_FIELD_COMBO))
    , m_groupAssign(WithControlId(new QGroupBox(QStringLiteral("OSSDs assignment:"), this), IDC_ASSIGNMENT_GROUP))
    , m_groupFields(WithControlId(new QGroupBox(QStringLiteral("Detection Fields:"), this), IDC_FIELD_GROUP))
    , m_editDescription(WithControlId(new QLineEdit(this), IDC_DESCRIPTION_EDIT))
{
    setObjectName(QString::number(IDD));
    m_comboFields->hide();
    m_editDescription->hide();
    m_listAssign->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listFields->setSelectionMode(QAbstractItemView::SingleSelection);
    m_btOk->setDefault(true);

    connect(m_btAdd, &QPushButton::clicked, this, &COSSDSEditDlg::OnBnClickedBtadd);
    connect(m_btDelete, &QPushButton::clicked, this, &COSSDSEditDlg::OnBnClickedBtdel);
    connect(m_btDeleteAll, &QPushButton::clicked, this, &COSSDSEditDlg::OnBnClickedBtdel2);
    connect(m_btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btCancel, &QPushButton::clicked, this, &COSSDSEditDlg::OnBnClickedCancel);
    connect(m_listFields, &CListCtrlEx::itemClicked, this, [this](int row, int) { OnNMClickList2(row); });
    connect(m_listAssign->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    OnLvnItemchangedList1(current.row());
            });

    auto* fieldButtons = new QVBoxLayout;
    fieldButtons->addWidget(m_btAdd);
    fieldButtons->addWidget(m_btDelete);
    fieldButtons->addWidget(m_btDeleteAll);
    fieldButtons->addStretch();
    auto* fields = new QHBoxLayout(m_groupFields);
    fields->addWidget(m_listFields);
    fields->addLayout(fieldButtons);
    auto* assignments = new QVBoxLayout(m_groupAssign);
    assignments->addWidget(m_listAssign);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_groupFields, 2);
    layout->addWidget(m_groupAssign, 3);
    layout->addLayout(RiskAssessmentUI::OkCancelRow(m_btOk, m_btCancel));
    setFixedSize(560, 520);
}

COSSDSEditDlg::~COSSDSEditDlg() = default;

int COSSDSEditDlg::EditInputOSSDs(QWidget* parent, CMovrekDoc& document, CLayoutViewBasic* view,
                                  CLayoutInputElement& input)
{
    COSSDSEditDlg dialog(parent);
    dialog.SetDocument(&document);
    dialog.SetLayoutView(view);
    dialog.SetInputElement(&input);
    dialog.SetOSDDs(input.GetOSSDs());
    const int result = dialog.DoModal();
    if (result == MsgBox::IDOK && document.IsEditAllowed()) {
        input.SetOSSDs(*dialog.GetOSSDs());
        document.SetModifiedFlag(true);
    }
    return result;
}

int COSSDSEditDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void COSSDSEditDlg::OnInitDialog()
{
    TranslateStaticCtrls();
    PrepareListHeaders();
    if (m_pInputElement && m_pInputElement->IsInput()) {
        const QFont font = IAppInterface::instance() ? IAppInterface::instance()->GetFont() : QFont();
        m_groupAssign->setFont(font);
        m_groupFields->setFont(font);
        PopulateOSDDList();
        PopulateOutputList();
    }
    UpdateButtons();
}

void COSSDSEditDlg::TranslateStaticCtrls()
{
    setWindowTitle(LinkDialogSupport::Text("RODEDEZAV_UI", "DLG_OSSDS", "Detection Fields Management"));
    m_btOk->setText(LinkDialogSupport::Text("MOVREK_UI", "OK_BUTTON", "Ok"));
    m_btCancel->setText(LinkDialogSupport::Text("MOVREK_UI", "CANCEL_BUTTON", "Cancel"));
    m_groupFields->setTitle(LinkDialogSupport::Text("RODEDEZAV_UI", "LABEL_OSSDS", "Current Detetion Fields:"));
    m_groupAssign->setTitle(LinkDialogSupport::Text("RODEDEZAV_UI", "LABEL_OSSDA", "Output assignment:"));
    m_arrHeaders = {LinkDialogSupport::Text("RODEDEZAV_UI", "COL_CODE", "Code"),
                    LinkDialogSupport::Text("RODEDEZAV_UI", "LABEL_FUNCDESC", "Functional Description"),
                    LinkDialogSupport::Text("CHECKMATRIX_UI", "LABEL_FROM", "From"),
                    LinkDialogSupport::Text("RODEDEZAV_UI", "COL_FIELD", "Field")};
    m_strNotAssigned = LinkDialogSupport::Text("MOVREK_UI", "IDC_NOTASSIGNED", "Not assigned");
    m_btCancel->SetImage(RiskAssessmentUI::CancelButtonBitmap);
    m_btOk->SetImage(RiskAssessmentUI::OkButtonBitmap);
    m_btAdd->SetImage(225);
    m_btDelete->SetImage(226);
    m_btDeleteAll->SetImage(229);
}

void COSSDSEditDlg::PrepareListHeaders()
{
    for (CustomUICtrls::CListCtrlExMultiLine* list : {m_listFields, m_listAssign}) {
        list->Reset();
        list->DeleteAllColumns();
    }
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        m_listAssign->SetImageList(&services->GetLayoutElementsImageList(),
                                   CustomUICtrls::CListCtrlExMultiLine::ImagesSmall);
    m_listFields->InsertColumn(ColumnCode, m_arrHeaders.value(ColumnCode), CListCtrlEx::FormatCenter);
    m_listFields->InsertColumn(ColumnDescription, m_arrHeaders.value(ColumnDescription));
    for (int column = ColumnCode; column <= ColumnField; ++column)
        m_listAssign->InsertColumn(column, m_arrHeaders.value(column),
                                   column == ColumnCode ? CListCtrlEx::FormatCenter : CListCtrlEx::FormatLeft);

    const bool editable = EditAllowed();
    m_listFields->SetColumnEditor(
        ColumnDescription,
        [this](QWidget**, int, int, QString& text, quintptr, CListCtrlEx*, int) {
            m_editDescription->setText(text);
            return 1;
        },
        [this](QWidget**, int, int, QString& text, quintptr id, CListCtrlEx*, int update) {
            if (!update || !EditAllowed())
                return 0;
            text = m_editDescription->text();
            return m_OSSDs.Rename(unsigned(id), text);
        },
        m_editDescription);
    m_listAssign->SetColumnEditor(
        ColumnField,
        [this](QWidget**, int row, int, QString& text, quintptr, CListCtrlEx*, int) {
            if (m_comboFields->count() > 0)
                PopulateComboWithOSSDLink(LinkOfRow(row));
            else
                text = m_strNotAssigned;
            return 1;
        },
        [this](QWidget**, int row, int, QString& text, quintptr, CListCtrlEx*, int update) {
            CLayoutLink* link = LinkOfRow(row);
            if (!update || !AssignOSDDToLink(link))
                return 0;
            text = FieldsText(*link);
            return 1;
        },
        m_comboFields);
    m_listFields->SetColumnReadOnly(ColumnDescription, !editable);
    m_listAssign->SetColumnReadOnly(ColumnField, !editable);

    m_listAssign->SetColumnSorting(ColumnDescription, CListCtrlEx::SortToggle, CListCtrlEx::ComparerStringNoCase);
    m_listAssign->SetColumnSorting(ColumnFrom, CListCtrlEx::SortToggle, CListCtrlEx::ComparerNumberString);
    m_listAssign->SetColumnSorting(ColumnField, CListCtrlEx::SortToggle, CListCtrlEx::ComparerStringNoCase);
    m_listFields->AdjustItemsHeight();
    m_listAssign->AdjustItemsHeight();
}

int COSSDSEditDlg::PopulateOSDDList()
{
    m_comboFields->clear();
    m_listFields->DeleteAllItems();
    m_mapComboIndexToId.clear();
    for (const auto& [id, field] : m_OSSDs) {
        const QString code = ossdFieldCode(id);
        const int row = m_listFields->InsertItem(m_listFields->GetItemCount(), code, m_nFieldImage, quintptr(id));
        m_listFields->SetItemText(row, ColumnDescription, field->GetName());
        m_comboFields->addItem(code);
        m_mapComboIndexToId[m_comboFields->count() - 1] = id;
    }
    m_comboFields->setMinimumHeight(32);
    m_listFields->SetColumnWidth(ColumnCode, 100);
    m_listFields->SetColumnWidth(ColumnDescription, 225);
    UpdateButtons();
    return m_listFields->GetItemCount();
}

int COSSDSEditDlg::PopulateOutputList()
{
    m_listAssign->DeleteAllItems();
    CMovrekDoc* document = Document();
    if (!m_pInputElement || !document)
        return 0;
    const CLayoutObjectList* links = &document->GetLayoutLinkLst();
    CLayoutObjectList outputs;
    m_pInputElement->GetTerminalElementsOfClass(links, CLayoutOutputElement::staticClass(), 1, outputs, 0, 1);
    // A link on several routes to the same output is listed once: two rows of one link would
    // each show what the other no longer holds.
    std::set<const CLayoutLink*> listed;
    for (CLayoutObject* object : outputs) {
        auto* output = dynamic_cast<CLayoutOutputElement*>(object);
        if (!output)
            continue;
        std::vector<CLayoutLink*> found;
        output->GetOSSDsLinks(links, m_pInputElement, 2, found);
        for (CLayoutLink* link : found) {
            if (!listed.insert(link).second)
                continue;
            QString tag;
            output->GetTagId(tag, 1);
            const int row = m_listAssign->InsertItem(
                m_listAssign->GetItemCount(), tag, LinkDialogSupport::ElementImage(*output), quintptr(output->GetId()));
            m_listAssign->SetItemText(row, ColumnDescription, output->GetDescription());
            m_listAssign->SetItemText(row, ColumnFrom,
                                      link->GetInputId() == m_pInputElement->GetId()
                                          ? QStringLiteral("Direct")
                                          : QString::number(link->GetInputId()));
            m_listAssign->SetItemText(row, ColumnField, FieldsText(*link));
            m_listAssign->SetCellData(row, ColumnFrom, reinterpret_cast<qintptr>(link));
            if (!m_mapSavedLinkOSSDs.count(link))
                link->CopyOSSDsMap(m_mapSavedLinkOSSDs[link]);
        }
    }
    m_listAssign->SetColumnWidth(ColumnCode, 125);
    m_listAssign->SetColumnWidth(ColumnDescription, 125);
    m_listAssign->SetColumnWidth(ColumnFrom, 50);
    m_listAssign->SetColumnWidth(ColumnField, 120);
    UpdateButtons();
    return m_listAssign->GetItemCount();
}

QString COSSDSEditDlg::FieldsText(const CLayoutLink& link) const
{
    QStringList codes;
    const QString format = CLayoutLink::GetOSSDsFormat();
    link.GetOSSDList(m_pInputElement->GetId(), &format, codes);
    return codes.isEmpty() ? m_strNotAssigned : codes.join(QLatin1Char(';'));
}

CLayoutLink* COSSDSEditDlg::LinkOfRow(int row) const
{
    if (row < 0 || row >= m_listAssign->GetItemCount())
        return nullptr;
    return reinterpret_cast<CLayoutLink*>(m_listAssign->GetCellData(row, ColumnFrom));
}

void COSSDSEditDlg::PopulateComboWithOSSDLink(const CLayoutLink* link)
{
    for (int index = 0; index < m_comboFields->count(); ++index) {
        const auto mapped = m_mapComboIndexToId.find(index);
        const bool connected = link && m_pInputElement && mapped != m_mapComboIndexToId.end() &&
                               link->IsOSSDConnected(m_pInputElement->GetId(), long(mapped->second));
        m_comboFields->SetCheck(index, connected ? 1 : 0);
    }
}

int COSSDSEditDlg::AssignOSDDToLink(CLayoutLink* link)
{
    if (!link || !m_pInputElement || !EditAllowed() || int(m_mapComboIndexToId.size()) != m_comboFields->count())
        return 0;
    const long input = m_pInputElement->GetId();
    for (const auto& [index, id] : m_mapComboIndexToId) {
        if (m_comboFields->GetCheck(index))
            link->ConnectOSDD(input, long(id));
        else
            link->DisconnectOSDD(input, long(id));
    }
    // Applied when the link holds exactly the ticked fields, whether or not each tick was new.
    for (const auto& [index, id] : m_mapComboIndexToId)
        if ((m_comboFields->GetCheck(index) != 0) != (link->IsOSSDConnected(input, long(id)) != 0))
            return 0;
    return 1;
}

void COSSDSEditDlg::OnBnClickedBtadd()
{
    if (!m_pInputElement || !EditAllowed())
        return;
    const int row = m_listFields->InsertItem(m_listFields->GetItemCount(), QString(), -1);
    if (row < 0)
        return;
    const unsigned int id = m_OSSDs.Add(QByteArrayView());
    if (id == CollectionOfOSSDs::NoId) {
        m_listFields->DeleteItem(row);
        return;
    }
    const QString code = ossdFieldCode(id);
    m_listFields->SetItemText(row, ColumnCode, code);
    m_listFields->SetItemData(row, quintptr(id));
    m_comboFields->addItem(code);
    m_mapComboIndexToId[m_comboFields->count() - 1] = id;
    m_listFields->DisplayEditor(row, ColumnDescription);
    m_listFields->SetColumnWidth(ColumnCode, 100);
    UpdateButtons();
}

void COSSDSEditDlg::OnBnClickedBtdel()
{
    const QList<int> selected = m_listFields->GetSelectedRows();
    if (selected.isEmpty() || !m_pInputElement || !EditAllowed())
        return;
    const auto id = unsigned(m_listFields->GetItemData(selected.front()));
    for (int row = 0; row < m_listAssign->GetItemCount(); ++row) {
        if (CLayoutLink* link = LinkOfRow(row)) {
            link->DisconnectOSDD(m_pInputElement->GetId(), long(id));
            m_listAssign->SetItemText(row, ColumnField, FieldsText(*link));
        }
    }
    if (m_OSSDs.Delete(id))
        PopulateOSDDList();
}

void COSSDSEditDlg::OnBnClickedBtdel2()
{
    if (!m_pInputElement || !EditAllowed())
        return;
    // Only this input's fields go: what the links carry for other inputs is theirs.
    for (int row = 0; row < m_listAssign->GetItemCount(); ++row) {
        if (CLayoutLink* link = LinkOfRow(row)) {
            link->DisconnectInputOSDD(m_pInputElement->GetId());
            m_listAssign->SetItemText(row, ColumnField, m_strNotAssigned);
        }
    }
    m_OSSDs.RemoveAll();
    PopulateOSDDList();
}

void COSSDSEditDlg::OnBnClickedCancel()
{
    m_listFields->HideEditor(0);
    m_listAssign->HideEditor(0);
    if (EditAllowed())
        for (const auto& [link, saved] : m_mapSavedLinkOSSDs)
            link->ReplaceOSSDsMap(saved);
    QDialog::reject();
}

void COSSDSEditDlg::reject()
{
    OnBnClickedCancel();
}

void COSSDSEditDlg::OnNMClickList2(int row)
{
    m_btDelete->setEnabled(row >= 0 && EditAllowed());
}

void COSSDSEditDlg::OnLvnItemchangedList1(int row)
{
    SelectElementsAndOSSDsLinkToOut(long(m_listAssign->GetItemData(row)), LinkOfRow(row));
}

void COSSDSEditDlg::SelectElementsAndOSSDsLinkToOut(long outputId, CLayoutLink* link)
{
    CLayoutViewBasic* view = LayoutView();
    CMovrekDoc* document = Document();
    if (outputId < 1 || !view || !document || !m_pInputElement)
        return;
    view->UnSelectAll();
    LayoutRouteList routes;
    m_pInputElement->GetRoutesToElementIdByDirection(&document->GetLayoutLinkLst(), outputId, 1, routes, 0);
    for (const LayoutRoute& route : routes) {
        // The routes name the document's own elements; the view only marks them selected.
        for (const CLayoutElement* element : route)
            view->SelectElement(const_cast<CLayoutElement*>(element), 0, 1);
        if (link && !route.empty() && route.back()->GetId() == outputId)
            view->SelectElement(link, 0, 1);
    }
}

void COSSDSEditDlg::UpdateButtons()
{
    const int fields = m_listFields->GetItemCount();
    const int assignments = m_listAssign->GetItemCount();
    const bool editable = EditAllowed();
    m_btAdd->setEnabled(m_pInputElement != nullptr && editable);
    m_btDelete->setEnabled(fields > 0 && editable);
    m_btDeleteAll->setEnabled(fields > 0 && editable);
    m_groupAssign->setEnabled(fields > 0 && assignments > 0);
    m_listAssign->setEnabled(fields > 0 && assignments > 0);
}

CLayoutViewBasic* COSSDSEditDlg::LayoutView() const
{
    return LinkDialogSupport::ActiveLayoutView(m_pView);
}

CMovrekDoc* COSSDSEditDlg::Document() const
{
    if (m_pDoc)
        return m_pDoc;
    CLayoutViewBasic* view = LayoutView();
    return view ? view->GetDocument() : nullptr;
}

bool COSSDSEditDlg::EditAllowed() const
{
    const CMovrekDoc* document = Document();
    return document && document->IsEditAllowed();
}

} // namespace LayoutMatrixUI

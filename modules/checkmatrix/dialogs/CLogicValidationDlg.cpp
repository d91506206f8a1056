#include "modules/checkmatrix/dialogs/CLogicValidationDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CListCtrlExMultiLine.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "modules/checkmatrix/CValidationView.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/dialogs/ShownElementTag.h"
#include "riskui/DialogControls.h"
#include "modules/checkmatrix/dialogs/ValidationDialogButtons.h"

#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace CheckMatrixModule;
using CustomUICtrls::CListCtrlEx;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutLink;
using RiskAssessmentUI::WithControlId;

CLogicValidationDlg::CLogicValidationDlg(QWidget* parent)
    : QDialog(parent)
    , m_tagLabel(WithControlId(new QLabel(QStringLiteral("Matrix Code:"), this), IDC_TAG_LABEL))
    , m_tag(WithControlId(new QLineEdit(this), IDC_TAG))
    , m_expression(WithControlId(new QLabel(this), IDC_EXPRESSION))
    , m_links(WithControlId(new CustomUICtrls::CListCtrlExMultiLine(this), IDC_LINKS))
    , m_okButton(WithControlId(new QPushButton(this), IDC_OK))
    , m_cancelButton(WithControlId(new QPushButton(this), IDC_CANCEL))
{
    setWindowTitle(QStringLiteral("Dialog"));
    m_tag->setReadOnly(true);
    m_tag->setAlignment(Qt::AlignCenter);
    m_expression->setAlignment(Qt::AlignCenter);
    m_expression->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_expression->setWordWrap(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_tagLabel, 0, 0);
    grid->addWidget(m_tag, 0, 1);
    grid->addWidget(m_expression, 0, 2);
    grid->setColumnStretch(2, 1);
    grid->addWidget(m_links, 1, 0, 1, 3);
    grid->setRowStretch(1, 1);
    grid->addLayout(ValidationDialogButtons(m_okButton, m_cancelButton), 2, 0, 1, 3);

    connect(m_okButton, &QPushButton::clicked, this, &CLogicValidationDlg::OnOK);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_links, &CListCtrlEx::itemClicked, this, [this](int row, int) { OnLinkItemChanged(row); });
    connect(m_links, &CListCtrlEx::itemDoubleClicked, this, [this](int row, int) { OnLinkDblClick(row); });
}

CLogicValidationDlg::~CLogicValidationDlg() = default;

CImageList& CLogicValidationDlg::ImageList()
{
    return m_images;
}

void CLogicValidationDlg::SetLogicBlock(LayoutMatrixSpace::CLayoutLogicBlock* block)
{
    m_block = block;
}

void CLogicValidationDlg::showEvent(QShowEvent* event)
{
    if (!m_initialised)
        OnInitDialog();
    QDialog::showEvent(event);
}

CMovrekDoc* CLogicValidationDlg::Document() const
{
    CValidationView* view = ValidationView();
    return view ? view->GetDocument() : nullptr;
}

bool CLogicValidationDlg::OnInitDialog()
{
    m_initialised = true;
    if (CMovrekAppServices* services = Services()) {
        const QFont font = services->GetFont();
        m_tagLabel->setFont(font);
        m_expression->setFont(font);
        m_tag->setFont(font);
    }
    if (!m_block)
        return false;
    TranslateControls();
    SetupLinkList();
    QString tag;
    m_block->GetTagId(tag);
    m_tag->setText(tag);
    QString expression;
    m_block->GetLogicExp().ComputeExp(expression);
    m_expression->setText(expression);
    if (const CMovrekDoc* document = Document()) {
        m_links->DeleteAllItems();
        for (CLayoutLink* link : BlockLinks(*document))
            AddLinkRow(link);
        m_links->AdjustItemsHeight();
    }
    // A read-only user sees the checks as they are and cannot change them.
    m_links->setEnabled(EditAllowed(Document()));
    return true;
}

void CLogicValidationDlg::TranslateControls()
{
    QString caption;
    if (LookupText(CheckMatrixUi, QStringLiteral("LABEL_LOGIC"), caption))
        setWindowTitle(caption.remove(QLatin1Char(':')));
    SetTextByKey(m_tagLabel, RodeUi, QStringLiteral("COL_MATRIX"), QStringLiteral(":"));
    TranslateValidationDialogButtons(m_okButton, m_cancelButton);
}

void CLogicValidationDlg::SetupLinkList()
{
    m_links->Reset();
    m_links->SetImageList(&m_images, CustomUICtrls::CListCtrlExMultiLine::ImagesNormal);
    m_links->SetCheckBoxes(true);
    m_links->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Made anew with the list's model.
    connect(m_links->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) { OnLinkItemChanged(current.row()); });
    m_links->InsertColumn(ColumnTag, Text(CheckMatrixUi, QStringLiteral("COL_TAG"), QStringLiteral("Tag")),
                          CListCtrlEx::FormatCenter, 100);
    m_links->InsertColumn(ColumnDescription,
                          Text(RodeUi, QStringLiteral("LABEL_FUNCDESC"), QStringLiteral("Functional Description")),
                          CListCtrlEx::FormatLeft, 350);
    for (int column : {ColumnTag, ColumnDescription})
        m_links->SetColumnSorting(column, CListCtrlEx::SortToggle, CListCtrlEx::ComparerStringNoCase);
}

std::vector<CLayoutLink*> CLogicValidationDlg::BlockLinks(const CMovrekDoc& document) const
{
    std::vector<CLayoutLink*> links;
    document.LayoutGetLinksForElement(m_block, links, 1, 1);
    return links;
}

void CLogicValidationDlg::AddLinkRow(CLayoutLink* link)
{
    if (!m_block->IsLogicBlock())
        return;
    CLayoutElement* shown = nullptr;
    QString tag;
    if (link->GetInputElement() == m_block) {
        shown = link->GetOutputElement();
        if (shown)
            tag = ShownElementTag(*shown, shown->GetContainer(), link->GetOutputId());
    } else {
        shown = link->GetInputElement();
        if (shown)
            shown->GetTagId(tag);
    }
    if (!shown)
        return;
    CMovrekAppServices* services = Services();
    const int row = m_links->InsertItem(m_links->GetItemCount(), tag,
                                        services ? services->LayoutElementIdToImgIndex(shown->GetType()) : -1,
                                        quintptr(link));
    m_links->SetItemText(row, ColumnDescription, shown->GetDescription());
    m_links->SetCheck(row, link->GetValidation() != 0);
}

CLayoutLink* CLogicValidationDlg::LinkOfRow(int row) const
{
    if (row < 0 || row >= m_links->GetItemCount())
        return nullptr;
    return reinterpret_cast<CLayoutLink*>(m_links->GetItemData(row));
}

void CLogicValidationDlg::OnLinkItemChanged(int row)
{
    CLayoutLink* link = LinkOfRow(row);
    CValidationView* view = ValidationView();
    if (link && view)
        view->SelectElement(link, 1, 1);
}

void CLogicValidationDlg::OnLinkDblClick(int row)
{
    if (row >= 0 && row < m_links->GetItemCount() && m_links->isEnabled())
        m_links->SetCheck(row, !m_links->GetCheck(row));
}

void CLogicValidationDlg::OnOK()
{
    if (m_links->GetItemCount() == 0) {
        accept();
        return;
    }
    // Ends as a cancel when the project may not be changed: nothing was written.
    CMovrekDoc* document = Document();
    if (!EditAllowed(document)) {
        reject();
        return;
    }
    CValidationView* view = ValidationView();
    for (int row = 0; row < m_links->GetItemCount(); ++row) {
        CLayoutLink* link = LinkOfRow(row);
        link->SetValidation(m_links->GetCheck(row) ? 1 : 0);
        if (view)
            view->InvalidateElementRect(link);
    }
    if (m_block->IsTypedElement()) {
        const std::vector<CLayoutLink*> links = BlockLinks(*document);
        const bool all = std::all_of(links.begin(), links.end(),
                                     [](const CLayoutLink* link) { return link->GetValidation() != 0; });
        m_block->SetFuncValidation(all ? 1 : 0);
        if (view)
            view->InvalidateElementRect(m_block);
    }
    accept();
}

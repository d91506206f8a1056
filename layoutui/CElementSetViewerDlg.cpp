#include "layoutui/CElementSetViewerDlg.h"

#include "app/CMovrekAppServices.h"
#include "services/IAppInterface.h"
#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layoutui/LinkDialogSupport.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>

using LayoutMatrixSpace::CLayoutElement;
using RiskAssessmentUI::WithControlId;

namespace LayoutMatrixUI {

namespace {
const char* const SetViewerRodeSection = "RODEDEZAV_UI";
const char* const SetViewerMovrekSection = "MOVREK_UI";
// The template's icon static is 20 by 20 dialog units.
constexpr int SetViewerIconSize = 32;

QStyle::StandardPixmap standardIconOf(int iconId)
{
    switch (iconId) {
    case CElementSetViewerDlg::IconError: return QStyle::SP_MessageBoxCritical;
    case CElementSetViewerDlg::IconQuestion: return QStyle::SP_MessageBoxQuestion;
    case CElementSetViewerDlg::IconInformation: return QStyle::SP_MessageBoxInformation;
    default: return QStyle::SP_MessageBoxWarning;
    }
}
} // namespace

CElementSetViewerDlg::CElementSetViewerDlg(const std::set<long>& elementIds, const QString& message, int iconId,
                                           QWidget* parent)
    : CDialogExPos(IDD, parent)
    , m_message(message)
    , m_iconId(iconId)
    , m_elementIds(elementIds)
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
    , m_list(WithControlId(new CustomUICtrls::CListCtrlExMultiLine(this), IDC_ELEMENT_LIST))
    , m_icon(WithControlId(new QLabel(this), IDC_ICON))
    , m_text(WithControlId(new QLabel(this), IDC_TEXT))
{
    setObjectName(QString::number(IDD));
    m_ok->setText(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));
    m_icon->setFixedSize(SetViewerIconSize, SetViewerIconSize);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_icon, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(m_text, 0, 1);
    grid->addWidget(m_list, 1, 0, 1, 2);
    grid->addLayout(RiskAssessmentUI::OkCancelRow(m_ok, m_cancel), 2, 0, 1, 2);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);
    resize(560, 360);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

CElementSetViewerDlg::~CElementSetViewerDlg() = default;

int CElementSetViewerDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CElementSetViewerDlg::OnInitDialog()
{
    m_icon->setPixmap(QApplication::style()->standardIcon(standardIconOf(m_iconId)).pixmap(SetViewerIconSize));
    m_text->setText(m_message);
    TranslateTexts();
    PrepareColumns();
    PopulateElements();
}

void CElementSetViewerDlg::TranslateTexts()
{
    using LinkDialogSupport::Text;
    setWindowTitle(Text(SetViewerRodeSection, "DLG_ELEMENTS_NOPLDATA", "Elements without PL data"));
    m_columnTitles = QStringList{Text(SetViewerRodeSection, "COL_MATRIX", "Matrix Code"),
                                 Text(SetViewerRodeSection, "COL_TYPE", "Type"),
                                 Text(SetViewerRodeSection, "LABEL_USERCODE", "User Code"),
                                 Text(SetViewerRodeSection, "LABEL_FUNCDESC", "Functional Description")};
    m_ok->SetImage(RiskAssessmentUI::OkButtonBitmap);
    m_cancel->SetImage(RiskAssessmentUI::CancelButtonBitmap);
    LinkDialogSupport::Translate(m_ok, SetViewerMovrekSection, "OK_BUTTON");
    LinkDialogSupport::Translate(m_cancel, SetViewerMovrekSection, "CANCEL_BUTTON");
}

void CElementSetViewerDlg::PrepareColumns()
{
    using CustomUICtrls::CListCtrlEx;
    m_list->Reset();
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        m_list->SetImageList(&services->GetLayoutElementsImageList(), CustomUICtrls::CListCtrlExMultiLine::ImagesSmall);
    const int widths[] = {65, 100, 125, 190};
    for (int column = ColumnMatrix; column <= ColumnDescription; ++column) {
        m_list->InsertColumn(column, m_columnTitles.value(column), CListCtrlEx::FormatLeft, widths[column]);
        m_list->SetColumnSorting(column, CListCtrlEx::SortToggle,
                                 column == ColumnMatrix ? CListCtrlEx::ComparerNumberString
                                                        : CListCtrlEx::ComparerStringNoCase);
    }
}

void CElementSetViewerDlg::PopulateElements()
{
    const CMovrekDoc* document = m_document ? m_document : CMovrekDoc::GetActiveMovrekDoc();
    if (!document)
        return;
    m_list->setUpdatesEnabled(false);
    IAppInterface* app = IAppInterface::instance();
    for (long id : m_elementIds) {
        const CLayoutElement* element = document->LayoutFindElementById(id);
        if (!element)
            continue;
        QString tag;
        if (const LayoutMatrixSpace::CLayoutContainer* container = element->GetContainer())
            container->GetSubTagId(id, tag);
        else
            element->GetTagId(tag);
        const int row = m_list->InsertItem(m_list->GetItemCount(), tag, LinkDialogSupport::ElementImage(*element),
                                           quintptr(id));
        QString typeName;
        if (app)
            app->GetLayoutElementNameByType(element->GetType(), typeName);
        m_list->SetItemText(row, ColumnType, typeName);
        m_list->SetCellColors(row, ColumnType, element->GetLabelColor(), RGBValue(0, 0, 0));
        m_list->SetItemText(row, ColumnUserCode, element->GetUserCode());
        m_list->SetItemText(row, ColumnDescription, element->GetDescription());
    }
    m_list->AdjustItemsHeight();
    m_list->setUpdatesEnabled(true);
}

} // namespace LayoutMatrixUI

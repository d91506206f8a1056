#include "modules/common/CContainerElementsDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CListCtrlExModel.h"
#include "controls/CListCtrlExMultiLine.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layoutui/CElementLinkEditDlg.h"
#include "layoutui/CLayoutViewBasic.h"
#include "modules/common/ModuleSupport.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"
#include "serialization/SafeFormat.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include <set>

using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using RiskAssessmentUI::WithControlId;

namespace {
const QString ContainerRodeSection = QStringLiteral("RODEDEZAV_UI");
const QString ContainerMovrekSection = QStringLiteral("MOVREK_UI");
const quint32 ContainerBlack = RGBValue(0, 0, 0);
const quint32 ContainerWhite = RGBValue(255, 255, 255);
const quint32 ContainerRed = RGBValue(255, 0, 0);
} // namespace

CContainerElementsDlg::CContainerElementsDlg(QWidget* parent)
    : QDialog(parent)
    , m_header(WithControlId(new QLabel(QStringLiteral("Contained elements:"), this), IDC_HEADER))
    , m_list(WithControlId(new CustomUICtrls::CListCtrlExMultiLine(this), IDC_LIST))
    , m_hint(WithControlId(new QLabel(this), IDC_HINT))
    , m_deleteButton(WithControlId(new QPushButton(this), IDC_DELETE))
    , m_editLinksButton(WithControlId(new QPushButton(this), IDC_EDIT_LINKS))
    , m_okButton(WithControlId(new QPushButton(QStringLiteral("OK"), this), IDC_OK))
    , m_cancelButton(WithControlId(new QPushButton(QStringLiteral("Cancel"), this), IDC_CANCEL))
{
    m_hint->setWordWrap(true);
    m_okButton->setDefault(true);
    // The editors end every way as with OK: there is nothing to cancel.
    m_cancelButton->hide();
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_deleteButton, &QPushButton::clicked, this, &CContainerElementsDlg::DeleteSelectedElements);
    connect(m_editLinksButton, &QPushButton::clicked, this, &CContainerElementsDlg::EditElementLinks);
    connect(m_list, &CustomUICtrls::CListCtrlEx::itemClicked, this, [this](int row, int) { OnListClick(row); });
    connect(m_list, &QAbstractItemView::activated, this, [this](const QModelIndex& index) { OnListClick(index.row()); });
    connect(m_list, &CustomUICtrls::CListCtrlEx::itemDoubleClicked, this,
            [this](int row, int) { RefreshElementRow(row); });
    connect(m_list, &CustomUICtrls::CListCtrlEx::rowContextMenu, this,
            [this](CustomUICtrls::CListCtrlEx*, const QPoint& point) { OnContextMenu(point); });
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection&) {
                EnableRowButtons(!m_list->GetSelectedRows().isEmpty());
                if (!selected.indexes().isEmpty())
                    OnListItemChanged(selected.indexes().front().row());
            });
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
}

CContainerElementsDlg::~CContainerElementsDlg()
{
    if (m_dragging)
        QApplication::restoreOverrideCursor();
}

void CContainerElementsDlg::InitElementList()
{
    using CustomUICtrls::CListCtrlEx;
    using ModuleSupport::Text;
    if (m_container) {
        QString tag;
        m_container->GetTagId(tag, 0);
        setWindowTitle(Text(ContainerRodeSection, QStringLiteral("CAPTION_CONTAINERDLG"),
                            QStringLiteral("Cabinet elements editor:"))
                           .trimmed()
                       + QStringLiteral(" ( ") + tag + QStringLiteral(" )"));
    }
    ModuleSupport::SetTextByKey(m_okButton, ContainerMovrekSection, QStringLiteral("OK_BUTTON"));
    ModuleSupport::SetTextByKey(m_cancelButton, ContainerMovrekSection, QStringLiteral("CANCEL_BUTTON"));
    ModuleSupport::SetTextByKey(m_header, ContainerRodeSection, QStringLiteral("LABEL_CONTAINERHDR"));
    m_okButton->setIcon(ModuleSupport::Icon(RiskAssessmentUI::OkButtonBitmap));
    m_cancelButton->setIcon(ModuleSupport::Icon(RiskAssessmentUI::CancelButtonBitmap));
    m_deleteButton->setText(Text(ContainerRodeSection, QStringLiteral("BT_DELETE"), QStringLiteral("Delete")));
    m_editLinksButton->setText(Text(ContainerRodeSection, QStringLiteral("BT_EDITLINKS"), QStringLiteral("Edit Links")));
    m_deleteQuestion = Text(ContainerRodeSection, QStringLiteral("MSG_ASKDELELEMENTS"),
                            QStringLiteral("Are you sure you want to delete the selected elements?"));
    m_noAccessPoint = Text(ContainerRodeSection, QStringLiteral("ZONE_NONE"), QStringLiteral("<Not assigned>"));
    m_hint->setText(Text(
        ContainerRodeSection, QStringLiteral("LABEL_EXTRACTEL"),
        QStringLiteral("To extract elements outside the container drag the desired element into layout view.")));
    if (CMovrekAppServices* services = ModuleSupport::Services())
        m_hint->setFont(services->GetFont());
    m_labelOption = m_document ? CMovrekDoc::LayoutGetLabelDisplayOpt() : 0;

    m_list->Reset();
    if (CMovrekAppServices* services = ModuleSupport::Services())
        m_list->SetImageList(&services->GetLayoutElementsImageList(), CustomUICtrls::CListCtrlExMultiLine::ImagesSmall);
    const struct
    {
        QString title;
        int width;
        int comparer;
    } columns[] = {
        {Text(ContainerRodeSection, QStringLiteral("COL_MATRIX"), QStringLiteral("Matrix Code")), 100,
         CListCtrlEx::ComparerNumberString},
        {Text(ContainerRodeSection, QStringLiteral("COL_ELE"), QStringLiteral("Type")), 100,
         CListCtrlEx::ComparerStringNoCase},
        {Text(ContainerRodeSection, QStringLiteral("LABEL_FUNCDESC"), QStringLiteral("Functional Description")), 158,
         CListCtrlEx::ComparerStringNoCase},
        {Text(ContainerRodeSection, QStringLiteral("COL_ZONE"), QStringLiteral("Access Point")), 125,
         CListCtrlEx::ComparerStringNoCase},
    };
    int column = 0;
    for (const auto& entry : columns) {
        m_list->InsertColumn(column, entry.title, CListCtrlEx::FormatLeft, entry.width);
        m_list->SetColumnSorting(column, CListCtrlEx::SortToggle, entry.comparer);
        ++column;
    }
}

void CContainerElementsDlg::PopulateElementList()
{
    m_list->setUpdatesEnabled(false);
    m_list->DeleteAllItems();
    if (m_container) {
        CMovrekAppServices* services = ModuleSupport::Services();
        int position = 0;
        for (CLayoutElement* element : m_container->GetContainedElements()) {
            QString typeName;
            if (services)
                services->GetLayoutElementNameByType(elementDbTypes(element->GetType()), typeName);
            const int image = services ? services->LayoutElementIdToImgIndex(element->GetType()) : -1;
            const int row = m_list->InsertItem(m_list->GetItemCount(), element->ComposeTag(m_labelOption, m_container),
                                               image, quintptr(position++));
            m_list->SetItemText(row, ColumnType, typeName);
            m_list->SetItemText(row, ColumnDescription, element->GetDescription());
            m_list->SetItemText(row, ColumnAccessPoint, AccessPointText(element->GetAccessPointId()));
            m_list->SetCellColors(row, ColumnMatrix, element->GetLabelColor(), ContainerBlack);
            ColourIOModuleRow(row, *element, 0);
        }
    }
    m_list->AdjustItemsHeight();
    m_list->setUpdatesEnabled(true);
    EnableRowButtons(m_list->GetItemCount() > 0);
}

QString CContainerElementsDlg::AccessPointText(int accessPointId) const
{
    QString name;
    if (accessPointId != -1 && m_document && m_document->GetAccessPointName(accessPointId, name))
        return SafeFormat(QStringLiteral("%02d - %s"), {qlonglong(accessPointId), name});
    return m_noAccessPoint;
}

void CContainerElementsDlg::ColourIOModuleRow(int row, const CLayoutElement& element, quint32 otherwise)
{
    if (!element.IsIOModule())
        return;
    const bool full = m_document && element.IsFullyConnected(&m_document->GetLayoutLinkLst());
    if (!full && !otherwise)
        return;
    for (int column = ColumnType; column <= ColumnAccessPoint; ++column)
        m_list->SetCellColors(row, column, full ? ContainerRed : otherwise, ContainerBlack);
}

CLayoutElement* CContainerElementsDlg::ElementOfRow(int row) const
{
    if (!m_container || row < 0 || row >= m_list->GetItemCount())
        return nullptr;
    const std::vector<CLayoutElement*> elements = m_container->GetContainedElements();
    const quintptr position = m_list->GetItemData(row);
    return position < elements.size() ? elements[position] : nullptr;
}

int CContainerElementsDlg::SelectionMark() const
{
    const QList<int> selected = m_list->GetSelectedRows();
    const int current = m_list->currentIndex().row();
    if (selected.contains(current))
        return current;
    return selected.isEmpty() ? -1 : selected.front();
}

void CContainerElementsDlg::EnableRowButtons(bool enable)
{
    m_deleteButton->setEnabled(enable);
    m_editLinksButton->setEnabled(enable);
}

bool CContainerElementsDlg::EditAllowed() const
{
    return ModuleSupport::EditAllowed(m_document);
}

void CContainerElementsDlg::OnListClick(int row)
{
    EnableRowButtons(!m_list->GetSelectedRows().isEmpty());
    SelectOnLayoutView(row);
}

void CContainerElementsDlg::OnListItemChanged(int row)
{
    SelectOnLayoutView(row);
}

void CContainerElementsDlg::SelectOnLayoutView(int row)
{
    CLayoutElement* element = ElementOfRow(row);
    if (!m_view || !element)
        return;
    m_view->InvalidateElementRect(static_cast<const LayoutMatrixSpace::CLayoutObject*>(m_container));
    m_view->SelectElement(element, 1, 1);
}

void CContainerElementsDlg::RefreshElementRow(int row)
{
    CLayoutElement* element = ElementOfRow(row);
    if (!m_view || !element || !EditAllowed())
        return;
    if (!m_view->EditElement(element, this, 0, nullptr))
        return;
    m_list->SetItemText(row, ColumnDescription, element->GetDescription());
    m_list->SetCellColors(row, ColumnMatrix, element->GetLabelColor(), ContainerBlack);
    ColourIOModuleRow(row, *element, ContainerWhite);
    m_list->SetItemText(row, ColumnMatrix, element->ComposeTag(m_labelOption, m_container));
    m_list->SetItemText(row, ColumnAccessPoint, AccessPointText(element->GetAccessPointId()));
}

int CContainerElementsDlg::OnContextMenu(const QPoint& screenPoint)
{
    const QPoint point = screenPoint == QPoint(-1, -1) ? QCursor::pos() : screenPoint;
    const int row = m_list->indexAt(m_list->viewport()->mapFromGlobal(point)).row();
    if (row < 0)
        return 0;
    QMenu menu(this);
    int item = 0;
    for (const QString& text : MenuTexts()) {
        QAction* action = menu.addAction(text);
        action->setData(++item);
        action->setEnabled(IsMenuItemEnabled(item));
    }
    const QAction* chosen = menu.exec(point);
    item = chosen ? chosen->data().toInt() : 0;
    if (item && m_view && EditAllowed())
        RunMenuItem(item, row);
    return item;
}

void CContainerElementsDlg::DeleteSelectedElements()
{
    const QList<int> rows = m_list->GetSelectedRows();
    if (rows.isEmpty() || !m_view || !m_document || !m_container || !EditAllowed()
        || ModuleSupport::MessageBox(m_deleteQuestion, MsgBox::MB_YESNO) != MsgBox::IDYES)
        return;
    m_view->UnSelectAll();
    std::set<long> ids;
    for (int row : rows)
        if (const CLayoutElement* element = ElementOfRow(row))
            ids.insert(element->GetId());
    if (!m_document->DeleteSetOfElementsFromContainer(m_view, m_container, ids))
        return;
    PopulateElementList();
    OnElementsDeleted();
}

void CContainerElementsDlg::EditElementLinks()
{
    CLayoutElement* element = ElementOfRow(SelectionMark());
    if (!m_container || !m_document || !element || !EditAllowed())
        return;
    LayoutMatrixUI::CElementLinkEditDlg links(this);
    links.SetDocument(m_document);
    links.SetElement(element);
    links.SetLayoutView(m_view);
    links.OnInitDialog();
    ModuleSupport::RunModal(links);
    PopulateElementList();
}

bool CContainerElementsDlg::BeginDrag(int row)
{
    if (!m_container || !m_container->AllowExtractAndInsert() || !ElementOfRow(row) || !EditAllowed())
        return false;
    m_draggedRow = row;
    m_dragging = true;
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    const QPixmap picture = m_list->CreateDragImageEx();
    if (!picture.isNull()) {
        m_dragImage = std::make_unique<QLabel>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        m_dragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_dragImage->setPixmap(picture);
        m_dragImage->move(QCursor::pos());
        m_dragImage->show();
    }
    return true;
}

bool CContainerElementsDlg::IsOverLayoutView(const QPoint& screenPoint) const
{
    if (!m_view || !m_view->isVisible() || !m_view->rect().contains(m_view->mapFromGlobal(screenPoint)))
        return false;
    const QWidget* under = QApplication::widgetAt(screenPoint);
    return under && (under == m_view || m_view->isAncestorOf(under));
}

bool CContainerElementsDlg::DragMove(const QPoint& screenPoint)
{
    if (!m_dragging)
        return false;
    if (m_dragImage)
        m_dragImage->move(screenPoint);
    const bool over = IsOverLayoutView(screenPoint);
    QApplication::changeOverrideCursor(over ? Qt::CrossCursor : Qt::ForbiddenCursor);
    return over;
}

void CContainerElementsDlg::EndDrag(const QPoint& screenPoint)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    m_dragImage.reset();
    QApplication::restoreOverrideCursor();
    if (IsOverLayoutView(screenPoint))
        OnDropListItem(m_list, m_view, screenPoint);
    m_draggedRow = -1;
}

int CContainerElementsDlg::OnDropListItem(QWidget* source, QWidget* target, const QPoint& screenPoint)
{
    CLayoutElement* element = ElementOfRow(m_draggedRow);
    if (!m_view || target != m_view || source != m_list || !element || !EditAllowed())
        return 0;
    const int extracted = m_view->ExtractElementFromContainer(m_container, element, screenPoint);
    if (extracted)
        PopulateElementList();
    return extracted;
}

bool CContainerElementsDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && !m_list->GetSelectedRows().isEmpty()) {
        DeleteSelectedElements();
        return true;
    }
    if (watched != m_list->viewport())
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            m_dragStart = mouse->position().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_dragging) {
            DragMove(mouse->globalPosition().toPoint());
            return true;
        }
        if ((mouse->buttons() & Qt::LeftButton)
            && (mouse->position().toPoint() - m_dragStart).manhattanLength() >= QApplication::startDragDistance())
            return BeginDrag(m_list->indexAt(m_dragStart).row());
        break;
    }
    case QEvent::MouseButtonRelease:
        if (m_dragging) {
            EndDrag(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

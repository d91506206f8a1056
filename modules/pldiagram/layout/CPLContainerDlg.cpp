#include "modules/pldiagram/layout/CPLContainerDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CListCtrlExModel.h"
#include "controls/CListCtrlExMultiLine.h"
#include "document/CMovrekDoc.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutContainer.h"
#include "layoutui/CElementLinkEditDlg.h"
#include "modules/pldiagram/CPLGfxTabbedView.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include <set>
#include <vector>

using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using RiskAssessmentUI::WithControlId;

namespace {
const QString ContainerRodeSection = QStringLiteral("RODEDEZAV_UI");
const QString ContainerPLSection = QStringLiteral("PL_UI");
const QString ContainerMovrekSection = QStringLiteral("MOVREK_UI");
const quint32 ContainerBlack = RGBValue(0, 0, 0);
const quint32 ContainerWhite = RGBValue(255, 255, 255);
const quint32 ContainerRed = RGBValue(255, 0, 0);

// Replaces the control's text only when the language database has the key.
template <class Control>
void translateContainerText(Control* control, const QString& section, const QString& key)
{
    QString text = control->text();
    if (PLDiagram::LookupText(section, key, text))
        control->setText(text);
}
} // namespace

CPLContainerDlg::CPLContainerDlg(QWidget* parent)
    : QDialog(parent)
    , m_header(WithControlId(new QLabel(QStringLiteral("Contained elements:"), this), IDC_HEADER))
    , m_list(WithControlId(new CustomUICtrls::CListCtrlExMultiLine(this), IDC_LIST))
    , m_hint(WithControlId(new QLabel(this), IDC_HINT))
    , m_deleteButton(WithControlId(new QPushButton(this), IDC_DELETE))
    , m_editLinksButton(WithControlId(new QPushButton(this), IDC_EDIT_LINKS))
    , m_okButton(WithControlId(new QPushButton(QStringLiteral("OK"), this), IDC_OK))
    , m_cancelButton(WithControlId(new QPushButton(QStringLiteral("Cancel"), this), IDC_CANCEL))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Container Editor"));
    resize(720, 420);
    m_hint->setWordWrap(true);
    m_okButton->setDefault(true);
    m_cancelButton->hide();
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_header, 0, 0, 1, 3);
    grid->addWidget(m_list, 1, 0, 1, 3);
    grid->addWidget(m_hint, 2, 0, 1, 3);
    grid->addWidget(m_deleteButton, 3, 0);
    grid->addWidget(m_editLinksButton, 3, 1);
    grid->addLayout(RiskAssessmentUI::OkCancelRow(m_okButton, m_cancelButton), 3, 2);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(2, 1);

    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_deleteButton, &QPushButton::clicked, this, &CPLContainerDlg::DeleteSelectedElements);
    connect(m_editLinksButton, &QPushButton::clicked, this, &CPLContainerDlg::EditElementLinks);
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
    RiskAssessmentUI::RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CPLContainerDlg::~CPLContainerDlg()
{
    if (m_dragging)
        QApplication::restoreOverrideCursor();
}

int CPLContainerDlg::DoModal()
{
    return PLDiagram::RunModal(*this);
}

void CPLContainerDlg::OnInitDialog()
{
    if (CMovrekAppServices* services = PLDiagram::Services())
        m_hint->setFont(services->GetFont());
    TranslateTexts();
    m_labelOption = m_document ? CMovrekDoc::LayoutGetLabelDisplayOpt() : 0;
    InitElementList();
    PopulateElementList();
    EnableRowButtons(!m_list->GetSelectedRows().isEmpty());
}

void CPLContainerDlg::TranslateTexts()
{
    if (m_container) {
        QString tag;
        m_container->GetTagId(tag, 0);
        setWindowTitle(PLDiagram::Text(ContainerRodeSection, QStringLiteral("CAPTION_CONTAINERDLG"),
                                       QStringLiteral("Cabinet elements editor: "))
                       + QStringLiteral("( ") + tag + QStringLiteral(" )"));
    }
    translateContainerText(m_okButton, ContainerMovrekSection, QStringLiteral("OK_BUTTON"));
    translateContainerText(m_cancelButton, ContainerMovrekSection, QStringLiteral("CANCEL_BUTTON"));
    translateContainerText(m_header, ContainerRodeSection, QStringLiteral("LABEL_CONTAINERHDR"));
    m_deleteButton->setText(PLDiagram::Text(ContainerRodeSection, QStringLiteral("BT_DELETE"), QStringLiteral("Delete")));
    m_deleteQuestion = PLDiagram::Text(ContainerRodeSection, QStringLiteral("MSG_ASKDELELEMENTS"),
                                       QStringLiteral("\u00BFAre you sure you want to delete the selected elements?"));
    m_noAccessPoint = PLDiagram::Text(ContainerRodeSection, QStringLiteral("ZONE_NONE"), QStringLiteral("<Not assigned>"));
    m_menuTexts[0] = PLDiagram::Text(ContainerRodeSection, QStringLiteral("BT_EDITLINKS"), QStringLiteral("Edit Links"));
    m_menuTexts[1] = PLDiagram::Text(ContainerRodeSection, QStringLiteral("BT_ADDLINKS"), QStringLiteral("Add Links"));
    m_menuTexts[2] = PLDiagram::Text(ContainerPLSection, QStringLiteral("MNU_PAIRELTPL"), QStringLiteral("Pair Elements With Template"));
    m_menuTexts[3] = PLDiagram::Text(ContainerPLSection, QStringLiteral("MNU_ASSOCSF"), QStringLiteral("Attach Safety Function..."));
    m_menuTexts[4] = PLDiagram::Text(ContainerPLSection, QStringLiteral("MNU_ASSOCMSF"), QStringLiteral("Generate SFs from Output"));
    m_editLinksButton->setText(m_menuTexts[0]);
    m_hint->setText(PLDiagram::Text(
        ContainerRodeSection, QStringLiteral("LABEL_EXTRACTEL"),
        QStringLiteral("To extract elements outside the container drag the desired element into layout view.")));
    m_okButton->setIcon(PLDiagram::Icon(RiskAssessmentUI::OkButtonBitmap));
    m_cancelButton->setIcon(PLDiagram::Icon(RiskAssessmentUI::CancelButtonBitmap));
}

void CPLContainerDlg::InitElementList()
{
    using CustomUICtrls::CListCtrlEx;
    m_list->Reset();
    if (CMovrekAppServices* services = PLDiagram::Services())
        m_list->SetImageList(&services->GetLayoutElementsImageList(), CustomUICtrls::CListCtrlExMultiLine::ImagesSmall);
    const struct
    {
        QString title;
        int width;
        int comparer;
    } columns[] = {
        {PLDiagram::Text(ContainerRodeSection, QStringLiteral("COL_MATRIX"), QStringLiteral("Matrix Code")), 100,
         CListCtrlEx::ComparerNumberString},
        {PLDiagram::Text(ContainerRodeSection, QStringLiteral("COL_ELE"), QStringLiteral("Type")), 100,
         CListCtrlEx::ComparerStringNoCase},
        {PLDiagram::Text(ContainerRodeSection, QStringLiteral("LABEL_FUNCDESC"), QStringLiteral("Functional Description")), 158,
         CListCtrlEx::ComparerStringNoCase},
        {PLDiagram::Text(ContainerRodeSection, QStringLiteral("COL_ZONE"), QStringLiteral("Access Point")), 125,
         CListCtrlEx::ComparerStringNoCase},
    };
    int column = 0;
    for (const auto& entry : columns) {
        m_list->InsertColumn(column, entry.title, CListCtrlEx::FormatLeft, entry.width);
        m_list->SetColumnSorting(column, CListCtrlEx::SortToggle, entry.comparer);
        ++column;
    }
}

void CPLContainerDlg::PopulateElementList()
{
    m_list->setUpdatesEnabled(false);
    m_list->DeleteAllItems();
    if (m_container) {
        int position = 0;
        for (CLayoutElement* element : m_container->GetContainedElements()) {
            QString typeName;
            if (CMovrekAppServices* services = PLDiagram::Services())
                services->GetLayoutElementNameByType(elementDbTypes(element->GetType()), typeName);
            const int image = PLDiagram::Services() ? PLDiagram::Services()->LayoutElementIdToImgIndex(element->GetType()) : -1;
            const int row = m_list->InsertItem(m_list->GetItemCount(), element->ComposeTag(m_labelOption, m_container),
                                               image, quintptr(position++));
            m_list->SetItemText(row, ColumnType, typeName);
            m_list->SetItemText(row, ColumnDescription, element->GetDescription());
            m_list->SetItemText(row, ColumnAccessPoint, AccessPointText(*element));
            m_list->SetCellColors(row, ColumnMatrix, element->GetLabelColor(), ContainerBlack);
            ColourIOModuleRow(row, *element, 0);
        }
    }
    m_list->AdjustItemsHeight();
    m_list->setUpdatesEnabled(true);
    EnableRowButtons(m_list->GetItemCount() > 0);
}

QString CPLContainerDlg::AccessPointText(const CLayoutElement& element) const
{
    const int id = element.GetAccessPointId();
    QString name;
    if (id != -1 && m_document && m_document->GetAccessPointName(id, name))
        return QString::asprintf("%02d - ", id) + name;
    return m_noAccessPoint;
}

void CPLContainerDlg::ColourIOModuleRow(int row, const CLayoutElement& element, quint32 otherwise)
{
    if (!element.IsIOModule())
        return;
    const bool full = m_document && element.IsFullyConnected(&m_document->GetLayoutLinkLst());
    if (!full && !otherwise)
        return;
    for (int column = ColumnType; column <= ColumnAccessPoint; ++column)
        m_list->SetCellColors(row, column, full ? ContainerRed : otherwise, ContainerBlack);
}

CLayoutElement* CPLContainerDlg::ElementOfRow(int row) const
{
    if (!m_container || row < 0 || row >= m_list->GetItemCount())
        return nullptr;
    const std::vector<CLayoutElement*> elements = m_container->GetContainedElements();
    const quintptr position = m_list->GetItemData(row);
    return position < elements.size() ? elements[position] : nullptr;
}

int CPLContainerDlg::SelectionMark() const
{
    const QList<int> selected = m_list->GetSelectedRows();
    const int current = m_list->currentIndex().row();
    if (selected.contains(current))
        return current;
    return selected.isEmpty() ? -1 : selected.front();
}

void CPLContainerDlg::EnableRowButtons(bool enable)
{
    m_deleteButton->setEnabled(enable);
    m_editLinksButton->setEnabled(enable);
}

bool CPLContainerDlg::EditAllowed() const
{
    return PLDiagram::EditAllowed(m_document);
}

void CPLContainerDlg::OnListClick(int row)
{
    EnableRowButtons(!m_list->GetSelectedRows().isEmpty());
    SelectOnLayoutView(row);
}

void CPLContainerDlg::OnListItemChanged(int row)
{
    SelectOnLayoutView(row);
}

void CPLContainerDlg::SelectOnLayoutView(int row)
{
    CPLDiagramLayout* view = PLDiagram::LayoutView();
    CLayoutElement* element = ElementOfRow(row);
    if (!view || !element)
        return;
    view->InvalidateElementRect(static_cast<const LayoutMatrixSpace::CLayoutObject*>(m_container));
    static_cast<LayoutMatrixUI::CLayoutViewBasic*>(view)->SelectElement(element, 1, 1);
}

void CPLContainerDlg::RefreshElementRow(int row)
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
    m_list->SetItemText(row, ColumnAccessPoint, AccessPointText(*element));
}

bool CPLContainerDlg::IsMenuItemEnabled(int item) const
{
    if (!EditAllowed())
        return false;
    const qsizetype selected = m_list->GetSelectedRows().size();
    switch (item) {
    case MenuEditLinks:
    case MenuAddLinks:
    case MenuAttachSafetyFunction:
        return selected == 1;
    case MenuPairWithTemplate:
        return selected == 2;
    case MenuGenerateSFs: {
        const CLayoutElement* element = selected == 1 ? ElementOfRow(SelectionMark()) : nullptr;
        const LayoutMatrixSpace::CIdRefList* subsystems = element ? element->GetSBRefs() : nullptr;
        return subsystems && subsystems->IdRefGetcount() == 1;
    }
    default:
        return false;
    }
}

int CPLContainerDlg::OnContextMenu(const QPoint& screenPoint)
{
    const QPoint point = screenPoint == QPoint(-1, -1) ? QCursor::pos() : screenPoint;
    const int row = m_list->indexAt(m_list->viewport()->mapFromGlobal(point)).row();
    if (row < 0)
        return 0;
    QMenu menu(this);
    for (int item = MenuEditLinks; item <= MenuGenerateSFs; ++item) {
        QAction* action = menu.addAction(m_menuTexts[item - 1]);
        action->setData(item);
        action->setEnabled(IsMenuItemEnabled(item));
    }
    const QAction* chosen = menu.exec(point);
    const int item = chosen ? chosen->data().toInt() : 0;
    if (item)
        RunMenuItem(item, row);
    return item;
}

void CPLContainerDlg::RunMenuItem(int item, int row)
{
    if (!m_view || !EditAllowed())
        return;
    switch (item) {
    case MenuEditLinks:
        m_list->selectionModel()->setCurrentIndex(m_list->Model()->index(row, 0), QItemSelectionModel::NoUpdate);
        EditElementLinks();
        break;
    case MenuAddLinks:
        if (CLayoutElement* element = ElementOfRow(row); element && m_view->OnSelectLink(element, this) >= 1)
            PopulateElementList();
        break;
    case MenuPairWithTemplate: {
        LayoutMatrixSpace::CLayoutObjectList elements;
        for (int selected : m_list->GetSelectedRows())
            if (CLayoutElement* element = ElementOfRow(selected))
                elements.push_back(element);
        m_view->SelectElements(&elements, 1);
        m_view->PairElementsWithTemplate(this);
        break;
    }
    case MenuAttachSafetyFunction:
    case MenuGenerateSFs:
        if (SelectionMark() < 0 || !m_view->GetSelectedItem())
            break;
        if (item == MenuAttachSafetyFunction)
            m_view->AssignSafetyFunction(this);
        else
            m_view->AssignMultipleSafetyFunctions(this);
        break;
    default:
        break;
    }
}

void CPLContainerDlg::DeleteSelectedElements()
{
    const QList<int> rows = m_list->GetSelectedRows();
    if (rows.isEmpty() || !m_view || !m_document || !m_container || !EditAllowed())
        return;
    m_view->UnSelectAll();
    std::set<long> ids;
    for (int row : rows)
        if (const CLayoutElement* element = ElementOfRow(row))
            ids.insert(element->GetId());
    if (!m_document->DeleteSetOfElementsFromContainer(m_view, m_container, ids))
        return;
    PopulateElementList();
    m_view->VerifyDiagram();
    m_view->RefreshAllAlerts();
    if (CPLGfxTabbedView* tabbed = PLDiagram::TabbedView())
        tabbed->UpdateTabs(nullptr);
}

void CPLContainerDlg::EditElementLinks()
{
    CLayoutElement* element = ElementOfRow(SelectionMark());
    if (!m_container || !m_document || !element || !EditAllowed())
        return;
    LayoutMatrixUI::CElementLinkEditDlg links(this);
    links.SetDocument(m_document);
    links.SetElement(element);
    links.SetLayoutView(m_view);
    links.OnInitDialog();
    if (CMovrekAppServices* services = PLDiagram::Services())
        services->runModal(links);
    PopulateElementList();
}

bool CPLContainerDlg::BeginDrag(int row)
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

bool CPLContainerDlg::IsOverLayoutView(const QPoint& screenPoint) const
{
    if (!m_view || !m_view->isVisible() || !m_view->rect().contains(m_view->mapFromGlobal(screenPoint)))
        return false;
    const QWidget* under = QApplication::widgetAt(screenPoint);
    return under && (under == m_view || m_view->isAncestorOf(under));
}

bool CPLContainerDlg::DragMove(const QPoint& screenPoint)
{
    if (!m_dragging)
        return false;
    if (m_dragImage)
        m_dragImage->move(screenPoint);
    const bool over = IsOverLayoutView(screenPoint);
    QApplication::changeOverrideCursor(over ? Qt::CrossCursor : Qt::ForbiddenCursor);
    return over;
}

void CPLContainerDlg::EndDrag(const QPoint& screenPoint)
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

int CPLContainerDlg::OnDropListItem(QWidget* source, QWidget* target, const QPoint& screenPoint)
{
    CLayoutElement* element = ElementOfRow(m_draggedRow);
    if (!m_view || target != m_view || source != m_list || !element || !EditAllowed())
        return 0;
    const int extracted = m_view->ExtractElementFromContainer(m_container, element, screenPoint);
    if (extracted)
        PopulateElementList();
    return extracted;
}

bool CPLContainerDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && !m_list->GetSelectedRows().isEmpty()) {
        CMovrekAppServices* services = PLDiagram::Services();
        if (services && EditAllowed() && services->DoMessageBox(m_deleteQuestion, MsgBox::MB_YESNO) == MsgBox::IDYES)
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

#include "riskui/CZoneViewFrm.h"

#include "app/CProgramResources.h"
#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CListCtrlEx.h"
#include "controls/CModelessWithMenu.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "platform/CImageList.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MachineData.h"
#include "riskui/CMovrekView.h"
#include "riskui/CPropertyDlg.h"
#include "riskui/CZoneToolBar.h"
#include "riskui/IAccessPointDrawing.h"
#include "serialization/SafeFormat.h"

#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <algorithm>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace RiskAssessmentUI {

using CustomUICtrls::CListCtrlEx;
using RisksAssessmentSpace::CRiskZone;

const CZoneViewFrm::Column CZoneViewFrm::Columns[8] = {
    {nullptr, "ID", CListCtrlEx::ComparerStringNoCase},
    {"COL_NAME_DESC", "Description", CListCtrlEx::ComparerStringNoCase},
    {"COL_NRISKS", "#Risks", CListCtrlEx::ComparerNumberString},
    {nullptr, "# SF", CListCtrlEx::ComparerNumberString},
    {"IDC_SBUILDER", "Manufacturer", CListCtrlEx::ComparerStringNoCase},
    {"IDC_SMACHINEDESC", "Machine Description", CListCtrlEx::ComparerStringNoCase},
    {"IDC_SMACHINEMODEL", "Model", CListCtrlEx::ComparerStringNoCase},
    {"IDC_SMACHINESERIALNUM", "Serial Num.", CListCtrlEx::ComparerStringNoCase},
};

namespace {

constexpr int PageImageSize = 12;
// The pictures of an access point off the page and on it, drawn on a background colour of
// their own that the top-left pixel gives.
constexpr int PageImageBitmaps[] = {256, 265};
// The commands the drawing runs and rules, its tools among them.
constexpr int DrawingCommands[] = {32794, 32786, 32790, 32792, 32796, 32811, 32788, 33015, 33016, 32924, 32926};
// The hint of a changed structure, for the graphic PL model's view.
constexpr qintptr StructureHint = 1;

QString columnHeading(const CZoneViewFrm::Column& column)
{
    const QString english = QLatin1String(column.english);
    return column.key ? IAppInterface::TextOf(MovrekUi, QLatin1String(column.key), english) : english;
}

} // namespace

CZoneViewFrm::CZoneViewFrm(QWidget* parent)
    : TUpdatableView<CFormView>(parent),
      m_toolBar(new CZoneToolBar(this)),
      m_list(new CListCtrlEx(this)),
      m_images(std::make_unique<CImageList>())
{
    setObjectName(QString::number(IDD));
    setWindowTitle(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_CAP_ZONE_LST"), QStringLiteral("Zone list:")));
    m_list->setObjectName(QString::number(IDC_LIST));
    // Several access points may be selected for a report; the other commands take the first.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_images->Create(QSize(PageImageSize, PageImageSize));
    for (int bitmap : PageImageBitmaps)
        m_images->Add(CProgramResources::LoadBitmap(bitmap, QSize(PageImageSize, PageImageSize),
                                                    CProgramResources::LoadTransparent));
    m_list->SetSmallImageList(m_images.get());
    for (int column = 0; column < int(std::size(Columns)); ++column) {
        m_list->InsertColumn(column, columnHeading(Columns[column]));
        m_list->SetColumnSorting(column, CListCtrlEx::SortToggle, Columns[column].comparer);
        m_list->SetColumnReadOnly(column);
    }
    m_list->SetColumnWidthAuto(-1, true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_list, 1);

    connect(m_toolBar, &CZoneToolBar::commandTriggered, this, &CZoneViewFrm::OnCommand);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { OnRowSelected(current.isValid() ? current.row() : -1); });
    connect(m_list, &CListCtrlEx::itemDoubleClicked, this, [this](int row, int) { OnRowActivated(row); });
    m_list->installEventFilter(this);
    connect(m_list, &CListCtrlEx::rowContextMenu, this,
            [this](CListCtrlEx*, const QPoint& screenPoint) { OnRowContextMenu(screenPoint); });
}

// The list outlives this object's members while QWidget closes it, and laying it out then
// would draw icons from the freed picture list.
CZoneViewFrm::~CZoneViewFrm()
{
    m_list->SetSmallImageList(nullptr);
}

void CZoneViewFrm::SetDocument(CMovrekDoc* document)
{
    m_document = document;
    UpdateRpt();
}

void CZoneViewFrm::AttachTo(CMovrekView& drawing)
{
    SetDrawView(&drawing);
    // The drawing's own choice becomes the list's only selection; the echo of a row the list
    // handed it leaves the user's other selected rows alone.
    connect(&drawing, &CMovrekView::selectionChanged, this, [this](CRiskZone* zone) {
        if (!m_showing)
            SelectAccessPoint(zone);
    });
    // The icons of the access points off the page change with it.
    connect(&drawing, &CMovrekView::pageSizeChanged, this, [this](const QSize& page) {
        SetViewSize(page.width(), page.height());
        UpdateRpt();
    });
    drawing.SetPropertyWindowFactory([](CMovrekView& view) -> QWidget* {
        auto* window = new CPropertyDlg(&view, view.GetDocument());
        connect(&view, &CMovrekView::selectionChanged, window, &CPropertyDlg::SetAccessPoint);
        connect(window, &CPropertyDlg::accessPointChanged, &view,
                [&view](CRiskZone* zone) { view.RedrawAccessPoint(zone); });
        return window;
    });
}

void CZoneViewFrm::SetDrawView(CDocumentDrawingView* view)
{
    m_drawView = view;
}

CDocumentDrawingView* CZoneViewFrm::GetDrawView() const
{
    return m_drawView;
}

IAccessPointDrawing* CZoneViewFrm::drawing() const
{
    return dynamic_cast<IAccessPointDrawing*>(m_drawView.data());
}

bool CZoneViewFrm::mayEdit() const
{
    return m_document && m_document->IsEditAllowed();
}

// ---- contents

void CZoneViewFrm::OnUpdate(QWidget*, qintptr, CObject*)
{
    UpdateRpt();
}

void CZoneViewFrm::UpdateRpt()
{
    const QSignalBlocker quiet(m_list->selectionModel());
    std::vector<CRiskZone*> points;
    const int count = m_document ? m_document->GetAccessPointsArray().GetSize() : 0;
    for (int i = 0; i < count; ++i)
        if (CRiskZone* point = m_document->GetAccessPointsArray().GetAt(i))
            points.push_back(point);
    std::set<const CRiskZone*> selected;
    for (int row : m_list->GetSelectedRows())
        selected.insert(accessPointAt(row));
    // The rows of the same access points are brought up to date where they stand. The drawing
    // asks for this while it takes the row the user clicks: rows made anew would take the row
    // from under the click, and with it the rows already selected.
    std::unordered_map<const CRiskZone*, int> rows;
    for (int row = 0; row < m_list->GetItemCount(); ++row)
        rows.emplace(accessPointAt(row), row);
    const bool sameRows = int(points.size()) == m_list->GetItemCount()
                          && std::all_of(points.begin(), points.end(),
                                         [&rows](const CRiskZone* point) { return rows.count(point) != 0; });
    m_list->setUpdatesEnabled(false);
    if (sameRows) {
        for (CRiskZone* point : points)
            fillRow(rows[point], *point);
    } else {
        m_list->DeleteAllItems();
        std::vector<CListCtrlEx::NewItem> made;
        made.reserve(points.size());
        for (CRiskZone* point : points)
            made.push_back({rowTexts(*point), pageImageOf(*point), quintptr(point)});
        m_list->AppendItems(std::move(made));
    }
    m_list->SetColumnWidthAuto(-1, true);
    m_list->setUpdatesEnabled(true);
    // The click that handed its row to the drawing selects the rows itself.
    if (sameRows && m_showing)
        return;
    // The drawing's selection stays marked across the refill, and with it the other rows the
    // user had selected.
    const CRiskZone* working = m_document ? m_document->GetWorkAccessPoint() : nullptr;
    SelectAccessPoint(working);
    if (!working || !selected.count(working))
        return;
    const QScopedValueRollback marking(m_marking, true);
    for (const CRiskZone* point : selected)
        if (const int row = rowOf(point); row >= 0)
            m_list->SelectItem(row, true);
}

void CZoneViewFrm::fillRow(int row, CRiskZone& point)
{
    m_list->SetItemImage(row, pageImageOf(point));
    const QStringList texts = rowTexts(point);
    for (int column = 0; column < texts.size(); ++column)
        m_list->SetItemText(row, column, texts[column]);
}

int CZoneViewFrm::pageImageOf(const CRiskZone& point) const
{
    QRect box;
    point.GetBoundBox(box, CRiskZone::DesignOutline);
    return IsRectInsideView(box) ? ImageOnPage : ImageOffPage;
}

QStringList CZoneViewFrm::rowTexts(const CRiskZone& point) const
{
    const QString tag = point.GetAccessPointTag(); // a shared text: copied first
    RisksAssessmentSpace::MachineData machine;
    const bool known = point.GetMachineInfo(machine);
    return {tag,
            point.GetDescription(),
            QString::number(point.GetRiskCount()),
            QString::number(m_document->GetAccessPointSFCount(point)),
            known ? machine.GetManufacturer() : QString(),
            known ? machine.GetDescription() : QString(),
            known ? machine.GetModel() : QString(),
            known ? machine.GetSerialNum() : QString()};
}

CRiskZone* CZoneViewFrm::accessPointAt(int row) const
{
    return row >= 0 && row < m_list->GetItemCount() ? reinterpret_cast<CRiskZone*>(m_list->GetItemData(row))
                                                    : nullptr;
}

int CZoneViewFrm::rowOf(const CRiskZone* point) const
{
    return point ? m_list->FindItem(CListCtrlEx::FindParam, QString(), quintptr(point)) : -1;
}

void CZoneViewFrm::SelectAccessPoint(const CRiskZone* point)
{
    const QScopedValueRollback marking(m_marking, true);
    const int row = rowOf(point);
    m_list->clearSelection();
    if (row < 0) {
        m_list->setCurrentIndex(QModelIndex());
        return;
    }
    m_list->setCurrentIndex(m_list->model()->index(row, 0));
    m_list->SelectItem(row, true);
}

CRiskZone* CZoneViewFrm::GetSelectedAccessPoint() const
{
    const QList<int> rows = m_list->GetSelectedRows();
    return rows.isEmpty() ? nullptr : accessPointAt(rows.front());
}

std::set<long> CZoneViewFrm::GetSelectedAccessPointIds() const
{
    std::set<long> ids;
    for (int row : m_list->GetSelectedRows())
        if (const CRiskZone* point = accessPointAt(row))
            ids.insert(long(point->GetID()));
    return ids;
}

void CZoneViewFrm::SetViewSize(int width, int height)
{
    m_page.setCoords(0, 0, width, height);
}

bool CZoneViewFrm::IsRectInsideView(QRect& rect) const
{
    int left = rect.left();
    int top = rect.top();
    int right = rect.right();
    int bottom = rect.bottom();
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    rect.setCoords(left, top, right, bottom);
    // The page's own edges belong to it: an access point drawn up to the edge lies on the page.
    const auto onPage = [this](int x, int y) {
        return x >= m_page.left() && x <= m_page.right() && y >= m_page.top() && y <= m_page.bottom();
    };
    return onPage(left, top) && onPage(right, bottom);
}

bool CZoneViewFrm::IsDrawViewOnSelectMode() const
{
    const IAccessPointDrawing* view = drawing();
    return view && view->IsSelectMode();
}

// ---- the rows

void CZoneViewFrm::ShowInDrawing(CRiskZone* point)
{
    IAccessPointDrawing* view = drawing();
    if (!view || !point)
        return;
    const QScopedValueRollback showing(m_showing, true);
    view->ChangeSelAccessPoint(point);
    if (mayEdit())
        view->OnViewEditProp();
}

void CZoneViewFrm::OnRowSelected(int row)
{
    if (!m_marking)
        ShowInDrawing(accessPointAt(row));
}

void CZoneViewFrm::OnRowActivated(int row)
{
    IAccessPointDrawing* view = drawing();
    CRiskZone* point = accessPointAt(row);
    if (!view || !point)
        return;
    view->ChangeSelAccessPoint(point);
    view->OnViewAssocRisk();
}

bool CZoneViewFrm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter opens the form of the current row, as a double click does.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnRowActivated(m_list->currentIndex().row());
            return true;
        }
    }
    return TUpdatableView<CFormView>::eventFilter(watched, event);
}

void CZoneViewFrm::OnRowContextMenu(const QPoint& screenPoint)
{
    const int row = m_list->indexAt(m_list->viewport()->mapFromGlobal(screenPoint)).row();
    CRiskZone* point = accessPointAt(row);
    if (!point) {
        SelectAccessPoint(nullptr);
        return;
    }
    SelectAccessPoint(point);
    ShowInDrawing(point);
}

// ---- commands

bool CZoneViewFrm::OnUpdateCommandUI(CCmdUI& state)
{
    const int command = state.m_nID;
    if (std::find(std::begin(DrawingCommands), std::end(DrawingCommands), command) != std::end(DrawingCommands))
        return m_drawView && m_drawView->OnUpdateCommandUI(state);
    const IAccessPointDrawing* view = drawing();
    const bool selectMode = IsDrawViewOnSelectMode();
    const CRiskZone* point = GetSelectedAccessPoint();
    switch (command) {
    case cmdRotateRight:
    case cmdRotateLeft:
        state.Enable(view && view->IsAccessPointSelected() && selectMode);
        return true;
    case cmdDelete:
    case cmdExportTemplate:
    case cmdReposition:
        state.Enable(point && selectMode);
        return true;
    case cmdImportTemplate:
        state.Enable(point && point->GetModesLst().empty() && point->GetRiskCount() == 0 && selectMode);
        return true;
    case cmdReport:
        state.Enable(point && selectMode);
        return true;
    default:
        return false;
    }
}

void CZoneViewFrm::OnCommand(int command)
{
    if (std::find(std::begin(DrawingCommands), std::end(DrawingCommands), command) != std::end(DrawingCommands)) {
        if (m_drawView)
            m_drawView->OnViewCommand(command);
        return;
    }
    IAccessPointDrawing* view = drawing();
    if (!view)
        return;
    switch (command) {
    case cmdRotateRight:
    case cmdRotateLeft:
        if (mayEdit() && view->IsAccessPointSelected() && view->IsSelectMode()) {
            if (command == cmdRotateRight)
                view->OnEditRotateZoneRight();
            else
                view->OnEditRotateZoneLeft();
        }
        break;
    case cmdDelete:
        OnDelete();
        break;
    case cmdExportTemplate:
        if (CRiskZone* point = GetSelectedAccessPoint()) {
            view->ChangeSelAccessPoint(point);
            view->OnEditExportTemplate();
        }
        break;
    case cmdImportTemplate:
        if (CRiskZone* point = GetSelectedAccessPoint(); point && mayEdit()) {
            view->ChangeSelAccessPoint(point);
            view->OnEditImportTemplate();
        }
        break;
    case cmdReposition:
        OnReposition();
        break;
    case cmdReport:
        // The main menu's report, this list's selection proposed to it.
        if (GetSelectedAccessPoint() && view->IsSelectMode())
            m_document->GenerateWordReport(GetSelectedAccessPointIds());
        break;
    default:
        break;
    }
}

void CZoneViewFrm::OnDelete()
{
    IAccessPointDrawing* view = drawing();
    CRiskZone* point = GetSelectedAccessPoint();
    IAppInterface* app = IAppInterface::instance();
    if (!view || !point || !mayEdit() || !app)
        return;
    const QString question = SafeFormat(IAppInterface::TextOf(MovrekUi, QStringLiteral("MSG_ZONE_DEL"),
                                                              QStringLiteral("Are you sure you want to delete access point '%s' ?")),
                                        {point->GetDescription()});
    if (app->DoMessageBox(question, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
        return;
    view->ChangeSelAccessPoint(nullptr);
    if (!m_document->DeleteAccessPoint(point)) {
        view->ChangeSelAccessPoint(point);
        return;
    }
    m_document->SetWorkingAccessPoint(nullptr);
    // Its row must not outlive it, whether or not the frame refreshes this list.
    UpdateRpt();
    if (m_drawView)
        m_drawView->viewport()->update();
    if (IDocumentFrame* frame = m_document->GetFrame()) {
        frame->ShowAccessPointPreview(nullptr);
        frame->ClearHazardDetailPanes();
        frame->RefreshPLDiagramView(StructureHint);
    }
}

void CZoneViewFrm::OnReposition()
{
    IAccessPointDrawing* view = drawing();
    CRiskZone* point = GetSelectedAccessPoint();
    if (!view || !point || !mayEdit())
        return;
    QRect box;
    point->GetBoundBox(box, CRiskZone::DesignOutline);
    if (IsRectInsideView(box))
        return;
    view->ChangeSelAccessPoint(point);
    const QWidget* area = m_drawView->viewport();
    view->MoveSelectedAccessPointToPoint(QPoint(area->width() / 2, area->height() / 2),
                                         QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
    m_drawView->viewport()->repaint();
}

} // namespace RiskAssessmentUI

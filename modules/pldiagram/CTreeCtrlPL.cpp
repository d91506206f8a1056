#include "modules/pldiagram/CTreeCtrlPL.h"

#include "app/CProgramResources.h"
#include "services/IAppInterface.h"
#include "document/CMovrekDoc.h"
#include "modules/pldiagram/CPLLogView.h"
#include "modules/pldiagram/CPlDiagramForm.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "riskdata/CRiskZone.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QToolTip>

using namespace PerformanceLevelCalculation;

namespace {

const QString TreeMovrekSection = QStringLiteral("MOVREK_UI");
const QString TreePLSection = QStringLiteral("PL_UI");

} // namespace

CTreeCtrlPL::CTreeCtrlPL(QWidget* parent)
    : CTreeCtrlX(parent)
    , m_defaultTextColor(palette().color(QPalette::WindowText))
    , m_sharedBackground(QToolTip::palette().color(QPalette::ToolTipBase))
    , m_menuToolTip(this)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(16, 16));

    m_images.reserve(ImageCount);
    for (int image = 0; image < ImageCount; ++image)
        m_images.emplace_back(QPixmap::fromImage(
            CProgramResources::LoadBitmap(NodeBitmaps[image], QSize(16, 16), CProgramResources::LoadTransparent)));
    // The access point shows its open picture while selected.
    m_images[ImageAccessPoint].addPixmap(m_images[ImageAccessPointSelected].pixmap(16, 16), QIcon::Selected);

    m_groupLabels[0] = IAppInterface::TextOf(TreePLSection, QStringLiteral("LABEL_ICOMP"), QStringLiteral("Input components"));
    m_groupLabels[1] = IAppInterface::TextOf(TreePLSection, QStringLiteral("LABEL_OCOMP"), QStringLiteral("Output components"));
    m_groupLabels[2] = IAppInterface::TextOf(TreePLSection, QStringLiteral("LABEL_LCOMP"), QStringLiteral("Logic components"));
    m_channelLabels[0] = PLDiagram::Text(TreePLSection, QStringLiteral("STR_CH1"), QStringLiteral("Channel 1"));
    m_channelLabels[1] = PLDiagram::Text(TreePLSection, QStringLiteral("STR_CH2"), QStringLiteral("Channel 2"));
    m_channelLabels[2] = PLDiagram::Text(TreePLSection, QStringLiteral("STR_CHTEST"), QStringLiteral("Test Channel"));
    m_notAssignedLabel = QLatin1Char('<')
        + IAppInterface::TextOf(TreeMovrekSection, QStringLiteral("IDC_NOTASSIGNED"), QStringLiteral("Not Assigned"))
        + QLatin1Char('>');
    m_noMoreMatches = IAppInterface::TextOf(TreeMovrekSection, QStringLiteral("MSG_NOMOREMATCHES"),
                                            QStringLiteral("No more matches were found."));

    InstallLabelEditor();
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) { OnSelChanged(current); });
}

// The nodes go before the pictures they show.
CTreeCtrlPL::~CTreeCtrlPL()
{
    DeleteAllItems();
}

void CTreeCtrlPL::SetData(CMovrekDoc* document, CPLDiagramData* model)
{
    m_document = document;
    m_model = model;
}

// ---------------------------------------------------------------- locating and colouring

int CTreeCtrlPL::ImageOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, ImageRole).toInt() : -1;
}

qlonglong CTreeCtrlPL::DataOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole).toLongLong() : 0;
}

void CTreeCtrlPL::SetItemTextColor(QTreeWidgetItem* item, const QColor& color)
{
    SetItemColor(item, color);
}

void CTreeCtrlPL::ColourByState(QTreeWidgetItem* node, int correct, int warnings)
{
    // The default colour needs no entry: an item without one is drawn in it.
    if (!correct)
        SetItemTextColor(node, QColor::fromRgb(ErrorColor));
    else if (warnings)
        SetItemTextColor(node, QColor::fromRgb(WarningColor));
}

QTreeWidgetItem* CTreeCtrlPL::FindItemByData(qlonglong data, int image, QTreeWidgetItem* startItem) const
{
    for (QTreeWidgetItem* item = startItem ? startItem : topLevelItem(0); item; item = nextInPreOrder(item))
        if (ImageOf(item) == image && DataOf(item) == data)
            return item;
    return nullptr;
}

void CTreeCtrlPL::ExpandAllItems(QTreeWidgetItem* startItem, bool expand)
{
    QTreeWidgetItem* start = startItem ? startItem : topLevelItem(0);
    if (!start)
        return;
    start->setExpanded(expand);
    for (int child = 0; child < start->childCount(); ++child)
        ExpandAllItems(start->child(child), expand);
}

void CTreeCtrlPL::RemoveItemColors(QTreeWidgetItem* item)
{
    if (item)
        forgetColors(item);
}

long CTreeCtrlPL::SafetyFunctionIdAbove(const QTreeWidgetItem* item) const
{
    for (; item; item = item->parent())
        if (ImageOf(item) == ImageSafetyFunction)
            return long(DataOf(item));
    return 0;
}

CTreeCtrlPL::NodeRef CTreeCtrlPL::RefOf(const QTreeWidgetItem* item) const
{
    if (!item)
        return {};
    return {ImageOf(item), DataOf(item), SafetyFunctionIdAbove(item)};
}

QTreeWidgetItem* CTreeCtrlPL::FindNode(const NodeRef& ref) const
{
    if (ref.image < 0)
        return nullptr;
    if (ref.safetyFunctionId <= 0 || ref.image == ImageSafetyFunction)
        return FindItemByData(ref.data, ref.image, nullptr);
    // Nodes below a function repeat under every function that shares them: look under the one named.
    QTreeWidgetItem* function = FindItemByData(ref.safetyFunctionId, ImageSafetyFunction, nullptr);
    for (QTreeWidgetItem* item = function; item; item = nextInPreOrder(item)) {
        if (item != function && SafetyFunctionIdAbove(item) != ref.safetyFunctionId)
            return nullptr;
        if (ImageOf(item) == ref.image && DataOf(item) == ref.data)
            return item;
    }
    return nullptr;
}

// ---------------------------------------------------------------- selecting

bool CTreeCtrlPL::SelectSafetyFunction(long safetyFunctionId)
{
    QTreeWidgetItem* node = FindItemByData(safetyFunctionId, ImageSafetyFunction, nullptr);
    if (!node)
        return false;
    setCurrentItem(node);
    if (CPlDiagramForm* form = PLDiagram::FormView()) {
        form->ClearPropertyValues();
        form->ShowSafetyFunctionProperties(safetyFunctionId);
    }
    const FuncDataPLGfx* function = m_model ? m_model->GetSafetyFunctionById(safetyFunctionId) : nullptr;
    if (CPLDiagramLayout* layout = PLDiagram::LayoutView(); layout && function) {
        layout->RefreshSubsystemAlerts(*function->GetPLGfxSubsystems());
        layout->update();
    }
    return true;
}

bool CTreeCtrlPL::SelectSubsystem(long subsystemId, QTreeWidgetItem* startItem)
{
    QTreeWidgetItem* node = FindItemByData(subsystemId, ImageSubsystem, startItem);
    if (!node)
        return false;
    setCurrentItem(node);
    node->setExpanded(true);
    if (CPlDiagramForm* form = PLDiagram::FormView()) {
        form->ClearPropertyValues();
        form->ShowSubsystemProperties(node, subsystemId);
    }
    return true;
}

bool CTreeCtrlPL::SelectElement(long elementId, QTreeWidgetItem* startItem)
{
    QTreeWidgetItem* node = FindItemByData(elementId, ImageElement, startItem);
    if (!node)
        return false;
    node->setExpanded(true);
    setCurrentItem(node);
    if (CPlDiagramForm* form = PLDiagram::FormView())
        form->ShowElementProperties(node, elementId);
    return true;
}

// ---------------------------------------------------------------- the selection drives the tab

void CTreeCtrlPL::OnSelChanged(QTreeWidgetItem* item)
{
    if (!item)
        return;
    switch (const int image = ImageOf(item)) {
    case ImageAccessPoint:
        OnSelectAccessPointNode(item);
        break;
    case ImageSafetyFunction:
        OnSelectSafetyFunctionNode(item);
        break;
    case ImageInputGroup:
    case ImageLogicGroup:
    case ImageOutputGroup:
        OnSelectGroupNode(item, image);
        break;
    case ImageSubsystem:
        OnSelectSubsystemNode(item);
        break;
    case ImageElement:
        OnSelectElementNode(item);
        break;
    default:
        if (CPlDiagramForm* form = PLDiagram::FormView())
            form->ClearPropertyValues();
        if (CPLDiagramLayout* layout = PLDiagram::LayoutView()) {
            layout->UnSelectAccessPoint(1);
            layout->UnSelectAll();
        }
        break;
    }
}

void CTreeCtrlPL::OnSelectAccessPointNode(QTreeWidgetItem* item)
{
    if (CPlDiagramForm* form = PLDiagram::FormView())
        form->ClearPropertyValues();
    const long id = long(DataOf(item));
    if (!id || !m_document)
        return;
    ShowNodeFindings(item);
    if (CPLDiagramLayout* layout = PLDiagram::LayoutView())
        layout->SelectAccessPoint(m_document->GetAccesPointById(int(id)));
}

void CTreeCtrlPL::OnSelectSafetyFunctionNode(QTreeWidgetItem* item)
{
    const long id = long(DataOf(item));
    CPLDiagramLayout* layout = PLDiagram::LayoutView();
    if (const FuncDataPLGfx* function = m_model ? m_model->GetSafetyFunctionById(id) : nullptr) {
        if (layout) {
            const std::set<long>& ids = function->GetPLGfxSubsystems()->IdRefGetSet();
            layout->SelectSubsystems(std::vector<long>(ids.begin(), ids.end()));
        }
        if (CPlDiagramForm* form = PLDiagram::FormView()) {
            form->ClearPropertyValues();
            form->ShowSafetyFunctionProperties(id);
        }
        ShowNodeFindings(item);
    }
    if (layout)
        layout->UnSelectAccessPoint(1);
}

void CTreeCtrlPL::OnSelectGroupNode(QTreeWidgetItem* item, int)
{
    if (CPlDiagramForm* form = PLDiagram::FormView())
        form->ClearPropertyValues();
    ShowNodeFindings(item);
}

void CTreeCtrlPL::OnSelectSubsystemNode(QTreeWidgetItem* item)
{
    const long id = long(DataOf(item));
    ShowNodeFindings(item);
    if (CPLDiagramLayout* layout = PLDiagram::LayoutView(); layout && m_model) {
        layout->UnSelectAccessPoint(1);
        LayoutMatrixSpace::CLayoutObjectList elements;
        m_model->GetLayoutElementWithSubsystemRef(id, elements);
        if (!elements.empty())
            layout->SelectElements(&elements, 1);
    }
    if (CPlDiagramForm* form = PLDiagram::FormView()) {
        form->ClearPropertyValues();
        form->ShowSubsystemProperties(item, id);
    }
}

void CTreeCtrlPL::OnSelectElementNode(QTreeWidgetItem* item)
{
    const long id = long(DataOf(item));
    const BElement* element = m_model ? m_model->GetElById(id) : nullptr;
    if (!element)
        return;
    ShowNodeFindings(item);
    CPLDiagramLayout* layout = PLDiagram::LayoutView();
    if (layout)
        layout->SelectElementById(element->GetLayoutElementId(), 1);
    if (CPlDiagramForm* form = PLDiagram::FormView())
        form->ShowElementProperties(item, id);
    if (layout)
        layout->UnSelectAccessPoint(1);
}

// ---------------------------------------------------------------- findings into the log

bool CTreeCtrlPL::VerifyNode(const QTreeWidgetItem* node, std::vector<SBError>& findings) const
{
    findings.clear();
    const long id = long(DataOf(node));
    switch (ImageOf(node)) {
    case ImageAccessPoint:
        if (!id)
            return false;
        m_model->VerifyZone(id, findings);
        return true;
    case ImageSafetyFunction:
        if (FuncDataPLGfx* function = m_model->GetSafetyFunctionById(id)) {
            m_model->Verify(function, findings);
            return true;
        }
        return false;
    case ImageInputGroup:
    case ImageLogicGroup:
    case ImageOutputGroup:
        if (FuncDataPLGfx* function = m_model->GetSafetyFunctionById(SafetyFunctionIdAbove(node))) {
            const int type = ImageOf(node) == ImageInputGroup ? 0 : ImageOf(node) == ImageOutputGroup ? 2 : 1;
            m_model->VerifySFComponentsOfType(function, type, findings);
            return true;
        }
        return false;
    case ImageSubsystem:
        if (SubsistemaPLGfx* subsystem = m_model->GetSBById(id)) {
            m_model->Verify(*subsystem, VerifyAll, findings);
            return true;
        }
        return false;
    case ImageElement:
        if (BElement* element = m_model->GetElById(id)) {
            element->Verify(findings);
            return true;
        }
        return false;
    default:
        return false;
    }
}

void CTreeCtrlPL::ShowNodeFindings(QTreeWidgetItem* node)
{
    std::vector<SBError> findings;
    if (m_model && PLDiagram::LogView() && VerifyNode(node, findings))
        ShowFindings(node, findings);
}

void CTreeCtrlPL::ShowFindings(const QTreeWidgetItem* node, const std::vector<SBError>& findings) const
{
    CPLLogView* log = PLDiagram::LogView();
    if (!log || !m_model)
        return;
    log->ClearLog();
    errorPLItem reference{1, RefOf(node), 0};
    for (const SBError& finding : findings) {
        reference.nSeverity = finding.level;
        log->AddLogItem(&reference, finding.text, finding.level);
    }
}

// ---------------------------------------------------------------- clicks and keys

void CTreeCtrlPL::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    QTreeWidgetItem* item = itemAt(event->pos());
    if (!item || !PLDiagram::EditAllowed(m_document))
        return;
    setCurrentItem(item);
    scrollToItem(item);
    switch (const int image = ImageOf(item)) {
    case ImageAccessPoint:
        ShowAccessPointMenu(item);
        break;
    case ImageSafetyFunction:
        ShowSafetyFunctionMenu(item);
        break;
    case ImageInputGroup:
    case ImageLogicGroup:
    case ImageOutputGroup:
        ShowGroupMenu(item, image);
        break;
    case ImageSubsystem:
        ShowSubsystemMenu(item);
        break;
    case ImageElement:
        ShowElementMenu(item);
        break;
    default:
        break;
    }
}

void CTreeCtrlPL::mouseDoubleClickEvent(QMouseEvent* event)
{
    CTreeCtrlX::mouseDoubleClickEvent(event);
    QTreeWidgetItem* item = itemAt(event->position().toPoint());
    if (!item || !PLDiagram::EditAllowed(m_document))
        return;
    scrollToItem(item);
    switch (ImageOf(item)) {
    case ImageAccessPoint:
        OnDblClkAccessPoint(item);
        break;
    case ImageSafetyFunction:
        OnDblClkSafetyFunction(item);
        break;
    case ImageSubsystem:
        OnDblClkSubsystem(item);
        break;
    case ImageElement:
        OnDblClkElement(item);
        break;
    default:
        break;
    }
}

void CTreeCtrlPL::keyPressEvent(QKeyEvent* event)
{
    QTreeWidgetItem* selected = currentItem();
    switch (event->key()) {
    case Qt::Key_Delete:
        if (selected && PLDiagram::EditAllowed(m_document)) {
            int deleted = 0;
            switch (ImageOf(selected)) {
            case ImageSafetyFunction:
                deleted = DeleteSafetyFunctionNode(selected);
                break;
            case ImageSubsystem:
                deleted = DeleteSubsystemNode(selected);
                break;
            case ImageElement:
                deleted = DeleteElementNode(selected);
                break;
            default:
                break;
            }
            if (deleted) {
                event->accept();
                return;
            }
        }
        break;
    case Qt::Key_F2:
        if (selected) {
            scrollToItem(selected);
            editItem(selected);
        }
        event->accept();
        return;
    case Qt::Key_F3:
    case Qt::Key_F4:
        ExpandAllItems(selected, event->key() == Qt::Key_F3);
        event->accept();
        return;
    default:
        break;
    }
    CTreeCtrlX::keyPressEvent(event);
}

#include "modules/pldiagram/CPlDiagramForm.h"

#include "app/CMovrekAppServices.h"
#include "controls/CComboBoxImg.h"
#include "document/CMovrekDoc.h"
#include "modules/pldiagram/CPLPropertyGrid.h"
#include "modules/pldiagram/CSSplitter.h"
#include "modules/pldiagram/CTreeCtrlPL.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MachineData.h"

#include <QHeaderView>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>


namespace {

constexpr int FindButtonBitmap = 333;
constexpr int FindButtonWidth = 28;
constexpr int FilterDroppedWidth = 288;
constexpr QRgb FilterMaskColour = 0x00FF00;
constexpr int FilterImageSize = 96;

} // namespace

CPlDiagramForm::CPlDiagramForm(QWidget* parent)
    : TUpdatableView<CFormView>(parent),
      m_filter(new CustomUICtrls::CComboBoxImg(this)),
      m_tree(new CTreeCtrlPL(this)),
      m_grid(new CPLPropertyGrid(this)),
      m_findButton(new QPushButton(this))
{
    m_filter->setObjectName(QStringLiteral("filter%1").arg(FilterComboId));
    m_findButton->setObjectName(QStringLiteral("find%1").arg(FindButtonId));
    m_tree->setObjectName(QStringLiteral("tree%1").arg(TreeId));
    m_grid->setObjectName(QStringLiteral("grid%1").arg(PropertyGridId));
    // Only the user's choice rebuilds: refilling the filter selects its first item itself.
    connect(m_filter, &QComboBox::activated, this, [this] { RebuildTree(); });
    connect(m_findButton, &QPushButton::clicked, this, [this] { OnFind(); });
    m_grid->EnableDescriptionArea(false);
    m_grid->SetDescriptionRows(3);
    m_grid->MarkModifiedProperties(false);
}

CPlDiagramForm::~CPlDiagramForm() = default;

// ---------------------------------------------------------------- set-up and layout

void CPlDiagramForm::OnInitialUpdate()
{
    if (m_initialUpdateDone)
        return;
    InitPropertyGrid();
    CreatePaneSplitter();
    m_filterAllText = QStringLiteral("<View All>");
    if (CMovrekAppServices* services = PLDiagram::Services())
        services->GetUICtrlTxt(QStringLiteral("MOVREK_UI"), QStringLiteral("IDC_FILTERVIEWALL"), m_filterAllText);
    m_findButton->setIcon(PLDiagram::Icon(FindButtonBitmap));
    LoadLevelTexts();
    m_initialUpdateDone = true;
    LayOutControls();
    UpdateControls();
}

void CPlDiagramForm::CreatePaneSplitter()
{
    if (m_splitter)
        return;
    m_splitter = new CSSplitter(SplitterId, this, m_profileFolder);
    m_splitter->setGeometry(rect());
    // The grid is where the engineer reads PL, PFh and PLr while designing: a first start
    // shows all of its rows, and no stored bar position (a profile kept from a collapsed
    // grid) hides the safety function's group.
    m_splitter->SetHorizontalPanes(m_tree, m_grid, GridHeightForRows(GridRowCount()));
    m_splitter->SetMinimumPaneHeights(1, GridHeightForRows(1 + SFNop + 1));
    m_splitter->show();
}

int CPlDiagramForm::GridRowCount() const
{
    int rows = 0;
    for (const CustomUICtrls::CMFCPropertyGridProperty* group : m_groups)
        if (group)
            rows += 1 + group->GetSubItemsCount();
    return rows;
}

int CPlDiagramForm::GridHeightForRows(int rows) const
{
    const QModelIndex first = m_grid->model()->index(0, 0);
    const int rowHeight = std::max(m_grid->sizeHintForIndex(first).height(), m_grid->fontMetrics().height());
    const int header = m_grid->header()->isHidden() ? 0 : m_grid->header()->sizeHint().height();
    return header + rows * rowHeight + 2 * m_grid->frameWidth();
}

void CPlDiagramForm::resizeEvent(QResizeEvent* event)
{
    TUpdatableView<CFormView>::resizeEvent(event);
    LayOutControls();
}

// The filter takes the width the find button leaves; the splitter, or without it tree and
// grid one above the other, the height under the filter.
void CPlDiagramForm::LayOutControls()
{
    const int comboHeight = m_filter->sizeHint().height();
    m_filter->setGeometry(0, 0, std::max(width() - FindButtonWidth - 2, 0), comboHeight);
    m_findButton->setGeometry(width() - FindButtonWidth, 0, FindButtonWidth, comboHeight);
    const QRect below(0, comboHeight + 4, width(), std::max(height() - comboHeight - 4, 0));
    if (m_splitter) {
        m_splitter->setGeometry(below);
        return;
    }
    m_tree->setGeometry(below.x(), below.y(), below.width(), below.height() / 2);
    m_grid->setGeometry(below.x(), below.y() + below.height() / 2, below.width(), below.height() - below.height() / 2);
}

// ---------------------------------------------------------------- updates

void CPlDiagramForm::OnUpdate(QWidget* sender, qintptr, CObject*)
{
    if (!m_initialUpdateDone || !m_document)
        return;
    if (m_document->GetAccessPointCount() > 0 && sender != this)
        RebuildTree();
    FillAccessPointFilter();
    UpdateControls();
}

void CPlDiagramForm::RebuildTree()
{
    if (!m_document)
        return;
    const CTreeCtrlPL::NodeRef current = m_tree->RefOf(m_tree->currentItem());
    m_tree->setUpdatesEnabled(false);
    m_tree->ClearTree();
    m_tree->SetData(m_document, &m_document->GetPLGfxData());
    std::set<long> filter;
    const int selected = m_filter->GetCurSel();
    if (selected >= 0 && m_filter->GetItemData(selected) != -1)
        filter.insert(long(m_filter->GetItemData(selected)));
    RisksAssessmentSpace::CAccessPoints& points = m_document->GetAccessPointsArray();
    m_tree->InsertAccessPoints(points, &filter);
    if (filter.size() == 1)
        if (QTreeWidgetItem* first = m_tree->topLevelItem(0))
            first->setExpanded(true);
    std::vector<PerformanceLevelCalculation::SFPair> unassigned;
    if (m_document->GetPLGfxData().GetSafetyFunctionsWithoutAP(points, unassigned) > 0)
        m_tree->InsertUnassignedSafetyFunctions(unassigned);
    m_tree->setUpdatesEnabled(true);
    ShowRebuiltSelection(m_tree->FindNode(current));
}

// A rebuild follows every edit: the node that was selected is selected again and the grid
// shows its figures as they are now; when it is gone, the grid shows none rather than old ones.
void CPlDiagramForm::ShowRebuiltSelection(QTreeWidgetItem* node)
{
    if (!node) {
        ClearPropertyValues();
        return;
    }
    for (QTreeWidgetItem* above = node->parent(); above; above = above->parent())
        above->setExpanded(true);
    {
        // The same node again: the layout's selection and the log stay as the user left them.
        const QSignalBlocker quiet(m_tree);
        m_tree->setCurrentItem(node);
    }
    const long id = long(CTreeCtrlPL::DataOf(node));
    switch (CTreeCtrlPL::ImageOf(node)) {
    case CTreeCtrlPL::ImageSafetyFunction:
        ClearPropertyValues();
        ShowSafetyFunctionProperties(id);
        break;
    case CTreeCtrlPL::ImageSubsystem:
        ClearPropertyValues();
        ShowSubsystemProperties(node, id);
        break;
    case CTreeCtrlPL::ImageElement:
        ShowElementProperties(node, id);
        break;
    default:
        ClearPropertyValues();
        break;
    }
}

void CPlDiagramForm::FillAccessPointFilter()
{
    m_filterIds.clear();
    if (!m_document)
        return;
    m_document->BuildImageListForAccesspoints(FilterImageSize, 1, m_accessPointImages, FilterMaskColour);
    m_filter->SetImageList(&m_accessPointImages);
    m_filter->EnableBoldFontMainTxt(true);
    m_filter->view()->setMinimumWidth(FilterDroppedWidth);
    const RisksAssessmentSpace::CAccessPoints& points = m_document->GetAccessPointsArray();
    for (int index = 0; index < points.GetCount(); ++index)
        if (const RisksAssessmentSpace::CRiskZone* point = points.GetAt(index))
            m_filterIds.insert(qint32(point->GetID()));
    std::vector<CustomUICtrls::CComboBoxImg::NewItem> items{{m_filterAllText, -1, QString(), -1}};
    for (qint32 id : m_filterIds) {
        const RisksAssessmentSpace::CRiskZone* point = m_document->GetAccesPointById(id);
        if (!point)
            continue;
        RisksAssessmentSpace::MachineData machine;
        const QString machineText = point->GetMachineInfo(machine) ? machine.GetDescription() : QString();
        const int image = int(items.size()) - 1;
        items.push_back({QStringLiteral("%1 - %2").arg(point->GetAccessPointTag(), point->GetDescription()), image,
                         machineText, id});
    }
    m_filter->SetRedraw(false);
    m_filter->ResetContent();
    m_filter->AppendItems(items);
    m_filter->SetRedraw(true);
    if (m_filter->GetCount() > 0)
        m_filter->SetCurSel(0);
}

void CPlDiagramForm::UpdateControls()
{
    const bool hasFunctions = m_document && m_document->GetPLGfxData().GetSFCount() > 0;
    const bool hasPoints = m_document && m_document->GetAccessPointCount() > 0;
    m_findButton->setEnabled(hasFunctions);
    m_filter->setEnabled(hasPoints);
    m_tree->setEnabled(hasPoints);
}

// ---------------------------------------------------------------- commands and messages

void CPlDiagramForm::OnFind()
{
    m_tree->OpenFindDialog();
}

void CPlDiagramForm::OnLayoutCommand(int command)
{
    const bool changesProject = command == CPLDiagramLayout::DataMappingCommand
        || command == CPLDiagramLayout::AutoArchitectureCommand || command == CPLDiagramLayout::ResetArchitectureCommand;
    if (changesProject && !PLDiagram::EditAllowed(m_document))
        return;
    if (CPLDiagramLayout* layout = PLDiagram::LayoutView())
        layout->OnViewCommand(command);
}

bool CPlDiagramForm::event(QEvent* event)
{
    auto* message = dynamic_cast<CViewMessage*>(event);
    if (!message)
        return TUpdatableView<CFormView>::event(event);
    switch (message->message()) {
    case CViewMessage::ContentsDeleted:
        m_tree->ClearTree();
        break;
    case SelectSubsystemMessage:
        m_tree->SelectSubsystem(long(message->lParam()), nullptr);
        break;
    case CViewMessage::Command:
        if (message->commandId() == FindButtonId)
            OnFind();
        else if (IsLayoutCommand(message->commandId()))
            OnLayoutCommand(message->commandId());
        else
            return TUpdatableView<CFormView>::event(event);
        break;
    default:
        return TUpdatableView<CFormView>::event(event);
    }
    event->accept();
    return true;
}

bool CPlDiagramForm::IsLayoutCommand(int command)
{
    static constexpr int commands[] = {EditCopyCommand,
                                       CPLDiagramLayout::SavePLAsXMLCommand,
                                       CPLDiagramLayout::DataMappingCommand,
                                       CPLDiagramLayout::BillOfMaterialsCommand,
                                       CPLDiagramLayout::AutoArchitectureCommand,
                                       CPLDiagramLayout::ResetArchitectureCommand};
    return std::find(std::begin(commands), std::end(commands), command) != std::end(commands);
}

#include "modules/pldiagram/CTreeCtrlPL.h"

#include "app/CMovrekAppServices.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskGenData.h"
#include "riskui/measures/MeasureTreeTexts.h"

#include <QStringList>

#include <algorithm>

using namespace PerformanceLevelCalculation;
using RisksAssessmentSpace::CRiskZone;

namespace {

// The description of a measure option, or the stand-in of a measure without one.
QString measureOptionText(int option)
{
    QString text;
    CMovrekAppServices* services = PLDiagram::Services();
    if (!services || !services->GetMCDescriptionByID(option, text) || text.isEmpty())
        return QStringLiteral("<Unknow Measure>");
    return text;
}

// Keeps the tree from repainting while nodes are taken out and put back.
class TreeUpdatesOff
{
public:
    explicit TreeUpdatesOff(QWidget* widget) : m_widget(widget), m_was(widget->updatesEnabled())
    {
        m_widget->setUpdatesEnabled(false);
    }
    ~TreeUpdatesOff() { m_widget->setUpdatesEnabled(m_was); }
    TreeUpdatesOff(const TreeUpdatesOff&) = delete;
    TreeUpdatesOff& operator=(const TreeUpdatesOff&) = delete;

private:
    QWidget* m_widget;
    bool m_was;
};

// A node that keeps its text, kind and data as plain values: a rebuild makes tens of thousands
// of nodes, and every value a plain item keeps is an allocation of its own.
class PLTreeNode : public QTreeWidgetItem
{
public:
    PLTreeNode(const QString& text, int image, qlonglong data, const QIcon& icon)
        : QTreeWidgetItem(UserType), m_text(text), m_icon(icon), m_image(image), m_data(data)
    {
        setFlags(flags() | Qt::ItemIsEditable);
    }

    QVariant data(int column, int role) const override
    {
        if (column == 0) {
            switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole:
                return m_text;
            case Qt::DecorationRole:
                return m_icon;
            case CTreeCtrlPL::ImageRole:
                return m_image;
            case Qt::UserRole:
                return m_data;
            default:
                break;
            }
        }
        return QTreeWidgetItem::data(column, role);
    }

    void setData(int column, int role, const QVariant& value) override
    {
        if (column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole)) {
            m_text = value.toString();
            if (treeWidget())
                emitDataChanged();
            return;
        }
        if (column == 0 && role == Qt::UserRole) {
            m_data = value.toLongLong();
            return;
        }
        QTreeWidgetItem::setData(column, role, value);
    }

private:
    QString m_text;
    const QIcon& m_icon;
    int m_image;
    qlonglong m_data;
};

} // namespace

QString CTreeCtrlPL::NumberedText(long number, const QString& name)
{
    return QStringLiteral("%1 - %2").arg(number, 2, 10, QLatin1Char('0')).arg(name);
}

QString CTreeCtrlPL::AccessPointText(const CRiskZone& point)
{
    return QStringLiteral("%1 - %2").arg(point.GetAccessPointTag(), point.GetDescription());
}

QTreeWidgetItem* CTreeCtrlPL::AppendNode(QTreeWidgetItem* parent, const QString& text, int image, qlonglong data)
{
    auto* item = new PLTreeNode(text, image, data, m_images[size_t(image)]);
    if (parent)
        parent->addChild(item);
    return item;
}

void CTreeCtrlPL::DeleteChildren(QTreeWidgetItem* node)
{
    // A selection inside goes with it, without moving on to a neighbour on the way.
    for (QTreeWidgetItem* item = currentItem(); item; item = item->parent())
        if (item->parent() == node) {
            const QSignalBlocker quiet(this);
            setCurrentItem(node, 0, QItemSelectionModel::NoUpdate);
            clearSelection();
            break;
        }
    for (QTreeWidgetItem* child : node->takeChildren()) {
        RemoveItemColors(child);
        delete child;
    }
}

void CTreeCtrlPL::ClearTree()
{
    m_accessPointFilter.clear();
    DeleteAllItems();
}

// ---------------------------------------------------------------- roots

QTreeWidgetItem* CTreeCtrlPL::InsertAccessPoint(CRiskZone* accessPoint, const std::set<long>* filter)
{
    QTreeWidgetItem* node = accessPointNode(accessPoint, filter);
    if (node)
        placeAccessPoints({node});
    return node;
}

void CTreeCtrlPL::InsertAccessPoints(const RisksAssessmentSpace::CAccessPoints& points, const std::set<long>* filter)
{
    std::vector<QTreeWidgetItem*> nodes;
    for (int index = 0; index < points.GetCount(); ++index)
        if (QTreeWidgetItem* node = accessPointNode(points.GetAt(index), filter))
            nodes.push_back(node);
    placeAccessPoints(nodes);
}

QTreeWidgetItem* CTreeCtrlPL::accessPointNode(CRiskZone* accessPoint, const std::set<long>* filter)
{
    if (!accessPoint || !m_model || !m_document)
        return nullptr;
    const long id = accessPoint->GetID();
    if (filter && !filter->empty()) {
        if (!filter->count(id))
            return nullptr;
        m_accessPointFilter.insert(filter->begin(), filter->end());
    }
    // Built apart from the tree and put in whole: nothing is laid out or painted per node.
    QTreeWidgetItem* node = AppendNode(nullptr, AccessPointText(*accessPoint), ImageAccessPoint, id);
    SetItemBold(node, true);
    std::vector<SFPair> functions;
    m_model->GetSafetyFunctionsbyAPId(id, functions);
    for (const auto& [functionId, function] : functions) {
        if (!function || functionId < 1)
            continue;
        FillSafetyFunction(AppendNode(node, NumberedText(functionId, function->GetName()), ImageSafetyFunction, functionId),
                           functionId, function);
    }
    return node;
}

// Each node, in turn, goes before the first root sorting after it, or before the first root
// that is no access point ("<Not Assigned>" stays last); the roots before that one are sorted,
// so a binary search finds the place. Runs of new roots go into the tree in one insertion each.
void CTreeCtrlPL::placeAccessPoints(const std::vector<QTreeWidgetItem*>& nodes)
{
    struct Root
    {
        QTreeWidgetItem* node;
        QString text;
        bool added;
    };
    std::vector<Root> roots;
    roots.reserve(size_t(topLevelItemCount()) + nodes.size());
    for (int place = 0; place < topLevelItemCount(); ++place)
        roots.push_back({topLevelItem(place), topLevelItem(place)->text(0), false});
    const auto others = std::find_if(roots.begin(), roots.end(), [](const Root& root) { return !DataOf(root.node); });
    auto sortedEnd = size_t(others - roots.begin());
    for (QTreeWidgetItem* node : nodes) {
        Root added{node, node->text(0), true};
        const auto place = std::upper_bound(roots.begin(), roots.begin() + std::ptrdiff_t(sortedEnd), added,
                                            [](const Root& a, const Root& b) {
                                                return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
                                            });
        const auto at = size_t(roots.insert(place, std::move(added)) - roots.begin());
        sortedEnd = DataOf(node) ? sortedEnd + 1 : at;
    }
    for (size_t first = 0; first < roots.size();) {
        if (!roots[first].added) {
            ++first;
            continue;
        }
        QList<QTreeWidgetItem*> run;
        size_t end = first;
        for (; end < roots.size() && roots[end].added; ++end)
            run.append(roots[end].node);
        insertTopLevelItems(int(first), run);
        first = end;
    }
}

QTreeWidgetItem* CTreeCtrlPL::InsertUnassignedSafetyFunctions(const std::vector<SFPair>& functions)
{
    if (!m_model || !m_document)
        return nullptr;
    QTreeWidgetItem* node = AppendNode(nullptr, m_notAssignedLabel, ImageAccessPoint, 0);
    SetItemBold(node, true);
    SetItemTextColor(node, QColor::fromRgb(ErrorColor));
    for (const auto& [functionId, function] : functions)
        if (function && functionId > 0)
            FillSafetyFunction(
                AppendNode(node, NumberedText(functionId, function->GetName()), ImageSafetyFunction, functionId),
                functionId, function);
    addTopLevelItem(node);
    return node;
}

// ---------------------------------------------------------------- a safety function's children

void CTreeCtrlPL::FillSafetyFunction(QTreeWidgetItem* node, long safetyFunctionId, FuncDataPLGfx* function)
{
    node->setData(0, Qt::UserRole, qlonglong(safetyFunctionId));
    if (!m_model->Verify(function))
        SetItemTextColor(node, QColor::fromRgb(ErrorColor));
    else if (function->HasWarnings())
        SetItemTextColor(node, QColor::fromRgb(WarningColor));
    else
        SetItemTextColor(node, m_defaultTextColor);
    SetItemBold(node, true);
    if (!function)
        return;

    struct Group
    {
        int image;
        int label;
        int (CPLDiagramData::*subsystems)(const FuncDataPLGfx*, std::list<long>&, bool) const;
        // A subsystem on no layout element is one component: it shows once, with the logic.
        bool withUnplaced;
    };
    static constexpr Group groups[] = {{ImageInputGroup, 0, &CPLDiagramData::GetSafetyFunctionInputSBs, false},
                                       {ImageLogicGroup, 2, &CPLDiagramData::GetSafetyFunctionLogicSBs, true},
                                       {ImageOutputGroup, 1, &CPLDiagramData::GetSafetyFunctionOutputSBs, false}};
    for (const Group& group : groups) {
        // Filled before it joins the node, so a refresh of a shown node repaints once.
        QTreeWidgetItem* groupNode = AppendNode(nullptr, m_groupLabels[group.label], group.image, 0);
        std::list<long> ids;
        (m_model->*group.subsystems)(function, ids, group.withUnplaced);
        for (long id : ids)
            AppendSubsystem(groupNode, id);
        node->addChild(groupNode);
    }
    AppendMeasures(node, safetyFunctionId);
}

void CTreeCtrlPL::AppendSubsystem(QTreeWidgetItem* group, long subsystemId)
{
    const SubsistemaPLGfx* subsystem = m_model->GetSBById(subsystemId);
    if (!subsystem)
        return;
    QTreeWidgetItem* node = AppendNode(group, NumberedText(subsystemId, subsystem->GetName()), ImageSubsystem, subsystemId);
    ColourByState(node, subsystem->IsCorrect(), subsystem->HasWarnings());
    if (m_model->IsSharedSB(subsystemId))
        node->setBackground(0, m_sharedBackground);
    if (subsystem->IsPLDirect())
        return;
    // In the graphic model a category 2 subsystem's second channel is its test channel.
    switch (subsystem->GetCategory()) {
    case CategoryB:
    case Category1:
        AppendChannel(node, *subsystem, 0, 1);
        break;
    case Category2:
        AppendChannel(node, *subsystem, 0, 1);
        AppendChannel(node, *subsystem, 2, 2);
        break;
    case Category3:
    case Category4:
        AppendChannel(node, *subsystem, 0, 1);
        AppendChannel(node, *subsystem, 1, 2);
        break;
    default:
        break;
    }
}

void CTreeCtrlPL::AppendChannel(QTreeWidgetItem* subsystemNode, const SubsistemaPLGfx& subsystem, int label, int channel)
{
    QTreeWidgetItem* node =
        AppendNode(subsystemNode, m_channelLabels[label], label == 2 ? ImageTestChannel : ImageChannel, 0);
    std::list<long> ids;
    m_model->GetAllElementsIdRefs(&subsystem, ids, channel);
    for (long id : ids) {
        const BElement* element = m_model->GetElById(id);
        if (!element)
            continue;
        QTreeWidgetItem* elementNode =
            AppendNode(node,
                       QStringLiteral("%1 (%2) - %3")
                           .arg(id, 2, 10, QLatin1Char('0'))
                           .arg(element->GetLayoutElementId())
                           .arg(element->GetName()),
                       ImageElement, id);
        ColourByState(elementNode, element->IsCorrect(), element->HasWarnings());
    }
}

void CTreeCtrlPL::AppendMeasures(QTreeWidgetItem* functionNode, long safetyFunctionId)
{
    std::vector<CRiskZone*> points;
    std::vector<RisksAssessmentSpace::ModeData*> modes;
    std::vector<RisksAssessmentSpace::MCData*> measures;
    std::vector<int> hazardIndexes;
    const int count = m_document->GetMCListForSFId(safetyFunctionId, points, modes, measures, hazardIndexes);
    CMovrekAppServices* services = PLDiagram::Services();
    std::vector<QTreeWidgetItem*> tasks;
    for (int entry = 0; entry < count; ++entry) {
        CRiskZone* point = points[size_t(entry)];
        const RisksAssessmentSpace::ModeData* mode = modes[size_t(entry)];
        const RisksAssessmentSpace::MCData* measure = measures[size_t(entry)];
        const int hazardIndex = hazardIndexes[size_t(entry)];
        const long pointId = point ? point->GetID() : 0;
        // A task is told by its access point and its place among the access point's modes.
        int modeIndex = -1;
        if (point && mode) {
            const auto& pointModes = point->GetModesLst();
            for (size_t place = 0; place < pointModes.size(); ++place)
                if (pointModes[place].get() == mode)
                    modeIndex = int(place);
        }
        QTreeWidgetItem* task = nullptr;
        for (QTreeWidgetItem* candidate : tasks)
            if (DataOf(candidate) == modeIndex && candidate->data(0, AccessPointRole).toLongLong() == pointId)
                task = candidate;
        if (!task) {
            if (!mode)
                continue;
            task = AppendNode(nullptr, mode->GetDescription(), ImageTask, modeIndex);
            task->setData(0, AccessPointRole, qlonglong(pointId));
            if (point)
                AppendNode(task, AccessPointText(*point), ImageTaskAccessPoint, 0);
            tasks.push_back(task);
            functionNode->addChild(task);
        }

        if (!point || hazardIndex < 0 || size_t(hazardIndex) >= point->GetGenericRiskData().size())
            continue;
        const RisksAssessmentSpace::RiskGenData* hazard = point->GetGenericRiskData()[size_t(hazardIndex)].get();
        if (!hazard || hazard->GetCode() < 0)
            continue;
        QString description;
        if (!services || !services->GetRiskDescByCode(hazard->GetCode(), description) || description.isEmpty())
            description = QStringLiteral("<Unknown hazard>");
        QTreeWidgetItem* hazardNode = AppendNode(task, NumberedText(hazardIndex + 1, description), ImageHazard, hazardIndex);
        hazardNode->setData(0, ModeRole, modeIndex);
        hazardNode->setData(0, AccessPointRole, qlonglong(pointId));

        if (!measure || !measure->HasOptions())
            continue;
        QString text = measureOptionText(measure->GetOptionAt(0));
        QString references;
        if (point->GetMCRefStrings(measure->GetSFId(), references) > 0)
            text = QStringLiteral("%1 %2").arg(text, references);
        QTreeWidgetItem* measureNode = AppendNode(hazardNode, text, ImageMeasure, entry);
        measureNode->setData(0, ModeRole, modeIndex);
        measureNode->setData(0, AccessPointRole, qlonglong(pointId));
        const QString plr = MeasureTreeTexts::LevelName(m_document, measure->GetPLr());
        SetItemBold(AppendNode(measureNode, QStringLiteral("PLr: %1").arg(plr), ImagePLr, 0), true);
        for (int option = 1; option < measure->GetOptionsCount(); ++option)
            for (const QString& line : measureOptionText(measure->GetOptionAt(option)).split(QStringLiteral("\r\n")))
                if (!line.isEmpty())
                    SetItemTextColor(AppendNode(measureNode, line, ImageMeasureOption, 0),
                                     QColor::fromRgb(OptionLineColor));
    }
}

// ---------------------------------------------------------------- refreshing

QTreeWidgetItem* CTreeCtrlPL::RefreshAccessPoint(long accessPointId)
{
    if (!m_document || !m_model)
        return nullptr;
    if (!m_accessPointFilter.empty() && !m_accessPointFilter.count(accessPointId))
        return nullptr;
    CRiskZone* point = m_document->GetAccesPointById(int(accessPointId));
    if (!point)
        return nullptr;
    const TreeUpdatesOff quiet(this);
    if (QTreeWidgetItem* node = accessPointId ? FindItemByData(accessPointId, ImageAccessPoint, nullptr) : nullptr)
        DeleteItemAndData(node);
    return InsertAccessPoint(point, nullptr);
}

QTreeWidgetItem* CTreeCtrlPL::RefreshSafetyFunction(long safetyFunctionId)
{
    if (!m_document || !m_model)
        return nullptr;
    QTreeWidgetItem* node = FindItemByData(safetyFunctionId, ImageSafetyFunction, nullptr);
    if (!node || ImageOf(node->parent()) != ImageAccessPoint)
        return nullptr;
    const TreeUpdatesOff quiet(this);
    DeleteChildren(node);
    FillSafetyFunction(node, safetyFunctionId, m_model->GetSafetyFunctionById(safetyFunctionId));
    return node;
}

void CTreeCtrlPL::RefreshSafetyFunctions(const std::set<long>& safetyFunctionIds)
{
    if (!m_document || !m_model)
        return;
    IDocumentFrame* frame = m_document->GetFrame();
    if (frame)
        frame->SetProgressBar(0);
    m_model->UpdateSetSFNop(safetyFunctionIds);
    const TreeUpdatesOff quiet(this);
    int done = 0;
    for (long id : safetyFunctionIds) {
        RefreshSafetyFunction(id);
        ++done;
        if (frame)
            frame->SetProgressBar(done * 100 / int(safetyFunctionIds.size()));
    }
    if (frame)
        frame->SetProgressBar(0);
}

QTreeWidgetItem* CTreeCtrlPL::RefreshSafetyFunctionsUsingSubsystem(long safetyFunctionId, long subsystemId)
{
    if (!m_document || !m_model)
        return nullptr;
    std::set<long> users;
    m_model->GetSafetyFunctionsForSBRef(subsystemId, users);
    const TreeUpdatesOff quiet(this);
    QTreeWidgetItem* asked = nullptr;
    CPLDiagramLayout* layout = PLDiagram::LayoutView();
    for (long id : users) {
        QTreeWidgetItem* node = FindItemByData(id, ImageSafetyFunction, nullptr);
        if (!node)
            continue;
        FuncDataPLGfx* function = m_model->GetSafetyFunctionById(id);
        DeleteChildren(node);
        FillSafetyFunction(node, id, function);
        if (layout && function) {
            layout->RefreshSubsystemAlerts(*function->GetPLGfxSubsystems());
            layout->update();
        }
        if (id == safetyFunctionId)
            asked = node;
    }
    return asked;
}

#include "controls/CListCtrlExGroup.h"

#include "controls/CListCtrlExModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace CustomUICtrls {

namespace {

constexpr int GroupTextMargin = 4;
constexpr int GroupMenuHeadingLimit = 510;

} // namespace

CListCtrlExGroup::CListCtrlExGroup(QWidget* parent)
    : CListCtrlExMultiLine(parent)
{
    setItemsExpandable(true);
    setExpandsOnDoubleClick(false);
    connect(Model(), &QAbstractItemModel::modelReset, this, &CListCtrlExGroup::applyCollapsedStates);
    const auto follow = [this](const QModelIndex& index, bool collapsed) {
        if (Group* group = Model()->FindGroup(Model()->GroupOfIndex(index)))
            group->state = collapsed ? (group->state | CListCtrlExModel::GroupCollapsed)
                                     : (group->state & ~CListCtrlExModel::GroupCollapsed);
    };
    connect(this, &QTreeView::collapsed, this, [follow](const QModelIndex& index) { follow(index, true); });
    connect(this, &QTreeView::expanded, this, [follow](const QModelIndex& index) { follow(index, false); });
}

bool CListCtrlExGroup::IsGroupStateEnabled() const
{
    return Model()->IsGroupView();
}

bool CListCtrlExGroup::GroupByColumn(int column)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Model()->RemoveAllGroups();
    Model()->SetGroupView(GetItemCount() > 0);
    if (!Model()->IsGroupView()) {
        QApplication::restoreOverrideCursor();
        return false;
    }
    std::vector<Group> groups;
    std::vector<int> rowCounts;
    std::vector<int> groupOfRow;
    for (int row = 0; row < GetItemCount(); ++row) {
        const QString value = GetItemText(row, column);
        auto found = std::find_if(groups.begin(), groups.end(), [&value](const Group& g) { return g.header == value; });
        if (found == groups.end()) {
            Group group;
            group.id = int(groups.size());
            group.header = value;
            group.align = AlignLeft;
            groups.push_back(group);
            rowCounts.push_back(0);
            found = groups.end() - 1;
        }
        ++rowCounts[std::size_t(found->id)];
        groupOfRow.push_back(found->id);
    }
    for (Group& group : groups) {
        group.state = CListCtrlExModel::GroupCollapsible;
        group.task = QStringLiteral("Task: Check Group");
        group.subtitle = QStringLiteral("Subtitle: %1 rows").arg(rowCounts[std::size_t(group.id)]);
        group.footer = QStringLiteral("Group Footer");
        group.footerAlign = AlignCenter;
    }
    Model()->SetGroups(std::move(groups), groupOfRow);
    QApplication::restoreOverrideCursor();
    return true;
}

int CListCtrlExGroup::InsertGroupHeader(int index, int groupId, const QString& header, int state, int align)
{
    Group group;
    group.id = groupId;
    group.header = header;
    group.state = state;
    group.align = align;
    return Model()->InsertGroup(index, group);
}

QString CListCtrlExGroup::GetGroupHeader(int groupId) const
{
    const Group* group = Model()->FindGroup(groupId);
    return group ? group->header : QString();
}

int CListCtrlExGroup::GetRowGroupId(int row) const
{
    return Model()->RowGroup(row);
}

bool CListCtrlExGroup::SetRowGroupId(int row, int groupId)
{
    if (!Model()->IsRow(row))
        return false;
    Model()->SetRowGroup(row, groupId);
    return true;
}

bool CListCtrlExGroup::SetGroupState(int groupId, int state)
{
    const bool set = editGroup(groupId, [state](Group& group) { group.state |= state; });
    if (set && (state & CListCtrlExModel::GroupCollapsed))
        setExpanded(Model()->IndexOfGroup(groupId), false);
    return set;
}

bool CListCtrlExGroup::HasGroupState(int groupId, int state) const
{
    const Group* group = IsGroupStateEnabled() ? Model()->FindGroup(groupId) : nullptr;
    return group && (group->state & state) == state;
}

bool CListCtrlExGroup::editGroup(int groupId, const std::function<void(Group&)>& change)
{
    Group* group = IsGroupStateEnabled() ? Model()->FindGroup(groupId) : nullptr;
    if (!group)
        return false;
    change(*group);
    Model()->GroupChanged(groupId);
    return true;
}

bool CListCtrlExGroup::SetGroupFooter(int groupId, const QString& footer, int align)
{
    return editGroup(groupId, [&](Group& group) {
        group.footer = footer;
        group.footerAlign = align;
    });
}

bool CListCtrlExGroup::SetGroupSubtitle(int groupId, const QString& subtitle)
{
    return editGroup(groupId, [&](Group& group) { group.subtitle = subtitle; });
}

bool CListCtrlExGroup::SetGroupTask(int groupId, const QString& task)
{
    return editGroup(groupId, [&](Group& group) { group.task = task; });
}

bool CListCtrlExGroup::SetGroupTitleImage(int groupId, int image, const QString& topDescription,
                                          const QString& bottomDescription)
{
    return editGroup(groupId, [&](Group& group) {
        group.titleImage = image;
        if (!topDescription.isEmpty())
            group.topDescription = topDescription;
        if (!bottomDescription.isEmpty())
            group.bottomDescription = bottomDescription;
    });
}

bool CListCtrlExGroup::CheckEntireGroup(int groupId, bool check)
{
    if (!HasCheckBoxes())
        return false;
    for (int row = 0; row < GetItemCount(); ++row)
        if (GetRowGroupId(row) == groupId)
            SetCheck(row, check);
    return true;
}

bool CListCtrlExGroup::DeleteEntireGroup(int groupId)
{
    for (int row = GetItemCount() - 1; row >= 0; --row)
        if (GetRowGroupId(row) == groupId)
            DeleteItem(row);
    Model()->RemoveGroup(groupId);
    return true;
}

// Expanding clears the collapsed bit: setting the "normal" state through SetGroupState would set
// no bit at all and leave the groups collapsed.
bool CListCtrlExGroup::ExpandAllGroups()
{
    if (!IsGroupStateEnabled())
        return false;
    for (int row = 0; row < GetItemCount(); ++row)
        if (Group* group = Model()->FindGroup(GetRowGroupId(row)); group && (group->state & CListCtrlExModel::GroupCollapsed))
            setExpanded(Model()->IndexOfGroup(group->id), true);
    return true;
}

bool CListCtrlExGroup::CollapseAllGroups()
{
    if (!IsGroupStateEnabled())
        return false;
    for (int row = 0; row < GetItemCount(); ++row)
        if (!HasGroupState(GetRowGroupId(row), CListCtrlExModel::GroupCollapsed))
            SetGroupState(GetRowGroupId(row), CListCtrlExModel::GroupCollapsed);
    return true;
}

void CListCtrlExGroup::DisableGrouping()
{
    Model()->RemoveAllGroups();
    Model()->SetGroupView(false);
}

int CListCtrlExGroup::GroupHitTest(const QPoint& point) const
{
    if (!Model()->IsGroupView())
        return -1;
    const QModelIndex hit = indexAt(point);
    return Model()->RowOfIndex(hit) >= 0 ? -1 : Model()->GroupOfIndex(hit);
}

QRect CListCtrlExGroup::GroupTaskRect(int groupId) const
{
    const Group* group = Model()->FindGroup(groupId);
    const QModelIndex index = Model()->IndexOfGroup(groupId);
    if (!group || group->task.isEmpty() || !index.isValid())
        return {};
    const QRect row = visualRect(index);
    const int width = fontMetrics().horizontalAdvance(group->task);
    return {row.right() - GroupTextMargin - width, row.top(), width, row.height()};
}

void CListCtrlExGroup::OnGroupTaskClick(int groupId)
{
    CheckEntireGroup(groupId, true);
}

std::unique_ptr<QMenu> CListCtrlExGroup::CreateGroupMenu(const QPoint& point)
{
    auto menu = std::make_unique<QMenu>(this);
    if (!Model()->IsGroupView())
        return menu;
    const int groupId = GroupHitTest(point);
    if (groupId >= 0) {
        const QString header = GetGroupHeader(groupId);
        connect(menu->addAction(QStringLiteral("Check group: ") + header), &QAction::triggered, this,
                [this, groupId] { CheckEntireGroup(groupId, true); });
        connect(menu->addAction(QStringLiteral("Uncheck group: ") + header), &QAction::triggered, this,
                [this, groupId] { CheckEntireGroup(groupId, false); });
        connect(menu->addAction(QStringLiteral("Delete group: ") + header), &QAction::triggered, this,
                [this, groupId] { DeleteEntireGroup(groupId); });
        menu->addSeparator();
    }
    if (Model()->RowOfIndex(indexAt(point)) < 0) {
        if (IsGroupStateEnabled()) {
            connect(menu->addAction(QStringLiteral("Expand all groups")), &QAction::triggered, this,
                    &CListCtrlExGroup::ExpandAllGroups);
            connect(menu->addAction(QStringLiteral("Collapse all groups")), &QAction::triggered, this,
                    &CListCtrlExGroup::CollapseAllGroups);
        }
        connect(menu->addAction(QStringLiteral("Disable grouping")), &QAction::triggered, this,
                &CListCtrlExGroup::DisableGrouping);
    }
    return menu;
}

std::unique_ptr<QMenu> CListCtrlExGroup::CreateGroupHeaderMenu(int column)
{
    auto menu = std::make_unique<QMenu>(this);
    connect(menu->addAction(QStringLiteral("Group by: ") + GetColumnHeading(column).left(GroupMenuHeadingLimit)),
            &QAction::triggered, this, [this, column] { GroupByColumn(column); });
    if (Model()->IsGroupView())
        connect(menu->addAction(QStringLiteral("Disable grouping")), &QAction::triggered, this,
                &CListCtrlExGroup::DisableGrouping);
    return menu;
}

void CListCtrlExGroup::OnContextMenu(const QPoint& screenPoint, bool onHeader)
{
    std::unique_ptr<QMenu> menu;
    if (onHeader) {
        const int column = header()->logicalIndexAt(header()->mapFromGlobal(screenPoint).x());
        if (column < 0)
            return;
        menu = CreateGroupHeaderMenu(column);
    } else {
        menu = CreateGroupMenu(viewport()->mapFromGlobal(screenPoint));
    }
    if (!menu->isEmpty())
        menu->exec(screenPoint);
}

void CListCtrlExGroup::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const int groupId = event->button() == Qt::LeftButton ? GroupHitTest(point) : -1;
    if (groupId >= 0 && GroupTaskRect(groupId).contains(point)) {
        OnGroupTaskClick(groupId);
        return;
    }
    CListCtrlExMultiLine::mousePressEvent(event);
}

void CListCtrlExGroup::applyCollapsedStates()
{
    for (int position = 0; position < Model()->GroupCount(); ++position) {
        const Group& group = Model()->GroupAt(position);
        setFirstColumnSpanned(position, QModelIndex(), true);
        setExpanded(Model()->index(position, 0), !(group.state & CListCtrlExModel::GroupCollapsed));
    }
}

QString CListCtrlExGroup::groupCaption(int groupId) const
{
    const Group* group = Model()->FindGroup(groupId);
    if (!group)
        return {};
    return group->subtitle.isEmpty() ? group->header : group->header + QStringLiteral("  ") + group->subtitle;
}

void CListCtrlExGroup::drawGroupHeader(QPainter& painter, const QRect& rect, int groupId) const
{
    painter.save();
    painter.fillRect(rect, palette().color(QPalette::Base));
    const QRect text = rect.adjusted(GroupTextMargin, 0, -GroupTextMargin, 0);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, groupCaption(groupId));
    const QRect task = GroupTaskRect(groupId);
    if (!task.isEmpty()) {
        QFont link = painter.font();
        link.setUnderline(true);
        painter.setFont(link);
        painter.setPen(palette().color(QPalette::Link));
        painter.drawText(task, Qt::AlignLeft | Qt::AlignVCenter, Model()->FindGroup(groupId)->task);
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.restore();
}

void CListCtrlExGroup::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int groupId = Model()->GroupOfIndex(index);
    if (groupId >= 0) {
        drawGroupHeader(*painter, option.rect, groupId);
        return;
    }
    CListCtrlExMultiLine::drawRow(painter, option, index);
}

} // namespace CustomUICtrls

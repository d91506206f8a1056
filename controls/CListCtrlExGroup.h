#pragma once

#include "controls/CListCtrlExModel.h"
#include "controls/CListCtrlExMultiLine.h"

namespace CustomUICtrls {

// The multi-line list with groups: rows grouped by the values of a column under header rows
// that show the value, a subtitle with the row count and a task link that checks the group's
// rows, with menus to group, check, delete, expand and collapse.
class CListCtrlExGroup : public CListCtrlExMultiLine
{
    Q_OBJECT
public:
    // Header and footer alignment.
    enum GroupAlign
    {
        AlignLeft = 1,
        AlignCenter = 2,
        AlignRight = 4,
    };

    explicit CListCtrlExGroup(QWidget* parent = nullptr);

    // Groups carry states while the group view is on.
    bool IsGroupStateEnabled() const;
    // FALSE when the list has no rows (the group view is then off).
    bool GroupByColumn(int column);
    // The group's position, or -1 when the id is taken or negative.
    int InsertGroupHeader(int index, int groupId, const QString& header, int state = 0, int align = AlignLeft);
    QString GetGroupHeader(int groupId) const;
    int GetRowGroupId(int row) const;
    bool SetRowGroupId(int row, int groupId);
    bool SetGroupState(int groupId, int state);
    bool HasGroupState(int groupId, int state) const;
    bool SetGroupFooter(int groupId, const QString& footer, int align = AlignLeft);
    bool SetGroupSubtitle(int groupId, const QString& subtitle);
    bool SetGroupTask(int groupId, const QString& task);
    bool SetGroupTitleImage(int groupId, int image, const QString& topDescription, const QString& bottomDescription);
    bool CheckEntireGroup(int groupId, bool check);
    bool DeleteEntireGroup(int groupId);
    bool ExpandAllGroups();
    bool CollapseAllGroups();
    void DisableGrouping();
    // The group whose header row is at the viewport point, or -1.
    int GroupHitTest(const QPoint& point) const;
    // Where a group's task link is drawn in the viewport; empty without a task.
    QRect GroupTaskRect(int groupId) const;
    void OnGroupTaskClick(int groupId);

    // The menus of a right-click at a viewport point of the rows, or on a header column.
    std::unique_ptr<QMenu> CreateGroupMenu(const QPoint& point);
    std::unique_ptr<QMenu> CreateGroupHeaderMenu(int column);

protected:
    void OnContextMenu(const QPoint& screenPoint, bool onHeader) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    using Group = CListCtrlExModel::Group;

    // Changes a group while groups carry states; FALSE for an unknown group.
    bool editGroup(int groupId, const std::function<void(Group&)>& change);
    void applyCollapsedStates();
    void drawGroupHeader(QPainter& painter, const QRect& rect, int groupId) const;
    QString groupCaption(int groupId) const;
};

} // namespace CustomUICtrls

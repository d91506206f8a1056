#pragma once

#include "controls/CListCtrlExTypes.h"

#include <QAbstractItemModel>
#include <QStringList>
#include <map>

class CImageList;

namespace CustomUICtrls {

// The rows of an extended list with their texts and records, its columns with their records,
// and its groups. In group view the top-level items are the groups and the rows are their
// children; otherwise the rows are the top-level items. Rows keep their list index whatever
// group shows them. Cell and column records stay with their column index when columns come and
// go, as callers set them by index.
class CListCtrlExModel : public QAbstractItemModel, public CListCtrlExTypes
{
    Q_OBJECT
public:
    // Roles for the header's own drawing of an item.
    enum HeaderRole
    {
        HeaderFormatRole = Qt::UserRole + 1,
        HeaderParamRole,
    };

    // Bits of a group's state.
    enum GroupState
    {
        GroupNormal = 0,
        GroupCollapsed = 1,
        GroupHidden = 2,
        GroupNoHeader = 4,
        GroupCollapsible = 8,
    };

    struct Group
    {
        int id = -1;
        QString header;
        QString footer;
        QString subtitle;
        QString task;
        QString topDescription;
        QString bottomDescription;
        int state = GroupNormal;
        int align = 0;
        int footerAlign = 0;
        int titleImage = -1;
    };

    explicit CListCtrlExModel(QObject* parent);
    ~CListCtrlExModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // --- rows
    int ItemCount() const { return int(m_rows.size()); }
    bool IsRow(int row) const { return row >= 0 && row < ItemCount(); }
    // The new row's index (appended when the row is past the end), with a record of the user data.
    int InsertRow(int row, const QString& text, int image, quintptr userData);
    // Appends the rows at once, their texts by column; the index of the first.
    int AppendRows(std::vector<NewItem> rows);
    void RemoveRow(int row);
    void RemoveAllRows();
    QString Text(int row, int column) const;
    bool SetText(int row, int column, const QString& text);
    int Image(int row) const;
    bool SetImage(int row, int image);
    bool IsChecked(int row) const;
    void SetChecked(int row, bool checked);
    ItemData* Record(int row) const;
    int RowOfRecord(const ItemData* record) const;
    // The cell's record, made on request for a cell inside the list; null otherwise.
    CellInfo* Cell(int row, int column, bool create);
    // Orders the rows by "less" of their present indexes; groups and selections keep their rows.
    void SortRows(const std::function<bool(int, int)>& less);

    // --- columns
    int ColumnCount() const { return int(m_columns.size()); }
    // The new column's index, or -1 for an index below 0.
    int InsertColumn(int column, const QString& heading, int format);
    bool RemoveColumn(int column);
    QString Heading(int column) const;
    int HeaderFormat(int column) const;
    quint32 HeaderParam(int column) const;
    bool SetHeaderItem(int column, int format, quint32 param);
    ColumnInfo* Column(int column, bool create);
    void DeleteColumnInfo(int column);

    // --- looks
    void SetDefaultColours(quint32 background, quint32 text);
    quint32 DefaultBackground() const { return m_defaultBackground; }
    quint32 DefaultText() const { return m_defaultText; }
    void SetDisabledLook(bool disabled);
    void SetCheckBoxes(bool on);
    bool HasCheckBoxes() const { return m_checkBoxes; }
    void SetImageList(const CImageList* images);
    const CImageList* ImageList() const { return m_images; }
    // The colours a cell is drawn in, as the records and the enabled state give them.
    void ResolveColours(int row, int column, quint32& background, quint32& text) const;

    // --- groups
    bool IsGroupView() const { return m_groupView; }
    void SetGroupView(bool on);
    int GroupCount() const { return int(m_groups.size()); }
    // Null for an unknown id.
    Group* FindGroup(int id);
    const Group* FindGroup(int id) const;
    const Group& GroupAt(int position) const { return m_groups[std::size_t(position)]; }
    int InsertGroup(int position, const Group& group);
    void RemoveGroup(int id);
    void RemoveAllGroups();
    // Replaces every group and gives each row its group id, at once.
    void SetGroups(std::vector<Group> groups, const std::vector<int>& groupOfRow);
    int RowGroup(int row) const;
    void SetRowGroup(int row, int id);
    void GroupChanged(int id);

    // --- indexes of the view
    QModelIndex IndexOfRow(int row, int column = 0) const;
    QModelIndex IndexOfGroup(int id) const;
    // The list row of a view index; -1 for a group header.
    int RowOfIndex(const QModelIndex& index) const;
    // The group id of a group header's view index; -1 for anything else.
    int GroupOfIndex(const QModelIndex& index) const;

    static quint32 SystemColour(int role);

private:
    struct Row
    {
        std::unique_ptr<ItemData> record;
        QStringList texts;
        int image = -1;
        bool checked = false;
        int group = -1;
    };
    struct HeaderItem
    {
        QString heading;
        int format = 0;
        quint32 param = 0;
    };

    Row makeRow(QStringList texts, int image, quintptr userData) const;
    bool resolveFrom(quint32 background, quint32 text, quint32& outBackground, quint32& outText) const;
    void rebuildMembers();
    void emitAllChanged();

    std::vector<Row> m_rows;
    std::vector<HeaderItem> m_columns;
    std::map<int, std::unique_ptr<ColumnInfo>> m_columnInfos;
    std::vector<Group> m_groups;
    // The list rows shown under each group, by group position, in row order.
    std::vector<std::vector<int>> m_members;
    bool m_groupView = false;
    quint32 m_defaultBackground;
    quint32 m_defaultText;
    bool m_disabled = false;
    bool m_checkBoxes = false;
    const CImageList* m_images = nullptr;
};

} // namespace CustomUICtrls

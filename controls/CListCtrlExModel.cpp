#include "controls/CListCtrlExModel.h"

#include "platform/CImageList.h"
#include "platform/ColorRef.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

namespace CustomUICtrls {

namespace {

// Longest text a cell's tooltip shows.
constexpr int ListTipLimit = 511;
constexpr int ListFormatAlignMask = 3;

Qt::Alignment listAlignmentOfFormat(int format)
{
    switch (format & ListFormatAlignMask) {
    case 1:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 2:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

CListCtrlExModel::CListCtrlExModel(QObject* parent)
    : QAbstractItemModel(parent)
    , m_defaultBackground(SystemColour(QPalette::Base))
    , m_defaultText(SystemColour(QPalette::Text))
{
}

CListCtrlExModel::~CListCtrlExModel() = default;

quint32 CListCtrlExModel::SystemColour(int role)
{
    if (role == QPalette::PlaceholderText)
        return fromQColor(QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text));
    return fromQColor(QGuiApplication::palette().color(QPalette::Active, QPalette::ColorRole(role)));
}

// ---- the view's items

QModelIndex CListCtrlExModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= ColumnCount())
        return {};
    if (!m_groupView)
        return parent.isValid() || row >= ItemCount() ? QModelIndex() : createIndex(row, column, quintptr(0));
    if (!parent.isValid())
        return row < GroupCount() ? createIndex(row, column, quintptr(0)) : QModelIndex();
    if (parent.internalId() != 0 || parent.row() >= int(m_members.size()))
        return {};
    const auto& members = m_members[std::size_t(parent.row())];
    return row < int(members.size()) ? createIndex(row, column, quintptr(parent.row() + 1)) : QModelIndex();
}

QModelIndex CListCtrlExModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.internalId() == 0)
        return {};
    return createIndex(int(child.internalId() - 1), 0, quintptr(0));
}

int CListCtrlExModel::rowCount(const QModelIndex& parent) const
{
    if (!m_groupView)
        return parent.isValid() ? 0 : ItemCount();
    if (!parent.isValid())
        return GroupCount();
    if (parent.internalId() != 0 || parent.column() != 0 || parent.row() >= int(m_members.size()))
        return 0;
    return int(m_members[std::size_t(parent.row())].size());
}

int CListCtrlExModel::columnCount(const QModelIndex&) const
{
    return ColumnCount();
}

Qt::ItemFlags CListCtrlExModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (RowOfIndex(index) < 0)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

QVariant CListCtrlExModel::data(const QModelIndex& index, int role) const
{
    const int row = RowOfIndex(index);
    if (row < 0) {
        const int group = GroupOfIndex(index);
        if (group >= 0 && index.column() == 0 && role == Qt::DisplayRole)
            return FindGroup(group)->header;
        return {};
    }
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return Text(row, column);
    case Qt::ToolTipRole: {
        const QString text = Text(row, column);
        return text.isEmpty() ? QVariant() : QVariant(text.left(ListTipLimit));
    }
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        quint32 background = 0;
        quint32 text = 0;
        ResolveColours(row, column, background, text);
        return QBrush(toQColor(role == Qt::BackgroundRole ? background : text));
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(listAlignmentOfFormat(HeaderFormat(column)));
    case Qt::CheckStateRole:
        if (m_checkBoxes && column == 0)
            return IsChecked(row) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::DecorationRole:
        if (column == 0 && m_images && Image(row) >= 0)
            return m_images->Icon(Image(row));
        return {};
    default:
        return {};
    }
}

QVariant CListCtrlExModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return Heading(section);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(listAlignmentOfFormat(HeaderFormat(section)));
    case HeaderFormatRole:
        return HeaderFormat(section);
    case HeaderParamRole:
        return HeaderParam(section);
    default:
        return {};
    }
}

// ---- rows

CListCtrlExModel::Row CListCtrlExModel::makeRow(QStringList texts, int image, quintptr userData) const
{
    Row entry;
    entry.record = std::make_unique<ItemData>(userData);
    entry.texts = std::move(texts);
    entry.texts.resize(std::max(1, ColumnCount()));
    entry.image = image;
    return entry;
}

int CListCtrlExModel::InsertRow(int row, const QString& text, int image, quintptr userData)
{
    row = std::clamp(row, 0, ItemCount());
    Row entry = makeRow({text}, image, userData);
    if (m_groupView) {
        beginResetModel();
        m_rows.insert(m_rows.begin() + row, std::move(entry));
        rebuildMembers();
        endResetModel();
    } else {
        beginInsertRows({}, row, row);
        m_rows.insert(m_rows.begin() + row, std::move(entry));
        endInsertRows();
    }
    return row;
}

int CListCtrlExModel::AppendRows(std::vector<NewItem> rows)
{
    const int first = ItemCount();
    if (rows.empty())
        return first;
    // One notice for all the rows: a view told of each row one by one spends more on the
    // telling than on the rows.
    if (m_groupView)
        beginResetModel();
    else
        beginInsertRows({}, first, first + int(rows.size()) - 1);
    m_rows.reserve(m_rows.size() + rows.size());
    for (NewItem& item : rows)
        m_rows.push_back(makeRow(std::move(item.texts), item.image, item.userData));
    if (m_groupView) {
        rebuildMembers();
        endResetModel();
    } else {
        endInsertRows();
    }
    return first;
}

void CListCtrlExModel::RemoveRow(int row)
{
    if (!IsRow(row))
        return;
    if (m_groupView) {
        beginResetModel();
        m_rows.erase(m_rows.begin() + row);
        rebuildMembers();
        endResetModel();
    } else {
        beginRemoveRows({}, row, row);
        m_rows.erase(m_rows.begin() + row);
        endRemoveRows();
    }
}

void CListCtrlExModel::RemoveAllRows()
{
    beginResetModel();
    m_rows.clear();
    rebuildMembers();
    endResetModel();
}

QString CListCtrlExModel::Text(int row, int column) const
{
    if (!IsRow(row) || column < 0)
        return {};
    const QStringList& texts = m_rows[std::size_t(row)].texts;
    return column < texts.size() ? texts[column] : QString();
}

bool CListCtrlExModel::SetText(int row, int column, const QString& text)
{
    if (!IsRow(row) || column < 0 || column >= std::max(1, ColumnCount()))
        return false;
    QStringList& texts = m_rows[std::size_t(row)].texts;
    if (texts.size() <= column)
        texts.resize(column + 1);
    texts[column] = text;
    const QModelIndex changed = IndexOfRow(row, column);
    if (changed.isValid())
        emit dataChanged(changed, changed);
    return true;
}

int CListCtrlExModel::Image(int row) const
{
    return IsRow(row) ? m_rows[std::size_t(row)].image : -1;
}

bool CListCtrlExModel::SetImage(int row, int image)
{
    if (!IsRow(row))
        return false;
    m_rows[std::size_t(row)].image = image;
    const QModelIndex changed = IndexOfRow(row, 0);
    if (changed.isValid())
        emit dataChanged(changed, changed, {Qt::DecorationRole});
    return true;
}

bool CListCtrlExModel::IsChecked(int row) const
{
    return IsRow(row) && m_rows[std::size_t(row)].checked;
}

void CListCtrlExModel::SetChecked(int row, bool checked)
{
    if (!IsRow(row))
        return;
    m_rows[std::size_t(row)].checked = checked;
    const QModelIndex changed = IndexOfRow(row, 0);
    if (changed.isValid())
        emit dataChanged(changed, changed, {Qt::CheckStateRole});
}

CListCtrlExTypes::ItemData* CListCtrlExModel::Record(int row) const
{
    return IsRow(row) ? m_rows[std::size_t(row)].record.get() : nullptr;
}

int CListCtrlExModel::RowOfRecord(const ItemData* record) const
{
    if (!record)
        return -1;
    for (int row = 0; row < ItemCount(); ++row)
        if (m_rows[std::size_t(row)].record.get() == record)
            return row;
    return -1;
}

CListCtrlExTypes::CellInfo* CListCtrlExModel::Cell(int row, int column, bool create)
{
    ItemData* record = Record(row);
    if (!record || column < 0 || column >= ColumnCount())
        return nullptr;
    CellInfo* cell = record->Cell(column);
    if (!cell && create) {
        record->cells.push_back(
            std::make_unique<CellInfo>(column, SystemColour(QPalette::Base), SystemColour(QPalette::Text)));
        cell = record->cells.back().get();
    }
    return cell;
}

void CListCtrlExModel::SortRows(const std::function<bool(int, int)>& less)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<const ItemData*> heldBefore;
    for (const QModelIndex& held : before)
        heldBefore.push_back(Record(RowOfIndex(held)));
    std::vector<int> order(m_rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), less);
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    for (const int from : order)
        sorted.push_back(std::move(m_rows[std::size_t(from)]));
    m_rows = std::move(sorted);
    rebuildMembers();
    QModelIndexList after;
    for (std::size_t i = 0; i < heldBefore.size(); ++i) {
        const QModelIndex& held = before[qsizetype(i)];
        after.append(heldBefore[i] ? IndexOfRow(RowOfRecord(heldBefore[i]), held.column()) : held);
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// ---- columns

int CListCtrlExModel::InsertColumn(int column, const QString& heading, int format)
{
    if (column < 0)
        return -1;
    column = std::min(column, ColumnCount());
    beginInsertColumns({}, column, column);
    m_columns.insert(m_columns.begin() + column, HeaderItem{heading, format, 0});
    for (Row& row : m_rows)
        if (ColumnCount() > 1 || row.texts.isEmpty())
            row.texts.insert(std::min<qsizetype>(column, row.texts.size()), QString());
    endInsertColumns();
    return column;
}

bool CListCtrlExModel::RemoveColumn(int column)
{
    if (column < 0 || column >= ColumnCount())
        return false;
    beginRemoveColumns({}, column, column);
    m_columns.erase(m_columns.begin() + column);
    for (Row& row : m_rows)
        if (column < row.texts.size() && row.texts.size() > 1)
            row.texts.removeAt(column);
    endRemoveColumns();
    return true;
}

QString CListCtrlExModel::Heading(int column) const
{
    return column >= 0 && column < ColumnCount() ? m_columns[std::size_t(column)].heading : QString();
}

int CListCtrlExModel::HeaderFormat(int column) const
{
    return column >= 0 && column < ColumnCount() ? m_columns[std::size_t(column)].format : 0;
}

quint32 CListCtrlExModel::HeaderParam(int column) const
{
    return column >= 0 && column < ColumnCount() ? m_columns[std::size_t(column)].param : 0;
}

bool CListCtrlExModel::SetHeaderItem(int column, int format, quint32 param)
{
    if (column < 0 || column >= ColumnCount())
        return false;
    m_columns[std::size_t(column)].format = format;
    m_columns[std::size_t(column)].param = param;
    emit headerDataChanged(Qt::Horizontal, column, column);
    return true;
}

CListCtrlExTypes::ColumnInfo* CListCtrlExModel::Column(int column, bool create)
{
    const auto found = m_columnInfos.find(column);
    if (found != m_columnInfos.end())
        return found->second.get();
    if (!create)
        return nullptr;
    auto& made = m_columnInfos[column];
    made = std::make_unique<ColumnInfo>(column, SystemColour(QPalette::Base), SystemColour(QPalette::Text));
    return made.get();
}

void CListCtrlExModel::DeleteColumnInfo(int column)
{
    m_columnInfos.erase(column);
}

// ---- looks

void CListCtrlExModel::SetDefaultColours(quint32 background, quint32 text)
{
    m_defaultBackground = background;
    m_defaultText = text;
    emitAllChanged();
}

void CListCtrlExModel::SetDisabledLook(bool disabled)
{
    m_disabled = disabled;
    emitAllChanged();
}

void CListCtrlExModel::SetCheckBoxes(bool on)
{
    m_checkBoxes = on;
    emitAllChanged();
}

void CListCtrlExModel::SetImageList(const CImageList* images)
{
    m_images = images;
    emitAllChanged();
}

bool CListCtrlExModel::resolveFrom(quint32 background, quint32 text, quint32& outBackground, quint32& outText) const
{
    if (background != NoColour) {
        outBackground = background;
        outText = text;
        return true;
    }
    if (text != NoColour) {
        outBackground = NoColour;
        outText = text;
        return true;
    }
    return false;
}

void CListCtrlExModel::ResolveColours(int row, int column, quint32& background, quint32& text) const
{
    background = NoColour;
    text = NoColour;
    const ItemData* record = Record(row);
    const CellInfo* cell = record ? record->Cell(column) : nullptr;
    const auto columnInfo = m_columnInfos.find(column);
    bool fromRecord = (cell && resolveFrom(cell->background, cell->text, background, text))
        || (record && resolveFrom(record->background, record->text, background, text));
    if (!fromRecord && columnInfo != m_columnInfos.end()) {
        background = columnInfo->second->background;
        text = columnInfo->second->text;
        fromRecord = true;
    }
    if (background == NoColour)
        background = m_defaultBackground;
    else if (m_disabled)
        background = SystemColour(QPalette::Button);
    if (text == NoColour)
        text = m_defaultText;
    if (fromRecord && m_disabled)
        text = SystemColour(QPalette::PlaceholderText);
}

// ---- groups

void CListCtrlExModel::SetGroupView(bool on)
{
    if (on == m_groupView)
        return;
    beginResetModel();
    m_groupView = on;
    rebuildMembers();
    endResetModel();
}

CListCtrlExModel::Group* CListCtrlExModel::FindGroup(int id)
{
    const auto found = std::find_if(m_groups.begin(), m_groups.end(), [id](const Group& g) { return g.id == id; });
    return found == m_groups.end() ? nullptr : &*found;
}

const CListCtrlExModel::Group* CListCtrlExModel::FindGroup(int id) const
{
    return const_cast<CListCtrlExModel*>(this)->FindGroup(id);
}

int CListCtrlExModel::InsertGroup(int position, const Group& group)
{
    if (group.id < 0 || FindGroup(group.id))
        return -1;
    position = position < 0 ? GroupCount() : std::min(position, GroupCount());
    beginResetModel();
    m_groups.insert(m_groups.begin() + position, group);
    rebuildMembers();
    endResetModel();
    return position;
}

void CListCtrlExModel::RemoveGroup(int id)
{
    beginResetModel();
    std::erase_if(m_groups, [id](const Group& g) { return g.id == id; });
    rebuildMembers();
    endResetModel();
}

void CListCtrlExModel::RemoveAllGroups()
{
    beginResetModel();
    m_groups.clear();
    for (Row& row : m_rows)
        row.group = -1;
    rebuildMembers();
    endResetModel();
}

void CListCtrlExModel::SetGroups(std::vector<Group> groups, const std::vector<int>& groupOfRow)
{
    beginResetModel();
    m_groups = std::move(groups);
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        m_rows[row].group = row < groupOfRow.size() ? groupOfRow[row] : -1;
    rebuildMembers();
    endResetModel();
}

int CListCtrlExModel::RowGroup(int row) const
{
    return IsRow(row) ? m_rows[std::size_t(row)].group : -1;
}

void CListCtrlExModel::SetRowGroup(int row, int id)
{
    if (!IsRow(row))
        return;
    if (!m_groupView) {
        m_rows[std::size_t(row)].group = id;
        return;
    }
    beginResetModel();
    m_rows[std::size_t(row)].group = id;
    rebuildMembers();
    endResetModel();
}

void CListCtrlExModel::GroupChanged(int id)
{
    const QModelIndex changed = IndexOfGroup(id);
    if (changed.isValid())
        emit dataChanged(changed, index(changed.row(), ColumnCount() - 1));
}

void CListCtrlExModel::rebuildMembers()
{
    m_members.assign(m_groups.size(), {});
    if (!m_groupView)
        return;
    for (int row = 0; row < ItemCount(); ++row) {
        const int id = m_rows[std::size_t(row)].group;
        for (std::size_t g = 0; g < m_groups.size(); ++g)
            if (m_groups[g].id == id)
                m_members[g].push_back(row);
    }
}

void CListCtrlExModel::emitAllChanged()
{
    if (ItemCount() > 0 && ColumnCount() > 0)
        emit layoutChanged();
}

// ---- view indexes

QModelIndex CListCtrlExModel::IndexOfRow(int row, int column) const
{
    if (!IsRow(row))
        return {};
    if (!m_groupView)
        return index(row, column);
    for (std::size_t g = 0; g < m_members.size(); ++g) {
        const auto& members = m_members[g];
        const auto found = std::find(members.begin(), members.end(), row);
        if (found != members.end())
            return index(int(found - members.begin()), column, index(int(g), 0));
    }
    return {};
}

QModelIndex CListCtrlExModel::IndexOfGroup(int id) const
{
    if (!m_groupView)
        return {};
    for (int g = 0; g < GroupCount(); ++g)
        if (m_groups[std::size_t(g)].id == id)
            return index(g, 0);
    return {};
}

int CListCtrlExModel::RowOfIndex(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return -1;
    if (!m_groupView)
        return index.row();
    if (index.internalId() == 0)
        return -1;
    const std::size_t g = std::size_t(index.internalId() - 1);
    return g < m_members.size() && index.row() < int(m_members[g].size()) ? m_members[g][std::size_t(index.row())]
                                                                          : -1;
}

int CListCtrlExModel::GroupOfIndex(const QModelIndex& index) const
{
    if (!m_groupView || !index.isValid() || index.model() != this || index.internalId() != 0)
        return -1;
    return index.row() < GroupCount() ? m_groups[std::size_t(index.row())].id : -1;
}

} // namespace CustomUICtrls

#include "modules/plcalcmodule/CLogView.h"

#include "controls/CTreeCtrlX.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/CPerformanceLevel.h"
#include "modules/plcalcmodule/CXPTabCtrl.h"
#include "modules/plcalcmodule/PLCalcModule.h"

#include <QHeaderView>

#include <algorithm>

namespace {
constexpr const char* KindKeys[CLogView::KindCount] = {"IDC_LOGSTOP", "IDC_LOGWARNING", "IDC_LOGINFO"};
} // namespace

CLogView::CLogView(QWidget* parent) : TUpdatableView<QTreeWidget>(parent)
{
    for (int kind = 0; kind < KindCount; ++kind) {
        m_kindTexts[kind] = PLTree::Text(PLTree::PlUi, QLatin1String(KindKeys[kind]), QString());
        m_kindIcons[kind] = PLTree::Icon(KindBitmaps[kind]);
    }
    setRootIsDecorated(false);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));
    setHeaderLabels({QStringLiteral("!"),
                     PLTree::Text(PLTree::PlUi, QStringLiteral("TXT_DESC"), QStringLiteral("Description"))});
    header()->setSectionsClickable(false);
    setColumnWidth(0, KindColumnWidth);
    setColumnWidth(1, KindColumnWidth);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* row) {
        setCurrentItem(row);
        OnDblClkLog();
    });
}

CLogView::~CLogView() = default;

void CLogView::OnInitialUpdate()
{
    setColumnWidth(1, std::max(KindColumnWidth, viewport()->width() - KindColumnWidth));
}

QString CLogView::KindText(int kind) const
{
    return kind >= 0 && kind < KindCount ? m_kindTexts[kind] : QString();
}

QIcon CLogView::KindIcon(int kind) const
{
    return kind >= 0 && kind < KindCount ? m_kindIcons[kind] : QIcon();
}

void CLogView::AddStopMsg(const QTreeWidgetItem* item, int field, int page, const QString& text)
{
    addMsg(item, field, page, text, Stop);
}

void CLogView::AddWarningMsg(const QTreeWidgetItem* item, int field, int page, const QString& text)
{
    addMsg(item, field, page, text, Warning);
}

void CLogView::AddInfoMsg(const QTreeWidgetItem* item, int field, int page, const QString& text)
{
    addMsg(item, field, page, text, Information);
}

void CLogView::addMsg(const QTreeWidgetItem* item, int field, int page, const QString& text, int kind)
{
    // The entry keeps the node's record: the item itself goes with the next rebuild. An item
    // without a record leads nowhere.
    const CPSMRSTreeForm* form = PLTree::GetTreeForm();
    const PLTreeNodeData* record = form ? form->FindNodeData(item) : nullptr;
    errorItem entry;
    entry.valid = record ? 1 : 0;
    if (record)
        entry.node = *record;
    entry.control = field;
    entry.page = page;
    AddLogEntry(&entry, text, kind);
}

void CLogView::AddLogEntry(const errorItem* record, const QString& text, int kind)
{
    m_entries.push_back(record ? *record : errorItem{});
    auto* row = new QTreeWidgetItem(this);
    row->setText(0, KindText(kind));
    row->setIcon(0, KindIcon(kind));
    row->setData(0, EntryRole, int(m_entries.size()) - 1);
    row->setText(1, text);
}

void CLogView::ClearLog()
{
    clear();
    m_entries.clear();
}

void CLogView::OnDblClkLog()
{
    const QTreeWidgetItem* row = currentItem();
    if (!row)
        return;
    const int position = row->data(0, EntryRole).toInt();
    if (position < 0 || position >= GetEntryCount())
        return;
    // A copy: selecting the node may run its check again, which rebuilds this log.
    const errorItem entry = m_entries[size_t(position)];
    CPSMRSTreeForm* form = PLTree::GetTreeForm();
    if (entry.valid < 1 || !form)
        return;
    QTreeWidgetItem* node = form->FindItem(entry.node);
    if (!node)
        return;
    form->GetTree()->setCurrentItem(node);
    CPerformanceLevel* nodeView = PLTree::GetNodePLView();
    CXPTabCtrl* tabs = nodeView ? nodeView->GetTabCtrl() : nullptr;
    if (!tabs || entry.page < 0 || entry.page >= tabs->count())
        return;
    // A disabled tab stays unselected; its field is still the one the entry names.
    tabs->SelectTab(entry.page);
    if (entry.control == 0)
        return;
    QWidget* page = tabs->widget(entry.page);
    if (QWidget* field = page ? page->findChild<QWidget*>(QString::number(entry.control)) : nullptr)
        field->setFocus(Qt::OtherFocusReason);
}

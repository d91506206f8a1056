#include "modules/reqmatrix/dialogs/CLogicBlockDlg.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "modules/reqmatrix/ReqMatrixModule.h"
#include "modules/reqmatrix/dialogs/CSwitchListCtrl.h"

#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>

using LayoutMatrixSpace::CLayoutLink;

namespace LayoutMatrixUI {

namespace {
const QString SwitchedOutputFormat = QStringLiteral("application/x-qentar-switched-output");
constexpr int EntryRole = Qt::UserRole;

void setItemEnabled(QListWidgetItem* item, bool enabled)
{
    if (item)
        item->setFlags(enabled ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
}
} // namespace

CLogicBlockDlg::CLogicBlockDlg(QWidget* parent)
    : CLogicBlockEditorBase(IDD, CLogicExpressionCalculator::Editor::LogicBlock, parent)
    , m_switchStep(new QLabel(QStringLiteral("Step 2 - After you build your logic expressi\u00f3n, you need to specify wich "
                                             "outputs will be switched on/off when the expressions is evaluated"),
                              this))
    , m_outputsLabel(new QLabel(this))
    , m_switchedLabel(new QLabel(this))
    , m_dragHint(new QLabel(this))
    , m_onLabel(new QLabel(this))
    , m_offLabel(new QLabel(this))
    , m_outputs(new CSwitchListCtrl(this))
    , m_onList(new CSwitchListCtrl(this))
    , m_offList(new CSwitchListCtrl(this))
    , m_removeOn(new QPushButton(QStringLiteral("Remove"), this))
    , m_removeOff(new QPushButton(QStringLiteral("Remove"), this))
    , m_allOn(new QPushButton(this))
    , m_allOff(new QPushButton(this))
{
    m_outputs->setObjectName(QStringLiteral("outputOperands"));
    m_onList->setObjectName(QStringLiteral("onList"));
    m_offList->setObjectName(QStringLiteral("offList"));
    m_removeOn->setObjectName(QStringLiteral("removeOn"));
    m_removeOff->setObjectName(QStringLiteral("removeOff"));
    m_allOn->setObjectName(QStringLiteral("allOn"));
    m_allOff->setObjectName(QStringLiteral("allOff"));
    m_outputs->setSortingEnabled(true);
    m_outputs->setSelectionMode(QAbstractItemView::ExtendedSelection);
    conditionStep()->setText(
        QStringLiteral("Step 3 - Optionally, define and operation to be executed when the outputs are triggered."));
    m_switchStep->setWordWrap(true);

    auto* grid = new QGridLayout;
    grid->addWidget(m_outputsLabel, 0, 0);
    grid->addWidget(m_outputs, 1, 0, 4, 1);
    grid->addWidget(m_allOn, 5, 0);
    grid->addWidget(m_allOff, 6, 0);
    grid->addWidget(m_switchedLabel, 0, 1, 1, 2);
    grid->addWidget(m_dragHint, 1, 1, 1, 2);
    grid->addWidget(m_onLabel, 2, 1);
    grid->addWidget(m_onList, 3, 1);
    grid->addWidget(m_removeOn, 4, 1);
    grid->addWidget(m_offLabel, 2, 2);
    grid->addWidget(m_offList, 3, 2);
    grid->addWidget(m_removeOff, 4, 2);
    ownArea().addWidget(m_switchStep);
    ownArea().addLayout(grid);

    Calculator().SetOutputsCheck([this] { return LinksAssigned(); });
    const auto takesOwnDrag = [this](const QMimeData* data) { return data && data == m_dragData; };
    for (CSwitchListCtrl* list : {m_outputs, m_onList, m_offList}) {
        connect(list, &CSwitchListCtrl::DragRequested, this, &CLogicBlockDlg::startDrag);
        if (list != m_outputs) {
            list->SetDropFilter(takesOwnDrag);
            connect(list, &CSwitchListCtrl::Dropped, this, [this](CSwitchListCtrl* target, const QPoint& point) {
                drop(m_dragSource, target, point);
            });
        }
    }
    connect(m_removeOn, &QPushButton::clicked, this, [this] { removeSwitched(m_onList); });
    connect(m_removeOff, &QPushButton::clicked, this, [this] { removeSwitched(m_offList); });
    connect(m_allOn, &QPushButton::clicked, this, [this] { switchAll(CLayoutLink::LogicOnLink); });
    connect(m_allOff, &QPushButton::clicked, this, [this] { switchAll(CLayoutLink::SwitchedOffLink); });
}

CLogicBlockDlg::~CLogicBlockDlg() = default;

void CLogicBlockDlg::SetBlock(LayoutMatrixSpace::CLayoutLogicBlock* block)
{
    m_block = block;
}

void CLogicBlockDlg::TranslateOwnTexts()
{
    using namespace ReqMatrixModule;
    const std::pair<QLabel*, const char*> labels[] = {
        {m_outputsLabel, "LABEL_STATIC_OUTOP|Output operands"},
        {m_switchedLabel, "LABEL_STATIC_SWOUT|Switched Outputs"},
        {m_dragHint, "LABEL_STATIC_DRAG|Drag and drop outputs to the desired switch list "},
        {m_onLabel, "LABEL_STATIC_SWONOUTS|Outputs ON"},
        {m_offLabel, "LABEL_STATIC_SWOFFOUTS|Outputs OFF"}};
    for (const auto& [label, keyAndText] : labels) {
        const QStringList parts = QString::fromLatin1(keyAndText).split(QLatin1Char('|'));
        label->setText(Text(RodeUi, parts[0], parts[1]));
    }
    SetTextByKey(m_switchStep, RodeUi, QStringLiteral("LABEL_STATICSTEP2"));
    SetTextByKey(conditionStep(), RodeUi, QStringLiteral("LABEL_STATICSTEP3"));
    m_allOn->setText(Text(RodeUi, QStringLiteral("BT_ALLTO_ON"), QStringLiteral("all to ON")));
    m_allOff->setText(Text(RodeUi, QStringLiteral("BT_ALLTO_OFF"), QStringLiteral("all to OFF")));
}

void CLogicBlockDlg::FillLinkedLists()
{
    fillOutputOperands();
    fillSwitchLists();
    updateButtons();
}

void CLogicBlockDlg::fillOutputOperands()
{
    m_outputs->clear();
    m_outputEntries.clear();
    if (m_document && m_block) {
        LayoutMatrixSpace::LayoutElementAndContainerList records;
        m_document->LayoutGetOutputsForLogicBlock(m_block, records);
        m_outputEntries.assign(records.begin(), records.end());
    }
    for (std::size_t entry = 0; entry < m_outputEntries.size(); ++entry) {
        QListWidgetItem* item = elementItem(*m_outputEntries[entry].element);
        item->setData(EntryRole, int(entry));
        m_outputs->addItem(item);
    }
    const bool any = m_outputs->count() > 0;
    m_allOn->setEnabled(any);
    m_allOff->setEnabled(any);
    m_outputsLabel->setEnabled(any);
}

void CLogicBlockDlg::fillSwitchLists()
{
    m_onList->clear();
    m_offList->clear();
    for (std::size_t entry = 0; entry < m_outputEntries.size(); ++entry) {
        const int type = m_outputEntries[entry].link->GetSWType();
        CSwitchListCtrl* list = type == CLayoutLink::LogicOnLink     ? m_onList
                                : type == CLayoutLink::SwitchedOffLink ? m_offList
                                                                       : nullptr;
        setItemEnabled(outputItem(int(entry)), list == nullptr);
        if (!list)
            continue;
        QListWidgetItem* item = elementItem(*m_outputEntries[entry].element);
        item->setData(EntryRole, int(entry));
        list->addItem(item);
    }
    m_onList->setCurrentRow(0);
    m_offList->setCurrentRow(0);
}

QListWidgetItem* CLogicBlockDlg::outputItem(int entry) const
{
    for (int row = 0; row < m_outputs->count(); ++row)
        if (m_outputs->item(row)->data(EntryRole).toInt() == entry)
            return m_outputs->item(row);
    return nullptr;
}

bool CLogicBlockDlg::isSwitched(int entry) const
{
    for (const CSwitchListCtrl* list : {m_onList, m_offList})
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(EntryRole).toInt() == entry)
                return true;
    return false;
}

bool CLogicBlockDlg::LinksAssigned() const
{
    return m_onList->count() + m_offList->count() == m_outputs->count();
}

void CLogicBlockDlg::updateButtons()
{
    okButton()->setEnabled(m_onList->count() + m_offList->count() > 0);
    m_removeOn->setEnabled(m_onList->count() > 0);
    m_removeOff->setEnabled(m_offList->count() > 0);
}

void CLogicBlockDlg::startDrag(CSwitchListCtrl* source)
{
    QPointer<QDrag> drag = new QDrag(source);
    auto* data = new QMimeData;
    data->setData(SwitchedOutputFormat, source->objectName().toUtf8());
    drag->setMimeData(data);
    m_dragData = data;
    m_dragSource = source;
    if (m_dragLoop)
        m_dragLoop(*drag);
    else
        drag->exec(Qt::MoveAction);
    m_dragData = nullptr;
    m_dragSource = nullptr;
    if (drag)
        drag->deleteLater();
}

void CLogicBlockDlg::insertAt(CSwitchListCtrl* target, int& row, const QListWidgetItem& item)
{
    for (int same = 0; same < target->count(); ++same) {
        if (target->item(same)->text() != item.text())
            continue;
        delete target->takeItem(same);
        if (same < row)
            --row;
        break;
    }
    auto* copy = new QListWidgetItem(item);
    setItemEnabled(copy, true);
    target->insertItem(row, copy);
    target->setCurrentItem(copy);
    ++row;
}

void CLogicBlockDlg::drop(CSwitchListCtrl* source, CSwitchListCtrl* target, const QPoint& point)
{
    if (!source)
        return;
    const QListWidgetItem* under = target->itemAt(point);
    int row = under ? target->row(under) : target->count();
    if (source == m_outputs) {
        const QListWidgetItem* focused = m_outputs->currentItem();
        if (!focused || isSwitched(focused->data(EntryRole).toInt()))
            return;
        for (int selected = 0; selected < m_outputs->count(); ++selected) {
            QListWidgetItem* item = m_outputs->item(selected);
            if (!item->isSelected() || !(item->flags() & Qt::ItemIsEnabled))
                continue;
            insertAt(target, row, *item);
            setItemEnabled(item, false);
        }
    } else {
        QListWidgetItem* dragged = source->PressedItem();
        if (!dragged)
            return;
        const QListWidgetItem moved(*dragged);
        if (source != target)
            delete source->takeItem(source->row(dragged));
        insertAt(target, row, moved);
    }
    switchChanged();
}

void CLogicBlockDlg::storeSwitchTypes()
{
    const std::pair<CSwitchListCtrl*, CLayoutLink::eSWType> lists[] = {{m_onList, CLayoutLink::LogicOnLink},
                                                                        {m_offList, CLayoutLink::SwitchedOffLink}};
    for (const auto& [list, type] : lists)
        for (int row = 0; row < list->count(); ++row)
            m_outputEntries[std::size_t(list->item(row)->data(EntryRole).toInt())].link->SetSWType(type);
}

void CLogicBlockDlg::switchChanged()
{
    storeSwitchTypes();
    redrawLayoutView();
    updateButtons();
}

void CLogicBlockDlg::removeSwitched(CSwitchListCtrl* list)
{
    QListWidgetItem* item = list->currentItem();
    if (item && item->isSelected()) {
        const int entry = item->data(EntryRole).toInt();
        m_outputEntries[std::size_t(entry)].link->SetSWType(CLayoutLink::SwitchedOnLink);
        setItemEnabled(outputItem(entry), true);
        const int row = list->row(item);
        delete list->takeItem(row);
        list->setCurrentRow(std::max(row - 1, 0));
    }
    redrawLayoutView();
    updateButtons();
}

void CLogicBlockDlg::switchAll(int type)
{
    for (const auto& entry : m_outputEntries)
        entry.link->SetSWType(CLayoutLink::eSWType(type));
    fillSwitchLists();
    redrawLayoutView();
    updateButtons();
}

} // namespace LayoutMatrixUI

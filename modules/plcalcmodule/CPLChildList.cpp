#include "modules/plcalcmodule/CPLChildList.h"

#include "controls/CMFCButtonEx.h"
#include "controls/CTreeCtrlX.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"
#include "serialization/SafeFormat.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

using CustomUICtrls::CMFCButtonEx;
using RiskAssessmentUI::WithControlId;

namespace {

constexpr int AddImage = 1030;
constexpr int DeleteImage = 1031;
constexpr int EditImage = 244;
constexpr int ItemRole = Qt::UserRole;

CMFCButtonEx* button(QWidget* parent, int id, const char* key, const char* english, int image)
{
    auto* made = WithControlId(new CMFCButtonEx(parent), id);
    made->setText(PLTree::Text(PLTree::PlUi, QLatin1String(key), QLatin1String(english)));
    made->setIcon(PLTree::Icon(image));
    return made;
}

} // namespace

CPLChildList::CPLChildList(int groupId, QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QString::number(groupId));
    m_list = WithControlId(new QTableWidget(0, 3, this), ListId);
    m_list->setHorizontalHeaderLabels({
        PLTree::Text(PLTree::PlUi, QStringLiteral("IDC_PL_CHANNELNAME"), QStringLiteral("Name")),
        PLTree::Text(PLTree::PlUi, QStringLiteral("IDC_PL_CHANNELDC"), QStringLiteral("DC")),
        PLTree::Text(PLTree::PlUi, QStringLiteral("IDC_PL_CHANNELMTTFD"), QStringLiteral("MTTFd")),
    });
    m_list->verticalHeader()->hide();
    m_list->setShowGrid(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_add = button(this, AddId, "IDC_BTADD", "Add", AddImage);
    m_delete = button(this, DeleteId, "IDC_BTDEL", "Delete", DeleteImage);
    m_edit = button(this, EditId, "IDC_BTEDIT", "Edit", EditImage);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_delete);
    buttons->addWidget(m_edit);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);

    connect(m_add, &QPushButton::clicked, this, &CPLChildList::AddClicked);
    connect(m_delete, &QPushButton::clicked, this, &CPLChildList::DeleteClicked);
    connect(m_edit, &QPushButton::clicked, this, &CPLChildList::OpenSelected);
    connect(m_list, &QTableWidget::cellDoubleClicked, this, &CPLChildList::OpenSelected);
}

void CPLChildList::ClearRows()
{
    m_list->setRowCount(0);
}

void CPLChildList::AddRow(const QString& name, const QString& dc, const QString& mttfd, QTreeWidgetItem* item)
{
    const int row = m_list->rowCount();
    m_list->insertRow(row);
    int column = 0;
    for (const QString& text : {name, dc, mttfd}) {
        auto* cell = new QTableWidgetItem(text);
        cell->setTextAlignment(Qt::AlignCenter);
        m_list->setItem(row, column++, cell);
    }
    m_list->item(row, 0)->setData(ItemRole, QVariant::fromValue(static_cast<void*>(item)));
}

void CPLChildList::FinishFill(bool canEdit)
{
    // Each column as wide as the larger of its header and its contents.
    m_list->resizeColumnsToContents();
    const bool rows = RowCount() > 0;
    m_delete->setEnabled(rows && canEdit);
    m_edit->setEnabled(rows);
}

int CPLChildList::RowCount() const
{
    return m_list->rowCount();
}

QTreeWidgetItem* CPLChildList::SelectedItem() const
{
    const QTableWidgetItem* cell = m_list->currentRow() >= 0 ? m_list->item(m_list->currentRow(), 0) : nullptr;
    return cell ? static_cast<QTreeWidgetItem*>(cell->data(ItemRole).value<void*>()) : nullptr;
}

QString CPLChildList::SelectedName() const
{
    const QTableWidgetItem* cell = m_list->currentRow() >= 0 ? m_list->item(m_list->currentRow(), 0) : nullptr;
    return cell ? cell->text() : QString();
}

bool CPLChildList::OpenSelected()
{
    QTreeWidgetItem* item = SelectedItem();
    CPSMRSTreeForm* form = PLTree::GetTreeForm();
    if (!item || !form)
        return false;
    // The selection change replaces this page once the handler has returned.
    form->GetTree()->setCurrentItem(item);
    item->setExpanded(true);
    return true;
}

bool CPLChildList::DeleteSelected(const std::function<bool(QTreeWidgetItem*)>& remove, const QString& failureKey)
{
    QTreeWidgetItem* item = SelectedItem();
    if (!item)
        return false;
    if (remove(item))
        return true;
    QString format;
    if (PLTree::GetModuleText(PLTree::PlUi, failureKey, format))
        PLTree::MessageBox(SafeFormat(format, {SelectedName()}), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    return false;
}

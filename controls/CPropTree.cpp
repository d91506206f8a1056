#include "controls/CPropTree.h"

#include "platform/ColorRef.h"

#include <QColorDialog>
#include <QComboBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace CustomUICtrls {

namespace {
constexpr int LabelColumn = 0;
constexpr int ValueColumn = 1;
constexpr int SwatchSize = 14;
} // namespace

// ---- rows

void CPropTreeItem::SetLabelText(const QString& text)
{
    setText(LabelColumn, text);
}

QString CPropTreeItem::GetLabelText() const
{
    return text(LabelColumn);
}

void CPropTreeItem::ReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    if (m_editor)
        m_editor->setEnabled(!readOnly);
}

void CPropTreeItem::SetItemValue(long value)
{
    m_value = value;
    ShowValue();
}

void CPropTreeItem::Commit(long value)
{
    if (m_readOnly || value == m_value)
        return;
    m_value = value;
    ShowValue();
    if (m_tree)
        emit m_tree->itemChanged(this);
}

QWidget* CPropTreeItemColor::CreateEditor(CPropTree& tree)
{
    m_button = new QToolButton;
    m_button->setAutoRaise(true);
    m_button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QObject::connect(m_button, &QToolButton::clicked, &tree, [this, &tree] {
        QColor colour = toQColor(quint32(m_value));
        if (tree.ChooseColor(colour))
            Commit(long(fromQColor(colour)));
    });
    return m_button;
}

void CPropTreeItemColor::ShowValue()
{
    if (!m_button)
        return;
    const QColor colour = toQColor(quint32(m_value));
    QPixmap swatch(SwatchSize, SwatchSize);
    swatch.fill(colour);
    m_button->setIcon(QIcon(swatch));
    m_button->setText(colour.name().toUpper());
}

QWidget* CPropTreeItemEdit::CreateEditor(CPropTree& tree)
{
    m_edit = new QLineEdit;
    // Widths and sizes: never below 0.
    m_edit->setValidator(new QIntValidator(0, std::numeric_limits<int>::max(), m_edit));
    m_edit->setFrame(false);
    QObject::connect(m_edit, &QLineEdit::editingFinished, &tree, [this] {
        bool number = false;
        const long value = m_edit->text().toLong(&number);
        if (number)
            Commit(value);
        else
            ShowValue();
    });
    return m_edit;
}

void CPropTreeItemEdit::ShowValue()
{
    if (m_edit)
        m_edit->setText(QString::number(m_value));
}

QWidget* CPropTreeItemCombo::CreateEditor(CPropTree& tree)
{
    m_combo = new QComboBox;
    m_combo->setEditable(false);
    QObject::connect(m_combo, &QComboBox::activated, &tree, [this](int index) {
        Commit(m_combo->itemData(index).toLongLong());
    });
    return m_combo;
}

void CPropTreeItemCombo::CreateComboBoxBool()
{
    if (!m_combo)
        return;
    m_combo->clear();
    AddString(QStringLiteral("False"), 0);
    AddString(QStringLiteral("True"), 1);
    SetItemValue(m_value);
}

int CPropTreeItemCombo::AddString(const QString& text, long data)
{
    if (!m_combo)
        return -1;
    m_combo->addItem(text, qlonglong(data));
    return m_combo->count() - 1;
}

int CPropTreeItemCombo::GetCurSel() const
{
    return m_combo ? m_combo->currentIndex() : -1;
}

void CPropTreeItemCombo::SetCurSel(int index)
{
    if (m_combo)
        m_combo->setCurrentIndex(index);
}

void CPropTreeItemCombo::SetItemValue(long value)
{
    m_value = value;
    if (m_combo)
        m_combo->setCurrentIndex(m_combo->findData(qlonglong(value)));
}

// ---- the tree

CPropTree::CPropTree(QWidget* parent)
    : QWidget(parent),
      m_tree(new QTreeWidget(this)),
      m_info(new QLabel(this)),
      m_chooseColor([](QColor& colour, QWidget* owner) {
          const QColor chosen = QColorDialog::getColor(colour, owner);
          if (!chosen.isValid())
              return false;
          colour = chosen;
          return true;
      })
{
    m_tree->setColumnCount(2);
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->header()->setSectionResizeMode(LabelColumn, QHeaderView::ResizeToContents);
    m_tree->header()->setStretchLastSection(true);
    m_info->setWordWrap(true);
    m_info->setFrameShape(QFrame::StyledPanel);
    m_info->setMinimumHeight(m_info->fontMetrics().height() * 3);
    m_info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_tree, 1);
    layout->addWidget(m_info);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) { showInfo(current); });
}

CPropTree::~CPropTree() = default;

CPropTreeItem* CPropTree::InsertItem(CPropTreeItem* item, CPropTreeItem* parent)
{
    if (!item)
        return nullptr;
    if (parent)
        parent->addChild(item);
    else
        m_tree->addTopLevelItem(item);
    item->m_tree = this;
    item->m_id = ++m_count;
    if ((item->m_editor = item->CreateEditor(*this))) {
        item->m_editor->setEnabled(!item->m_readOnly);
        m_tree->setItemWidget(item, ValueColumn, item->m_editor);
        item->ShowValue();
    } else {
        item->setFirstColumnSpanned(true);
        QFont bold = item->font(LabelColumn);
        bold.setBold(true);
        item->setFont(LabelColumn, bold);
    }
    return item;
}

CPropTreeItem* CPropTree::FindItem(int id) const
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if (auto* item = dynamic_cast<CPropTreeItem*>(*it); item && item->GetCtrlID() == id)
            return item;
    return nullptr;
}

bool CPropTree::ChooseColor(QColor& colour)
{
    return m_chooseColor && m_chooseColor(colour, this);
}

void CPropTree::showInfo(QTreeWidgetItem* current)
{
    const auto* item = dynamic_cast<const CPropTreeItem*>(current);
    m_info->setText(item ? item->GetInfoText() : QString());
}

} // namespace CustomUICtrls

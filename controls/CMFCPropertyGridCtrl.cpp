#include "controls/CMFCPropertyGridCtrl.h"

#include "controls/CMFCPropertyGridProperty.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

namespace CustomUICtrls {

// Draws the value column through the rows and opens their in-place editors.
class CMFCPropertyGridDelegate : public QStyledItemDelegate
{
public:
    explicit CMFCPropertyGridDelegate(CMFCPropertyGridCtrl* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        CMFCPropertyGridProperty* row = rowOf(index);
        if (index.column() != 1 || !row) {
            QStyleOptionViewItem named(option);
            named.font.setBold(row && row->IsGroup());
            QStyledItemDelegate::paint(painter, named, index);
            return;
        }
        if (!row->HasValueField() && !row->HasButton())
            return;
        painter->save();
        if (!m_grid->isEnabled() || !row->IsEnabled())
            painter->setPen(option.palette.color(QPalette::Disabled, QPalette::Text));
        else
            painter->setPen(option.palette.color(QPalette::Active, QPalette::Text));
        const QRect value = row->HasButton() ? option.rect.adjusted(0, 0, -option.rect.height(), 0) : option.rect;
        row->OnDrawValue(painter, value);
        if (row->HasButton()) {
            const QRect button(value.right() + 1, option.rect.top(), option.rect.height(), option.rect.height());
            painter->drawRect(button.adjusted(1, 1, -2, -2));
            painter->drawText(button, Qt::AlignCenter, QStringLiteral("..."));
        }
        painter->restore();
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        CMFCPropertyGridProperty* row = rowOf(index);
        if (index.column() != 1 || !row)
            return nullptr;
        QWidget* editor = row->BeginInPlaceEdit(parent, option.rect);
        if (!editor)
            return nullptr;
        m_grid->setEdited(row);
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            connect(combo, &QComboBox::activated, this, [this, combo] {
                // The choice ends the edit as Enter would.
                emit const_cast<CMFCPropertyGridDelegate*>(this)->commitData(combo);
                emit const_cast<CMFCPropertyGridDelegate*>(this)->closeEditor(combo);
            });
        return editor;
    }

    void setEditorData(QWidget*, const QModelIndex&) const override {}

    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex& index) const override
    {
        CMFCPropertyGridProperty* row = rowOf(index);
        QVariant value;
        if (row && row->OnUpdateValue(value))
            m_grid->EndEditValue(row, value);
        else if (row)
            row->Redraw();
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        if (CMFCPropertyGridProperty* row = rowOf(index))
            row->EndInPlaceEdit();
        m_grid->setEdited(nullptr);
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const CMFCPropertyGridProperty* row = rowOf(index);
        editor->setGeometry(row && row->HasButton() ? option.rect.adjusted(0, 0, -option.rect.height(), 0)
                                                    : option.rect);
    }

private:
    CMFCPropertyGridProperty* rowOf(const QModelIndex& index) const
    {
        return static_cast<CMFCPropertyGridProperty*>(m_grid->itemFromIndex(index));
    }

    CMFCPropertyGridCtrl* m_grid;
};

CMFCPropertyGridCtrl::CMFCPropertyGridCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(2);
    setHeaderHidden(true);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setItemDelegate(new CMFCPropertyGridDelegate(this));
    header()->setSectionResizeMode(QHeaderView::Stretch);
}

CMFCPropertyGridCtrl::~CMFCPropertyGridCtrl() = default;

int CMFCPropertyGridCtrl::AddProperty(CMFCPropertyGridProperty* row)
{
    if (!row)
        return -1;
    addTopLevelItem(row);
    row->Init();
    row->UpdateFlags();
    row->Redraw();
    return topLevelItemCount() - 1;
}

CMFCPropertyGridProperty* CMFCPropertyGridCtrl::GetProperty(int index) const
{
    return static_cast<CMFCPropertyGridProperty*>(topLevelItem(index));
}

QList<CMFCPropertyGridProperty*> CMFCPropertyGridCtrl::AllProperties() const
{
    QList<CMFCPropertyGridProperty*> rows;
    for (QTreeWidgetItemIterator it(const_cast<CMFCPropertyGridCtrl*>(this)); *it; ++it)
        rows << static_cast<CMFCPropertyGridProperty*>(*it);
    return rows;
}

void CMFCPropertyGridCtrl::SetBoolLabels(const QString& trueText, const QString& falseText)
{
    m_true = trueText;
    m_false = falseText;
    for (CMFCPropertyGridProperty* row : AllProperties())
        row->Redraw();
}

void CMFCPropertyGridCtrl::EnableHeaderCtrl(bool enable, const QString& nameTitle, const QString& valueTitle)
{
    setHeaderLabels({nameTitle, valueTitle});
    setHeaderHidden(!enable);
}

bool CMFCPropertyGridCtrl::ValidateItemData(CMFCPropertyGridProperty*)
{
    return true;
}

void CMFCPropertyGridCtrl::OnPropertyChanged(CMFCPropertyGridProperty* row)
{
    emit propertyChanged(row);
}

bool CMFCPropertyGridCtrl::EndEditItem(bool updateData)
{
    CMFCPropertyGridProperty* row = m_edited;
    // An edit being taken ends with it.
    if (!row || m_committing)
        return true;
    QWidget* editor = row->GetInPlaceWidget();
    if (updateData) {
        QVariant value;
        if (row->OnUpdateValue(value))
            EndEditValue(row, value);
    }
    // The edit is over whatever the grid took: the editor must not commit again on close.
    m_edited = nullptr;
    row->EndInPlaceEdit();
    if (editor)
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    row->Redraw();
    return true;
}

bool CMFCPropertyGridCtrl::EndEditValue(CMFCPropertyGridProperty* row, const QVariant& value)
{
    const QVariant previous = row->GetValue();
    const QScopedValueRollback committing(m_committing, true);
    row->SetValue(value);
    if (!ValidateItemData(row)) {
        // A refusal may have put the value the row must show; otherwise the previous one.
        if (row->GetValue() == value)
            row->SetValue(previous);
        return false;
    }
    if (row->GetValue() != previous || row->GetValue().typeId() != previous.typeId()) {
        row->SetModifiedFlag(true);
        OnPropertyChanged(row);
    }
    return true;
}

QString CMFCPropertyGridCtrl::ChooseFile(const FileRequest& request)
{
    if (m_chooseFile)
        return m_chooseFile(request, this);
    if (request.folder)
        return QFileDialog::getExistingDirectory(this, QString(), request.fileName, QFileDialog::ShowDirsOnly);
    QString filter = request.filter;
    filter.replace(QLatin1Char('|'), QStringLiteral(";;"));
    return request.open ? QFileDialog::getOpenFileName(this, QString(), request.fileName, filter)
                        : QFileDialog::getSaveFileName(this, QString(), request.fileName, filter);
}

bool CMFCPropertyGridCtrl::ChooseColor(QColor& colour)
{
    if (m_chooseColor)
        return m_chooseColor(colour, this);
    const QColor chosen = QColorDialog::getColor(colour, this);
    if (!chosen.isValid())
        return false;
    colour = chosen;
    return true;
}

CMFCPropertyGridProperty* CMFCPropertyGridCtrl::rowAt(const QPoint& point) const
{
    return static_cast<CMFCPropertyGridProperty*>(itemAt(point));
}

void CMFCPropertyGridCtrl::keyPressEvent(QKeyEvent* event)
{
    auto* row = static_cast<CMFCPropertyGridProperty*>(currentItem());
    if (row && row->IsEnabled() && !event->text().isEmpty() && row->PushChar(event->text().at(0))) {
        event->accept();
        return;
    }
    // The keyboard opens a row's editor, or its dialog, as a click on its value does.
    const bool editKey = event->key() == Qt::Key_F2 || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (row && editKey && isEnabled() && row->IsEnabled() && !m_edited) {
        if (row->flags() & Qt::ItemIsEditable)
            editItem(row, 1);
        else if (row->HasButton() && row->IsAllowEdit())
            row->OnClickButton(QPoint());
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void CMFCPropertyGridCtrl::mousePressEvent(QMouseEvent* event)
{
    CMFCPropertyGridProperty* row = rowAt(event->position().toPoint());
    const bool onValue = row && columnAt(event->position().toPoint().x()) == 1 && row->IsEnabled() && isEnabled();
    if (!onValue) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    setCurrentItem(row, 1);
    const QPoint point = event->position().toPoint();
    if (row->HasButton() && row->GetButtonRect().contains(point)) {
        EndEditItem();
        row->OnClickButton(point);
        return;
    }
    if (row->OnClickValue(event->button(), point))
        return;
    if (event->button() == Qt::LeftButton && (row->flags() & Qt::ItemIsEditable))
        editItem(row, 1);
}

void CMFCPropertyGridCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    CMFCPropertyGridProperty* row = rowAt(event->position().toPoint());
    if (row && row->IsEnabled() && isEnabled() && row->OnDblClk(event->position().toPoint()))
        return;
    QTreeWidget::mouseDoubleClickEvent(event);
}

} // namespace CustomUICtrls

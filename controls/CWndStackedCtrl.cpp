#include "controls/CWndStackedCtrl.h"

#include "controls/CDeferredEdit.h"
#include "controls/CMultiLineListBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSlider>
#include <QTextEdit>
#include <QWheelEvent>

namespace CustomUICtrls {

namespace {

// The classic desktop's 3-D edge and sizing frame, which the row heights are made of.
constexpr int stackedEdge = 2;
constexpr int stackedFrame = 4;

bool isEditControl(const QWidget* control)
{
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control)
           || qobject_cast<const QTextEdit*>(control);
}

void clearEditControl(QWidget* control)
{
    if (auto* line = qobject_cast<QLineEdit*>(control))
        line->clear();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->clear();
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        rich->clear();
}

} // namespace

CWndStackedCtrl::CWndStackedCtrl(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::NoFocus);
    viewport()->setBackgroundRole(QPalette::Button);
    viewport()->setAutoFillBackground(true);
    m_scroll.Attach(this);
}

CWndStackedCtrl::~CWndStackedCtrl()
{
    m_scroll.Detach();
}

QWidget* CWndStackedCtrl::CreateControl(const QString& windowClass)
{
    if (windowClass == QLatin1String("Edit"))
        return new QLineEdit;
    if (windowClass == QLatin1String("ComboBox"))
        return new QComboBox;
    if (windowClass == QLatin1String("msctls_trackbar32"))
        return new QSlider(Qt::Horizontal);
    if (windowClass == QLatin1String("ListBox"))
        return new QListWidget;
    if (windowClass == QLatin1String("Button"))
        return new QPushButton;
    if (windowClass == QLatin1String("SysDateTimePick32"))
        return new QDateTimeEdit;
    if (windowClass == QLatin1String("Static"))
        return new QLabel;
    if (windowClass == QLatin1String("SysIPAddress32")) {
        auto* address = new QLineEdit;
        address->setInputMask(QStringLiteral("000.000.000.000;_"));
        return address;
    }
    return nullptr;
}

int CWndStackedCtrl::GetBorderWidth()
{
    return 2 * stackedEdge;
}

int CWndStackedCtrl::MinimumRowHeight() const
{
    return fontMetrics().height() + CMultiLineListBox::FontLeading(font()) + stackedEdge + stackedFrame;
}

int CWndStackedCtrl::LabelHeight(const QString& text, int width) const
{
    return labelHeight(fontMetrics(), text, width);
}

int CWndStackedCtrl::labelHeight(const QFontMetrics& metrics, const QString& text, int width)
{
    if (text.isEmpty())
        return 0;
    const QRect needed = metrics.boundingRect(QRect(0, 0, std::max(width, 1), 0), Qt::TextWordWrap | Qt::AlignHCenter, text);
    return needed.height() + stackedEdge + stackedFrame;
}

int CWndStackedCtrl::measuredLabelHeight(Row& row, int width)
{
    // The window resizes the panel several times before it first shows, often to a width it
    // had, and a wrapped label is costly to measure: it is measured again only when its width,
    // text or font changed. Metrics of the label's own font object also tell a change of screen.
    LabelMeasure& last = row.measured;
    const QFontMetrics metrics = row.label->fontMetrics();
    const QString text = row.label->text();
    if (last.width != width || last.text != text || last.metrics != metrics)
        last = {width, text, metrics, labelHeight(metrics, text, width)};
    return last.height;
}

QWidget* CWndStackedCtrl::AddCtrl(const QString& label, const QString& windowClass, int minHeight)
{
    if (windowClass.isEmpty())
        return nullptr;
    QWidget* control = CreateControl(windowClass);
    appendRow(label, control, minHeight, false);
    m_rows.back().isEdit = windowClass == QLatin1String("Edit");
    return control;
}

QWidget* CWndStackedCtrl::AddRuntimeCtrl(const QString& label, const ControlFactory& make, int minHeight)
{
    if (!make)
        return appendRow(label, nullptr, minHeight, true);
    QWidget* control = make();
    appendRow(label, control, minHeight, false);
    m_rows.back().isEdit = isEditControl(control);
    return control;
}

QWidget* CWndStackedCtrl::AddDeferredEdit(const QString& label, const ControlFactory& make, int minHeight)
{
    auto* standIn = new CDeferredEdit(make);
    const int id = m_firstCtrlID + GetCtrlCount();
    appendRow(label, standIn, minHeight, false);
    m_rows.back().isEdit = true;
    connect(standIn, &CDeferredEdit::built, this, [this, id](QWidget* edit) {
        const int index = rowIndexOf(id);
        if (index < 0)
            return;
        m_rows[index].control = edit;
        edit->setObjectName(QString::number(id));
        forwardCommands(edit, id);
        emit CtrlBuilt(id);
    });
    return standIn;
}

QWidget* CWndStackedCtrl::AddEdit(const QString& label, int minHeight)
{
    return AddCtrl(label, QStringLiteral("Edit"), minHeight);
}

QWidget* CWndStackedCtrl::AddStatic(const QString& label, int minHeight)
{
    return AddCtrl(label, QStringLiteral("Static"), minHeight);
}

QWidget* CWndStackedCtrl::AddComboBox(const QString& label, int minHeight)
{
    return AddCtrl(label, QStringLiteral("ComboBox"), minHeight);
}

QWidget* CWndStackedCtrl::appendRow(const QString& text, QWidget* control, int minHeight, bool heading)
{
    const QRect client = viewport()->rect();
    const int gap = m_rows.empty() ? 0 : GetBorderWidth();
    const int height = std::max({LabelHeight(text, client.width()), minHeight, MinimumRowHeight()});
    const int top = GetCtrlCount() * (height + gap);
    // The next layout gives the final places; until then the row sits below the others.
    auto* label = new QLabel(text, viewport());
    label->setWordWrap(true);
    if (heading && m_boldHeaderRows) {
        QFont bold = font();
        bold.setBold(true);
        label->setFont(bold);
    }
    const int labelWidth = control ? client.width() / 2 : client.width();
    label->setGeometry(0, top, labelWidth, height);
    label->show();
    if (control) {
        const int id = m_firstCtrlID + GetCtrlCount();
        control->setParent(viewport());
        control->setObjectName(QString::number(id));
        control->setGeometry(labelWidth, top, client.width() - labelWidth, height);
        forwardCommands(control, id);
        control->show();
    }
    m_rows.push_back({label, control, height, false, {}});

    int total = 0;
    for (const Row& row : m_rows)
        total += row.height + GetBorderWidth();
    updateDisplaySize(total);
    return control ? control : label;
}

void CWndStackedCtrl::forwardCommands(QWidget* control, int id)
{
    auto command = [this, id] { emit CtrlCommand(id); };
    if (auto* line = qobject_cast<QLineEdit*>(control))
        connect(line, &QLineEdit::textChanged, this, command);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        connect(combo, &QComboBox::currentIndexChanged, this, command);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        connect(button, &QAbstractButton::clicked, this, command);
    else if (auto* list = qobject_cast<QListWidget*>(control))
        connect(list, &QListWidget::currentRowChanged, this, command);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        connect(plain, &QPlainTextEdit::textChanged, this, command);
    else if (auto* slider = qobject_cast<QAbstractSlider*>(control))
        connect(slider, &QAbstractSlider::valueChanged, this, [this, id](int position) { emit CtrlHScroll(id, position); });
    else if (auto* date = qobject_cast<QDateTimeEdit*>(control))
        connect(date, &QDateTimeEdit::dateTimeChanged, this, [this, id] { emit CtrlDateTimeChanged(id); });
}

void CWndStackedCtrl::SetSplitPercent(float percent)
{
    if (percent < 0.0f || percent > 100.0f)
        return;
    m_labelShare = percent;
    layOut();
}

bool CWndStackedCtrl::SetFirstCtrlID(int id)
{
    if (!m_rows.empty())
        return false;
    m_firstCtrlID = id;
    return true;
}

int CWndStackedCtrl::rowIndexOf(int id) const
{
    const int index = id - m_firstCtrlID;
    return index >= 0 && index < GetCtrlCount() && m_rows[index].control ? index : -1;
}

QWidget* CWndStackedCtrl::GetCtrl(int id)
{
    const int index = rowIndexOf(id);
    if (index < 0)
        return nullptr;
    if (auto* standIn = qobject_cast<CDeferredEdit*>(m_rows[index].control))
        standIn->Build();
    return m_rows[index].control;
}

QWidget* CWndStackedCtrl::GetBuiltCtrl(int id) const
{
    const int index = rowIndexOf(id);
    QWidget* control = index < 0 ? nullptr : m_rows[index].control;
    return qobject_cast<CDeferredEdit*>(control) ? nullptr : control;
}

QLabel* CWndStackedCtrl::GetLabelOfCtrl(int id) const
{
    const int index = rowIndexOf(id);
    return index < 0 ? nullptr : m_rows[index].label;
}

int CWndStackedCtrl::GetRowHeight(int row) const
{
    return row >= 0 && row < GetCtrlCount() ? m_rows[row].height : 0;
}

bool CWndStackedCtrl::HasVerticalScrollBar() const
{
    const QScrollBar* bar = verticalScrollBar();
    switch (verticalScrollBarPolicy()) {
    case Qt::ScrollBarAlwaysOn: return true;
    case Qt::ScrollBarAlwaysOff: return false;
    default: return bar->maximum() > bar->minimum();
    }
}

int CWndStackedCtrl::ClearAllEdits()
{
    int cleared = 0;
    for (const Row& row : m_rows)
        if (row.isEdit && row.control) {
            clearEditControl(row.control);
            ++cleared;
        }
    return cleared;
}

void CWndStackedCtrl::EnableAll(bool enable)
{
    setEnabled(enable);
    for (const Row& row : m_rows) {
        row.label->setEnabled(enable);
        if (row.control)
            row.control->setEnabled(enable);
    }
}

void CWndStackedCtrl::RemoveAll()
{
    for (const Row& row : m_rows) {
        delete row.control;
        delete row.label;
    }
    m_rows.clear();
}

void CWndStackedCtrl::updateDisplaySize(int totalHeight)
{
    m_scroll.SetDisplaySize(viewport()->width(), totalHeight);
}

void CWndStackedCtrl::layOut()
{
    const int labelWidth = static_cast<int>(viewport()->width() * m_labelShare / 100.0f);
    setUpdatesEnabled(false);
    const int total = layOutRows(labelWidth);
    updateDisplaySize(total);
    setUpdatesEnabled(true);
    viewport()->update();
}

int CWndStackedCtrl::layOutRows(int labelWidth)
{
    const QRect client = viewport()->rect();
    if (client.width() < labelWidth || m_rows.empty())
        return 0;
    // Rows are placed where the present scroll position shows them, so a layout while scrolled
    // keeps them in step with the scroll bars.
    const QSize scrolled = m_scroll.GetScrollPosition();
    const int left = client.left() - scrolled.width();
    int y = client.top() - scrolled.height();
    int total = 0;
    for (Row& row : m_rows) {
        // Measured in the label's own font: the dialogs give it the application's font after adding it.
        row.height = std::max(row.height, measuredLabelHeight(row, row.control ? labelWidth - 1 : client.width()));
        if (!row.control) {
            row.label->setGeometry(left, y, client.width(), row.height);
        } else {
            row.label->setGeometry(left, y, labelWidth - 1, row.height);
            const int controlHeight = std::max(MinimumRowHeight(), row.control->height());
            row.control->setGeometry(left + labelWidth + 1, y, client.width() - labelWidth - 1, controlHeight);
        }
        y += row.height + GetBorderWidth();
        total += row.height + GetBorderWidth();
    }
    return total;
}

void CWndStackedCtrl::resizeEvent(QResizeEvent* event)
{
    m_scroll.OnSize(event->size().width(), event->size().height());
    layOut();
}

void CWndStackedCtrl::wheelEvent(QWheelEvent* event)
{
    if (m_scroll.OnMouseWheel(event->modifiers(), event->angleDelta().y(), event->position().toPoint()))
        event->accept();
    else
        event->ignore();
}

bool CWndStackedCtrl::focusNextPrevChild(bool next)
{
    const QWidget* focused = QApplication::focusWidget();
    const int count = GetCtrlCount();
    int current = -1;
    for (int i = 0; i < count; ++i)
        if (m_rows[i].control && focused && (m_rows[i].control == focused || m_rows[i].control->isAncestorOf(focused)))
            current = i;
    const int step = next ? 1 : -1;
    if (current >= 0 || next) {
        for (int i = current + step; i >= 0 && i < count; i += step) {
            QWidget* control = m_rows[i].control;
            if (control && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)) {
                control->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                // A deferred edit taking the focus is built and hands it on.
                control = m_rows[i].control;
                if (control->hasFocus() || control->isAncestorOf(QApplication::focusWidget()))
                    return true;
                break;
            }
        }
    }
    return QAbstractScrollArea::focusNextPrevChild(next);
}

} // namespace CustomUICtrls

#include "controls/CMFCPropertyGridProperty.h"

#include "controls/CMFCPropertyGridCtrl.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace CustomUICtrls {

namespace {

// The value column.
constexpr int ValueColumn = 1;

// The editor's text as a value of the given type; invalid when it is none.
QVariant propertyValueFromText(const QString& text, int type)
{
    const QLocale c = QLocale::c();
    bool ok = false;
    QVariant value;
    switch (type) {
    case QMetaType::Int:
    case QMetaType::Long:
        value = QVariant(c.toInt(text.trimmed(), &ok));
        break;
    case QMetaType::Short:
        value = QVariant::fromValue(c.toShort(text.trimmed(), &ok));
        break;
    case QMetaType::UInt:
    case QMetaType::ULong:
        value = QVariant(c.toUInt(text.trimmed(), &ok));
        break;
    case QMetaType::UShort:
        value = QVariant::fromValue(c.toUShort(text.trimmed(), &ok));
        break;
    case QMetaType::Double:
        value = QVariant(c.toDouble(text.trimmed(), &ok));
        break;
    case QMetaType::Float:
        value = QVariant(c.toFloat(text.trimmed(), &ok));
        break;
    default:
        return QVariant(text);
    }
    return ok ? value : QVariant();
}

} // namespace

CMFCPropertyGridProperty::CMFCPropertyGridProperty(const QString& name, quintptr data, bool isValueList)
    : m_data(data), m_isGroup(true), m_isValueList(isValueList)
{
    setText(0, name);
    UpdateFlags();
}

CMFCPropertyGridProperty::CMFCPropertyGridProperty(const QString& name, const QVariant& value,
                                                   const QString& description, quintptr data,
                                                   const QString& editMask, const QString& editTemplate,
                                                   const QString& validChars)
    : m_value(value)
    , m_originalValue(value)
    , m_description(description)
    , m_editMask(editMask)
    , m_editTemplate(editTemplate)
    , m_validChars(validChars)
    , m_data(data)
{
    setText(0, name);
    setToolTip(0, description);
    UpdateFlags();
}

CMFCPropertyGridProperty::~CMFCPropertyGridProperty() = default;

void CMFCPropertyGridProperty::SetValue(const QVariant& value)
{
    m_value = value;
    Redraw();
}

void CMFCPropertyGridProperty::ResetOriginalValue()
{
    m_modified = false;
    SetValue(m_originalValue);
}

bool CMFCPropertyGridProperty::AddSubItem(CMFCPropertyGridProperty* row)
{
    if (!row || !m_isGroup)
        return false;
    addChild(row);
    row->Init();
    row->UpdateFlags();
    row->Redraw();
    return true;
}

CMFCPropertyGridProperty* CMFCPropertyGridProperty::GetSubItem(int index) const
{
    return static_cast<CMFCPropertyGridProperty*>(child(index));
}

CMFCPropertyGridProperty* CMFCPropertyGridProperty::GetParent() const
{
    return static_cast<CMFCPropertyGridProperty*>(parent());
}

bool CMFCPropertyGridProperty::RemoveSubItem(CMFCPropertyGridProperty* row)
{
    const int index = row ? indexOfChild(row) : -1;
    if (index < 0)
        return false;
    if (CMFCPropertyGridCtrl* grid = GetGrid(); grid && grid->GetEditedProperty() == row)
        grid->EndEditItem(false);
    delete takeChild(index);
    return true;
}

bool CMFCPropertyGridProperty::AddOption(const QString& text, bool insertUnique)
{
    if (insertUnique && m_options.contains(text))
        return false;
    m_options.append(text);
    return true;
}

void CMFCPropertyGridProperty::RemoveAllOptions()
{
    m_options.clear();
}

void CMFCPropertyGridProperty::AllowEdit(bool allow)
{
    m_allowEdit = allow;
    UpdateFlags();
}

void CMFCPropertyGridProperty::Enable(bool enable)
{
    m_enabled = enable;
    UpdateFlags();
    Redraw();
}

void CMFCPropertyGridProperty::EnableSpinControl(bool enable, int minimum, int maximum)
{
    m_spin = enable;
    m_spinMin = minimum;
    m_spinMax = maximum;
}

void CMFCPropertyGridProperty::UpdateFlags()
{
    Qt::ItemFlags flags = Qt::ItemIsSelectable;
    if (m_enabled)
        flags |= Qt::ItemIsEnabled;
    if (m_enabled && m_allowEdit && HasValueField())
        flags |= Qt::ItemIsEditable;
    setFlags(flags);
}

CMFCPropertyGridCtrl* CMFCPropertyGridProperty::GetGrid() const
{
    return qobject_cast<CMFCPropertyGridCtrl*>(treeWidget());
}

void CMFCPropertyGridProperty::Redraw()
{
    // The delegate draws the value; a changed display role makes the view repaint the row.
    setData(ValueColumn, Qt::DisplayRole, HasValueField() ? FormatProperty() : QString());
}

QRect CMFCPropertyGridProperty::GetValueRect() const
{
    const CMFCPropertyGridCtrl* grid = GetGrid();
    return grid ? grid->visualItemRect(this).intersected(QRect(grid->header()->sectionViewportPosition(ValueColumn), 0,
                                                               grid->header()->sectionSize(ValueColumn), 1 << 24))
                : QRect();
}

QRect CMFCPropertyGridProperty::GetButtonRect() const
{
    const QRect value = GetValueRect();
    return QRect(value.right() - value.height() + 1, value.top(), value.height(), value.height());
}

QString CMFCPropertyGridProperty::FormatProperty()
{
    if (m_isValueList) {
        QStringList values;
        for (int i = 0; i < GetSubItemsCount(); ++i)
            values << GetSubItem(i)->FormatProperty();
        return values.join(QStringLiteral(", "));
    }
    switch (m_value.typeId()) {
    case QMetaType::Bool: {
        const CMFCPropertyGridCtrl* grid = GetGrid();
        return grid ? grid->GetBoolLabel(m_value.toBool()) : QString::number(m_value.toBool() ? 1 : 0);
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(m_value.toDouble(), 'g');
    default:
        return m_value.toString();
    }
}

void CMFCPropertyGridProperty::DrawValueText(QPainter* painter, const QRect& rect, const QString& text)
{
    const CMFCPropertyGridCtrl* grid = GetGrid();
    QFont font = grid ? grid->font() : painter->font();
    font.setBold(m_modified && grid && grid->IsMarkModifiedProperties());
    painter->save();
    painter->setFont(font);
    const QRect textRect = rect.adjusted(3, 0, -3, 0);
    const QFontMetrics metrics(font);
    const QString shown = metrics.elidedText(text, Qt::ElideRight, std::max(0, textRect.width()));
    m_valueIsTruncated = shown != text;
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    painter->restore();
}

void CMFCPropertyGridProperty::OnDrawValue(QPainter* painter, const QRect& rect)
{
    DrawValueText(painter, rect, FormatProperty());
}

QRect CMFCPropertyGridProperty::AdjustInPlaceEditRect(const QRect& rect) const
{
    return HasButton() ? rect.adjusted(0, 0, -rect.height(), 0) : rect;
}

QWidget* CMFCPropertyGridProperty::CreateInPlaceEdit(const QRect& rect, bool& defaultFormat)
{
    if (m_spin && (m_value.typeId() == QMetaType::Int || m_value.typeId() == QMetaType::Long)) {
        auto* spin = new QSpinBox(m_editParent);
        spin->setRange(m_spinMin, m_spinMax);
        spin->setValue(m_value.toInt());
        spin->setGeometry(rect);
        defaultFormat = false;
        return spin;
    }
    auto* edit = new QLineEdit(m_editParent);
    edit->setGeometry(rect);
    if (!m_editMask.isEmpty())
        edit->setInputMask(m_editMask);
    if (!m_validChars.isEmpty())
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[%1]*").arg(QRegularExpression::escape(m_validChars))), edit));
    edit->setText(FormatProperty());
    defaultFormat = true;
    return edit;
}

QWidget* CMFCPropertyGridProperty::CreateReadOnlyEdit(QWidget* parent, const QRect& rect, const QString& text)
{
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    edit->setGeometry(rect);
    edit->setText(text);
    return edit;
}

QWidget* CMFCPropertyGridProperty::CreateCombo(QWidget* parent, const QRect& rect)
{
    auto* combo = new QComboBox(parent);
    combo->setGeometry(rect);
    return combo;
}

bool CMFCPropertyGridProperty::OnEdit(const QPoint*)
{
    if (!m_allowEdit || !m_enabled || !HasValueField())
        return false;
    const QRect rect = AdjustInPlaceEditRect(m_editRect);
    if (!m_options.isEmpty()) {
        QWidget* widget = CreateCombo(m_editParent, rect);
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            combo->addItems(m_options);
            combo->setCurrentIndex(int(m_options.indexOf(FormatProperty())));
        }
        m_inPlace = widget;
    } else {
        bool defaultFormat = false;
        m_inPlace = CreateInPlaceEdit(rect, defaultFormat);
    }
    return m_inPlace != nullptr;
}

QWidget* CMFCPropertyGridProperty::BeginInPlaceEdit(QWidget* parent, const QRect& rect)
{
    m_editParent = parent;
    m_editRect = rect;
    if (OnEdit(nullptr))
        return m_inPlace;
    delete m_inPlace.data();
    m_inPlace = nullptr;
    return nullptr;
}

bool CMFCPropertyGridProperty::OnUpdateValue(QVariant& value) const
{
    if (auto* spin = qobject_cast<QSpinBox*>(m_inPlace.data())) {
        value = QVariant(spin->value());
        return true;
    }
    if (auto* combo = qobject_cast<QComboBox*>(m_inPlace.data())) {
        value = combo->currentIndex() < 0 ? m_value : propertyValueFromText(combo->currentText(), m_value.typeId());
        return value.isValid();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(m_inPlace.data())) {
        value = propertyValueFromText(edit->text(), m_value.typeId());
        return value.isValid();
    }
    return false;
}

bool CMFCPropertyGridProperty::OnClickValue(Qt::MouseButton, const QPoint&)
{
    return false;
}

bool CMFCPropertyGridProperty::OnDblClk(const QPoint&)
{
    return false;
}

void CMFCPropertyGridProperty::OnClickButton(const QPoint&) {}

bool CMFCPropertyGridProperty::PushChar(QChar)
{
    return false;
}

} // namespace CustomUICtrls

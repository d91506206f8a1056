#include "layoutui/CComboBoxExProp.h"

#include "controls/CMFCPropertyGridCtrl.h"
#include "platform/CImageList.h"

#include <QComboBox>

namespace PropertyPanels {

namespace {

// The indent of an option, in the drop-down's own item role.
constexpr int ComboIndentRole = Qt::UserRole + 1;

} // namespace

CComboBoxExProp::CComboBoxExProp(const QString& name, const QString& value, const QString& description,
                                 quintptr data, CImageList* imageList)
    : CMFCPropertyGridPropertyBase(name, QVariant(value), description, data), m_pImageList(imageList)
{
}

QWidget* CComboBoxExProp::CreateCombo(QWidget* parent, const QRect& rect)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::number(InPlaceControlId));
    combo->setGeometry(rect);
    combo->setMaxVisibleItems(std::max(1, (rect.height() + 400) / std::max(1, rect.height())));
    if (m_pImageList && m_pImageList->IsCreated())
        combo->setIconSize(m_pImageList->CellSize());
    return combo;
}

QWidget* CComboBoxExProp::CreateInPlaceEdit(const QRect& rect, bool& defaultFormat)
{
    QWidget* edit = CreateReadOnlyEdit(EditParent(), rect, FormatProperty());
    edit->setObjectName(QString::number(InPlaceControlId));
    defaultFormat = true;
    return edit;
}

bool CComboBoxExProp::OnEdit(const QPoint* point)
{
    if (!CMFCPropertyGridPropertyBase::OnEdit(point))
        return false;
    if (auto* combo = qobject_cast<QComboBox*>(GetInPlaceWidget())) {
        combo->clear();
        for (int i = 0; i < GetOptionCount(); ++i) {
            const QIcon icon = m_pImageList ? m_pImageList->Icon(m_arrImages[size_t(i)]) : QIcon();
            combo->addItem(icon, GetOption(i), m_arrItemData[size_t(i)]);
            combo->setItemData(i, m_arrIndents[size_t(i)], ComboIndentRole);
        }
        combo->setCurrentIndex(-1);
    }
    CustomUICtrls::CMFCPropertyGridCtrl* grid = GetGrid();
    return grid && grid->ValidateItemData(this);
}

quint32 CComboBoxExProp::GetSelItemData() const
{
    const auto* combo = qobject_cast<const QComboBox*>(GetInPlaceWidget());
    if (!combo || combo->currentIndex() < 0)
        return NoItemData;
    return combo->currentData().toUInt();
}

void CComboBoxExProp::RemoveAllOptions()
{
    CMFCPropertyGridPropertyBase::RemoveAllOptions();
    m_arrImages.clear();
    m_arrIndents.clear();
    m_arrItemData.clear();
}

bool CComboBoxExProp::AddOption(const QString& text, int image, int indent, quint32 itemData)
{
    if (!CMFCPropertyGridPropertyBase::AddOption(text, true))
        return false;
    m_arrImages.push_back(image);
    m_arrIndents.push_back(indent);
    m_arrItemData.push_back(itemData);
    return true;
}

} // namespace PropertyPanels

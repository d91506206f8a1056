#include "modules/audit/AuditColorButton.h"

#include "controls/CListCtrlEx.h"
#include "modules/audit/AuditModule.h"
#include "platform/ColorRef.h"

#include <QColorDialog>
#include <QPixmap>

namespace Audit {

AuditColorButton::AuditColorButton(QWidget* parent)
    : QPushButton(parent)
{
    SetColor(m_colour);
    connect(this, &QPushButton::clicked, this, [this] {
        if (const std::optional<quint32> chosen = Choose(this, m_colour))
            SetColor(*chosen);
    });
}

std::optional<quint32> AuditColorButton::Choose(QWidget* parent, quint32 colour)
{
    QColorDialog chooser(toQColor(colour), parent);
    if (AuditModule::RunModal(chooser) != QDialog::Accepted || !chooser.currentColor().isValid())
        return std::nullopt;
    return fromQColor(chooser.currentColor());
}

std::optional<AuditColorButton::RowColour> AuditColorButton::ChooseForRow(
    CustomUICtrls::CListCtrlEx& list, int fallbackRow, const std::function<quint32(quintptr data)>& colourOf)
{
    const int row = list.GetEditor() ? list.GetEditRow() : fallbackRow;
    const quintptr data = row < 0 ? 0 : list.GetItemData(row);
    if (!data)
        return std::nullopt;
    list.HideEditor(0);
    const std::optional<quint32> chosen = Choose(&list, colourOf(data));
    if (!chosen)
        return std::nullopt;
    return RowColour{row, data, *chosen};
}

void AuditColorButton::SetColor(quint32 colour)
{
    m_colour = colour;
    QPixmap swatch(16, 16);
    swatch.fill(toQColor(colour));
    setIcon(QIcon(swatch));
}

} // namespace Audit

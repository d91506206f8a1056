#pragma once

#include "controls/CMFCPropertyGridProperty.h"

namespace PropertyPanels {

// A row whose value is set by a dialog that a subclass opens in OnClickButton; the value is
// never typed in.
class CCustomDlgProp : public CustomUICtrls::CMFCPropertyGridProperty
{
public:
    CCustomDlgProp(const QString& name, const QVariant& value, const QString& description = {});

    QWidget* CreateInPlaceEdit(const QRect& rect, bool& defaultFormat) override;
    bool OnClickValue(Qt::MouseButton button, const QPoint& point) override;
    bool OnDblClk(const QPoint& point) override;
    bool HasButton() const override { return true; }
};

} // namespace PropertyPanels

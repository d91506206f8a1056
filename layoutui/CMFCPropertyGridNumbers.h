#pragma once

#include "controls/CMFCPropertyGridProperty.h"

namespace PropertyPanels {

// A number row in the fixed format of its value's type.
class CMFCPropertyGridNumbers : public CustomUICtrls::CMFCPropertyGridProperty
{
public:
    using CMFCPropertyGridProperty::CMFCPropertyGridProperty;

    QString FormatProperty() override;
};

} // namespace PropertyPanels

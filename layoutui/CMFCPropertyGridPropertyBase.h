#pragma once

#include "controls/CMFCPropertyGridProperty.h"

namespace PropertyPanels {

// A property row that gives access to its last sub-row: the groups whose rows get
// property descriptors as they are added.
class CMFCPropertyGridPropertyBase : public CustomUICtrls::CMFCPropertyGridProperty
{
public:
    using CMFCPropertyGridProperty::CMFCPropertyGridProperty;

    // Null for a row without sub-rows.
    CMFCPropertyGridProperty* GetLastSubItem() const;
};

} // namespace PropertyPanels

#pragma once

class CRuntimeClass;

namespace PropertyPanels {

// What an editable property row stands for: the property id, the variant type (a QMetaType
// id) its value must have, and the layout class that owns the property. A row's data points
// at its record; rows without one are shown only.
struct PropIdDescriptor
{
    int nPropId;
    int vtType;
    const CRuntimeClass* pClass;
};

// Records of ids 1 to 18, an empty record at 19; index is the id.
inline constexpr int PropIdDescriptorCount = 20;
extern const PropIdDescriptor PropIdDescriptors[PropIdDescriptorCount];

} // namespace PropertyPanels

#pragma once

#include "complib/CLangKeyText.h"

namespace vdml {

// An entry of the groups table: the group a device belongs to.
class CGroup : public CLangKeyText {
public:
    using CLangKeyText::CLangKeyText;

    const QString& GetGroupKey() const { return GetKey(); }
};

} // namespace vdml

#pragma once

#include "complib/CLangKeyText.h"

namespace vdml {

// An entry of the names table.
class CName : public CLangKeyText {
public:
    using CLangKeyText::CLangKeyText;
};

} // namespace vdml

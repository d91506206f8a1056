#pragma once

#include "complib/CLangKeyText.h"

namespace vdml {

// An entry of the descriptions table.
class CDescription : public CLangKeyText {
public:
    using CLangKeyText::CLangKeyText;

    const QString& GetDescriptionKey() const { return GetKey(); }
};

} // namespace vdml

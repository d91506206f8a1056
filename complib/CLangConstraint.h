#pragma once

#include "complib/CLangKeyText.h"

namespace vdml {

// An entry of the constraints table: the text of a hierarchy key.
class CLangConstraint : public CLangKeyText {
public:
    using CLangKeyText::CLangKeyText;

    const QString& GetConstraintKey() const { return GetKey(); }
};

} // namespace vdml

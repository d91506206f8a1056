#pragma once

#include "complib/CLangKeyText.h"

namespace vdml {

// An entry of the document-file table.
class CDocFile : public CLangKeyText {
public:
    using CLangKeyText::CLangKeyText;

    const QString& GetDocFilerKey() const { return GetKey(); }
};

} // namespace vdml

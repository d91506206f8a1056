#pragma once

#include "complib/CLangKeyText.h"

namespace vdml {

// An entry of the informations or infos table.
class CInformation : public CLangKeyText {
public:
    using CLangKeyText::CLangKeyText;

    const QString& GetInformationKey() const { return GetKey(); }
};

} // namespace vdml

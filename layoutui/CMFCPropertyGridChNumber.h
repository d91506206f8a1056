#pragma once

#include "layoutui/CMFCPropertyGridNumbers.h"

namespace PropertyPanels {

// A channel number; -1, no channel, shows nothing.
class CMFCPropertyGridChNumber : public CMFCPropertyGridNumbers
{
public:
    using CMFCPropertyGridNumbers::CMFCPropertyGridNumbers;

    QString FormatProperty() override;
};

} // namespace PropertyPanels

#pragma once

#include "plcalc/BElement.h"
#include "plcalc/PLBlockTemplateList.h"
#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"

#include <vector>

class CPicture;

namespace PerformanceLevelCalculation {

// The block of the standard PL model: it owns its elements.
class Bloque : public CObject, public PLBlockTemplateList<BElement>
{
    QENTAR_DECLARE_SERIAL(Bloque)

public:
    Bloque() = default;
    Bloque(const Bloque& source) = default;
    Bloque& operator=(const Bloque& source) = default;
    // The block data only; the elements stay.
    Bloque& operator=(const PLCommonBlockInterface& source);
    ~Bloque() override = default;

    bool operator==(const Bloque& other) const;

    // Appends the pictures of the elements that hold an image; returns how many.
    unsigned GetAllPictures(std::vector<CPicture*>& pictures);

    void Serialize(CArchive& ar) override { SerializeWithSize(ar); }

protected:
    // Returns the record's size in bytes.
    quint64 SerializeWithSize(CArchive& ar);
};

} // namespace PerformanceLevelCalculation

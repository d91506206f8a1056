#pragma once

#include <QString>

class CArchive;

namespace LayoutMatrixSpace {

// One OSSD of an input device: a separately switched output channel or detection field,
// known by its name.
class IOSSD
{
public:
    virtual void Rename(const QString& name) = 0;
    virtual QString GetName() const = 0;
    virtual void Serialize(CArchive& ar) = 0;
    virtual ~IOSSD() = default;
};

} // namespace LayoutMatrixSpace

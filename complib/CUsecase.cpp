#include "complib/CUsecase.h"

namespace vdml {

CUsecase::CUsecase(const CConstraints& constraints, const CFunction& function, eDeviceCategory category,
                   const QString& infoKey)
    : m_constraints(constraints), m_function(function), m_category(category), m_infoKey(infoKey)
{
}

} // namespace vdml

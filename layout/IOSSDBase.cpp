#include "layout/IOSSDBase.h"

#include "platform/CArchive.h"
#include "platform/Windows1252.h"

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(IOSSDBase, CObject, 1)

IOSSDBase::IOSSDBase(QByteArrayView name) : m_name(fromUtf8OrWindows1252(name)) {}

void IOSSDBase::Serialize(CArchive& ar)
{
    ar.SerializeClass(staticClass());
    ar.Exchange(m_name);
}

} // namespace LayoutMatrixSpace

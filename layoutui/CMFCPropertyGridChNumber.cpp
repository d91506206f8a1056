#include "layoutui/CMFCPropertyGridChNumber.h"

namespace PropertyPanels {

QString CMFCPropertyGridChNumber::FormatProperty()
{
    bool isNumber = false;
    if (GetValue().typeId() != QMetaType::QString && qint32(GetValue().toLongLong(&isNumber)) == -1 && isNumber)
        return {};
    return CMFCPropertyGridNumbers::FormatProperty();
}

} // namespace PropertyPanels

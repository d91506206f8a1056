#include "layoutui/CMFCPropertyGridNumbers.h"

namespace PropertyPanels {

QString CMFCPropertyGridNumbers::FormatProperty()
{
    if (IsValueList())
        return CMFCPropertyGridProperty::FormatProperty();
    const QVariant& value = GetValue();
    // Formatted in the C form whatever the user's locale.
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
        return QString::number(value.toLongLong());
    case QMetaType::Float:
        return QString::asprintf("%f", double(value.toFloat()));
    case QMetaType::Double:
        return QString::asprintf("%g", value.toDouble());
    case QMetaType::UChar: {
        const uchar byte = value.value<uchar>();
        return byte ? QString(QChar(byte)) : QString();
    }
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
        return QString::number(value.toULongLong());
    default:
        return QStringLiteral("*** error ***");
    }
}

} // namespace PropertyPanels

#pragma once

#include "layout/CLayoutTypedElement.h"

#include "ArchiveBytes.h"

#include <QStringList>

#include <memory>
#include <string>

namespace LayoutArchiveTest {

using namespace LayoutMatrixSpace;

inline QString rectText(const QRect& rect)
{
    return QStringLiteral("%1,%2,%3,%4").arg(rect.left()).arg(rect.top()).arg(rect.width()).arg(rect.height());
}

// Every field that the levels of CLayoutObject and CLayoutElement store, one line each, so
// that two elements compare with a readable difference.
inline QStringList elementFieldList(const CLayoutElement& element)
{
    return {QStringLiteral("box %1").arg(rectText(*element.GetRect())),
            QStringLiteral("visible %1").arg(element.IsVisible()),
            QStringLiteral("id %1").arg(element.GetId()),
            QStringLiteral("access point %1").arg(element.GetAccessPointId()),
            QStringLiteral("description %1").arg(element.GetDescription()),
            QStringLiteral("manufacturer description %1").arg(element.GetManufacturerDescription()),
            QStringLiteral("documentation %1").arg(element.GetDocumentation()),
            QStringLiteral("location %1").arg(element.GetLocationName()),
            QStringLiteral("reference %1").arg(element.GetProductRef()),
            QStringLiteral("manufacturer %1").arg(element.GetManufacturer()),
            QStringLiteral("type %1").arg(element.GetType()),
            QStringLiteral("state flags %1").arg(element.GetStateFlags()),
            QStringLiteral("angle %1").arg(element.GetAngle()),
            QStringLiteral("certificate %1").arg(element.GetCertificate())};
}

inline std::string elementFields(const CLayoutElement& element)
{
    return elementFieldList(element).join(QLatin1Char('\n')).toStdString();
}

// The element's fields and those of the typed element's level.
inline std::string typedElementFields(const CLayoutTypedElement& element)
{
    QStringList fields = elementFieldList(element);
    fields << QStringLiteral("label colour %1").arg(element.GetLabelColor(), 6, 16, QLatin1Char('0'))
           << QStringLiteral("picture box %1").arg(rectText(element.GetPictureRect()))
           << QStringLiteral("PLC %1 configured %2").arg(element.GetPLC()).arg(element.IsPLCConfig())
           << QStringLiteral("validated %1 drawing %2 software %3")
                  .arg(element.GetFuncvalidation())
                  .arg(element.GetDrawingValidation())
                  .arg(element.GetSoftValidation())
           << QStringLiteral("comments %1|%2|%3")
                  .arg(element.GetFuncValComment(), element.GetTestValComment(), element.GetTestOtherComment())
           << QStringLiteral("user code %1").arg(element.GetUserCode());
    for (const auto& test : element.GetValidationParams())
        fields << QStringLiteral("test %1 passed %2 type %3 %4|%5|%6")
                      .arg(test->GetTestNum())
                      .arg(test->GetPassed())
                      .arg(int(test->GetType()))
                      .arg(test->GetDescription(), test->GetMethod(), test->GetNote());
    for (const auto& [id, value] : element.GetPLCParams()->GetMap())
        fields << QStringLiteral("PLC parameter %1 %2").arg(id).arg(value);
    const QImage* picture = element.GetImage();
    fields << QStringLiteral("picture %1 generic %2")
                  .arg(picture ? QStringLiteral("%1x%2").arg(picture->width()).arg(picture->height())
                               : QStringLiteral("none"))
                  .arg(element.IsBitmapGeneric());
    return fields.join(QLatin1Char('\n')).toStdString();
}

// The object an archive holds, read as the document reads it: created by its class record.
template <class T>
std::unique_ptr<T> readElement(const QByteArray& bytes)
{
    return loadBytes(bytes, [](CArchive& ar) { return ar.ReadOwnedObject<T>(); });
}

inline QByteArray storedElement(const CObject& element)
{
    return storedBytes([&](CArchive& ar) { ar.WriteObject(&element); });
}

} // namespace LayoutArchiveTest

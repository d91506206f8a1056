#pragma once

#include "layout/CAccesoryList.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutTypedElement.h"
#include "layout/CParamData.h"
#include "platform/MfcCollections.h"
#include "serialization/ISerializableObject.h"

#include "ArchiveBytes.h"
#include "HexFixture.h"
#include "TestData.h"

#include <QStringList>
#include <QTemporaryDir>

#include <functional>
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

// The label colour and the picture box, which the levels below a labelled element store.
inline QStringList labelFieldList(const CLayoutElementWithLabel& element)
{
    return {QStringLiteral("label colour %1").arg(element.GetLabelColor(), 6, 16, QLatin1Char('0')),
            QStringLiteral("picture box %1").arg(rectText(element.GetPictureRect()))};
}

inline QStringList validationFieldList(const CValidableElement& element)
{
    QStringList fields{QStringLiteral("validated %1 drawing %2 software %3")
                           .arg(element.GetFuncvalidation())
                           .arg(element.GetDrawingValidation())
                           .arg(element.GetSoftValidation()),
                       QStringLiteral("comments %1|%2|%3")
                           .arg(element.GetFuncValComment(), element.GetTestValComment(), element.GetTestOtherComment())};
    for (const auto& test : element.GetValidationParams())
        fields << QStringLiteral("test %1 passed %2 type %3 %4|%5|%6")
                      .arg(test->GetTestNum())
                      .arg(test->GetPassed())
                      .arg(int(test->GetType()))
                      .arg(test->GetDescription(), test->GetMethod(), test->GetNote());
    return fields;
}

inline QStringList accessoryFieldList(const CAccesoryList& list)
{
    QStringList fields;
    for (const auto& record : list)
        fields << QStringLiteral("accessory %1 x%2 %3|%4|%5|%6|%7")
                      .arg(record->GetReference())
                      .arg(record->GetQuantity())
                      .arg(record->GetDescription(), record->GetManufacturer(), record->GetDocumentationURL(),
                           record->GetImageURLOrPath())
                      .arg(record->GetFamilyId());
    return fields;
}

inline QString subsystemsField(const CIdRefList& list)
{
    QStringList ids;
    for (long id : list.IdRefGetSet())
        ids << QString::number(id);
    return QStringLiteral("subsystems %1").arg(ids.join(QLatin1Char(',')));
}

// The input and output parameter descriptions of a PLC or a safety relay.
inline QStringList paramFieldList(const CParamData& data)
{
    QStringList fields;
    for (const auto selector : {CParamData::InputParams, CParamData::OutputParams}) {
        CParamData::ParamMap params;
        data.GetParamMap(selector, params);
        for (const auto& [id, description] : params)
            fields << QStringLiteral("parameter %1.%2 %3").arg(int(selector)).arg(id).arg(description);
    }
    return fields;
}

inline QString pictureField(const CElementImage& element)
{
    const QImage* picture = element.GetImage();
    return QStringLiteral("picture %1 generic %2")
        .arg(picture ? QStringLiteral("%1x%2").arg(picture->width()).arg(picture->height()) : QStringLiteral("none"))
        .arg(element.IsBitmapGeneric());
}

// The element's fields and those of the typed element's level.
inline std::string typedElementFields(const CLayoutTypedElement& element)
{
    QStringList fields = elementFieldList(element) + labelFieldList(element);
    fields << QStringLiteral("PLC %1 configured %2").arg(element.GetPLC()).arg(element.IsPLCConfig())
           << QStringLiteral("user code %1").arg(element.GetUserCode()) << validationFieldList(element);
    for (const auto& [id, value] : element.GetPLCParams()->GetMap())
        fields << QStringLiteral("PLC parameter %1 %2").arg(id).arg(value);
    fields << pictureField(element);
    return fields.join(QLatin1Char('\n')).toStdString();
}

// The values the fixture generators of tests/data/layout hold for the levels every element
// stores (make-plc-fixtures.py, element_level).
inline void fixtureElement(CLayoutElement& element, long id, elementDbTypes type, const char* description)
{
    element.SetType(type, nullptr);
    element.SetRect(QRect(100, 200, 60, 60));
    element.SetId(id);
    element.SetAccessPointId(2, 0);
    element.SetDescription(QString::fromUtf8(description));
    element.SetManufacturerDescription(QStringLiteral("Compact controller"));
    element.SetDocumentation(QStringLiteral("manual.pdf"));
    element.SetLocation(QStringLiteral("Cabinet 1"));
    element.SetReference(QStringLiteral("CPU-1"));
    element.SetManufacturer(QStringLiteral("ACME"));
    element.SetCertificate(QStringLiteral("TÜV"));
}

// The values the fixtures of make-plc-fixtures.py and make-element-fixtures.py hold for the
// levels every labelled element stores.
inline void fixtureLabelledElement(CLayoutElementWithLabel& element, long id, elementDbTypes type, const char* description)
{
    fixtureElement(element, id, type, description);
    element.SetLabelBkColor(0x0080FF00);
    element.SetPictureRect(QRect(105, 205, 50, 40));
}

inline void fixtureAccessory(CAccesoryList& list)
{
    auto record = std::make_unique<CProductGenericData>();
    record->SetQuantity(2);
    record->SetDescription(QStringLiteral("Power supply"));
    record->SetReference(QStringLiteral("PS-24"));
    record->SetManufacturer(QStringLiteral("ACME"));
    list.Add(std::move(record));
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

// A commented hex fixture of tests/data/layout.
inline QByteArray layoutFixture(const QString& name)
{
    return hexFixture(QStringLiteral("layout/") + name);
}

// The object the bytes hold is of class T and has the expected fields; a current record is
// stored again as read.
template <class T, class Fields>
void expectFixture(const QByteArray& bytes, const T& expected, Fields fields, bool current)
{
    const auto read = readElement<T>(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(fields(*read), fields(expected));
    if (current) {
        EXPECT_EQ(storedElement(*read), bytes);
    }
}

// Every copy of a record cut short fails with the archive's error when read.
inline void expectEveryTruncatedCopyFails(const QByteArray& bytes, const std::string& name,
                                          const std::function<void(CArchive&)>& read)
{
    ASSERT_FALSE(bytes.isEmpty()) << name;
    for (qsizetype size = 0; size < bytes.size(); ++size)
        EXPECT_NE(readFailure(bytes.left(size), read).cause, CArchiveException::none)
            << name << " cut to " << size << " bytes";
}

// Every copy of the fixtures (of elements or links) cut short fails with the archive's error.
// The object being read is destroyed by the archive; a leak shows in the sanitizer run.
inline void expectEveryTruncatedCopyFails(const QByteArray& bytes, const std::string& name)
{
    expectEveryTruncatedCopyFails(bytes, name, [](CArchive& ar) { ar.ReadOwnedObject<CLayoutObject>(); });
}

inline void expectEveryTruncatedCopyFails(const QStringList& files)
{
    for (const QString& file : files)
        expectEveryTruncatedCopyFails(layoutFixture(file), file.toStdString());
}

// An owner that holds layout objects as the project's XML does: each object is written with
// its class name and created by that name when read.
class LayoutOwner : public ISerializableObject
{
public:
    LayoutOwner() { RegisterISerializableObject(this, "Layout"); }
    int MapMembersOfClassToXML() override
    {
        MapMemberToXMLNode(&objects, "Objects");
        return 1;
    }

    CObList objects;
};

// The owner written as XML makes the golden file of that name in tests/data/layout.
inline void expectGoldenXml(LayoutOwner& owner, const QString& name)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("layout.xml"));
    ASSERT_EQ(owner.WriteXML(path), 1);
    EXPECT_EQ(fileBytes(path), fileBytes(testDataPath(QStringLiteral("layout/") + name)));
}

} // namespace LayoutArchiveTest

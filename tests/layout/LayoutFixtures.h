#pragma once

#include "TestData.h"
#include "serialization/ISerializableObject.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>

// The bytes of an archive fixture of tests/data/layout.
inline QByteArray layoutFixture(const char* name)
{
    const QByteArray bytes = fileBytes(testDataPath(QStringLiteral("layout/") + QLatin1String(name)));
    EXPECT_FALSE(bytes.isEmpty()) << name;
    return bytes;
}

// Each part stands in the text after the one before it.
inline void expectInOrder(const QString& text, std::initializer_list<const char*> parts)
{
    qsizetype position = 0;
    for (const char* part : parts) {
        position = text.indexOf(QLatin1String(part), position);
        EXPECT_GE(position, 0) << part << " in order in\n" << qPrintable(text);
    }
}

// A written file's text.
inline QString fileText(const QString& path)
{
    return QString::fromUtf8(fileBytes(path));
}

// A file whose one member "Item" is a record, for the XML form of records that are
// written only inside others.
template <class Record>
class RecordFile : public ISerializableObject
{
public:
    RecordFile() { RegisterISerializableObject(this, "RecordFile"); }
    int MapMembersOfClassToXML() override
    {
        MapMemberToXMLNode(&record, "Item");
        return 1;
    }

    Record record;
};

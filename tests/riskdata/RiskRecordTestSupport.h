#pragma once

#include "ArchiveBytes.h"
#include "HRNTestSupport.h"
#include "serialization/ISerializableXMLConfig.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Shared helpers of the tests of the hazard sub-records and the corrective measures.
namespace RiskRecordTest {

// The version word of project files 1.minor.
constexpr quint32 Version(quint16 minor)
{
    return 0x00010000u | minor;
}
constexpr quint32 CurrentVersion = Version(103);

// The bytes an object's archive form writes; version words are passed on when given.
template <class Object, class... VersionWord>
QByteArray store(Object& object, VersionWord... version)
{
    return storedBytes([&](CArchive& ar) { object.Serialize(ar, version...); });
}

// Reads the bytes, all of them, into object.
template <class Object, class... VersionWord>
void load(const QByteArray& bytes, Object& object, VersionWord... version)
{
    loadBytes(bytes, [&](CArchive& ar) {
        object.Serialize(ar, version...);
        return 0;
    });
}

// Writes an object as an XML file, its pictures beside it, and reads the file into another.
class XmlFile
{
public:
    XmlFile() { EXPECT_TRUE(ISerializableXMLConfig::SetDefaultPathForImages(dir.path())); }
    ~XmlFile() { ISerializableXMLConfig::SetDefaultPathForImages(QString()); }
    XmlFile(const XmlFile&) = delete;
    XmlFile& operator=(const XmlFile&) = delete;

    QString path() const { return dir.filePath(QStringLiteral("record.xml")); }
    template <class Object>
    bool roundTrip(Object& written, Object& read) const
    {
        return written.WriteXML(path()) == 1 && read.ReadXML(path()) == 1;
    }

private:
    QTemporaryDir dir;
};

} // namespace RiskRecordTest

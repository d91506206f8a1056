#pragma once

#include "services/IAppInterface.h"
#include "platform/CObject.h"
#include "serialization/ISerializableObject.h"
#include "serialization/XMLOwnedObjectMap.h"

#include <QString>

#include <map>
#include <memory>

namespace LayoutMatrixSpace {

// A template library kept as an XML file: a header and, per element type, one record of
// class Record that elements of the type get. Library is the concrete library class, which
// registers itself under its class name and declares its members with the helpers below.
template <class Library, class Record>
class CXMLRecordLibrary : public CObject, public ISerializableObject
{
public:
    using RecordMap = std::map<elementDbTypes, std::unique_ptr<Record>>;

    CXMLRecordLibrary(const CXMLRecordLibrary&) = delete;
    CXMLRecordLibrary& operator=(const CXMLRecordLibrary&) = delete;
    // A library read from a file takes the place of the one open before.
    CXMLRecordLibrary& operator=(CXMLRecordLibrary&&) = default;
    ~CXMLRecordLibrary() override = default;

    // 1 and the file's library, or 0 and this library unchanged: the file is read into a new
    // library, which this one becomes only when every part of it was read.
    int Open(const QString& path)
    {
        Library read;
        if (!read.ReadXML(path))
            return 0;
        static_cast<Library&>(*this) = std::move(read);
        return 1;
    }
    // Writes version 1.0; a failed write leaves an existing file as it was.
    int Save(const QString& path)
    {
        m_version = QString::fromLatin1(CurrentVersion);
        return WriteXML(path);
    }

    // A default record for the type; 0 when it has one.
    int Add(elementDbTypes type) { return m_records.try_emplace(type, std::make_unique<Record>()).second ? 1 : 0; }
    // Copies the record over the type's; 0 and nothing added when the type has none.
    int Set(elementDbTypes type, const Record& record)
    {
        Record* stored = findRecord(type);
        if (!stored)
            return 0;
        stored->Copy(record);
        return 1;
    }
    int Get(elementDbTypes type, Record& record) const
    {
        const Record* stored = findRecord(type);
        if (!stored)
            return 0;
        record.Copy(*stored);
        return 1;
    }
    const RecordMap& GetRecords() const { return m_records; }

    const QString& GetManufacturer() const { return m_manufacturer; }
    void SetManufacturer(const QString& text) { m_manufacturer = text; }
    const QString& GetLibraryName() const { return m_libraryName; }
    void SetLibraryName(const QString& text) { m_libraryName = text; }
    const QString& GetLanguage() const { return m_language; }
    void SetLanguage(const QString& text) { m_language = text; }

protected:
    static constexpr const char* CurrentVersion = "1.0";

    CXMLRecordLibrary() = default;

    Record* findRecord(elementDbTypes type) const
    {
        const auto found = m_records.find(type);
        return found == m_records.end() ? nullptr : found->second.get();
    }
    // The records and the header texts; the version stays.
    void clearRecordsAndHeader()
    {
        m_records.clear();
        m_manufacturer.clear();
        m_libraryName.clear();
        m_language.clear();
    }
    void mapHeaderToXML()
    {
        MapMemberToXMLNode(&m_libraryName, "LibraryName");
        MapMemberToXMLNode(&m_manufacturer, "ManufacturerLib");
        MapMemberToXMLNode(&m_version, "Version");
        MapMemberToXMLNode(&m_language, "Language");
    }
    // Each entry's object is created by its class name, which must be Record's.
    void mapRecordsToXML()
    {
        MapMemberToXMLNodeByFunction(&m_records, ownedObjectMapSerializer(m_records), "ElementDataMap");
    }

private:
    QString m_manufacturer;
    QString m_version = QString::fromLatin1(CurrentVersion);
    QString m_libraryName;
    QString m_language;
    RecordMap m_records;
};

} // namespace LayoutMatrixSpace

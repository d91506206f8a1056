#pragma once

#include "services/IAppInterface.h"
#include "layout/ValidationParam.h"
#include "serialization/NodeWriter.h"

#include <QString>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace LayoutMatrixSpace {

// A validation template library: for each element type the tests its elements must pass
// and whether the type takes part in automatic assignment. Only the test definitions are
// kept (number, type, name, method); results live in the elements.
class CXMLValidations
{
public:
    using TestsMap = std::map<elementDbTypes, ValidationParamList>;
    using SortedEntry = std::pair<elementDbTypes, const ValidationParamList*>;

    CXMLValidations() = default;
    explicit CXMLValidations(const QString& fileName);
    CXMLValidations(const CXMLValidations& other);
    CXMLValidations& operator=(const CXMLValidations& other);
    CXMLValidations(CXMLValidations&& other) noexcept = default;
    CXMLValidations& operator=(CXMLValidations&& other) noexcept = default;
    ~CXMLValidations() = default;

    // 1 and the file's content; 0 and the library unchanged when the file is not a library.
    int Open(const QString& path);
    // 1 once the whole file was written; a failed write keeps the previous file.
    int Save(const QString& path);

    // Empties everything but the version.
    void Clear();
    // Only inputs, outputs, PLCs, safety and auxiliary relays and I/O modules take tests.
    static int IsValidable(elementDbTypes type);
    // Appends a test of the database record; a new type starts not enabled.
    int Add(const MyDAODatabases::valdata& record);
    // An empty list for a validable type that has none yet.
    int Add(elementDbTypes type);
    // Replaces the type's tests by copies; an absent type is created only when asked.
    int Set(elementDbTypes type, const ValidationParamList& tests, int create);
    // Copies of the type's tests replace the output's; 0 and the output untouched without them.
    int Get(elementDbTypes type, ValidationParamList& tests) const;
    const ValidationParamList* Find(elementDbTypes type) const;
    const TestsMap* GetMap() const { return &m_tests; }
    // Empties the type's list; the empty list is not saved back as a type on the next load.
    int DeleteById(elementDbTypes type);
    unsigned GetCount() const { return unsigned(m_tests.size()); }
    unsigned GetCountById(elementDbTypes type) const;
    int GetMaxTestNumForId(elementDbTypes type) const;
    // Every type with its list, by the type's name in the user's language.
    std::vector<SortedEntry> GetSorted() const;
    // Numbers the type's tests 1, 2, 3 ... in list order; gives how many were numbered.
    unsigned NormalizeTestNumbers(elementDbTypes type);
    // Sort every list (or one) and renumber it; equal keys keep their order. The result is
    // the number of tests sorted.
    unsigned SortByParamDescription(int ascending);
    static unsigned SortByParamDescription(int ascending, ValidationParamList& tests);
    unsigned SortByParamType(int ascending);
    static unsigned SortByParamType(int ascending, ValidationParamList& tests);
    // A type without a flag is not enabled.
    int IsActive(elementDbTypes type) const;
    int SetActive(elementDbTypes type, int active);

    QString GetManufacturer() const { return m_header.manufacturer; }
    void SetManufacturer(const QString& text) { m_header.manufacturer = text; }
    QString GetLibraryName() const { return m_header.libraryName; }
    void SetLibraryName(const QString& text) { m_header.libraryName = text; }
    QString GetLanguage() const { return m_header.language; }
    void SetLanguage(const QString& text) { m_header.language = text; }
    QString GetVersion() const { return m_header.version; }
    QString GetFileName() const { return m_header.fileName; }

private:
    struct Header
    {
        QString manufacturer;
        QString version = QStringLiteral("1.0");
        QString libraryName;
        QString language;
        QString fileName;
    };

    void DeepCopy(const CXMLValidations& other);
    void DeleteValidations();
    // Header and data of a parsed file into this (empty) library; 0 when a required part is missing.
    int ParseXML(const XMLDocument& document);
    void ParseValidationDataNode(XMLNode* block);
    static bool parseInt(const XMLNode* node, int& value);
    // The whole file as the printer gives it.
    std::string PrintXML() const;
    void SaveValidations(NodeWriter& writer) const;
    static void SaveValidationList(NodeWriter& writer, const ValidationParamList& tests);
    template <class Sorter>
    unsigned sortEveryList(Sorter sort);

    Header m_header;
    TestsMap m_tests;
    std::map<elementDbTypes, bool> m_active;
};

} // namespace LayoutMatrixSpace

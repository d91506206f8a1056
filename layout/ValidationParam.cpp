#include "layout/ValidationParam.h"

#include "platform/ArchiveDomain.h"
#include "platform/CArchive.h"
#include "productdb/ESSDValParam.h"
#include "productdb/ValData.h"

#include <algorithm>

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(ValidationParam, CObject, VERSIONABLE_SCHEMA | 2)

namespace {
// Records of schema 1 end before the note.
constexpr quint32 SchemaWithNote = 2;
} // namespace

// The database may hold types this program does not know; they count as abnormal-operation tests.
ValidationParam::ValidationParam(const MyDAODatabases::valdata& record)
    : Type(record.TestType <= IOCheck ? record.TestType : quint8(Abnormal)), TestNum(record.TestNum),
      Description(record.Descripcion), Method(record.Comments)
{
}

ValidationParam::ValidationParam(const ESDCatalogData::ESSDValParam& catalogTest)
    : Type(catalogTest.TestType), TestNum(catalogTest.TestNum), Description(catalogTest.Description),
      Method(catalogTest.Method)
{
}

bool ValidationParam::operator==(const ValidationParam& other) const
{
    return TestNum == other.TestNum && Type == other.Type && Description == other.Description
        && Method == other.Method;
}

void ValidationParam::Serialize(CArchive& ar)
{
    ar.SerializeClass(staticClass());
    if (ar.IsStoring()) {
        Serialize_v1(ar);
        ar << Type << Note;
        return;
    }
    const quint32 schema = ar.GetObjectSchema();
    Serialize_v1(ar);
    ar >> Type;
    if (schema == SchemaWithNote)
        ar >> Note;
}

void ValidationParam::Serialize_v1(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << qint32(TestNum) << qint32(Passed) << Description << Method;
        return;
    }
    qint32 number = 0;
    ar >> number >> Passed >> Description >> Method;
    RequireStoredFlag(Passed, "validation test result");
    TestNum = number;
}

int ValidationParam::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&TestNum, "TestNum");
    MapMemberToXMLNode(&Passed, "Passed");
    MapMemberToXMLNode(&Description, "Description");
    MapMemberToXMLNode(&Method, "Method");
    MapMemberToXMLNode(&Type, "Type");
    MapMemberToXMLNode(&Note, "Note");
    return 1;
}

int CompareValidationLists(const ValidationParamList& first, const ValidationParamList& second)
{
    if (first.size() != second.size())
        return 0;
    for (size_t i = 0; i < first.size(); ++i) {
        if (!(*first[i] == *second[i]))
            return 0;
    }
    return 1;
}

void CopyValidationList(ValidationParamList& target, const ValidationParamList& source)
{
    // Freeing first would lose a list copied onto itself.
    if (&target == &source)
        return;
    FreeValidationParamList(target);
    target.reserve(source.size());
    for (const auto& test : source)
        target.push_back(std::make_unique<ValidationParam>(*test));
}

ValidationParamList UntestedCopies(const ValidationParamList& source)
{
    ValidationParamList copies;
    CopyValidationList(copies, source);
    for (const auto& test : copies)
        test->SetNote(QString());
    MarkTestsPassed(copies, 0);
    return copies;
}

void FreeValidationParamList(ValidationParamList& list)
{
    list.clear();
}

unsigned long CountPassedTests(const ValidationParamList& tests)
{
    return std::ranges::count_if(tests, [](const auto& test) { return test->GetPassed() != 0; });
}

int CountPassedOfType(const ValidationParamList& tests, ValidationParam::testType type, int* passed, int* total)
{
    int passedCount = 0;
    int totalCount = 0;
    for (const auto& test : tests) {
        if (test->GetType() != type)
            continue;
        ++totalCount;
        if (test->GetPassed())
            ++passedCount;
    }
    if (passed)
        *passed = passedCount;
    if (total)
        *total = totalCount;
    return passedCount == totalCount ? 1 : 0;
}

void MarkTestsPassed(ValidationParamList& tests, int passed)
{
    for (const auto& test : tests)
        test->SetPassed(passed);
}

} // namespace LayoutMatrixSpace

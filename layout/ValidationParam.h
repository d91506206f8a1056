#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/ISerializableObject.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace MyDAODatabases {
struct valdata;
}
namespace ESDCatalogData {
struct ESSDValParam;
}

namespace LayoutMatrixSpace {

// One validation test of an element, a template library or a link, with its result.
class ValidationParam : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(ValidationParam)

public:
    // The type is kept as read: a catalog may hand out values beyond these.
    enum testType : quint8 { Abnormal = 0, Normal = 1, IOCheck = 2 };

    ValidationParam() = default;
    ValidationParam(const ValidationParam& other) = default;
    ValidationParam& operator=(const ValidationParam& other) = default;
    explicit ValidationParam(const MyDAODatabases::valdata& record);
    explicit ValidationParam(const ESDCatalogData::ESSDValParam& catalogTest);
    ~ValidationParam() override = default;

    // Same test: number, type, description and method; the result and note do not count.
    bool operator==(const ValidationParam& other) const;

    int GetPassed() const { return Passed; }
    void SetPassed(int passed) { Passed = passed; }
    testType GetType() const { return testType(Type); }
    void SetType(testType type) { Type = type; }
    bool IsIOTest() const { return Type == IOCheck; }
    long GetTestNum() const { return TestNum; }
    void SetTestNum(long number) { TestNum = number; }
    const QString& GetDescription() const { return Description; }
    void SetDescription(const QString& text) { Description = text; }
    const QString& GetMethod() const { return Method; }
    void SetMethod(const QString& text) { Method = text; }
    const QString& GetNote() const { return Note; }
    void SetNote(const QString& text) { Note = text; }

    // Class tag with schema, number, result, description, method, type and (schema 2) note.
    void Serialize(CArchive& ar) override;
    // The form of version-1 lists: number, result, description and method, no class tag.
    void Serialize_v1(CArchive& ar);
    int MapMembersOfClassToXML() override;

private:
    int Passed = 0;
    quint8 Type = Abnormal;
    long TestNum = 0;
    QString Description;
    QString Method;
    QString Note;
};

// A test list in list order; it owns its tests and holds no null entries. Its XML form is
// that of a typed object list.
class ValidationParamList : public std::vector<std::unique_ptr<ValidationParam>>
{
public:
    using XMLTypedObjectList = void;
    using vector::vector;
};

// 1 when both lists hold equal tests in the same order, else 0.
int CompareValidationLists(const ValidationParamList& first, const ValidationParamList& second);
// Replaces the target's tests by copies of the source's, results and notes included.
void CopyValidationList(ValidationParamList& target, const ValidationParamList& source);
// Copies of the tests for an element that has not run them: not passed and without notes,
// since the results and notes of the source belong to the element that ran them.
ValidationParamList UntestedCopies(const ValidationParamList& source);
void FreeValidationParamList(ValidationParamList& list);
unsigned long CountPassedTests(const ValidationParamList& tests);
// Passed and total tests of the type through the non-null pointers; 1 when all of them passed.
int CountPassedOfType(const ValidationParamList& tests, ValidationParam::testType type, int* passed, int* total);
void MarkTestsPassed(ValidationParamList& tests, int passed);

} // namespace LayoutMatrixSpace

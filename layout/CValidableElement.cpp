#include "layout/CValidableElement.h"

#include "platform/ArchiveDomain.h"
#include "platform/CArchive.h"
#include "serialization/ISerializableObject.h"

#include <algorithm>

namespace LayoutMatrixSpace {

namespace {

constexpr quint8 PlainListVersion = 1;
constexpr quint8 TaggedListVersion = 2;

// The smallest test form: its number, its result and two empty texts.
constexpr quint64 SmallestTestForm = 4 + 4 + 1 + 1;

} // namespace

CValidableElement::CValidableElement(const CValidableElement& other)
{
    *this = other;
}

CValidableElement& CValidableElement::operator=(const CValidableElement& other)
{
    if (this == &other)
        return *this;
    Replace(&other.ValidationParams);
    FuncValidation = other.FuncValidation;
    DrawingValidation = other.DrawingValidation;
    SoftValidation = other.SoftValidation;
    FuncValComment = other.FuncValComment;
    TestValComment = other.TestValComment;
    TestOtherComment = other.TestOtherComment;
    return *this;
}

unsigned CValidableElement::ValidateAll()
{
    FuncValidation = DrawingValidation = SoftValidation = 1;
    MarkTestsPassed(ValidationParams, 1);
    return unsigned(ValidationParams.size());
}

void CValidableElement::ResetValidation()
{
    FuncValidation = DrawingValidation = SoftValidation = 0;
    FuncValComment.clear();
    TestValComment.clear();
    TestOtherComment.clear();
    MarkTestsPassed(ValidationParams, 0);
}

void CValidableElement::ClearValidationParams()
{
    FreeValidationParamList(ValidationParams);
}

int CValidableElement::Replace(const ValidationParamList* tests)
{
    ResetValidation();
    if (tests)
        CopyValidationList(ValidationParams, *tests);
    else
        FreeValidationParamList(ValidationParams);
    return int(ValidationParams.size());
}

int CValidableElement::Replace(const ESDCatalogData::ESSDValParamList* catalogTests)
{
    ResetValidation();
    FreeValidationParamList(ValidationParams);
    AddValidations(catalogTests);
    return int(ValidationParams.size());
}

int CValidableElement::AddValidations(const ESDCatalogData::ESSDValParamList* catalogTests)
{
    if (!catalogTests)
        return 0;
    int appended = 0;
    for (const auto& catalogTest : *catalogTests) {
        if (!catalogTest)
            continue;
        ValidationParams.push_back(std::make_unique<ValidationParam>(*catalogTest));
        ++appended;
    }
    return appended;
}

long CValidableElement::Renumerate()
{
    long number = 0;
    for (auto& test : ValidationParams)
        test->SetTestNum(++number);
    return number;
}

long CValidableElement::GetMaxValidationParamTestNum() const
{
    long highest = 0;
    for (const auto& test : ValidationParams)
        highest = std::max(highest, test->GetTestNum());
    return highest;
}

unsigned long CValidableElement::GetCountOfPassedTest() const
{
    return CountPassedTests(ValidationParams);
}

unsigned long CValidableElement::GetCountOfFailedTest() const
{
    return ValidationParams.size() - GetCountOfPassedTest();
}

int CValidableElement::GetCountOfType(ValidationParam::testType type) const
{
    return int(std::ranges::count_if(ValidationParams, [type](const auto& test) { return test->GetType() == type; }));
}

int CValidableElement::GetPassedOfType(ValidationParam::testType type, int* passed, int* total) const
{
    return CountPassedOfType(ValidationParams, type, passed, total);
}

int CValidableElement::HasValTestCompleted() const
{
    return CountPassedTests(ValidationParams) == ValidationParams.size() ? 1 : 0;
}

int CValidableElement::AllTestAndValidationsCompleted(validationMode mode) const
{
    if (mode != StepByStep)
        return FuncValidation;
    return SoftValidation && HasValTestCompleted() && DrawingValidation ? 1 : 0;
}

void CValidableElement::SerializeValidationParams(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << TaggedListVersion << qint32(ValidationParams.size());
        for (const auto& test : ValidationParams)
            test->Serialize(ar);
        return;
    }
    FreeValidationParamList(ValidationParams);
    quint8 version = 0;
    qint32 count = 0;
    ar >> version >> count;
    if (version != PlainListVersion && version != TaggedListVersion)
        return;
    ar.RequireRoomFor(count, SmallestTestForm);
    // A short or damaged file ends in the archive's exception with the tests read so far.
    ValidationParam record;
    for (qint32 i = 0; i < count; ++i) {
        if (version == PlainListVersion)
            record.Serialize_v1(ar);
        else
            record.Serialize(ar);
        ValidationParams.push_back(std::make_unique<ValidationParam>(record));
    }
}

void CValidableElement::SerializeValidationMembers(CArchive& ar)
{
    ar.Exchange(FuncValidation);
    ar.Exchange(DrawingValidation);
    ar.Exchange(SoftValidation);
    if (ar.IsLoading()) {
        RequireStoredFlag(FuncValidation, "element validated flag");
        RequireStoredFlag(DrawingValidation, "element drawing validated flag");
        RequireStoredFlag(SoftValidation, "element software validated flag");
    }
    ar.Exchange(FuncValComment);
    ar.Exchange(TestValComment);
    ar.Exchange(TestOtherComment);
}

void CValidableElement::MapTestValidationsToXML(ISerializableObject& owner)
{
    owner.MapMemberToXMLNode(&ValidationParams, "TestValidations");
}

void CValidableElement::MapValidationFlagsToXML(ISerializableObject& owner)
{
    owner.MapMemberToXMLNode(&FuncValidation, "Validated");
    owner.MapMemberToXMLNode(&DrawingValidation, "DrawValidation");
    owner.MapMemberToXMLNode(&SoftValidation, "SoftValidation");
    owner.MapMemberToXMLNode(&FuncValComment, "ValComment");
    owner.MapMemberToXMLNode(&TestValComment, "TestValComment");
    owner.MapMemberToXMLNode(&TestOtherComment, "TestOtherComments");
}

} // namespace LayoutMatrixSpace

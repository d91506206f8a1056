#include "ValidationTestSupport.h"

#include "ArchiveBytes.h"
#include "serialization/ISerializableObject.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ValidationTest;
using LayoutMatrixSpace::CValidableElement;
using ESDCatalogData::ESSDValParam;
using ESDCatalogData::ESSDValParamList;

namespace {

constexpr auto Fast = CValidableElement::FastMethod;
constexpr auto StepByStep = CValidableElement::StepByStep;

CValidableElement elementWith(ValidationParamList tests)
{
    CValidableElement element;
    element.GetValidationParams() = std::move(tests);
    return element;
}

ValidationParamList testsPassed(std::initializer_list<std::pair<ValidationParam::testType, int>> results)
{
    ValidationParamList list;
    long number = 0;
    for (const auto& [type, passed] : results)
        list.push_back(makeTest(++number, type, "t", passed));
    return list;
}

TEST(CValidableElement, CountsAndCompletion)
{
    using T = ValidationParam;
    struct Row
    {
        const char* name;
        ValidationParamList tests;
        int func, drawing, soft;
        unsigned long passed, failed;
        int normalPassed, normalTotal, normalComplete;
        int completed, completedFast, completedStepByStep;
    };
    Row rows[] = {
        {"no tests, no flags", {}, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0},
        {"no tests, drawing and software", {}, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 1},
        {"no tests, drawing only", {}, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0},
        {"failed abnormal test", testsPassed({{T::Abnormal, 0}, {T::Normal, 1}}), 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0},
        {"failed normal test", testsPassed({{T::Normal, 0}, {T::Normal, 1}, {T::IOCheck, 1}}), 0, 1, 1, 2, 1, 1, 2, 0, 0, 0, 0},
        {"all passed", testsPassed({{T::Normal, 1}, {T::IOCheck, 1}}), 0, 1, 1, 2, 0, 1, 1, 1, 1, 0, 1},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        CValidableElement element = elementWith(std::move(row.tests));
        element.SetFuncValidation(row.func);
        element.SetDrawingValidation(row.drawing);
        element.SetSoftValidation(row.soft);
        EXPECT_EQ(element.GetCountOfPassedTest(), row.passed);
        EXPECT_EQ(element.GetCountOfFailedTest(), row.failed);
        int passed = -1, total = -1;
        EXPECT_EQ(element.GetPassedOfType(T::Normal, &passed, &total), row.normalComplete);
        EXPECT_EQ(passed, row.normalPassed);
        EXPECT_EQ(total, row.normalTotal);
        EXPECT_EQ(element.GetPassedOfType(T::Normal, nullptr, nullptr), row.normalComplete);
        EXPECT_EQ(element.GetCountOfType(T::Normal), row.normalTotal);
        EXPECT_EQ(element.HasValTestCompleted(), row.completed);
        EXPECT_EQ(element.AllTestAndValidationsCompleted(Fast), row.completedFast);
        EXPECT_EQ(element.AllTestAndValidationsCompleted(CValidableElement::validationMode(7)), row.completedFast);
        EXPECT_EQ(element.AllTestAndValidationsCompleted(StepByStep), row.completedStepByStep);
    }
}

TEST(CValidableElement, ValidateAllThenResetKeepsTheTests)
{
    CValidableElement element = elementWith(threeTests());
    element.SetFuncValComment(QStringLiteral("ok"));
    element.SetTestValComment(QStringLiteral("tests"));
    element.SetTestOtherComment(QStringLiteral("other"));
    EXPECT_EQ(element.ValidateAll(), 3u);
    EXPECT_EQ(element.GetCountOfPassedTest(), 3u);
    EXPECT_EQ(element.AllTestAndValidationsCompleted(StepByStep), 1);

    element.ResetValidation();
    EXPECT_EQ(element.GetValidationParams().size(), 3u);
    EXPECT_EQ(element.GetCountOfFailedTest(), 3u);
    EXPECT_EQ(element.GetFuncvalidation() + element.GetDrawingValidation() + element.GetSoftValidation(), 0);
    EXPECT_TRUE(element.GetFuncValComment().isEmpty());
    EXPECT_TRUE(element.GetTestValComment().isEmpty());
    EXPECT_TRUE(element.GetTestOtherComment().isEmpty());
    EXPECT_EQ(element.GetValidationParams()[0]->GetNote(), QStringLiteral("door jammed")) << "notes are the tests'";

    element.SetSoftValidation(1);
    element.ClearValidationParams();
    EXPECT_TRUE(element.GetValidationParams().empty());
    EXPECT_EQ(element.GetSoftValidation(), 1);
}

TEST(CValidableElement, ReplaceAndAddTests)
{
    const ValidationParamList source = threeTests();
    CValidableElement element = elementWith(testsPassed({{ValidationParam::Normal, 1}}));
    element.SetFuncValidation(1);
    element.SetTestValComment(QStringLiteral("old"));
    EXPECT_EQ(element.Replace(&source), 3);
    EXPECT_TRUE(sameLists(element.GetValidationParams(), source)) << "results and notes come along";
    EXPECT_EQ(element.GetFuncvalidation(), 0);
    EXPECT_TRUE(element.GetTestValComment().isEmpty());
    EXPECT_EQ(element.Replace(static_cast<const ValidationParamList*>(nullptr)), 0);
    EXPECT_TRUE(element.GetValidationParams().empty());

    ESSDValParamList catalog;
    catalog.push_back(std::make_unique<ESSDValParam>(ESSDValParam{9, 4, QStringLiteral("Mute"), QStringLiteral("Walk")}));
    catalog.push_back(nullptr);
    catalog.push_back(std::make_unique<ESSDValParam>(ESSDValParam{1, 6, QStringLiteral("Stop"), QStringLiteral("Press")}));
    element.Replace(&source);
    element.SetSoftValidation(1);
    EXPECT_EQ(element.AddValidations(&catalog), 2);
    EXPECT_EQ(element.GetValidationParams().size(), 5u);
    EXPECT_EQ(element.GetSoftValidation(), 1);
    EXPECT_EQ(element.GetValidationParams()[3]->GetDescription(), QStringLiteral("Mute"));
    EXPECT_EQ(element.AddValidations(nullptr), 0);
    const ESSDValParamList emptyCatalog;
    EXPECT_EQ(element.AddValidations(&emptyCatalog), 0);

    EXPECT_EQ(element.Replace(&catalog), 2);
    EXPECT_EQ(element.GetSoftValidation(), 0);
    EXPECT_EQ(int(element.GetValidationParams()[0]->GetType()), 9);
    EXPECT_EQ(element.GetValidationParams()[1]->GetTestNum(), 6);
}

TEST(CValidableElement, RenumberingAndHighestNumber)
{
    CValidableElement element;
    EXPECT_EQ(element.GetMaxValidationParamTestNum(), 0);
    EXPECT_EQ(element.Renumerate(), 0);
    element.GetValidationParams() = threeTests();
    EXPECT_EQ(element.GetMaxValidationParamTestNum(), 9);
    EXPECT_EQ(element.Renumerate(), 3);
    std::vector<long> numbers;
    for (const auto& test : element.GetValidationParams())
        numbers.push_back(test->GetTestNum());
    EXPECT_EQ(numbers, (std::vector<long>{1, 2, 3}));
    EXPECT_EQ(element.GetValidationParams()[0]->GetDescription(), QStringLiteral("Open the door while running"));
}

TEST(CValidableElement, CopiesAreDeep)
{
    CValidableElement source = elementWith(threeTests());
    source.SetDrawingValidation(1);
    source.GetFuncValComment() = QStringLiteral("checked");
    CValidableElement copy(source);
    CValidableElement assigned = elementWith(testsPassed({{ValidationParam::Normal, 1}}));
    assigned.DeepCopy(source);
    for (const CValidableElement* target : {&copy, &assigned}) {
        EXPECT_TRUE(sameLists(target->GetValidationParams(), source.GetValidationParams()));
        EXPECT_NE(target->GetValidationParams()[0].get(), source.GetValidationParams()[0].get());
        EXPECT_EQ(target->GetDrawingValidation(), 1);
        EXPECT_EQ(target->GetFuncValComment(), QStringLiteral("checked"));
    }
    assigned = assigned;
    EXPECT_EQ(assigned.GetValidationParams().size(), 3u);
}

// ---- archive forms

const QByteArray TestClassTag = hexBytes("ffff 0200 0f00") + QByteArray("ValidationParam");

template <class Operation>
CValidableElement readParams(const QByteArray& bytes, Operation read)
{
    CValidableElement element = elementWith(threeTests());
    loadBytes(bytes, [&](CArchive& ar) {
        read(element, ar);
        return 0;
    });
    return element;
}

TEST(CValidableElement, MembersForm)
{
    CValidableElement element;
    element.SetFuncValidation(1);
    element.SetSoftValidation(1);
    element.SetTestOtherComment(QStringLiteral("A"));
    const QByteArray bytes = hexBytes("01000000 00000000 01000000 fffeff00 fffeff00 fffeff01 4100");
    EXPECT_EQ(storedBytes([&](CArchive& ar) { element.SerializeValidationMembers(ar); }), bytes);
    const CValidableElement read = readParams(bytes, [](CValidableElement& e, CArchive& ar) { e.SerializeValidationMembers(ar); });
    EXPECT_EQ(read.GetFuncvalidation(), 1);
    EXPECT_EQ(read.GetDrawingValidation(), 0);
    EXPECT_EQ(read.GetSoftValidation(), 1);
    EXPECT_EQ(read.GetTestOtherComment(), QStringLiteral("A"));
}

TEST(CValidableElement, ListsAreWrittenAsVersionTwo)
{
    CValidableElement element;
    element.GetValidationParams().push_back(makeTest(1, ValidationParam::IOCheck, "A", 1, "N"));
    element.GetValidationParams().push_back(makeTest(2, ValidationParam::Normal, "B"));
    const QByteArray bytes = hexBytes("02 02000000") + TestClassTag
                           + hexBytes("01000000 01000000 fffeff01 4100 fffeff07 620079002000680061006e006400 02 fffeff01 4e00"
                                      "0180 02000000 00000000 fffeff01 4200 fffeff07 620079002000680061006e006400 01 fffeff00");
    EXPECT_EQ(storedBytes([&](CArchive& ar) { element.SerializeValidationParams(ar); }), bytes);
    const CValidableElement read = readParams(bytes, [](CValidableElement& e, CArchive& ar) { e.SerializeValidationParams(ar); });
    EXPECT_TRUE(sameLists(read.GetValidationParams(), element.GetValidationParams()));
}

TEST(CValidableElement, VersionOneListsHaveNoTypesOrNotes)
{
    // Three untagged records: number, result, description (one of them in the 8-bit form), method.
    const QByteArray bytes = hexBytes("01 03000000"
                                      "05000000 01000000 fffeff01 4100 fffeff00"
                                      "09000000 00000000 01 42 fffeff01 4d00"
                                      "02000000 01000000 fffeff01 4300 fffeff00");
    const CValidableElement read = readParams(bytes, [](CValidableElement& e, CArchive& ar) { e.SerializeValidationParams(ar); });
    const ValidationParamList& tests = read.GetValidationParams();
    ASSERT_EQ(tests.size(), 3u);
    EXPECT_EQ(tests[1]->GetTestNum(), 9);
    EXPECT_EQ(tests[1]->GetDescription(), QStringLiteral("B"));
    EXPECT_EQ(tests[1]->GetMethod(), QStringLiteral("M"));
    EXPECT_EQ(read.GetCountOfPassedTest(), 2u);
    for (const auto& test : tests) {
        EXPECT_EQ(test->GetType(), ValidationParam::Abnormal);
        EXPECT_TRUE(test->GetNote().isEmpty());
    }
}

TEST(CValidableElement, UnknownVersionsAndEmptyCountsLeaveNoTests)
{
    for (const char* hex : {"03 01000000", "00 00000000", "02 00000000", "02 ffffffff", "01 00000080"}) {
        SCOPED_TRACE(hex);
        const CValidableElement read = readParams(hexBytes(hex), [](CValidableElement& e, CArchive& ar) { e.SerializeValidationParams(ar); });
        EXPECT_TRUE(read.GetValidationParams().empty());
    }
}

TEST(CValidableElement, DamagedListsFailWithTheArchiveException)
{
    CValidableElement two;
    two.GetValidationParams() = testsPassed({{ValidationParam::Normal, 1}, {ValidationParam::IOCheck, 0}});
    const QByteArray whole = storedBytes([&](CArchive& ar) { two.SerializeValidationParams(ar); });
    struct Row
    {
        const char* name;
        QByteArray bytes;
        size_t testsLeft;
    };
    const Row rows[] = {
        {"second record cut short", whole.left(whole.size() - 2), 1},
        {"count beyond the bytes left", hexBytes("02 ffffff7f") + whole.mid(5), 0},
        {"count without records", hexBytes("01 02000000"), 0},
        {"unknown class", hexBytes("02 01000000 ffff 0200 0500") + QByteArray("Other"), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CValidableElement element = elementWith(threeTests());
        const auto cause = failureCause([&] {
            QByteArray data = row.bytes;
            QBuffer buffer(&data);
            buffer.open(QIODevice::ReadOnly);
            CArchive ar(&buffer, CArchive::load);
            element.SerializeValidationParams(ar);
        });
        EXPECT_NE(cause, CArchiveException::none);
        EXPECT_EQ(element.GetValidationParams().size(), row.testsLeft);
    }
}

// ---- XML members, as the owning elements map them

class ValidatedElement : public ISerializableObject, public CValidableElement
{
public:
    ValidatedElement() { RegisterISerializableObject(this, "Element"); }
    int MapMembersOfClassToXML() override
    {
        MapValidationFlagsToXML(*this);
        MapTestValidationsToXML(*this);
        return 1;
    }
};

TEST(CValidableElement, XmlMembersRoundTrip)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("element.xml"));
    ValidatedElement written;
    written.GetValidationParams() = threeTests();
    written.SetFuncValidation(1);
    written.SetFuncValComment(QStringLiteral("fine"));
    written.SetTestOtherComment(QStringLiteral("none"));
    ASSERT_EQ(written.WriteXML(path), 1);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    qsizetype position = 0;
    for (const char* part : {"<Validated>", "<DrawValidation>", "<SoftValidation>", "<ValComment>", "<TestValComment",
                             "<TestOtherComments>", "<TestValidations>", "<CObject Class=\"ValidationParam\"", "<TestNum>",
                             "<Passed>", "<Description>", "<Method>", "<Type>", "<Note>"}) {
        position = text.indexOf(QLatin1String(part), position);
        EXPECT_GE(position, 0) << part << " in order in\n" << qPrintable(text);
    }

    ValidatedElement read;
    ASSERT_EQ(read.ReadXML(path), 1);
    EXPECT_TRUE(sameLists(read.GetValidationParams(), written.GetValidationParams()));
    EXPECT_EQ(read.GetFuncvalidation(), 1);
    EXPECT_EQ(read.GetFuncValComment(), QStringLiteral("fine"));
    EXPECT_EQ(read.GetTestOtherComment(), QStringLiteral("none"));
}

} // namespace

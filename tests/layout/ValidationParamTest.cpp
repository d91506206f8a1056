#include "ValidationTestSupport.h"

#include "ArchiveBytes.h"
#include "productdb/ESSDValParam.h"
#include "productdb/ValData.h"

#include <gtest/gtest.h>

using namespace ValidationTest;
using LayoutMatrixSpace::CompareValidationLists;
using LayoutMatrixSpace::CopyValidationList;
using LayoutMatrixSpace::CValidableElement;

namespace {

TEST(ValidationParam, DatabaseRecordsKnowThreeTypesCatalogTestsKeepTheirs)
{
    struct Row
    {
        quint8 storedType;
        int fromDatabase;
        int fromCatalog;
    };
    for (const Row& row : {Row{0, 0, 0}, Row{1, 1, 1}, Row{2, 2, 2}, Row{7, 0, 7}}) {
        SCOPED_TRACE(row.storedType);
        const MyDAODatabases::valdata record{12, 4, row.storedType, QStringLiteral("Stop"), QStringLiteral("Press")};
        const ValidationParam fromRecord(record);
        EXPECT_EQ(int(fromRecord.GetType()), row.fromDatabase);
        EXPECT_EQ(fromRecord.GetTestNum(), 4);
        EXPECT_EQ(fromRecord.GetDescription(), QStringLiteral("Stop"));
        EXPECT_EQ(fromRecord.GetMethod(), QStringLiteral("Press"));
        EXPECT_EQ(fromRecord.GetPassed(), 0);

        const ESDCatalogData::ESSDValParam catalogTest{row.storedType, 8, QStringLiteral("Mute"), QStringLiteral("Walk")};
        const ValidationParam fromCatalog(catalogTest);
        EXPECT_EQ(int(fromCatalog.GetType()), row.fromCatalog);
        EXPECT_EQ(fromCatalog.GetTestNum(), 8);
        EXPECT_EQ(fromCatalog.GetMethod(), QStringLiteral("Walk"));
        EXPECT_TRUE(fromCatalog.GetNote().isEmpty());
    }
    EXPECT_TRUE(ValidationParam(MyDAODatabases::valdata{0, 1, 2, {}, {}}).IsIOTest());
}

TEST(ValidationParam, ListsCompareByNumberTypeAndTexts)
{
    const ValidationParamList original = threeTests();
    const auto variant = [&](const std::function<void(ValidationParamList&)>& change) {
        ValidationParamList list;
        CopyValidationList(list, original);
        change(list);
        return list;
    };
    struct Row
    {
        const char* name;
        ValidationParamList list;
        int equal;
    };
    Row rows[] = {
        {"other results and notes", variant([](auto& l) { l[0]->SetPassed(1), l[2]->SetNote(QStringLiteral("x")); }), 1},
        {"other order", variant([](auto& l) { std::swap(l[0], l[1]); }), 0},
        {"one test fewer", variant([](auto& l) { l.pop_back(); }), 0},
        {"other number", variant([](auto& l) { l[1]->SetTestNum(10); }), 0},
        {"other type", variant([](auto& l) { l[1]->SetType(ValidationParam::IOCheck); }), 0},
        {"description in capitals", variant([](auto& l) { l[2]->SetDescription(QStringLiteral("INPUT WIRING")); }), 0},
        {"other method", variant([](auto& l) { l[0]->SetMethod(QStringLiteral("by tool")); }), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CompareValidationLists(original, row.list), row.equal);
        EXPECT_EQ(CompareValidationLists(row.list, original), row.equal);
    }
}

TEST(ValidationParam, CopiesAreDeepAndComplete)
{
    const ValidationParamList source = threeTests();
    ValidationParamList target;
    target.push_back(makeTest(1, ValidationParam::Normal, "old"));
    CopyValidationList(target, source);
    ASSERT_TRUE(sameLists(target, source));
    EXPECT_NE(target[0].get(), source[0].get());

    CopyValidationList(target, target);
    EXPECT_TRUE(sameLists(target, source)) << "a list copied onto itself keeps its tests";

    LayoutMatrixSpace::FreeValidationParamList(target);
    EXPECT_TRUE(target.empty());
}

// The record's class tag with schema 2, number, result, texts, type and note.
TEST(ValidationParam, TaggedRecordForm)
{
    ValidationParam written = *makeTest(3, ValidationParam::Normal, "A", 1, "N");
    const QByteArray tag = hexBytes("ffff 0200 0f00") + QByteArray("ValidationParam");
    const QByteArray expected = tag + hexBytes("03000000 01000000 fffeff01 4100 fffeff07 620079002000680061006e006400 01 fffeff01 4e00");
    EXPECT_EQ(storedBytes([&](CArchive& ar) { written.Serialize(ar); }), expected);

    // A schema-1 record ends after the type and leaves the note alone.
    const QByteArray schema1 = hexBytes("ffff 0100 0f00") + QByteArray("ValidationParam")
                             + hexBytes("03000000 01000000 fffeff01 4100 fffeff00 02");
    ValidationParam read;
    read.SetNote(QStringLiteral("kept"));
    loadBytes(schema1, [&](CArchive& ar) {
        read.Serialize(ar);
        return 0;
    });
    EXPECT_EQ(read.GetTestNum(), 3);
    EXPECT_EQ(read.GetType(), ValidationParam::IOCheck);
    EXPECT_EQ(read.GetNote(), QStringLiteral("kept"));

    EXPECT_EQ(loadFailure(expected.left(expected.size() - 3), [](CArchive& ar) { ValidationParam().Serialize(ar); }),
              CArchiveException::endOfFile);
}

} // namespace

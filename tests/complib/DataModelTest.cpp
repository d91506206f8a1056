#include "complib/CDevice.h"
#include "complib/CVDMAData.h"
#include "complib/CVDMANumberText.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vdml;

namespace {

CUsecase MakeUsecase(eDeviceType type, bool logic, bool input, bool output)
{
    CFunction function;
    function.SetFunctionType(logic, input, output);
    CUsecase usecase(CConstraints(), function, eCat2, QString());
    usecase.SetDeviceType(type);
    return usecase;
}

} // namespace

TEST(VdmaVersionTest, PacksThreePiecesAndRefusesTheRest)
{
    const struct {
        const char* text;
        std::uint64_t expected;
    } cases[] = {
        {"1.0.0", 4294967296ull}, {"1.2", 4295098368ull},   {"2.3.4", 8590131204ull},
        {"1.2.3.4", 0},           {"1.x.3", 0},             {"40000.1.1", 65537},
        {"", 0},                  {"1..2", 4295098368ull},  {" 1.+2.3", 4295098371ull},
        {"1.5000000000.1", 0},    {"32767.32766.1", 2147352577ull},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CVDMAData::GetVersionAsNumber(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(VdmaCrc32Test, ReadsTheLibrarysOwnStatement)
{
    const struct {
        const char* text;
        std::uint32_t expected;
    } cases[] = {
        {"0x1A2b3C4d", 439041101u}, {"", 0}, {"1A2b3C4d", 0}, {"0xFFFFFFFF", 0xFFFFFFFFu}, {"0x12zz", 0x12}, {"0x", 0},
    };
    for (const auto& c : cases) {
        CVDMAData header;
        header.SetVDMABasicData(QStringLiteral("C:\\Libs\\x.xml"), QString::fromLatin1(c.text), QStringLiteral("1.0"));
        EXPECT_EQ(header.GetCRC32(), c.expected) << c.text;
        EXPECT_EQ(header.GetFileName(), QStringLiteral("x.xml"));
    }
}

TEST(VdmaDeviceTest, GetUsecaseOutsideTheListThrows)
{
    CDevice device;
    device.AddUsecase(MakeUsecase(eDevType1, true, false, false));
    EXPECT_EQ(device.GetUsecase(0).GetDeviceType(), eDevType1);
    try {
        device.GetUsecase(device.GetTotalUsecases());
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "invalid vector subscript");
    }
}

TEST(VdmaDeviceTest, TypeAndFunctionAreMatchedIndependently)
{
    CDevice device;
    device.AddUsecase(MakeUsecase(eDevType3, false, true, false));
    device.AddUsecase(MakeUsecase(eDevType1, true, false, false));
    EXPECT_TRUE(device.HasType(eDevType3));
    EXPECT_TRUE(device.HasMatchingFunc(eFuncLogic));
    EXPECT_TRUE(device.HasType(eDevTypeElectroMechanical));
    EXPECT_FALSE(device.HasType(eDevType4));
    EXPECT_FALSE(device.HasMatchingFunc(eFuncOutput));
    EXPECT_EQ(device.GetUseCasesCount(eDevTypeElectronic), 1u);
    EXPECT_EQ(device.GetUseCasesCount(eDevTypeAll), 2u);

    // Per use case, type and function must both match.
    std::vector<CUsecase> found{CUsecase()};
    EXPECT_EQ(device.GetUseCasesForDeviceType(eDevType3, eFuncLogic, found), 0u);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(device.GetUseCasesForDeviceType(eDevTypeAll, eFuncAny, found), 2u);
}

TEST(VdmaUsecaseTest, OnlyTheValidBlockIsWritable)
{
    CUsecase usecase = MakeUsecase(eDevType1, false, true, false);
    EXPECT_EQ(usecase.GetDeviceType3_Obj(), nullptr);
    ASSERT_NE(usecase.GetDeviceType1_Obj(), nullptr);
    usecase.GetDeviceType1_Obj()->SetFields(QStringLiteral("e"), QStringLiteral("3"), 1e-8, 20);

    const CUsecase& view = usecase;
    ASSERT_NE(view.GetDeviceType3_Obj(), nullptr);
    EXPECT_EQ(view.GetDeviceType3_Obj()->GetB10d(), 0.0);
    EXPECT_EQ(view.GetDeviceType1_Obj()->GetPL(), QStringLiteral("e"));

    const CUsecase copy = usecase;
    EXPECT_EQ(copy.GetDeviceType1_Obj()->GetTM_T1(), 20);
    EXPECT_TRUE(copy.IsElectronic());
    EXPECT_TRUE(CUsecase::IsElectronic(eDevType4));
    EXPECT_FALSE(CUsecase::IsElectronic(eDevType2));
}

TEST(VdmaUsecaseTest, CategoryNineAndNoneHaveNoInfoConfig)
{
    CUsecase usecase;
    for (const auto& [category, none] : {std::pair{eCatNotApplicable, true}, {eCatNone, true}, {eCat4, false}}) {
        usecase.SetInfoConfig(category);
        EXPECT_EQ(usecase.NoInfoConfigAssigned(), none) << category;
    }
}

TEST(VdmaDeviceTypeTest, B10dFallsBackToTwiceB10)
{
    CDeviceType3 block;
    block.SetFields(0.0, 200000.0, 50, 20);
    EXPECT_EQ(block.GetB10d(), 400000.0);
    block.SetFields(1000.0, 200000.0, 50, 20);
    EXPECT_EQ(block.GetB10d(), 1000.0);
    EXPECT_EQ(block.GetDevTypeObject(), &block);
}

TEST(VdmaConstraintsTest, JoinsNonEmptyTexts)
{
    CConstraints constraints(QStringLiteral("K1"), QString(), QStringLiteral("K3"), QString(), QString());
    constraints.SetValues({QStringLiteral("A"), QString(), QStringLiteral("B")});
    QString out = QStringLiteral("old");
    constraints.GetAsString(u'|', out);
    EXPECT_EQ(out, QStringLiteral("A|B"));
    constraints.GetKeysAsString(u'/', out);
    EXPECT_EQ(out, QStringLiteral("K1/K3"));
    constraints.SetValues({});
    constraints.GetAsString(u'|', out);
    EXPECT_EQ(out, QString());
}

TEST(VdmaFunctionTest, SettingNeverClearsABit)
{
    CFunction function;
    function.SetFunctionType(true, false, false);
    function.SetFunctionType(false, false, true);
    EXPECT_TRUE(function.IsLogic());
    EXPECT_FALSE(function.IsInput());
    EXPECT_TRUE(function.IsOutput());
    EXPECT_TRUE(function.IsMatchingType(eFuncOutput));
    EXPECT_FALSE(function.IsMatchingType(eFuncInput));
}

TEST(VdmaNumberTextTest, StrictForms)
{
    const struct {
        const char* text;
        double real;
        std::int32_t integer;
    } cases[] = {
        {"2.5E-8", 2.5e-8, 0}, {"3,5", 3.5, 0}, {"20", 20.0, 20}, {"20 ", 0.0, 0}, {" 20", 0.0, 0},
        {"1.5", 1.5, 0},       {"-7", -7.0, -7}, {"", 0.0, 0},    {"1e+3", 1000.0, 0}, {"1.", 0.0, 0},
        {"99999999999", 99999999999.0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(CVDMANumberText::ParseReal(c.text), c.real) << c.text;
        EXPECT_EQ(CVDMANumberText::ParseInteger(c.text), c.integer) << c.text;
    }
    EXPECT_EQ(CVDMANumberText::ParseTruncatedReal("10.9"), 10);
    EXPECT_EQ(CVDMANumberText::ParseTruncatedReal("1e12"), 0);
}

#include "ArchiveBytes.h"
#include "HRNTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

using namespace RisksAssessmentSpace;

namespace {

constexpr quint32 Version1_101 = 0x00010065;
constexpr quint32 Version1_95 = 0x0001005F;

// A product template of one factor FE ("F", icon 12) with the value 1 = 0.5 "A" and one band
// 1 = 0 to 10 "L", white; id {00112233-4455-6677-8899-aabbccddeeff}, English locale.
QByteArray smallTemplate(const char* functionFactor = "00000000")
{
    return classRecord("userDefHRN", 2) + hexBytes("33221100 5544 7766 8899aabbccddeeff 09040000")
        + hexBytes(functionFactor) + hexBytes("00000000 fffeff00 01000000 01000000") + classRecord("mapOfFactors", 1)
        + hexBytes("fffeff02 46004500 fffeff01 4600 0c000000 01000000 01000000") + classRecord("descAndFactor", 2)
        + hexBytes("000000000000e03f fffeff01 4100 fffeff00") + hexBytes("01000000 01000000")
        + classRecord("min_max_range", 1) + hexBytes("0000000000000000 0000000000002440 ffffff00 fffeff01 4c00")
        + hexBytes("00000000 00000000 00000000"); // no ranges, codes nor cells
}

class HRNTemplateForms : public ShippedLanguageDb
{
protected:
    static QByteArray store(const userDefHRN& scoring, quint32 version)
    {
        return storedBytes([&](CArchive& ar) { const_cast<userDefHRN&>(scoring).Serialize(ar, version); });
    }
    static void load(const QByteArray& bytes, userDefHRN& scoring, quint32 version)
    {
        loadBytes(bytes, [&](CArchive& ar) {
            scoring.Serialize(ar, version);
            return 0;
        });
    }
    static void expectSame(const userDefHRN& read, const userDefHRN& written)
    {
        EXPECT_TRUE(read == written);
        EXPECT_EQ(read.GetGUID(), written.GetGUID());
        EXPECT_EQ(read.GetLocaleID(), written.GetLocaleID());
        EXPECT_EQ(read.GetFunctionFactorFormula(), written.GetFunctionFactorFormula());
        EXPECT_EQ(read.GetHRNMatrixCells(), written.GetHRNMatrixCells());
        EXPECT_EQ(read.GetAllFactorNames(), written.GetAllFactorNames());
        for (const auto& [code, value] : written.GetHRNMatrixValues())
            EXPECT_EQ(read.GetHRNName(code), value->GetDescription());
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(HRNTemplateForms, ArchiveLayout)
{
    userDefHRN scoring;
    load(smallTemplate(), scoring, Version1_101);
    EXPECT_EQ(scoring.GetGUID(), QUuid(QStringLiteral("{00112233-4455-6677-8899-aabbccddeeff}")));
    EXPECT_EQ(scoring.GetLocaleID(), 0x0409u);
    EXPECT_EQ(scoring.GetFactorsCount(), 1);
    EXPECT_EQ(scoring.GetFreqFactor(1), 0.5);
    QString description;
    std::pair<double, double> range;
    ASSERT_EQ(scoring.GetHRNRangeAndDescByID(1, description, range), 1);
    EXPECT_EQ(range, std::make_pair(0.0, 10.0));
    EXPECT_EQ(description, QStringLiteral("L"));
    EXPECT_EQ(store(scoring, Version1_101), smallTemplate());
}

TEST_F(HRNTemplateForms, UnusableOrDamagedArchives)
{
    const userDefHRN defaults;
    // A function factor without formula: read completely, then replaced by the defaults.
    userDefHRN scoring;
    load(smallTemplate(), scoring, Version1_101);
    load(smallTemplate("01000000"), scoring, Version1_101);
    expectSame(scoring, defaults);

    // A damaged archive throws and leaves the template as it was.
    userDefHRN kept;
    load(smallTemplate(), kept, Version1_101);
    const userDefHRN before(kept);
    for (const int cut : {3, 40, 120}) {
        const QByteArray bytes = smallTemplate().left(cut);
        EXPECT_EQ(loadFailure(bytes, [&](CArchive& ar) { kept.Serialize(ar, Version1_101); }), CArchiveException::endOfFile)
            << cut;
        expectSame(kept, before);
    }
    // A count far beyond the bytes ends at the end of the bytes, without reserving for it.
    QByteArray huge = smallTemplate();
    huge.replace(huge.size() - 4, 4, hexBytes("ffffff7f"));
    EXPECT_EQ(loadFailure(huge, [&](CArchive& ar) { kept.Serialize(ar, Version1_101); }), CArchiveException::endOfFile);
    expectSame(kept, before);
}

TEST_F(HRNTemplateForms, OlderLayoutKeepsTheStandardFactors)
{
    // Schema 1: four factor tables of one value each (the first value record of schema 1,
    // the others by class reference), then the bands.
    QByteArray bytes = classRecord("userDefHRN", 1);
    const char* values[] = {"000000000000e03f fffeff01 4100", "0000000000000040 fffeff01 4200",
                            "0000000000001040 fffeff01 4300", "000000000000f03f fffeff01 4400"};
    for (int i = 0; i < 4; ++i) {
        bytes += hexBytes("01000000 01000000");
        bytes += i == 0 ? classRecord("descAndFactor", 1) : hexBytes("0280");
        bytes += hexBytes(values[i]);
    }
    bytes += hexBytes("01000000 01000000") + classRecord("min_max_range", 1)
        + hexBytes("0000000000000000 0000000000002440 ffffff00 fffeff01 4c00");

    userDefHRN scoring;
    load(bytes, scoring, 0x0001004F);
    EXPECT_FALSE(scoring.HasFunctionFactor());
    EXPECT_EQ(scoring.GetAbbreviations(), (QStringList{"FE", "LO", "DPH", "NP"}));
    EXPECT_EQ(scoring.GetFactorIconId(3), 14);
    EXPECT_EQ(scoring.CalculateHRNFromIds({{1, 1}, {2, 1}, {3, 1}, {4, 1}}), 0.5 * 2 * 4 * 1);
    QString text;
    scoring.GetDescById(3, 1, text, 1);
    EXPECT_EQ(text, QStringLiteral("4 - C"));
    EXPECT_EQ(scoring.GetHRNItemsCount(), 1);
    EXPECT_EQ(scoring.GetHRNName(1), QStringLiteral("L"));
}

TEST_F(HRNTemplateForms, ArchiveRoundTrips)
{
    userDefHRN product;
    const QUuid id = QUuid::createUuid();
    product.SetGUID(&id);
    product.SetFactorGuidance(1, 2, QStringLiteral("once a month"));
    const auto matrix = matrixTemplate();
    matrix->SetGUID(&id);
    for (const userDefHRN* written : {static_cast<const userDefHRN*>(&product), static_cast<const userDefHRN*>(matrix.get())}) {
        for (const quint32 version : {Version1_101, Version1_95}) {
            userDefHRN read;
            load(store(*written, version), read, version);
            expectSame(read, *written);
        }
    }
    userDefHRN read;
    load(store(product, Version1_101), read, Version1_101);
    EXPECT_EQ(read.GetFactorGuidance(1, 2), QStringLiteral("once a month"));
    // Codes written for 1.95 carry the band's class reference; read as 1.101 they are refused.
    const QByteArray old = store(*matrix, Version1_95);
    EXPECT_EQ(loadFailure(old, [&](CArchive& ar) { read.Serialize(ar, Version1_101); }), CArchiveException::badClass);
}

TEST_F(HRNTemplateForms, XmlRoundTrips)
{
    const auto matrix = matrixTemplate();
    const QUuid id = QUuid::createUuid();
    matrix->SetGUID(&id);
    const userDefHRN product;
    for (const userDefHRN* written : {static_cast<const userDefHRN*>(&product), static_cast<const userDefHRN*>(matrix.get())}) {
        const QString path = dir.filePath(QStringLiteral("scoring.xml"));
        ASSERT_EQ(const_cast<userDefHRN*>(written)->WriteXML(path), 1);
        userDefHRN read;
        ASSERT_EQ(read.ReadXML(path), 1);
        expectSame(read, *written);
    }
    QFile file(dir.filePath(QStringLiteral("scoring.xml")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("<Version>")) << text.constData();
    EXPECT_TRUE(text.contains("<Major>1</Major>"));
    EXPECT_TRUE(text.contains("<Minor>0</Minor>"));
    EXPECT_TRUE(text.contains("<Expression>FE*LO</Expression>"));
    EXPECT_TRUE(text.contains("Class=\"mapOfFactors\""));
    EXPECT_TRUE(text.contains("Class=\"hrn_mat_value\""));
}

TEST_F(HRNTemplateForms, MalformedXmlLeavesTheTemplateUnchanged)
{
    const auto matrix = matrixTemplate();
    const QString path = dir.filePath(QStringLiteral("scoring.xml"));
    ASSERT_EQ(matrix->WriteXML(path), 1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();

    const struct
    {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"minor 1", QByteArray(good).replace("<Minor>0</Minor>", "<Minor>1</Minor>")},
        {"major 2", QByteArray(good).replace("<Major>1</Major>", "<Major>2</Major>")},
        {"no minor", QByteArray(good).replace("<Minor>0</Minor>", "")},
        {"minor not a number", QByteArray(good).replace("<Minor>0</Minor>", "<Minor>x</Minor>")},
        {"unknown class", QByteArray(good).replace("Class=\"hrn_mat_value\"", "Class=\"nothing\"")},
        {"cut short", good.left(good.size() / 2)},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.text);
        file.close();
        userDefHRN scoring;
        const userDefHRN before(scoring);
        EXPECT_EQ(scoring.ReadXML(path), 0) << c.what;
        expectSame(scoring, before);
    }
}

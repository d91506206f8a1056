#include "reports/CRTFHeaders.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct NumberingCase
{
    const char* name;
    std::function<void(CRTFHeaders&)> steps;
    const char* expected;
};

class CRTFHeadersNumbering : public testing::TestWithParam<NumberingCase>
{};

TEST_P(CRTFHeadersNumbering, NumbersDownToTheFirstDepthNotCounted)
{
    CRTFHeaders headers;
    GetParam().steps(headers);
    EXPECT_EQ(headers.getText(QStringLiteral("Scope"), 1, QStringLiteral("en_GB"), 0), QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CRTFHeadersNumbering,
    testing::Values(
        NumberingCase{"NoChapterYet", [](CRTFHeaders&) {}, "Scope"},
        NumberingCase{"ChapterOnly", [](CRTFHeaders& h) { h.incCapitulo(); }, "1 Scope"},
        NumberingCase{"ThreeDepths",
                      [](CRTFHeaders& h) {
                          h.incCapitulo();
                          h.incCapitulo();
                          h.incApartado();
                          h.incSubapartado();
                      },
                      "2.1.1 Scope"},
        NumberingCase{"SectionClearsLevelAndSublevel",
                      [](CRTFHeaders& h) {
                          h.incCapitulo();
                          h.incApartado();
                          h.incNivel();
                          h.incSubnivel();
                          h.incApartado();
                      },
                      "1.2 Scope"},
        NumberingCase{"ResetSectionStopsAtChapter",
                      [](CRTFHeaders& h) {
                          h.incCapitulo();
                          h.incApartado();
                          h.incSubapartado();
                          h.resetApartado();
                      },
                      "1 Scope"},
        NumberingCase{"AllFiveDepths",
                      [](CRTFHeaders& h) {
                          h.setCapitulo(3);
                          h.incApartado();
                          h.incSubapartado();
                          h.incNivel();
                          h.incSubnivel();
                          h.incSubnivel();
                      },
                      "3.1.1.1.2 Scope"},
        NumberingCase{"SetChapterClearsDeeper",
                      [](CRTFHeaders& h) {
                          h.incCapitulo();
                          h.incApartado();
                          h.setCapitulo(5);
                      },
                      "5 Scope"}),
    [](const testing::TestParamInfo<NumberingCase>& info) { return info.param.name; });

TEST(CRTFHeaders, CountersKeepTheirOrderAndResetsActAlone)
{
    CRTFHeaders headers;
    headers.incCapitulo();
    headers.incApartado();
    headers.incSubapartado();
    headers.incNivel();
    headers.incSubnivel();
    headers.resetApartado();
    EXPECT_EQ(headers.getCapitulo(), 1);
    EXPECT_EQ(headers.getApartado(), 0);
    EXPECT_EQ(headers.getSubapartado(), 1);
    EXPECT_EQ(headers.getcNivel(), 1);
    EXPECT_EQ(headers.getSubnivel(), 1);

    const CRTFHeaders copy = headers;
    headers.resetAll();
    EXPECT_EQ(headers.getCapitulo() + headers.getSubapartado() + headers.getSubnivel(), 0);
    EXPECT_EQ(copy.getSubapartado(), 1);
}

TEST(CRTFHeaders, UnnumberedTextsIgnoreTheCounters)
{
    CRTFHeaders headers;
    headers.incCapitulo();
    headers.incApartado();
    EXPECT_EQ(headers.getText(QStringLiteral("Hazards"), 0, QStringLiteral("en_GB"), 0), QStringLiteral("Hazards"));
}

TEST(CRTFHeaders, CapitalizesByTheLocale)
{
    CRTFHeaders headers;
    EXPECT_EQ(headers.getText(QStringLiteral("RISK ASSESSMENT"), 0, QStringLiteral("en_GB"), 1),
              QStringLiteral("Risk assessment"));
    EXPECT_EQ(headers.getText(QString(), 0, QStringLiteral("en_GB"), 1), QString());
    // Turkish has its own dotted and dotless i.
    EXPECT_EQ(headers.getText(QStringLiteral("IŞIK"), 0, QStringLiteral("tr_TR"), 1), QStringLiteral("Işık"));
    headers.incCapitulo();
    EXPECT_EQ(headers.getText(QStringLiteral("ÉTUDE DES RISQUES"), 1, QStringLiteral("fr-FR"), 1),
              QStringLiteral("1 étude des risques"));
}

} // namespace

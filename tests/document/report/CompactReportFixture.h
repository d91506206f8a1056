#pragma once

#include "../../riskdata/HRNTestSupport.h"
#include "../../riskdata/ZoneTestSupport.h"
#include "../DocumentTestHost.h"
#include "ReportTestSupport.h"
#include "RtfReader.h"

#include "document/CMovrekDoc.h"
#include "document/CPrintWorkList.h"
#include "reports/CRTFWriter.h"
#include "riskdata/CAccessPoints.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

// A document scored by the shipped standard HRN template (FE, LO, DPH, NP), the access point
// A07 "Infeed" of ZoneTest with one hazard of code 12 "Crushing", and a report part open in a
// temporary folder, read back once closed.
class CompactReportFixture : public ::testing::Test
{
protected:
    using CRiskZone = RisksAssessmentSpace::CRiskZone;
    using RiskData = RisksAssessmentSpace::RiskData;
    using ModeData = RisksAssessmentSpace::ModeData;
    using userDefHRN = RisksAssessmentSpace::userDefHRN;
    // The shipped value ids of FE, LO, DPH and NP, in that order.
    using Scores = std::array<int, 4>;
    // FE daily, LO possible, DPH major bone, NP 1-2 persons: HRN 20, band 2.
    static constexpr Scores Significant{4, 4, 4, 1};
    // FE annually, LO almost impossible, DPH scratch, NP 1-2 persons: band 1, negligible.
    static constexpr Scores Negligible{1, 1, 1, 1};
    static constexpr int HazardCode = 12;

    static void SetUpTestSuite() { OpenShippedLanguageDb(); }
    static void TearDownTestSuite() { GetLanguageDb().Close(); }

    CompactReportFixture()
    {
        services.riskTypes[HazardCode] = 2;
        services.riskDescriptions[HazardCode] = QStringLiteral("Crushing");
        auto made = ZoneTest::makeZone({{HazardCode, 2}});
        made->SetAccessPointType(2);
        point = made.get();
        document.GetAccessPointsArray().Add(std::move(made));
        mode = ZoneTest::modeNamed(*point, QStringLiteral("Normal"));
        hazard = mode->GetAt(0);
        score(*hazard, userDefHRN::HRNInitial, Significant);
        score(*hazard, userDefHRN::HRNFinal, Negligible);
    }

    void score(RiskData& target, int state, const Scores& scores)
    {
        const int factors[] = {userDefHRN::Frequency, userDefHRN::Probability, userDefHRN::Perdida,
                               userDefHRN::Personas};
        const userDefHRN& scoring = document.GetHRNFactorsObj();
        for (size_t i = 0; i < scores.size(); ++i)
            target.SetFactorValue(state, factors[i], scores[i], &scoring, 1);
        // The band is stored as the hazard editors store it.
        int band = 0;
        scoring.GetHRNCode(scoring.CalculateHRNFromIds(*target.GetFactorsIdMap(state)), band);
        ReportTest::storeHRNLevel(target, state, band);
    }
    // The main report work with the options.
    void options(std::initializer_list<int> codes) { ReportTest::setMainReportOptions(document, codes); }
    CRTFWriter* open()
    {
        RTF_DOCUMENT_FORMAT format;
        format.paperWidth = 11907;
        format.paperHeight = 16839;
        EXPECT_EQ(file.Open(path, QStringLiteral("Times New Roman;Arial"), document.BuildColorList(), format),
                  CRTFWriter::Success);
        document.RTFSetDefaultFormat(&file);
        return &file;
    }
    RtfReader closed()
    {
        EXPECT_EQ(file.Close(), CRTFWriter::Success);
        return RtfReader::fromFile(path);
    }
    static QImage picture(int width, int height, Qt::GlobalColor colour = Qt::darkGreen)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    DocumentTestHost::DocumentApp app;
    LanguageDbServices services;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    CRiskZone* point = nullptr;
    ModeData* mode = nullptr;
    RiskData* hazard = nullptr;
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("part.rtf"));
    CRTFWriter file;
};

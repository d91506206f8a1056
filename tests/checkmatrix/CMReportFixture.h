#pragma once

#include "AppServicesFixture.h"
#include "RiskAssessmentBuilder.h"
#include "RtfReader.h"
#include "RtfReportCells.h"
#include "ScopedHome.h"

#include "services/ZubFormatRpt.h"
#include "document/CMovrekDoc.h"
#include "modules/checkmatrix/reports/CMValidationReport.h"
#include "modules/common/ModuleTexts.h"
#include "modules/checkmatrix/reports/CValidationReport.h"
#include "modules/checkmatrix/reports/StatusMarking.h"
#include "reports/CRTFWriter.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/MCValidationData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "serialization/CPicture.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// A project in memory with access point 2 ("Press", two hazards in one mode, the first with
// two measures) and access point 5 ("Feeder", one hazard with one measure), its responsibles
// and dates set, an editor logged on and the home folder the test's own.
class CMReportFixture : public AppServicesFixture
{
protected:
    using RiskData = RisksAssessmentSpace::RiskData;
    using MCData = RisksAssessmentSpace::MCData;
    using CRiskZone = RisksAssessmentSpace::CRiskZone;
    using ModeData = RisksAssessmentSpace::ModeData;

    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        // The report's tables, with the status texts only: every other text keeps its default.
        exec(QStringLiteral("CREATE TABLE [CHECKMATRIX_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"
                            "CREATE TABLE [REPORT_MSG_EN] (CtrlID TEXT, Descripcion TEXT);"));
        insert(QStringLiteral("RODEDEZAV_UI"), {{"LABEL_PASS", "Pass"}, {"LABEL_FAIL", "Fail"}});
        g_pfnUIGetCtrlText = RtfReportCells::hostText;
        home = std::make_unique<ScopedHome>(homeDir.path());
        StatusMarking::SetMarked(true);
        doc = std::make_unique<CMovrekDoc>();
        doc->SetPrjName(QStringLiteral("Line"));
        doc->setImplSameVal(0);
        doc->SetImplementationTime(at(2024, 3, 5));
        doc->SetValidationTime(at(2024, 3, 6));
        fillResponsible(doc->GetDefaultRespImpl(), QStringLiteral("Builder"));
        fillResponsible(doc->GetDefaultRespVal(), QStringLiteral("Checker"));
        RiskAssessmentBuilder::AddAccessPoint(*doc, 2, QStringLiteral("Press"), QStringLiteral("{a-2}"), 0);
        RiskAssessmentBuilder::AddAccessPoint(*doc, 5, QStringLiteral("Feeder"), QStringLiteral("{a-5}"), 1);
        press = doc->GetAccessPointsArray().GetById(2);
        feeder = doc->GetAccessPointsArray().GetById(5);
        ModeData& loading = RiskAssessmentBuilder::AddTask(*press, 1, QStringLiteral("Loading"), {101, 102});
        loading.GetAt(0)->SetDescription(QStringLiteral("Crushing between platens"));
        loading.GetAt(1)->SetDescription(QStringLiteral("Shearing at the feed"));
        first = &measureOf(*loading.GetAt(0), QStringLiteral("Guard the platens"));
        second = &measureOf(*loading.GetAt(0), QStringLiteral("Two-hand control"));
        measureOf(*loading.GetAt(1), QStringLiteral("Fixed guard"));
        ModeData& feeding = RiskAssessmentBuilder::AddTask(*feeder, 1, QStringLiteral("Feeding"), {103});
        measureOf(*feeding.GetAt(0), QStringLiteral("Light curtain"));
        mode = &loading;
    }

    void TearDown() override
    {
        g_pfnUIGetCtrlText = nullptr;
        doc.reset();
        home.reset();
        AppServicesFixture::TearDown();
    }

    static QDateTime at(int year, int month, int day)
    {
        return QDateTime(QDate(year, month, day), QTime(12, 0), Qt::LocalTime);
    }

    static void fillResponsible(RisksAssessmentSpace::CResponsibleData& person, const QString& name)
    {
        person.setCompany(name + QStringLiteral(" Ltd"));
        person.setDepartment(name + QStringLiteral(" dept"));
        person.setName(name);
        person.setMail(name.toLower() + QStringLiteral("@example.com"));
    }

    // A measure with a catalogue option, its result text and dated records of its own.
    static MCData& measureOf(RiskData& hazard, const QString& result)
    {
        MCData& measure = RiskAssessmentBuilder::AddMeasure(hazard, 0, {7}, 3);
        measure.SetResultStr(result);
        for (RisksAssessmentSpace::MCValidationData* record : {measure.GetMCImplData(), measure.GetMCValData()}) {
            record->setDateDefault(0);
            record->setDate(at(2023, 11, 20));
            record->setValInfoIsOwn(1);
        }
        return measure;
    }

    static QImage picture(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image;
    }

    static void givePictures(MCData& measure, int count, const QImage& image)
    {
        const CPicture source(image);
        if (count > 0)
            measure.CopyToPicture1(&source);
        if (count > 1)
            measure.CopyToPicture2(&source);
        if (count > 2)
            measure.CopyToPicture3(&source);
    }

    // What write puts into one part of a report run, read back.
    RtfReader writePart(const std::function<void(CMValidationReport&, CRTFWriter&)>& write)
    {
        CValidationReport report(*doc, ZubFormatRpt());
        CMValidationReport writer(report);
        CRTFWriter rtf;
        const QString path = partsDir.filePath(QStringLiteral("part.rtf"));
        EXPECT_EQ(report.OpenReportPart(rtf, path, false), CValidationReport::PortraitWidth);
        write(writer, rtf);
        EXPECT_EQ(rtf.Close(), CRTFWriter::Success);
        return RtfReader::fromFile(path);
    }

    RtfReader fullBlock(MCData& measure, bool gap = false)
    {
        return writePart([&](CMValidationReport& writer, CRTFWriter& rtf) {
            writer.WriteCMBlockFull(rtf, &measure, press, 0, gap);
        });
    }
    RtfReader compactBlock(MCData& measure, bool gap = false)
    {
        return writePart([&](CMValidationReport& writer, CRTFWriter& rtf) {
            writer.WriteCMBlockCompact(rtf, &measure, press, 0, gap);
        });
    }

    QDir documentsFolder() const { return QDir(homeDir.filePath(QStringLiteral("Documents"))); }

    QTemporaryDir homeDir;
    QTemporaryDir partsDir;
    std::unique_ptr<ScopedHome> home;
    std::unique_ptr<CMovrekDoc> doc;
    CRiskZone* press = nullptr;
    CRiskZone* feeder = nullptr;
    ModeData* mode = nullptr;
    MCData* first = nullptr;
    MCData* second = nullptr;
};

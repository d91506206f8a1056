#pragma once

#include "../document/DocumentTestHost.h"
#include "../riskdata/HRNTestSupport.h"
#include "ArchiveBytes.h"
#include "RoadProject.h"
#include "riskdata/CAnalisysTask.h"
#include "riskdata/ModeData.h"
#include "riskui/CAnalisysView.h"

#include <gtest/gtest.h>

// The assessment views over the road's project, its dialogs scripted: the task editor names
// the task, the modes dialog adds one step of the task, the hazard selection picks the code
// set.
struct RoadDialogs : DocumentTestHost::ScriptedDialogs
{
    QString taskName = QStringLiteral("Cleaning");
    QString stepName = QStringLiteral("Wipe the rollers");
    int tasksEdited = 0;
    int modesAsked = 0;

    bool EditTask(QWidget*, int, RisksAssessmentSpace::CAnalisysTask& task, RisksAssessmentSpace::CRiskZone&,
                  TaskEditorChoice&) override
    {
        ++tasksEdited;
        task.SetName(taskName);
        return true;
    }
    bool AddAccessPointModes(RisksAssessmentSpace::userDefHRN& scoring, int taskStep, int taskId,
                             RisksAssessmentSpace::CRiskZone& point) override
    {
        ++modesAsked;
        const int modeId = int(point.GetModesLst().size()) + 1;
        return point.AddMode(modeId, taskStep ? taskId : -1, stepName + QString::number(modeId), nullptr, 0, 0, 0, 0,
                             &scoring)
               != 0;
    }
};

// The shipped language database gives the default scoring; the road's fixture is open.
class RoadHost : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        DocumentTestHost::DocumentApp host;
        host.programFolder = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../bin"));
        ZubLanguage english;
        ASSERT_TRUE(GetLanguageDb().Open(english));
    }
    static void TearDownTestSuite() { GetLanguageDb().Close(); }

    RoadHost()
    {
        services.riskTypes = {{RoadFirstHazard, 1}, {RoadSecondHazard, 1}};
        services.riskDescriptions = {{RoadFirstHazard, QStringLiteral("Crushing")},
                                     {RoadSecondHazard, QStringLiteral("Shearing")}};
        dialogs.hazardCodes = std::vector<int>{RoadFirstHazard};
        document.SetDialogs(&dialogs);
        document.SetFrame(&frame);
    }
    ~RoadHost() override { document.SetFrame(nullptr); }

    void SetUp() override
    {
        ASSERT_TRUE(document.OnOpenDocument(RoadProject::FixturePath()));
        services.scoring = &document.GetHRNFactorsObj();
        ASSERT_EQ(document.GetHRNFactorsObj().GetFactorsCount(), 4) << "the default scoring has four factors";
    }

    RisksAssessmentSpace::CRiskZone& RoadAccessPoint() const
    {
        return *document.GetAccesPointById(RoadProject::AccessPointId);
    }

    // The project's bytes as the writer writes them.
    QByteArray RoadProjectBytes()
    {
        return storedBytes([this](CArchive& ar) { document.Serialize(ar); });
    }

    static constexpr int RoadFirstHazard = 1;
    static constexpr int RoadSecondHazard = 2;

    DocumentTestHost::DocumentApp app;
    LanguageDbServices services;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    DocumentTestHost::RecordingFrame frame;
    RoadDialogs dialogs;
};

#pragma once

#include "../document/DocumentTestHost.h"
#include "AppServicesFixture.h"
#include "app/CAppRiskDataServices.h"
#include "app/ZubLanguage.h"
#include "app/dbUserData.h"
#include "ArchiveBytes.h"
#include "HazardEditorDialogs.h"
#include "RoadProject.h"
#include "riskdata/CAnalisysTask.h"
#include "riskdata/ModeData.h"
#include "riskui/CAnalisysView.h"
#include "riskui/CAssessmentByHazardsFrm.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The assessment views over the road's project, its dialogs scripted: the task editor names
// the task, the modes dialog adds one step of the task, the hazard selection picks the code
// set, the hazard editors answer as the table's tests script them.
struct RoadDialogs : HazardEditorDialogs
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

// The program's services with the desktop left out: workbooks are written into the test's
// folder and recorded instead of being handed to a spreadsheet program.
struct RoadServices : ServicesHost
{
    using ServicesHost::ServicesHost;
    QString tempFolder;
    QStringList workbooks;
    // Whether a spreadsheet program takes the workbooks handed to it.
    bool opens = true;
    QString GetTempFolder() const override { return tempFolder; }
    int OpenFileWithExcel(const QString& path, bool) override
    {
        workbooks << path;
        return opens ? 1 : 0;
    }
};

// The hazards' services of the program, but that the file dialogs for pictures answer Cancel
// at once: the road's tests are not about choosing files.
struct RoadRiskServices : CAppRiskDataServices
{
    using CAppRiskDataServices::CAppRiskDataServices;
    QString AskPictureToOpen(const QString&, const QString&) override { return {}; }
    QString AskPictureToSave(const QString&) override { return {}; }
};

// The program's own services over the shipped language database, which names the hazards and
// gives the default scoring, with an editor logged on; the road's fixture is open.
class RoadHost : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        DocumentTestHost::DocumentApp opener;
        opener.programFolder = ProgramFolder();
        ZubLanguage english;
        ASSERT_TRUE(GetLanguageDb().Open(english));
    }
    static void TearDownTestSuite() { GetLanguageDb().Close(); }

    RoadHost()
    {
        host.SetProgramFolder(ProgramFolder());
        host.SetUserDataFolder(userData.path());
        host.tempFolder = userData.path();
        host.LoadReferenceCaches();
        // The program's menus, the hazard table's among them, as the program sets them up.
        EXPECT_EQ(host.SetInterfaceMenuBitmaps(), 1);
        LogOn(EditorProfile);
        dialogs.hazardCodes = std::vector<int>{RoadFirstHazard};
        document.SetDialogs(&dialogs);
        document.SetFrame(&frame);
    }
    ~RoadHost() override { document.SetFrame(nullptr); }

    void SetUp() override
    {
        ASSERT_TRUE(document.OnOpenDocument(RoadProject::FixturePath()));
        ASSERT_EQ(document.GetHRNFactorsObj().GetFactorsCount(), 4) << "the default scoring has four factors";
        ASSERT_TRUE(host.boxes.empty());
    }

    // Profiles of the users database: 1 edits, 2 only reads.
    static constexpr int EditorProfile = 1;
    static constexpr int ReaderProfile = 2;
    void LogOn(int profile)
    {
        dbUserData user;
        user.Perfil = profile;
        host.SetLoggedUser(user, true);
    }

    RisksAssessmentSpace::CRiskZone& RoadAccessPoint() const
    {
        return *document.GetAccesPointById(RoadProject::AccessPointId);
    }

    // The values of the factors at one end of their lists.
    std::map<int, int> EndValues(bool highest)
    {
        std::map<int, int> values;
        for (const auto& [factorId, factor] : document.GetHRNFactorsObj().GetFactorsMap()) {
            const auto& map = document.GetHRNFactorsObj().GetMapByType(factorId)->GetMap();
            values[factorId] = highest ? map.rbegin()->first : map.begin()->first;
        }
        return values;
    }

    // The road's access point gets the road's two hazards and one mode, "Normal", which it
    // returns.
    RisksAssessmentSpace::ModeData& AddNormalModeWithRoadHazards()
    {
        RisksAssessmentSpace::CRiskZone& point = RoadAccessPoint();
        for (const int code : {RoadFirstHazard, RoadSecondHazard}) {
            int type = -1;
            EXPECT_TRUE(host.GetRiskTypeByCode(code, type));
            point.AddRiskCode(code, type);
        }
        point.AddMode(1, -1, QStringLiteral("Normal"), nullptr, 0, 0, 0, 0, &document.GetHRNFactorsObj());
        return *point.GetModesLst().front();
    }

    // The analysis view shown on the project; its view by hazards.
    RiskAssessmentUI::CAssessmentByHazardsFrm* ShowAnalysisView(RiskAssessmentUI::CAnalisysView& view)
    {
        view.SetDocument(&document);
        view.resize(1200, 700);
        view.show();
        return qobject_cast<RiskAssessmentUI::CAssessmentByHazardsFrm*>(view.GetHazardsTabView());
    }

    // The project's bytes as the writer writes them.
    QByteArray RoadProjectBytes()
    {
        return storedBytes([this](CArchive& ar) { document.Serialize(ar); });
    }

    // Test executables live in <build>/tests, the program folder is <build>/bin.
    static QString ProgramFolder()
    {
        return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../bin"));
    }

    // Crushing and shearing in the shipped list of hazards.
    static constexpr int RoadFirstHazard = 1;
    static constexpr int RoadSecondHazard = 2;

    QTemporaryDir userData;
    RoadServices host{&GetLanguageDb()};
    RoadRiskServices riskServices{host};
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    DocumentTestHost::RecordingFrame frame;
    RoadDialogs dialogs;
};

#pragma once

#include "AppServicesFixture.h"
#include "app/CMainFrame.h"
#include "document/IFrameDocument.h"
#include "platform/CSecretStore.h"
#include "platform/CSettingsStore.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CAccessPoints.h"

#include <QEvent>
#include <QMenuBar>
#include <QObject>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <vector>

// The access points of a project and its graphic PL model over them.
struct FakeProjectData
{
    FakeProjectData() { diagram.SetAccessPointArray(&points); }

    RisksAssessmentSpace::CAccessPoints points;
    PerformanceLevelCalculation::CPLDiagramData diagram;
};

// A project document whose answers the test sets.
struct FakeDocument : IFrameDocument
{
    int accessPoints = 0;
    int layoutElements = 0;
    int plModule = 0;
    int assessmentType = 0;
    bool modified = false;
    bool keepOpen = false; // its answer to the save question at closing
    int saves = 0;

    int GetAccessPointCount() const override { return accessPoints; }
    int GetLayoutElementCount() const override { return layoutElements; }
    int GetAssessmentType() const override { return assessmentType; }
    int GetPLCalculationModule() const override { return plModule; }
    void SetPLCalculationModule(int module) override { plModule = module; }
    bool IsModified() const override { return modified; }
    void SetModifiedFlag(bool on) override { modified = on; }
    bool DoFileSave() override { ++saves; modified = false; return true; }
    bool SaveModified() override { return !keepOpen; }
    void UpdateAllViews(QWidget* sender, qintptr hint) override { viewUpdates.push_back({sender, hint}); }
    PerformanceLevelCalculation::CPLDiagramData& GetPLGfxData() override { return data->diagram; }

    std::vector<std::pair<QWidget*, qintptr>> viewUpdates;
    std::unique_ptr<FakeProjectData> data = std::make_unique<FakeProjectData>();
    // The document's own commands: each with whether it is enabled; those run are noted.
    std::map<int, bool> ownCommands;
    std::vector<int> ranCommands;
    int GetCommandEnabled(int command) const override
    {
        const auto found = ownCommands.find(command);
        return found == ownCommands.end() ? -1 : found->second;
    }
    bool OnCommand(int command) override
    {
        if (!ownCommands.count(command))
            return false;
        ranCommands.push_back(command);
        return true;
    }
};

// Notes every view message that any widget receives.
class ViewMessageRecorder : public QObject
{
public:
    struct Message
    {
        QObject* receiver;
        int message;
        QWidget* sender;
        qintptr lParam;
    };
    ViewMessageRecorder();
    ~ViewMessageRecorder() override;
    std::vector<Message> messages;
    // The receivers of the message, in delivery order.
    std::vector<QObject*> receiversOf(int message) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The commands the frame gives the three test modules the fixture loads.
constexpr int PLTreeCommand = 13;
constexpr int PLDiagramCommand = 14;
constexpr int ReqMatrixCommand = 15;

// The application's services with the PL tree, PL diagram and requirements matrix test
// modules loaded, and a main frame over them on settings of its own.
class MainFrameFixture : public AppServicesFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the frame; tests may change the services first.
    void makeFrame();
    // Builds the frame over the program's main menu, kept in mainMenu.
    void makeFrameWithMainMenu();
    void setUserCanEdit(bool canEdit);
    // Loads the product databases (one empty database) and the VDMA libraries (an empty
    // library folder) as asked; those not asked for are unloaded.
    void setLibrariesLoaded(bool productDatabases, bool vdmaLibraries);

    QTemporaryDir config;
    QTemporaryDir modulesDir;
    QTemporaryDir libraries;
    std::unique_ptr<CSettingsStore> settings;
    CSecretStore secrets{CSecretStore::Backend::MemoryOnly};
    std::unique_ptr<CMainFrame> frame;
    std::unique_ptr<QMenuBar> mainMenu;
    FakeDocument document;
};

#pragma once

#include "AppServicesFixture.h"
#include "ArchiveBytes.h"
#include "DocumentLayoutBuilder.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/dialogs/CSelectElementTypeDlg.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "plcalc/BElement.h"
#include "plcalc/Subsistema.h"
#include "plcalc/diagram/CPLDiagramData.h"

#include <QDialog>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using PerformanceLevelCalculation::BElement;
using PerformanceLevelCalculation::Subsistema;

// What a library or product browser gives: nothing (Cancel), or fills the subsystem (and the
// element) as the user's pick would.
using SubsystemPick = std::function<bool(Subsistema&)>;
using ElementPick = std::function<bool(Subsistema&, BElement&)>;

// The services with the SISTEMA and VDMA 66413 element pickers scripted.
struct WizardHost : ServicesHost
{
    using ServicesHost::ServicesHost;
    SubsystemPick sistema;
    ElementPick vdmaElement;
    int sistemaFilterPassed = 0;
    int vdmaElementFunctionType = 0;

    int LoadSubsystemFromSistema(QWidget*, Subsistema& subsystem, QByteArray* filter) override
    {
        sistemaFilterPassed += filter != nullptr;
        return sistema && sistema(subsystem) ? 1 : 0;
    }
    int LoadElementFromVDMA_Type2_3(Subsistema& subsystem, BElement& element, int functionType, int,
                                    QWidget*) override
    {
        vdmaElementFunctionType = functionType;
        return vdmaElement && vdmaElement(subsystem, element) ? 1 : 0;
    }
};

// The dialog factory with the file choice, the VDMA 66413 subsystem browser and the product
// browser scripted; the pickers left unset fall back to the factory's own answer.
struct WizardDialogs : IDocumentDialogs
{
    QString openFile, saveFile, proposedSaveName, askedFolder;
    SubsystemPick vdmaSubsystem, udmSubsystem;
    ElementPick udmElement;
    int vdmaFunctionType = 0;

    bool ChooseFont(CLogFont&, quint32&) override { return false; }
    bool ChooseLayoutBackgroundSource(QWidget*, int&) override { return false; }
    QString AskOpenFile(const QString&, const QString& folder) override
    {
        askedFolder = folder;
        return openFile;
    }
    QString AskSaveFileName(const QString& proposed, const QString&, const QString&) override
    {
        proposedSaveName = proposed;
        return saveFile;
    }
    bool SelectLayoutElements(QWidget*, CMovrekDoc&, const CRuntimeClass*, const std::set<long>&,
                              std::vector<LayoutMatrixSpace::CLayoutElement*>&) override
    {
        return false;
    }
    void ChangeElementsPLC(CMovrekDoc&, LayoutMatrixSpace::CLayoutObjectList&) override {}
    bool LoadSubsystemFromVDMA(QWidget* parent, Subsistema& subsystem, int functionType) override
    {
        vdmaFunctionType = functionType;
        return vdmaSubsystem ? vdmaSubsystem(subsystem)
                             : IDocumentDialogs::LoadSubsystemFromVDMA(parent, subsystem, functionType);
    }
    bool LoadUDMSubsystem(QWidget* parent, Subsistema& subsystem, int type) override
    {
        return udmSubsystem ? udmSubsystem(subsystem) : IDocumentDialogs::LoadUDMSubsystem(parent, subsystem, type);
    }
    bool LoadUDMElement(QWidget* parent, Subsistema& subsystem, BElement& element, int type) override
    {
        return udmElement ? udmElement(subsystem, element)
                          : IDocumentDialogs::LoadUDMElement(parent, subsystem, element, type);
    }
};

// A layout view of the PL diagram tab over a project with access point 1, input 101 fed into
// the two inputs of IO module 501, a second input 102 without a link, output 201, and a
// logged-on editor. Modal dialogs are answered in turn by the steps queued in `answers`;
// every dialog met is recorded by class name in `shown`.
class WizardScene : public AppServicesFixture
{
protected:
    using Step = std::function<int(QDialog&)>;

    void SetUp() override;
    void TearDown() override;

    // The graphic PL model's archive bytes with each element's subsystem ids, access point
    // and documentation: what a wizard that left nothing behind leaves equal.
    QByteArray modelBytes();
    // The element wizard of the element, answered by the steps given.
    int runWizard(LayoutMatrixSpace::CLayoutElement& element, std::vector<Step> steps);
    // The subsystem the wizard made for the element (the highest id it refers to).
    const PerformanceLevelCalculation::SubsistemaPLGfx* madeSubsystem(const LayoutMatrixSpace::CLayoutElement& element);

    // Steps: each answers its dialog, which must be of the kind named, and records it.
    static Step typeChoice(int source, int componentType = 0, int signalsIndex = 0, int accessPointIndex = 0);
    Step subsystemStep(int result, std::function<void(Subsistema&)> edit = {});
    Step channelStep(int result, std::function<void(Subsistema&)> edit = {});
    static Step sensorStep(int result, int choice = 0);
    static Step cancelAny();

    // Subsystem 40 of the graphic model standing on the output, its ids taken in the model.
    void placeSubsystemOnOutput();
    // A subsystem whose PL is given directly and which passes verification.
    static void makeDirect(Subsistema& subsystem);
    // A category 1 subsystem with one element in channel 1 standing for the layout element.
    static void giveOneElement(Subsistema& subsystem, long layoutId);

    WizardHost* wizardHost = nullptr;
    WizardDialogs dialogs;
    std::unique_ptr<CMovrekDoc> document;
    std::unique_ptr<DocumentLayoutBuilder> layout;
    LayoutMatrixSpace::CLayoutInputElement* input = nullptr;
    LayoutMatrixSpace::CLayoutInputElement* looseInput = nullptr;
    LayoutMatrixSpace::CLayoutOutputElement* output = nullptr;
    LayoutMatrixSpace::CLayoutIOModule* module = nullptr;
    std::unique_ptr<CPLDiagramLayout> view;
    std::deque<Step> answers;
    std::vector<std::string> shown;
    // Whether each dialog met is shown and measured against a 1366 x 768 screen before its
    // step answers it; `misfits` holds, in the order met, the class and why it did not fit
    // (empty when it did).
    bool measureFit = false;
    std::vector<std::pair<std::string, std::string>> misfits;
    // What the subsystem and channel steps were handed.
    std::vector<int> signalsGiven;
    std::vector<int> sourceKindsGiven;
    std::vector<int> channelOptionsSeen;
    std::vector<bool> directPLGiven;
    std::vector<QString> namesSeen;
};

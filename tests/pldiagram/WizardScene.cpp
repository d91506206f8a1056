#include "WizardScene.h"

#include "SmallScreenFit.h"

#include "layout/CIdRefList.h"
#include "layout/CLayoutLink.h"
#include "modules/pldiagram/layout/CChannelsDlg.h"
#include "modules/pldiagram/layout/CSBTabDlg.h"
#include "modules/pldiagram/layout/CSelectSensorsDlg.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "riskdata/CRiskZone.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

using namespace LayoutMatrixSpace;

namespace {

// The dialog as the step expects it; null, failing the test, for another one.
template <class Dialog>
Dialog* expected(QDialog& dialog, const char* what)
{
    auto* step = dynamic_cast<Dialog*>(&dialog);
    if (!step)
        ADD_FAILURE() << "expected the " << what << ", got " << dialog.metaObject()->className();
    return step;
}

} // namespace

void WizardScene::SetUp()
{
    AppServicesFixture::SetUp();
    host.reset();
    auto services = std::make_unique<WizardHost>(&db);
    wizardHost = services.get();
    host = std::move(services);
    host->SetProgramFolder(dir.path());
    host->SetUserDataFolder(app.userDataFolder);
    host->LoadReferenceCaches();
    logOnEditor();
    CSelectElementTypeDlg::m_nComponentType = CSelectElementTypeDlg::Electronic;
    CSelectElementTypeDlg::m_nSourceCode = CSelectElementTypeDlg::Manual;
    g_nChannelsOption = 7;

    document = std::make_unique<CMovrekDoc>();
    document->SetDialogs(&dialogs);
    document->SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
    point->SetID(1);
    point->SetDescription(QStringLiteral("Press"));
    document->GetAccessPointsArray().Add(std::move(point));
    layout = std::make_unique<DocumentLayoutBuilder>(*document);
    input = &layout->place<CLayoutInputElement>(101, FixtureTypes::Input);
    input->SetDescription(QStringLiteral("Light curtain"));
    input->SetManufacturer(QStringLiteral("Sick"));
    input->SetReference(QStringLiteral("C4000"));
    looseInput = &layout->place<CLayoutInputElement>(102, FixtureTypes::Input);
    output = &layout->place<CLayoutOutputElement>(201, FixtureTypes::Output);
    module = &layout->place<CLayoutIOModule>(501, FixtureTypes::IOModule);
    layout->link(*input, *module).SetIOInConsume(2);
    for (CLayoutElement* element : {static_cast<CLayoutElement*>(input), static_cast<CLayoutElement*>(looseInput),
                                    static_cast<CLayoutElement*>(output)})
        element->SetAccessPointId(1, 0);
    view = std::make_unique<CPLDiagramLayout>();
    view->SetDocument(document.get());

    host->modal = [this](QDialog& dialog) {
        if (answers.empty()) {
            ADD_FAILURE() << "no answer left for " << dialog.metaObject()->className();
            return 2;
        }
        Step step = std::move(answers.front());
        answers.pop_front();
        shown.emplace_back(dialog.metaObject()->className());
        if (measureFit) {
            dialog.show();
            misfits.emplace_back(shown.back(), smallScreenMisfit(dialog));
        }
        return step(dialog);
    };
}

void WizardScene::TearDown()
{
    EXPECT_TRUE(answers.empty()) << answers.size() << " answers were not asked for";
    view.reset();
    document->SetDialogs(nullptr);
    layout.reset();
    document.reset();
    g_nChannelsOption = 0;
}

QByteArray WizardScene::modelBytes()
{
    // Storing settles figures the model computes on its first store, so the second store is
    // the one that compares.
    const auto store = [this](CArchive& ar) { document->GetPLGfxData().Serialize(ar); };
    storedBytes(store);
    QByteArray bytes = storedBytes(store);
    for (CLayoutElement* element : {static_cast<CLayoutElement*>(input), static_cast<CLayoutElement*>(looseInput),
                                    static_cast<CLayoutElement*>(output)}) {
        for (long id : element->GetSBRefs()->IdRefGetSet())
            bytes += QByteArray::number(qlonglong(id)) + ',';
        bytes += QByteArray::number(element->GetAccessPointId()) + element->GetDocumentation().toUtf8() + ';';
    }
    return bytes;
}

int WizardScene::runWizard(CLayoutElement& element, std::vector<Step> steps)
{
    answers.assign(std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end()));
    return view->EditElement(&element, nullptr, 0, nullptr);
}

const PerformanceLevelCalculation::SubsistemaPLGfx* WizardScene::madeSubsystem(const CLayoutElement& element)
{
    const std::set<long>& ids = element.GetSBRefs()->IdRefGetSet();
    return ids.empty() ? nullptr : document->GetPLGfxData().GetSBById(*ids.rbegin());
}

WizardScene::Step WizardScene::typeChoice(int source, int componentType, int signalsIndex, int accessPointIndex)
{
    return [=](QDialog& dialog) {
        auto* choice = expected<CSelectElementTypeDlg>(dialog, "type choice");
        if (!choice)
            return 2;
        choice->SetLibrariesLoaded(true, true);
        choice->show();
        auto* sources = choice->findChild<QComboBox*>(QString::number(CSelectElementTypeDlg::IDC_SOURCE));
        sources->setCurrentIndex(sources->findData(source));
        choice->findChild<QRadioButton*>(QString::number(componentType ? 3003 : 3002))->setChecked(true);
        choice->findChild<QRadioButton*>(QString::number(signalsIndex ? 1560 : 1559))->setChecked(true);
        choice->findChild<QComboBox*>(QString::number(CSelectElementTypeDlg::IDC_ACCESSPOINT))
            ->setCurrentIndex(accessPointIndex);
        choice->findChild<QPushButton*>(QStringLiteral("1"))->click();
        return choice->result() == QDialog::Accepted ? 1 : 2;
    };
}

WizardScene::Step WizardScene::subsystemStep(int result, std::function<void(Subsistema&)> edit)
{
    return [this, result, edit](QDialog& dialog) {
        auto* step = expected<CSBTabDlg>(dialog, "subsystem dialog");
        if (!step)
            return 2;
        signalsGiven.push_back(step->GetIndicatedSignals());
        directPLGiven.push_back(step->IsDirectPL());
        namesSeen.push_back(step->GetSubsystem()->GetName());
        if (edit)
            edit(*step->GetSubsystem());
        return result;
    };
}

WizardScene::Step WizardScene::channelStep(int result, std::function<void(Subsistema&)> edit)
{
    return [this, result, edit](QDialog& dialog) {
        auto* step = expected<CChannelsDlg>(dialog, "channel editor");
        if (!step)
            return 2;
        sourceKindsGiven.push_back(step->GetSourceKind());
        channelOptionsSeen.push_back(g_nChannelsOption);
        if (edit)
            edit(*step->GetSubsystem());
        return result;
    };
}

WizardScene::Step WizardScene::sensorStep(int result, int choice)
{
    return [=](QDialog& dialog) {
        auto* sensors = expected<CSelectSensorsDlg>(dialog, "sensor count");
        if (!sensors)
            return 2;
        sensors->findChild<QRadioButton*>(QString::number(choice ? 3036 : 3035))->setChecked(true);
        const char* button = result == 1 ? "1" : result == 10 ? "3016" : "2";
        sensors->findChild<QPushButton*>(QLatin1String(button))->click();
        return sensors->result();
    };
}

WizardScene::Step WizardScene::cancelAny()
{
    return [](QDialog&) { return 2; };
}

void WizardScene::placeSubsystemOnOutput()
{
    layout->subsystem(40, true, {output});
    PerformanceLevelCalculation::CPLDiagramData& model = document->GetPLGfxData();
    model.GetSubsystemIdGen().MarkID(40);
    for (const auto& entry : model.GetMapOfElements())
        model.GetElementIdGen().MarkID(entry.first);
}

void WizardScene::makeDirect(Subsistema& subsystem)
{
    subsystem.SetPLFrom(PerformanceLevelCalculation::PLDirect);
    subsystem.SetDirectPFh(5e-8);
    subsystem.SetMT(20.0);
}

void WizardScene::giveOneElement(Subsistema& subsystem, long layoutId)
{
    subsystem.SetCategory(PerformanceLevelCalculation::Category1);
    PerformanceLevelCalculation::Bloque block;
    BElement element;
    element.SetName(QStringLiteral("Relay"));
    element.SetLayoutElementId(layoutId);
    block.AddElement(element);
    subsystem.GetFirstCanal().AddBlock(block);
}

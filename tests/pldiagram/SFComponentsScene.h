#pragma once

#include "AppServicesFixture.h"
#include "ArchiveBytes.h"
#include "DocumentLayoutBuilder.h"

#include "document/CMovrekDoc.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "plcalc/BElement.h"
#include "plcalc/Subsistema.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"

#include <QDialog>

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// The services with the SISTEMA component picker scripted.
struct SFComponentsHost : ServicesHost
{
    using ServicesHost::ServicesHost;
    // Fills the subsystem as the user's pick would; unset is a cancel.
    std::function<bool(PerformanceLevelCalculation::Subsistema&)> sistema;
    std::vector<QByteArray> sistemaFilters;

    int LoadSubsystemFromSistema(QWidget*, PerformanceLevelCalculation::Subsistema& subsystem, QByteArray* filter) override
    {
        sistemaFilters.push_back(filter ? *filter : QByteArray());
        return sistema && sistema(subsystem) ? 1 : 0;
    }
};

// A project with access point 1 whose layout the tests of the safety-function component
// dialogs build, the PL diagram layout view over it and an editor logged on. Modal dialogs are
// answered in turn by the steps queued in `answers`; each dialog met is recorded by class name
// in `shown`.
class SFComponentsScene : public AppServicesFixture
{
protected:
    using Step = std::function<int(QDialog&)>;

    void SetUp() override
    {
        AppServicesFixture::SetUp();
        auto services = std::make_unique<SFComponentsHost>(&db);
        componentsHost = services.get();
        host = std::move(services);
        host->SetProgramFolder(dir.path());
        host->SetUserDataFolder(app.userDataFolder);
        host->LoadReferenceCaches();
        logOnEditor();
        document = std::make_unique<CMovrekDoc>();
        document->SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
        auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        point->SetID(1);
        document->GetAccessPointsArray().Add(std::move(point));
        layout = std::make_unique<DocumentLayoutBuilder>(*document);
        view = std::make_unique<CPLDiagramLayout>();
        view->SetDocument(document.get());
        g_pLayoutObj = view.get();
        host->modal = [this](QDialog& dialog) {
            shown.emplace_back(dialog.metaObject()->className());
            if (answers.empty()) {
                ADD_FAILURE() << "no answer left for " << dialog.metaObject()->className();
                return 2;
            }
            Step step = std::move(answers.front());
            answers.pop_front();
            return step(dialog);
        };
    }

    void TearDown() override
    {
        EXPECT_TRUE(answers.empty()) << answers.size() << " answers were not asked for";
        g_pLayoutObj = nullptr;
        view.reset();
        layout.reset();
        document.reset();
    }

    PerformanceLevelCalculation::CPLDiagramData& model() { return document->GetPLGfxData(); }

    template <class Element>
    Element& place(long id, qint16 type, const QString& description = QString())
    {
        Element& element = layout->place<Element>(id, type);
        element.SetDescription(description);
        element.SetAccessPointId(1, 0);
        return element;
    }

    // A subsystem of the id standing on the elements, a PL element of its own in its first
    // channel for each; the ids are marked in use in the model's sequences.
    PerformanceLevelCalculation::SubsistemaPLGfx& subsystem(long id, std::initializer_list<LayoutMatrixSpace::CLayoutElement*> elements,
                                                            bool correct = true)
    {
        using namespace PerformanceLevelCalculation;
        SubsistemaPLGfx added;
        added.SetName(QStringLiteral("SB%1").arg(id));
        added.SetCorrect(correct ? 1 : 0);
        BloquePLGfx block;
        for (LayoutMatrixSpace::CLayoutElement* element : elements)
            block.AddElementRefToBl(plElementFor(*element));
        added.GetFirstChannelGfx()->AddBlock(block);
        EXPECT_TRUE(model().AddSubsystem(id, added));
        for (LayoutMatrixSpace::CLayoutElement* element : elements)
            element->GetSBRefs()->IdRefAdd(id);
        return *model().GetSBById(id);
    }

    // A subsystem whose PL is given directly, standing on the element.
    PerformanceLevelCalculation::SubsistemaPLGfx& directSubsystem(long id, LayoutMatrixSpace::CLayoutElement& element)
    {
        using namespace PerformanceLevelCalculation;
        SubsistemaPLGfx added;
        added.SetName(QStringLiteral("SB%1").arg(id));
        added.SetCorrect(1);
        added.SetPLFrom(PLDirect);
        added.SetDirectElementRef(plElementFor(element));
        EXPECT_TRUE(model().AddSubsystem(id, added));
        element.GetSBRefs()->IdRefAdd(id);
        return *model().GetSBById(id);
    }

    // A safety function on access point 1 over the subsystems.
    void safetyFunction(long id, std::initializer_list<long> subsystems)
    {
        PerformanceLevelCalculation::FuncDataPLGfx function;
        function.SetName(QStringLiteral("SF%1").arg(id));
        function.SetAccessPointId(1);
        for (long subsystemId : subsystems)
            function.GetPLGfxSubsystems()->IdRefAdd(subsystemId);
        EXPECT_TRUE(model().AddSafetyFunction(id, function));
    }

    std::vector<long> functionSubsystems(long id)
    {
        const auto* function = model().GetSafetyFunctionById(id);
        if (!function)
            return {};
        const std::set<long>& ids = function->GetPLGfxSubsystems()->IdRefGetSet();
        return {ids.begin(), ids.end()};
    }

    static std::vector<long> refsOf(const LayoutMatrixSpace::CLayoutElement& element)
    {
        const std::set<long>& ids = element.GetSBRefs()->IdRefGetSet();
        return {ids.begin(), ids.end()};
    }

    // The graphic PL model's archive bytes with every layout element's subsystem ids.
    QByteArray modelBytes()
    {
        // Storing settles figures the model computes on its first store, so the second store
        // is the one that compares.
        const auto store = [this](CArchive& ar) { model().Serialize(ar); };
        storedBytes(store);
        QByteArray bytes = storedBytes(store);
        for (LayoutMatrixSpace::CLayoutObject* object : document->GetLayoutElementLst())
            if (const auto* element = dynamic_cast<const LayoutMatrixSpace::CLayoutElement*>(object);
                element && element->GetSBRefs())
                for (long id : element->GetSBRefs()->IdRefGetSet())
                    bytes += QByteArray::number(qlonglong(element->GetId())) + ':' + QByteArray::number(qlonglong(id)) + ';';
        return bytes;
    }

    SFComponentsHost* componentsHost = nullptr;
    std::unique_ptr<CMovrekDoc> document;
    std::unique_ptr<DocumentLayoutBuilder> layout;
    std::unique_ptr<CPLDiagramLayout> view;
    std::deque<Step> answers;
    std::vector<std::string> shown;

private:
    long plElementFor(const LayoutMatrixSpace::CLayoutElement& element)
    {
        PerformanceLevelCalculation::BElement plElement;
        plElement.SetLayoutElementId(element.GetId());
        const long id = long(model().GetMapOfElements().size()) + 1000;
        EXPECT_TRUE(model().AddElement(id, plElement));
        return id;
    }
};

#pragma once

#include "RecordingApp.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "plcalc/diagram/CPLDiagramData.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>
#include <vector>

// A small graphic PL model on a small layout. Layout ids: inputs 10 and 11, a PLC (type 25)
// 20, a safety relay (type 50) 21, an input-only IO module (type 32) 22 inside the
// container 40, an output 30, auxiliary relays of type 57 (31) and 58 (32). Element n
// stands on layout id elementLayout[n]; element 9 is on no layout element and element 10
// is used by nobody. Subsystems: 1 input (category 3, element 1 in channel 1, 2 in
// channel 2), 2 logic on the PLC (PL given directly by element 3), 3 logic on the relay,
// 4 logic on the IO module, 5 output, 6 relay 57, 7 relay 58, 8 on no layout element.
// Safety function 1 (access point 1) uses all eight, function 2 (access point 2) only
// subsystem 1.
class GraphicModelTest : public ::testing::Test
{
protected:
    using CPLDiagramData = PerformanceLevelCalculation::CPLDiagramData;
    using SubsistemaPLGfx = PerformanceLevelCalculation::SubsistemaPLGfx;
    using FuncDataPLGfx = PerformanceLevelCalculation::FuncDataPLGfx;
    using BloquePLGfx = PerformanceLevelCalculation::BloquePLGfx;
    using SCanalPLGfx = PerformanceLevelCalculation::SCanalPLGfx;
    using BElement = PerformanceLevelCalculation::BElement;
    using CLayoutElement = LayoutMatrixSpace::CLayoutElement;

    static constexpr long elementLayout[] = {0, 10, 11, 20, 21, 22, 30, 31, 32, -1, -1};

    GraphicModelTest()
    {
        place(new LayoutMatrixSpace::CLayoutInputElement, 10, 1);
        place(new LayoutMatrixSpace::CLayoutInputElement, 11, 1);
        place(new LayoutMatrixSpace::CLayoutPLC, 20, 25);
        place(new LayoutMatrixSpace::CLayoutSafetyRelay, 21, 50);
        auto* container = new LayoutMatrixSpace::CLayoutContainer;
        place(container, 40, 7);
        auto* module = new LayoutMatrixSpace::CLayoutIOModule;
        setUp(module, 22, 32);
        module->SetMaxInputs(4);
        module->SetMaxOutputs(0);
        container->Add(module);
        module->SetContainer(container);
        place(new LayoutMatrixSpace::CLayoutOutputElement, 30, 60);
        place(new LayoutMatrixSpace::CLayoutAuxRelay, 31, 57);
        place(new LayoutMatrixSpace::CLayoutAuxRelay, 32, 58);
        model.SetLayoutElementList(&layout);

        for (long id = 1; id <= 10; ++id) {
            BElement element;
            element.SetName(QStringLiteral("E%1").arg(id));
            element.SetLayoutElementId(elementLayout[id]);
            model.GetMapOfElements()[id] = element;
        }
        addSubsystem(1, PerformanceLevelCalculation::Category3, {1}, {2});
        addSubsystem(2, PerformanceLevelCalculation::Category1, {}, {});
        SubsistemaPLGfx& direct = model.GetMapOfSubsystems()[2];
        direct.SetPLFrom(PerformanceLevelCalculation::PLDirect);
        direct.SetDirectElementRef(3);
        direct.SetMT(12.0);
        addSubsystem(3, PerformanceLevelCalculation::Category1, {4}, {});
        addSubsystem(4, PerformanceLevelCalculation::Category1, {5}, {});
        addSubsystem(5, PerformanceLevelCalculation::Category1, {6}, {});
        addSubsystem(6, PerformanceLevelCalculation::Category1, {7}, {});
        addSubsystem(7, PerformanceLevelCalculation::Category1, {8}, {});
        addSubsystem(8, PerformanceLevelCalculation::Category1, {9}, {});
        for (long id = 1; id <= 8; ++id)
            referTo(id, id == 1 ? 10 : elementLayout[id + 1]);
        referTo(1, 11);

        addFunction(1, 1, {1, 2, 3, 4, 5, 6, 7, 8});
        addFunction(2, 2, {1});
    }

    // A new subsystem whose channels hold one block each with the elements given.
    SubsistemaPLGfx& addSubsystem(long id, int category, std::initializer_list<long> first,
                                  std::initializer_list<long> second, std::initializer_list<long> test = {})
    {
        model.GetMapOfSubsystems().erase(id);
        SubsistemaPLGfx& subsystem = model.GetMapOfSubsystems()[id];
        subsystem.SetCategory(category);
        fill(*subsystem.GetFirstChannelGfx(), first);
        fill(*subsystem.GetRealSecondChannel(), second);
        fill(*subsystem.GetTestChannelGfx(), test);
        return subsystem;
    }

    FuncDataPLGfx& addFunction(long id, long accessPointId, std::initializer_list<long> subsystems)
    {
        FuncDataPLGfx& function = model.GetSafetyFunctionMap()[id];
        function.SetName(QStringLiteral("SF%1").arg(id));
        function.SetAccessPointId(qint32(accessPointId));
        for (long subsystem : subsystems)
            function.GetPLGfxSubsystems()->IdRefAdd(subsystem);
        return function;
    }

    CLayoutElement* layoutElement(long layoutId) const { return model.FindLayoutElementByLayoutId(layoutId); }

    // An element worn by its operations, standing on the layout element.
    static BElement onLayout(const char* name, long layoutId)
    {
        BElement element;
        element.SetName(QString::fromLatin1(name));
        element.SetLayoutElementId(layoutId);
        element.SetB10d(1e6);
        return element;
    }

    // Every id of the three maps in use in its sequence, as after reading a project.
    void markIdsInUse()
    {
        for (const auto& entry : model.GetMapOfElements())
            model.GetElementIdGen().MarkID(quint32(entry.first));
        for (const auto& entry : model.GetMapOfSubsystems())
            model.GetSubsystemIdGen().MarkID(quint32(entry.first));
        for (const auto& entry : model.GetSafetyFunctionMap())
            model.GetSafetyFunctionIdGen().MarkID(quint32(entry.first));
    }

    template <class Map>
    static std::vector<long> keysOf(const Map& map)
    {
        std::vector<long> keys;
        for (const auto& entry : map)
            keys.push_back(entry.first);
        return keys;
    }

    static std::set<long> idsIn(const LayoutMatrixSpace::CIdRefList* list)
    {
        return list ? list->IdRefGetSet() : std::set<long>{};
    }

    static std::set<long> elementIdsOf(const SubsistemaPLGfx& subsystem)
    {
        std::set<long> ids;
        subsystem.GetElementsRefs(ids, 0);
        return ids;
    }

    // The next ids a sequence hands out: the freed ones first, in the order they were freed.
    static std::vector<quint32> draw(CSeqIdGen& ids, int count)
    {
        std::vector<quint32> drawn;
        for (int i = 0; i < count; ++i)
            drawn.push_back(ids.GetId());
        return drawn;
    }

    // The layout element records that it carries the subsystem.
    void referTo(long subsystemId, long layoutId)
    {
        if (CLayoutElement* element = layoutElement(layoutId))
            element->GetSBRefs()->IdRefAdd(subsystemId);
    }

    RecordingApp app;
    std::vector<std::unique_ptr<LayoutMatrixSpace::CLayoutObject>> owned;
    LayoutMatrixSpace::CLayoutObjectList layout;
    CPLDiagramData model;

    static void setUp(CLayoutElement* element, long id, int type)
    {
        element->SetId(id);
        element->SetType(type, nullptr);
        element->SetRect(QRect(int(id) * 100, 0, 50, 50));
    }

    void place(CLayoutElement* element, long id, int type)
    {
        setUp(element, id, type);
        owned.emplace_back(element);
        layout.push_back(element);
    }

private:
    static void fill(SCanalPLGfx& channel, std::initializer_list<long> elements)
    {
        if (elements.size() == 0)
            return;
        BloquePLGfx block;
        for (long id : elements)
            block.AddElementRefToBl(id);
        channel.AddBlock(block);
    }
};

#pragma once

#include "AppServicesFixture.h"
#include "ArchiveBytes.h"
#include "DocumentLayoutBuilder.h"

#include "app/dbUserData.h"
#include "document/CMovrekDoc.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "plcalc/pages/CPLGfxGrid.h"

#include <map>
#include <vector>

// Small safety layouts for the automatic architecture of safety functions, built per test.
// The "press" layout: input I1 (PLC-assigned, sharing its subsystem with the unlinked input
// I1b) → IO module M → output O1 → I1 again, every link of safety function 1, and an auxiliary
// relay A feeding O1 through a link of no safety function. Safety function 1 has no
// subsystems; safety function 3 has some and a link of its own.
class ArchitectureScene : public AppServicesFixture
{
protected:
    using Record = PerformanceLevelCalculation::CPLGfxGrid::sfArchitectureItem;
    using RelationMap = PerformanceLevelCalculation::CPLGfxGrid::RelationMap;

    static constexpr long I1 = 1001, I1b = 1002, I3 = 1003, I4 = 1004;
    static constexpr long M = 3201, O1 = 4001, O3 = 4003, O4 = 4004, A = 3101, P = 8001, R = 6001;
    static constexpr long SBInputs = 10, SBModule = 20, SBOutput = 30, SBRelay = 40, SBDone = 90;
    static constexpr long SF1 = 1, SF2 = 2, SF3 = 3, SF4 = 4;

    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        // The section of the grid's and the matrix command's texts.
        exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    }

    template <class Element>
    Element& put(long id, qint16 type)
    {
        return layout.place<Element>(id, type);
    }

    LayoutMatrixSpace::CLayoutLink& link(LayoutMatrixSpace::CLayoutElement& from, LayoutMatrixSpace::CLayoutElement& to,
                                         long sfRef)
    {
        LayoutMatrixSpace::CLayoutLink& made = layout.link(from, to);
        made.SetSFRef(sfRef);
        return made;
    }

    // A safety function without subsystems, on an access point of its own.
    void function(long id, const QString& name)
    {
        layout.safetyFunction(id, {});
        document.GetPLGfxData().GetSafetyFunctionMap()[id].SetName(name);
    }

    void buildPress()
    {
        plc = &put<LayoutMatrixSpace::CLayoutPLC>(P, FixtureTypes::PLC);
        i1 = &put<LayoutMatrixSpace::CLayoutInputElement>(I1, FixtureTypes::Input);
        i1b = &put<LayoutMatrixSpace::CLayoutInputElement>(I1b, FixtureTypes::Input);
        m = &put<LayoutMatrixSpace::CLayoutIOModule>(M, FixtureTypes::IOModule);
        o1 = &put<LayoutMatrixSpace::CLayoutOutputElement>(O1, FixtureTypes::Output);
        a = &put<LayoutMatrixSpace::CLayoutAuxRelay>(A, FixtureTypes::AuxRelay);
        i1->SetPLC(P, 0);
        layout.subsystem(SBInputs, true, {i1, i1b});
        layout.subsystem(SBModule, true, {m});
        layout.subsystem(SBOutput, true, {o1});
        layout.subsystem(SBRelay, true, {a});
        linkA = &link(*i1, *m, SF1);
        linkB = &link(*m, *o1, SF1);
        link(*o1, *i1, SF1);
        relayLink = &link(*a, *o1, 0);
        function(SF1, QStringLiteral("Guard"));
        layout.safetyFunction(SF3, {SBDone});
        link(*i1b, *o1, SF3);
    }

    // The ids of a map with the links they keep, null shown as 0.
    static std::map<long, const LayoutMatrixSpace::CLayoutObject*> linksOf(const RelationMap& map)
    {
        std::map<long, const LayoutMatrixSpace::CLayoutObject*> found;
        for (const auto& [id, relation] : map)
            found[id] = relation.pObject;
        return found;
    }

    static std::vector<long> idsIn(const RelationMap& map)
    {
        std::vector<long> ids;
        for (const auto& entry : map)
            ids.push_back(entry.first);
        return ids;
    }

    // The model's stored bytes, after a first store that settles what it computes on storing.
    QByteArray modelBytes()
    {
        const auto store = [this](CArchive& ar) { document.GetPLGfxData().Serialize(ar); };
        storedBytes(store);
        return storedBytes(store);
    }

    void logOnReader() const
    {
        dbUserData user;
        user.Perfil = 2;
        host->SetLoggedUser(user, true);
    }

    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    LayoutMatrixSpace::CLayoutPLC* plc = nullptr;
    LayoutMatrixSpace::CLayoutInputElement* i1 = nullptr;
    LayoutMatrixSpace::CLayoutInputElement* i1b = nullptr;
    LayoutMatrixSpace::CLayoutIOModule* m = nullptr;
    LayoutMatrixSpace::CLayoutOutputElement* o1 = nullptr;
    LayoutMatrixSpace::CLayoutAuxRelay* a = nullptr;
    LayoutMatrixSpace::CLayoutLink* linkA = nullptr;
    LayoutMatrixSpace::CLayoutLink* linkB = nullptr;
    LayoutMatrixSpace::CLayoutLink* relayLink = nullptr;
};

#pragma once

#include "../../riskdata/HRNTestSupport.h"
#include "../../riskdata/HazardTestSupport.h"
#include "../../riskdata/ZoneTestSupport.h"
#include "../DocumentTestHost.h"

#include "document/CMovrekDoc.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ExpData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskGraph.h"
#include "riskdata/RiskData.h"
#include "riskdata/SustanciaData.h"

#include <QStringList>

#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

// A project that holds something of every kind the report prints: access points assessed by
// operation modes and by task steps, a hazard group, measures with options, results, norms
// and manual texts, safety functions of both PL models, quasi-static and transient robot
// contacts, a chemical hazard, gap data, machine data and limits, and a certificate. What the
// finished report has to show is listed as the project is built, from what was put in, never
// from what a writer prints. Build it while the shipped language database is open (its
// scoring and texts are the program's).
class ReportSampleProject
{
public:
    // Hazard codes and types of the catalogue as the report writers tell the kinds apart.
    static constexpr int ChemicalCode = 26;
    static constexpr int ChemicalType = 7;
    static constexpr int QuasiStaticContactCode = 118;
    static constexpr int TransientContactCode = 119;
    static constexpr int ContactType = 25;

    struct SampleOption
    {
        int id;
        const char* text;
    };

    ReportSampleProject()
    {
        document.SetPrjName(QStringLiteral("Sample press line"));
        document.SetPrjCompany(QStringLiteral("Sample Works Ltd"));
        machine();
        certificate();
        for (const SampleOption& option : Options)
            app.descriptions[{QStringLiteral("MC_RIESGOS"), option.id}] = QString::fromLatin1(option.text);
        app.norms[NormOption] = QStringLiteral("ISO 13857:2019");
        addAccessPoint(1, QStringLiteral("Infeed conveyor"), false);
        addAccessPoint(2, QStringLiteral("Press cell"), true);
        graphicFunction();
    }

    // A safety function with the risk graph its required level was read on.
    struct SampleFunction
    {
        const PerformanceLevelCalculation::CommonSFData* data;
        int graph;
    };

    // What the report of the project shows, each text once.
    QStringList hazardFacts;
    QStringList measureFacts;
    QStringList functionNames;
    QStringList machineFacts;
    // The answers of the risk graph of ISO 13849-1 and of IEC 62061 as the functions chose them.
    QStringList iso13849Facts;
    QStringList iec62061Facts;
    // The standard model's functions (in the access points) and the PL diagram's.
    std::vector<SampleFunction> functions;

    DocumentTestHost::DocumentApp app;
    LanguageDbServices services;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};

    RisksAssessmentSpace::CRiskZone& accessPoint(int position) const
    {
        return *document.GetAccessPointsArray().GetAt(position);
    }

private:
    static constexpr int NormOption = 4101;
    // The positions of the group's key and clone in the operation mode.
    static constexpr int GroupKey = 3;
    static constexpr int GroupClone = 4;
    static constexpr SampleOption Options[] = {
        {4101, "Fixed guard to ISO 13857 reach distances"},
        {4102, "Light curtain with restart interlock"},
        {4103, "Local exhaust ventilation at the mixing station"},
        {4104, "Speed and separation monitoring of the robot"},
    };

    // Hazard entries of every access point: (code, type, description).
    struct SampleHazard
    {
        int code;
        int type;
        const char* description;
    };
    static constexpr SampleHazard Hazards[] = {
        {1, 1, "Crushing between the feed rollers"},
        {3, 1, "Shearing at the transfer table"},
        {ChemicalCode, ChemicalType, "Solvent vapour at the mixing station"},
        {QuasiStaticContactCode, ContactType, "Robot clamps the hand against the fixture"},
        {TransientContactCode, ContactType, "Robot arm strikes the upper arm"},
    };

    void machine()
    {
        RisksAssessmentSpace::MachineData& data = document.GetMachineData();
        data.SetManufacturer(QStringLiteral("Qentar Machines"));
        data.SetModel(QStringLiteral("PL-400"));
        data.SetSerialNum(QStringLiteral("SN-0042"));
        data.SetDescription(QStringLiteral("Hydraulic press line with robot loading"));
        data.SetIntendedUse(QStringLiteral("Forming of sheet metal parts"));
        data.SetMMAStartup(QStringLiteral("Start-up by trained operators only"));
        machineFacts << data.GetModel() << data.GetSerialNum() << data.GetMMAStartup();
    }

    void certificate()
    {
        CMovrekDoc::CertificateBlock& block = document.GetCertificate();
        for (size_t i = 0; i < block.fingerprint.size(); ++i)
            block.fingerprint[i] = quint8(0x10 + i);
        const char text[] = "Certified by the sample notified body";
        std::memcpy(block.text.data(), text, sizeof text);
        const char signature[] = "J. Doe";
        std::memcpy(block.signature.data(), signature, sizeof signature);
        block.time = 1700000000;
    }

public:
    // An access point with every sample hazard in its modes and a safety function.
    void addAccessPoint(int id, const QString& description, bool withTask)
    {
        using namespace RisksAssessmentSpace;
        auto zone = std::make_unique<CRiskZone>();
        zone->SetID(id);
        zone->SetDescription(description);
        for (const SampleHazard& entry : Hazards)
            zone->AddRiskCode(entry.code, entry.type);
        zone->AddMode(1, -1, QStringLiteral("Normal operation"), nullptr, 0, 0, 0, 0, nullptr);
        if (withTask) {
            zone->GetHazardTasks().Add(1, QStringLiteral("Die change"), QStringLiteral("Change the upper die"),
                                       QStringLiteral("hands"));
            zone->AddMode(3, 1, QStringLiteral("Lower the ram"), nullptr, 0, 0, 0, 0, nullptr);
        }
        CRiskZone& point = *zone;
        document.GetAccessPointsArray().Add(std::move(zone));
        const QString tag = point.GetAccessPointTag();
        for (const auto& mode : point.GetModesLst())
            fillMode(point, *mode, tag);
        // The two contact hazards of the operation mode make a group sharing the key's measures.
        ModeData& normal = *point.GetModesLst().front();
        ZoneTest::linkGroup(*normal.GetAt(GroupKey), *normal.GetAt(GroupClone), quint32(100 + id));

        PerformanceLevelCalculation::FuncData function;
        function.SetName(QStringLiteral("SF%1 guard door interlock of %2").arg(id).arg(description));
        readOnGraph(function, RisksAssessmentSpace::RiskGraph::ISO13849, 'd');
        point.AddSF(quint32(id), function);
        functions.push_back({point.GetSFList().back().get(), RisksAssessmentSpace::RiskGraph::ISO13849});
        functionNames << function.GetName();
    }

private:
    // The answers of the graph's table (severity, frequency, avoidance) the functions choose,
    // with the descriptions the language database gives them here.
    struct GraphAnswers
    {
        const char* table;
        int severity;
        int frequency;
        int avoidance;
        const char* descriptions[3];
    };
    static const GraphAnswers& answersOf(int graph)
    {
        static const GraphAnswers iso{"PATH_CATEGORIAS", 2, 4, 5,
                                      {"Irreversible crushing of the hand", "Exposed at every die change",
                                       "Possible under specific conditions"}};
        static const GraphAnswers iec{"PATH_CATEGORIAS_SIL", 3, 6, 7,
                                      {"Loss of a finger by the press ram", "Exposed several times a shift",
                                       "Avoidable by the two-hand position"}};
        return graph == RisksAssessmentSpace::RiskGraph::ISO13849 ? iso : iec;
    }

    void readOnGraph(PerformanceLevelCalculation::CommonSFData& function, int graph, char level)
    {
        const GraphAnswers& answers = answersOf(graph);
        function.SetLesion(answers.severity);
        function.SetFreq(answers.frequency);
        function.SetProb(answers.avoidance);
        function.SetAnalisysPLr(level);
        function.SetPLrReaso(QStringLiteral("Reasoning for %1").arg(function.GetName()));
        QStringList& facts = graph == RisksAssessmentSpace::RiskGraph::ISO13849 ? iso13849Facts : iec62061Facts;
        const int ids[] = {answers.severity, answers.frequency, answers.avoidance};
        for (size_t i = 0; i < std::size(ids); ++i) {
            const QString text = QString::fromLatin1(answers.descriptions[i]);
            if (app.descriptions.emplace(std::pair(QString::fromLatin1(answers.table), ids[i]), text).second)
                facts << text;
        }
        facts << function.GetPLrReaso();
    }

    void fillMode(RisksAssessmentSpace::CRiskZone& point, RisksAssessmentSpace::ModeData& mode, const QString& tag)
    {
        using namespace RisksAssessmentSpace;
        userDefHRN& scoring = document.GetHRNFactorsObj();
        for (int index = 0; index < mode.GetCount(); ++index) {
            RiskData& hazard = *mode.GetAt(index);
            const SampleHazard& entry = Hazards[index];
            hazard.SetDescription(QStringLiteral("%1 (%2)").arg(QLatin1String(entry.description), mode.GetDescription()));
            hazard.SetApplied(1);
            // High before the measures, low after them and in the current state.
            for (const auto& [factor, value] : std::map<int, int>{{userDefHRN::Probability, 6},
                                                                  {userDefHRN::Frequency, 5},
                                                                  {userDefHRN::Perdida, 6},
                                                                  {userDefHRN::Personas, 2}})
                hazard.SetFactorValue(userDefHRN::HRNInitial, factor, value, &scoring, 1);
            for (const int state : {int(userDefHRN::HRNFinal), int(userDefHRN::HRNGap)})
                for (const auto& [factor, value] : std::map<int, int>{{userDefHRN::Probability, 1},
                                                                      {userDefHRN::Frequency, 1},
                                                                      {userDefHRN::Perdida, 1},
                                                                      {userDefHRN::Personas, 1}})
                    hazard.SetFactorValue(state, factor, value, &scoring, 1);
            // The project is assessed by operation modes: task steps show in the task table only.
            const bool inAnalysis = mode.GetTaskId() == -1;
            if (inAnalysis)
                hazardFacts << QStringLiteral("%1.%2").arg(tag).arg(index + 1) << hazard.GetDescription();
            // The clone of the group takes the key's measures when the group is linked.
            if (mode.GetTaskId() == -1 && index == GroupClone)
                continue;
            const SampleOption& option = Options[size_t(index) % std::size(Options)];
            RisksAssessmentSpace::MCData measure = HazardTest::measure({option.id}, 4, quint32(point.GetID()));
            measure.SetResultStr(QStringLiteral("Result %1.%2 %3").arg(tag).arg(index + 1).arg(mode.GetMode()));
            measure.SetManualInfoStr(QStringLiteral("Instruct the operators on %1").arg(QLatin1String(entry.description)));
            HazardTest::giveMeasures(hazard, {measure});
            if (inAnalysis)
                measureFacts << QString::fromLatin1(option.text) << measure.GetResultStr();
            if (entry.type == ChemicalType)
                substances(hazard);
            if (entry.type == ContactType)
                contact(hazard, entry.code == TransientContactCode);
            hazard.GetGapData().SetApplicable(1);
            hazard.GetGapData().AddStatus(QStringLiteral("Current guard at %1.%2").arg(tag).arg(index + 1));
        }
    }

    static void substances(RisksAssessmentSpace::RiskData& hazard)
    {
        RisksAssessmentSpace::SustanciaData toluene;
        toluene.SetId(1);
        toluene.SetName(QStringLiteral("Toluene"));
        toluene.SetVLAEDppm(50);
        RisksAssessmentSpace::ExpData exposure;
        exposure.SetTime(4);
        std::vector<RisksAssessmentSpace::SustanciaData*> mixture{&toluene};
        std::vector<RisksAssessmentSpace::ExpData*> periods{&exposure};
        hazard.ReplaceSubstancesAndExposures(0, 0, 0.4f, -1.0f, &mixture, &periods);
        hazard.GetExposures().front()->SetCiAt(0, 20);
    }

    static void contact(RisksAssessmentSpace::RiskData& hazard, bool transient)
    {
        RisksAssessmentSpace::collabHazardParams& contact = hazard.GetCollabParams();
        contact.SetBodyPart(transient ? 8 : 20);
        contact.SetArea(2.0);
        contact.SetFinalArea(4.0);
        contact.SetForce(transient ? 0.0 : 180.0);
        contact.SetFinalForce(transient ? 0.0 : 90.0);
        contact.SetMass(transient ? 40.0 : 0.0);
        contact.SetFinalMass(transient ? 40.0 : 0.0);
        contact.SetPayload(transient ? 5.0 : 0.0);
        contact.SetFinalPayload(transient ? 5.0 : 0.0);
        contact.SetSpeed(transient ? 1000.0 : 0.0);
        contact.SetFinalSpeed(transient ? 250.0 : 0.0);
    }

    void graphicFunction()
    {
        PerformanceLevelCalculation::FuncDataPLGfx function;
        function.SetName(QStringLiteral("SF graphic two-hand control of the press"));
        function.SetAccessPointId(2);
        readOnGraph(function, RisksAssessmentSpace::RiskGraph::IEC62061, 'c');
        const long id = document.AddSafetyFunction(function);
        functions.push_back({document.GetPLGfxData().GetSafetyFunctionById(id),
                             RisksAssessmentSpace::RiskGraph::IEC62061});
        functionNames << function.GetName();
    }
};

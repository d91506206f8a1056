#pragma once

#include "../document/DocumentTestHost.h"
#include "../riskdata/ScriptedServices.h"

#include <QStringList>

class CMovrekDoc;

namespace RisksAssessmentSpace {
class CRiskZone;
class RiskData;
} // namespace RisksAssessmentSpace

// The sample project of the risk assessment workbooks: something of every kind a sheet shows,
// built without the language database so that every text is the project's own.
//
// Access points 1 to 5 of the types 0, 1, 2, 3 and 7 (one outside the known types). Point 1
// ("Infeed conveyor") has machine data and a picture. Each point has the hazard entries of
// codes 1, 3 and 5 (the first with an initial picture on point 1), the operation mode 1, the
// mode 4 of its own description "Manual cleaning" and the step "Lower the ram" of the task
// "Die change" (points 1 and 2). Every hazard is applied and scored high before and low after
// its measures, except:
//   - point 1, mode 1, hazard 3 (index 2): not applied;
//   - point 2, mode 1, hazard 2 (index 1) is a clone of hazard 1, sharing its measures.
// Measures: every applied hazard of a mode of kind 1 has two measures (the first linked to
// the point's safety function 1, the second to 2), every other hazard one measure (linked
// to 1). On point 1, mode 1, hazard 1 the first measure has a first picture only and the
// second two pictures. Gap data: every applied hazard of points 1 and 2 has a current
// safeguard, the one of point 1, mode 1, hazard 1 two, the second with a picture.
// Safety functions: the standard model gives every point the functions 1 and 2 (the first
// of point 1 with a picture); with the PL diagram model (Options::plDiagram) the project uses
// the diagram instead, with the functions 1 and 2 of point 1 and 3 of point 2 there, and the
// measures link to those ids.
// Scoring: four factors of three values (frequency, probability, loss, persons) and three
// bands with their colours; with Options::functionFactor, factor 4 becomes the function
// factor "FE*PR" placed in two ranges and read in a matrix of severity (factor 3) by range.
class RiskWorkbookFixture
{
public:
    struct Options
    {
        bool functionFactor = false;
        bool plDiagram = false;
        // Without pictures anywhere, for runs that measure the writing of texts.
        bool pictures = true;
        // How many access points and hazard entries per point (at least the defaults give
        // every kind above; more repeat the pattern).
        int accessPoints = 5;
        int hazardsPerPoint = 3;
        // For large projects: only the operation mode, every applied hazard with this many
        // measures (0: as above) and every one with gap data.
        bool operationModeOnly = false;
        int measuresPerHazard = 0;
        bool gapEverywhere = false;
    };

    // Band names and colours of the ordinary template.
    static constexpr quint32 LowColour = 0x00C000;
    static constexpr quint32 MediumColour = 0x00FFFF;
    static constexpr quint32 HighColour = 0x0000FF;

    // Fills the document, and the services and application with the texts the project's
    // codes stand for (hazard names, mode names, option texts).
    RiskWorkbookFixture(CMovrekDoc& document, HazardTest::ScriptedServices& services,
                        DocumentTestHost::DocumentApp& app, const Options& options);
    RiskWorkbookFixture(CMovrekDoc& document, HazardTest::ScriptedServices& services,
                        DocumentTestHost::DocumentApp& app)
        : RiskWorkbookFixture(document, services, app, Options{})
    {
    }

    // Every hazard description of the project, each once, in project order; the ones of
    // applied hazards apart.
    QStringList hazardDescriptions;
    QStringList appliedHazardDescriptions;
    // The names of the safety functions of the model in use.
    QStringList functionNames;

    RisksAssessmentSpace::CRiskZone& accessPoint(int position) const;
    // The hazard at index of the mode of the given kind (task steps: kind 3).
    RisksAssessmentSpace::RiskData& hazard(int position, int modeKind, int index) const;

    static constexpr int HazardCodes[] = {1, 3, 5};
    static constexpr quint16 AccessPointTypes[] = {0, 1, 2, 3, 7};

private:
    void scoring(bool functionFactor);
    void addAccessPoint(int id);
    void fillHazard(RisksAssessmentSpace::CRiskZone& point, RisksAssessmentSpace::ModeData& mode, int index);
    void diagramFunctions();

    CMovrekDoc& m_document;
    Options m_options;
};

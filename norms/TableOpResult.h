#pragma once

#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "riskdata/collabHazardParams.h"
#include "riskdata/collectionOfValueItemForDialog.h"

#include <QString>

#include <array>

namespace NormativeDialogs {

// A required level with the risk-graph inputs it came from.
struct RequiredLevel
{
    int PLr = 0;
    int Frequency = 0;
    int Severity = 0;
    int Probability = 0;
    int Category = 0;
    int ProbSILW = 0;
};

// What a norm calculator or a safety-function editor hands to the document to give a
// corrective measure its safety function: the required level the measure is to take and
// which safety function it is to use, a new one, a copy or an existing one.
struct TableOpResult
{
    RequiredLevel Level;
    // A new safety function is made; with TakeCopy it starts as the definition below.
    bool CreateNew = false;
    bool TakeCopy = false;
    // The safety function to assign when neither flag is set: its id under the PL diagram,
    // its position in the access point's list under the standard model.
    long Existing = 0;
    // The definitions the safety function takes, one per PL model.
    PerformanceLevelCalculation::FuncData Standard;
    PerformanceLevelCalculation::FuncDataPLGfx Graphic;

    // ---- what a norm calculator adds for the corrective measure it was run for
    // How the level was given, the second value MCData::SetPlrOrSIL takes.
    int SIL = 0;
    // Whether the document is to create or assign the safety function above.
    bool AskForSafetyFunction = false;
    QString ResultText;
    QString InfoText;
    // Up to three pictures for the measure, as files the calculator wrote or chose; empty
    // for none. Those the calculator wrote are ".tmp" files in its temporary folder.
    std::array<QString, 3> PicturePaths;
    // Whether a loaded bitmap is to be scaled down to the sampling resolution.
    std::array<bool, 3> ResizePictures{};
    RisksAssessmentSpace::collabHazardParams CollabParams;
    // The calculator's input values, kept in the measure for the next run.
    RisksAssessmentSpace::collectionOfValueItemForDialog Values1;
    RisksAssessmentSpace::collectionOfValueItemForDialog Values2;
};

} // namespace NormativeDialogs

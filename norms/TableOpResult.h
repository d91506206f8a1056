#pragma once

#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "riskdata/collabHazardParams.h"
#include "riskdata/collectionOfValueItemForDialog.h"

#include <QString>

namespace NormativeDialogs {

// A required level with the risk-graph inputs it came from, as the safety-function editors
// give it.
struct RequiredLevel
{
    int PLr = 0;
    int Frequency = 0;
    int Severity = 0;
    int Probability = 0;
    int Category = 0;
    int ProbSILW = 0;
};

// What a norm calculator hands back for the corrective measure it was run for, and what the
// document reads to give that measure its safety function. Copies are deep.
struct TableOpResult
{
    // The required level (PLr or SIL, as MCData::SetPlrOrSIL takes it) and its risk graph.
    int nPLr = 0;
    int nFreq = 0;
    int nLesion = 0;
    int nProbability = 0;
    int nCategory = 0;
    int nProbSILW = 0;
    // Whether a loaded bitmap is scaled down to the sampling resolution.
    int bResizePicture1 = 1;
    int bResizePicture2 = 1;
    int bResizePicture3 = 1;
    // A safety-function editor was accepted: only then is a safety function made or assigned.
    int bSFAccepted = 0;
    // The level was entered directly; the second value MCData::SetPlrOrSIL takes.
    int bDirectPLr = 0;
    // A new safety function is made; with bCopiedSF it starts as the definition below.
    int bCreateNewSF = 0;
    int bCopiedSF = 0;
    // The safety function to assign when neither flag is set: its id under the PL diagram,
    // its position in the access point's list under the standard model.
    int nExistingSF = 0;
    QString strResult;
    QString strInfo;
    // Up to three pictures for the measure, as files the calculator wrote or chose; empty for
    // none. Those the calculator wrote are ".tmp" files in its temporary folder.
    QString strPicture1;
    QString strPicture2;
    QString strPicture3;
    // The definitions the safety function takes, one per PL model.
    PerformanceLevelCalculation::FuncData sfData;
    PerformanceLevelCalculation::FuncDataPLGfx sfDataPLDiagram;
    RisksAssessmentSpace::collabHazardParams collabParams;
    // The calculator's input values, kept in the measure for the next run.
    RisksAssessmentSpace::collectionOfValueItemForDialog savedValues;
    RisksAssessmentSpace::collectionOfValueItemForDialog savedValues2;

    // The level fields as one record, and back.
    RequiredLevel GetRequiredLevel() const { return {nPLr, nFreq, nLesion, nProbability, nCategory, nProbSILW}; }
    void SetRequiredLevel(const RequiredLevel& level);
};

inline void TableOpResult::SetRequiredLevel(const RequiredLevel& level)
{
    nPLr = level.PLr;
    nFreq = level.Frequency;
    nLesion = level.Severity;
    nProbability = level.Probability;
    nCategory = level.Category;
    nProbSILW = level.ProbSILW;
}

} // namespace NormativeDialogs

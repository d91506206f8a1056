#pragma once

// The codes of the report works and of their options. A code names both an option inside a
// work and the kind of a work; the values are stored in project files and never change.
namespace QentarPrint {

enum printOpt : int {
    // The main Word report's work.
    MainReport = 0,
    // Groups of options.
    RiskAssessment = 1,
    LayoutGroup = 2,
    ValidationGroup = 3,

    // Parts and contents of the main report.
    ProjectInfo = 100,
    APDistribution = 101,
    RiskSum = 102,
    TaskTable = 103,
    HRNiHRNf = 104,
    HRNiHRNGapHRNf = 105,
    HRNGapHRNf = 106,
    MainAnalisys = 107,
    HRNGap = 108,
    ScoringDefinition = 109,
    StandardsForMC = 110,
    ResidualHazardsOnly = 111,
    SFInfo = 112,
    ManualInfo = 113,
    PL = 114,
    TableEN13894 = 115,
    PLSummary = 116,
    PLSBMTT10d = 117,
    SFSummary = 118,
    EN13894 = 119,
    // The report opens with a table of contents.
    Contents = 120,
    // The main analysis is printed in full, a table per hazard state, instead of the compact
    // style; projects stored before the style was kept have no such code and stay compact.
    FullStyle = 121,

    // The layout part and its paper sizes.
    Layout = 200,
    LayoutSizeB5 = 201,
    LayoutSizeANSIAH = 202,
    LayoutSizeANSIAV = 203,
    LayoutSizeANSIBH = 204,
    LayoutSizeANSIBV = 205,
    LayoutSizeA4H = 206,
    LayoutSizeA4V = 207,
    LayoutSizeA3H = 208,
    LayoutSizeA3V = 209,
    LayoutSizeMax = 210,
    LayoutReqMatrix = 211,

    // Validation works handed to the validation module, and their options.
    StepByStep = 300,
    StepByStepElements = 301,
    StepByStepSF = 302,
    StepByStepElementsAlt = 303,
    StepByStepSFAlt = 304,
    CorrectiveMeasures = 305,
    CorrectiveMeasuresOpt = 306,

    // Workbooks.
    Workbooks = 400,
    RiskWorkbooks = 401,
    RiskDataWorkbook = 402,
    RiskDataWorkbookNA = 403,
    RiskAssessmentWorkbook = 404,
    RiskAssessmentWorkbookNA = 405,
    RiskAssessmentWorkbookPictures = 406,
    RiskAssessmentWorkbookPicturesNA = 407,
    MatrixWorkbookGroup = 408,
    MatrixWorkbook = 409,
    ValidationWorkbookGroup = 421,
    ValidationWorkbook = 422,
};

} // namespace QentarPrint

#pragma once

#include "norms/TableOpResult.h"

#include <QString>

#include <vector>

class QWidget;
namespace RisksAssessmentSpace {
class CRiskZone;
class MCData;
class RiskData;
}

namespace NormativeDialogs {

// A norm calculator as the corrective-measure wizard drives it: the wizard hands it the measure
// and the option chosen, runs it modally and, when the engineer accepts, stores its result in
// the measure. Every norm calculator dialog implements it.
class ITableOpCalculator
{
public:
    virtual ~ITableOpCalculator() = default;

    // Non-zero shows the calculator without letting it change anything.
    virtual void SetReadOnly(bool readOnly) = 0;
    virtual void SetAccessPoint(RisksAssessmentSpace::CRiskZone* accessPoint) = 0;
    // Set before SetMCData: an existing measure is edited, so the result starts from the
    // measure's present level and risk parameters.
    virtual void SetEditingMeasure(bool editing) = 0;
    virtual void SetMCData(RisksAssessmentSpace::MCData* measure, RisksAssessmentSpace::RiskData* hazard) = 0;
    // The option chosen is the one the measure was made with: the saved inputs come back.
    virtual void SetMatchesMeasureOption(bool matches) = 0;
    // The norm table, formula or "INFO" the option names.
    virtual void SetOperation(const QString& operation) = 0;
    // The option's second operation text.
    virtual void SetOperation2(const QString& operation) = 0;
    // The chosen options, one "\r\n-" line each.
    virtual void SetDescription(const QString& description) = 0;
    // Whether the option path passes through one of the marked options.
    virtual void SetOptionFlag(bool flag) = 0;
    // The ids of the chosen options from the top level down; the last one's picture is shown.
    virtual void SetOptionPath(const std::vector<int>& path) = 0;
    // MsgBox::IDOK when the engineer accepts a result.
    virtual int DoModal() = 0;
    // Valid after IDOK.
    virtual const TableOpResult& GetResult() const = 0;
};

} // namespace NormativeDialogs

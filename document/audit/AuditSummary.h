#pragma once

#include "document/audit/AuditTemplate.h"

#include <vector>

namespace Audit {

class Criterio;

// A question column of the summaries: the template's criteria in order, and within each its
// questions in order.
struct SummaryColumn
{
    const CriteriosDeAnalisis* criterion;
    const CScoreQuestions* question;
};

std::vector<SummaryColumn> summaryColumns(const AuditTemplate& audit);

// The score of the first offered answer of the answer's question whose text is the chosen
// answer; null for a null answer or when none has that text.
const Score* chosenScore(const AuditTemplate& audit, const Criterio* answer);

} // namespace Audit

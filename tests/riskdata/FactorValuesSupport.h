#pragma once

#include "riskdata/mapOfFactors.h"

#include <initializer_list>

// A factor whose values 1, 2, 3... hold the given coefficients, described "v1", "v2", "v3"...
inline RisksAssessmentSpace::mapOfFactors factorWith(std::initializer_list<double> coefficients)
{
    RisksAssessmentSpace::mapOfFactors factor;
    int id = 0;
    for (const double c : coefficients) {
        ++id;
        factor.AddFactorValue(id, RisksAssessmentSpace::descAndFactor(QStringLiteral("v%1").arg(id), QString(), c));
    }
    return factor;
}

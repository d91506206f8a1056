// The step-by-step validation records of CLayoutLink: per output reached through the link,
// the output's tests as run along this link.

#include "layout/CLayoutElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CValidableElement.h"

#include <algorithm>

namespace LayoutMatrixSpace {

const ValidationParamList* CLayoutLink::findStepByStepList(long outputId) const
{
    const auto entry = m_stepByStep.find(outputId);
    return entry == m_stepByStep.end() ? nullptr : entry->second.get();
}

ValidationParamList* CLayoutLink::findStepByStepList(long outputId)
{
    return const_cast<ValidationParamList*>(std::as_const(*this).findStepByStepList(outputId));
}

void CLayoutLink::clearValidationFlags()
{
    m_validated = 0;
    m_verified = 0;
}

ValidationParamList* CLayoutLink::GetStepbyStepValParams(long outputId, int create)
{
    if (ValidationParamList* tests = findStepByStepList(outputId))
        return tests;
    if (!create)
        return nullptr;
    auto& entry = m_stepByStep[outputId];
    entry = std::make_unique<ValidationParamList>();
    return entry.get();
}

int CLayoutLink::GetStepByStepValParamCount(long outputId) const
{
    const ValidationParamList* tests = findStepByStepList(outputId);
    return tests ? int(tests->size()) : -1;
}

int CLayoutLink::ReplaceStepByStepValParams(long outputId, const ValidationParamList& tests)
{
    // Copied before anything is freed: the tests given may be the output's own.
    ValidationParamList copies;
    CopyValidationList(copies, tests);
    if (findStepByStepList(outputId))
        clearValidationFlags();
    ValidationParamList* list = GetStepbyStepValParams(outputId, 1);
    *list = std::move(copies);
    return int(list->size());
}

int CLayoutLink::ClearStepByStepValParams(long outputId)
{
    ValidationParamList* tests = findStepByStepList(outputId);
    if (!tests)
        return 0;
    FreeValidationParamList(*tests);
    clearValidationFlags();
    return 1;
}

int CLayoutLink::DeleteValidationForOutput(long outputId)
{
    return m_stepByStep.erase(outputId) ? 1 : 0;
}

void CLayoutLink::ClearAllStepByStepValParams()
{
    if (!m_stepByStep.empty())
        clearValidationFlags();
    m_stepByStep.clear();
}

int CLayoutLink::ResetStepByStepValidation(long outputId)
{
    ValidationParamList* tests = findStepByStepList(outputId);
    if (!tests)
        return 0;
    clearValidationFlags();
    MarkTestsPassed(*tests, 0);
    return 1;
}

int CLayoutLink::ValidateAllStepByStepValParams(const CLayoutElement* output, const CLayoutElement* element)
{
    const auto* validable = dynamic_cast<const CValidableElement*>(element);
    if (!output || !validable)
        return 0;
    ValidationParamList* tests = GetStepbyStepValParams(output->GetId(), 1);
    if (!CompareValidationLists(validable->GetValidationParams(), *tests))
        ReplaceStepByStepValParams(output->GetId(), validable->GetValidationParams());
    // After the replacement, which clears them: the whole step is validated now.
    m_validated = 1;
    m_verified = 1;
    MarkTestsPassed(*tests, 1);
    return 1;
}

int CLayoutLink::HasValStepByStepCompleted(long outputId) const
{
    const ValidationParamList* tests = findStepByStepList(outputId);
    return tests && CountPassedTests(*tests) == tests->size() ? 1 : 0;
}

int CLayoutLink::IsTestPass(long outputId, long testNum) const
{
    const ValidationParamList* tests = findStepByStepList(outputId);
    return tests && std::any_of(tests->begin(), tests->end(), [testNum](const auto& test) {
               return test->GetTestNum() == testNum && test->GetPassed();
           })
        ? 1
        : 0;
}

int CLayoutLink::GetTestsPassedOfType(long outputId, ValidationParam::testType type, int* passed, int* total) const
{
    const ValidationParamList* tests = findStepByStepList(outputId);
    return tests ? CountPassedOfType(*tests, type, passed, total) : 0;
}

unsigned long CLayoutLink::GetCountOfTotalTests() const
{
    unsigned long count = 0;
    for (const auto& entry : m_stepByStep)
        count += entry.second->size();
    return count;
}

unsigned long CLayoutLink::GetCountOfFailedTest() const
{
    unsigned long count = 0;
    for (const auto& entry : m_stepByStep)
        count += entry.second->size() - CountPassedTests(*entry.second);
    return count;
}

} // namespace LayoutMatrixSpace

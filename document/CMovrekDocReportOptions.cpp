#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/ModuleGuids.h"
#include "reports/QentarPrint.h"

#include <memory>
#include <utility>

namespace {

bool reportModuleLoaded(const QString& guid)
{
    const IAppInterface* app = IAppInterface::instance();
    return app && app->IsModuleLoaded(guid, false);
}

bool hrnGapAvailable()
{
    const IAppInterface* app = IAppInterface::instance();
    return app && app->IsHRNGapModuleAvailable();
}

} // namespace

int CMovrekDoc::CanPrintWorkOpt(int code) const
{
    using namespace QentarPrint;
    const bool hazards = AccessPoints.HaveHazards() != 0;
    const bool points = AccessPoints.GetCount() > 0;
    const bool links = !LayoutLinks.empty();
    const bool diagramModel = GetPLCalculationModule() == PLDiagramModel;
    const bool treeModel = GetPLCalculationModule() == StandardPLModel;
    // Safety-function data exists in the model the project uses, and that model's module is there.
    const auto safetyFunctionData = [&] {
        return ((reportModuleLoaded(ModuleGuids::PLDiagram) && diagramModel) || (reportModuleLoaded(ModuleGuids::PLTree) && treeModel))
            && GetSFCount() > 0;
    };
    switch (code) {
    case RiskAssessment:
    case TaskTable:
    case HRNiHRNf:
    case HRNiHRNGapHRNf:
    case HRNGapHRNf:
    case MainAnalisys:
    case ManualInfo:
    case Workbooks:
    case RiskWorkbooks:
    case RiskDataWorkbook:
    case RiskDataWorkbookNA:
    case RiskAssessmentWorkbook:
    case RiskAssessmentWorkbookNA:
    case RiskAssessmentWorkbookPictures:
    case RiskAssessmentWorkbookPicturesNA:
        return hazards;
    case LayoutGroup:
    case Layout:
        return reportModuleLoaded(ModuleGuids::RequirementsMatrix);
    case ValidationGroup:
        return CanPrintWorkOpt(StepByStep) || CanPrintWorkOpt(CorrectiveMeasures);
    case APDistribution:
        return points;
    case HRNGap:
        return hrnGapAvailable() && hazards;
    case SFInfo:
    case PL:
    case SFSummary:
    case EN13894:
        return safetyFunctionData();
    case TableEN13894:
        return safetyFunctionData() && points;
    case PLSummary:
        if (reportModuleLoaded(ModuleGuids::PLDiagram) && diagramModel && PLDiagram.GetSBCount() > 0)
            return 1;
        return reportModuleLoaded(ModuleGuids::PLTree) && treeModel;
    case LayoutReqMatrix:
        return reportModuleLoaded(ModuleGuids::RequirementsMatrix) && links;
    case StepByStep:
        return reportModuleLoaded(ModuleGuids::Validation) && GetValidationMethod() == 1 && GetLayoutElementCount() > 0;
    case StepByStepElements:
    case StepByStepElementsAlt:
        return reportModuleLoaded(ModuleGuids::Validation);
    case StepByStepSF:
    case StepByStepSFAlt:
        return reportModuleLoaded(ModuleGuids::Validation) && reportModuleLoaded(ModuleGuids::PLDiagram) && diagramModel
            && PLDiagram.HasAnyArchitectureFilled();
    case CorrectiveMeasures:
    case CorrectiveMeasuresOpt:
        return reportModuleLoaded(ModuleGuids::Validation) && AccessPoints.HasAnyMC();
    case MatrixWorkbookGroup:
        return reportModuleLoaded(ModuleGuids::RequirementsMatrix) && CanPrintWorkOpt(MatrixWorkbook);
    case MatrixWorkbook:
        return links;
    case ValidationWorkbookGroup:
        return reportModuleLoaded(ModuleGuids::Validation) && CanPrintWorkOpt(ValidationWorkbook);
    case ValidationWorkbook:
        return reportModuleLoaded(ModuleGuids::Validation) && links;
    default:
        return 1;
    }
}

bool CMovrekDoc::GetMainReportOptions(std::set<int>& options) const
{
    options.clear();
    const CPrintWorkBase* work = m_printWork.GetWork(CPrintWorkList::MainReportKind);
    if (!work)
        return false;
    if (const auto* word = dynamic_cast<const CPrintWorkWord*>(work))
        for (const auto& option : word->GetMapOptions())
            options.insert(option.first);
    return true;
}

bool CMovrekDoc::hasMainReportOption(int code) const
{
    std::set<int> options;
    return GetMainReportOptions(options) && options.count(code);
}

int CMovrekDoc::GetCreateTOC() const
{
    return hasMainReportOption(QentarPrint::Contents) ? 1 : 0;
}

void CMovrekDoc::SetCreateTOC(int create)
{
    setMainReportOption(QentarPrint::Contents, create != 0);
}

int CMovrekDoc::GetRptStyle() const
{
    return hasMainReportOption(QentarPrint::FullStyle) ? 0 : 1;
}

void CMovrekDoc::SetRptStyle(int style)
{
    setMainReportOption(QentarPrint::FullStyle, style == 0);
}

void CMovrekDoc::setMainReportOption(int code, bool on)
{
    std::set<int> options;
    const bool stored = GetMainReportOptions(options);
    if (on)
        options.insert(code);
    else
        options.erase(code);
    // Switching off what no work holds makes no work.
    if (stored || on)
        SetMainReportOptions(options);
}

bool CMovrekDoc::SetMainReportOptions(const std::set<int>& options)
{
    std::set<int> current;
    if (GetMainReportOptions(current) && current == options)
        return false;
    auto* word = dynamic_cast<CPrintWorkWord*>(m_printWork.GetWork(CPrintWorkList::MainReportKind));
    if (!word) {
        // A main work of another class answers every lookup first, so it cannot be bypassed.
        if (m_printWork.GetWork(CPrintWorkList::MainReportKind))
            return false;
        auto created = std::make_unique<CPrintWorkWord>();
        created->SetKind(CPrintWorkList::MainReportKind);
        word = created.get();
        m_printWork.Add(std::move(created));
    }
    word->ClearOptions();
    for (const int option : options)
        word->AddOption(option, QString());
    return true;
}

namespace {

// The codes of the risk workbook work: a producer each, with its non-applicable variant.
constexpr std::pair<int, int> RiskWorkbookCodes[] = {
    {QentarPrint::RiskDataWorkbook, QentarPrint::RiskDataWorkbookNA},
    {QentarPrint::RiskAssessmentWorkbook, QentarPrint::RiskAssessmentWorkbookNA},
    {QentarPrint::RiskAssessmentWorkbookPictures, QentarPrint::RiskAssessmentWorkbookPicturesNA},
};

// The module workbooks: the report option that asks for one, the kind of its work.
constexpr std::pair<int, int> ModuleWorkbooks[] = {
    {QentarPrint::MatrixWorkbookGroup, QentarPrint::MatrixWorkbook},
    {QentarPrint::ValidationWorkbookGroup, QentarPrint::ValidationWorkbook},
};

} // namespace

std::set<int> CMovrekDoc::GetWorkbookReportOptions() const
{
    std::set<int> options;
    if (const auto* risks = dynamic_cast<const CPrintWorkExcel*>(m_printWork.GetWork(QentarPrint::RiskWorkbooks)))
        for (const auto& [producer, variant] : RiskWorkbookCodes)
            for (const int code : {producer, variant})
                if (risks->ExistOption(code))
                    options.insert(code);
    for (const auto& [option, kind] : ModuleWorkbooks)
        if (dynamic_cast<const CPrintWorkExcel*>(m_printWork.GetWork(kind)))
            options.insert(option);
    return options;
}

bool CMovrekDoc::SetWorkbookReportOptions(const std::set<int>& options)
{
    const std::set<int> before = GetWorkbookReportOptions();
    // A work of another class under a workbook kind answers every lookup first: it stays.
    const auto workbookWork = [this](int kind, bool wanted) -> CPrintWorkExcel* {
        CPrintWorkBase* work = m_printWork.GetWork(kind);
        if (work && !dynamic_cast<CPrintWorkExcel*>(work))
            return nullptr;
        if (!wanted) {
            m_printWork.RemoveWork(kind);
            return nullptr;
        }
        if (!work) {
            auto created = std::make_unique<CPrintWorkExcel>();
            created->SetKind(kind);
            work = created.get();
            m_printWork.Add(std::move(created));
        }
        return static_cast<CPrintWorkExcel*>(work);
    };
    // A variant without its workbook asks for nothing, and a work that writes nothing fails a run.
    bool anyRiskWorkbook = false;
    for (const auto& [producer, variant] : RiskWorkbookCodes)
        anyRiskWorkbook = anyRiskWorkbook || options.count(producer);
    if (CPrintWorkExcel* risks = workbookWork(QentarPrint::RiskWorkbooks, anyRiskWorkbook))
        for (const auto& [producer, variant] : RiskWorkbookCodes)
            for (const int code : {producer, variant}) {
                if (options.count(producer) && options.count(code))
                    risks->AddOption(code);
                else
                    risks->RemoveOption(code);
            }
    // The module reads its own options (grouping, sheets) from its work, which stays as it was.
    for (const auto& [option, kind] : ModuleWorkbooks)
        workbookWork(kind, options.count(option) != 0);
    return GetWorkbookReportOptions() != before;
}

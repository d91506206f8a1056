// The document's derived queries, small settings with a rule, the labels font and the report
// options it keeps.
#include "document/CMovrekDoc.h"
#include "document/ModuleGuids.h"

#include "services/IAppInterface.h"
#include "document/IDocumentDialogs.h"
#include "layout/CIdRefList.h"
#include "platform/ArchiveVersion.h"
#include "platform/CArchive.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/FunctionCheck.h"
#include "plcalc/Subsistema.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/RequiredLevel.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskdata/SafetyFunctionTag.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

// A set of access-point ids as a count and the ids.
void writeIdSet(CArchive& ar, const std::set<quint32>& ids)
{
    ar << quint32(ids.size());
    for (const quint32 id : ids)
        ar << id;
}

std::vector<quint32> readIdSet(CArchive& ar)
{
    quint32 count = 0;
    ar >> count;
    ar.RequireRoomFor(count, sizeof(quint32));
    std::vector<quint32> ids(count);
    for (quint32& id : ids)
        ar >> id;
    return ids;
}

} // namespace

// ---------------------------------------------------------------- settings with a rule

void CMovrekDoc::InitDocumentLanguage()
{
    m_documentLCID = NoLanguage;
    IAppInterface* app = IAppInterface::instance();
    if (!app)
        return;
    const quint32 user = app->GetUserLCID();
    std::vector<uint32_t> languages;
    if (app->GetLanguageLCIDs(languages) && std::find(languages.begin(), languages.end(), user) != languages.end())
        m_documentLCID = user;
}

char CMovrekDoc::GetMinimumPLorSILAsChar() const
{
    if (m_normativeGraph == 0 || m_normativeGraph == 1)
        return m_minimumPLorSIL >= 0 && m_minimumPLorSIL <= 4 ? char('a' + m_minimumPLorSIL) : '-';
    if (m_normativeGraph == 2)
        return m_minimumPLorSIL >= 1 && m_minimumPLorSIL <= 4 ? char('0' + m_minimumPLorSIL) : '-';
    return '-';
}

QString CMovrekDoc::GetRequiredLevelText(char stored) const
{
    return PerformanceLevelCalculation::RequiredLevel::Text(stored, PLDiagram.RequiredLevelsAreSIL());
}

QString CMovrekDoc::GetMeasureLevelText(int level) const
{
    return level >= 1 && level <= 5 ? GetRequiredLevelText(char('a' + level - 1)) : QStringLiteral("-");
}

namespace {

// The lowest category, or -1 as soon as one is not a category.
int weakestCategory(int weakest, int category)
{
    if (weakest == -1 || category < PerformanceLevelCalculation::CategoryB
        || category > PerformanceLevelCalculation::Category4)
        return -1;
    return std::min(weakest, category);
}

} // namespace

CMovrekDoc::AchievedLevel CMovrekDoc::AchievedLevelOf(PerformanceLevelCalculation::CommonSFData& function)
{
    using namespace PerformanceLevelCalculation;
    AchievedLevel achieved;
    int weakest = Category4 + 1;
    if (auto* graphic = dynamic_cast<FuncDataPLGfx*>(&function)) {
        // The level is judged before the sum, as the report's summaries do.
        achieved.pl = PLDiagram.ReachedPL(graphic);
        PLDiagram.ComputePFh(graphic);
        achieved.pfh = graphic->GetPFh();
        for (const long id : graphic->GetPLGfxSubsystems()->IdRefGetSet())
            if (const SubsistemaPLGfx* subsystem = PLDiagram.GetSBById(id))
                weakest = weakestCategory(weakest, subsystem->GetCategory());
    } else if (auto* standard = dynamic_cast<FuncData*>(&function)) {
        const FunctionCheck check(*standard, PLDiagram.RequiredLevelsAreSIL());
        achieved.pl = check.ReachedPL();
        achieved.pfh = standard->GetPFh();
        if (const FuncData::SubsystemList* subsystems = standard->GetSubsistemas())
            for (const auto& subsystem : *subsystems)
                if (subsystem)
                    weakest = weakestCategory(weakest, subsystem->GetCategory());
    }
    if (achieved.pfh == 0.0)
        achieved.pl = NoPL;
    achieved.category = weakest > Category4 ? -1 : weakest;
    return achieved;
}

QString CMovrekDoc::SafetyFunctionTagOf(const RisksAssessmentSpace::CRiskZone& point, unsigned functionId) const
{
    if (functionId == 0)
        return {};
    // A graphic function names its own access point; one of none is the measure's.
    const RisksAssessmentSpace::CRiskZone* owner = &point;
    if (GetPLCalculationModule() == PLDiagramModel)
        if (const auto* function = PLDiagram.GetSafetyFunctionById(long(functionId)))
            if (const RisksAssessmentSpace::CRiskZone* own = AccessPoints.GetById(function->GetAccessPointId()))
                owner = own;
    return RisksAssessmentSpace::SafetyFunctionTag(owner, long(functionId));
}

QString CMovrekDoc::GraphicSafetyFunctionTag(long functionId) const
{
    const auto* function = PLDiagram.GetSafetyFunctionById(functionId);
    return RisksAssessmentSpace::SafetyFunctionTag(function ? AccessPoints.GetById(function->GetAccessPointId()) : nullptr,
                                                   functionId);
}

void CMovrekDoc::SetAssessmentType(int type)
{
    if (type == m_assessmentType || AccessPoints.GetCount() > 0 || !IsEditAllowed())
        return;
    m_assessmentType = type;
    SetModifiedFlag(true);
}

void CMovrekDoc::SetProjectNotes(const QString& notes)
{
    if (!IsEditAllowed())
        return;
    m_projectNotes = notes;
    SetModifiedFlag(true);
}

void CMovrekDoc::EnableToolTips(int enable)
{
    m_toolTipsEnabled = enable;
    if (IAppInterface* app = IAppInterface::instance())
        app->SetToolTipsEnabled(enable);
}

quint8 CMovrekDoc::SetValidationMethod(quint8 method)
{
    const quint8 previous = m_validationMethod;
    m_validationMethod = method;
    return previous;
}

void CMovrekDoc::SetPLCalculationModule(int module)
{
    if (module == StandardPLModel || module == PLDiagramModel)
        m_plModule = activePLModule(module);
}

CPicture* CMovrekDoc::GetLayoutBkgImage(bool grey) const
{
    if (m_layoutBkgImageType != 1)
        return nullptr;
    return grey ? m_layoutImageGrey.get() : m_layoutImage.get();
}

// ---------------------------------------------------------------- derived queries

int CMovrekDoc::GetListOfNorms(int first, int last, std::map<int, QString>& norms) const
{
    norms.clear();
    const IAppInterface* app = IAppInterface::instance();
    if (!app)
        return 0;
    for (int position = first; position <= last; ++position) {
        const RisksAssessmentSpace::CRiskZone* point = AccessPoints.GetAt(position - 1);
        if (!point)
            continue;
        for (const auto& mode : point->GetModesLst()) {
            for (int index = 0; index < mode->GetCount(); ++index) {
                const RisksAssessmentSpace::RiskData* hazard = mode->GetAt(index);
                const RisksAssessmentSpace::MCList* measures = hazard ? hazard->GetMCData() : nullptr;
                if (!hazard || !hazard->IsApplied() || !measures || measures->empty())
                    continue;
                const RisksAssessmentSpace::MCData& measure = *measures->front();
                for (int option = 0; option < measure.GetOptionsCount(); ++option) {
                    const int id = measure.GetOptionAt(option);
                    QString norm, description;
                    if (!norms.count(id) && app->GetNormById(id, norm, description))
                        norms.emplace(id, norm);
                }
            }
        }
    }
    return int(norms.size());
}

long CMovrekDoc::GetUniqueSBReferenceFromSources(const LayoutMatrixSpace::CLayoutContainer::ElementCopies& pairs)
{
    long shared = -1;
    bool found = false;
    for (const auto& [source, copy] : pairs) {
        const auto* sourceRefs = dynamic_cast<const LayoutMatrixSpace::CIdRefList*>(source);
        const auto* copyRefs = dynamic_cast<const LayoutMatrixSpace::CIdRefList*>(copy);
        if (!sourceRefs || !copyRefs || sourceRefs->IdRefGetcount() != copyRefs->IdRefGetcount() ||
            sourceRefs->IdRefGetFirst() != copyRefs->IdRefGetFirst())
            return -1;
        const long reference = sourceRefs->IdRefGetFirst();
        if (found && reference != shared)
            return -1;
        shared = reference;
        found = true;
    }
    return shared;
}

bool CMovrekDoc::Is13894Available()
{
    const IAppInterface* app = IAppInterface::instance();
    return app && app->IsModuleLoaded(ModuleGuids::PLTree, true);
}

bool CMovrekDoc::IsPLDiagramAvailable()
{
    const IAppInterface* app = IAppInterface::instance();
    return app && app->IsModuleLoaded(ModuleGuids::PLDiagram, false);
}

int CMovrekDoc::HasToPrintPLDataForModule(int moduleIndex) const
{
    // Each PL model's module prints the functions of its own model only.
    const QString& unused = m_plModule == StandardPLModel ? ModuleGuids::PLDiagram : ModuleGuids::PLTree;
    const IAppInterface* app = IAppInterface::instance();
    return app && app->GetModuleGUID(moduleIndex).compare(unused, Qt::CaseInsensitive) == 0 ? 0 : 1;
}

const QString* CMovrekDoc::SplitAtLineBreak(const QString* text)
{
    if (text) {
        m_splitRest = *text;
        m_splitActive = true;
    }
    if (!m_splitActive || m_splitRest.isEmpty()) {
        m_splitActive = false;
        m_splitRest.clear();
        return nullptr;
    }
    const qsizetype at = m_splitRest.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
    if (at < 0) {
        m_splitPart = m_splitRest;
        m_splitRest.clear();
        m_splitActive = false;
        return &m_splitPart;
    }
    const bool crlf = m_splitRest.at(at) == u'\r' && at + 1 < m_splitRest.size() && m_splitRest.at(at + 1) == u'\n';
    m_splitPart = m_splitRest.left(at);
    m_splitRest.remove(0, at + (crlf ? 2 : 1));
    return &m_splitPart;
}

// ---------------------------------------------------------------- labels font

int CMovrekDoc::BuildLabelsFont()
{
    m_labelsFont.reset();
    return 1;
}

const QFont& CMovrekDoc::GetLabelsFont() const
{
    if (!m_labelsFont)
        m_labelsFont = m_labelsLogFont.toQFont();
    return *m_labelsFont;
}

void CMovrekDoc::ChooseLabelsFontDlg()
{
    if (!m_dialogs || !IsEditAllowed())
        return;
    CLogFont font = m_labelsLogFont;
    quint32 colour = m_labelsColor;
    if (!m_dialogs->ChooseFont(font, colour))
        return;
    m_labelsLogFont = font;
    m_labelsColor = colour;
    BuildLabelsFont();
    SetModifiedFlag(true);
}

// ---------------------------------------------------------------- report options

int CMovrekDoc::GetPrintHRNGap() const
{
    int flag = 0;
    return m_printWork.GetOption(CPrintWorkList::MainReportKind, QentarPrint::HRNGap, &flag) ? flag : m_printHRNGap;
}

void CMovrekDoc::SetPrintHRNGap(int flag)
{
    m_printHRNGap = flag;
    if (flag)
        m_printWork.AddOption(CPrintWorkList::MainReportKind, QentarPrint::HRNGap, QString());
    else
        m_printWork.RemoveOption(CPrintWorkList::MainReportKind, QentarPrint::HRNGap);
}

bool CMovrekDoc::SerializeReportPrintFlags(CArchive& ar, quint32 version)
{
    if (ar.IsStoring()) {
        m_printWork.Serialize(ar);
        writeIdSet(ar, m_apsToPrintWord);
        writeIdSet(ar, m_apsToPrintExcel);
        return true;
    }
    if (IsVersionFrom(version, 98)) {
        CPrintWorkList works;
        works.Serialize(ar);
        const IAppInterface* app = IAppInterface::instance();
        works.RelocateMissingFiles(app ? app->GetReportsPath() : QString());
        if (!IsVersionFrom(version, 101))
            works.RemoveAll();
        const std::vector<quint32> word = readIdSet(ar);
        const std::vector<quint32> excel = readIdSet(ar);
        m_printWork.Copy(works);
        m_apsToPrintWord.insert(word.begin(), word.end());
        m_apsToPrintExcel.insert(excel.begin(), excel.end());
        return true;
    }
    if (!IsVersionFrom(version, 68))
        return true;
    // Flags of older files are not used: they are passed over, and a size they never had is
    // reported to the caller.
    quint32 unused = 0;
    quint32 size = 0;
    ar >> unused >> size;
    ar.ReadBytes(size);
    return size < 15;
}

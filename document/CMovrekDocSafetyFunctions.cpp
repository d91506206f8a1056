#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentDialogs.h"
#include "document/IDocumentFrame.h"
#include "document/IImageComboItems.h"
#include "document/SafetyFunctionEditing.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutElementFactory.h"
#include "norms/TableOpResult.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/catalog/EMechSafetySolution.h"
#include "productdb/catalog/ESafetySolutionDevice.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskDataServices.h"

#include <QIcon>
#include <QStringList>

using ESDCatalogData::EMechSafetySolution;
using ESDCatalogData::ESafetySolution;
using ESDCatalogData::ESafetySolutionDevice;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutEMSElement;
using LayoutMatrixSpace::CLayoutESSElement;
using LayoutMatrixSpace::CLayoutElementFactory;
using NormativeDialogs::TableOpResult;
using PerformanceLevelCalculation::CommonSFData;
using PerformanceLevelCalculation::FuncData;
using PerformanceLevelCalculation::FuncDataPLGfx;
using PerformanceLevelCalculation::ReplicationPairs;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::RiskData;

namespace {

// Safety-function refreshes of the module views always use the structure hint.
constexpr qintptr StructureHint = 1;

char levelLetter(int PLr)
{
    return PLr >= 1 && PLr <= 5 ? char('a' + PLr - 1) : PerformanceLevelCalculation::NoPL;
}

void showMessage(const QString& text, unsigned icon)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(text, MsgBox::MB_OK | icon);
}

void showPLWarning(const char* key, const char* englishDefault)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->ShowErrorMsgBox(QString::fromLatin1(key), QStringLiteral("PL_UI"), MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION,
                             QString::fromLatin1(englishDefault));
}

// The source's picture, or none when it has none.
void takePicture(CommonSFData& target, const CommonSFData& source)
{
    if (!target.SetPicture(source.GetPicture()))
        target.DeletePicture();
}

// A safety function made or assigned for a measure requires what the hazard's measures do,
// by the category inputs of that measure.
void takeRequiredLevel(CommonSFData& target, const RiskData& hazard, const MCData& measure)
{
    target.SetAnalisysPLr(hazard.GetHazardsPLrAsChar());
    target.SetPLrOption(PerformanceLevelCalculation::PLrFromAnalysis);
    target.SetCategory(measure.GetCategory());
    target.SetFreq(measure.GetFreq());
    target.SetProb(measure.GetProbability());
    target.SetLesion(measure.GetLesion());
}

// Both required levels from the measure that rates the safety function highest; without one
// the safety function requires nothing and keeps its category.
void takeHighestMeasureLevel(CommonSFData& target, int PLr, const MCData* measure)
{
    if (PLr <= 0 || !measure) {
        target.SetAnalisysPLr(PerformanceLevelCalculation::NoPL);
        target.SetDirectPLr(PerformanceLevelCalculation::NoPL);
        return;
    }
    target.SetAnalisysPLr(levelLetter(PLr));
    target.SetDirectPLr(levelLetter(PLr));
    target.SetFreq(measure->GetFreq());
    target.SetLesion(measure->GetLesion());
    target.SetProb(measure->GetProbability());
    target.SetCategory(measure->GetCategory());
}

// The measure takes the editor's level; the function made or assigned for it then requires
// what the hazard's measures do with that level, not with the one the measure had before.
void takeEditorLevel(MCData& measure, const NormativeDialogs::RequiredLevel& level, int kind, CommonSFData* function,
                     const RiskData& hazard)
{
    TakeRequiredLevel(measure, level, kind);
    if (function)
        takeRequiredLevel(*function, hazard, measure);
}

void showNoCopiedDataError()
{
    showMessage(QStringLiteral("ERROR: Could not get data of copied SF"), MsgBox::MB_ICONEXCLAMATION);
}

// The standard description of the mode's kind; the mode's own for other modes and kinds
// without one.
QString modeName(const ModeData& mode)
{
    QString name;
    const RisksAssessmentSpace::RiskDataServices* services = RisksAssessmentSpace::RiskDataServices::instance();
    if (mode.IsModeOther() || !services || !services->GetModeDesc(mode.GetMode(), name))
        return mode.GetDescription();
    return name;
}

} // namespace

// ---------------------------------------------------------------- existence and counts

int CMovrekDoc::AccessPointHasSafetyFunctions(int accessPointId) const
{
    switch (m_plModule) {
    case StandardPLModel: {
        const CRiskZone* point = GetAccesPointById(accessPointId);
        return point && point->GetSFCount() > 0 ? 1 : 0;
    }
    case PLDiagramModel:
        return PLDiagram.GetSFCountForAP(accessPointId) > 0 ? 1 : 0;
    }
    return 0;
}

int CMovrekDoc::GetAccessPointSFCount(const CRiskZone& point) const
{
    return m_plModule == PLDiagramModel ? PLDiagram.GetSFCountForAP(point.GetID()) : point.GetSFCount();
}

int CMovrekDoc::CheckSafetyFunctionExists(long id, const CRiskZone* point) const
{
    switch (m_plModule) {
    case StandardPLModel:
        return point && id > 0 && point->GetSFByCode(quint32(id)) ? 1 : 0;
    case PLDiagramModel:
        return PLDiagram.SFExits(id);
    }
    return 0;
}

int CMovrekDoc::GetSFCount() const
{
    switch (m_plModule) {
    case StandardPLModel:
        return AccessPoints.GetSFCount();
    case PLDiagramModel:
        return PLDiagram.GetSFCount();
    }
    return 0;
}

long CMovrekDoc::AddSafetyFunction(const FuncDataPLGfx& safetyFunction)
{
    if (m_plModule != PLDiagramModel)
        return -1;
    const long id = PLDiagram.AddSafetyFunction(safetyFunction);
    if (id < 1)
        return -1;
    UpdateAllViews(nullptr, StructureHint);
    if (m_frame)
        m_frame->RefreshPLDiagramView(StructureHint);
    SetModifiedFlag(true);
    return id;
}

// ---------------------------------------------------------------- assigning to a measure

int CMovrekDoc::DoAssignSFFunction(QWidget* parent, CRiskZone* point, RiskData* hazard, MCData* measure, int)
{
    if (!IsEditAllowed())
        return 0;
    switch (m_plModule) {
    case StandardPLModel:
        return DoAssignSFFunctionPLStandard(parent, point, hazard, measure, 1);
    case PLDiagramModel:
        return DoAssignSFFunctionPLDiagram(parent, point, hazard, measure, 1);
    }
    return 0;
}

int CMovrekDoc::DoAssignSFFunctionPLDiagram(QWidget* parent, CRiskZone* point, RiskData* hazard, MCData* measure,
                                            int setMeasureValues)
{
    if (m_plModule != PLDiagramModel || !point || !hazard || !measure || !m_dialogs || !IsEditAllowed())
        return 0;
    const SafetyFunctionEditorRequest request{point, hazard, long(measure->GetSFId()), true};
    GraphicSafetyFunctionChoice choice;
    if (!m_dialogs->ChooseGraphicSafetyFunction(parent, request, choice))
        return 0;
    TableOpResult result;
    if (!TakeEditorChoice(choice, point->GetID(), result))
        showNoCopiedDataError();
    const int done = CreateOrAssignSFForPLDiagramFromTableResult(hazard, measure, &result);
    if (done && setMeasureValues)
        takeEditorLevel(*measure, choice.Level, choice.DirectPLr,
                        PLDiagram.GetSafetyFunctionById(long(measure->GetSFId())), *hazard);
    return done;
}

int CMovrekDoc::DoAssignSFFunctionPLStandard(QWidget* parent, CRiskZone* point, RiskData* hazard, MCData* measure,
                                             int setMeasureValues)
{
    if (m_plModule != StandardPLModel || !point || !hazard || !measure || !m_dialogs || !IsEditAllowed())
        return 0;
    const SafetyFunctionEditorRequest request{point, hazard, long(measure->GetSFId()), true, -1,
                                              hazard->GetMCPos(measure)};
    StandardSafetyFunctionChoice choice;
    if (!m_dialogs->ChooseStandardSafetyFunction(parent, request, choice))
        return 0;
    TableOpResult result;
    if (!TakeEditorChoice(choice, result))
        showNoCopiedDataError();
    const int done = CreateOrAssignSFForStandardPLFromTableResult(point, hazard, measure, &result);
    if (done && setMeasureValues)
        takeEditorLevel(*measure, choice.Level, choice.DirectPLr, point->GetSFByCode(measure->GetSFId()), *hazard);
    return done;
}

int CMovrekDoc::CreateOrAssignSFForPLDiagramFromTableResult(RiskData* hazard, MCData* measure, TableOpResult* result)
{
    // Whatever else the record holds, no editor accepted it.
    if (m_plModule != PLDiagramModel || !hazard || !measure || !result || !result->bSFAccepted)
        return 0;
    long id = result->nExistingSF;
    if (!result->bCreateNewSF && !result->bCopiedSF) {
        if (id <= 0) {
            showMessage(QStringLiteral("ERROR: Invalid SF Id"), MsgBox::MB_ICONERROR);
            return 0;
        }
    } else {
        // Made on its access point from the start, so it takes its place there.
        FuncDataPLGfx empty;
        empty.SetAccessPointId(result->sfDataPLDiagram.GetAccessPointId());
        id = PLDiagram.AddSafetyFunction(empty);
        if (id == -1)
            return 0;
    }
    FuncDataPLGfx* safetyFunction = PLDiagram.GetSafetyFunctionById(id);
    if (!safetyFunction)
        return 0;
    if (result->bCopiedSF) {
        // Through the model, so the shared subsystems' operations stay in step.
        safetyFunction->Copy(result->sfDataPLDiagram, 0, 1, 0);
        PLDiagram.AttachSBRefListToSF(result->sfDataPLDiagram.GetPLGfxSubsystems(), id);
    }
    safetyFunction->SetAccessPointId(result->sfDataPLDiagram.GetAccessPointId());
    takeRequiredLevel(*safetyFunction, *hazard, *measure);
    measure->SetSFId(quint32(id));
    const FuncDataPLGfx& definition = result->sfDataPLDiagram;
    safetyFunction->TakeDescription(definition);
    safetyFunction->SetIEC61800Type(definition.GetIEC61800Type());
    safetyFunction->SetLimits(definition.GetLimits());
    takePicture(*safetyFunction, definition);
    SetModifiedFlag(true);
    return 1;
}

int CMovrekDoc::CreateOrAssignSFForStandardPLFromTableResult(CRiskZone* point, RiskData* hazard, MCData* measure,
                                                             TableOpResult* result)
{
    if (m_plModule != StandardPLModel || !point || !hazard || !measure || !result || !result->bSFAccepted)
        return 0;
    FuncData* safetyFunction = nullptr;
    const quint32 nextCode = point->GetMaxSFId() + 1;
    if (!result->bCreateNewSF && !result->bCopiedSF) {
        if (result->sfData.GetCode() == 0) {
            safetyFunction = point->GetSFByPos(CRiskZone::POSITION(result->nExistingSF));
            if (safetyFunction) {
                safetyFunction->SetCode(nextCode);
                result->sfData.SetCode(nextCode);
            }
        } else if (result->nExistingSF == CRiskZone::NullPosition) {
            showMessage(QStringLiteral("ERROR: Invalid SF position"), MsgBox::MB_ICONERROR);
            return 0;
        } else {
            safetyFunction = point->GetSFByPos(CRiskZone::POSITION(result->nExistingSF));
        }
    } else {
        safetyFunction = point->GetSFByPos(point->AddSF(nextCode, FuncData()));
        if (safetyFunction) {
            safetyFunction->SetCode(nextCode);
            result->sfData.SetCode(nextCode);
        }
    }
    if (!safetyFunction)
        return 0;
    if (result->bCopiedSF) {
        // The copy brings the code the definition took above.
        safetyFunction->Copy(result->sfData, 0, 0);
    }
    takeRequiredLevel(*safetyFunction, *hazard, *measure);
    measure->SetSFId(safetyFunction->GetCode());
    safetyFunction->TakeDescription(result->sfData);
    takePicture(*safetyFunction, result->sfData);
    if (m_frame && !m_frame->IsMCTreeEmpty())
        m_frame->PopulateMCTree();
    SetModifiedFlag(true);
    return 1;
}

// ---------------------------------------------------------------- editing and deleting

int CMovrekDoc::DoEditSafetyFunction(QWidget* parent, long id, CRiskZone* point)
{
    if (!IsEditAllowed())
        return 0;
    switch (m_plModule) {
    case StandardPLModel:
        return point && id > 0 && DoEditSafetyFunctionPLStandard(parent, point->GetSFByCode(quint32(id))) > 0 ? 1 : 0;
    case PLDiagramModel:
        return DoEditSafetyFunctionPLDiagram(parent, PLDiagram.GetSafetyFunctionById(id)) ? 1 : 0;
    }
    return 0;
}

int CMovrekDoc::DoEditSafetyFunctionPLDiagram(QWidget* parent, FuncDataPLGfx* safetyFunction)
{
    if (!safetyFunction || !m_dialogs || !IsEditAllowed())
        return 0;
    FuncDataPLGfx edited(*safetyFunction);
    const double operationsBefore = safetyFunction->GetNop();
    if (!m_dialogs->EditGraphicSafetyFunction(parent, *safetyFunction, edited))
        return 0;
    safetyFunction->Copy(edited, 0, 1, 0);
    if (safetyFunction->GetNop() != operationsBefore && PLDiagram.UpdateSFNop(safetyFunction))
        PLDiagram.Verify(safetyFunction);
    SetModifiedFlag(true);
    refreshAfterSafetyFunctionChange();
    return 1;
}

int CMovrekDoc::DoEditSafetyFunctionPLStandard(QWidget* parent, FuncData* safetyFunction)
{
    if (!safetyFunction || !m_dialogs || !IsEditAllowed())
        return 0;
    FuncData edited(*safetyFunction);
    if (!m_dialogs->EditStandardSafetyFunction(parent, *safetyFunction, edited))
        return 0;
    safetyFunction->TakeDescription(edited);
    SetModifiedFlag(true);
    refreshAfterSafetyFunctionChange();
    return 1;
}

void CMovrekDoc::refreshAfterSafetyFunctionChange()
{
    if (!m_frame)
        return;
    m_frame->UpdateModuleViews(nullptr, StructureHint, false);
    m_frame->PopulateMCTree();
    m_frame->UpdateZoneViewReport();
}

int CMovrekDoc::DeleteSafetyFunction(long id, CRiskZone* point)
{
    if (!IsEditAllowed())
        return 0;
    switch (m_plModule) {
    case StandardPLModel: {
        if (!point || id <= 0)
            return 0;
        const CRiskZone::POSITION position = point->GetSFPosById(quint32(id));
        if (position == CRiskZone::NullPosition)
            return 0;
        if (!point->DeleteSFByPos(position, 0, 1)) {
            showMessage(QStringLiteral("ERROR: Could not delete the associated safety function."),
                        MsgBox::MB_ICONERROR);
            return 0;
        }
        SetModifiedFlag(true);
        if (m_frame) {
            m_frame->PopulateMCTree();
            m_frame->UpdateZoneViewReport();
        }
        return 1;
    }
    case PLDiagramModel:
        if (!PLDiagram.DeleteSafetyFunction(id))
            return 0;
        DeleteSFRefFromLinks(id);
        DeleteSFRefFromSafetyRelays(id);
        SetModifiedFlag(true);
        if (m_frame) {
            m_frame->DeleteSFFromMCTree(id);
            m_frame->UpdateZoneViewReport();
        }
        return 1;
    }
    return 0;
}

int CMovrekDoc::DeleteSafetyFunctionsByAccessPoint(int accessPointId, int refresh)
{
    if (m_plModule != PLDiagramModel)
        return 0;
    std::set<long> deleted;
    if (!PLDiagram.DeleteSafetyFunctionsByAccessPoint(accessPointId, deleted))
        return 0;
    DeleteSFRefSetFromLinksAndSafetyRelays(deleted);
    SetModifiedFlag(true);
    if (refresh && m_frame) {
        m_frame->PopulateMCTree();
        m_frame->UpdateZoneViewReport();
        UpdateAllViews(nullptr, StructureHint);
    }
    return 1;
}

// ---------------------------------------------------------------- required levels

int CMovrekDoc::AssignAnalisysPLrToSF(long id, CRiskZone* point)
{
    if (!point || id <= 0 || !IsEditAllowed())
        return 0;
    CommonSFData* safetyFunction = nullptr;
    switch (m_plModule) {
    case StandardPLModel:
        safetyFunction = point->GetSFByCode(quint32(id));
        break;
    case PLDiagramModel:
        safetyFunction = PLDiagram.GetSafetyFunctionById(id);
        break;
    }
    if (!safetyFunction)
        return 0;
    MCData* rating = nullptr;
    const int PLr = point->GetMaxPLrForSF(quint32(id), rating);
    takeHighestMeasureLevel(*safetyFunction, PLr, rating);
    return 1;
}

int CMovrekDoc::RecalculatePLrForAssocSF(CRiskZone* point, RiskData* hazard)
{
    if (!point || !hazard || !hazard->GetMCData())
        return 0;
    int found = 0;
    for (int index = 0; index < hazard->GetMCCount(); ++index) {
        const quint32 id = hazard->GetMCAt(index)->GetSFId();
        if (id != 0 && AssignAnalisysPLrToSF(long(id), point))
            found = 1;
    }
    return found;
}

int CMovrekDoc::ChangePLrForCorrectiveMeasures(QWidget* parent, CRiskZone* point, RiskData* hazard)
{
    if (!point || !hazard || !m_dialogs || !IsEditAllowed())
        return 0;
    std::vector<MeasurePLrRecord> records;
    if (!m_dialogs->ChangeMeasurePLrs(parent, *this, *point, *hazard, records))
        return 0;
    for (const MeasurePLrRecord& record : records) {
        MCData* measure = hazard->GetMCAt(record.Position);
        if (!measure || record.Level.PLr <= measure->GetPLr())
            continue;
        TakeRequiredLevel(*measure, record.Level, record.SILKind);
        SetModifiedFlag(true);
    }
    return int(records.size());
}

int CMovrekDoc::ReCalculateAllSafetyFunctions(int module)
{
    switch (module) {
    case StandardPLModel:
        return AccessPoints.RecalculateAllSafetyFunctions();
    case PLDiagramModel:
        return PLDiagram.ReCalculateAllSafetyFunctions();
    }
    return 0;
}

// ---------------------------------------------------------------- texts for reports

int CMovrekDoc::GetAssocPLrs(const CRiskZone* point, long id, QString& text) const
{
    std::vector<CRiskZone*> points;
    std::vector<ModeData*> modes;
    std::vector<MCData*> measures;
    std::vector<int> indexes;
    // The access point of each measure.
    std::vector<const CRiskZone*> owners;
    switch (m_plModule) {
    case StandardPLModel:
        if (!point || id <= 0)
            return 0;
        point->GetMCListForSFId(quint32(id), modes, measures, indexes, 1);
        owners.assign(measures.size(), point);
        break;
    case PLDiagramModel:
        GetMCListForSFId(id, points, modes, measures, indexes);
        owners.assign(points.begin(), points.end());
        break;
    default:
        return 0;
    }
    if (measures.empty())
        return 0;
    QStringList entries;
    for (size_t i = 0; i < measures.size(); ++i) {
        const RiskData* hazard = modes[i]->GetAt(indexes[i]);
        const int PLr = hazard ? hazard->GetMaxMCPlr() : 0;
        const int category = hazard ? hazard->GetMaxMCCat() : -1;
        const bool knownLevel = PLr >= 1 && PLr <= 5;
        QString entry = QStringLiteral("%1 %2.%3 Plr = ")
                            .arg(modeName(*modes[i]), owners[i]->GetAccessPointTag())
                            .arg(indexes[i] + 1);
        if (GetNormativeGraph() != 0)
            entry += knownLevel && category >= 0 ? QStringLiteral("%1 Cat. %2").arg(QChar(levelLetter(PLr))).arg(category)
                                                 : QStringLiteral("- Cat. -");
        else
            entry += knownLevel ? QString(QChar(levelLetter(PLr))) : QStringLiteral("-");
        entries << entry;
    }
    text = entries.join(QStringLiteral(", "));
    return 1;
}

int CMovrekDoc::GetMCListForSFId(long id, std::vector<CRiskZone*>& points, std::vector<ModeData*>& modes,
                                 std::vector<MCData*>& measures, std::vector<int>& indexes) const
{
    points.clear();
    modes.clear();
    measures.clear();
    indexes.clear();
    if (id <= 0)
        return 0;
    for (int position = 0; position < AccessPoints.GetCount(); ++position) {
        CRiskZone* point = AccessPoints.GetAt(position);
        if (!point)
            continue;
        const size_t before = measures.size();
        point->GetMCListForSFId(quint32(id), modes, measures, indexes, 0);
        points.insert(points.end(), measures.size() - before, point);
    }
    if (modes.size() == measures.size() && measures.size() == indexes.size())
        return int(measures.size());
    points.clear();
    modes.clear();
    measures.clear();
    indexes.clear();
    return 0;
}

int CMovrekDoc::GetMCRefStrings(long id, QString& text) const
{
    if (id <= 0)
        return 0;
    int total = 0;
    for (int position = 0; position < AccessPoints.GetCount(); ++position) {
        const CRiskZone* point = AccessPoints.GetAt(position);
        QString references;
        const int count = point ? point->GetMCRefStrings(quint32(id), references) : 0;
        if (count > 0) {
            text += references;
            total += count;
        }
    }
    return total;
}

int CMovrekDoc::FillCbWithSafetyList(IImageComboItems& combo, int addNew, int onlyEmpty) const
{
    combo.ResetContent();
    auto append = [&combo](const QString& text, qintptr data) {
        const int index = combo.InsertItem(-1, text, -1, QString(), QIcon());
        if (index >= 0)
            combo.SetItemData(index, data);
    };
    if (addNew)
        append(QStringLiteral("<Create New>"), -1);
    for (const auto& [id, safetyFunction] : PLDiagram.GetSafetyFunctionMap()) {
        if (onlyEmpty && !safetyFunction.IsEmpty())
            continue;
        append(safetyFunction.GetName(), qintptr(id));
    }
    combo.AdjustDropWidthToData();
    return combo.GetCount();
}

// ---------------------------------------------------------------- PL data of copied layout elements

ReplicationPairs CMovrekDoc::ReplicatePLData(const CLayoutElement* source, CLayoutElement* target,
                                             CLayoutElement::copyFlags flags, int)
{
    ReplicationPairs pairs;
    if (!source || !target || !(flags & CLayoutElement::CopyPLDiagramData))
        return pairs;
    CLayoutElementFactory factory(&LayoutIdGenerator, &m_layoutElementsFont, &m_layoutElementsVertFont);
    // The ids drawn for copies, so those of copies a dropped subsystem took away go back.
    std::vector<std::pair<qint16, long>> drawn;
    const auto duplicate = [&factory, &drawn](const CLayoutElement* element, unsigned long,
                                              CLayoutElement::copyFlags copyFlags, int) {
        CLayoutElement* copy = factory.Create(element, copyFlags);
        if (copy)
            drawn.emplace_back(qint16(copy->GetType()), copy->GetId());
        return copy;
    };
    PLDiagram.ReplicatePLArchitecture(source, target, duplicate, pairs, flags, nullptr, nullptr, nullptr);
    std::set<long> kept;
    for (const auto& pair : pairs)
        kept.insert(pair.second->GetId());
    for (const auto& [type, id] : drawn)
        if (!kept.count(id))
            LayoutIdGenerator.FreeId(type, id);
    for (const auto& pair : pairs)
        SetAlertstatusforElement(pair.second);
    return pairs;
}

// ---------------------------------------------------------------- a catalog device as the template of an ESS element

int CMovrekDoc::AssignESSDTemplate(CLayoutESSElement* element, ESafetySolutionDevice* device, unsigned flags,
                                   const QUuid& catalogGUID)
{
    if (!element || !device || !element->GetContainedElements().empty() || element->GetLinkCount() > 0)
        return 0;
    if (flags & ESDTemplateCopyDeviceData) {
        element->SetManufacturer(device->GetManufacturer());
        element->SetReference(device->GetModels());
        element->SetManufacturerDescription(device->GetDeviceName());
    }
    element->SetCatalogGUID(catalogGUID);
    if (flags & ESDTemplateTakePicture)
        element->LoadPicture(device->GetPicPath());

    int notConverted = 0;
    int safetyFunctionsNotAdded = 0;
    ESafetySolutionDevice::SolutionList solutions;
    for (ESafetySolution::essType type : {ESafetySolution::Input, ESafetySolution::Output, ESafetySolution::Reset}) {
        device->GetSolutionsbyType(solutions, type);
        for (const auto& solution : solutions)
            if (!CreateElementAndAssignESSolutionIO(element, solution.get(), nullptr))
                ++notConverted;
    }
    element->UpdateContainerElementRects();

    if (m_plModule == PLDiagramModel) {
        const auto options = static_cast<unsigned char>(((flags & ESDTemplateCreateSafetyFunctions) >> 2) | 4);
        device->GetSolutionsbyType(solutions, ESafetySolution::Safety);
        for (const auto& solution : solutions)
            AssignESSolutionToESDDevice(element, solution.get(), options, safetyFunctionsNotAdded, notConverted, 0);
        if (m_frame)
            m_frame->RefreshPLDiagramView(StructureHint);
        auto* mechanicalElement = dynamic_cast<CLayoutEMSElement*>(element);
        if (mechanicalElement && device->HasAnyMechanicalSolution() && !device->HasAnyElectronicSolution()) {
            device->GetSolutionsbyType(solutions, ESafetySolution::Mechanical);
            for (const auto& solution : solutions) {
                auto* mechanical = dynamic_cast<EMechSafetySolution*>(solution.get());
                if (mechanical && CreateElementAndAssignEMSSolutionIO(mechanicalElement, mechanical))
                    AssignESSolutionToESDDevice(element, mechanical, 4, safetyFunctionsNotAdded, notConverted, 0);
            }
        }
    }
    if (notConverted > 0)
        showPLWarning("MSG_ERRESSTOSB", "WARNING: Not all solutions could be converted to Qentar subsystems.\nVerify "
                                        "the PLDiagram tree.\nRest of the data was loaded correctly.");
    if (safetyFunctionsNotAdded > 0)
        showPLWarning("MSG_ERRESSTOSF", "WARNING: Not all embedded Safety Functions could be added to PL Diagram.\n"
                                        "Verify the PLDiagram tree.\nRest of the data was loaded correctly.");
    SetModifiedFlag(true);
    return 1;
}

// The document's operations on its access points, their tasks and modes, and the project-wide
// questions asked about them.
#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/AccessPointReferences.h"
#include "document/IDocumentDialogs.h"
#include "document/IDocumentFrame.h"
#include "document/IImageComboItems.h"
#include "platform/CImageList.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"

#include <QIcon>

#include <algorithm>

using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::ModeData;

namespace {

// The background colour of the access points' thumbnails in a combo box.
constexpr QRgb ComboThumbnailMask = qRgb(0, 255, 0);
// The views' and the PL diagram's hint: access points or their structure changed.
constexpr qintptr StructureChangedHint = 1;

int askAboutAccessPoint(const char* key, const QString& englishDefault, unsigned style)
{
    IAppInterface* app = IAppInterface::instance();
    if (!app)
        return MsgBox::IDCANCEL;
    return app->DoMessageBox(app->Text(QStringLiteral("MOVREK_UI"), QLatin1String(key), englishDefault), style);
}

bool holdsLinkedHazards(const ModeData* mode)
{
    return mode && (mode->HasKeyRisks() || mode->HasClones());
}

bool ownsMode(const CRiskZone& point, const ModeData* mode)
{
    const auto& modes = point.GetModesLst();
    return std::any_of(modes.begin(), modes.end(), [mode](const auto& own) { return own.get() == mode; });
}

} // namespace

// ---------------------------------------------------------------- refresh steps

void CMovrekDoc::forgetWorkHazardIn(const ModeData& mode)
{
    if (m_workHazard && mode.FindHazardIndex(m_workHazard) != ModeData::NotFound)
        m_workHazard = nullptr;
}

void CMovrekDoc::modesChanged(bool removed)
{
    SetModifiedFlag(true);
    if (!m_frame)
        return;
    m_frame->RefreshPLDiagramView(StructureChangedHint);
    if (removed)
        m_frame->UpdateZoneViewReport();
    m_frame->UpdateMCTreeModeList();
    m_frame->PopulateMCTree();
    if (removed)
        m_frame->ClearHazardDetailPanes();
}

// ---------------------------------------------------------------- adding, copying, moving

int CMovrekDoc::AddAccessPoint(std::unique_ptr<CRiskZone> point)
{
    if (!point)
        return -1;
    if (m_frame)
        m_frame->AddAccessPointToMCTree(*point);
    return AccessPoints.Add(std::move(point));
}

CRiskZone* CMovrekDoc::CopyAccessPointToPoint(const CRiskZone& source, const QPoint& point)
{
    if (!IsEditAllowed())
        return nullptr;
    const bool withSafetyFunctions =
        m_plModule == PLDiagramModel && !PLDiagram.GetSafetyFunctionsbyAPId(source.GetID()).empty();
    SFCopyChoices choices;
    if (withSafetyFunctions && !(m_dialogs && m_dialogs->ChooseAccessPointCopyOptions(*this, source.GetID(), choices)))
        return nullptr;

    auto copy = std::make_unique<CRiskZone>(source);
    copy->SetID(AccessPoints.GetMaxId() + 1);
    // The copy's linked hazards form groups of their own, never joined with the source's.
    copy->ReMapMCGroups(MeasureGroupIdGen);
    copy->MoveTo(&point, CRiskZone::DesignOutline);
    CRiskZone* added = copy.get();
    AddAccessPoint(std::move(copy));
    if (withSafetyFunctions)
        DuplicateAllPLGfxSafetyFunctionsFromAPToAP(source.GetID(), added->GetID(), choices);
    SetModifiedFlag(true);
    return added;
}

int CMovrekDoc::DuplicateAllPLGfxSafetyFunctionsFromAPToAP(int sourceId, int targetId, const SFCopyChoices& choices)
{
    CRiskZone* target = AccessPoints.GetById(targetId);
    if (m_plModule != PLDiagramModel || !AccessPoints.GetById(sourceId) || !target)
        return 0;
    int duplicated = 0;
    for (const long id : PLDiagram.GetSafetyFunctionsbyAPId(sourceId)) {
        const auto choice = choices.find(id);
        if (choice != choices.end() && choice->second != 1)
            continue;
        const long newId = PLDiagram.CreateDuplicateOnAP(id, targetId);
        if (newId <= 0)
            continue;
        target->ReplaceSFIdForCorrectiveMeasures(quint32(id), quint32(newId));
        ++duplicated;
    }
    return duplicated;
}

int CMovrekDoc::MoveAccessPointToPoint(CRiskZone& point, const QPoint& target)
{
    if (!IsEditAllowed())
        return 0;
    SetModifiedFlag(true);
    point.MoveTo(&target, CRiskZone::DesignOutline);
    if (point.UsesImg() || !m_frame)
        return 1;
    // A cut that fails keeps the old picture; the access point stays marked for a new one.
    const QImage picture = m_frame->CreateImageFromZoneRect(point);
    if (!picture.isNull())
        point.SetPictureAsBmp(picture, 1);
    UpdateAllViews(nullptr, StructureChangedHint);
    m_frame->UpdateZoneReportViewSize();
    m_frame->UpdateGenericZoneImg();
    return 1;
}

int CMovrekDoc::RotateAccessPoints(double degrees, int which, const QPoint& centre)
{
    if (!IsEditAllowed())
        return 0;
    int rotated = 0;
    for (const auto& point : AccessPoints)
        if (point && point->RotateAroundPoint(degrees, centre, which))
            ++rotated;
    if (rotated)
        SetModifiedFlag(true);
    return rotated;
}

// ---------------------------------------------------------------- deleting

int CMovrekDoc::DeleteAccessPoint(CRiskZone* point)
{
    if (!point || !IsEditAllowed())
        return 0;
    if (AccessPointHasSafetyFunctions(point->GetID())
        && askAboutAccessPoint("MSG_ASKDELETESFREFS", QString(), MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION)
               != MsgBox::IDYES)
        return 0;
    if (point == m_workAccessPoint) {
        m_workAccessPoint = nullptr;
        m_workMode = -1;
        m_workHazard = nullptr;
    }
    if (point == m_clipboardAccessPoint)
        m_clipboardAccessPoint = nullptr;
    const auto found = std::find_if(AccessPoints.begin(), AccessPoints.end(),
                                    [point](const auto& listed) { return listed.get() == point; });
    if (found == AccessPoints.end())
        return 0;
    const int index = int(found - AccessPoints.begin());
    for (const auto& mode : point->GetModesLst())
        forgetWorkHazardIn(*mode);
    DeleteSafetyFunctionsByAccessPoint(point->GetID(), 0);
    MoveLayoutDevices(*this, point->GetID(), -1);
    AccessPoints.RemoveAt(index);
    SetModifiedFlag(true);
    if (m_frame) {
        const CWaitCursor wait;
        m_frame->PopulateMCTree();
        m_frame->UpdateGenericZoneImg();
        UpdateAllViews(nullptr, StructureChangedHint);
    }
    return 1;
}

int CMovrekDoc::DeleteAccessPointContents(CRiskZone* point)
{
    if (!point || !IsEditAllowed())
        return 0;
    for (const auto& mode : point->GetModesLst())
        forgetWorkHazardIn(*mode);
    point->DeleteContents();
    SetModifiedFlag(true);
    if (m_frame) {
        m_frame->ClearHazardDetailPanes();
        m_frame->PopulateMCTree();
        m_frame->UpdateZoneViewReport();
    }
    return 1;
}

// ---------------------------------------------------------------- modes and tasks

int CMovrekDoc::AddModeToAccessPoint(CRiskZone* point, int taskStep, int taskId)
{
    if (!point || !m_dialogs || !IsEditAllowed()
        || !m_dialogs->AddAccessPointModes(m_hrnFactors, taskStep, taskId, *point)
        || point->GetModesLst().empty())
        return 0;
    modesChanged(false);
    return int(point->GetModesLst().size());
}

int CMovrekDoc::EditAccessPointMode(CRiskZone* point, ModeData* mode)
{
    if (!point || !mode || !m_dialogs || !IsEditAllowed() || !m_dialogs->EditAccessPointMode(*point, *mode))
        return 0;
    modesChanged(false);
    return 1;
}

int CMovrekDoc::DeleteAccessPointModes(CRiskZone* point, std::vector<ModeData*> modes)
{
    if (!point || !IsEditAllowed())
        return 0;
    if (std::any_of(modes.begin(), modes.end(), holdsLinkedHazards)) {
        askAboutAccessPoint("MSG_MODEHASKEYGROUP",
                            QStringLiteral("The mode has linked hazards on it, could not delete the mode until you "
                                           "unlock the parent hazards."),
                            MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return 0;
    }
    if (askAboutAccessPoint("MSG_MODEDELETE", QStringLiteral("Are you sure you want to delete the selected mode?"),
                            MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION)
        != MsgBox::IDYES)
        return 0;
    int deleted = 0;
    for (ModeData* mode : modes) {
        // A mode listed twice, or of another access point, is not this one's to delete.
        if (!ownsMode(*point, mode))
            continue;
        forgetWorkHazardIn(*mode);
        if (m_frame)
            m_frame->DeleteModeFromMCTree(*mode);
        deleted += point->DeleteMode(mode);
    }
    if (point->GetModesLst().empty())
        point->DeleteRiskCodesIfModesAreEmpty();
    if (deleted)
        modesChanged(true);
    return deleted;
}

int CMovrekDoc::AddTaskToAccessPoint(CRiskZone* point, const RisksAssessmentSpace::CAnalisysTask& task,
                                     int sourceTaskId, int copyFinalHRN, int copyFinalHRNAndMeasures,
                                     int copyFinalHRNMeasuresAndGap)
{
    if (!point || !IsEditAllowed())
        return 0;
    RisksAssessmentSpace::CAnalisysTaskCollection& tasks = point->GetHazardTasks();
    RisksAssessmentSpace::CAnalisysTask added(task);
    added.SetId(tasks.GetLastId() + 1);
    if (!tasks.Add(added))
        return 0;
    if (sourceTaskId != 0) {
        std::vector<ModeData*> steps;
        point->CopyTask(sourceTaskId, added.GetId(), copyFinalHRN, copyFinalHRNAndMeasures,
                        copyFinalHRNMeasuresAndGap, steps);
        if (m_frame)
            for (ModeData* step : steps)
                m_frame->AddModeToMCTree(*point, *step);
    }
    SetModifiedFlag(true);
    return 1;
}

int CMovrekDoc::DeleteAccessPointModesByTask(CRiskZone* point, int taskId, int& deleted)
{
    if (!point || !IsEditAllowed() || !point->GetHazardTasks().FindTask(taskId))
        return 0;
    std::vector<ModeData*> steps;
    point->GetTaskStepList(taskId, steps);
    for (const ModeData* step : steps)
        if (!step->HasKeyRisks())
            forgetWorkHazardIn(*step);
    deleted = point->DeleteModesByTaskId(taskId);
    // Steps holding key hazards stay, and keep their task so that they can still be reached.
    if (std::ssize(steps) == deleted && point->GetHazardTasks().Delete(taskId))
        m_workTask = -1;
    modesChanged(true);
    return 1;
}

// ---------------------------------------------------------------- look-ups

CRiskZone* CMovrekDoc::GetAccessPointByUUID(const QString& uuid) const
{
    for (const auto& point : AccessPoints)
        if (point && *point->GetUUID() == uuid)
            return point.get();
    return nullptr;
}

int CMovrekDoc::GetAccessPointIdByPoint(const QPoint& point, int which) const
{
    for (const auto& listed : AccessPoints)
        if (listed && listed->HitTest(&point, which))
            return listed->GetID();
    return -1;
}

int CMovrekDoc::GetAccessPointName(int id, QString& name) const
{
    const CRiskZone* point = AccessPoints.GetById(id);
    name = point ? point->GetDescription() : m_notAssignedLabel;
    return point ? 1 : 0;
}

QString CMovrekDoc::GetAccessPointTagById(int id) const
{
    const CRiskZone* point = AccessPoints.GetById(id);
    return point ? point->GetAccessPointTag() : QString();
}

int CMovrekDoc::GetAllAccessPoints(std::vector<CRiskZone*>& points) const
{
    points.clear();
    for (const auto& point : AccessPoints)
        if (point)
            points.push_back(point.get());
    return int(points.size());
}

int CMovrekDoc::GetLastAccessPointID() const
{
    int last = -1;
    for (const auto& point : AccessPoints)
        if (point)
            last = std::max(last, point->GetID());
    return last;
}

int CMovrekDoc::IsAccessPointIDFree(int id, const CRiskZone* owner) const
{
    if (id == 0)
        return 0;
    const CRiskZone* user = AccessPoints.GetById(id);
    return !user || user == owner ? 1 : 0;
}

int CMovrekDoc::IsAccessPointPresent(const CRiskZone* point) const
{
    return point && std::any_of(AccessPoints.begin(), AccessPoints.end(),
                                [point](const auto& listed) { return listed.get() == point; })
               ? 1
               : 0;
}

int CMovrekDoc::FillCbWithAccessPoints(int imageSize, CImageList& images, IImageComboItems& combo,
                                       int drawImagesClosed, int keepSelection, int addNone)
{
    combo.SetRedraw(false);
    const int selected = combo.GetCurSel();
    combo.ResetContent();
    const bool withImages =
        BuildImageListForAccesspoints(imageSize, 1, images, ComboThumbnailMask) == AccessPoints.GetCount();
    combo.EnableDrawImagesOnNonDroppedStatus(withImages && drawImagesClosed);
    combo.SetImageList(withImages ? &images : nullptr);
    combo.EnableBoldFontMainTxt(true);
    for (int index = 0; index < AccessPoints.GetCount(); ++index) {
        const CRiskZone* point = AccessPoints.GetAt(index);
        if (!point)
            continue;
        RisksAssessmentSpace::MachineData machine;
        const QString model = point->GetMachineInfo(machine) ? machine.GetModel() : QString();
        const QString text = QStringLiteral("%1 - %2").arg(point->GetAccessPointTag(), point->GetDescription());
        const int item = combo.InsertItem(-1, text, index, model, QIcon());
        combo.SetItemData(item, point->GetID());
    }
    if (addNone) {
        combo.InsertItem(0, m_notAssignedLabel, -1, QString(), QIcon());
        combo.SetItemData(0, -1);
    }
    const int count = combo.GetCount();
    if (keepSelection)
        combo.SetCurSel(selected != -1 && selected < count ? selected : count > 0 ? 0 : -1);
    else if (selected == -1 && count > 0)
        combo.SetCurSel(0);
    combo.AdjustDropWidthToData();
    combo.SetRedraw(true);
    return count;
}

// ---------------------------------------------------------------- project-wide questions

// A project is assessed by tasks or by modes as a whole, so its first access point answers for
// all of them.
int CMovrekDoc::HasTasksDefined() const
{
    for (const auto& point : AccessPoints)
        if (point)
            return point->ZoneHasTaskHasSteps();
    return 0;
}

int CMovrekDoc::HasRisksDefined() const
{
    for (const auto& point : AccessPoints)
        if (point)
            for (const auto& mode : point->GetModesLst())
                if (mode->GetCount() > 0)
                    return 1;
    return 0;
}

int CMovrekDoc::HasGapData() const
{
    return std::any_of(AccessPoints.begin(), AccessPoints.end(),
                       [](const auto& point) { return point && point->HasGapData(); })
               ? 1
               : 0;
}

int CMovrekDoc::GotAtLeastOneMC() const
{
    for (const auto& point : AccessPoints) {
        if (!point)
            continue;
        for (const auto& mode : point->GetModesLst()) {
            for (int index = 0; index < mode->GetCount(); ++index) {
                const RisksAssessmentSpace::RiskData* hazard = mode->GetAt(index);
                const RisksAssessmentSpace::MCList* measures = hazard && hazard->IsApplied() ? hazard->GetMCData() : nullptr;
                if (measures && std::any_of(measures->begin(), measures->end(), [](const auto& measure) {
                        return measure && measure->HasOptions() && measure->GetOptionsCount() > 0;
                    }))
                    return 1;
            }
        }
    }
    return 0;
}

int CMovrekDoc::IsMeasureApplied(long measureId) const
{
    return std::any_of(AccessPoints.begin(), AccessPoints.end(),
                       [measureId](const auto& point) { return point && point->IsMeasureApplied(measureId); })
               ? 1
               : 0;
}

void CMovrekDoc::SetUserModifiedHRNScoring(const RisksAssessmentSpace::userDefHRN* scoring)
{
    if (!scoring || !IsEditAllowed())
        return;
    m_hrnFactors = *scoring;
    m_userDefinedHRN = 1;
    SetModifiedFlag(true);
    if (m_frame)
        m_frame->NotifyMainViews(0);
}

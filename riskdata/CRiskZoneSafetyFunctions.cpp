#include "riskdata/CRiskZone.h"

#include "services/IAppInterface.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/RiskDataServices.h"

#include <QStringList>

#include <algorithm>
#include <limits>
#include <type_traits>

namespace RisksAssessmentSpace {

namespace {

using ModeList = std::vector<std::unique_ptr<ModeData>>;

// Every measure in the scan order: modes in list order, hazards by index, measures in
// list order. A visitor that returns bool stops the scan with true.
template <class Visit>
void visitMeasures(const ModeList& modes, Visit visit)
{
    for (const auto& mode : modes)
        for (int index = 0; index < mode->GetCount(); ++index) {
            RiskData* hazard = mode->GetAt(index);
            const MCList* measures = hazard ? hazard->GetMCData() : nullptr;
            if (!measures)
                continue;
            for (const auto& measure : *measures) {
                if constexpr (std::is_same_v<std::invoke_result_t<Visit, ModeData&, int, RiskData&, MCData&>, bool>) {
                    if (visit(*mode, index, *hazard, *measure))
                        return;
                } else {
                    visit(*mode, index, *hazard, *measure);
                }
            }
        }
}

// Index-major: for each hazard index, each mode in list order with its hazard at that
// index, null when the mode has fewer hazards.
template <class Visit>
void visitHazardsByIndex(unsigned entryCount, const ModeList& modes, Visit visit)
{
    for (unsigned index = 0; index < entryCount; ++index)
        for (const auto& mode : modes)
            visit(index, *mode, mode->GetAt(int(index)));
}

// The hazards whose measures the validation operations look at.
bool hasAppliedMeasures(const RiskData& hazard)
{
    return hazard.IsApplied() && hazard.HasMCApplied() && hazard.GetMCCount() > 0;
}

int countMeasuresWithSF(const ModeList& modes, quint32 id)
{
    int count = 0;
    visitMeasures(modes, [&](ModeData&, int, RiskData&, MCData& measure) {
        if (measure.GetSFId() == id)
            ++count;
    });
    return count;
}

// Moves every measure of oldId to newId; a measure that loses its function loses its
// required level with it, so no level stays behind that no function has to reach.
int relinkMeasures(const ModeList& modes, quint32 oldId, quint32 newId, bool clearLevel)
{
    int count = 0;
    visitMeasures(modes, [&](ModeData&, int, RiskData&, MCData& measure) {
        if (measure.GetSFId() != oldId)
            return;
        measure.SetSFId(newId);
        if (clearLevel)
            measure.SetPlrOrSIL(0, 0);
        ++count;
    });
    return count;
}

bool userConfirmsDeletion()
{
    IAppInterface* app = IAppInterface::instance();
    if (!app)
        return false;
    const QString text = app->Text(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_CDELSF"),
                                   QStringLiteral("The safety function you want to delete is linked to a correction "
                                                  "measure,  do you want to delete it anyway ?"));
    return app->DoMessageBox(text, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) == MsgBox::IDYES;
}

void showHazardCountError()
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(
            QStringLiteral("ERROR: CRiskZone::GetMaxPLrForSF Error, invalid number of hazards in mode or zone"),
            MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}

} // namespace

// ---- the safety-function list

CRiskZone::POSITION CRiskZone::AddSF(quint32 code, const FuncData& function)
{
    if (code != 0 && GetSFByCode(code))
        return NullPosition;
    auto copy = std::make_unique<FuncData>(function);
    copy->SetCode(code);
    copy->EmptyAdditionalReco();
    ZoneFuncLst.push_back(std::move(copy));
    return POSITION(ZoneFuncLst.size() - 1);
}

int CRiskZone::CopyFunction(quint32 code, const FuncData* source)
{
    if (!source || (code != 0 && GetSFByCode(code)))
        return 0;
    auto function = std::make_unique<FuncData>();
    function->SetCode(code);
    function->EmptyAdditionalReco();
    function->Copy(*source, 0, 0);
    function->SetCode(code);
    ZoneFuncLst.push_back(std::move(function));
    return 1;
}

CRiskZone::FuncData* CRiskZone::GetSFByCode(quint32 code) const
{
    return GetSFByPos(GetSFPosById(code));
}

CRiskZone::FuncData* CRiskZone::GetSFByUUID(const QString& uuid) const
{
    if (uuid.isEmpty())
        return nullptr;
    const auto found = std::find_if(ZoneFuncLst.begin(), ZoneFuncLst.end(),
                                    [&](const auto& function) { return *function->GetUUID() == uuid; });
    return found == ZoneFuncLst.end() ? nullptr : found->get();
}

CRiskZone::POSITION CRiskZone::GetSFPosById(quint32 code) const
{
    if (code == 0)
        return NullPosition;
    const auto found = std::find_if(ZoneFuncLst.begin(), ZoneFuncLst.end(),
                                    [code](const auto& function) { return function->GetCode() == code; });
    return found == ZoneFuncLst.end() ? NullPosition : POSITION(found - ZoneFuncLst.begin());
}

CRiskZone::FuncData* CRiskZone::GetSFByPos(POSITION pos) const
{
    if (pos < 0 || size_t(pos) >= ZoneFuncLst.size())
        return nullptr;
    return ZoneFuncLst[size_t(pos)].get();
}

quint32 CRiskZone::GetMaxSFId() const
{
    quint32 largest = 0;
    for (const auto& function : ZoneFuncLst)
        largest = std::max(largest, function->GetCode());
    return largest;
}

int CRiskZone::DeleteSFByPos(POSITION pos, int ask, int unlink)
{
    FuncData* function = GetSFByPos(pos);
    if (!function)
        return 0;
    const quint32 code = function->GetCode();
    if (ask && GetMCForSF(code) && !userConfirmsDeletion())
        return 0;
    if (unlink && code != 0)
        relinkMeasures(Modes, code, 0, true);
    function->DeleteContents();
    ZoneFuncLst.erase(ZoneFuncLst.begin() + pos);
    return 1;
}

// A function the user keeps stays where it is and is not asked about again; the result
// tells whether the list ended empty.
int CRiskZone::DeleteAllSFs(int ask, int unlink)
{
    POSITION pos = 0;
    while (pos < GetSFCount())
        if (!DeleteSFByPos(pos, ask, unlink))
            ++pos;
    return ZoneFuncLst.empty() ? 1 : 0;
}

// ---- measures by safety function

MCData* CRiskZone::GetMCForSF(quint32 id) const
{
    MCData* found = nullptr;
    if (id != 0)
        visitMeasures(Modes, [&](ModeData&, int, RiskData&, MCData& measure) {
            if (measure.GetSFId() == id)
                found = &measure;
            return found != nullptr;
        });
    return found;
}

int CRiskZone::GetMCCountForSFId(quint32 id) const
{
    return id == 0 ? 0 : countMeasuresWithSF(Modes, id);
}

int CRiskZone::GetMCListForSFId(quint32 id, std::vector<ModeData*>& modes, std::vector<MCData*>& measures,
                                std::vector<int>& indexes, int clear) const
{
    if (clear) {
        modes.clear();
        measures.clear();
        indexes.clear();
    }
    if (id != 0)
        visitMeasures(Modes, [&](ModeData& mode, int index, RiskData&, MCData& measure) {
            if (measure.GetSFId() != id)
                return;
            modes.push_back(&mode);
            measures.push_back(&measure);
            indexes.push_back(index);
        });
    return int(measures.size());
}

int CRiskZone::GetMCArrays(std::vector<ModeData*>& modes, std::vector<MCData*>& measures, std::vector<int>& indexes,
                           quint8 clear) const
{
    if (clear) {
        modes.clear();
        measures.clear();
        indexes.clear();
    }
    int appended = 0;
    visitMeasures(Modes, [&](ModeData& mode, int index, RiskData& hazard, MCData& measure) {
        if (!hazard.IsApplied())
            return;
        modes.push_back(&mode);
        measures.push_back(&measure);
        indexes.push_back(index);
        ++appended;
    });
    return appended;
}

std::map<quint32, std::vector<MCData*>> CRiskZone::GetAllMCsBySFId(quint32 id) const
{
    std::map<quint32, std::vector<MCData*>> result;
    for (quint32 function : id != 0 ? std::set<quint32>{id} : GetAllSafetyFunctionsIds())
        result[function];
    visitMeasures(Modes, [&](ModeData&, int, RiskData&, MCData& measure) {
        const auto entry = result.find(measure.GetSFId());
        if (entry != result.end())
            entry->second.push_back(&measure);
    });
    return result;
}

std::set<quint32> CRiskZone::GetAllSafetyFunctionsIds() const
{
    std::set<quint32> ids;
    visitMeasures(Modes, [&](ModeData&, int, RiskData&, MCData& measure) {
        if (measure.GetSFId() != 0)
            ids.insert(measure.GetSFId());
    });
    return ids;
}

int CRiskZone::GetMCRefStrings(quint32 id, QString& text) const
{
    if (id == 0)
        return 0;
    std::set<QString> references;
    visitMeasures(Modes, [&](ModeData&, int, RiskData& hazard, MCData& measure) {
        if (measure.GetSFId() == id && hazard.IsApplied() && !measure.GetRefElement().isEmpty())
            references.insert(measure.GetRefElement());
    });
    QStringList parts(references.begin(), references.end());
    text = QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
    return int(references.size());
}

int CRiskZone::GetMaxPLrForSF(quint32 id, MCData*& measure) const
{
    measure = nullptr;
    if (id == 0 || HazardEntries.empty())
        return 0;
    int largestLevel = 0;
    int largestCategory = 0;
    visitHazardsByIndex(GetRiskCount(), Modes, [&](unsigned, ModeData&, RiskData* hazard) {
        if (!hazard) {
            showHazardCountError();
            return;
        }
        if (!hazard->IsApplied() || !hazard->GetMCData())
            return;
        for (const auto& candidate : *hazard->GetMCData()) {
            if (candidate->GetSFId() != id)
                continue;
            if (candidate->GetPLr() > largestLevel && candidate->GetCategory() >= largestCategory)
                measure = candidate.get();
            largestLevel = std::max(largestLevel, candidate->GetPLr());
            largestCategory = std::max(largestCategory, candidate->GetCategory());
        }
    });
    return largestLevel;
}

int CRiskZone::GetRisksForSF(quint32 id, std::vector<RiskAndPLrData>& rows, int append) const
{
    if (!append)
        rows.clear();
    if (id == 0)
        return int(rows.size());
    visitHazardsByIndex(GetRiskCount(), Modes, [&](unsigned index, ModeData& mode, RiskData* hazard) {
        if (!hazard || !hazard->GetMCData())
            return;
        for (const auto& measure : *hazard->GetMCData())
            if (measure->GetSFId() == id)
                rows.push_back({HazardEntries[index].get(), &mode, hazard});
    });
    return int(rows.size());
}

int CRiskZone::IsSharedSafety(long id) const
{
    if (id <= 0 || Modes.empty())
        return 0;
    int count = 0;
    visitMeasures(Modes, [&](ModeData&, int, RiskData&, MCData& measure) {
        if (qint64(measure.GetSFId()) == qint64(id))
            ++count;
        return count > 1;
    });
    return count > 1 ? 1 : 0;
}

int CRiskZone::IsMeasureApplied(long measureId) const
{
    if (measureId < std::numeric_limits<int>::min() || measureId > std::numeric_limits<int>::max())
        return 0;
    for (const auto& mode : Modes)
        for (int index = 0; index < mode->GetCount(); ++index)
            if (mode->GetAt(index)->IsMeasureApplied(int(measureId)))
                return 1;
    return 0;
}

int CRiskZone::HasMCs() const
{
    bool found = false;
    visitHazardsByIndex(GetRiskCount(), Modes, [&](unsigned, ModeData&, RiskData* hazard) {
        found = found || (hazard && hazard->HasMCApplied());
    });
    return found ? 1 : 0;
}

// ---- changing references

int CRiskZone::ChangeSFRefFromCorrectiveMeasures(quint32 oldId, quint32 newId)
{
    if (oldId == 0 || newId == 0)
        return 0;
    return relinkMeasures(Modes, oldId, newId, false);
}

int CRiskZone::ReplaceSFIdForCorrectiveMeasures(quint32 oldId, quint32 newId)
{
    return oldId == 0 ? 0 : relinkMeasures(Modes, oldId, newId, false);
}

int CRiskZone::DeleteSFRefFromCorrectiveMeasures(quint32 id)
{
    return id == 0 ? 0 : relinkMeasures(Modes, id, 0, true);
}

// ---- validation of measures

int CRiskZone::RestartCMValidation(int flag)
{
    visitMeasures(Modes, [&](ModeData&, int, RiskData& hazard, MCData& measure) {
        if (!hasAppliedMeasures(hazard))
            return;
        measure.GetMCImplData()->Clear(flag);
        measure.GetMCValData()->Clear(flag);
        // The measure's validated mark follows its validation's state, which is cleared too.
        if (!flag)
            measure.SetValidated(0);
    });
    return 1;
}

int CRiskZone::IsAllMCResponsiblesDefault() const
{
    const RiskDataServices* services = RiskDataServices::instance();
    const bool implementedAsValidated = services && services->IsImplSameVal();
    bool allDefault = true;
    visitMeasures(Modes, [&](ModeData&, int, RiskData& hazard, MCData& measure) {
        if (!hasAppliedMeasures(hazard))
            return false;
        allDefault = measure.GetMCValData()->isValInfoIsOwn()
                     && (!implementedAsValidated || measure.GetMCImplData()->isValInfoIsOwn());
        return !allDefault;
    });
    return allDefault ? 1 : 0;
}

} // namespace RisksAssessmentSpace

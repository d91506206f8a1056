// Corrective measures of one hazard given to another: as a link to the same list, or as copies
// whose safety functions the user settles.
#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentDialogs.h"
#include "document/SafetyFunctionEditing.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"

#include <algorithm>

using namespace RisksAssessmentSpace;

namespace {

// The catalogue measure whose hazards never share their list with another.
constexpr int NeverLinkedMeasure = 236;

int askHazardMeasures(const char* key, const QString& englishDefault)
{
    IAppInterface* app = IAppInterface::instance();
    if (!app)
        return MsgBox::IDNO;
    return app->DoMessageBox(app->Text(QStringLiteral("MOVREK_UI"), QLatin1String(key), englishDefault),
                             MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION);
}

void tellHazardMeasures(const QString& text, unsigned icon)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(text, MsgBox::MB_OK | icon);
}

// The user confirmed it: the destination leaves its group, which dissolves when it was the last
// copy. False when refused or failed.
bool unlockDestination(RiskData& destination, CRiskZone* point)
{
    if (askHazardMeasures("MSG_REMVOHLOCK",
                          QStringLiteral("Destination hazard is linked to another hazard, "
                                         "unlocking the hazard is "
                                         "required.\nDo you want to unlock the hazard?"))
        != MsgBox::IDYES)
        return false;
    if (!point) {
        tellHazardMeasures(QStringLiteral("Invalid destination access point!"), 0);
        return false;
    }
    const quint32 group = destination.GetGroup();
    if (!destination.UnClone()) {
        tellHazardMeasures(QStringLiteral("ERROR: Can not unlock the destination hazard"), MsgBox::MB_ICONERROR);
        return false;
    }
    point->ClearRiskGroup(group);
    return true;
}

bool takesEveryMeasure(const RiskData& source, const std::vector<MCData*>& measures)
{
    if (measures.size() != size_t(source.GetMCCount()))
        return false;
    for (int i = 0; i < source.GetMCCount(); ++i)
        if (std::find(measures.begin(), measures.end(), source.GetMCAt(i)) == measures.end())
            return false;
    return true;
}

template <class Definition>
void takeDefinitionLevel(MCData& measure, const Definition& definition)
{
    measure.SetPlrOrSIL(definition.GetPLrAsNumber(), definition.IsDirectPLr());
    measure.SetFreq(definition.GetCatFreq());
    measure.SetLesion(definition.GetCatLesion());
    measure.SetProbability(definition.GetCatProb());
    measure.SetCategory(definition.GetCategory());
}

void duplicateSafetyFunctions(CMovrekDoc& document, RiskData& hazard, CRiskZone* point,
                              const std::vector<int>& positions, const CopiedMeasureEdits& edits)
{
    if (document.GetPLCalculationModule() == CMovrekDoc::StandardPLModel) {
        if (!point || edits.standard.size() != positions.size())
            return;
        for (size_t i = 0; i < positions.size(); ++i) {
            const quint32 code = point->GetMaxSFId() + 1;
            MCData* measure = hazard.GetMCAt(positions[i]);
            if (!measure || !point->CopyFunction(code, &edits.standard[i]))
                continue;
            measure->SetSFId(code);
            takeDefinitionLevel(*measure, edits.standard[i]);
            measure->SetProbSILW(0);
        }
        return;
    }
    if (edits.graphic.size() != positions.size())
        return;
    for (size_t i = 0; i < positions.size(); ++i) {
        const long id = document.GetPLGfxData().AddSafetyFunction(edits.graphic[i]);
        if (id <= 0)
            return;
        if (MCData* measure = hazard.GetMCAt(positions[i])) {
            measure->SetSFId(quint32(id));
            takeDefinitionLevel(*measure, edits.graphic[i]);
            measure->SetProbSILW(edits.graphic[i].GetProbSILW());
        }
    }
}

void takeNewLevels(RiskData& hazard, const std::vector<int>& positions, const std::vector<CopiedMeasureLevel>& levels)
{
    if (levels.size() != positions.size())
        return;
    for (size_t i = 0; i < positions.size(); ++i) {
        if (MCData* measure = hazard.GetMCAt(positions[i]))
            TakeRequiredLevel(*measure, levels[i].Level, levels[i].SILKind);
    }
}

} // namespace

int CMovrekDoc::CopyHazardMC(QWidget* parent, RiskData* destination, RiskData* source, CRiskZone* sourcePoint,
                             CRiskZone* destinationPoint, const std::vector<MCData*>* measures)
{
    if (!destination || !source || !measures || !IsEditAllowed())
        return 0;
    if (destination->IsClone()) {
        if (!unlockDestination(*destination, destinationPoint))
            return 0;
        // The unlock stays whatever comes after it.
        SetModifiedFlag(true);
    }
    const bool link = !destination->HasMCApplied() && source->GetMCCount() > 0 && takesEveryMeasure(*source, *measures)
        && sourcePoint && destinationPoint && sourcePoint->GetID() == destinationPoint->GetID()
        && !source->IsMeasureApplied(NeverLinkedMeasure);
    return link ? linkHazardMC(parent, *destination, *source, destinationPoint)
                : copyHazardMC(parent, *destination, sourcePoint, destinationPoint, *measures);
}

int CMovrekDoc::linkHazardMC(QWidget* parent, RiskData& destination, RiskData& source, CRiskZone* destinationPoint)
{
    // A source that is itself a copy brings the destination into its own group.
    quint32 group = source.GetGroup();
    if (!source.IsClone()) {
        if (!source.IsKey())
            source.SetKeyGroup(MeasureGroupIdGen.GetId());
        group = source.GetKeyGroup();
    }
    destination.CloneMC(source, group);
    SetModifiedFlag(true);
    if (source.HasAnyMCWithSF()
        && askHazardMeasures("MSG_CHANGEPLRMC",
                             QStringLiteral("Do you want to make changes to the PLr "
                                            "of the corrective measures?"))
            == MsgBox::IDYES)
        ChangePLrForCorrectiveMeasures(parent, destinationPoint, &destination);
    RecalculatePLrForAssocSF(destinationPoint, &destination);
    return 1;
}

int CMovrekDoc::copyHazardMC(QWidget* parent, RiskData& destination, CRiskZone* sourcePoint,
                             CRiskZone* destinationPoint, const std::vector<MCData*>& measures)
{
    std::vector<RiskData::POSITION> added;
    if (!destination.CopyMCs(&measures, added))
        return 0;
    if (added.empty()) {
        SetModifiedFlag(true);
        return 1;
    }
    for (;;) {
        std::vector<int> duplicated;
        std::vector<int> newPLr;
        if (!m_dialogs
            || !m_dialogs->FilterCopiedMeasures(parent, *this, sourcePoint, destination, added,
                                                sourcePoint != destinationPoint, duplicated, newPLr)) {
            // The copies are the tail of the list.
            for (size_t i = 0; i < measures.size(); ++i)
                destination.DeleteLastMC();
            return 0;
        }
        CopiedMeasureEdits edits;
        if (m_dialogs->ModifyCopiedMeasures(parent, m_hrnFactors, sourcePoint, *this, destination, duplicated, newPLr,
                                            edits)) {
            duplicateSafetyFunctions(*this, destination, destinationPoint, duplicated, edits);
            takeNewLevels(destination, newPLr, edits.levels);
            break;
        }
    }
    SetModifiedFlag(true);
    RecalculatePLrForAssocSF(destinationPoint, &destination);
    return 1;
}

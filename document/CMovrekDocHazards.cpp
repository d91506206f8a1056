// The document's operations on the hazards of its access points: adding, deleting and
// sorting them, whether they apply, their global HRN changes, the link groups of their
// corrective measures and what the reports ask of them.
#include "document/CMovrekDoc.h"

#include "app/IAppInterface.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"

#include <map>

using namespace RisksAssessmentSpace;

namespace {

void showHazardError(const QString& text)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(text, MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}

} // namespace

// ---------------------------------------------------------------- link groups

int CMovrekDoc::ReferenceMCClones()
{
    std::map<quint32, RiskData*> keys;
    for (const auto& point : AccessPoints)
        if (point)
            point->GetKeyGroups(keys);
    int result = 1;
    for (const auto& point : AccessPoints) {
        if (!point)
            continue;
        for (const auto& mode : point->GetModesLst()) {
            for (int i = 0; i < mode->GetCount(); ++i) {
                RiskData& hazard = *mode->GetAt(i);
                if (!hazard.IsClone())
                    continue;
                const auto key = keys.find(hazard.GetGroup());
                if (key != keys.end()) {
                    // A key read without measures still gives its group one list to share.
                    if (!key->second->GetMCData())
                        key->second->AllocateMCArray(0);
                    hazard.RelinkClone(*key->second, hazard.GetGroup());
                    continue;
                }
                // One message for a damaged file is enough; every orphan still has to stop
                // pointing at a group nobody keeps.
                if (result)
                    showHazardError(QStringLiteral("ERROR: The linked hazard %1 is missing its reference, key group "
                                                   "ID %2.\nIts not recommended to work with this file,it may be "
                                                   "corrupted")
                                        .arg(hazard.GetDescription())
                                        .arg(hazard.GetGroup()));
                result = 0;
                hazard.UnClone();
                if (!hazard.GetMCData())
                    hazard.AllocateMCArray(0);
            }
        }
    }
    MeasureGroupIdGen.Reset(keys.empty() ? FirstMeasureGroupId : keys.rbegin()->first + 1);
    return result;
}

int CMovrekDoc::ReMapAccessPointMCGroups(CRiskZone* point)
{
    if (!point)
        return 0;
    point->ReMapMCGroups(MeasureGroupIdGen);
    return 1;
}

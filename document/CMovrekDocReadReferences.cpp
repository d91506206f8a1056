// After a project file is read whole, what its objects name of each other must exist. A name of
// nothing is cleared, so that the user keeps the rest of the work, and the user is told once,
// with each cleared reference listed: a damaged file never opens silently altered.

#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"

#include <QStringList>

namespace {

// A damaged file may name nothing thousands of times; the message lists this many and counts
// the rest.
constexpr qsizetype ListedReferences = 20;

QString accessPointName(const RisksAssessmentSpace::CRiskZone& point)
{
    return point.GetDescription().isEmpty() ? QString::number(point.GetID()) : point.GetDescription();
}

} // namespace

// A measure's safety function is one of its access point's, or one of the graphic model's:
// a project whose model was changed keeps the measures' links to the functions of the other.
void CMovrekDoc::clearMeasureFunctionsOfNothing(QStringList& cleared)
{
    for (int p = 0; p < AccessPoints.GetSize(); ++p) {
        RisksAssessmentSpace::CRiskZone& point = *AccessPoints.GetAt(p);
        for (const auto& mode : point.GetModesLst())
            for (int h = 0; h < mode->GetCount(); ++h) {
                const RisksAssessmentSpace::RiskData* hazard = mode->GetAt(h);
                for (int m = 0; hazard && m < hazard->GetMCCount(); ++m) {
                    RisksAssessmentSpace::MCData& measure = *hazard->GetMCAt(m);
                    const quint32 id = measure.GetSFId();
                    if (id == 0 || point.GetSFByCode(id) || PLDiagram.GetSafetyFunctionById(long(id)))
                        continue;
                    cleared << QStringLiteral("Access point \"%1\", mode \"%2\", hazard %3, measure %4: safety function %5")
                                   .arg(accessPointName(point), mode->GetDescription())
                                   .arg(h + 1)
                                   .arg(m + 1)
                                   .arg(id);
                    measure.SetSFId(0);
                }
            }
    }
}

// In the graphic model a function belongs to an access point of the project; deleting an
// access point deletes its functions. The standard model keeps the graphic one as it was, so
// only a project on the graphic model is held to it.
void CMovrekDoc::clearFunctionAccessPointsOfNothing(QStringList& cleared)
{
    if (m_plModule != PLDiagramModel)
        return;
    for (auto& [id, function] : PLDiagram.GetSafetyFunctionMap()) {
        const qint32 point = function.GetAccessPointId();
        if (point <= 0 || AccessPoints.GetById(point))
            continue;
        cleared << QStringLiteral("Safety function \"%1\": access point %2").arg(function.GetName()).arg(point);
        function.SetAccessPointId(0);
    }
}

void CMovrekDoc::clearReferencesToNothing()
{
    QStringList cleared;
    clearMeasureFunctionsOfNothing(cleared);
    clearFunctionAccessPointsOfNothing(cleared);
    removeLinksToNothing(cleared);
    if (cleared.isEmpty())
        return;
    const qsizetype total = cleared.size();
    if (total > ListedReferences) {
        cleared.resize(ListedReferences);
        cleared << QStringLiteral("... %1 more").arg(total - ListedReferences);
    }
    IAppInterface* app = IAppInterface::instance();
    const QString intro = QStringLiteral("The project file names objects it does not hold. These references were "
                                         "cleared:");
    loadMessage((app ? app->Text(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_REFSCLEARED"), intro) : intro)
                    + QLatin1Char('\n') + cleared.join(QLatin1Char('\n')),
                MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

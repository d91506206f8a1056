#include "document/audit/CAuditDoc.h"

#include "riskdata/ArchiveForms.h"
#include "serialization/WinUtils.h"

#include <QFontDatabase>

#include <algorithm>
#include <cstdlib>

namespace Audit {

QENTAR_IMPLEMENT_SERIAL(CAuditDoc, CObject, 1)

namespace {

QFont auditFont(int height, QFont::Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // A negative height is the character height in pixels.
    font.setPixelSize(std::max(1, std::abs(height)));
    font.setWeight(weight);
    return font;
}

} // namespace

CAuditDoc::CAuditDoc(double screenScale)
    : m_normalFont(auditFont(ScaledFontHeight(NormalFontHeight, screenScale), QFont::Bold)),
      m_mediumFont(auditFont(ScaledFontHeight(MediumFontHeight, screenScale), QFont::Normal))
{
}

double CAuditDoc::defaultScreenScale()
{
    return GetScreenScaleFactor();
}

int CAuditDoc::ScaledFontHeight(int height, double screenScale)
{
    return int(float(height) * float(screenScale));
}

CAuditMachine* CAuditDoc::addMachine(CAuditMachine* machine)
{
    return machine ? m_machines.append(std::unique_ptr<CAuditMachine>(machine)) : nullptr;
}

bool CAuditDoc::SetActiveMachine(CAuditMachine* machine)
{
    m_activeMachine = machine;
    return true;
}

void CAuditDoc::emptyMachines()
{
    m_activeMachine = nullptr;
    m_machines.clear();
}

void CAuditDoc::DeleteContents()
{
    emptyMachines();
    m_template.DeleteContents();
}

float CAuditDoc::CalculateTotalScore(const CAuditMachine& machine) const
{
    float total = 0.0f;
    for (const auto& answer : machine.GetListOfCriterios()) {
        if (!answer)
            continue;
        const bool personnel = answer->getPersonnelAccess() != 0;
        for (const CScoreAnswers* offered : m_template.getAnswersForCriteriaQuestion(answer->getCriterio(), answer->getDesc())) {
            // Every offered answer of that text counts, not only the first.
            if (offered->getAnswer() == answer->getPrioridad())
                total += personnel ? offered->getscore()->getTotalValue() : offered->getscore()->getValue();
        }
    }
    return total;
}

void CAuditDoc::Serialize(CArchive& ar)
{
    RisksAssessmentSpace::SerializeExactClass(ar, staticClass());
    if (ar.IsStoring()) {
        m_template.Serialize(ar);
        m_machines.Serialize(ar);
        return;
    }
    AuditTemplate readTemplate;
    OwnedList<CAuditMachine> readMachines;
    readTemplate.Serialize(ar);
    readMachines.Serialize(ar);
    m_template.swapLists(readTemplate);
    m_activeMachine = nullptr;
    m_machines = std::move(readMachines);
}

} // namespace Audit

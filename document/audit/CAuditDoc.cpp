#include "document/audit/CAuditDoc.h"

#include "document/XMLPictureFolder.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/ArchiveForms.h"
#include "serialization/ISerializableXMLConfig.h"
#include "serialization/PathUtils.h"
#include "serialization/WinUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace Audit {

QENTAR_IMPLEMENT_SERIAL(CAuditDoc, CObject, 1)

namespace {

const QLatin1String AuditUiSection("AUDIT_UI");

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
    RegisterObjectClass(*this);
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

CAuditMachine* CAuditDoc::getMachine(int index) const
{
    if (index < 0 || std::size_t(index) >= m_machines.size())
        return nullptr;
    return std::next(m_machines.begin(), index)->get();
}

bool CAuditDoc::SetActiveMachine(CAuditMachine* machine)
{
    m_activeMachine = machine;
    return true;
}

bool CAuditDoc::MachineNameExists(const QString& name) const
{
    return std::any_of(m_machines.begin(), m_machines.end(),
                       [&](const auto& machine) { return machine->GetName().compare(name, Qt::CaseInsensitive) == 0; });
}

bool CAuditDoc::DeleteActiveMachine()
{
    CAuditMachine* active = std::exchange(m_activeMachine, nullptr);
    return m_machines.remove(active);
}

void CAuditDoc::setMachinesSorted(std::list<CAuditMachine*> sorted)
{
    if (m_machines.empty())
        return;
    for (const auto& machine : m_machines) {
        if (std::find(sorted.begin(), sorted.end(), machine.get()) == sorted.end())
            return;
    }
    m_machines.reorder(sorted);
}

bool CAuditDoc::emptyMachineCriterios()
{
    if (!m_machines.contains(m_activeMachine))
        return false;
    m_activeMachine->emptyCriterios();
    return true;
}

Criterio* CAuditDoc::addEmptyCriterio()
{
    return m_activeMachine ? m_activeMachine->GetListOfCriterios().append(std::make_unique<Criterio>()) : nullptr;
}

Criterio* CAuditDoc::addCriterio(const Criterio& answer)
{
    return m_activeMachine ? m_activeMachine->GetListOfCriterios().append(std::make_unique<Criterio>(answer)) : nullptr;
}

bool CAuditDoc::RemoveCriterio(Criterio* answer)
{
    return m_activeMachine && m_activeMachine->GetListOfCriterios().remove(answer);
}

CAuditMachine::CriterioList* CAuditDoc::getCriterios() const
{
    return m_activeMachine ? &m_activeMachine->GetListOfCriterios() : nullptr;
}

int CAuditDoc::getCriteriosCount() const
{
    return m_activeMachine ? int(m_activeMachine->GetListOfCriterios().size()) : 0;
}

int CAuditDoc::GetLoadedMachines(std::list<CAuditMachine*>& machines)
{
    machines.clear();
    for (CAuditMachine& machine : m_loadedMachines)
        machines.push_back(&machine);
    return int(machines.size());
}

int CAuditDoc::GetCriteriosForLoadedTab(unsigned position, std::list<Criterio*>& answers) const
{
    if (position < m_loadedMachines.size())
        answers = std::next(m_loadedMachines.begin(), position)->GetListOfCriterios().pointers();
    return int(answers.size());
}

Criterio* CAuditDoc::GetCriterioForLoadedTab(unsigned position, int index) const
{
    if (position >= m_loadedMachines.size())
        return nullptr;
    const CAuditMachine::CriterioList& answers = std::next(m_loadedMachines.begin(), position)->GetListOfCriterios();
    if (index < 0 || std::size_t(index) >= answers.size())
        return nullptr;
    return std::next(answers.begin(), index)->get();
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

bool CAuditDoc::IsFullyAnswered(const CAuditMachine& machine) const
{
    bool asked = false;
    for (const auto& answer : machine.GetListOfCriterios()) {
        if (!answer)
            continue;
        asked = true;
        const auto offered = m_template.getAnswersForCriteriaQuestion(answer->getCriterio(), answer->getDesc());
        if (std::none_of(offered.begin(), offered.end(), [&answer](const CScoreAnswers* candidate) {
                return candidate->getAnswer() == answer->getPrioridad();
            }))
            return false;
    }
    return asked;
}

const Priorities* CAuditDoc::PriorityOf(const CAuditMachine& machine) const
{
    return IsFullyAnswered(machine) ? m_template.getPriorityForNum(CalculateTotalScore(machine)) : nullptr;
}

int CAuditDoc::WriteXML(const QString& path)
{
    if (path.isEmpty())
        return 0;
    const QFileInfo file(path);
    QString folderName = file.completeBaseName() + QLatin1String("_images");
    SanitizeFileName(folderName, false);
    const QString pictureFolder = QDir(file.path()).filePath(folderName);
    if (XMLPictureFolder::Prepare(pictureFolder, AuditUiSection, MsgBox::MB_ICONEXCLAMATION) != XMLPictureFolder::Outcome::Ready)
        return 0;
    const XMLPictureFolder::Scope pictures(pictureFolder, QLatin1String("../") + folderName);
    if (ISerializableObject::WriteXML(path))
        return 1;
    // The pictures of a file that was not written belong to nothing.
    ISerializableXMLConfig::DeleteFilesOnArray();
    return 0;
}

int CAuditDoc::ReadXML(const QString& path)
{
    if (path.isEmpty())
        return 0;
    CAuditDoc read(1.0);
    {
        const XMLPictureFolder::Scope pictures(QFileInfo(path).path(), QString(), true);
        if (!read.ISerializableObject::ReadXML(path))
            return 0;
    }
    m_template.swapLists(read.m_template);
    m_template.setVersion(read.m_template.getVersion());
    m_activeMachine = nullptr;
    m_machines = std::move(read.m_machines);
    return 1;
}

int CAuditDoc::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_template, "Template");
    MapMemberToXMLNodeAsObjectCollection<XMLObjectListCode>(&m_machines, "Machines");
    return 1;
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
    takeSection(readTemplate, readMachines);
}

void CAuditDoc::TakeSectionOf(CAuditDoc& read)
{
    takeSection(read.m_template, read.m_machines);
    read.m_activeMachine = nullptr;
}

void CAuditDoc::takeSection(AuditTemplate& readTemplate, OwnedList<CAuditMachine>& readMachines)
{
    m_template.swapLists(readTemplate);
    m_activeMachine = nullptr;
    m_machines = std::move(readMachines);
}

} // namespace Audit

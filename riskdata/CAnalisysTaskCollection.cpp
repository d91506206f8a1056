#include "riskdata/CAnalisysTaskCollection.h"

#include "platform/CArchive.h"
#include "riskdata/CountedRecords.h"

#include <vector>

namespace RisksAssessmentSpace {

QENTAR_IMPLEMENT_SERIAL(CAnalisysTaskCollection, CObject, 1 | VERSIONABLE_SCHEMA)

CAnalisysTaskCollection::CAnalisysTaskCollection()
{
    RegisterObjectClass(*this);
}

CAnalisysTaskCollection::CAnalisysTaskCollection(const CAnalisysTaskCollection& other)
    : CAnalisysTaskCollection()
{
    DeepCopy(other);
}

CAnalisysTaskCollection& CAnalisysTaskCollection::operator=(const CAnalisysTaskCollection& other)
{
    DeepCopy(other);
    return *this;
}

void CAnalisysTaskCollection::DeepCopy(const CAnalisysTaskCollection& other)
{
    if (&other == this)
        return;
    DeleteAll();
    for (const auto& [id, task] : other.m_tasks)
        Add(*task);
}

int CAnalisysTaskCollection::add(std::unique_ptr<CAnalisysTask> task)
{
    const int id = task->GetId();
    return m_tasks.try_emplace(id, std::move(task)).second ? 1 : 0;
}

int CAnalisysTaskCollection::Add(const CAnalisysTask& task)
{
    return add(std::make_unique<CAnalisysTask>(task));
}

int CAnalisysTaskCollection::Add(int id, const QString& name, const QString& description, const QString& bodyPart)
{
    return add(std::make_unique<CAnalisysTask>(id, name, description, bodyPart));
}

CAnalisysTask* CAnalisysTaskCollection::FindTask(int id) const
{
    const auto found = m_tasks.find(id);
    return found == m_tasks.end() ? nullptr : found->second.get();
}

int CAnalisysTaskCollection::Delete(int id)
{
    return m_tasks.erase(id) ? 1 : 0;
}

void CAnalisysTaskCollection::DeleteAll()
{
    m_tasks.clear();
}

int CAnalisysTaskCollection::GetLastId() const
{
    return m_tasks.empty() ? 0 : m_tasks.rbegin()->first;
}

void CAnalisysTaskCollection::Serialize(CArchive& ar, quint32 version)
{
    if (ar.IsStoring()) {
        ar << qint32(m_tasks.size());
        for (const auto& [id, task] : m_tasks)
            task->Serialize(ar, version);
        return;
    }
    // Every task is read before any is added, so a damaged block changes nothing.
    std::vector<std::unique_ptr<CAnalisysTask>> loaded;
    // A task is its 32-bit id and three texts.
    readCountedRecords(ar, sizeof(qint32) + 3, [&] {
        auto task = std::make_unique<CAnalisysTask>();
        task->Serialize(ar, version);
        loaded.push_back(std::move(task));
    });
    for (auto& task : loaded)
        add(std::move(task));
}

int CAnalisysTaskCollection::MapMembersOfClassToXML()
{
    // Written as a set of task objects; reading replaces the tasks.
    MapMemberToXMLNodeByFunction(
        &m_tasks,
        [this](const char*, XMLNode* node, int storing, NodeWriter* writer) -> XMLNode* {
            if (!node || !writer)
                return nullptr;
            if (storing) {
                for (const auto& [id, task] : m_tasks)
                    writer->AddNode(1, NodeWriter::ItemName, static_cast<ISerializableObject*>(task.get()));
                return node;
            }
            std::vector<std::unique_ptr<CAnalisysTask>> read;
            const int complete = writer->LoadNode(node, read);
            DeleteAll();
            for (auto& task : read)
                add(std::move(task));
            return complete ? node : nullptr;
        },
        "TaskEntries");
    return 1;
}

} // namespace RisksAssessmentSpace

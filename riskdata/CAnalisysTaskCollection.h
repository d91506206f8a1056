#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "riskdata/CAnalisysTask.h"
#include "serialization/ISerializableObject.h"

#include <map>
#include <memory>

class CArchive;

namespace RisksAssessmentSpace {

// The tasks of one access point, ordered and unique by id.
class CAnalisysTaskCollection : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(CAnalisysTaskCollection)

public:
    using TaskMap = std::map<int, std::unique_ptr<CAnalisysTask>>;

    CAnalisysTaskCollection();
    CAnalisysTaskCollection(const CAnalisysTaskCollection& other);
    CAnalisysTaskCollection& operator=(const CAnalisysTaskCollection& other);
    ~CAnalisysTaskCollection() override = default;

    // 1 when the id was new; a task whose id is taken leaves the existing one in place.
    int Add(const CAnalisysTask& task);
    int Add(int id, const QString& name, const QString& description, const QString& bodyPart);
    // Null when there is no task with that id.
    CAnalisysTask* FindTask(int id) const;
    // 1 when a task was removed.
    int Delete(int id);
    void DeleteAll();
    unsigned long GetCount() const { return static_cast<unsigned long>(m_tasks.size()); }
    // The largest id, 0 for no tasks.
    int GetLastId() const;
    const TaskMap& GetTasks() const { return m_tasks; }

    // Replaces the tasks by copies of the source's.
    void DeepCopy(const CAnalisysTaskCollection& other);

    // A 32-bit count and the tasks in ascending id. Loading adds to the tasks present,
    // keeping an existing task over a read one of the same id; a failed load adds nothing.
    void Serialize(CArchive& ar, quint32 version);

    int MapMembersOfClassToXML() override;

private:
    int add(std::unique_ptr<CAnalisysTask> task);

    TaskMap m_tasks;
};

} // namespace RisksAssessmentSpace

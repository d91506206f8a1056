#pragma once

#include "services/IAppInterface.h"

#include <QString>
#include <QtGlobal>

class CArchive;

namespace UniversalDb {

// One accessory list (an ACCESSORIES_LISTS row), ordered by its id.
class CAccessoryListReg
{
public:
    qint64 GetListId() const { return m_listId; }
    void SetListId(qint64 id) { m_listId = id; }
    const QString& GetListName() const { return m_name; }
    void SetListName(const QString& name) { m_name = name; }
    elementDbTypes GetListType() const { return m_elementType; }
    void SetListType(elementDbTypes type) { m_elementType = type; }

    void Serialize(CArchive& ar);
    bool operator<(const CAccessoryListReg& other) const { return m_listId < other.m_listId; }

private:
    qint64 m_listId = 0;
    QString m_name;
    elementDbTypes m_elementType = -1;
};

} // namespace UniversalDb

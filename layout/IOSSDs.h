#pragma once

#include "layout/IOSSD.h"

#include <QByteArrayView>
#include <QString>

#include <map>
#include <memory>

class CArchive;

namespace LayoutMatrixSpace {

// The OSSDs of an input element, by id in ascending order. Ids are positive; a new OSSD
// takes the largest id plus 1, so an id is given again only after the largest was deleted.
class IOSSDs
{
public:
    using OSSDMap = std::map<unsigned int, IOSSD*>;

protected:
    // 0 when there is none.
    virtual unsigned int GetLastIdOfMap() const = 0;

public:
    // The new OSSD's id.
    virtual unsigned int Add(QByteArrayView name) = 0;
    virtual int GetCount() const = 0;
    // 1 when the OSSD was there.
    virtual int Delete(unsigned int id) = 0;
    virtual int Rename(unsigned int id, const QString& name) = 0;
    virtual int Exists(unsigned int id) const = 0;
    // Null when the id is absent.
    virtual IOSSD* Get(unsigned int id) const = 0;
    virtual void RemoveAll() = 0;
    virtual std::unique_ptr<IOSSDs> Clone() const = 0;
    virtual ~IOSSDs() = default;
    virtual void Serialize(CArchive& ar) = 0;
    // The ids with their OSSDs, which stay the collection's.
    virtual void GetMap(OSSDMap& map) const = 0;

    OSSDMap::const_iterator begin() const { return m_map.begin(); }
    OSSDMap::const_iterator end() const { return m_map.end(); }

protected:
    IOSSDs() = default;
    // The pointers only: which copy owns the OSSDs is the derived class's concern.
    IOSSDs(const IOSSDs& source) = default;
    IOSSDs& operator=(const IOSSDs& source) = default;

    OSSDMap m_map;
};

} // namespace LayoutMatrixSpace

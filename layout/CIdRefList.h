#pragma once

#include <QtGlobal>

#include <set>

class CArchive;

namespace LayoutMatrixSpace {

// The ids of the PL subsystems that refer to a layout element, or that a safety function
// uses: each at most once, in ascending order.
class CIdRefList
{
public:
    CIdRefList() = default;
    CIdRefList(const CIdRefList& source) { DeepCopy(source); }
    CIdRefList& operator=(const CIdRefList& source)
    {
        DeepCopy(source);
        return *this;
    }
    virtual ~CIdRefList() = default;

    int IdRefAdd(long id) { return Ids.insert(id).second ? 1 : 0; }
    int IdRefRemove(long id) { return Ids.erase(id) ? 1 : 0; }
    int IdRefExists(long id) const { return Ids.count(id) ? 1 : 0; }
    // 1 when the lists share an id.
    int IdRefExists(const CIdRefList& other) const;
    // The number of ids added or removed.
    unsigned IdRefInsert(const CIdRefList& other);
    unsigned IdRefErase(const CIdRefList& other);
    // -1 for an empty list.
    long IdRefGetFirst() const { return Ids.empty() ? -1 : *Ids.begin(); }
    void IdRefClear() { Ids.clear(); }
    unsigned IdRefGetcount() const { return unsigned(Ids.size()); }
    const std::set<long>& IdRefGetSet() const { return Ids; }
    std::set<long>& IdRefGetSetNonConst() { return Ids; }

    // A version byte 1, a 32-bit count and the ids; another version reads as no ids.
    void IdRefSerialize(CArchive& ar);

protected:
    void DeepCopy(const CIdRefList& source)
    {
        if (&source != this)
            Ids = source.Ids;
    }

private:
    std::set<long> Ids;
};

} // namespace LayoutMatrixSpace

#pragma once

#include "platform/CArchive.h"

#include <algorithm>
#include <list>
#include <memory>

namespace Audit {

// An ordered list of objects that its holder owns. Copies are deep; getters hand out the
// pointers while the list keeps the objects. A linked list, so that a pointer to one
// object stays valid while others are added or removed.
template <class T>
class OwnedList
{
public:
    using Items = std::list<std::unique_ptr<T>>;
    using Pointers = std::list<T*>;
    // What the XML framework's object lists need.
    using value_type = std::unique_ptr<T>;

    OwnedList() = default;
    OwnedList(const OwnedList& other) { appendCopies(other.pointers()); }
    OwnedList& operator=(const OwnedList& other)
    {
        if (this != &other)
            replaceByCopies(other.pointers());
        return *this;
    }
    OwnedList(OwnedList&&) noexcept = default;
    OwnedList& operator=(OwnedList&&) noexcept = default;

    // Pairwise equal objects, in the same number.
    bool operator==(const OwnedList& other) const
    {
        return std::equal(m_items.begin(), m_items.end(), other.m_items.begin(), other.m_items.end(),
                          [](const auto& a, const auto& b) { return *a == *b; });
    }

    Pointers pointers() const
    {
        Pointers list;
        for (const auto& item : m_items)
            list.push_back(item.get());
        return list;
    }
    // Appends a copy of every object given, null pointers skipped; how many were appended.
    int appendCopies(const Pointers& sources)
    {
        int appended = 0;
        for (const T* source : sources) {
            if (source) {
                m_items.push_back(std::make_unique<T>(*source));
                ++appended;
            }
        }
        return appended;
    }
    // The copies are made before the old objects go, so the sources may be among them.
    void replaceByCopies(const Pointers& sources)
    {
        OwnedList copies;
        copies.appendCopies(sources);
        m_items = std::move(copies.m_items);
    }
    T* append(std::unique_ptr<T> item)
    {
        m_items.push_back(std::move(item));
        return m_items.back().get();
    }
    // Deletes the first object the predicate accepts; whether there was one.
    template <class Pred>
    bool removeFirst(Pred accepts)
    {
        const auto found = std::find_if(m_items.begin(), m_items.end(), [&](const auto& item) { return accepts(*item); });
        if (found == m_items.end())
            return false;
        m_items.erase(found);
        return true;
    }
    // Deletes that very object; false when the list does not hold it.
    bool remove(const T* item)
    {
        return removeFirst([item](const T& candidate) { return &candidate == item; });
    }
    // The objects take the order in which the list given names them; each must be named,
    // and objects named twice keep their first place.
    void reorder(const Pointers& order)
    {
        Items sorted;
        for (T* wanted : order) {
            const auto found = std::find_if(m_items.begin(), m_items.end(), [wanted](const auto& item) { return item.get() == wanted; });
            if (found != m_items.end())
                sorted.splice(sorted.end(), m_items, found);
        }
        sorted.splice(sorted.end(), m_items);
        m_items = std::move(sorted);
    }
    bool contains(const T* item) const
    {
        return std::any_of(m_items.begin(), m_items.end(), [item](const auto& candidate) { return candidate.get() == item; });
    }
    void push_back(std::unique_ptr<T> item) { m_items.push_back(std::move(item)); }
    void clear() { m_items.clear(); }

    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    typename Items::iterator begin() { return m_items.begin(); }
    typename Items::iterator end() { return m_items.end(); }
    typename Items::const_iterator begin() const { return m_items.begin(); }
    typename Items::const_iterator end() const { return m_items.end(); }
    typename Items::iterator erase(typename Items::const_iterator position) { return m_items.erase(position); }

    // A 32-bit count, then each object in its own form. Reading makes every object with its
    // default constructor and takes the list over only when all of it was read.
    void Serialize(CArchive& ar)
    {
        if (ar.IsStoring()) {
            ar << quint32(m_items.size());
            for (const auto& item : m_items)
                item->Serialize(ar);
            return;
        }
        quint32 count = 0;
        ar >> count;
        // Each object starts with at least a 16-bit class tag.
        ar.RequireRoomFor(count, sizeof(quint16));
        Items read;
        for (; count > 0; --count) {
            read.push_back(std::make_unique<T>());
            read.back()->Serialize(ar);
        }
        m_items = std::move(read);
    }

private:
    Items m_items;
};

} // namespace Audit

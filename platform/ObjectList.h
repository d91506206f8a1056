#pragma once

#include "platform/CArchive.h"

#include <iterator>
#include <memory>

// The framework's object-list form (CObList, CObArray, typed pointer lists): the
// element count, then every element as CArchive::WriteObject writes it.

namespace ObjectListDetail {
inline const CObject* address(const CObject* object)
{
    return object;
}
template <class T>
const CObject* address(const std::unique_ptr<T>& object)
{
    return object.get();
}
} // namespace ObjectListDetail

// Elements are raw or owning pointers; an element repeated is written as a back reference.
template <class Range>
void WriteObjectList(CArchive& ar, const Range& objects)
{
    ar.WriteCount(quint64(std::size(objects)));
    for (const auto& object : objects)
        ar.WriteObject(ObjectListDetail::address(object));
}

// Appends to a container of std::unique_ptr<T>, behind the objects it holds already.
// Every element must be new and of kind T: an owning list cannot hold an object twice
// or one owned elsewhere, so a back reference is badIndex.
template <class Container>
void ReadObjectList(CArchive& ar, Container& objects)
{
    using Element = typename Container::value_type::element_type;
    // Every element takes at least the word of a null or a reference.
    for (quint64 count = ar.ReadCount(sizeof(quint16)); count > 0; --count)
        objects.push_back(ar.ReadOwnedObject<Element>());
}

template <class Container>
void SerializeObjectList(CArchive& ar, Container& objects)
{
    if (ar.IsStoring())
        WriteObjectList(ar, objects);
    else
        ReadObjectList(ar, objects);
}

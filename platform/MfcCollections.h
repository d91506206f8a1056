#pragma once

#include "platform/CObject.h"

#include <QString>
#include <QtGlobal>

#include <list>
#include <memory>
#include <vector>

class CArchive;

// The framework's collection classes, each a type of its own so that members of them
// are told apart by their static type. Collections of objects own their objects: they
// are deleted when removed, cleared or destroyed, and such collections move but never copy.

// The value arrays: a count, then the raw items little-endian in the archive. The kind
// keeps arrays of equal items apart (CDWordArray and CUIntArray).
enum class ValueArrayKind { Byte, Word, DWord, UInt, String };

template <class T, ValueArrayKind Kind>
class CValueArray : public std::vector<T>
{
public:
    using std::vector<T>::vector;
    void Serialize(CArchive& ar);
};

using CByteArray = CValueArray<quint8, ValueArrayKind::Byte>;
using CWordArray = CValueArray<quint16, ValueArrayKind::Word>;
using CDWordArray = CValueArray<quint32, ValueArrayKind::DWord>;
// Items are 32-bit, as stored project files hold them.
using CUIntArray = CValueArray<quint32, ValueArrayKind::UInt>;
using CStringArray = CValueArray<QString, ValueArrayKind::String>;

// Untyped pointers owned elsewhere.
class CPtrArray : public std::vector<void*>
{
public:
    using vector::vector;
};

// Moves but never copies: the objects have one owner.
#define QENTAR_OWNS_OBJECTS(cls)                                                                   \
    cls() = default;                                                                               \
    cls(const cls&) = delete;                                                                      \
    cls& operator=(const cls&) = delete;                                                           \
    cls(cls&&) = default;                                                                          \
    cls& operator=(cls&&) = default;

template <class TYPE, class ARG_TYPE>
class CArray : public std::vector<TYPE>
{
public:
    using std::vector<TYPE>::vector;
};

template <class TYPE, class ARG_TYPE>
class CList : public std::list<TYPE>
{
public:
    using std::list<TYPE>::list;
};

// A list of object pointers owns its objects.
template <class ARG_TYPE>
class CList<CObject*, ARG_TYPE> : public std::list<std::unique_ptr<CObject>>
{
public:
    QENTAR_OWNS_OBJECTS(CList)
    void AddTail(CObject* object) { emplace_back(object); }
};

class CObArray : public std::vector<std::unique_ptr<CObject>>
{
public:
    QENTAR_OWNS_OBJECTS(CObArray)
    void Add(CObject* object) { emplace_back(object); }
    // The count, then each object with its class record.
    void Serialize(CArchive& ar);
};

class CObList : public std::list<std::unique_ptr<CObject>>
{
public:
    QENTAR_OWNS_OBJECTS(CObList)
    void AddTail(CObject* object) { emplace_back(object); }
    void Serialize(CArchive& ar);
};

// A list whose items are of one class; it stores them as its base list does.
template <class BASE_CLASS, class TYPE>
class CTypedPtrList : public BASE_CLASS
{
public:
    void AddTail(TYPE object) { BASE_CLASS::AddTail(object); }
};

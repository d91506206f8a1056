#include "platform/MfcCollections.h"

#include "platform/CArchive.h"
#include "platform/ObjectList.h"

#include <type_traits>

template <class T, ValueArrayKind Kind>
void CValueArray<T, Kind>::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(this->size());
        for (const T& value : *this)
            ar << value;
        return;
    }
    this->clear();
    // Numbers take their size, a text at least its one-byte length.
    constexpr quint64 smallestItem = std::is_arithmetic_v<T> ? sizeof(T) : 1;
    for (quint64 count = ar.ReadCount(smallestItem); count > 0; --count) {
        T value{};
        ar >> value;
        this->push_back(std::move(value));
    }
}

template class CValueArray<quint8, ValueArrayKind::Byte>;
template class CValueArray<quint16, ValueArrayKind::Word>;
template class CValueArray<quint32, ValueArrayKind::DWord>;
template class CValueArray<quint32, ValueArrayKind::UInt>;
template class CValueArray<QString, ValueArrayKind::String>;

void CObArray::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        clear();
    SerializeObjectList(ar, *this);
}

// Loading appends the stored objects behind those the list holds; only the array starts afresh.
void CObList::Serialize(CArchive& ar)
{
    SerializeObjectList(ar, *this);
}

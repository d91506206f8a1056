#pragma once

#include "serialization/XMLValueHandler.h"

#include <list>
#include <map>
#include <memory>
#include <set>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

// Codes outside the table.
enum XMLMarkerCode : int {
    XMLCallbackCode = -3,
    XMLEndMarkerCode = -2,
    XMLStartMarkerCode = -1,
    XMLNoCode = 0,
};

// Codes of the kinds the walk knows by name: nested objects and pictures.
enum XMLTypeCode : int {
    XMLSerializableCode = 69,
    XMLSerializableHolderCode = 70,
    // Picture kinds: a CPicture held through a pointer or by value, an image, a metafile.
    XMLPicturePointerCode = 52,
    XMLPictureCode = 53,
    XMLImageCode = 72,
    XMLMetaFileCode = 73,
    // The object collections: an array is written only, a list is written and read.
    XMLObjectArrayCode = 64,
    XMLObjectListCode = 71,
    XMLLastCode = 73,
};

// The fixed table from a member's exact static type to its type code (1 to 73), and
// from a code to the handler of the code's own type. Built on first use, read-only after.
class XMLTypeCodeTable
{
public:
    static const XMLTypeCodeTable& instance();

    // 0 when the type has no row.
    int codeOf(const std::type_index& type) const;
    template <class T>
    static int codeOf()
    {
        return instance().codeOf(typeid(T));
    }
    // The handler for a member of the code's type, or null when the framework has no
    // operation for the code. Code 69 refers to the nested object itself.
    const XMLValueHandler* handler(int code) const;

private:
    XMLTypeCodeTable();
    template <class T>
    void add(int code);

    std::unordered_map<std::type_index, int> m_codes;
    std::unordered_map<int, const XMLValueHandler*> m_handlers;
};

namespace XMLTypeCodeDetail {

template <class D>
constexpr bool isSerializable = std::is_base_of_v<ISerializableObject, D>;
template <class D>
constexpr bool isObject = std::is_base_of_v<ISerializableObject, D> || std::is_base_of_v<CObject, D>;

template <class T>
struct DerivedCode : std::integral_constant<int, XMLNoCode> {};
// Picture holders, named before the object forms so a declaration of CPicture is enough.
template <>
struct DerivedCode<CPicture*> : std::integral_constant<int, XMLPicturePointerCode> {};
template <>
struct DerivedCode<std::unique_ptr<CPicture>> : std::integral_constant<int, XMLPicturePointerCode> {};
template <size_t N>
struct DerivedCode<char[N]> : std::integral_constant<int, 4> {};
template <class D>
    requires isSerializable<D>
struct DerivedCode<D*> : std::integral_constant<int, XMLSerializableCode> {};
template <class D>
    requires isSerializable<D>
struct DerivedCode<std::unique_ptr<D>> : std::integral_constant<int, XMLSerializableHolderCode> {};
template <class D>
    requires isSerializable<D>
struct DerivedCode<std::vector<D*>> : std::integral_constant<int, 22> {};
template <class D>
    requires isSerializable<D>
struct DerivedCode<std::vector<std::unique_ptr<D>>> : std::integral_constant<int, 23> {};
template <class D>
    requires isSerializable<D>
struct DerivedCode<std::list<D*>> : std::integral_constant<int, 26> {};
// Lists that own their objects take the form of lists of object pointers.
template <class D>
    requires isSerializable<D>
struct DerivedCode<std::list<std::unique_ptr<D>>> : std::integral_constant<int, 26> {};
template <class D>
    requires isSerializable<D>
struct DerivedCode<std::set<D*>> : std::integral_constant<int, 30> {};
template <class D>
    requires isSerializable<D>
struct DerivedCode<std::map<int, D*>> : std::integral_constant<int, 36> {};
template <class D>
    requires isObject<D>
struct DerivedCode<std::map<QUuid, D*, GUIDComparer>> : std::integral_constant<int, 37> {};
template <class D>
    requires isSerializable<D>
struct DerivedCode<std::map<long, D*>> : std::integral_constant<int, 39> {};
// Maps to owned lists of objects take the form of maps to typed object lists.
template <class L>
    requires NodeWriterTraits::ObjectSequence<L>
struct DerivedCode<std::map<long, std::unique_ptr<L>>> : std::integral_constant<int, 46> {};
template <class D>
    requires isSerializable<D>
struct DerivedCode<std::map<unsigned long, D*>> : std::integral_constant<int, 41> {};

} // namespace XMLTypeCodeDetail

// The code of a type without a row of its own that the framework still writes and reads
// with a container's form: character buffers, pointers and containers of pointers to
// derived data classes, typed object lists. 0 for any other type.
template <class T>
constexpr int XMLDerivedTypeCode()
{
    if constexpr (NodeWriterTraits::TypedObjectList<T>)
        return 71;
    else
        return XMLTypeCodeDetail::DerivedCode<T>::value;
}

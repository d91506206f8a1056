#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"
#include "serialization/ISerializableObject.h"

#include <QString>

#include <type_traits>

// A small data class made by name when collections are read.
class XmlItem : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(XmlItem)
public:
    explicit XmlItem(int value = 0, const QString& text = {}) : m_value(value), m_text(text) {}
    int MapMembersOfClassToXML() override;

    int m_value = 0;
    QString m_text;
};

// The value of an XmlItem seen through any of its bases; -1 for none.
template <class P>
int itemValue(const P* object)
{
    const auto* item = dynamic_cast<const XmlItem*>(object);
    return item ? item->m_value : -1;
}

// Deletes the objects that a member holds through plain pointers, as a read hands them to
// the member's owner, the test. Untyped pointers point at no object.
template <class T>
void deleteHeldObjects(T& member)
{
    if constexpr (std::is_pointer_v<T>) {
        if constexpr (!std::is_void_v<std::remove_pointer_t<T>>)
            delete member;
        member = nullptr;
    } else if constexpr (requires { member.first; member.second; }) {
        deleteHeldObjects(member.second);
    } else if constexpr (requires { typename T::mapped_type; }) {
        for (auto& entry : member)
            deleteHeldObjects(entry.second);
        member.clear();
    } else if constexpr (requires { typename T::value_type; }) {
        if constexpr (std::is_pointer_v<typename T::value_type>) {
            for (auto object : member)
                deleteHeldObjects(object);
            member.clear();
        }
    }
}

// A document: scalars, a rectangle, containers, a nested object, an object list and a
// member with a form of its own.
class XmlProject : public CObject, public ISerializableObject
{
    QENTAR_DECLARE_SERIAL(XmlProject)
public:
    XmlProject() { RegisterObjectClass(*this); }
    int MapMembersOfClassToXML() override;
    // Every member set to the values of the golden file.
    void fill();
    bool operator==(const XmlProject& other) const;

    QString m_name;
    int m_count = 0;
    double m_ratio = 0;
    bool m_enabled = false;
    QUuid m_id;
    QDateTime m_created;
    QRect m_area;
    std::vector<int> m_levels;
    std::map<int, int> m_limits;
    std::map<long, std::set<long>> m_groups;
    XmlItem m_machine;
    CObList m_parts;
    int m_major = 0;
};

// A run-time class that is not serializable.
class XmlPlainObject : public CObject
{
    QENTAR_DECLARE_DYNAMIC(XmlPlainObject)
};

// An object with one member of type T under the element "Member", registered as "Holder".
template <class T>
class XmlHolder : public ISerializableObject
{
public:
    XmlHolder() { RegisterISerializableObject(this, "Holder"); }
    int MapMembersOfClassToXML() override
    {
        MapMemberToXMLNode(&value, "Member");
        return 1;
    }
    using ISerializableObject::GetMappedCount;
    using ISerializableObject::GetMappedMemberCount;

    T value{};
};

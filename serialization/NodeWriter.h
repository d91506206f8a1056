#pragma once

#include "platform/MfcCollections.h"
#include "serialization/GUIDComparer.h"

#include <rapidxml/rapidxml.hpp>

#include <QByteArray>
#include <QDateTime>
#include <QRect>
#include <QString>
#include <QUuid>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <ranges>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

class CLogFont;
class CMetaFile;
class CObject;
class CPicture;
class QImage;
class ISerializableObject;

using XMLDocument = rapidxml::xml_document<char>;
using XMLNode = rapidxml::xml_node<char>;

class NodeWriter;

namespace NodeWriterTraits {

template <class T>
concept NumberItem = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

template <class T>
struct IsBasicString : std::false_type {};
template <class... A>
struct IsBasicString<std::basic_string<A...>> : std::true_type {};

// Sequences whose items have a text of their own: numbers and strings.
template <class C>
concept ValueSequence = std::ranges::range<C> && !IsBasicString<C>::value
    && (NumberItem<typename C::value_type> || std::is_same_v<typename C::value_type, QString>);

template <class P>
struct Pointee {
    using type = void;
};
template <class D>
struct Pointee<D*> {
    using type = D;
};
template <class D>
struct Pointee<std::unique_ptr<D>> {
    using type = D;
};

// Pictures are objects written as files, never as object elements. Tested first, so that
// code holding only a declaration of CPicture compiles.
template <class D>
concept PictureClass = std::is_same_v<std::remove_cv_t<D>, CPicture>;

// A class the framework can write as an object element.
template <class D>
concept ObjectClass = !PictureClass<D> && (std::is_base_of_v<ISerializableObject, D> || std::is_base_of_v<CObject, D>);

// Sequences of objects held by raw or owning pointers.
template <class C>
concept ObjectSequence = std::ranges::range<C> && ObjectClass<typename Pointee<typename C::value_type>::type>;

template <class M>
concept ObjectPointer = std::is_pointer_v<M> && ObjectClass<std::remove_pointer_t<M>>;

// The framework's typed object lists, and the lists of one class of object that declare
// themselves written in their form (XMLTypedObjectList).
template <class C>
concept TypedObjectList = std::is_base_of_v<CObList, C> || requires { typename C::XMLTypedObjectList; };

// Sequences of objects held by an owning pointer, as the values of maps.
template <class P>
concept OwnedObjectSequence = !std::is_pointer_v<P> && ObjectSequence<typename Pointee<P>::type>;

} // namespace NodeWriterTraits

// Builds and reads the XML element tree of one serializable object: a stack of open
// elements, the document that owns every node, and one writer and one reader per kind
// of value. Writers return the element they made or the current element, readers
// return nonzero on success.
class NodeWriter
{
public:
    // A member with a form of its own: writes its children into node when storing,
    // reads them from node otherwise; returns an element, or null on failure.
    using Serializer = std::function<XMLNode*(const char* name, XMLNode* node, int storing, NodeWriter* writer)>;

    static constexpr const char* ItemName = "itemValue";
    static constexpr const char* KeyName = "KeyItem";
    static constexpr const char* MapEntryName = "mapValue";
    static constexpr const char* ObjectItemName = "CObject";
    static constexpr const char* ClassAttribute = "Class";

    void SetXMLDocument(XMLDocument* document, int storing);
    XMLDocument* GetXMLDocument() const { return m_document; }
    int IsStoring() const { return m_storing; }

    // The node stack; its top is the current element.
    int PushNode(XMLNode* node);
    void PopNode();
    // Pops the current element; when that empties the stack it becomes a top-level
    // element of the document and the result is 1.
    int CloseNode();
    // Empties the stack and returns its bottom element, which is put nowhere.
    XMLNode* CloseAllNodes();
    XMLNode* ManageNode(int attach, XMLNode* node);
    XMLNode* AddNode(int attach, const char* name);
    XMLNode* AddNode(XMLNode* node);
    int AddClassTypeAttribute(XMLNode* node, ISerializableObject* object);

    static const char* GetClassNameFromNode(const XMLNode* node);
    // The registered name of the first object of the list, registering it first when needed.
    const char* GetNameOfSerializableItem(const CObList& list, const char* name);
    const char* GetNameOfSerializableItem(const std::list<ISerializableObject*>& list, const char* name);

    // Single values.
    XMLNode* AddNode(int attach, const char* name, const QUuid& value);
    XMLNode* AddNode(int attach, const char* name, char value);
    XMLNode* AddNode(int attach, const char* name, signed char value);
    XMLNode* AddNode(int attach, const char* name, const char* value);
    XMLNode* AddNode(int attach, const char* name, unsigned char value);
    XMLNode* AddNode(int attach, const char* name, short value);
    XMLNode* AddNode(int attach, const char* name, unsigned short value);
    XMLNode* AddNode(int attach, const char* name, int value);
    XMLNode* AddNode(int attach, const char* name, unsigned int value);
    XMLNode* AddNode(int attach, const char* name, long value);
    XMLNode* AddNode(int attach, const char* name, unsigned long value);
    XMLNode* AddNode(int attach, const char* name, unsigned long long value);
    XMLNode* AddNode(int attach, const char* name, float value);
    XMLNode* AddNode(int attach, const char* name, double value);
    XMLNode* AddNode(int attach, const char* name, bool value);
    XMLNode* AddNode(int attach, const char* name, const std::wstring& value);
    XMLNode* AddNode(int attach, const char* name, const std::string& value);
    XMLNode* AddNode(int attach, const char* name, const QString& value);
    // Local time; a time without a local-time form throws XMLStatusError.
    XMLNode* AddNode(int attach, const char* name, const QDateTime& value);
    XMLNode* AddNode(int attach, const char* name, const QRect& value);
    XMLNode* AddNode(int attach, const char* name, const CLogFont& value);

    int LoadNode(XMLNode* node, QUuid& value);
    int LoadNode(XMLNode* node, char& value);
    int LoadNode(XMLNode* node, signed char& value);
    // The text, cut to the buffer's capacity (terminator included).
    int LoadNode(XMLNode* node, char* buffer, size_t capacity);
    template <size_t N>
    int LoadNode(XMLNode* node, char (&buffer)[N])
    {
        return LoadNode(node, buffer, N);
    }
    int LoadNode(XMLNode* node, unsigned char& value);
    int LoadNode(XMLNode* node, short& value);
    int LoadNode(XMLNode* node, unsigned short& value);
    int LoadNode(XMLNode* node, int& value);
    int LoadNode(XMLNode* node, unsigned int& value);
    int LoadNode(XMLNode* node, long& value);
    int LoadNode(XMLNode* node, unsigned long& value);
    int LoadNode(XMLNode* node, unsigned long long& value);
    int LoadNode(XMLNode* node, float& value);
    int LoadNode(XMLNode* node, double& value);
    int LoadNode(XMLNode* node, bool& value);
    int LoadNode(XMLNode* node, std::wstring& value);
    int LoadNode(XMLNode* node, std::string& value);
    int LoadNode(XMLNode* node, QString& value);
    // Fields out of range, or a time without a local-time form, throw XMLStatusError.
    int LoadNode(XMLNode* node, QDateTime& value);
    int LoadNode(XMLNode* node, QRect& value);
    int LoadNode(XMLNode* node, CLogFont& value);

    // Objects. An object element carries the members of the object and, for a CObject,
    // the "Class" attribute. Reading fills the existing object.
    XMLNode* AddNode(int attach, const char* name, ISerializableObject* object);
    XMLNode* AddNode(int attach, const char* name, CObject* object);
    template <class D>
        requires(!NodeWriterTraits::PictureClass<D> && std::is_base_of_v<ISerializableObject, D>
                 && !std::is_same_v<D, ISerializableObject>)
    XMLNode* AddNode(int attach, const char* name, D* object)
    {
        return AddNode(attach, name, static_cast<ISerializableObject*>(object));
    }
    template <class D>
        requires NodeWriterTraits::ObjectClass<D>
    XMLNode* AddNode(int attach, const char* name, const std::unique_ptr<D>& object)
    {
        return object ? writeObject(attach, name, object.get()) : nullptr;
    }
    int LoadNode(XMLNode* node, ISerializableObject* object);
    int LoadNode(XMLNode* node, CObject* object);
    template <class D>
        requires(!NodeWriterTraits::PictureClass<D> && std::is_base_of_v<ISerializableObject, D>
                 && !std::is_same_v<D, ISerializableObject>)
    int LoadNode(XMLNode* node, D* object)
    {
        return LoadNode(node, static_cast<ISerializableObject*>(object));
    }
    template <class D>
        requires NodeWriterTraits::ObjectClass<D>
    int LoadNode(XMLNode* node, std::unique_ptr<D>& object)
    {
        return object ? LoadNode(node, object.get()) : 0;
    }

    // Pictures are not embedded: each is written as a file in the configured picture
    // folder and the element holds its name; reading loads the file of that name when it
    // is inside the folder. A missing file leaves the member empty (a null pointer) and
    // the read succeeds; a file that cannot be loaded leaves it empty and fails.
    XMLNode* AddNode(int attach, const char* name, const CPicture* picture);
    XMLNode* AddNode(int attach, const char* name, const std::unique_ptr<CPicture>& picture);
    XMLNode* AddNode(int attach, const char* name, const CPicture& picture);
    XMLNode* AddNode(int attach, const char* name, const QImage& image);
    XMLNode* AddNode(int attach, const char* name, const CMetaFile& metafile);
    // A new picture object takes the place of the present one.
    int LoadNode(XMLNode* node, CPicture*& picture);
    int LoadNode(XMLNode* node, std::unique_ptr<CPicture>& picture);
    int LoadNode(XMLNode* node, CPicture& picture);
    int LoadNode(XMLNode* node, QImage& image);
    int LoadNode(XMLNode* node, CMetaFile& metafile);

    // Callback members.
    XMLNode* AddNode(int attach, const char* name, const Serializer& serializer);
    int LoadNode(XMLNode* node, const Serializer& serializer);

    // Sequences of numbers or strings: one "itemValue" child per item. Reading starts at
    // the first "itemValue" child and takes every element after it.
    template <NodeWriterTraits::ValueSequence C>
    XMLNode* AddNode(int attach, const char* name, const C& items);
    template <NodeWriterTraits::ValueSequence C>
    int LoadNode(XMLNode* node, C& items);

    // Sequences of objects: "CObject" children for the framework's object lists and
    // arrays, "itemValue" children otherwise; a null or unwritable object is left out.
    // Every item read is a new object made from its "Class" attribute.
    template <NodeWriterTraits::ObjectSequence C>
    XMLNode* AddNode(int attach, const char* name, const C& objects);
    template <NodeWriterTraits::ObjectSequence C>
    int LoadNode(XMLNode* node, C& objects);
    // The form of the framework's object arrays and lists for any sequence of objects: one
    // "CObject" child per object.
    template <NodeWriterTraits::ObjectSequence C>
    XMLNode* AddObjectCollectionNode(int attach, const char* name, const C& objects);
    // A null list gives the bare element.
    XMLNode* AddNode(int attach, const char* name, const CObList* list);

    // Pointers are written as fixed-width hexadecimal numbers; they mean nothing in another run.
    XMLNode* AddNode(int attach, const char* name, const CPtrArray& pointers);
    int LoadNode(XMLNode* node, CPtrArray& pointers);

    template <class A>
    XMLNode* AddMFCArrayNode(int attach, const char* name, const A& array)
    {
        return AddNode(attach, name, array);
    }
    template <class A>
    int LoadMFCArrayNode(XMLNode* node, A& array)
    {
        return LoadNode(node, array);
    }

    // Maps: one "mapValue" child per entry holding "KeyItem" and "itemValue". An entry
    // whose object is null has its key only and reads back with a null object.
    template <class M>
        requires requires { typename M::key_type; typename M::mapped_type; }
    XMLNode* AddNode(int attach, const char* name, const M& map);
    template <class M>
        requires requires { typename M::key_type; typename M::mapped_type; }
    int LoadNode(XMLNode* node, M& map);

    // A key and an object; a null object is written and read back as the key alone.
    template <class D>
    XMLNode* AddNode(int attach, const char* name, const std::pair<unsigned long, D*>& pair,
                     const char* keyName = KeyName, const char* valueName = ItemName);
    template <class D>
    int LoadNode(XMLNode* node, std::pair<unsigned long, D*>& pair, const char* keyName = KeyName);

    // Pairs of longs, each an "itemValue" holding "KeyItem" and "itemValue".
    XMLNode* AddNode(int attach, const char* name, const std::vector<std::pair<long, long>>& pairs);
    int LoadNode(XMLNode* node, std::vector<std::pair<long, long>>& pairs);

protected:
    // A new object of the registered class of that name; null for a class that cannot
    // be created; an unknown name throws std::runtime_error.
    static CObject* CreateCObjectFromName(const char* className);

private:
    XMLNode* addTextNode(int attach, const char* name, QByteArrayView text);
    XMLNode* addStaticTextNode(int attach, const char* name, const char* text);
    // Places a new element, makes it current while fill writes its children, and returns it.
    template <class Fill>
    XMLNode* addParentNode(int attach, const char* name, Fill fill);
    // The sequence reading: from the first "itemValue" child on, every element is one item;
    // the result says whether every one was read and kept.
    template <class C, class ReadItem>
    int loadItems(XMLNode* node, C& items, ReadItem readItem);
    XMLNode* newElement(const char* name);

    template <class D>
    XMLNode* writeObject(int attach, const char* name, D* object);
    template <class C>
    XMLNode* addObjectItems(int attach, const char* name, const C& objects, const char* itemName);
    // A new object read from the element, or null (the object made is destroyed).
    template <class D>
    D* readNewObject(XMLNode* node);
    CObject* readNewCObject(XMLNode* node);

    template <class Key, class Value>
    XMLNode* addMapEntry(const Key& key, const Value& value);
    template <class M>
    bool loadMapEntry(XMLNode* entry, M& map);

    int m_storing = 0;
    std::vector<XMLNode*> m_nodes;
    XMLDocument* m_document = nullptr;
};

// The first element child of node (of that name when one is given), or null.
XMLNode* firstElement(const XMLNode* node, const char* name = nullptr);
// The next sibling element, whatever its name, or null.
XMLNode* nextElement(const XMLNode* node);

#include "serialization/NodeWriterContainers.h"

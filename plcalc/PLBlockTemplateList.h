#pragma once

#include "plcalc/PLCommonBlockInterface.h"
#include "platform/CArchive.h"
#include "platform/MfcCollections.h"
#include "serialization/ISerializableObject.h"

#include <algorithm>
#include <iterator>
#include <list>
#include <vector>

namespace PerformanceLevelCalculation {

// A block that holds its elements by value, in the block's order. T is BElement or an
// element class derived from it. A position is an iterator of the list; the end of the
// list is the null position.
template <class T>
class PLBlockTemplateList : public PLCommonBlockInterface, public ISerializableObject
{
public:
    using ElementList = CList<T, T>;
    using Position = typename ElementList::iterator;
    using ConstPosition = typename ElementList::const_iterator;

    static constexpr const char* ElementsName = "Elements";

    PLBlockTemplateList() = default;
    PLBlockTemplateList(const PLBlockTemplateList& source) : PLCommonBlockInterface(), ISerializableObject()
    {
        Copy(source);
    }
    PLBlockTemplateList& operator=(const PLBlockTemplateList& source)
    {
        Copy(source);
        return *this;
    }
    ~PLBlockTemplateList() override = default;

    void Copy(const PLBlockTemplateList& source)
    {
        if (&source == this)
            return;
        PLCommonBlockInterface::Copy(source);
        DeleteElements();
        Elements.insert(Elements.end(), source.Elements.begin(), source.Elements.end());
    }

    Position AddElement(const T& element) { return Elements.insert(Elements.end(), element); }
    Position InsertBefore(Position position, const T& element) { return Elements.insert(position, element); }
    Position InsertAfter(Position position, const T& element)
    {
        return Elements.insert(position == Elements.end() ? position : std::next(position), element);
    }
    int DeleteElementByPos(Position position)
    {
        if (position == Elements.end())
            return 0;
        Elements.erase(position);
        return 1;
    }
    void DeleteElements() override { Elements.clear(); }

    // The position of that very object, or the null position.
    Position FindElement(const T* element)
    {
        return std::find_if(Elements.begin(), Elements.end(), [element](const T& held) { return &held == element; });
    }
    T* GetElementByPos(Position position) { return position == Elements.end() ? nullptr : &*position; }
    const T* GetElementByPos(ConstPosition position) const
    {
        return position == Elements.cend() ? nullptr : &*position;
    }
    T* GetNext(Position& position) { return &*position++; }
    const T* GetNext(ConstPosition& position) const { return &*position++; }
    Position GetHeadPosition() { return Elements.begin(); }
    Position GetTailPosition() { return Elements.empty() ? Elements.end() : std::prev(Elements.end()); }
    Position NullPosition() { return Elements.end(); }
    ElementList& GetElementList() { return Elements; }
    const ElementList& GetElementList() const { return Elements; }

    BElement* GetFirstElement(long) override { return Elements.empty() ? nullptr : &Elements.front(); }
    void ForEachElement(long, FunctionRef<bool(const BElement&)> visit) const override
    {
        for (auto element = Elements.begin(); element != Elements.end() && visit(*element); ++element) {
        }
    }
    void ForEachElement(long, FunctionRef<bool(BElement&)> visit) override
    {
        for (auto element = Elements.begin(); element != Elements.end() && visit(*element); ++element) {
        }
    }
    unsigned GetElementsLst(std::list<T*>& elements)
    {
        for (T& element : Elements)
            elements.push_back(&element);
        return unsigned(Elements.size());
    }

    int IsEmpty() const override { return Elements.empty() ? 1 : 0; }
    int GetElementCount() const override { return int(Elements.size()); }

    int IsLayoutElementOnBl(long layoutElementId) const
    {
        return std::any_of(Elements.begin(), Elements.end(),
                           [layoutElementId](const T& e) { return e.GetLayoutElementId() == layoutElementId; })
            ? 1
            : 0;
    }
    int AllElementsLinkedToLayout() const
    {
        return std::all_of(Elements.begin(), Elements.end(), [](const T& e) { return e.IsLinkedToLayout() != 0; })
            ? 1
            : 0;
    }
    int PropagateLayoutId(long layoutElementId) override
    {
        for (T& element : Elements)
            element.SetLayoutElementId(layoutElementId);
        return int(Elements.size());
    }

    // Every element is verified; one that passes is marked correct.
    int VerifyComponents(std::vector<SBError>& errors, long) override
    {
        int result = 1;
        for (T& element : Elements) {
            if (element.Verify(errors))
                element.SetCorrect(1);
            else
                result = 0;
        }
        return result;
    }

    int MapToXMLObject(ISerializableObject& owner, const char* name)
    {
        owner.MapMemberToXMLNodeByFunction(
            &Elements,
            [this](const char*, XMLNode* node, int storing, NodeWriter* writer) {
                return serializeElements(node, storing, writer);
            },
            name);
        return 1;
    }
    int MapMembersOfClassToXML() override
    {
        MapMembersToXMLObject(*this);
        return MapToXMLObject(*this, ElementsName);
    }

    // A 32-bit count, then each element in the standard model's form. Elements are read
    // one by one, so a count beyond the bytes left ends in the archive's error.
    void SerializeElementList(CArchive& ar)
    {
        if (ar.IsStoring()) {
            ar << qint32(Elements.size());
            for (T& element : Elements)
                element.SerializeOld(ar);
            return;
        }
        DeleteElements();
        qint32 count = 0;
        ar >> count;
        ar.RequireRoomFor(count, 1);
        for (qint32 i = 0; i < count; ++i) {
            T element;
            element.SerializeOld(ar);
            Elements.push_back(element);
        }
    }

protected:
    ElementList Elements;

private:
    // Each child is read into an element of its own, so that no value of one element
    // passes to the next.
    XMLNode* serializeElements(XMLNode* node, int storing, NodeWriter* writer)
    {
        if (!node || !writer)
            return nullptr;
        if (storing) {
            for (T& element : Elements)
                writer->AddNode(1, "Element", &element);
            return node;
        }
        DeleteElements();
        for (XMLNode* child = firstElement(node); child; child = nextElement(child)) {
            T element;
            if (writer->LoadNode(child, &element))
                Elements.push_back(element);
        }
        return node;
    }
};

} // namespace PerformanceLevelCalculation

#pragma once

#include "layout/CAccesoryList.h"
#include "layout/CLayoutElement.h"

#include <functional>
#include <list>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace LayoutMatrixSpace {

class CLayoutLink;

// An element that holds other elements: a cabinet or enclosure. It owns its contents; an
// element it holds has it as container.
class CLayoutContainer : public CLayoutElement, public CAccesoryList
{
    QENTAR_DECLARE_SERIAL(CLayoutContainer)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutContainer)

public:
    // The contents in placement order; their XML form is that of a typed object list.
    class ElementList : public std::list<std::unique_ptr<CLayoutElement>>
    {
    public:
        using XMLTypedObjectList = void;
    };
    // The end of the contents stands for no position.
    using Position = ElementList::iterator;
    // (source, copy) pairs of a copy of elements.
    using ElementCopies = std::vector<std::pair<CLayoutElement*, CLayoutElement*>>;
    // Makes the copy of one element; null when it cannot.
    using ElementCreator = std::function<CLayoutElement*(const CLayoutElement* source, copyFlags flags)>;

    CLayoutContainer();
    CLayoutContainer& operator=(const CLayoutContainer& source);
    ~CLayoutContainer() override;

    using CLayoutElement::DeepCopy;
    using CLayoutElement::GetTagId;
    // After the element's level: colours, user code, accessories and the contents, each
    // element with its class. Contents that fail to load are destroyed, none kept.
    void Serialize(CArchive& ar) override;
    // The element's members, the colours, the accessories and the contents.
    int MapMembersOfClassToXML() override;
    // The elements read belong to this container; when the read fails, none is kept.
    int ReadMembersFromXML(XMLNode* element = nullptr) override;
    int SetXPos(int x) override;
    int SetYPos(int y) override;
    int SetWidth(int width) override;
    int SetHeight(int height) override;
    int ValidatePropertyID(int propertyId, const QVariant* value, int type, CIdGenerator* idGenerator) const override;
    int ChangePropertyID(int propertyId, QVariant* value, int type, quint32& changeMask,
                         CIdGenerator* idGenerator) override;
    // Destroys the contents.
    void Free() override;
    // A filled box crossed by grey diagonals over its label strip, with a strip of its location
    // along its upper edge when it has one and there is room, and its description written
    // large across it.
    void Draw(QPainter* painter) override;
    void SetLabelBkColor(quint32 color) override { m_labelColor = color; }
    quint32 GetLabelColor() const override { return m_labelColor; }
    // The box set again for the new font: the contents are laid out anew.
    void SetLabelFont(const QFont* font) override;
    const QFont* GetLabelFont() const override { return m_labelFont; }
    // Passed on to every element held.
    void SetLabelOpt(int option) override;
    void CopyInfo(const CLayoutElement* source, copyFlags flags) override;
    void SetAccessPointId(int accessPointId, int propagate) override;
    QString GetUserCode() const override { return m_userCode; }
    void SetUserCode(const QString& userCode) override { m_userCode = userCode; }

    // Replaces the contents by copies of the source's, which keep id -1.
    virtual void DeepCopy(const CLayoutContainer& source, copyFlags flags);
    virtual int CanContainElementsOfClass(const CRuntimeClass* runtimeClass) const;
    // Appends to the destination a copy of every element held, made by the creator, and
    // fills the copies of nested containers alike; gives the number of copies. The first
    // copy the creator cannot make ends the copying.
    virtual int CopyElements(CLayoutContainer* destination, copyFlags flags, ElementCopies& copies,
                             const ElementCreator& creator);
    virtual int AllowExtractAndInsert() const { return 1; }
    // The slot of the element of that id: the box divided evenly along its longer side.
    virtual QRect GetRectForElement(long id) const;
    virtual void UpdateContainerElementRects();

    // Takes ownership of the element and appends it; the caller sets its container. A null
    // element is not taken (no position).
    Position Add(CLayoutElement* element);
    Position GetHeadPosition() { return m_elements.begin(); }
    // The element at the position, which moves on to the next.
    CLayoutElement* GetNext(Position& position);
    // No position is std::invalid_argument.
    CLayoutElement* GetAt(Position position) const;
    // From the start position on; no position when the element is not held there.
    Position Find(const CLayoutElement* element, Position start);
    Position Find(const CLayoutElement* element) { return Find(element, GetHeadPosition()); }
    // Removes and destroys the element at the position; no position is std::invalid_argument.
    int Delete(Position position);
    // 0 when the element is not held.
    int Delete(CLayoutElement* element);
    // Hands the element back to the caller without destroying it; 0 when it is not held.
    int RemoveElementPos(CLayoutElement* element);
    void RemoveAll() { Free(); }
    int GetCount() const { return int(m_elements.size()); }
    bool IsEmpty() const { return m_elements.empty(); }
    std::vector<CLayoutElement*> GetContainedElements() const;

    // The queries look into nested containers unless they say otherwise.
    // The first element of that id, depth first; null for a negative id or none.
    CLayoutElement* FindById(long id) const;
    // Elements of the class or of classes derived from it.
    int GetCountOfClass(const CRuntimeClass* runtimeClass) const;
    int GetCountOfType(elementDbTypes type) const;
    // Appends the elements of the type; gives how many.
    int GetOfType(elementDbTypes type, CLayoutObjectList& list) const;
    // Appends the elements of the class that are not excluded from the matrix, or all of
    // them with includeExcluded; gives how many. A container that cannot hold the class is
    // not looked into (CLayoutElement itself is looked for everywhere).
    int AddElementsOfClassToList(CLayoutObjectList& list, const CRuntimeClass* runtimeClass,
                                 int includeExcluded) const;
    // As above, for the elements that pass FilterMatch with these arguments.
    int AddElementsFiltered(CLayoutObjectList& list, const CRuntimeClass* runtimeClass, elementDbTypes type,
                            long accessPointId) const;
    // Inserts the ids of the elements whose exact class is one of the classes (never of a
    // nested container), the set emptied first unless append; gives the number of such
    // elements, ids already in the set included.
    int GetIdsOfType(std::set<long>& ids, const std::set<const CRuntimeClass*>& classes, int append) const;
    // Direct elements only: those that can be subsystems and refer to sbId; all of them for -1.
    std::vector<Position> GetElementsWithSbIdRef(long sbId);
    // Empties the list unless append, then adds every element whose subsystem ids hold sbId;
    // returns the list's count.
    int GetLayoutElementsWithSubsystemRef(long sbId, CLayoutObjectList& list, int append) const;
    bool ContainsIOModules() const;
    // Direct elements only.
    bool ContainsSBRefs() const;
    // As many direct elements, of the same types position by position.
    bool ContainsTheSameTypesAndNum(const CLayoutContainer* other) const;
    // True when one end of the link is held here.
    bool LinkHasReferencesOn(const CLayoutLink* link) const;
    // The objects of the list that are no links are passed over.
    bool LinkListHasReferencesOn(const CLayoutObjectList& links) const;

    void GetTagId(QString& tag, int withUserCode) const { tag = numberedTag(withUserCode); }
    // "container.element".
    void GetSubTagId(long elementId, QString& tag) const;

    int GetLabelOpt() const { return m_labelOption; }
    bool IsEmptyUserCode() const { return m_userCode.isEmpty(); }
    quint32 GetBkColor() const { return m_bkColor; }
    void SetBkColor(quint32 color) { m_bkColor = color; }
    const QFont* GetVertLabelFont() const { return m_vertLabelFont; }
    // Kept for the views; the drawing does not use it. Like SetLabelFont.
    void SetVertLabelFont(const QFont* font);
    // Set by each drawing: display state, not project data.
    int GetTopLabelHeight() const { return m_topLabelHeight; }
    void SetTopLabelHeight(int height) { m_topLabelHeight = height; }

protected:
    // The label strip along the lower edge, with the label text.
    void DrawLabel(QPainter* painter, quint32 textColor);
    // The location's strip of that height along the upper edge, while the stored top label
    // height is above 0.
    void DrawTopLabel(QPainter* painter, int height);
    // The description centred in bold over the box above the label strip, with a grey shadow,
    // darkening what it covers.
    void DrawLabelDesc(QPainter* painter);
    // The label strip's height when a location is to be shown, else 0; the rectangle is not used.
    int GetTopLabelHeight(QPainter* painter, const QRect& rect) const;
    // The box's width and the label strip's height; none without a label font.
    QSize GetLabelSize(QPainter* painter) const;
    // The user code for label option 1, else the id of four digits; with the number of
    // elements held in brackets when there are any.
    QString LabelText() const;
    // The top strip's height for this drawing, 0 when the box body is lower than the strip;
    // stored.
    int updateTopLabelHeight(QPainter* painter);

private:
    int slotCount() const;
    void destroyContents();
    void serializeContents(CArchive& ar);
    QRect slotRect(int index) const;
    int relaidOut(int result);
    // Calls visit with every element held, nested ones right after their container, until
    // visit answers true; answers whether it did.
    bool visitAll(const std::function<bool(CLayoutElement*)>& visit) const;
    bool holds(const CLayoutElement* element) const;
    // Appends what matches, looking only into the containers that can hold the class.
    int appendOfClass(CLayoutObjectList& list, const CRuntimeClass* runtimeClass,
                      const std::function<bool(const CLayoutElement*)>& matches) const;

    QString m_userCode;
    ElementList m_elements;
    quint32 m_labelColor;
    quint32 m_bkColor;
    const QFont* m_labelFont = nullptr;
    const QFont* m_vertLabelFont = nullptr;
    int m_topLabelHeight = 0;
    int m_labelOption = 0;
};

} // namespace LayoutMatrixSpace

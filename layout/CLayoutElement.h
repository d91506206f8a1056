#pragma once

#include "services/IAppInterface.h"
#include "layout/CLayoutObject.h"
#include "layout/CLayoutObjectList.h"
#include "layout/CRouteSearch.h"
#include "platform/LifetimeToken.h"

#include <QString>

#include <new>
#include <set>
#include <vector>

class QFont;

namespace LayoutMatrixSpace {

class CIdRefList;
class CLayoutContainer;
class CLayoutLink;

// Neighbours of an element, in the order of its links.
using LayoutElementArray = std::vector<CLayoutElement*>;

// A placed element of the layout: id, element type, descriptive texts, access point and
// the container that holds it (null on the layout itself; the container owns it).
class CLayoutElement : public CLayoutObject
{
    QENTAR_DECLARE_SERIAL(CLayoutElement)

public:
    // What the copy operations copy; the layout's copy filter offers the same bits.
    enum copyFlags : quint32 {
        CopyNothing = 0x0000,
        CopyManufacturerAndReference = 0x0001,
        CopyValidationConfig = 0x0002,
        CopyPLCConfig = 0x0004,
        CopyLinks = 0x0008,
        CopyFunctionalDescription = 0x0010,
        CopyLocation = 0x0020,
        CopyLabelColor = 0x0040,
        CopyAccessPoint = 0x0080,
        CopyPLDiagramData = 0x0100,
        CopyTriggeredFunctions = 0x0200,
        CopyAccessories = 0x0400,
        CopyImage = 0x0800,
        CopyDocumentation = 0x1000,
        CopyManufacturerDescription = 0x2000,
        CopyAll = 0x3FFF
    };

    // How DrawTableEntry places the value in its row.
    enum TableTextFormat : unsigned { TableTextLeft = 0x0, TableTextCentre = 0x1, TableTextRight = 0x2 };

    // State flag bits.
    static constexpr quint32 ExcludedFromMatrixFlag = 0x1;
    static constexpr quint32 LinkageNotAllowedFlag = 0x2;

    CLayoutElement();
    // Copies everything but the links; the copy has id -1 and no container.
    CLayoutElement(const CLayoutElement& source);
    CLayoutElement(const CLayoutElement& source, copyFlags flags);
    // The defaults, then these six fields.
    CLayoutElement(long id, int accessPointId, qint16 type, const QString& description, const QString& location,
                   const QString& productRef);
    // The CLayoutElement level of DeepCopy with CopyAll, whatever the concrete class.
    CLayoutElement& operator=(const CLayoutElement& source);
    ~CLayoutElement() override;

    using CLayoutObject::DeepCopy;
    // After the object's level: id, access point, texts, type, state flags and angle; older
    // schemas leave out what came later.
    void Serialize(CArchive& ar) override;
    int MapMembersOfClassToXML() override;
    int ValidatePropertyID(int propertyId, const QVariant* value, int type, CIdGenerator* idGenerator) const override;
    int ChangePropertyID(int propertyId, QVariant* value, int type, quint32& changeMask,
                         CIdGenerator* idGenerator) override;
    void Free() override;
    // In degrees; 0 when the angle stays as it was.
    int SetAngle(double degrees) override;
    double GetAngle() const override;
    int MoveTo(const QPoint& offset) override;
    int MoveCenterTo(const QPoint& center) override;
    // 1 for the elements that carry a subsystem id list.
    int CouldBeSubsystem() const override;
    // A black box: the drawing of an element that has no picture.
    void Draw(QPainter* painter) override;

    // Id and container always become -1 and null; the links are never copied.
    virtual void DeepCopy(const CLayoutElement& source, copyFlags flags);
    virtual void SetLabelBkColor(quint32 color);
    virtual quint32 GetLabelColor() const;
    // Fonts are shared objects of the application: never owned by an element.
    virtual void SetLabelFont(const QFont* font);
    virtual const QFont* GetLabelFont() const;
    virtual void SetLabelOpt(int option);
    // The number of subsystem ids the element held.
    virtual int RemoveAllSBRefs();
    virtual long GetId() const;
    virtual void SetId(long id);
    virtual void GetTagId(QString& tag) const;
    virtual const QString& GetLocationName() const;
    virtual const QString& GetProductRef() const;
    virtual const QString& GetDescription() const;
    virtual const QString& GetManufacturerDescription() const;
    virtual const QString& GetManufacturer() const;
    virtual const QString& GetDocumentation() const;
    virtual const QString& GetCertificate() const;
    // 1 when the element has at least one subsystem id.
    virtual int HasSBRefs() const;
    // The user code when preferred and not empty, else "container.element", else the tag.
    virtual QString ComposeTag(int preferUserCode, const CLayoutContainer* container) const;
    virtual int GetAccessPointId() const;
    virtual QPoint GetCenterPoint() const;
    // Takes descriptive data of an element of any class; geometry, type, id and container stay.
    virtual void CopyInfo(const CLayoutElement* source, copyFlags flags);
    // The link list is for the classes that check their links when their type changes.
    virtual int SetType(elementDbTypes type, CLayoutObjectList* links);
    virtual int CanBeLinkedTo(const CLayoutElement* target) const;
    // Containers pass the id on to their elements when propagate is non-zero.
    virtual void SetAccessPointId(int accessPointId, int propagate);
    virtual int IsFullyConnected(const CLayoutObjectList* links) const;
    virtual int CanBeLinked() const;
    virtual void SetContainer(CLayoutContainer* container);
    virtual CLayoutContainer* GetContainer() const;
    virtual QString GetUserCode() const;
    virtual void SetUserCode(const QString& userCode);
    // A new element of the same concrete class copied with the flags; null when out of memory.
    virtual CLayoutElement* Duplicate(copyFlags flags) const;
    virtual int IsSourceForSafetyFunctionLink(const CLayoutObjectList* links) const;
    // The subsystem id list of the elements that carry one, else null.
    virtual CIdRefList* GetSBRefs();
    virtual const CIdRefList* GetSBRefs() const;
    // The greyed drawing; the plain drawing at this level.
    virtual void DrawGrayscale(QPainter* painter);
    // The element's data as a column of rows from the point down: tag, description,
    // manufacturer, location and product reference, each row that has a value. The rectangle
    // is neither read nor written. The column's width starts at 100 units for each table.
    virtual void DrawTableData(QPainter* painter, const QPoint& point, QRect& rect);
    // One row of the table at the row rectangle's left and upper edge (its y and y + height are
    // the GDI top and bottom: the upper edge is y): the label in the label font, the value in
    // the painter's font aligned by the format, on a box of the background colour, as wide as
    // the column with keepWidth. The rectangle moves below the row; an empty value draws
    // nothing and leaves it. A row drawn alone takes the rectangle's width, at least 100, as
    // the column's.
    virtual void DrawTableEntry(QPainter* painter, const QFont* labelFont, unsigned format, quint32 background,
                                const QString& label, const QString& value, QRect& row, int keepWidth);

    // The link graph, read through the element's own link list; links is the layout's list.
    // Directions are bit flags: 1 from a link's source to its target, 2 back, 3 both.
    // The ends of the element's links other than itself; 0 with the array untouched, even
    // when clear is asked, for an element without links or without the link list.
    int GetListOfLinkedElements(const CLayoutObjectList* links, LayoutElementArray& elements, int direction,
                                int clear) const;
    // As above, following only links that leave (1) or enter (2) the element, never a
    // feedback link, and IO links only when skipIOLinks is 0.
    int GetListOfLinkedElementsFollowId(const CLayoutObjectList* links, LayoutElementArray& elements,
                                        int direction, int clear, int skipIOLinks) const;
    virtual int GetAllLinkedElements(const CLayoutObjectList* links, LayoutElementArray& elements) const;
    // The sources of incoming links (targets of outgoing links) of the class, appended in
    // link order; the list's count, or 0 with the list untouched without links.
    virtual int GetLinkedInputElementsOfClass(const CLayoutObjectList* links, const CRuntimeClass* runtimeClass,
                                              CLayoutObjectList& elements, int clear) const;
    virtual int GetLinkedOutputElementsOfClass(const CLayoutObjectList* links, const CRuntimeClass* runtimeClass,
                                               CLayoutObjectList& elements, int clear) const;
    // The end of one of the element's links that has the id; null when none has.
    virtual CLayoutElement* GetLinkElementById(const CLayoutObjectList* links, long id) const;
    CLayoutLink* GetLinkToAdjacentElementById(const CLayoutObjectList* links, long id, int direction) const;
    CLayoutLink* GetAdjacentIOModuleLink(const CLayoutObjectList* links) const;
    CLayoutLink* GetAdjacentLogicBlockLink(const CLayoutObjectList* links, long id) const;
    // Links entering (leaving) the element from (to) another attached element.
    int GetNumOfConnectedAdjacentInputs(const CLayoutObjectList* links) const;
    int GetNumOfConnectedAdjacentOutputs(const CLayoutObjectList* links) const;
    int IsBridgeConnected(const CLayoutObjectList* links) const;

    // Every output reached in the direction, appended; the list's count.
    int GetTerminalElements(const CLayoutObjectList* links, int direction, CLayoutObjectList& elements) const;
    // The first elements of the class met on every path, each appended once; relays of the
    // class count only while they drive nothing when auxRelayRule is set.
    int GetTerminalElementsOfClass(const CLayoutObjectList* links, const CRuntimeClass* runtimeClass, int direction,
                                   CLayoutObjectList& elements, int skipIOLinks, int auxRelayRule) const;
    // The auxiliary relays, then the outputs, met first in the direction, as above: where a
    // safety function ends.
    int GetTerminalAuxRelaysAndOutputs(const CLayoutObjectList* links, int direction, CLayoutObjectList& elements,
                                       int auxRelayRule) const;
    // The routes from this element to the element of the id, which replace those of the
    // list; their number.
    int GetRoutesToElementIdByDirection(const CLayoutObjectList* links, long targetId, int direction,
                                        LayoutRouteList& routes, int skipIOLinks) const;

    // Safety-function references of the element's links (above 0 is a reference), with those
    // the table of a safety relay records for its link into the element.
    int HasSFRef(const CLayoutObjectList* links) const;
    int HasLinksWithoutSFRef(const CLayoutObjectList* links) const;
    // The number of links whose reference was set to none.
    int ClearAllSFRefsFromLinks(const CLayoutObjectList* links);
    int GetLinkedSafetyFunctionRefs(std::set<long>& references, const CLayoutObjectList* links) const;
    // Sorted by reference.
    int GetLinksWithSFRefs(std::vector<CLayoutLink*>& found, const CLayoutObjectList* links) const;
    int GetLinksSuitabletoHoldSFRefs(std::vector<CLayoutLink*>& found, const CLayoutObjectList* links) const;
    // The reference of the link from that input into the element, following inputs fed by
    // bridges; -1 when there is none.
    long GetLinkedSafetyFunctionByInput(long inputId, const CLayoutObjectList* links) const;

    elementDbTypes GetType() const { return m_type; }
    bool IsType(elementDbTypes type) const { return m_type == type; }
    void SetDescription(const QString& text) { m_description = text; }
    void SetManufacturerDescription(const QString& text) { m_manufacturerDescription = text; }
    void SetLocation(const QString& text) { m_location = text; }
    void SetReference(const QString& text) { m_productRef = text; }
    void SetManufacturer(const QString& text) { m_manufacturer = text; }
    void SetDocumentation(const QString& text) { m_documentation = text; }
    void SetCertificate(const QString& text) { m_certificate = text; }
    quint32 GetStateFlags() const { return m_stateFlags; }
    int IsExcludedFromMatrix() const { return (m_stateFlags & ExcludedFromMatrixFlag) ? 1 : 0; }
    void SetExcludeFromMatrix(int excluded) { setStateFlag(ExcludedFromMatrixFlag, excluded); }
    int IsLinkageAllowed() const { return (m_stateFlags & LinkageNotAllowedFlag) ? 0 : 1; }
    void SetAllowLinkage(int allowed) { setStateFlag(LinkageNotAllowedFlag, !allowed); }
    // Elements of files that did not store the linkage flag: typed elements, IO modules and
    // safety relays may be linked, every other element may not.
    void SetLinkageStateForVersionsBelow4();
    // A null class never matches; type <= -1 and access point < -1 match any.
    bool FilterMatch(const CRuntimeClass* runtimeClass, elementDbTypes type, long accessPointId) const;

    // The positions of the element's links in the layout's link list.
    // The index of the new entry.
    int AddLink(CLayoutObjectList::iterator linkPosition);
    // Nothing when the position is not recorded.
    void DeleteLink(CLayoutObjectList::iterator linkPosition);
    // Removes the entry of that index of the element's own list; nothing when out of range.
    void DeleteLinkByLinkPos(int entry);
    int LinkPosExists(CLayoutObjectList::iterator linkPosition) const;
    // Appends the link of every entry to out, and with withContents those of the elements a
    // container holds, at any depth; a link between two of them comes once per end. Gives
    // the number of links in out.
    int GetLinks(const CLayoutObjectList* links, std::vector<CLayoutLink*>& out, int withContents) const;
    const std::vector<CLayoutObjectList::iterator>& GetLinkPositions() const { return m_linkPositions; }
    int GetLinkCount() const { return int(m_linkPositions.size()); }
    // Expires when the element is destroyed, for those that point to it without owning it
    // (alerts); a copy of the element has a token of its own.
    std::weak_ptr<const void> GetLifetimeToken() const { return m_lifetime.Watch(); }

    static int CouldBeSubsystem(elementDbTypes type);
    static int CouldHaveAccesoryList(elementDbTypes type);
    static int CouldBeValidated(elementDbTypes type);

protected:
    // Ids are 32-bit in the archive.
    static void exchangeId(CArchive& ar, long& id);
    void requireKnownKind() const;
    // The element-level texts and flags that CopyInfo takes from any element.
    void copyElementInfo(const CLayoutElement& source, copyFlags flags);
    // The tag of the classes that keep a user code: the id with at least four digits, then
    // "," and the user code when asked and present.
    QString numberedTag(int withUserCode) const;

private:
    // An id of the element's type that no element uses: one the element may take.
    bool isFreeIdOfType(long id, const CIdGenerator* idGenerator) const;
    // Property 7: a rejected id is written back as the current one.
    int changeId(QVariant& value, quint32& changeMask, CIdGenerator* idGenerator);
    // The links whose positions the element holds, in its list's order.
    std::vector<CLayoutLink*> ownLinks() const;
    int collectEndsOfClass(const CLayoutObjectList* links, const CRuntimeClass* runtimeClass,
                          CLayoutObjectList& elements, int clear, bool sources) const;
    void drawTableRow(QPainter* painter, const QFont* labelFont, unsigned format, quint32 background,
                      const QString& label, const QString& value, QRect& row, int keepWidth, int& columnWidth);
    void setStateFlag(quint32 flag, bool set) { m_stateFlags = set ? (m_stateFlags | flag) : (m_stateFlags & ~flag); }

    double m_angle = 0.0;
    long m_id = -1;
    int m_accessPointId = -1;
    quint32 m_stateFlags = 0;
    QString m_description;
    QString m_manufacturerDescription;
    QString m_location;
    QString m_productRef;
    QString m_manufacturer;
    QString m_documentation;
    QString m_certificate;
    // Set by the factory, the archive and the XML reader; 0 until then.
    qint16 m_type = 0;
    std::vector<CLayoutObjectList::iterator> m_linkPositions;
    CLayoutContainer* m_container = nullptr;
    LifetimeToken m_lifetime;
};

constexpr CLayoutElement::copyFlags operator|(CLayoutElement::copyFlags a, CLayoutElement::copyFlags b)
{
    return CLayoutElement::copyFlags(quint32(a) | quint32(b));
}

} // namespace LayoutMatrixSpace

// In the body of every element class: its copy constructors, and the Duplicate that makes
// a new object of the class with the one taking copy flags.
#define QENTAR_DECLARE_LAYOUT_COPIES(cls)                                                          \
public:                                                                                            \
    cls(const cls& source);                                                                        \
    cls(const cls& source, copyFlags flags);                                                       \
    CLayoutElement* Duplicate(copyFlags flags) const override;

// In the class's source file: the plain copy copies as CopyAll would; the copy with flags
// default-constructs and runs the class's DeepCopy chain once, so it has id -1, no
// container and no links.
#define QENTAR_IMPLEMENT_LAYOUT_COPIES(cls)                                                        \
    cls::cls(const cls& source) : cls(source, CopyAll) {}                                          \
    cls::cls(const cls& source, copyFlags flags) : cls() { DeepCopy(source, flags); }              \
    CLayoutElement* cls::Duplicate(copyFlags flags) const { return new (std::nothrow) cls(*this, flags); }

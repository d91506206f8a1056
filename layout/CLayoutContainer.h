#pragma once

#include "layout/CAccesoryList.h"
#include "layout/CLayoutElement.h"

#include <list>
#include <memory>
#include <vector>

namespace LayoutMatrixSpace {

// An element that holds other elements: a cabinet or enclosure. It owns its contents; an
// element it holds has it as container.
class CLayoutContainer : public CLayoutElement, public CAccesoryList
{
    QENTAR_DECLARE_SERIAL(CLayoutContainer)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutContainer)

public:
    using ElementList = std::list<std::unique_ptr<CLayoutElement>>;
    using Position = ElementList::iterator;

    CLayoutContainer();
    CLayoutContainer& operator=(const CLayoutContainer& source);
    ~CLayoutContainer() override;

    using CLayoutElement::DeepCopy;
    int SetXPos(int x) override;
    int SetYPos(int y) override;
    int SetWidth(int width) override;
    int SetHeight(int height) override;
    int ValidatePropertyID(int propertyId, const QVariant* value, int type, CIdGenerator* idGenerator) const override;
    int ChangePropertyID(int propertyId, QVariant* value, int type, quint32& changeMask,
                         CIdGenerator* idGenerator) override;
    // Destroys the contents.
    void Free() override;
    void SetLabelBkColor(quint32 color) override { m_labelColor = color; }
    quint32 GetLabelColor() const override { return m_labelColor; }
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
    virtual int AllowExtractAndInsert() const { return 1; }
    // The slot of the element of that id: the box divided evenly along its longer side.
    virtual QRect GetRectForElement(long id) const;
    virtual void UpdateContainerElementRects();

    // Takes ownership of the element and appends it; the caller sets its container.
    Position Add(CLayoutElement* element);
    // Hands the element back to the caller without destroying it; 0 when it is not held.
    int RemoveElementPos(CLayoutElement* element);
    int GetCount() const { return int(m_elements.size()); }
    bool IsEmpty() const { return m_elements.empty(); }
    std::vector<CLayoutElement*> GetContainedElements() const;

    // The first element of that id, depth first through nested containers; null for a
    // negative id or none.
    CLayoutElement* FindById(long id) const;
    // Empties the list unless append, then adds every element, nested ones included, whose
    // subsystem ids hold sbId; returns the list's count.
    int GetLayoutElementsWithSubsystemRef(long sbId, CLayoutObjectList& list, int append) const;

    int GetLabelOpt() const { return m_labelOption; }
    bool IsEmptyUserCode() const { return m_userCode.isEmpty(); }
    quint32 GetBkColor() const { return m_bkColor; }
    void SetBkColor(quint32 color) { m_bkColor = color; }
    const QFont* GetVertLabelFont() const { return m_vertLabelFont; }
    void SetVertLabelFont(const QFont* font);
    int GetTopLabelHeight() const { return m_topLabelHeight; }
    void SetTopLabelHeight(int height) { m_topLabelHeight = height; }

private:
    int slotCount() const;
    QRect slotRect(int index) const;
    int relaidOut(int result);
    void appendSubsystemElements(long sbId, CLayoutObjectList& list) const;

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

#pragma once

#include "layout/drawing/CElementImage.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutContainer.h"
#include "layout/CValidableElement.h"

#include <QUuid>

namespace LayoutMatrixSpace {

// An embedded safety solution taken from a catalog: a container whose picture stands for
// its contents, which come from the catalog. It can stand for a subsystem of the PL model.
class CLayoutESSElement : public CLayoutContainer, public CIdRefList, public CValidableElement, public CElementImage
{
    QENTAR_DECLARE_SERIAL(CLayoutESSElement)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutESSElement)

public:
    CLayoutESSElement();
    // Also copies the validation record and the picture.
    CLayoutESSElement& operator=(const CLayoutESSElement&) = delete;

    using CLayoutContainer::DeepCopy;
    // After the container's level: catalog GUID and name, validation record and picture.
    void Serialize(CArchive& ar) override;
    // The container's members, then the tests, the catalog, an own picture and the
    // subsystem ids.
    int MapMembersOfClassToXML() override;
    int ReadMembersFromXML(XMLNode* element = nullptr) override;
    int ValidatePropertyID(int propertyId, const QVariant* value, int type, CIdGenerator* idGenerator) const override;
    int ChangePropertyID(int propertyId, QVariant* value, int type, quint32& changeMask,
                         CIdGenerator* idGenerator) override;
    void CopyInfo(const CLayoutElement* source, copyFlags flags) override;
    int CanContainElementsOfClass(const CRuntimeClass* runtimeClass) const override;
    int AllowExtractAndInsert() const override { return 0; }
    CIdRefList* GetSBRefs() override { return this; }
    const CIdRefList* GetSBRefs() const override { return this; }

    // The solution's picture, or an outline with curved corners without one; its label strip.
    void Draw(QPainter* painter) override;
    // As Draw with the grey picture.
    void DrawGrayscale(QPainter* painter) override;

    // The subsystem id list is not copied.
    virtual void DeepCopy(const CLayoutESSElement& source, copyFlags flags);

    const QUuid& GetCatalogGUID() const { return m_catalogGuid; }
    void SetCatalogGUID(const QUuid& guid) { m_catalogGuid = guid; }
    const QString& GetSourceCatalogName() const { return m_sourceCatalogName; }
    void SetSourceCatalogName(const QString& name) { m_sourceCatalogName = name; }
    // The box, and the picture in it above the label strip.
    void SetRect(const QRect& rect) override;
    const QRect& GetPictureRect() const { return m_pictureRect; }

protected:
    // The picture upright in the picture rectangle, or the outline without picture; then the
    // label strip in black.
    void DrawUsingImage(QPainter* painter, const QImage* picture);

private:
    QUuid m_catalogGuid;
    QString m_sourceCatalogName;
    QRect m_pictureRect;
    // The own picture while the XML form is written or read: the picture part takes it
    // whole, with its icon and grey version.
    QImage m_xmlPicture;
};

} // namespace LayoutMatrixSpace

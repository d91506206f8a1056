#pragma once

#include "layout/CLayoutElement.h"

#include <memory>

class CPicture;

namespace LayoutMatrixSpace {

// A pictogram placed on the layout: a warning or information sign, a framed filled box with
// its picture inside. It is never linked and its tag is always "PIC".
class CLayoutPictogram : public CLayoutElement
{
    QENTAR_DECLARE_SERIAL(CLayoutPictogram)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutPictogram)

public:
    CLayoutPictogram();
    CLayoutPictogram& operator=(const CLayoutPictogram&) = delete;
    ~CLayoutPictogram() override;

    using CLayoutElement::DeepCopy;
    // After the element's level: fill and border colours, then the picture when there is one.
    void Serialize(CArchive& ar) override;
    // Property 18 is the picture file.
    int ValidatePropertyID(int propertyId, const QVariant* value, int type, CIdGenerator* idGenerator) const override;
    int ChangePropertyID(int propertyId, QVariant* value, int type, quint32& changeMask,
                         CIdGenerator* idGenerator) override;
    // Also releases the picture.
    void Free() override;
    // The box filled and framed, the picture upright inside it, 5 units in from each edge.
    void Draw(QPainter* painter) override;
    void GetTagId(QString& tag) const override;
    // A pictogram source also gives its picture, whatever the flags.
    void CopyInfo(const CLayoutElement* source, copyFlags flags) override;

    // Colours and picture are copied whatever the flags.
    virtual void DeepCopy(const CLayoutPictogram& source, copyFlags flags);
    // Takes a picture that holds an image; anything else leaves the pictogram as it was.
    virtual void SetPicture(std::unique_ptr<CPicture> picture);

    // The picture of the file; non-zero when it could be read, else the pictogram has none.
    int SetPicture(const QString& path);
    const CPicture* GetPicture() const { return m_picture.get(); }
    quint32 GetBorderColor() const { return m_borderColor; }
    void SetBorderColor(quint32 color) { m_borderColor = color; }
    quint32 GetFillColor() const { return m_fillColor; }
    void SetFillColor(quint32 color) { m_fillColor = color; }

private:
    void copyPictureOf(const CLayoutPictogram& source);

    std::unique_ptr<CPicture> m_picture;
    quint32 m_borderColor = 0x000000;
    quint32 m_fillColor = 0xFFFFFF;
};

} // namespace LayoutMatrixSpace

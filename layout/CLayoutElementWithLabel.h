#pragma once

#include "layout/drawing/CElementImage.h"
#include "layout/CLayoutElement.h"
#include "layout/drawing/DevicePixelCache.h"
#include "layout/drawing/UprightTextLayout.h"

namespace LayoutMatrixSpace {

// An element drawn as a picture with a label beneath. It has no run-time class of its
// own: it answers as a CLayoutElement.
class CLayoutElementWithLabel : public CLayoutElement, public CElementImage
{
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutElementWithLabel)

public:
    CLayoutElementWithLabel();
    CLayoutElementWithLabel& operator=(const CLayoutElementWithLabel&) = delete;
    ~CLayoutElementWithLabel() override;

    using CLayoutElement::DeepCopy;
    // No level of its own: the element's, and the picture's that derived levels call.
    using CLayoutElement::Serialize;
    using CElementImage::Serialize;
    void SetLabelBkColor(quint32 color) override { m_labelColor = color; }
    quint32 GetLabelColor() const override { return m_labelColor; }
    // The picture and the label strip are split again for the new font.
    void SetLabelFont(const QFont* font) override;
    const QFont* GetLabelFont() const override { return m_labelFont; }
    void SetLabelOpt(int option) override { m_labelOption = option; }
    void CopyInfo(const CLayoutElement* source, copyFlags flags) override;
    QString GetUserCode() const override { return m_userCode; }
    void SetUserCode(const QString& userCode) override { m_userCode = userCode; }
    int ValidatePropertyID(int propertyId, const QVariant* value, int type, CIdGenerator* idGenerator) const override;
    int ChangePropertyID(int propertyId, QVariant* value, int type, quint32& changeMask,
                         CIdGenerator* idGenerator) override;
    // The box, and the picture in it above the label strip.
    void SetRect(const QRect& rect) override;
    // The picture upright, or turned by the element's angle about its centre (cut at the picture
    // rectangle), the beam-barrier symbol for upright light curtains, a black box without
    // picture; then the label, never turned, its text black or white for the label colour.
    void Draw(QPainter* painter) override;
    // The grey picture upright whatever the angle, the grey symbol for light curtains, a black
    // box without grey picture; the label's text black.
    void DrawGrayscale(QPainter* painter) override;

    virtual void DeepCopy(const CLayoutElementWithLabel& source, copyFlags flags);
    virtual int GetLabelOpt() const { return m_labelOption; }
    // The picture; with a label font the box grows below it by the label strip.
    virtual void SetPictureRect(const QRect& rect);

    // The label strip under the picture with the text chosen by the label option; centred, the
    // strip under a picture whose centre is the painter's origin. Nothing without a label font.
    virtual void DrawLabel(QPainter* painter, quint32 textColor, int centred);
    // The element shown in another rectangle (lists, reports): the label strip at the foot, one
    // unit higher than the element's, and the picture opaque above it, as large as fits keeping
    // its proportions, when the strip leaves room for it. The element keeps its geometry.
    virtual void DrawOnRect(QPainter* painter, const QRect& target) const;

    // The box's width and the label strip's height; none without a label font.
    QSize GetLabelSize() const;
    const QRect& GetPictureRect() const { return m_pictureRect; }
    bool IsEmptyUserCode() const { return m_userCode.isEmpty(); }

    // Light curtains: drawn as the beam-barrier symbol unless their picture is turned.
    static constexpr elementDbTypes BeamBarrierType = 2;

protected:
    // The label's text by the label option: the user code for option 1, else the tag.
    QString LabelText() const;
    // The label strip (centred as DrawLabel says) with that text on the label colour.
    void drawLabelStrip(QPainter* painter, const QString& text, quint32 textColor, int centred) const;
    // With CopyImage, the picture of a source that has one.
    void copyPictureInfo(const CLayoutElement* source, copyFlags flags);
    // The picture part of a derived level: stored with its own version 1, read with the
    // level's schema as its version.
    void SerializePicture(CArchive& ar, quint32 levelSchema);

    // Stored by the levels of the derived classes: this class has no level of its own.
    int m_labelOption = 0;
    const QFont* m_labelFont = nullptr;
    // The classes derived from this one set white; 0 until then.
    quint32 m_labelColor = 0;
    QRect m_pictureRect;
    QString m_userCode;

private:
    void drawTurnedPicture(QPainter* painter, const QImage& picture) const;

    // The label strip's text as last laid out.
    mutable UprightTextLayout m_labelLayout;
    // The label strip as it was last drawn on a picture.
    mutable DevicePixelCache m_labelPixels;
    // The element's picture as it was last drawn on a picture.
    DevicePixelCache m_picturePixels;
};

} // namespace LayoutMatrixSpace

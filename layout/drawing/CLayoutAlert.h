#pragma once

#include <QImage>
#include <QRect>
#include <QtGlobal>

#include <memory>

class QPainter;

namespace LayoutMatrixSpace {

class CLayoutElement;

// The state disc of one element: a coloured disc in a black ring at a corner of the
// element, optionally with an icon over its picture. The alert watches the element's
// lifetime and never reaches an element that has been destroyed.
class CLayoutAlert
{
public:
    // Status 3, no element.
    CLayoutAlert();
    // A null icon is no icon.
    CLayoutAlert(CLayoutElement* element, quint8 status, const QImage& icon);
    CLayoutAlert(const CLayoutAlert& source) = default;
    CLayoutAlert& operator=(const CLayoutAlert& source) = default;
    virtual ~CLayoutAlert() = default;

    // The disc in the colour (0x00BBGGRR), and with withIcon the icon over the element;
    // nothing without painter or element.
    virtual void Draw(QPainter* painter, quint32 color, bool withIcon) const;
    // A null icon leaves the current one.
    virtual void SetIcon(const QImage& icon);

    void SetStatus(quint8 status) { m_status = status; }
    quint8 GetStatus() const { return m_status; }
    // True while the alert was made for a layout element that still exists.
    bool IsValid() const { return m_valid && !m_elementAlive.expired(); }
    // The square of the disc, as high as the element's label strip: at the upper left of a
    // typed element outside containers and of every safety relay, IO module and PLC, at the
    // lower right of an embedded solution outside containers; 9 units at the upper left of
    // anything else. Empty without element.
    QRect CalculateRectForAlert() const;

protected:
    // Over the element's picture for a typed element, over its box otherwise.
    virtual void DrawIcon(QPainter* painter) const;

private:
    // The element while it exists, else null.
    const CLayoutElement* liveElement() const { return IsValid() ? m_element : nullptr; }

    quint8 m_status = 3;
    bool m_valid = false;
    CLayoutElement* m_element = nullptr;
    // Expires with the element: m_element is read only while it has not.
    std::weak_ptr<const void> m_elementAlive;
    QImage m_icon;
};

} // namespace LayoutMatrixSpace

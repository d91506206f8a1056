#pragma once

#include "layout/CLayoutTypedElement.h"

namespace LayoutMatrixSpace {

// A bridge: one link passed on in series.
class CLayoutBridge : public CLayoutTypedElement
{
    QENTAR_DECLARE_SERIAL(CLayoutBridge)
    QENTAR_DECLARE_LAYOUT_COPIES(CLayoutBridge)

public:
    CLayoutBridge();
    CLayoutBridge& operator=(const CLayoutBridge&) = delete;

    // Only the tag of the bridge's level follows the typed element's, for either kind of bridge.
    void Serialize(CArchive& ar) override;
    // The element's descriptive data and, with CopyImage, the picture; nothing of the typed level.
    void CopyInfo(const CLayoutElement* source, copyFlags flags) override;
    // Inputs, resets, outputs and safety relays, whatever the bridge's linkage flag says.
    int CanBeLinkedTo(const CLayoutElement* target) const override;
    quint32 GetMaxInputs() const override { return 1; }
    quint32 GetmaxOutputs() const override { return 1; }

    // The bridge's links coming from an input or a reset element; 0 without the link list.
    virtual quint32 GetUsedInputs(const CLayoutObjectList* links) const;
    // Its links, from an attached source, to an input or an output; 0 without the link list.
    virtual quint32 GetUsedOutputs(const CLayoutObjectList* links) const;

    using CLayoutTypedElement::IsFullyConnected;
    // 1 when the bridge has as many links as inputs and outputs, whatever their directions.
    int IsFullyConnected() const;
    using CLayoutTypedElement::DrawLabel;
    // The label strip with the id of four digits at least, whatever the label option.
    void DrawLabel(QPainter* painter, quint32 textColor);
};

} // namespace LayoutMatrixSpace

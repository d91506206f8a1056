#pragma once

#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"

#include <QVariant>

namespace RisksAssessmentSpace {

// The value of one dialog control that a norm calculator keeps, with the control's kind.
class ctrlValueItem : public CObject
{
    QENTAR_DECLARE_SERIAL(ctrlValueItem)

public:
    enum ControlKind : int {
        UnknownControl = -1,
        ButtonControl = 0,
        EditControl = 1,
        ListBoxControl = 2,
        ComboBoxControl = 3,
        IPAddressControl = 5,
    };

    ctrlValueItem() = default;
    ctrlValueItem(const QVariant& value, int kind) : m_value(value), m_kind(kind) {}

    const QVariant& GetValue() const { return m_value; }
    int GetKind() const { return m_kind; }

    // Class record, kind, then the value's variant form (VariantArchiveForm).
    void Serialize(CArchive& ar) override;

private:
    QVariant m_value;
    int m_kind = UnknownControl;
};

} // namespace RisksAssessmentSpace

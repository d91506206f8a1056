#pragma once

#include <QList>
#include <QtGlobal>

namespace RisksAssessmentSpace {

// The controls of a calculator dialog as its saved values reach them, by control id: what kind
// of control an id names, and the items of its combo box or check list. The dialogs implement
// it over their widgets, so that the values stay free of any widget.
class IValueControls
{
public:
    virtual ~IValueControls() = default;

    // Whether the dialog window still exists.
    virtual bool IsAlive() const = 0;
    // The class the control of the id has, as ctrlValueItem names the kinds ("Button", "Edit",
    // "ListBox", "ComboBox"); empty when the dialog has no such control, another name for a
    // control that keeps no value.
    virtual QString ControlClass(quint32 controlId) const = 0;
    // The item data of a combo box's or list's items, in list order; empty for no items or
    // another control.
    virtual QList<qint64> ItemData(quint32 controlId) const = 0;
    // Selects a combo box's item by its position; false when it could not.
    virtual bool SelectItem(quint32 controlId, int index) = 0;
    // Ticks a check list's item by its position; other items keep their state.
    virtual void CheckItem(quint32 controlId, int index) = 0;
};

} // namespace RisksAssessmentSpace

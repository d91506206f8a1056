#pragma once

#include "riskdata/IValueControls.h"

#include <QPointer>
#include <QWidget>

namespace NormativeDialogs {

// A calculator dialog's controls, found by their ids as object names, as its saved values
// reach them. Buttons, line and text edits, lists and combo boxes keep values.
class CDialogValueControls : public RisksAssessmentSpace::IValueControls
{
public:
    explicit CDialogValueControls(QWidget* dialog) : m_dialog(dialog) {}

    bool IsAlive() const override { return !m_dialog.isNull(); }
    QString ControlClass(quint32 controlId) const override;
    QList<qint64> ItemData(quint32 controlId) const override;
    bool SelectItem(quint32 controlId, int index) override;
    void CheckItem(quint32 controlId, int index) override;

    // The dialog's control of the id; null when it has none.
    QWidget* Control(quint32 controlId) const;

private:
    QPointer<QWidget> m_dialog;
};

} // namespace NormativeDialogs

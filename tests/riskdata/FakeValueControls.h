#pragma once

#include "riskdata/IValueControls.h"

#include <QString>

#include <map>

// A dialog's controls as plain records: each id has a class name, item data and, for a combo
// box, the selected position and, for a check list, the ticks.
struct FakeValueControls : RisksAssessmentSpace::IValueControls
{
    struct Control
    {
        QString className;
        QList<qint64> data;
        int selected = -1;
        QList<bool> checked;
    };
    std::map<quint32, Control> controls;
    bool alive = true;

    Control& add(quint32 id, const QString& className, const QList<qint64>& data = {})
    {
        Control& control = controls[id];
        control.className = className;
        control.data = data;
        control.checked = QList<bool>(data.size(), false);
        return control;
    }
    bool IsAlive() const override { return alive; }
    QString ControlClass(quint32 id) const override
    {
        const auto it = controls.find(id);
        return it == controls.end() ? QString() : it->second.className;
    }
    QList<qint64> ItemData(quint32 id) const override
    {
        const auto it = controls.find(id);
        return it == controls.end() ? QList<qint64>() : it->second.data;
    }
    bool SelectItem(quint32 id, int index) override
    {
        const auto it = controls.find(id);
        if (it == controls.end() || index < 0 || index >= it->second.data.size())
            return false;
        it->second.selected = index;
        return true;
    }
    void CheckItem(quint32 id, int index) override
    {
        const auto it = controls.find(id);
        if (it != controls.end() && index >= 0 && index < it->second.checked.size())
            it->second.checked[index] = true;
    }
};

#pragma once

#include "modules/reqmatrix/dialogs/ElementEditValues.h"

#include <QDialog>
#include <QString>

class CMovrekDoc;
namespace LayoutMatrixSpace {
class CLayoutIOModule;
}

// The editor of an IO module: identifier, PLC, module, slot, numbers of inputs and outputs and
// its general data. It writes the PLC and the numbers into the module itself; the rest goes
// back through the getters after OK.
class CEditIOModuleDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CEditIOModuleDlg(QWidget* parent = nullptr);
    ~CEditIOModuleDlg() override;

    void SetDocument(CMovrekDoc* document);
    void SetIOModule(LayoutMatrixSpace::CLayoutIOModule* module);
    void SetIdEditable(bool editable);

    // Valid after OK.
    const ElementEditValues& Values() const { return m_values; }
    ElementEditValues& Values() { return m_values; }
    int Slot() const { return m_slot; }
    void SetSlot(int slot) { m_slot = slot; }
    const QString& Module() const { return m_module; }
    void SetModule(const QString& module) { m_module = module; }

private:
    ElementEditValues m_values;
    int m_slot = 0;
    QString m_module;
};

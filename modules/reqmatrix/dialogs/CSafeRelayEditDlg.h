#pragma once

#include "layout/CParamData.h"
#include "layout/PLCCfgParams.h"
#include "modules/reqmatrix/dialogs/ElementEditValues.h"

#include <QDialog>

namespace LayoutMatrixSpace {
class CLayoutSafetyRelay;
}

namespace LayoutMatrixUI {

// The editor of a safety relay: its general data, its parameter tables with their values,
// its connected elements and the safety functions it triggers. The caller fills the maps and
// value lists before it runs and reads them, with the rest, after OK.
class CSafeRelayEditDlg : public QDialog
{
    Q_OBJECT
public:
    using ParamMap = LayoutMatrixSpace::CParamData::ParamMap;

    explicit CSafeRelayEditDlg(QWidget* parent = nullptr);
    ~CSafeRelayEditDlg() override;

    void SetRelay(LayoutMatrixSpace::CLayoutSafetyRelay* relay);

    ParamMap& InputMap() { return m_inputs; }
    ParamMap& OutputMap() { return m_outputs; }
    LayoutMatrixSpace::PLCCfgParams& InputValues() { return m_inputValues; }
    LayoutMatrixSpace::PLCCfgParams& OutputValues() { return m_outputValues; }

    // Valid after OK.
    const ElementEditValues& Values() const { return m_values; }
    ElementEditValues& Values() { return m_values; }

private:
    ElementEditValues m_values;
    ParamMap m_inputs;
    ParamMap m_outputs;
    LayoutMatrixSpace::PLCCfgParams m_inputValues;
    LayoutMatrixSpace::PLCCfgParams m_outputValues;
};

} // namespace LayoutMatrixUI

#pragma once

#include "layout/CParamData.h"
#include "layout/PLCCfgParams.h"
#include "modules/reqmatrix/dialogs/CParamElementEditDlg.h"

namespace LayoutMatrixSpace {
class CLayoutSafetyRelay;
}

namespace LayoutMatrixUI {

// The editor of a safety relay: its general data, its parameter tables with their values,
// its connected elements and the safety functions it triggers. The caller fills the maps and
// value lists before it runs and reads them, with the rest, after OK.
class CSafeRelayEditDlg : public CParamElementEditDlg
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

    // ---- commands
    // The relay's links into it (0) or out of it (1), in the connection list.
    void OnConnectedElements(int linkOption);
    // The relay's safety function table; a changed table is taken and closes the editor as OK.
    void OnTriggeredFunctions();

protected:
    void TranslateOwnControls() override;
    bool IsOwnKind(const LayoutMatrixSpace::CLayoutObject& object) const override;
    void LoadOwnFields() override;

private:
    // Whether inputs or outputs of the relay are linked to it, directly or through relays.
    bool HasLinkedIOs(CMovrekDoc& document) const;

    LayoutMatrixSpace::CLayoutSafetyRelay* m_relay = nullptr;
    ParamMap m_inputs;
    ParamMap m_outputs;
    LayoutMatrixSpace::PLCCfgParams m_inputValues;
    LayoutMatrixSpace::PLCCfgParams m_outputValues;
    QPushButton* m_triggeredFunctions;
};

} // namespace LayoutMatrixUI

#pragma once

#include "layout/CParamData.h"
#include "modules/reqmatrix/dialogs/CParamElementEditDlg.h"

#include <vector>


namespace LayoutMatrixSpace {
class CLayoutPLC;
}

namespace LayoutMatrixUI {

class CPLCConDlg;

// The editor of a PLC: its general data, call and scan cycle times, its input and output
// parameter tables (edited in the caller's two maps), its connected elements and the
// parameter mapping tool. The rest goes back through the getters after OK.
class CPLCEditDlg : public CParamElementEditDlg
{
    Q_OBJECT
public:
    using ParamMap = LayoutMatrixSpace::CParamData::ParamMap;

    explicit CPLCEditDlg(QWidget* parent = nullptr);
    ~CPLCEditDlg() override;

    void SetPLC(LayoutMatrixSpace::CLayoutPLC* plc);
    // The working copies of the PLC's input and output parameters, edited in place.
    void SetParamMaps(ParamMap* inputs, ParamMap* outputs);

    // Valid after OK (the general data: Values()).
    quint32 CallTime() const { return m_callTime; }
    void SetCallTime(quint32 milliseconds) { m_callTime = milliseconds; }
    quint32 MaxScanCycleTime() const { return m_maxScanCycleTime; }
    void SetMaxScanCycleTime(quint32 milliseconds) { m_maxScanCycleTime = milliseconds; }
    // The numbers of deleted parameters that the PLC itself has.
    const std::vector<quint32>& DeletedInputs() const { return Tables().Deleted(CManufacturerParamTables::Inputs); }
    std::vector<quint32>& DeletedInputs() { return Tables().Deleted(CManufacturerParamTables::Inputs); }
    const std::vector<quint32>& DeletedOutputs() const { return Tables().Deleted(CManufacturerParamTables::Outputs); }
    std::vector<quint32>& DeletedOutputs() { return Tables().Deleted(CManufacturerParamTables::Outputs); }
    // 1 once the parameters were replaced from the PLC database.
    int Replaced() const { return Tables().Replaced(); }
    void SetReplaced(int replaced) { Tables().SetReplaced(replaced); }

    // ---- commands
    // The PLC's connections in the connection list of the classes it was given.
    void OnConnectedElements(CPLCConDlg& connection);
    // The mapping tool's template assigned to the PLC's elements; closes as OK when it was.
    void OnParameterMapping();

protected:
    void TranslateOwnControls() override;
    bool IsOwnKind(const LayoutMatrixSpace::CLayoutObject& object) const override;
    void LoadOwnFields() override;
    bool ReadOwnFields() override;

private:
    LayoutMatrixSpace::CLayoutPLC* m_plc = nullptr;
    ParamMap* m_inputs = nullptr;
    ParamMap* m_outputs = nullptr;
    quint32 m_callTime = 0;
    quint32 m_maxScanCycleTime = 0;
    QLineEdit* m_callTimeEdit;
    QLineEdit* m_scanCycleEdit;
    QLabel* m_callTimeLabel;
    QLabel* m_scanCycleLabel;
};

} // namespace LayoutMatrixUI

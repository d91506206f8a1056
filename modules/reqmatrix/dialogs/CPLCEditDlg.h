#pragma once

#include "layout/CParamData.h"
#include "modules/reqmatrix/dialogs/ElementEditValues.h"

#include <QDialog>

#include <vector>

namespace LayoutMatrixSpace {
class CLayoutPLC;
}

namespace LayoutMatrixUI {

// The editor of a PLC: its general data, call and scan cycle times, its input and output
// parameter tables (edited in the caller's two maps), its connected elements and the
// parameter mapping tool. The rest goes back through the getters after OK.
class CPLCEditDlg : public QDialog
{
    Q_OBJECT
public:
    using ParamMap = LayoutMatrixSpace::CParamData::ParamMap;

    explicit CPLCEditDlg(QWidget* parent = nullptr);
    ~CPLCEditDlg() override;

    void SetPLC(LayoutMatrixSpace::CLayoutPLC* plc);
    // The working copies of the PLC's input and output parameters, edited in place.
    void SetParamMaps(ParamMap* inputs, ParamMap* outputs);

    // Valid after OK.
    const ElementEditValues& Values() const { return m_values; }
    ElementEditValues& Values() { return m_values; }
    quint32 CallTime() const { return m_callTime; }
    void SetCallTime(quint32 milliseconds) { m_callTime = milliseconds; }
    quint32 MaxScanCycleTime() const { return m_maxScanCycleTime; }
    void SetMaxScanCycleTime(quint32 milliseconds) { m_maxScanCycleTime = milliseconds; }
    // The numbers of deleted parameters that the PLC itself has.
    const std::vector<quint32>& DeletedInputs() const { return m_deletedInputs; }
    std::vector<quint32>& DeletedInputs() { return m_deletedInputs; }
    const std::vector<quint32>& DeletedOutputs() const { return m_deletedOutputs; }
    std::vector<quint32>& DeletedOutputs() { return m_deletedOutputs; }
    // 1 once the parameters were replaced from the PLC database.
    int Replaced() const { return m_replaced; }
    void SetReplaced(int replaced) { m_replaced = replaced; }

private:
    ElementEditValues m_values;
    ParamMap* m_inputs = nullptr;
    ParamMap* m_outputs = nullptr;
    quint32 m_callTime = 0;
    quint32 m_maxScanCycleTime = 0;
    std::vector<quint32> m_deletedInputs;
    std::vector<quint32> m_deletedOutputs;
    int m_replaced = 0;
};

} // namespace LayoutMatrixUI

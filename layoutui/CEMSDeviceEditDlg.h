#pragma once

#include "layoutui/CDeviceEditDlgBase.h"

class QComboBox;
class QLabel;

namespace CustomUICtrls {
class CListCtrlExMultiLine;
}
namespace LayoutMatrixSpace {
class CLayoutEMSElement;
}

namespace LayoutMatrixUI {

// The editor of an electromechanical safety device on the layout: besides the shared device
// data it lists the subsystems the device references and, for the chosen one, the contained
// elements that stand in its first and second channel, and opens the editors of those
// elements, of the subsystem and of the device's validation tests. No element enters or
// leaves a channel here.
class CEMSDeviceEditDlg : public CDeviceEditDlgBase
{
    Q_OBJECT
public:
    enum ControlId {
        IDD = 465,
        IDC_STATICCHANNEL1 = 1018,
        IDC_STATICCHANNEL2 = 1019,
        IDC_CHANNEL1 = 2027,
        IDC_CHANNEL2 = 2028,
        IDC_SUBSYSTEMS = 2053,
        IDC_STATICSUBSYSTEMS = 2054,
        IDC_EDITSUBSYSTEM = 2101,
        IDC_VALIDATIONS = 1112,
    };
    enum Column { MatrixCode = 0, Type, FunctionalDescription, Description };

    CEMSDeviceEditDlg(CMovrekDoc* document, LayoutMatrixSpace::CLayoutEMSElement* device, QWidget* parent = nullptr);
    ~CEMSDeviceEditDlg() override;

    bool OnInitDialog() override;

    // ---- commands
    // The rows of the channel's list (1 or 2) filled anew from the chosen subsystem; a chosen
    // subsystem gone from the model loses its reference and entry, and the next one is shown.
    int RefreshChannelList(int channel);
    void OnSubsystemChosen();
    void OnEditSubsystem();
    // The device takes the tests confirmed in the validations dialog; the editor stays open.
    void OnValidationTests();
    void OnChannelRowClicked(int channel, int row);
    void OnChannelRowDoubleClicked(int channel, int row);

    // ---- controls
    QComboBox* SubsystemCombo() const { return m_subsystems; }
    CustomUICtrls::CListCtrlExMultiLine* ChannelList(int channel) const;
    CustomUICtrls::CMFCButtonEx* EditSubsystemButton() const { return m_editSubsystem; }

protected:
    void WebPictureSet() override;

private:
    void TranslateStaticCtrls();
    void PrepareListHeaders();
    void FillSubsystems();
    void RefreshChannels();
    LayoutMatrixSpace::CLayoutElement* ElementOfRow(int channel, int row) const;
    long SelectedSubsystem() const;

    QLabel* m_channelLabels[2];
    QLabel* m_subsystemsLabel;
    QComboBox* m_subsystems;
    CustomUICtrls::CListCtrlExMultiLine* m_channels[2];
    CustomUICtrls::CMFCButtonEx* m_editSubsystem;
    CustomUICtrls::CMFCButtonEx* m_validations;
};

} // namespace LayoutMatrixUI

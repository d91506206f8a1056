#pragma once

#include "controls/CDialogExPos.h"
#include "productdb/UDMCopyOptionsFlags.h"
#include "productdb/manager/UDMVDMADialogParts.h"

#include <QString>

#include <set>

class QComboBox;
class QLabel;

namespace CustomUICtrls {
class CMFCButtonEx;
class CMultiLineCheckListBox;
} // namespace CustomUICtrls

namespace UniversalDbUI {

// "VDMA Import": the loaded component library to fill the product database from, which of its
// device groups, and which product information (UniversalDb::UDMCopyOptionsFlags) the devices
// give. The library and the options accepted last are offered first at the next opening.
class CUDMVDMAPickerDlg : public CDialogExPos
{
    Q_OBJECT
public:
    enum ControlId {
        IDD = 531,
        IDC_OK = 1,
        IDC_CANCEL = 2,
        IDC_COPYOPTIONS = 1227,
        IDC_COPYLABEL = 1948,
        IDC_LIBRARIES = 2038,
        IDC_LIBRARYLABEL = 2042,
        IDC_GROUPS = 2093,
        IDC_GROUPSLABEL = 2094,
    };
    // Every option the picker knows.
    static constexpr unsigned AllOptions = UniversalDb::CopyReference | UniversalDb::CopyManufacturer
                                           | UniversalDb::CopyDescription | UniversalDb::CopyDocumentation
                                           | UniversalDb::CopyImage | UniversalDb::CopyPLData;

    // Offers the options of the mask.
    explicit CUDMVDMAPickerDlg(unsigned offeredOptions, QWidget* parent = nullptr);

    // MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();
    // The choices as at the start of a run.
    static void ForgetChoices();

    static unsigned GetCopyOptions() { return s_copyOptions; }
    // Meaningful after OK; null when no library was chosen.
    const vdml::CVDMALib* GetSelectedLibrary() const { return m_selectedLibrary; }
    // The keys of the ticked groups; empty for every group.
    const std::set<QString>& GetSelectedGroups() const { return m_selectedGroups; }

    void OnSelChangeLibrary();
    void OnCheckChange();
    void OnBnClickedOk();

private:
    void BuildLayout();
    int PopulateCopyOptions();
    int PopulateLibraries();
    const vdml::CVDMALib* GetLibraryOnCombo();

    unsigned m_offeredOptions;
    const vdml::CVDMALib* m_selectedLibrary = nullptr;
    CustomUICtrls::CMFCButtonEx* m_btnOK = nullptr;
    VDMALibraryInformation m_libraries;
    QComboBox* m_comboLibrary = nullptr;
    std::set<QString> m_selectedGroups;
    CustomUICtrls::CMultiLineCheckListBox* m_listCopyOptions = nullptr;
    CustomUICtrls::CMFCButtonEx* m_btnCancel = nullptr;
    CustomUICtrls::CMultiLineCheckListBox* m_listGroups = nullptr;

    static unsigned s_copyOptions;
    static int s_lastLibraryIndex;
};

} // namespace UniversalDbUI

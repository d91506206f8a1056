#pragma once

#include "controls/CDialogExPos.h"
#include "layout/CLayoutElement.h"

namespace CustomUICtrls {
class CMFCButtonEx;
class CMultiLineCheckListBox;
} // namespace CustomUICtrls

namespace LayoutMatrixUI {

// Which kinds of an element's data a copy onto another element of its type takes. The choice
// is one for the whole run: each opening offers it as it was left. The five gated kinds are
// offered only when the caller enables them, so a kind the source lacks is never ticked.
class CElCopyFilterDlg : public CDialogExPos
{
    Q_OBJECT
public:
    enum ControlId { IDD = 1139, IDC_OPTIONLIST = 1139, IDC_OK = 1 };
    // Manufacturer and reference, validation and PLC configuration, links, PL diagram data,
    // accessories and image.
    static constexpr quint32 InitialCopyFlags = 0xD0F;

    explicit CElCopyFilterDlg(QWidget* parent = nullptr);

    void EnableLinksCopy(bool enable) { m_linksEnabled = enable; }
    void EnablePLCopy(bool enable) { m_plEnabled = enable; }
    void EnableSFRefCopy(bool enable) { m_sfRefEnabled = enable; }
    void EnableAccesories(bool enable) { m_accessoriesEnabled = enable; }
    void EnableImageCopy(bool enable) { m_imageEnabled = enable; }

    // Fills the list from the choice and the switches; DoModal does it before showing.
    void OnInitDialog();
    // MsgBox::IDOK or MsgBox::IDCANCEL (Escape, the close box).
    int DoModal();
    // The choice of the last OK of any instance, whatever ended the last dialog.
    static LayoutMatrixSpace::CLayoutElement::copyFlags GetCopyFlags();
    // The plug-in modules preset the choice.
    static void SetCopyFlags(quint32 flags) { s_flags = flags; }

private:
    bool isOffered(quint32 gate) const;
    void OnBnClickedOk();

    bool m_linksEnabled = true;
    bool m_plEnabled = false;
    bool m_sfRefEnabled = false;
    bool m_accessoriesEnabled = false;
    bool m_imageEnabled = false;
    CustomUICtrls::CMultiLineCheckListBox* m_options;
    CustomUICtrls::CMFCButtonEx* m_ok;

    static quint32 s_flags;
};

} // namespace LayoutMatrixUI

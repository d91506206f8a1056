#pragma once

#include <QPushButton>

class QBoxLayout;
class QDialog;
namespace CustomUICtrls {
class CMFCButtonEx;
}

namespace PLDiagram {

// The row of OK (1), Cancel (2) and, for wizard steps, Back (3016) at the foot of the module's
// small dialogs: the template's texts unless the language database has MOVREK_UI's
// OK_BUTTON, CANCEL_BUTTON and PREV_BUTTON, with the module's pictures 228, 229 and 231.
class ModuleDialogButtons
{
public:
    enum Options { Plain = 0, WithBack = 1, PicturesOnlyWithText = 2 };
    static constexpr int OkPicture = 228;
    static constexpr int CancelPicture = 229;
    static constexpr int BackPicture = 231;

    // OK accepts and Cancel rejects the dialog; Back is left for the dialog to connect.
    ModuleDialogButtons(QDialog* dialog, QBoxLayout* layout, int options = Plain);

    CustomUICtrls::CMFCButtonEx* ok() const { return m_ok; }
    CustomUICtrls::CMFCButtonEx* cancel() const { return m_cancel; }
    CustomUICtrls::CMFCButtonEx* back() const { return m_back; }

private:
    CustomUICtrls::CMFCButtonEx* m_ok = nullptr;
    CustomUICtrls::CMFCButtonEx* m_cancel = nullptr;
    CustomUICtrls::CMFCButtonEx* m_back = nullptr;
};

} // namespace PLDiagram

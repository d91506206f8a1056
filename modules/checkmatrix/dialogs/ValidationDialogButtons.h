#pragma once

class QHBoxLayout;
namespace CustomUICtrls {
class CMFCButtonEx;
}

// The OK and Cancel buttons of the validation dialogs: the module's pictures, their own texts
// until the language database has one, and a row that keeps them at the right.
QHBoxLayout* ValidationDialogButtons(CustomUICtrls::CMFCButtonEx* ok, CustomUICtrls::CMFCButtonEx* cancel);
void TranslateValidationDialogButtons(CustomUICtrls::CMFCButtonEx* ok, CustomUICtrls::CMFCButtonEx* cancel);

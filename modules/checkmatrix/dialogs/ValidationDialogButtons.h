#pragma once

class QHBoxLayout;
class QPushButton;

// The OK and Cancel buttons of the validation dialogs: the module's pictures, their own texts
// until the language database has one, OK the default, and a row that keeps them at the right.
QHBoxLayout* ValidationDialogButtons(QPushButton* ok, QPushButton* cancel);
void TranslateValidationDialogButtons(QPushButton* ok, QPushButton* cancel);

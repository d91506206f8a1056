#pragma once

class QWidget;

// The Edit menu's undo and clipboard commands on the text box that has the focus: a line
// edit, a text edit, a plain text edit, or the line edit of a spin box or of an editable
// combo box.
class CEditCommands
{
public:
    static constexpr int Undo = 57643;
    static constexpr int Cut = 57635;
    static constexpr int Copy = 57634;
    static constexpr int Paste = 57637;

    static bool IsEditCommand(int command);
    // The text box the focused widget edits with; null when it edits none.
    static QWidget* TextBox(QWidget* focus);
    // Whether the text box can run the command now.
    static bool CanRun(QWidget* textBox, int command);
    // Runs the command when the text box can; false when it cannot.
    static bool Run(QWidget* textBox, int command);
};

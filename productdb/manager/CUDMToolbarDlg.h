#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QToolBar;
class QVBoxLayout;

namespace UniversalDbUI {

// The base of the product database manager's pages and of its two browsers: a dialog with one
// tool bar at its top, built from the one shared command list, from which each dialog drops the
// commands it does not offer. The buttons are enabled by the dialog's own rule whenever the
// program goes idle.
class CUDMToolbarDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ToolBarId = 655;
    static constexpr int ButtonSize = 24;
    // The shared tool bar's entries in order; 0 is a separator.
    static constexpr std::array<int, 27> ToolBarCommands = {
        33022, 33023, 0, 33043, 33057, 33041, 0, 33045, 0, 33042, 33048, 0, 33055, 0,
        32994, 32995, 0, 33063, 33030, 33039, 0, 33038, 0, 33035, 33044, 0, 33070};
    // The selection commands a dialog keeps while its grid selects several rows.
    static constexpr int CmdSelectAll = 33043;
    static constexpr int CmdInvertSelection = 33057;
    static constexpr int CmdUnselectAll = 33041;

    CUDMToolbarDlg(int templateId, QWidget* parent);
    ~CUDMToolbarDlg() override;

    // Translates the controls and builds the tool bar; the page or browser calls it once its
    // controls exist.
    virtual void OnInitDialog();
    // OnInitDialog, then the modal loop: MsgBox::IDOK or MsgBox::IDCANCEL.
    int DoModal();

    // True at once when built already; false when it cannot be built.
    virtual bool CreateToolBar();
    // A command of the shared tool bar that this dialog does not offer.
    virtual bool IsButtonIdNotUsed(int command) const = 0;
    virtual bool IsMultiSelectMode() const = 0;
    virtual void TranslateStaticCtrls();
    // Applies IsCommandEnabled to every button.
    virtual void OnIdleUpdateCmdUI();

    // Whether the command can run now; a command the dialog does not handle stays disabled.
    virtual bool IsCommandEnabled(int command) const;
    // A command of the tool bar with what pressing its button does.
    struct ToolBarCommand
    {
        int command;
        std::function<void()> run;
    };
    // Every command a page's buttons run: a press runs the command's entry and nothing else.
    virtual std::vector<ToolBarCommand> ToolBarSteps();
    std::vector<int> ToolBarCommandIds();
    // A button of the tool bar was pressed.
    virtual void OnToolBarCommand(int command);
    // As a page of the manager window: reloads what it shows from the active database, from
    // scratch when reload is set. The browsers are no page and keep what they show.
    virtual void RefreshPage(bool reload);

    QToolBar* GetToolBar() const { return m_toolBar; }
    // The button of a command; null when the tool bar does not hold it.
    QAction* GetToolBarAction(int command) const;
    // The language database's text of the command, else "#" and its number.
    static QString ToolTipText(int command);

protected:
    // The dialog's controls go below the tool bar.
    QVBoxLayout* DialogLayout() const { return m_layout; }

private:
    bool KeepsCommand(int command) const;
    // Separators at either end or next to one another are left over from dropped commands.
    void DropLoneSeparators();

    QVBoxLayout* m_layout = nullptr;
    QToolBar* m_toolBar = nullptr;
    bool m_toolBarBuilt = false;
};

} // namespace UniversalDbUI

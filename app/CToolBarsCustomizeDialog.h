#pragma once

#include <QDialog>
#include <map>

class CUserToolBars;
class QListWidget;
class QPushButton;
class QToolBar;

// The tool bar customisation dialog: the user makes tool bars of their own and puts the
// commands of the menus on them. The program's tool bars are listed but locked.
class CToolBarsCustomizeDialog : public QDialog
{
    Q_OBJECT
public:
    // `commands`: every command of the menus with its text.
    CToolBarsCustomizeDialog(CUserToolBars& userBars, const QList<QToolBar*>& programBars,
                             const std::map<int, QString>& commands, QWidget* parent = nullptr);

    QListWidget* GetToolBarList() const { return m_bars; }
    QListWidget* GetButtonList() const { return m_buttons; }
    QListWidget* GetCommandList() const { return m_commands; }
    // Adds a user tool bar of that name and selects it.
    void NewToolBar(const QString& name);
    void DeleteToolBar();
    void AddCommand();
    void RemoveButton();
    void ResetToolBar();

private:
    QToolBar* selectedBar() const;
    void fillBars(QToolBar* select);
    void fillButtons();
    void askNewToolBar();

    CUserToolBars& m_userBars;
    QList<QToolBar*> m_programBars;
    std::map<int, QString> m_commandTexts;
    QListWidget* m_bars;
    QListWidget* m_buttons;
    QListWidget* m_commands;
    QPushButton* m_delete;
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_reset;
};

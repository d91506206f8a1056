#pragma once

#include <QWidget>

class QToolButton;
class QVBoxLayout;

// The modules pane of the outlook bar: one button per main view, picture above label; the
// button of the shown view is checked and underlined.
class CQentarModulesPane : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PaneId = 32824;

    explicit CQentarModulesPane(QWidget* parent = nullptr);

    // Inserts at `position` while the pane holds at least that many buttons, else appends
    // (also for a negative position). The button's index.
    int AddButton(const QImage& bitmap, const QString& label, int commandId, int position = -1);
    int GetCount() const;
    int GetCommandId(int index) const;
    QToolButton* GetButtonByCommand(int commandId) const;

signals:
    void commandTriggered(int commandId);

private:
    QVBoxLayout* m_buttons;
};

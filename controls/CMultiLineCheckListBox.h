#pragma once

#include <QListWidget>

namespace CustomUICtrls {

// A list whose items carry check boxes, with a context menu that checks or clears them all.
class CMultiLineCheckListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit CMultiLineCheckListBox(QWidget* parent = nullptr);

    // The texts of the check-all and uncheck-all entries of the context menu.
    void SetContextMenuTexts(QString checkAll, QString uncheckAll);
    QString checkAllText() const { return m_checkAll; }
    QString uncheckAllText() const { return m_uncheckAll; }

    QListWidgetItem* AddCheckItem(const QString& text, bool checked = false);
    void SetAllChecked(bool checked);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString m_checkAll;
    QString m_uncheckAll;
};

} // namespace CustomUICtrls

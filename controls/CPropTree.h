#pragma once

#include <QString>
#include <QTreeWidget>

#include <functional>

class QColor;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace CustomUICtrls {

class CPropTree;

// One row of a property tree: a label, a description shown while the row is current and a
// value edited in place. The tree numbers its rows 1, 2, 3... in insertion order.
class CPropTreeItem : public QTreeWidgetItem
{
public:
    void SetLabelText(const QString& text);
    QString GetLabelText() const;
    void SetInfoText(const QString& text) { m_info = text; }
    const QString& GetInfoText() const { return m_info; }
    void Expand(bool expand = true) { setExpanded(expand); }
    // A read-only row shows its value but opens no editor.
    void ReadOnly(bool readOnly);
    bool IsReadOnly() const { return m_readOnly; }
    // 0 until the tree has taken the row.
    int GetCtrlID() const { return m_id; }
    virtual long GetItemValue() const { return m_value; }
    virtual void SetItemValue(long value);
    // The control that edits the row's value; null for a row without one.
    QWidget* GetEditor() const { return m_editor; }

protected:
    CPropTreeItem() = default;
    // Made when the tree takes the row; null for a row that edits nothing.
    virtual QWidget* CreateEditor(CPropTree& tree) = 0;
    // The editor shows the stored value.
    virtual void ShowValue() {}
    // A value the user entered: stored and reported to the tree's owner when it differs.
    void Commit(long value);

    long m_value = 0;

private:
    friend class CPropTree;

    QString m_info;
    QWidget* m_editor = nullptr;
    CPropTree* m_tree = nullptr;
    int m_id = 0;
    bool m_readOnly = false;
};

// A group of rows, without a value.
class CPropTreeItemStatic : public CPropTreeItem
{
protected:
    QWidget* CreateEditor(CPropTree&) override { return nullptr; }
};

// A colour (0x00BBGGRR), chosen in the tree's colour chooser.
class CPropTreeItemColor : public CPropTreeItem
{
protected:
    QWidget* CreateEditor(CPropTree& tree) override;
    void ShowValue() override;

private:
    QToolButton* m_button = nullptr;
};

// A whole number typed in.
class CPropTreeItemEdit : public CPropTreeItem
{
protected:
    QWidget* CreateEditor(CPropTree& tree) override;
    void ShowValue() override;

private:
    QLineEdit* m_edit = nullptr;
};

// A choice from a list; the value is the data of the entry chosen.
class CPropTreeItemCombo : public CPropTreeItem
{
public:
    // The list "False" (0), "True" (1); without it the caller adds the entries, a list the
    // user cannot type into. Both once the tree has taken the row.
    void CreateComboBoxBool();
    // The entry's index.
    int AddString(const QString& text, long data);
    int GetCurSel() const;
    void SetCurSel(int index);
    void SetItemValue(long value) override;

protected:
    QWidget* CreateEditor(CPropTree& tree) override;

private:
    QComboBox* m_combo = nullptr;
};

// A tree of property rows with their editors in the second column and the description of the
// current row below it. Changes the user makes are reported by itemChanged.
class CPropTree : public QWidget
{
    Q_OBJECT
public:
    // Answers a colour for the row's current one; false when the user cancelled.
    using ColorChooser = std::function<bool(QColor& colour, QWidget* parent)>;

    explicit CPropTree(QWidget* parent = nullptr);
    ~CPropTree() override;

    // The tree takes the row under the parent (null: the root) and numbers it; the row.
    CPropTreeItem* InsertItem(CPropTreeItem* item, CPropTreeItem* parent = nullptr);
    // The row of that number, or null.
    CPropTreeItem* FindItem(int id) const;
    int GetItemCount() const { return m_count; }
    QTreeWidget* GetTree() const { return m_tree; }
    // The colour dialog by default; tests script it.
    void SetColorChooser(ColorChooser chooser) { m_chooseColor = std::move(chooser); }
    bool ChooseColor(QColor& colour);

signals:
    void itemChanged(CustomUICtrls::CPropTreeItem* item);

private:
    friend class CPropTreeItem;
    void showInfo(QTreeWidgetItem* current);

    QTreeWidget* m_tree;
    QLabel* m_info;
    ColorChooser m_chooseColor;
    int m_count = 0;
};

} // namespace CustomUICtrls

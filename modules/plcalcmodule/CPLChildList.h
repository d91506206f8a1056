#pragma once

#include <QGroupBox>

#include <functional>

class QTableWidget;
class QTreeWidgetItem;
namespace CustomUICtrls {
class CMFCButtonEx;
}

// The list of a node's children on its page (a channel's blocks, a block's elements): name,
// DC and MTTFd of each, with Add, Delete and Edit. Each row remembers its child's tree item;
// Edit and a double click select that item in the tree, so the view shows the child's pages.
// Add and Delete are the page's to handle.
class CPLChildList : public QGroupBox
{
    Q_OBJECT
public:
    enum ControlId { ListId = 1030, AddId = 1031, DeleteId = 1032, EditId = 1033 };

    CPLChildList(int groupId, QWidget* parent);

    void ClearRows();
    void AddRow(const QString& name, const QString& dc, const QString& mttfd, QTreeWidgetItem* item);
    // Sizes the columns to their contents; Delete and Edit follow the row count and the right
    // to edit.
    void FinishFill(bool canEdit);
    int RowCount() const;
    // The tree item and the name of the row the selection mark is on; null and empty without.
    QTreeWidgetItem* SelectedItem() const;
    QString SelectedName() const;
    // Opens the child of the marked row in the tree; false without a mark.
    bool OpenSelected();
    // Removes the child of the marked row through remove; when that fails, the text of the
    // key (PL_UI), filled with the row's name, is shown with a warning. False without a mark
    // or when the removal failed.
    bool DeleteSelected(const std::function<bool(QTreeWidgetItem*)>& remove, const QString& failureKey);

    QTableWidget* List() const { return m_list; }
    CustomUICtrls::CMFCButtonEx* AddButton() const { return m_add; }
    CustomUICtrls::CMFCButtonEx* DeleteButton() const { return m_delete; }
    CustomUICtrls::CMFCButtonEx* EditButton() const { return m_edit; }

signals:
    void AddClicked();
    void DeleteClicked();

private:
    QTableWidget* m_list = nullptr;
    CustomUICtrls::CMFCButtonEx* m_add = nullptr;
    CustomUICtrls::CMFCButtonEx* m_delete = nullptr;
    CustomUICtrls::CMFCButtonEx* m_edit = nullptr;
};

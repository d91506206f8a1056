#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

#include <memory>
#include <vector>

class CMovrekDoc;
class QLabel;
class QPushButton;
namespace CustomUICtrls {
class CListCtrlExMultiLine;
}
namespace LayoutMatrixSpace {
class CLayoutContainer;
class CLayoutElement;
} // namespace LayoutMatrixSpace
namespace LayoutMatrixUI {
class CLayoutViewBasic;
}

// What the modules' cabinet editors share: the list of the elements a container of the layout
// holds, each edited through the layout view, deleted, its links edited, dragged out of the
// cabinet onto the layout view. Every action works at once on the document and the view; the
// module's editor adds its own controls, row menu and refreshes.
class CContainerElementsDlg : public QDialog
{
    Q_OBJECT
public:
    enum ListControlId
    {
        IDC_HEADER = 1018,
        IDC_LIST = 1017,
        IDC_HINT = 1182,
        IDC_DELETE = 1019,
        IDC_EDIT_LINKS = 1087,
        IDC_OK = 1,
        IDC_CANCEL = 2
    };
    enum Column
    {
        ColumnMatrix = 0,
        ColumnType = 1,
        ColumnDescription = 2,
        ColumnAccessPoint = 3
    };
    // The row menu's entry every editor has first.
    static constexpr int MenuEditLinks = 1;

    explicit CContainerElementsDlg(QWidget* parent = nullptr);
    ~CContainerElementsDlg() override;

    void SetContainer(LayoutMatrixSpace::CLayoutContainer* container) { m_container = container; }
    void SetDocument(CMovrekDoc* document) { m_document = document; }
    void SetLayoutView(LayoutMatrixUI::CLayoutViewBasic* view) { m_view = view; }
    LayoutMatrixSpace::CLayoutContainer* GetContainer() const { return m_container; }

    // Empties the list and lists the container's elements again.
    virtual void PopulateElementList();

    // ---- handlers of the list
    void OnListClick(int row);
    // The row's element selected on the layout view, the buttons left as they are.
    void OnListItemChanged(int row);
    // The row's element edited through the layout view; its row shown anew when it changed.
    void RefreshElementRow(int row);
    // The row menu at the screen point, only over a row; the item chosen, 0 for none.
    int OnContextMenu(const QPoint& screenPoint);
    // The enabling of the row menu's items as the selection stands.
    virtual bool IsMenuItemEnabled(int item) const = 0;

    // ---- buttons
    // The selected elements deleted from the container once the user says Yes: the subsystems
    // that only they carry go with them, and with those the figures of their safety functions.
    void DeleteSelectedElements();
    void EditElementLinks();

    // ---- dragging a row out onto the layout view
    // False, and nothing starts, when the container keeps its elements.
    bool BeginDrag(int row);
    bool IsDragging() const { return m_dragging; }
    // The drag over the screen point: whether a drop there would reach the layout view.
    bool DragMove(const QPoint& screenPoint);
    // The drag ends at the screen point; dropping on the layout view extracts the element.
    void EndDrag(const QPoint& screenPoint);
    // The dragged row's element taken out of the container at the screen point; nonzero when
    // the layout view took it.
    virtual int OnDropListItem(QWidget* source, QWidget* target, const QPoint& screenPoint);

    CustomUICtrls::CListCtrlExMultiLine* GetList() const { return m_list; }
    QPushButton* GetDeleteButton() const { return m_deleteButton; }
    QPushButton* GetEditLinksButton() const { return m_editLinksButton; }

protected:
    // The Delete key of the list deletes as the button does; the drag follows the mouse.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The caption with the container's tag, the list's texts and columns, the label option.
    void InitElementList();
    // The texts of the row menu, in item order from 1.
    virtual std::vector<QString> MenuTexts() const = 0;
    virtual void RunMenuItem(int item, int row) = 0;
    // What the module refreshes besides the list once elements were deleted.
    virtual void OnElementsDeleted() {}

    // The element of the row through its position in the container; null when it is gone.
    LayoutMatrixSpace::CLayoutElement* ElementOfRow(int row) const;
    // The selection mark: the current row when it is selected, else the first selected one.
    int SelectionMark() const;
    QString AccessPointText(int accessPointId) const;
    void EnableRowButtons(bool enable);
    void SelectOnLayoutView(int row);
    bool EditAllowed() const;

    LayoutMatrixSpace::CLayoutContainer* m_container = nullptr;
    CMovrekDoc* m_document = nullptr;
    LayoutMatrixUI::CLayoutViewBasic* m_view = nullptr;
    int m_labelOption = 0;
    QString m_deleteQuestion;
    QString m_noAccessPoint;

    QLabel* m_header;
    CustomUICtrls::CListCtrlExMultiLine* m_list;
    QLabel* m_hint;
    QPushButton* m_deleteButton;
    QPushButton* m_editLinksButton;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;

private:
    // Columns 1 to 3 of an IO module red while it is fully connected, else as given.
    void ColourIOModuleRow(int row, const LayoutMatrixSpace::CLayoutElement& element, quint32 otherwise);
    bool IsOverLayoutView(const QPoint& screenPoint) const;

    int m_draggedRow = -1;
    bool m_dragging = false;
    QPoint m_dragStart;
    // The dragged row's picture, following the cursor over the desktop.
    std::unique_ptr<QLabel> m_dragImage;
};

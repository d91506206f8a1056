#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

#include <memory>

class CMovrekDoc;
class CPLDiagramLayout;
class QLabel;
class QPushButton;
namespace CustomUICtrls {
class CListCtrlExMultiLine;
}
namespace LayoutMatrixSpace {
class CLayoutContainer;
class CLayoutElement;
} // namespace LayoutMatrixSpace

// "Container Editor": the elements a container of the layout holds, edited, deleted, linked,
// attached to safety functions, paired with a template and dragged out onto the layout. Every
// action works at once on the document and the layout view.
class CPLContainerDlg : public QDialog
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 3055,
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
    // The items of the row menu.
    enum MenuItem
    {
        MenuEditLinks = 1,
        MenuAddLinks = 2,
        MenuPairWithTemplate = 3,
        MenuAttachSafetyFunction = 4,
        MenuGenerateSFs = 5
    };

    explicit CPLContainerDlg(QWidget* parent = nullptr);
    ~CPLContainerDlg() override;

    void SetContainer(LayoutMatrixSpace::CLayoutContainer* container) { m_container = container; }
    void SetDocument(CMovrekDoc* document) { m_document = document; }
    void SetLayoutView(CPLDiagramLayout* view) { m_view = view; }
    LayoutMatrixSpace::CLayoutContainer* GetContainer() const { return m_container; }

    // Shown modally through the program's services; opening fills the dialog.
    int DoModal();
    void OnInitDialog();
    void PopulateElementList();

    // ---- handlers of the list
    void OnListClick(int row);
    // The row's element selected on the layout view, the buttons left as they are.
    void OnListItemChanged(int row);
    // The row's element edited through the layout view; its row shown anew when it changed.
    void RefreshElementRow(int row);
    // The row menu at the screen point, only over a row; the item chosen, 0 for none.
    int OnContextMenu(const QPoint& screenPoint);
    // The enabling of the row menu's items as the selection stands.
    bool IsMenuItemEnabled(int item) const;

    // ---- buttons
    // The selected elements deleted from the container without a question.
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
    // The Delete key of the list asks before deleting; the drag follows the mouse.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TranslateTexts();
    void InitElementList();
    // The element of the row through its position in the container; null when it is gone.
    LayoutMatrixSpace::CLayoutElement* ElementOfRow(int row) const;
    // The selection mark: the current row when it is selected, else the first selected one.
    int SelectionMark() const;
    QString AccessPointText(const LayoutMatrixSpace::CLayoutElement& element) const;
    // Columns 1 to 3 of an IO module red while it is fully connected, else as given.
    void ColourIOModuleRow(int row, const LayoutMatrixSpace::CLayoutElement& element, quint32 otherwise);
    void EnableRowButtons(bool enable);
    void SelectOnLayoutView(int row);
    // Whether the layout view lies under the screen point.
    bool IsOverLayoutView(const QPoint& screenPoint) const;
    bool EditAllowed() const;
    void RunMenuItem(int item, int row);

    LayoutMatrixSpace::CLayoutContainer* m_container = nullptr;
    CMovrekDoc* m_document = nullptr;
    CPLDiagramLayout* m_view = nullptr;
    int m_labelOption = 0;
    QString m_deleteQuestion;
    QString m_noAccessPoint;
    QString m_menuTexts[5];
    int m_draggedRow = -1;
    bool m_dragging = false;
    QPoint m_dragStart;
    // The dragged row's picture, following the cursor over the desktop.
    std::unique_ptr<QLabel> m_dragImage;

    QLabel* m_header;
    CustomUICtrls::CListCtrlExMultiLine* m_list;
    QLabel* m_hint;
    QPushButton* m_deleteButton;
    QPushButton* m_editLinksButton;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};

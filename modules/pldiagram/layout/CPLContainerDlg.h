#pragma once

#include <QDialog>

class CMovrekDoc;
class CPLDiagramLayout;
namespace LayoutMatrixSpace {
class CLayoutContainer;
}

// "Container Editor": the elements a container of the layout holds, edited, deleted, linked,
// attached to safety functions, paired with a template and dragged out onto the layout. Every
// action works at once on the document and the layout view.
class CPLContainerDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CPLContainerDlg(QWidget* parent = nullptr);
    ~CPLContainerDlg() override;

    void SetContainer(LayoutMatrixSpace::CLayoutContainer* container) { m_container = container; }
    void SetDocument(CMovrekDoc* document) { m_document = document; }
    void SetLayoutView(CPLDiagramLayout* view) { m_view = view; }
    LayoutMatrixSpace::CLayoutContainer* GetContainer() const { return m_container; }

private:
    LayoutMatrixSpace::CLayoutContainer* m_container = nullptr;
    CMovrekDoc* m_document = nullptr;
    CPLDiagramLayout* m_view = nullptr;
};

#pragma once

#include "layoutui/CPaneDialog.h"
#include "layoutui/ElementPaneDrops.h"

namespace PropertyPanels {

// A page of the element panes listing element types to drag onto a layout view: the inputs
// and reset elements here, other kinds in the panes derived from it.
class CElementsPane : public CPaneDialog
{
    Q_OBJECT
public:
    enum ControlId { IDD = 4001, IDC_LIST = 100 };

    explicit CElementsPane(QWidget* parent = nullptr);
    ~CElementsPane() override;

    // The pane stays while the program runs.
    bool CanBeClosed() const override { return false; }
    // Drops of the list's items are taken by views of the class.
    virtual void SetDropView(const QMetaObject* viewClass);
    // Non-zero when the pane lists the element type of that function kind.
    virtual int FilterElement(elementDbTypes type, functionType kind) const;

    void SetDocumentFinder(ElementPaneDrops::DocumentFinder finder) { m_drops.SetDocumentFinder(std::move(finder)); }
    RiskAssessmentUI::CElementsLstCtrl* GetList() const { return m_list; }

protected:
    bool OnInitDialog() override;
    void OnSize(int width, int height) override;
    // The pane's list, set up as every element pane's list is.
    RiskAssessmentUI::CElementsLstCtrl* CreateList();
    ElementPaneDrops& Drops() { return m_drops; }

    RiskAssessmentUI::CElementsLstCtrl* m_list = nullptr;

private:
    ElementPaneDrops m_drops;
};

} // namespace PropertyPanels

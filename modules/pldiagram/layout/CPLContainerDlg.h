#pragma once

#include "modules/common/CContainerElementsDlg.h"

class CPLDiagramLayout;

// "Container Editor": the elements a container of the layout holds, edited, deleted, linked,
// attached to safety functions, paired with a template and dragged out onto the layout. Every
// action works at once on the document and the layout view.
class CPLContainerDlg : public CContainerElementsDlg
{
    Q_OBJECT
public:
    enum ControlId
    {
        IDD = 3055
    };
    // The items of the row menu.
    enum MenuItem
    {
        MenuAddLinks = 2,
        MenuPairWithTemplate = 3,
        MenuAttachSafetyFunction = 4,
        MenuGenerateSFs = 5
    };

    explicit CPLContainerDlg(QWidget* parent = nullptr);
    ~CPLContainerDlg() override;

    void SetLayoutView(CPLDiagramLayout* view);

    // Shown modally through the program's services; opening fills the dialog.
    int DoModal();
    void OnInitDialog();

    bool IsMenuItemEnabled(int item) const override;

protected:
    std::vector<QString> MenuTexts() const override;
    void RunMenuItem(int item, int row) override;
    void OnElementsDeleted() override;

private:
    CPLDiagramLayout* m_plView = nullptr;
};

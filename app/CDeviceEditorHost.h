#pragma once

#include "layoutui/IDeviceEditorHost.h"

#include <QPointer>

class CMainFrame;

namespace LayoutMatrixUI {
class CLayoutViewBasic;
}

// The device editors' reach in the running program: the main frame's active layout view, the
// frame itself and the dialogs of the layout editor.
class CDeviceEditorHost : public LayoutMatrixUI::IDeviceEditorHost
{
public:
    explicit CDeviceEditorHost(CMainFrame* frame)
        : m_frame(frame)
    {
    }

    QWidget* ActiveLayoutView() const override;
    void SelectElement(LayoutMatrixSpace::CLayoutObject* object, int add, int notify) override;
    void InvalidateElement(LayoutMatrixSpace::CLayoutObject* object) override;
    void UnSelectAll() override;
    bool EditElement(LayoutMatrixSpace::CLayoutElement* element, QWidget* parent) override;
    bool EditSubsystem(long subsystemId, LayoutMatrixSpace::CLayoutElement* device, QWidget* parent, int flag) override;
    void AddLinks(LayoutMatrixSpace::CLayoutElement* element, QWidget* parent) override;
    void UpdateTabbedViewForElement(LayoutMatrixSpace::CLayoutElement* element) override;
    void RefreshPLDiagramView() override;
    void AnnounceSubsystem(long subsystemId) override;
    bool EditSolution(QWidget* parent, int mode, int type, ESDCatalogData::ESafetySolution& solution) override;
    bool SelectCatalogDevice(QWidget* parent, bool graphicModel, ESDCatalogData::ESafetySolutionDevice& device,
                             QUuid& catalog) override;
    bool EditAccessories(QWidget* parent, CMovrekDoc& document, const LayoutMatrixSpace::CLayoutElement* device,
                         LayoutMatrixSpace::CAccesoryList& accessories) override;
    bool EditValidations(QWidget* parent, LayoutMatrixSpace::CLayoutElement* device,
                         const LayoutMatrixSpace::CValidableElement& data,
                         LayoutMatrixSpace::ValidationParamList& edited) override;
    void EditElementLinks(QWidget* parent, CMovrekDoc& document, LayoutMatrixSpace::CLayoutElement* element) override;
    QString AskPictureFile(QWidget* parent, const QString& filter, const QString& folder) override;
    bool SearchWebImage(QWidget* parent, const QString& query, QImage& chosen) override;

    // The message that asks the PL diagram module's form view to select a subsystem (lParam).
    static constexpr int SelectSubsystemMessage = 0x8064;

private:
    LayoutMatrixUI::CLayoutViewBasic* layoutView() const;

    QPointer<CMainFrame> m_frame;
};

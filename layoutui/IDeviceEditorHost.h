#pragma once

#include <QImage>
#include <QString>
#include <QUuid>

class CMovrekDoc;
class QWidget;
namespace ESDCatalogData {
class ESafetySolution;
class ESafetySolutionDevice;
} // namespace ESDCatalogData
namespace LayoutMatrixSpace {
class CAccesoryList;
class CLayoutElement;
class CLayoutObject;
class CValidableElement;
class ValidationParamList;
} // namespace LayoutMatrixSpace

namespace LayoutMatrixUI {

// What the device editors reach beyond themselves: the active layout view, the main frame and
// the dialogs of the rest of the layout editor. The editors skip the view steps and take
// every dialog as cancelled while they have no host.
class IDeviceEditorHost
{
public:
    virtual ~IDeviceEditorHost() = default;

    // ---- the active layout view; null when there is none
    virtual QWidget* ActiveLayoutView() const = 0;
    virtual void SelectElement(LayoutMatrixSpace::CLayoutObject* object, int add, int notify) = 0;
    virtual void InvalidateElement(LayoutMatrixSpace::CLayoutObject* object) = 0;
    virtual void UnSelectAll() = 0;
    // The view's editor of the element over the parent; true when the element was changed.
    virtual bool EditElement(LayoutMatrixSpace::CLayoutElement* element, QWidget* parent) = 0;
    // The view's editor of the subsystem of the device; true when it was changed.
    virtual bool EditSubsystem(long subsystemId, LayoutMatrixSpace::CLayoutElement* device, QWidget* parent,
                               int flag) = 0;
    // The view's add-links command of the element.
    virtual void AddLinks(LayoutMatrixSpace::CLayoutElement* element, QWidget* parent) = 0;
    // The element's row in the view's tabbed bottom view shows it anew.
    virtual void UpdateTabbedViewForElement(LayoutMatrixSpace::CLayoutElement* element) = 0;

    // ---- the main frame
    virtual void RefreshPLDiagramView() = 0;
    // The PL diagram module's form view selects the subsystem in its tree.
    virtual void AnnounceSubsystem(long subsystemId) = 0;

    // ---- dialogs over the parent, each true on OK
    // The solution editor set up with mode and type; the solution holds the edit after OK.
    virtual bool EditSolution(QWidget* parent, int mode, int type, ESDCatalogData::ESafetySolution& solution) = 0;
    // A device of the safety-solution catalogs with the solutions kept and its catalog.
    virtual bool SelectCatalogDevice(QWidget* parent, bool graphicModel, ESDCatalogData::ESafetySolutionDevice& device,
                                     QUuid& catalog) = 0;
    // The accessories list of the device edited in place (the caller hands a copy); the
    // project decides whether they may be changed.
    virtual bool EditAccessories(QWidget* parent, CMovrekDoc& document, const LayoutMatrixSpace::CLayoutElement* device,
                                 LayoutMatrixSpace::CAccesoryList& accessories) = 0;
    // The validation tests of the data (the device's own or a subsystem's) for the device;
    // edited receives the tests after OK, and true comes back, only when they were changed.
    virtual bool EditValidations(QWidget* parent, LayoutMatrixSpace::CLayoutElement* device,
                                 const LayoutMatrixSpace::CValidableElement& data,
                                 LayoutMatrixSpace::ValidationParamList& edited) = 0;
    // The link editor of the element.
    virtual void EditElementLinks(QWidget* parent, CMovrekDoc& document,
                                  LayoutMatrixSpace::CLayoutElement* element) = 0;
    // An existing picture file; empty on Cancel.
    virtual QString AskPictureFile(QWidget* parent, const QString& filter, const QString& folder) = 0;
    virtual bool SearchWebImage(QWidget* parent, const QString& query, QImage& chosen) = 0;
};

} // namespace LayoutMatrixUI

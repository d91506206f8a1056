#pragma once

#include "layoutui/ElementPaneLists.h"

#include <QPoint>

#include <functional>

class CMovrekDoc;
class QListWidgetItem;
class QMetaObject;
class QWidget;

namespace PropertyPanels {

// What an element pane does with an item let go over a layout view: the element type or the
// catalog device becomes a new element there, made by the active document.
class ElementPaneDrops
{
public:
    using DocumentFinder = std::function<CMovrekDoc*()>;

    // The main frame's active document unless another finder is set.
    ElementPaneDrops();
    void SetDocumentFinder(DocumentFinder finder) { m_findDocument = std::move(finder); }

    // Element types dragged from the list drop onto views of the class (none with null).
    void AcceptTypeDrops(RiskAssessmentUI::CElementsLstCtrl& list, const QMetaObject* viewClass);
    // Devices dragged from the list drop onto views of the class.
    void AcceptDeviceDrops(RiskAssessmentUI::CElementsLstCtrl& list, const QMetaObject* viewClass);

    static void DropElementType(CMovrekDoc* document, QWidget* view, const QPoint& screenPoint, elementDbTypes type);
    static void DropDevice(CMovrekDoc* document, QWidget* view, const QPoint& screenPoint, DeviceEntry* entry);
    // The point in the view's client area, the area its drawing and mouse input use.
    static QPoint ClientPoint(QWidget* view, const QPoint& screenPoint);
    static CMovrekDoc* MainFrameDocument();

    // The element types a catalog device becomes.
    static constexpr elementDbTypes EmbeddedDeviceType = 47;
    static constexpr elementDbTypes MechanicalDeviceType = 55;

private:
    using ItemDrop = std::function<void(CMovrekDoc*, QWidget*, const QPoint&, QListWidgetItem&)>;
    void acceptDrops(RiskAssessmentUI::CElementsLstCtrl& list, const QMetaObject* viewClass, ItemDrop drop);

    DocumentFinder m_findDocument;
};

} // namespace PropertyPanels

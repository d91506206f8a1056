#include "layoutui/ElementPaneDrops.h"

#include "app/CMainFrame.h"
#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutESSElement.h"
#include "layout/drawing/CAlertManager.h"
#include "layoutui/CLayoutViewBasic.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskui/CZoneSelectorDlg.h"
#include "riskui/hazards/CElementsLstCtrl.h"

#include <QAbstractScrollArea>
#include <QApplication>

namespace PropertyPanels {

namespace {
const QString DropMessagesSection = QStringLiteral("RODEDEZAV_UI");
constexpr unsigned DropQuestionIcon = 32;
// The template flags of a dropped device: its data and picture, and its safety functions
// when the user wants them made.
constexpr unsigned DeviceTemplateFlags = CMovrekDoc::ESDTemplateCopyDeviceData | CMovrekDoc::ESDTemplateTakePicture;

LayoutMatrixUI::CLayoutViewBasic* layoutViewOf(QWidget* view)
{
    return dynamic_cast<LayoutMatrixUI::CLayoutViewBasic*>(view);
}

// The view shows the new element selected and in its tabbed views; its alert is set.
void showDroppedElement(CMovrekDoc& document, QWidget* view, LayoutMatrixSpace::CLayoutElement& element, bool select)
{
    if (LayoutMatrixUI::CLayoutViewBasic* layoutView = layoutViewOf(view)) {
        if (select)
            layoutView->SelectElement(&element, 1, 1);
        layoutView->UpdateTabbedViewForElement(&element, nullptr);
    }
    document.SetAlertstatusforElement(&element);
}

// Asks where a device dropped outside every access point goes; true when the user chose one
// and the element got it.
bool pickAccessPointForDevice(CMovrekDoc& document, QWidget* view, LayoutMatrixSpace::CLayoutElement& element)
{
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (!services)
        return false;
    const QStringList options = {
        services->Text(PlUi, QStringLiteral("LBL_OPT_LMPICKAP"), QStringLiteral("Let me pick an access point.")),
        services->Text(PlUi, QStringLiteral("LBL_OPT_ABORT"), QStringLiteral("Cancel the operation"))};
    const QString question = services->Text(
        PlUi, QStringLiteral("MSG_ASK_NOAPDROP"),
        QStringLiteral("ESD Devices must be dropped on an access point to be able to assign the Safety Functions to "
                       "it.\nWhat do you want to do ?"));
    int selected = 0;
    const int button = services->DoQentarOptionDialog(view, selected, question, {}, options, DropQuestionIcon,
                                                      MsgBox::TDCBF_OK_BUTTON);
    if (button != MsgBox::IDOK || selected != MsgBox::FirstTaskOptionId)
        return false;
    RiskAssessmentUI::CZoneSelectorDlg selector(view);
    selector.m_accessPoints = &document.GetAccessPointsArray();
    if (services->runModal(selector) != MsgBox::IDOK || !selector.m_selected)
        return false;
    element.SetAccessPointId(selector.m_selected->GetID(), 1);
    return true;
}
} // namespace

ElementPaneDrops::ElementPaneDrops() : m_findDocument(&ElementPaneDrops::MainFrameDocument) {}

void ElementPaneDrops::AcceptTypeDrops(RiskAssessmentUI::CElementsLstCtrl& list, const QMetaObject* viewClass)
{
    acceptDrops(list, viewClass, [](CMovrekDoc* document, QWidget* view, const QPoint& point, QListWidgetItem& item) {
        DropElementType(document, view, point, item.data(Qt::UserRole).toInt());
    });
}

void ElementPaneDrops::AcceptDeviceDrops(RiskAssessmentUI::CElementsLstCtrl& list, const QMetaObject* viewClass)
{
    acceptDrops(list, viewClass, [](CMovrekDoc* document, QWidget* view, const QPoint& point, QListWidgetItem& item) {
        DropDevice(document, view, point,
                   reinterpret_cast<DeviceEntry*>(item.data(ElementPaneLists::EntryRole).value<qintptr>()));
    });
}

void ElementPaneDrops::acceptDrops(RiskAssessmentUI::CElementsLstCtrl& list, const QMetaObject* viewClass,
                                   ItemDrop drop)
{
    list.SetDropTarget(viewClass, [this, viewClass, drop = std::move(drop)](RiskAssessmentUI::CElementsLstCtrl* source,
                                                                            QWidget* view, const QPoint& point, int item) {
        // The list reports drops over any view; only the accepted ones take them.
        QListWidgetItem* dragged = source->item(item);
        if (dragged && viewClass && viewClass->cast(view))
            drop(m_findDocument ? m_findDocument() : nullptr, view, point, *dragged);
    });
}

void ElementPaneDrops::DropElementType(CMovrekDoc* document, QWidget* view, const QPoint& screenPoint,
                                       elementDbTypes type)
{
    if (!document)
        return;
    const LayoutMatrixSpace::CAlertManager::ScopedPause pause(document->GetAlertManagerPL());
    LayoutMatrixSpace::CLayoutElement* element = document->DropElement(view, ClientPoint(view, screenPoint), type, 1, 1).first;
    if (element)
        showDroppedElement(*document, view, *element, element->GetContainer() == nullptr);
}

void ElementPaneDrops::DropDevice(CMovrekDoc* document, QWidget* view, const QPoint& screenPoint, DeviceEntry* entry)
{
    if (!document || !entry)
        return;
    const LayoutMatrixSpace::CAlertManager::ScopedPause pause(document->GetAlertManagerPL());
    ESDCatalogData::ESafetySolutionDevice& device = entry->second;
    const elementDbTypes type = device.HasAnyMechanicalSolution() ? MechanicalDeviceType : EmbeddedDeviceType;
    LayoutMatrixSpace::CLayoutElement* element = document->DropElement(view, ClientPoint(view, screenPoint), type, 0, 1).first;
    if (!element)
        return;
    auto* embedded = dynamic_cast<LayoutMatrixSpace::CLayoutESSElement*>(element);
    if (embedded && embedded->GetAccessPointId() < 1 && !pickAccessPointForDevice(*document, view, *embedded)
        && document->DeleteLayoutElement(view, embedded))
        return;
    if (embedded) {
        IAppInterface* app = IAppInterface::instance();
        const bool diagram = document->GetPLCalculationModule() == CMovrekDoc::PLDiagramModel;
        unsigned flags = DeviceTemplateFlags;
        if (device.HaseSF() && diagram && app && app->DialogAskSFCreation(view))
            flags |= CMovrekDoc::ESDTemplateCreateSafetyFunctions;
        if (document->AssignESSDTemplate(embedded, &device, flags, entry->first) && device.HaseSF() && !diagram && app)
            app->DoMessageBox(app->Text(DropMessagesSection, QStringLiteral("MSG_WESFNOPLGFX"),
                                        QStringLiteral("ATTENTION: To be able to use the embedded safety solutions "
                                                       "you must run Qentar in PLDiagram Mode, otherwise eSF are not "
                                                       "available.")),
                              MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        embedded->UpdateContainerElementRects();
    }
    showDroppedElement(*document, view, *element, true);
}

QPoint ElementPaneDrops::ClientPoint(QWidget* view, const QPoint& screenPoint)
{
    if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(view))
        return scrolled->viewport()->mapFromGlobal(screenPoint);
    return view ? view->mapFromGlobal(screenPoint) : screenPoint;
}

CMovrekDoc* ElementPaneDrops::MainFrameDocument()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* frame = qobject_cast<CMainFrame*>(window))
            return dynamic_cast<CMovrekDoc*>(frame->GetActiveDocument());
    return nullptr;
}

} // namespace PropertyPanels

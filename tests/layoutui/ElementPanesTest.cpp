#include "../document/DocumentTestHost.h"
#include "DialogRecorder.h"
#include "app/CMovrekAppServices.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutESSElement.h"
#include "layoutui/CESDCatalogsPane.h"
#include "layoutui/CElementsBasicAndComplexPane.h"
#include "layoutui/CElementsPane.h"
#include "layoutui/CLayoutViewBasic.h"
#include "layoutui/CLogicPane.h"
#include "layoutui/COtherPane.h"
#include "layoutui/COutputElementsPane.h"
#include "layoutui/CTabbedPaneClose.h"
#include "layoutui/CVDMAElementsPane.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "productdb/catalog/EMechSafetySolution.h"
#include "productdb/catalog/ESafetySolutionCatalog.h"
#include "riskdata/CRiskZone.h"
#include "riskui/CZoneSelectorDlg.h"
#include "riskui/hazards/CElementsLstCtrl.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

using namespace PropertyPanels;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutESSElement;
using RiskAssessmentUI::CElementsLstCtrl;

namespace {

// Element types of the panes' palette with their function kinds.
const std::pair<int, int> PaneTypes[] = {
    {3, 0},  {13, 0}, {21, 5}, {4, 1},  {14, 1},  {12, 10}, {7, 2},  {34, 2},  {9, 2},
    {5, 3},  {24, 6}, {30, 7}, {25, 9}, {32, 11}, {58, 4},  {26, 8}, {47, 12}, {55, 13},
};

// The application as the panes use it: the palette, a catalogs folder of the test, the
// dialogs recorded and the zone selector answered by the test.
struct PaneServices : CMovrekAppServices, DialogRecorder
{
    PaneServices()
    {
        for (const auto& [type, kind] : PaneTypes) {
            MatrixTableItem& item = elementTypes[uint16_t(type)];
            item.Tipo = kind;
            item.Codigo = type * 1000;
            item.Descripcion = QStringLiteral("Type %1").arg(type);
        }
        SetStartupFinished(true);
    }
    const std::map<uint16_t, MatrixTableItem>& GetLayoutElementsMap() const override { return elementTypes; }
    functionType GetLayoutElementFuncByTypeId(elementDbTypes type) const override
    {
        const auto found = elementTypes.find(uint16_t(type));
        return found == elementTypes.end() ? -1 : found->second.Tipo;
    }
    QString GetESSCatalogPath() const override { return catalogFolder; }
    int UserCanEdit() const override { return canEdit ? 1 : 0; }
    int DoMessageBox(const QString& prompt, unsigned style) override { return showBox(prompt, style); }
    int ShowTaskDialog(QWidget*, int& selectedOption, const TaskDialogRequest& request) override
    {
        return askQuestion(selectedOption, request);
    }
    int runModal(QDialog& dialog) override { return modal ? modal(dialog) : MsgBox::IDCANCEL; }

    std::map<uint16_t, MatrixTableItem> elementTypes;
    QString catalogFolder;
    bool canEdit = true;
    std::function<int(QDialog&)> modal;
};

// A layout view that writes down what the panes ask of it.
class RecordingLayoutView : public LayoutMatrixUI::CLayoutViewBasic
{
public:
    QStringList steps;
    int SelectElement(LayoutMatrixSpace::CLayoutObject* object, int add, int notify) override
    {
        steps << QStringLiteral("SelectElement %1 %2 %3").arg(idOf(object)).arg(add).arg(notify);
        return 1;
    }
    void UpdateTabbedViewForElement(CLayoutElement* element, QWidget*) override
    {
        steps << QStringLiteral("UpdateTabbedViewForElement %1").arg(idOf(element));
    }
    static long idOf(const LayoutMatrixSpace::CLayoutObject* object)
    {
        const auto* element = dynamic_cast<const CLayoutElement*>(object);
        return element ? element->GetId() : -1;
    }
};

// The frame maps a view's client points through the view itself.
struct ViewMappingFrame : DocumentTestHost::RecordingFrame
{
    QPoint LayoutClientToDoc(QWidget* view, const QPoint& point) const override
    {
        auto* layoutView = dynamic_cast<LayoutMatrixUI::CLayoutBase*>(view);
        return layoutView ? layoutView->ClientToDoc(point) : point;
    }
};

QSet<int> listedTypes(const QListWidget& list)
{
    QSet<int> types;
    for (int row = 0; row < list.count(); ++row)
        types.insert(list.item(row)->data(Qt::UserRole).toInt());
    return types;
}

int rowOfType(const QListWidget& list, int type)
{
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->data(Qt::UserRole).toInt() == type)
            return row;
    return -1;
}

QPoint centreOf(const CLayoutElement& element)
{
    const QRect& rect = *element.GetRect();
    return QPoint((rect.left() + rect.right() + 1) / 2, (rect.top() + rect.bottom() + 1) / 2);
}

// A catalog of two devices: one with an input and an embedded safety function, one with an
// electromechanical solution beside an electronic one.
ESDCatalogData::ESafetySolutionCatalog& twoDeviceCatalog(ESDCatalogData::ESafetySolutionCatalog& catalog)
{
    using ESDCatalogData::ESafetySolution;
    ESDCatalogData::ESafetySolutionDevice scanner;
    scanner.SetManufacturer(QStringLiteral("ACME"));
    scanner.SetDeviceName(QStringLiteral("Scanner"));
    scanner.SetModels(QStringLiteral("SC-1"));
    scanner.SetPicPath(QStringLiteral("scanner.png"));
    scanner.Add(ESafetySolution(QStringLiteral("OSSD"), {}, 'd', 13, ESafetySolution::Output, 3, 2e-8, 0.0));
    scanner.Add(ESafetySolution(QStringLiteral("Protective stop"), {}, 'd', -1, ESafetySolution::Safety, 3, 2e-8, 0.0));
    catalog.Add(scanner);
    ESDCatalogData::ESafetySolutionDevice lock;
    lock.SetManufacturer(QStringLiteral("ACME"));
    lock.SetDeviceName(QStringLiteral("Door lock"));
    lock.Add(ESDCatalogData::EMechSafetySolution());
    lock.Add(ESafetySolution(QStringLiteral("Lock monitoring"), {}, 'c', 13, ESafetySolution::Output, 2, 0.0, 0.0));
    catalog.Add(lock);
    return catalog;
}

class ElementPanes : public ::testing::Test
{
protected:
    ElementPanes()
    {
        services.catalogFolder = folder.path();
        CMovrekDoc::InitializeIdGenerator(document.GetLayoutIdGenerator(), services.elementTypes, 0);
        document.SetFrame(&frame);
        view.SetDocument(&document);
        frame.layoutViews.insert(&view);
        auto* row = new QHBoxLayout(&window);
        row->addWidget(&view);
        row->addWidget(&label);
        window.resize(600, 300);
        window.show();
    }
    ~ElementPanes() override { document.SetFrame(nullptr); }

    // Drags the row of the list and lets it go at the client point of the window.
    void dragTo(CElementsLstCtrl& list, int row, QWidget& over, const QPoint& client)
    {
        const QPoint screen = over.mapToGlobal(client);
        list.SetDragLoop([&](QDrag&) {
            list.OnDragMove(screen);
            list.OnDragRelease(screen);
        });
        list.OnBeginDrag(row);
    }
    QPoint viewPoint() const { return QPoint(60, 50); }
    void dropOnView(CElementsLstCtrl& list, int row) { dragTo(list, row, *view.viewport(), viewPoint()); }

    QString writeCatalog(const QString& name, ESDCatalogData::ESafetySolutionCatalog& catalog)
    {
        const QString path = folder.filePath(name);
        EXPECT_EQ(catalog.WriteXML(path), 1);
        return path;
    }
    // The Inputs pane over the test's catalog of two devices, its drops taken by the view.
    std::unique_ptr<CElementsBasicAndComplexPane> inputsPaneWithDevices()
    {
        ESDCatalogData::ESafetySolutionCatalog catalog;
        writeCatalog(QStringLiteral("complex_inputs.esc"), twoDeviceCatalog(catalog));
        auto pane = std::make_unique<CElementsBasicAndComplexPane>();
        pane->SetDocumentFinder([this] { return &document; });
        EXPECT_TRUE(pane->Create());
        pane->SetDropView(&LayoutMatrixUI::CLayoutBase::staticMetaObject);
        EXPECT_EQ(pane->GetComplexList()->count(), 2);
        return pane;
    }
    int deviceRow(const CElementsBasicAndComplexPane& pane, const QString& name) const
    {
        const QListWidget& list = *pane.GetComplexList();
        for (int row = 0; row < list.count(); ++row)
            if (list.item(row)->text().endsWith(name))
                return row;
        return -1;
    }
    void addAccessPoint(int id)
    {
        auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        point->SetID(id);
        point->SetDescription(QStringLiteral("Zone %1").arg(id));
        document.GetAccessPointsArray().Add(std::move(point));
    }
    // The zone selector takes the entry of the index with OK.
    void pickZoneEntry(int index)
    {
        services.modal = [index](QDialog& dialog) {
            dialog.show();
            dialog.findChild<QComboBox*>(QStringLiteral("1536"))->setCurrentIndex(index);
            dialog.findChild<QPushButton*>(QStringLiteral("1"))->click();
            dialog.hide();
            return dialog.result() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
        };
    }
    CLayoutESSElement* onlyDevice()
    {
        const auto& list = document.GetLayoutElementLst();
        return list.size() == 1 ? dynamic_cast<CLayoutESSElement*>(list.front()) : nullptr;
    }

    PaneServices services;
    QTemporaryDir folder;
    CMovrekDoc document;
    ViewMappingFrame frame;
    QWidget window;
    RecordingLayoutView view;
    QLabel label{QStringLiteral("not a view")};
};

} // namespace

// ---------------------------------------------------------------- what each pane lists

TEST_F(ElementPanes, EachPaneListsTheTypesOfItsFunctionKinds)
{
    const auto made = [](auto* pane) {
        pane->Create();
        return std::unique_ptr<QWidget>(pane);
    };
    CElementsPane* base = nullptr;
    CLogicPane* logic = nullptr;
    COtherPane* other = nullptr;
    CElementsBasicAndComplexPane* inputs = nullptr;
    COutputElementsPane* outputs = nullptr;
    const std::unique_ptr<QWidget> panes[] = {made(base = new CElementsPane), made(logic = new CLogicPane),
                                             made(other = new COtherPane), made(inputs = new CElementsBasicAndComplexPane),
                                             made(outputs = new COutputElementsPane)};
    const struct
    {
        const char* name;
        const QListWidget* list;
        QSet<int> types;
    } cases[] = {
        {"Inputs (base)", base->GetList(), {3, 13, 21}},
        {"Inputs", inputs->GetBasicList(), {3, 13, 21}},
        {"Logic", logic->GetList(), {5, 24, 30, 25, 32, 34}},
        {"Outputs", outputs->GetBasicList(), {4, 14, 12, 7}},
        {"Other", other->GetList(), {58, 26, 47}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.list, nullptr);
        EXPECT_EQ(listedTypes(*c.list), c.types);
        // Sorted by text, as the tiles show them.
        for (int row = 1; row < c.list->count(); ++row)
            EXPECT_LE(c.list->item(row - 1)->text(), c.list->item(row)->text());
    }
    EXPECT_FALSE(base->CanBeClosed());
    EXPECT_TRUE(inputs->CanBeClosed());
    // No catalog in the folder: the device lists stay empty without a message.
    EXPECT_EQ(inputs->GetComplexList()->count(), 0);
    EXPECT_EQ(outputs->GetComplexList()->count(), 0);
    EXPECT_TRUE(services.boxes.empty());
}

TEST(ElementPanesLayout, TheInputsTopRowFollowsTheWorkArea)
{
    const std::pair<int, int> cases[] = {{729, 528}, {728, 451}, {650, 403}, {1080, 783}, {40, 32}, {0, 32}};
    for (const auto& [workArea, top] : cases)
        EXPECT_EQ(CElementsBasicAndComplexPane::TopRowHeight(workArea), top) << workArea;
}

TEST(ElementPanesLayout, TheTabbedPaneAnswersItsAttachFlag)
{
    CTabbedPaneClose pane(QStringLiteral("Elements"));
    EXPECT_TRUE(pane.CanBeAttached());
    pane.SetAttachFlag(0);
    EXPECT_FALSE(pane.CanBeAttached());
    ASSERT_NE(pane.GetTabs(), nullptr);
    EXPECT_EQ(pane.widget(), pane.GetTabs());
}

// ---------------------------------------------------------------- element-type drops

TEST_F(ElementPanes, ATypeDroppedOnTheViewBecomesOneSelectedElementAtThePoint)
{
    CElementsBasicAndComplexPane pane;
    pane.SetDocumentFinder([this] { return &document; });
    ASSERT_TRUE(pane.Create());
    pane.SetDropView(&LayoutMatrixUI::CLayoutBase::staticMetaObject);
    CElementsLstCtrl& list = *pane.GetBasicList();
    document.GetAlertManagerPL().Continue();

    dragTo(list, rowOfType(list, 3), label, QPoint(5, 5));
    EXPECT_TRUE(document.GetLayoutElementLst().empty());

    dropOnView(list, rowOfType(list, 3));
    ASSERT_EQ(document.GetLayoutElementLst().size(), 1u);
    auto* element = dynamic_cast<CLayoutElement*>(document.GetLayoutElementLst().front());
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetType(), 3);
    EXPECT_EQ(element->GetId(), 3000);
    EXPECT_EQ(centreOf(*element), view.ClientToDoc(viewPoint()));
    EXPECT_EQ(view.steps, (QStringList{QStringLiteral("SelectElement 3000 1 1"),
                                       QStringLiteral("UpdateTabbedViewForElement 3000")}));
    // The element's editor was offered by the document, and the alerts run again.
    EXPECT_TRUE(frame.steps.contains(QStringLiteral("EditLayoutElement 3000")));
    EXPECT_FALSE(document.GetAlertManagerPL().IsPaused());
}

TEST_F(ElementPanes, AReadOnlyProjectTakesNoDrop)
{
    services.canEdit = false;
    COtherPane pane;
    pane.SetDocumentFinder([this] { return &document; });
    ASSERT_TRUE(pane.Create());
    pane.SetDropView(&LayoutMatrixUI::CLayoutBase::staticMetaObject);
    dropOnView(*pane.GetList(), rowOfType(*pane.GetList(), 26));
    EXPECT_TRUE(document.GetLayoutElementLst().empty());
    EXPECT_TRUE(view.steps.isEmpty());
    EXPECT_FALSE(document.GetLayoutIdGenerator().FindId(26000));
}

TEST_F(ElementPanes, WithoutADocumentOrAnAcceptedViewNothingIsMade)
{
    CLogicPane pane;
    pane.SetDocumentFinder([] { return nullptr; });
    ASSERT_TRUE(pane.Create());
    pane.SetDropView(&LayoutMatrixUI::CLayoutBase::staticMetaObject);
    dropOnView(*pane.GetList(), rowOfType(*pane.GetList(), 5));
    EXPECT_TRUE(document.GetLayoutElementLst().empty());

    pane.SetDocumentFinder([this] { return &document; });
    pane.SetDropView(&RiskAssessmentUI::CZoneSelectorDlg::staticMetaObject);
    dropOnView(*pane.GetList(), rowOfType(*pane.GetList(), 5));
    EXPECT_TRUE(document.GetLayoutElementLst().empty());
    EXPECT_TRUE(view.steps.isEmpty());
}

// ---------------------------------------------------------------- device drops

TEST_F(ElementPanes, ADeviceListShowsItsCatalogsDevicesWithTheirPictures)
{
    const std::unique_ptr<CElementsBasicAndComplexPane> pane = inputsPaneWithDevices();
    const QListWidget& list = *pane->GetComplexList();
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text();
    texts.sort();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("ACME\n, Door lock"), QStringLiteral("ACME\n, Scanner")}));
    // Each item holds its entry; a relative picture is looked for in the catalog's folder.
    const auto* entry = reinterpret_cast<const DeviceEntry*>(
        list.item(deviceRow(*pane, QStringLiteral("Scanner")))->data(ElementPaneLists::EntryRole).value<qintptr>());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->second.GetDeviceName(), QStringLiteral("Scanner"));
    EXPECT_EQ(entry->second.GetPicPath(), services.GetESDDeviceImagePath(QString(), QStringLiteral("scanner.png")));
    EXPECT_EQ(pane->FindESDByGUID(entry->first)->GetDeviceName(), QStringLiteral("Scanner"));
    EXPECT_EQ(pane->FindESDByGUID(QUuid::createUuid()), nullptr);
}

TEST_F(ElementPanes, ADeviceBecomesType47Or55WithTheTemplateFlagsAsked)
{
    const struct
    {
        const char* name;
        const char* device;
        int sfAnswer; // the option chosen in the safety-function question; 0 when not asked
        elementDbTypes type;
        size_t safetyFunctions;
    } cases[] = {
        {"device with eSF, functions wanted", "Scanner", MsgBox::FirstTaskOptionId, 47, 1},
        {"device with eSF, functions not wanted", "Scanner", MsgBox::FirstTaskOptionId + 1, 47, 0},
        {"electromechanical and electronic solutions", "Door lock", 0, 55, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMovrekDoc fresh;
        CMovrekDoc::InitializeIdGenerator(fresh.GetLayoutIdGenerator(), services.elementTypes, 0);
        fresh.SetFrame(&frame);
        auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        point->SetID(4);
        fresh.GetAccessPointsArray().Add(std::move(point));
        services.questions.clear();
        services.taskAnswers = {{MsgBox::IDOK, MsgBox::FirstTaskOptionId}}; // pick an access point
        if (c.sfAnswer)
            services.taskAnswers.push_back({MsgBox::IDOK, c.sfAnswer});
        pickZoneEntry(0);
        const std::unique_ptr<CElementsBasicAndComplexPane> pane = inputsPaneWithDevices();
        pane->SetDocumentFinder([&fresh] { return &fresh; });
        fresh.GetAlertManagerPL().Continue();
        dropOnView(*pane->GetComplexList(), deviceRow(*pane, QString::fromLatin1(c.device)));

        ASSERT_EQ(fresh.GetLayoutElementLst().size(), 1u);
        auto* device = dynamic_cast<CLayoutESSElement*>(fresh.GetLayoutElementLst().front());
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->GetType(), c.type);
        EXPECT_EQ(device->GetAccessPointId(), 4);
        // The device's data came with it (flags 10: data and picture).
        EXPECT_EQ(device->GetManufacturer(), QStringLiteral("ACME"));
        EXPECT_EQ(services.questions.size(), c.sfAnswer ? 2u : 1u);
        EXPECT_EQ(fresh.GetPLGfxData().GetSafetyFunctionMap().size(), c.safetyFunctions);
        EXPECT_FALSE(fresh.GetAlertManagerPL().IsPaused());
        fresh.SetFrame(nullptr);
    }
}

TEST_F(ElementPanes, ADeviceOutsideEveryAccessPointIsKeptOnlyWhenOneIsPicked)
{
    addAccessPoint(1);
    addAccessPoint(2);
    const std::unique_ptr<CElementsBasicAndComplexPane> pane = inputsPaneWithDevices();
    const int scanner = deviceRow(*pane, QStringLiteral("Scanner"));
    const QString question = QStringLiteral("ESD Devices must be dropped on an access point to be able to assign the "
                                            "Safety Functions to it.\nWhat do you want to do ?");

    // "Cancel the operation", and a question closed without OK: the element goes again.
    for (const DialogRecorder::TaskAnswer answer : {DialogRecorder::TaskAnswer{MsgBox::IDOK, MsgBox::FirstTaskOptionId + 1},
                                                     DialogRecorder::TaskAnswer{MsgBox::IDCANCEL, MsgBox::FirstTaskOptionId}}) {
        services.questions.clear();
        services.taskAnswers = {answer};
        dropOnView(*pane->GetComplexList(), scanner);
        ASSERT_EQ(services.questions.size(), 1u);
        EXPECT_EQ(services.questions[0].mainInstruction, question);
        EXPECT_EQ(services.questions[0].options,
                  (QStringList{QStringLiteral("Let me pick an access point."), QStringLiteral("Cancel the operation")}));
        EXPECT_TRUE(document.GetLayoutElementLst().empty());
        EXPECT_FALSE(document.GetLayoutIdGenerator().FindId(47000));
        EXPECT_TRUE(view.steps.isEmpty());
    }

    // Picked, but the selector cancelled: gone as well.
    services.taskAnswers = {{MsgBox::IDOK, MsgBox::FirstTaskOptionId}};
    services.modal = [](QDialog&) { return MsgBox::IDCANCEL; };
    dropOnView(*pane->GetComplexList(), scanner);
    EXPECT_TRUE(document.GetLayoutElementLst().empty());

    // Picked: the element stands on the chosen access point, selected.
    services.taskAnswers = {{MsgBox::IDOK, MsgBox::FirstTaskOptionId}, {MsgBox::IDOK, MsgBox::FirstTaskOptionId + 1}};
    pickZoneEntry(1);
    dropOnView(*pane->GetComplexList(), scanner);
    CLayoutESSElement* device = onlyDevice();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->GetAccessPointId(), 2);
    EXPECT_EQ(device->GetCatalogGUID(),
              reinterpret_cast<const DeviceEntry*>(
                  pane->GetComplexList()->item(scanner)->data(ElementPaneLists::EntryRole).value<qintptr>())
                  ->first);
    EXPECT_EQ(view.steps, (QStringList{QStringLiteral("SelectElement %1 1 1").arg(device->GetId()),
                                       QStringLiteral("UpdateTabbedViewForElement %1").arg(device->GetId())}));
}

TEST_F(ElementPanes, EmbeddedFunctionsOutsideThePLDiagramAreReported)
{
    document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    addAccessPoint(1);
    const std::unique_ptr<CElementsBasicAndComplexPane> pane = inputsPaneWithDevices();
    services.taskAnswers = {{MsgBox::IDOK, MsgBox::FirstTaskOptionId}};
    pickZoneEntry(0);
    dropOnView(*pane->GetComplexList(), deviceRow(*pane, QStringLiteral("Scanner")));
    ASSERT_NE(onlyDevice(), nullptr);
    EXPECT_EQ(services.questions.size(), 1u); // no safety-function question
    // After the document's offer to change the ids of the empty layout.
    ASSERT_EQ(services.boxes.size(), 2u);
    EXPECT_TRUE(services.boxes[1].prompt.startsWith(QStringLiteral("ATTENTION: To be able to use the embedded")));
    EXPECT_EQ(services.boxes[1].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONERROR));
}

// ---------------------------------------------------------------- the catalogs pane

TEST_F(ElementPanes, TheCatalogsPaneListsTheCatalogFilesInAnyCaseAndTheFirstOnesDevices)
{
    ESDCatalogData::ESafetySolutionCatalog catalog;
    writeCatalog(QStringLiteral("relays.ESC"), twoDeviceCatalog(catalog));
    QFile::copy(folder.filePath(QStringLiteral("relays.ESC")), folder.filePath(QStringLiteral(".hidden.esc")));
    QFile::copy(folder.filePath(QStringLiteral("relays.ESC")), folder.filePath(QStringLiteral("notes.txt")));
    QDir(folder.path()).mkdir(QStringLiteral("folder.esc"));
    QFile damaged(folder.filePath(QStringLiteral("broken.esc")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("<ESafetySolutionCatalog><ESSDevices>");
    damaged.close();

    CESDCatalogsPane pane;
    pane.SetDocumentFinder([this] { return &document; });
    ASSERT_TRUE(pane.Create());
    QComboBox& catalogs = *pane.GetCatalogCombo();
    ASSERT_EQ(catalogs.count(), 2);
    EXPECT_EQ(catalogs.itemText(0), QStringLiteral("broken.esc"));
    EXPECT_EQ(catalogs.itemText(1), QStringLiteral("relays.ESC"));
    // The first is damaged: it is left out with one message, the list empty.
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].prompt, QStringLiteral("Could not load catalog file, the selected file is invalid:\n%1.")
                                            .arg(folder.filePath(QStringLiteral("broken.esc"))));
    EXPECT_EQ(pane.GetList()->count(), 0);

    EXPECT_EQ(pane.PopulateCatalogDevices(1), 2);
    EXPECT_EQ(pane.GetList()->count(), 2);
    EXPECT_EQ(pane.PopulateCatalogDevices(-1), 0);
    EXPECT_EQ(pane.PopulateCatalogDevices(2), 0);
    EXPECT_EQ(pane.GetList()->count(), 2);

    // A device of the list drops like one of the Inputs pane.
    addAccessPoint(1);
    services.taskAnswers = {{MsgBox::IDOK, MsgBox::FirstTaskOptionId}};
    pickZoneEntry(0);
    pane.SetDropView(&LayoutMatrixUI::CLayoutBase::staticMetaObject);
    int lock = -1;
    for (int row = 0; row < pane.GetList()->count(); ++row)
        if (pane.GetList()->item(row)->text().endsWith(QStringLiteral("Door lock")))
            lock = row;
    dropOnView(*pane.GetList(), lock);
    ASSERT_NE(onlyDevice(), nullptr);
    EXPECT_EQ(onlyDevice()->GetType(), 55);
}

TEST_F(ElementPanes, ACatalogsFolderWithoutCatalogsLeavesThePaneEmptyAndRefreshable)
{
    CESDCatalogsPane pane;
    ASSERT_TRUE(pane.Create());
    EXPECT_EQ(pane.GetCatalogCombo()->count(), 0);
    EXPECT_EQ(pane.GetList()->count(), 0);
    EXPECT_TRUE(pane.GetRefreshButton()->isEnabled());

    ESDCatalogData::ESafetySolutionCatalog catalog;
    writeCatalog(QStringLiteral("new.esc"), twoDeviceCatalog(catalog));
    pane.GetRefreshButton()->click();
    EXPECT_EQ(pane.GetCatalogCombo()->count(), 1);
    EXPECT_EQ(pane.GetList()->count(), 2);
    EXPECT_TRUE(services.boxes.empty());
}

TEST_F(ElementPanes, ADamagedCatalogIsSilentWhileTheProgramStarts)
{
    services.SetStartupFinished(false);
    QFile damaged(folder.filePath(QStringLiteral("complex_outputs.esc")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a catalog");
    damaged.close();
    COutputElementsPane pane;
    ASSERT_TRUE(pane.Create());
    EXPECT_EQ(pane.GetComplexList()->count(), 0);
    EXPECT_TRUE(services.boxes.empty());
    services.SetStartupFinished(true);
    EXPECT_EQ(pane.PopulateComplexElements(QStringLiteral("complex_outputs.esc")), 0);
    EXPECT_EQ(services.boxes.size(), 1u);
}

TEST_F(ElementPanes, TheShippedCatalogsLoadWithTheirPictures)
{
    services.catalogFolder =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../bin/essd_catalogs"));
    CElementsBasicAndComplexPane inputs;
    COutputElementsPane outputs;
    ASSERT_TRUE(inputs.Create());
    ASSERT_TRUE(outputs.Create());
    EXPECT_EQ(inputs.GetComplexList()->count(), 3);
    EXPECT_EQ(outputs.GetComplexList()->count(), 2);
    EXPECT_TRUE(services.boxes.empty());
    for (const DeviceEntries* entries : {&inputs.GetDeviceEntries(), &outputs.GetDeviceEntries()})
        for (const DeviceEntry& entry : *entries) {
            SCOPED_TRACE(entry.second.GetDeviceName().toStdString());
            EXPECT_TRUE(QFile::exists(entry.second.GetPicPath())) << entry.second.GetPicPath().toStdString();
            EXPECT_GT(entry.second.GetCount(), 0);
        }
}

// ---------------------------------------------------------------- layout on resize

TEST_F(ElementPanes, PanesLayTheirControlsOutOnResize)
{
    CElementsPane plain;
    CESDPane devices;
    CESDCatalogsPane catalogs;
    CVDMAElementsPane libraries;
    for (QWidget* pane : std::initializer_list<QWidget*>{&plain, &devices, &catalogs, &libraries})
        pane->resize(300, 400);
    ASSERT_TRUE(plain.Create());
    ASSERT_TRUE(devices.Create());
    ASSERT_TRUE(catalogs.Create());
    ASSERT_TRUE(libraries.Create());
    const int bar = plain.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &plain);
    const struct
    {
        const char* name;
        const QWidget* control;
        QRect rect;
    } cases[] = {
        {"plain list", plain.GetList(), QRect(0, 0, 300, 400)},
        {"device list", devices.GetList(), QRect(0, bar, 300, 400 - bar)},
        {"catalog combo", catalogs.GetCatalogCombo(), QRect(0, 0, 300 - bar - 2, bar + 2)},
        {"refresh button", catalogs.GetRefreshButton(), QRect(300 - bar - 2, 0, bar + 2, bar + 4)},
        {"catalog devices", catalogs.GetList(), QRect(0, bar + 8, 300, 400 - bar - 8)},
        {"library combo", libraries.GetLibraryCombo(), QRect(0, 0, 300, bar + 2)},
        {"library list", libraries.GetList(), QRect(0, bar + 8, 300, 400 - bar - 8)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.control->geometry(), c.rect) << c.name;
    // Without a library manager the library list is empty.
    EXPECT_EQ(libraries.GetLibraryCombo()->count(), 0);
    EXPECT_EQ(libraries.GetSelectedLibrary(), nullptr);
}

#include "layoutui/CESSDeviceEditDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CComboBoxImg.h"
#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CValidableElement.h"
#include "layout/ValidationParam.h"
#include "layoutui/DeviceDialogTexts.h"
#include "layoutui/IDeviceEditorHost.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "platform/NumberText.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "productdb/catalog/ESafetySolution.h"
#include "productdb/catalog/ESafetySolutionDevice.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QVBoxLayout>

#include <set>
#include <vector>

namespace DeviceTexts = DeviceDialogTexts;
using namespace LayoutMatrixSpace;
using CustomUICtrls::CListCtrlEx;

namespace LayoutMatrixUI {

namespace {

constexpr int ESSRemoveAllBitmap = 401;
constexpr int ESSCatalogBitmap = 333;
constexpr int ESSRemoveBitmap = 299;
constexpr int ESSAddBitmap = 225;
constexpr int ESSPasteBitmap = 379;
// The solution editor's set-up: mode 1 with an input (type 0) or a safety function (type 2).
constexpr int ESSSolutionMode = 1;
constexpr int ESSSolutionInput = 0;
constexpr int ESSSolutionSafetyFunction = 2;
// What DeleteContainerElements removes: the contents, the subsystem references, or both.
constexpr unsigned ESSDeleteContents = 1;
constexpr unsigned ESSDeleteSubsystems = 2;
constexpr unsigned ESSDeleteEverything = 3;

QString essCount(size_t count)
{
    return QString::number(count);
}

} // namespace

CESSDeviceEditDlg::CESSDeviceEditDlg(CMovrekDoc* document, CLayoutESSElement* device, QWidget* parent)
    : CDeviceEditDlgBase(IDD, document, device, parent)
    , m_ioLabel(new QLabel(QStringLiteral("Contained Embedded Inputs and Outputs:"), this))
    , m_solutionLabel(new QLabel(QStringLiteral("Contained Embedded Safety Logic:"), this))
    , m_ioList(new CustomUICtrls::CListCtrlExMultiLine(this))
    , m_solutionList(new CListCtrlEx(this))
    , m_catalog(new CustomUICtrls::CMFCButtonEx(this))
    , m_addIO(new CustomUICtrls::CMFCButtonEx(this))
    , m_removeIOs(new CustomUICtrls::CMFCButtonEx(this))
    , m_addSF(new CustomUICtrls::CMFCButtonEx(this))
    , m_removeSFs(new CustomUICtrls::CMFCButtonEx(this))
    , m_removeAll(new CustomUICtrls::CMFCButtonEx(this))
{
    setWindowTitle(QStringLiteral("Embedded Safety Device Main Data"));
    DeviceTexts::NameControls({{m_catalog, IDC_CATALOG},
                               {m_ioLabel, IDC_STATICIOS},
                               {m_ioList, IDC_IOLIST},
                               {m_addIO, IDC_ADDIO},
                               {m_removeIOs, IDC_REMOVEIOS},
                               {m_solutionLabel, IDC_STATICSFS},
                               {m_solutionList, IDC_SFLIST},
                               {m_addSF, IDC_ADDSF},
                               {m_removeSFs, IDC_REMOVESFS},
                               {m_removeAll, IDC_REMOVEALL}});
    m_catalog->setText(QStringLiteral("Catalog"));

    auto* ioButtons = new QHBoxLayout;
    ioButtons->addWidget(m_ioLabel);
    ioButtons->addStretch();
    ioButtons->addWidget(m_addIO);
    ioButtons->addWidget(m_removeIOs);
    auto* sfButtons = new QHBoxLayout;
    sfButtons->addWidget(m_solutionLabel);
    sfButtons->addStretch();
    sfButtons->addWidget(m_addSF);
    sfButtons->addWidget(m_removeSFs);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_removeAll);
    bottom->addWidget(m_catalog);
    bottom->addStretch();
    bottom->addWidget(m_cancel);
    bottom->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(SharedLayout());
    layout->addLayout(ioButtons);
    layout->addWidget(m_ioList);
    layout->addLayout(sfButtons);
    layout->addWidget(m_solutionList);
    layout->addLayout(bottom);

    connect(m_catalog, &QPushButton::clicked, this, &CESSDeviceEditDlg::OnLoadFromCatalog);
    connect(m_addIO, &QPushButton::clicked, this, &CESSDeviceEditDlg::OnAddIO);
    connect(m_addSF, &QPushButton::clicked, this, &CESSDeviceEditDlg::OnAddSafetyFunction);
    connect(m_removeIOs, &QPushButton::clicked, this, &CESSDeviceEditDlg::OnRemoveIOs);
    connect(m_removeSFs, &QPushButton::clicked, this, &CESSDeviceEditDlg::OnRemoveSafetyFunctions);
    connect(m_removeAll, &QPushButton::clicked, this, &CESSDeviceEditDlg::OnRemoveAll);
    connect(m_ioList, &CListCtrlEx::itemClicked, this, [this](int row, int) { OnIORowClicked(row); });
    connect(m_ioList, &CListCtrlEx::itemDoubleClicked, this, [this](int row, int) { OnIORowDoubleClicked(row); });
    connect(m_ioList, &CListCtrlEx::rowContextMenu, this,
            [this](CListCtrlEx*, const QPoint& screenPoint) { ShowRowMenu(screenPoint); });
    // A row that becomes selected, by mouse or keyboard, is shown as a click shows it.
    connect(m_ioList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                for (const QModelIndex& index : selected.indexes())
                    if (index.column() == 0)
                        OnIORowClicked(index.row());
            });
    connect(m_solutionList, &CListCtrlEx::itemClicked, this, [this](int row, int) { OnSolutionRowActivated(row); });
    connect(m_solutionList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    OnSolutionRowActivated(current.row());
            });
    connect(m_solutionList, &CListCtrlEx::itemDoubleClicked, this,
            [this](int row, int column) { OnSolutionRowDoubleClicked(row, column); });
    m_ioList->installEventFilter(this);
}

CESSDeviceEditDlg::~CESSDeviceEditDlg() = default;

bool CESSDeviceEditDlg::OnInitDialog()
{
    TranslateStaticCtrls();
    PrepareListHeaders();
    if (IAppInterface* app = IAppInterface::instance())
        for (QLabel* label : {m_ioLabel, m_solutionLabel})
            label->setFont(app->GetFont());
    if (!m_device || !m_document)
        return false;
    m_labelDisplayOpt = CMovrekDoc::LayoutGetLabelDisplayOpt();
    LoadElementData();
    RefreshIOList();
    RefreshSolutionList();
    if (!GraphicModel()) {
        // Embedded safety functions exist only in the graphic PL model.
        m_solutionList->setEnabled(false);
        for (QWidget* button : {m_addSF, m_removeSFs}) {
            button->setEnabled(false);
            button->hide();
        }
    }
    PasteButton()->SetImage(ESSPasteBitmap);
    return true;
}

bool CESSDeviceEditDlg::GraphicModel() const
{
    return m_document && m_document->GetPLCalculationModule() == CMovrekDoc::PLDiagramModel;
}

void CESSDeviceEditDlg::TranslateStaticCtrls()
{
    setWindowTitle(DeviceTexts::Text(DeviceTexts::RodeSection, "DLG_ESDDLG", "Embedded Safety Device"));
    TranslateSharedCtrls();
    m_catalog->setText(DeviceTexts::Text(DeviceTexts::RodeSection, "BT_CATALOG", "Catalog"));
    m_ioLabel->setText(
        DeviceTexts::Text(DeviceTexts::RodeSection, "LABEL_ESDIOS", "Contained Embedded Inputs and Outputs:"));
    m_solutionLabel->setText(
        DeviceTexts::Text(DeviceTexts::RodeSection, "LABEL_ESDESS", "Contained Embedded Safety Functions:"));
    m_addLinksText = DeviceTexts::Text(DeviceTexts::RodeSection, "BT_ADDLINKS", "Add Links");
    m_editLinksText = DeviceTexts::Text(DeviceTexts::RodeSection, "BT_EDITLINKS", "Edit Links");
    m_copyLinksText =
        DeviceTexts::Text(DeviceTexts::RodeSection, "MNU_COPYLINKSFROMEL", "Copy links from another Element...");
    m_removeAll->SetImage(ESSRemoveAllBitmap);
    m_catalog->SetImage(ESSCatalogBitmap);
    m_removeIOs->SetImage(ESSRemoveBitmap);
    m_removeSFs->SetImage(ESSRemoveBitmap);
    m_addIO->SetImage(ESSAddBitmap);
    m_addSF->SetImage(ESSAddBitmap);
    const bool editor = UserCanEdit();
    m_removeAll->setEnabled(editor);
    m_catalog->setEnabled(editor);
}

void CESSDeviceEditDlg::PrepareListHeaders()
{
    const struct
    {
        QString title;
        int width;
        int format;
        int comparer;
    } ioColumns[] = {
        {DeviceTexts::Text(DeviceTexts::RodeSection, "COL_MATRIX", "Matrix Code"), 100, CListCtrlEx::FormatLeft,
         CListCtrlEx::ComparerNumberString},
        {DeviceTexts::Text(DeviceTexts::RodeSection, "COL_TYPE", "Type"), 100, CListCtrlEx::FormatLeft,
         CListCtrlEx::ComparerStringNoCase},
        {DeviceTexts::Text(DeviceTexts::RodeSection, "LABEL_FUNCDESC", "Functional Description"), 158,
         CListCtrlEx::FormatLeft, CListCtrlEx::ComparerStringNoCase},
        {DeviceTexts::Text(DeviceTexts::RodeSection, "COL_DESC", "Description"), 158, CListCtrlEx::FormatLeft,
         CListCtrlEx::ComparerStringNoCase},
        {DeviceTexts::Text(DeviceTexts::RodeSection, "COL_TESTVAL", "Test Validations #"), 25,
         CListCtrlEx::FormatCenter, CListCtrlEx::ComparerNumberString},
        {QStringLiteral("#SFs"), 25, CListCtrlEx::FormatCenter, CListCtrlEx::ComparerNumberString},
    };
    m_ioList->Reset();
    m_ioList->DeleteAllColumns();
    for (int column = 0; column < int(std::size(ioColumns)); ++column) {
        m_ioList->InsertColumn(column, ioColumns[column].title, ioColumns[column].format, ioColumns[column].width);
        m_ioList->SetColumnSorting(column, CListCtrlEx::SortToggle, ioColumns[column].comparer);
    }
    if (auto* services = dynamic_cast<CMovrekAppServices*>(IAppInterface::instance()))
        m_ioList->SetImageList(&services->GetLayoutElementsImageList(),
                               CustomUICtrls::CListCtrlExMultiLine::ImagesSmall);

    const struct
    {
        QString title;
        int width;
        int format;
    } sfColumns[] = {
        {QStringLiteral("SB"), 150, CListCtrlEx::FormatLeft},
        {QStringLiteral("Cat."), 25, CListCtrlEx::FormatCenter},
        {QStringLiteral("PL"), 25, CListCtrlEx::FormatCenter},
        {QStringLiteral("PFHd"), 50, CListCtrlEx::FormatCenter},
        {QStringLiteral("#SFs"), 50, CListCtrlEx::FormatCenter},
        {DeviceTexts::Text(DeviceTexts::RodeSection, "COL_TESTVAL", "Test Validations #"), 75,
         CListCtrlEx::FormatCenter},
    };
    m_solutionList->Reset();
    m_solutionList->DeleteAllColumns();
    for (int column = 0; column < int(std::size(sfColumns)); ++column)
        m_solutionList->InsertColumn(column, sfColumns[column].title, sfColumns[column].format,
                                     sfColumns[column].width);
    const QPalette palette = QApplication::palette();
    m_solutionList->SetColumnColors(SFSubsystem, fromQColor(palette.color(QPalette::ToolTipBase)),
                                    fromQColor(palette.color(QPalette::WindowText)));
}

QString CESSDeviceEditDlg::TypeText(const CLayoutElement& element) const
{
    // A device input is an output element of the layout, a device output an input element.
    if (element.IsOutput())
        return m_inputText;
    if (element.IsInput())
        return m_outputText;
    if (element.IsReset())
        return m_resetText;
    return {};
}

int CESSDeviceEditDlg::RefreshIOList()
{
    m_ioList->setUpdatesEnabled(false);
    m_ioList->DeleteAllItems();
    auto* services = dynamic_cast<CMovrekAppServices*>(IAppInterface::instance());
    const PerformanceLevelCalculation::CPLDiagramData* diagram = m_document ? &m_document->GetPLGfxData() : nullptr;
    const std::vector<CLayoutElement*> elements =
        m_device ? m_device->GetContainedElements() : std::vector<CLayoutElement*>();
    for (size_t position = 0; position < elements.size(); ++position) {
        const CLayoutElement& element = *elements[position];
        const int image = services ? services->LayoutElementIdToImgIndex(element.GetType()) : -1;
        const int row =
            m_ioList->InsertItem(m_ioList->GetItemCount(), TwoLineTag(element.ComposeTag(m_labelDisplayOpt, m_device)),
                                 image, quintptr(position));
        m_ioList->SetItemText(row, IOType, TypeText(element));
        m_ioList->SetItemText(row, IOFunctionalDescription, element.GetDescription());
        m_ioList->SetItemText(row, IODescription, element.GetManufacturerDescription());
        if (const auto* validable = dynamic_cast<const CValidableElement*>(&element))
            m_ioList->SetItemText(row, IOTests, essCount(validable->GetValidationParams().size()));
        std::set<long> functions;
        const CIdRefList* references = element.GetSBRefs();
        if (diagram && references && references->IdRefGetcount() > 0)
            diagram->GetSafetyFunctionsForSBRefList(references, functions);
        m_ioList->SetItemText(row, IOSafetyFunctions, essCount(functions.size()));
    }
    m_ioList->SetColumnWidthAuto(-1, true);
    m_ioList->setUpdatesEnabled(true);
    const int rows = m_ioList->GetItemCount();
    m_removeIOs->setEnabled(rows > 0);
    return rows;
}

int CESSDeviceEditDlg::RefreshSolutionList()
{
    m_solutionList->setUpdatesEnabled(false);
    m_solutionList->DeleteAllItems();
    if (!m_device || !m_document) {
        m_solutionList->setUpdatesEnabled(true);
        m_removeSFs->setEnabled(false);
        return 0;
    }
    const PerformanceLevelCalculation::CPLDiagramData& diagram = m_document->GetPLGfxData();
    std::vector<long> missing;
    for (long id : m_device->IdRefGetSet()) {
        const PerformanceLevelCalculation::SubsistemaPLGfx* subsystem = diagram.GetSBById(id);
        if (!subsystem) {
            missing.push_back(id);
            continue;
        }
        const int row =
            m_solutionList->InsertItem(m_solutionList->GetItemCount(),
                                       QStringLiteral("SB%1 - %2").arg(id).arg(subsystem->GetName()), -1, quintptr(id));
        m_solutionList->SetItemText(row, SFCategory, QString(QLatin1Char(subsystem->GetCategoryAsChar())));
        m_solutionList->SetItemText(row, SFPL, QString(QLatin1Char(subsystem->GetPL())));
        m_solutionList->SetItemText(row, SFPFHd, NumberText::Shortest(subsystem->GetPFh()));
        std::set<long> functions;
        diagram.GetSafetyFunctionsForSBRef(id, functions);
        m_solutionList->SetItemText(row, SFSafetyFunctions, essCount(functions.size()));
        m_solutionList->SetItemText(row, SFTests, essCount(subsystem->GetValidationParams().size()));
    }
    m_solutionList->SetColumnWidthAuto(-1, true);
    m_solutionList->setUpdatesEnabled(true);
    if (!missing.empty()) {
        DeviceTexts::Ask(
            DeviceTexts::Text(
                DeviceTexts::RodeSection, "MSG_ESDSBERR",
                "This device is associated to one or more non existing subsystems, the reference will be deleted."),
            MsgBox::MB_ICONEXCLAMATION);
        for (long id : missing)
            m_device->IdRefRemove(id);
    }
    const int rows = m_solutionList->GetItemCount();
    m_removeSFs->setEnabled(rows > 0);
    return rows;
}

bool CESSDeviceEditDlg::HoldsElements() const
{
    return m_ioList->GetItemCount() > 0;
}

void CESSDeviceEditDlg::AccessPointChosen()
{
    m_catalog->setEnabled(GetSelectedAccessPointId() >= 1);
}

void CESSDeviceEditDlg::UpdateCatalogButton()
{
    m_catalog->setEnabled(m_ioList->GetItemCount() == 0 && m_solutionList->GetItemCount() == 0);
}

CLayoutElement* CESSDeviceEditDlg::ElementOfRow(int row) const
{
    return row >= 0 && row < m_ioList->GetItemCount() ? ContainedElementAt(m_ioList->GetItemData(row)) : nullptr;
}

long CESSDeviceEditDlg::SubsystemOfRow(int row) const
{
    return row >= 0 && row < m_solutionList->GetItemCount() ? long(m_solutionList->GetItemData(row)) : -1;
}

void CESSDeviceEditDlg::OnLoadFromCatalog()
{
    if (!m_device || !m_document)
        return;
    if (m_device->GetAccessPointId() <= 0) {
        DeviceTexts::Ask(
            DeviceTexts::Text(DeviceTexts::RodeSection, "MSG_ERRAPESD",
                              "You must assign an access point to the ESD before loading a catalog device."),
            MsgBox::MB_ICONEXCLAMATION);
        AccessPointCombo()->setFocus();
        AccessPointCombo()->showPopup();
        return;
    }
    ESDCatalogData::ESafetySolutionDevice chosen;
    QUuid catalog;
    if (!m_host || !m_host->SelectCatalogDevice(this, GraphicModel(), chosen, catalog))
        return;
    unsigned flags = CMovrekDoc::ESDTemplateCopyDeviceData | CMovrekDoc::ESDTemplateTakePicture;
    IAppInterface* app = IAppInterface::instance();
    if (chosen.HaseSF() && GraphicModel() && app && app->DialogAskSFCreation(this))
        flags |= CMovrekDoc::ESDTemplateCreateSafetyFunctions;
    if (m_document->AssignESSDTemplate(m_device, &chosen, flags, catalog)) {
        LoadElementData();
        RefreshIOList();
        RefreshSolutionList();
        m_host->SelectElement(m_device, 0, 1);
        m_catalog->setEnabled(false);
        if (chosen.HaseSF() && !GraphicModel())
            DeviceTexts::Ask(
                DeviceTexts::Text(
                    DeviceTexts::RodeSection, "MSG_WESFNOPLGFX",
                    "ATTENTION: To be able to use the embedded safety solutions you must run Qentar in PLDiagram "
                    "Mode, otherwise eSF are not avaiable."),
                MsgBox::MB_ICONEXCLAMATION);
    } else {
        DeviceTexts::ShowError(
            "MSG_ERRCATCDEV", DeviceTexts::RodeSection, MsgBox::MB_ICONEXCLAMATION,
            "Could not create the device from the catalog data.\nReason: The layout element should NOT be "
            "linked and should have no PL data.");
    }
}

void CESSDeviceEditDlg::OnAddIO()
{
    ESDCatalogData::ESafetySolution solution;
    if (!m_device || !m_document || !m_host || !m_host->EditSolution(this, ESSSolutionMode, ESSSolutionInput, solution))
        return;
    if (m_document->CreateElementAndAssignESSolutionIO(m_device, &solution, nullptr))
        RefreshIOList();
}

void CESSDeviceEditDlg::OnAddSafetyFunction()
{
    ESDCatalogData::ESafetySolution solution;
    if (!m_device || !m_document || !m_host ||
        !m_host->EditSolution(this, ESSSolutionMode, ESSSolutionSafetyFunction, solution))
        return;
    int failedFunctions = 0;
    int failedSubsystems = 0;
    if (m_document->AssignESSolutionToESDDevice(m_device, &solution, 2, failedFunctions, failedSubsystems, 0))
        RefreshSolutionList();
    else
        DeviceTexts::Ask(QStringLiteral("ERROR: Failed to create logic subsystem for ESD."), MsgBox::MB_ICONERROR);
}

void CESSDeviceEditDlg::OnRemoveIOs()
{
    if (!m_device || !m_document)
        return;
    const QList<int> selected = m_ioList->GetSelectedRows();
    QWidget* view = m_host ? m_host->ActiveLayoutView() : nullptr;
    bool removed = false;
    if (!selected.isEmpty() && selected.size() < m_ioList->GetItemCount()) {
        if (!DeviceTexts::AskYes(
                DeviceTexts::RodeSection, "MSG_ASKDELSELIO",
                "Do you want to remove the selected IOs from this device?\nAny PL diagram data will be "
                "lost."))
            return;
        std::vector<CLayoutElement*> doomed;
        for (int row : selected)
            if (CLayoutElement* element = ElementOfRow(row))
                doomed.push_back(element);
        if (m_host)
            m_host->UnSelectAll();
        for (CLayoutElement* element : doomed)
            removed = m_document->DeleteLayoutElement(view, element) || removed;
    } else {
        if (!DeviceTexts::AskYes(
                DeviceTexts::RodeSection, "MSG_ASKDELIOESD",
                "Do you want to remove ALL the IOs from this device?\nAny PL diagram data will be lost."))
            return;
        if (m_host)
            m_host->UnSelectAll();
        removed = m_document->DeleteContainerElements(view, m_device, ESSDeleteContents) != 0;
    }
    if (!removed)
        return;
    m_device->UpdateContainerElementRects();
    if (m_host)
        m_host->RefreshPLDiagramView();
    RefreshIOList();
    UpdateCatalogButton();
}

void CESSDeviceEditDlg::OnRemoveSafetyFunctions()
{
    if (!m_device || !m_document)
        return;
    const QList<int> selected = m_solutionList->GetSelectedRows();
    bool removed = false;
    if (!selected.isEmpty() && selected.size() < m_solutionList->GetItemCount()) {
        if (!DeviceTexts::AskYes(
                DeviceTexts::PLSection, "MSG_ASKDELSESS",
                "Do you want to remove the selected Embedded Safety Solutions from this device?\nAny PL "
                "diagram data will be lost."))
            return;
        std::vector<long> ids;
        for (int row : selected)
            ids.push_back(SubsystemOfRow(row));
        PerformanceLevelCalculation::CPLDiagramData& diagram = m_document->GetPLGfxData();
        for (long id : ids) {
            int deleted = 0;
            if (diagram.DetachSubsystem(id, m_device, deleted)) {
                diagram.RemoveSubsystemRefFromAllSF(id);
                removed = true;
            }
        }
    } else {
        if (!DeviceTexts::AskYes(
                DeviceTexts::RodeSection, "MSG_ASKDELESS",
                "Do you want to remove all the Embedded Safety Solutions from this device?\nAny PL diagram "
                "data will be lost."))
            return;
        QWidget* view = m_host ? m_host->ActiveLayoutView() : nullptr;
        removed = m_document->DeleteContainerElements(view, m_device, ESSDeleteSubsystems) != 0;
    }
    if (!removed)
        return;
    if (m_host)
        m_host->RefreshPLDiagramView();
    RefreshSolutionList();
    UpdateCatalogButton();
}

void CESSDeviceEditDlg::OnRemoveAll()
{
    if (!m_device || !m_document)
        return;
    if (!DeviceTexts::AskYes(DeviceTexts::RodeSection, "MSG_ASKDELALLESD",
                             "Do you want to remove all the I/Os and Embedded Safety Solutions from this "
                             "device?\nMatrix links will be erased too."))
        return;
    QWidget* view = m_host ? m_host->ActiveLayoutView() : nullptr;
    if (!m_document->DeleteContainerElements(view, m_device, ESSDeleteEverything))
        return;
    if (m_host)
        m_host->RefreshPLDiagramView();
    RefreshIOList();
    RefreshSolutionList();
    UpdateCatalogButton();
}

void CESSDeviceEditDlg::OnIORowClicked(int row)
{
    ShowElementInLayoutView(ElementOfRow(row));
}

void CESSDeviceEditDlg::OnIORowDoubleClicked(int row)
{
    CLayoutElement* element = ElementOfRow(row);
    if (!element || !m_host || !m_host->EditElement(element, this))
        return;
    m_ioList->SetItemText(row, IOFunctionalDescription, element->GetDescription());
    m_ioList->SetCellColors(row, IOMatrixCode, element->GetLabelColor(),
                            fromQColor(QApplication::palette().color(QPalette::WindowText)));
    m_ioList->SetItemText(row, IOMatrixCode, TwoLineTag(element->ComposeTag(m_labelDisplayOpt, m_device)));
}

void CESSDeviceEditDlg::ShowRowMenu(const QPoint& screenPoint)
{
    int row = -1;
    int column = -1;
    m_ioList->CellHitTest(m_ioList->viewport()->mapFromGlobal(screenPoint), row, column);
    if (!ElementOfRow(row))
        return;
    QMenu menu(this);
    menu.addAction(m_editLinksText)->setData(EditLinksCommand);
    menu.addAction(m_addLinksText)->setData(AddLinksCommand);
    menu.addAction(m_copyLinksText)->setData(CopyLinksCommand);
    if (QAction* chosen = menu.exec(screenPoint))
        OnRowCommand(chosen->data().toInt(), row);
}

void CESSDeviceEditDlg::OnRowCommand(int command, int row)
{
    CLayoutElement* element = ElementOfRow(row);
    if (!element)
        return;
    switch (command) {
    case EditLinksCommand:
        m_ioList->SelectItem(row, true);
        if (m_host && m_document)
            m_host->EditElementLinks(this, *m_document, element);
        return;
    case AddLinksCommand:
        if (m_host)
            m_host->AddLinks(element, this);
        break;
    case CopyLinksCommand:
        if (m_document)
            m_document->DoCopyElementLinks(this, element);
        break;
    default:
        return;
    }
    ShowElementInLayoutView(element);
}

void CESSDeviceEditDlg::OnSolutionRowActivated(int row)
{
    const long id = SubsystemOfRow(row);
    if (id >= 0 && m_host)
        m_host->AnnounceSubsystem(id);
}

void CESSDeviceEditDlg::OnSolutionRowDoubleClicked(int row, int column)
{
    const long id = SubsystemOfRow(row);
    if (id < 0 || !m_document || !m_host)
        return;
    if (column == SFTests) {
        PerformanceLevelCalculation::SubsistemaPLGfx* subsystem = m_document->GetPLGfxData().GetSBById(id);
        ValidationParamList edited;
        if (!subsystem || !m_host->EditValidations(this, m_device, *subsystem, edited))
            return;
        subsystem->Replace(&edited);
        RefreshSolutionList();
        m_document->SetModifiedFlag(true);
    } else if (m_host->EditSubsystem(id, m_device, this, 0)) {
        RefreshSolutionList();
        m_host->RefreshPLDiagramView();
    }
}

bool CESSDeviceEditDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ioList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && !m_ioList->GetSelectedRows().isEmpty()) {
        OnRemoveIOs();
        return true;
    }
    return CDeviceEditDlgBase::eventFilter(watched, event);
}

} // namespace LayoutMatrixUI

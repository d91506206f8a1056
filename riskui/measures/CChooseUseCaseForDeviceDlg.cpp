#include "riskui/measures/CChooseUseCaseForDeviceDlg.h"

#include "app/ButtonImage.h"
#include "app/CProgramResources.h"
#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "complib/CDevice.h"
#include "complib/CVDMALib.h"
#include "controls/CMultiLineCheckListBox.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layoutui/CDlgElementSelect.h"
#include "plcalc/pages/CElementDCDlg.h"
#include "plcalc/pages/CSBCCFDlg.h"
#include "platform/NumberText.h"
#include "serialization/SafeFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace PerformanceLevelCalculation;

namespace RiskAssessmentUI {

QENTAR_IMPLEMENT_DYNAMIC(CChooseUseCaseForDeviceDlg, CObject)

PLCCFData CChooseUseCaseForDeviceDlg::s_ccfData;
PLCommonDCData CChooseUseCaseForDeviceDlg::s_dcData1;
PLCommonDCData CChooseUseCaseForDeviceDlg::s_dcData2;
QString CChooseUseCaseForDeviceDlg::s_dcText1;
QString CChooseUseCaseForDeviceDlg::s_dcText2;
int CChooseUseCaseForDeviceDlg::s_fulfilCategory = 1;
QString CChooseUseCaseForDeviceDlg::s_resultsDevice;

namespace {
constexpr quint32 OkBitmap = 228;
constexpr quint32 CancelBitmap = 229;
constexpr int DCIcon = 156;
constexpr int CCFIcon = 157;
constexpr int NoAnswer = -1;
constexpr int RedundancyIntegrated = 0;
constexpr int RedundancyAdditional = 1;
constexpr int RedundancyFromLayout = 2;
constexpr int RedundancyOmitted = 3;

QString text(const QString& section, const QString& key, const QString& english)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->Text(section, key, english) : english;
}

// Keeps the control's own text unless the language database has the key.
void translateIfFound(QAbstractButton* control, const QString& section, const QString& key)
{
    QString translated = control->text();
    if (IAppInterface* app = IAppInterface::instance(); app && app->GetUICtrlTxt(section, key, translated))
        control->setText(translated);
}

bool isRatedCategory(int category)
{
    return category >= vdml::eCat1 && category <= vdml::eCat4;
}

bool isDefinedCategory(int category)
{
    return category >= vdml::eCatUnset && category <= vdml::eCat4;
}

double dcValue(const PLCommonDCData& data)
{
    return data.GetDCOption() ? data.GetMeasurestDC() : data.GetDirectDC();
}

QPushButton* idButton(const QString& label, int id, QWidget* parent)
{
    auto* button = new QPushButton(label, parent);
    button->setObjectName(QString::number(id));
    return button;
}

QCheckBox* idCheck(const QString& label, int id, QWidget* parent)
{
    auto* check = new QCheckBox(label, parent);
    check->setObjectName(QString::number(id));
    return check;
}

QLabel* idLabel(const QString& label, int id, QWidget* parent)
{
    auto* static_ = new QLabel(label, parent);
    static_->setObjectName(QString::number(id));
    return static_;
}

// The layout element of that id, looking into containers too.
LayoutMatrixSpace::CLayoutElement* findElement(const LayoutMatrixSpace::CLayoutObjectList& objects, long id)
{
    using namespace LayoutMatrixSpace;
    for (CLayoutObject* object : objects) {
        auto* element = dynamic_cast<CLayoutElement*>(object);
        if (!element)
            continue;
        if (element->GetId() == id)
            return element;
        if (auto* container = dynamic_cast<CLayoutContainer*>(element))
            for (CLayoutElement* inner : container->GetContainedElements())
                if (inner->GetId() == id)
                    return inner;
    }
    return nullptr;
}
} // namespace

CChooseUseCaseForDeviceDlg::CChooseUseCaseForDeviceDlg(const USECASEDATA_INPARAMS& request,
                                                       vdml::eDeviceType deviceTypes, QWidget* parent)
    : QDialog(parent),
      m_device(request.Device),
      m_deviceTypes(deviceTypes),
      m_funcTypes(request.FuncTypes),
      m_subsystemData(request.SubsystemData),
      m_categoryChoice(request.CategoryChoice),
      m_pickFromLayout(request.PickFromLayout),
      m_askRedundancy([](int, int) { return NoAnswer; })
{
    startResultsFor(m_device);
    buildControls();
}

QString CChooseUseCaseForDeviceDlg::DeviceKey(const vdml::CDevice* device)
{
    if (!device)
        return QString();
    const QString library = device->GetLibraryOwner() ? device->GetLibraryOwner()->GetFolder() : QString();
    return QStringList{library, device->GetIdentifier(), device->GetPartNumber(), device->GetName()}.join(QChar(0));
}

void CChooseUseCaseForDeviceDlg::startResultsFor(const vdml::CDevice* device)
{
    // Another device's CCF measures and channel DC say nothing about this one; the fulfil
    // flag is the engineer's habit and stays.
    const QString key = DeviceKey(device);
    if (key == s_resultsDevice)
        return;
    s_resultsDevice = key;
    s_ccfData = PLCCFData();
    clearDCResults();
}

CChooseUseCaseForDeviceDlg::~CChooseUseCaseForDeviceDlg() = default;

void CChooseUseCaseForDeviceDlg::buildControls()
{
    setWindowTitle(QStringLiteral("Select VDMA Device Use case:"));
    m_useCasesLabel = idLabel(QStringLiteral("Avalilable use cases:"), IDC_USECASES_LABEL, this);
    m_useCaseList = new CustomUICtrls::CMultiLineCheckListBox(this);
    m_useCaseList->setObjectName(QString::number(IDC_USECASES));
    m_categoryLabel = idLabel(QStringLiteral("Category:"), IDC_CATEGORY_LABEL, this);
    auto* categoryValue = idLabel(QStringLiteral("-"), IDC_CATEGORY_VALUE, this);
    m_categoryList = new QComboBox(this);
    m_categoryList->setObjectName(QString::number(IDC_CATEGORY));
    m_ccfButton = idButton(QStringLiteral("CCF (Common Cause Failure)"), IDC_CCF, this);
    m_dc1Button = idButton(QStringLiteral("Ch.1 DCAvg (-)"), IDC_DC1, this);
    m_dc2Button = idButton(QStringLiteral("Ch.2 DCAvg (-)"), IDC_DC2, this);
    for (QPushButton* button : {m_ccfButton, m_dc1Button, m_dc2Button})
        setDataButton(button, false);
    m_fulfil = idCheck(QStringLiteral("Fulfil category requirements"), IDC_FULFIL, this);
    m_funcTypeLabel = idLabel(QStringLiteral("Function Type:"), IDC_FUNCTYPE_LABEL, this);
    m_input = idCheck(QStringLiteral("Input"), IDC_INPUT, this);
    m_logic = idCheck(QStringLiteral("Logic"), IDC_LOGIC, this);
    m_output = idCheck(QStringLiteral("Output"), IDC_OUTPUT, this);
    for (QCheckBox* kind : {m_input, m_logic, m_output})
        kind->setEnabled(false);
    m_plDataLabel = idLabel(QStringLiteral("PL Data:"), IDC_PLDATA_LABEL, this);
    m_plData = new QTreeWidget(this);
    m_plData->setObjectName(QString::number(IDC_PLDATA));
    m_plData->setRootIsDecorated(false);
    m_ok = idButton(QStringLiteral("Ok"), IDC_OK, this);
    m_ok->setDefault(true);
    m_cancel = idButton(QStringLiteral("Cancel"), IDC_CANCEL, this);

    auto* categoryRow = new QHBoxLayout;
    categoryRow->addWidget(m_categoryLabel);
    categoryRow->addWidget(categoryValue);
    categoryRow->addWidget(m_categoryList, 1);
    auto* dataButtons = new QHBoxLayout;
    for (QPushButton* button : {m_ccfButton, m_dc1Button, m_dc2Button})
        dataButtons->addWidget(button);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(m_funcTypeLabel);
    for (QCheckBox* kind : {m_input, m_logic, m_output})
        kinds->addWidget(kind);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(m_ok);
    closeRow->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_useCasesLabel);
    layout->addWidget(m_useCaseList, 1);
    layout->addLayout(categoryRow);
    layout->addLayout(dataButtons);
    layout->addWidget(m_fulfil);
    layout->addLayout(kinds);
    layout->addWidget(m_plDataLabel);
    layout->addWidget(m_plData);
    layout->addLayout(closeRow);

    connect(m_useCaseList, &QListWidget::itemChanged, this, &CChooseUseCaseForDeviceDlg::OnCheckChange);
    connect(m_categoryList, &QComboBox::activated, this, &CChooseUseCaseForDeviceDlg::OnCategoryChanged);
    connect(m_ccfButton, &QPushButton::clicked, this, &CChooseUseCaseForDeviceDlg::OnCCF);
    connect(m_dc1Button, &QPushButton::clicked, this, [this] { OnDC(1); });
    connect(m_dc2Button, &QPushButton::clicked, this, [this] { OnDC(2); });
    connect(m_ok, &QPushButton::clicked, this, &CChooseUseCaseForDeviceDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int CChooseUseCaseForDeviceDlg::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CChooseUseCaseForDeviceDlg::showEvent(QShowEvent* event)
{
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CChooseUseCaseForDeviceDlg::OnInitDialog()
{
    const QSize iconSize(16, 16);
    m_ccfButton->setIcon(QPixmap::fromImage(CProgramResources::LoadIcon(CCFIcon, iconSize)));
    for (QPushButton* button : {m_dc1Button, m_dc2Button})
        button->setIcon(QPixmap::fromImage(CProgramResources::LoadIcon(DCIcon, iconSize)));
    translateControls();
    SetButtonImageFromResource(m_ok, nullptr, OkBitmap);
    SetButtonImageFromResource(m_cancel, nullptr, CancelBitmap);
    fillCategoryList();
    fillUseCaseList();
    updateCCFText();
    updateDCTexts();
    m_fulfil->setChecked(s_fulfilCategory != 0);
}

void CChooseUseCaseForDeviceDlg::translateControls()
{
    const QString colon = QStringLiteral(":");
    setWindowTitle(text(MovrekUi, QStringLiteral("DLG_CHVDMAUSECASE"), QStringLiteral("Choose VDMA device use case:")));
    m_useCasesLabel->setText(text(MovrekUi, QStringLiteral("LABEL_USECASES"), QStringLiteral("Use cases:")));
    m_categoryLabel->setText(text(QStringLiteral("REPORT_MSG"), QStringLiteral("SBCAT_LABEL"), QStringLiteral("Category:")));
    m_funcTypeLabel->setText(text(MovrekUi, QStringLiteral("LABEL_FUNCTYPE"), QStringLiteral("Function Type")) + colon);
    m_plDataLabel->setText(text(QStringLiteral("RODEDEZAV_UI"), QStringLiteral("COL_PLDATA"), QStringLiteral("PL Data")) + colon);
    translateIfFound(m_ok, PlUi, QStringLiteral("OK_BUTTON"));
    translateIfFound(m_cancel, PlUi, QStringLiteral("CANCEL_BUTTON"));
    translateIfFound(m_fulfil, PlUi, QStringLiteral("CHECK_CATREQ"));
    m_plData->setHeaderLabels({text(MovrekUi, QStringLiteral("COL_PARAM"), QStringLiteral("Parameter")),
                               text(MovrekUi, QStringLiteral("COL_VAL"), QStringLiteral("Value"))});
    m_plData->setColumnWidth(0, 75);
    m_plData->setColumnWidth(1, 200);
}

void CChooseUseCaseForDeviceDlg::fillCategoryList()
{
    m_categoryList->clear();
    const QString category = text(MovrekUi, QStringLiteral("LABEL_CATEGORY"), QString());
    m_categoryList->addItem(QStringLiteral("%1 - B").arg(category), int(vdml::eCatUnset));
    for (int level = vdml::eCat1; level <= vdml::eCat4; ++level)
        m_categoryList->addItem(QStringLiteral("%1 - %2").arg(category).arg(level), level);
    m_categoryList->setCurrentIndex(-1);
    m_categoryList->setVisible(m_categoryChoice != 0);
}

void CChooseUseCaseForDeviceDlg::fillUseCaseList()
{
    const QSignalBlocker quiet(m_useCaseList);
    m_useCaseList->clear();
    m_useCases.clear();
    if (m_device)
        m_device->GetUseCasesForDeviceType(m_deviceTypes, m_funcTypes, m_useCases);
    for (size_t i = 0; i < m_useCases.size(); ++i) {
        QString constraints;
        m_useCases[i].GetConstraintStrings(QLatin1Char(','), constraints);
        m_useCaseList->AddCheckItem(constraints)->setData(Qt::UserRole, int(i));
    }
    if (!m_useCases.empty()) {
        m_useCaseList->item(0)->setCheckState(Qt::Checked);
        m_useCaseList->setCurrentRow(0);
        OnUseCaseTicked(0);
    }
}

bool CChooseUseCaseForDeviceDlg::OnUseCaseTicked(int index)
{
    if (index < 0 || size_t(index) >= m_useCases.size())
        return false;
    const vdml::CUsecase useCase = m_useCases[size_t(index)];
    m_electronic = useCase.IsElectronic();
    m_category = useCase.GetInfoConfig();
    if (m_electronic)
        showElectronicCategory();
    else
        showComponentCategory();
    showFunction(&useCase.GetFunctionObj());
    return showPLData(useCase);
}

void CChooseUseCaseForDeviceDlg::showElectronicCategory()
{
    if (!isRatedCategory(m_category))
        m_category = -1;
    selectCategory(m_category);
    m_categoryList->setVisible(m_categoryChoice != 0);
    enableCategoryList(m_category == -1);
    for (QPushButton* button : {m_ccfButton, m_dc1Button, m_dc2Button})
        setDataButton(button, false);
}

void CChooseUseCaseForDeviceDlg::showComponentCategory()
{
    // An undefined category is no category: the engineer must pick one where it is required.
    if (!isDefinedCategory(m_category))
        m_category = -1;
    bool fixed = false;
    if (m_subsystemData) {
        fixed = isRatedCategory(m_category);
        if (fixed)
            m_redundancy = m_category >= vdml::eCat3 ? RedundancyIntegrated : RedundancyOmitted;
    } else {
        m_redundancy = RedundancyOmitted;
        fixed = m_category != -1 || !m_categoryChoice;
    }
    selectCategory(m_category);
    m_categoryList->setVisible(true);
    enableCategoryList(!fixed);
    if (fixed) {
        m_fulfil->setChecked(true);
        s_fulfilCategory = 1;
    }
    layoutDataButtons();
}

void CChooseUseCaseForDeviceDlg::selectCategory(int category)
{
    m_categoryList->setCurrentIndex(m_categoryList->findData(category));
}

void CChooseUseCaseForDeviceDlg::enableCategoryList(bool enable)
{
    m_categoryList->setEnabled(enable);
    m_fulfil->setEnabled(enable);
}

void CChooseUseCaseForDeviceDlg::layoutDataButtons()
{
    const bool asked = m_subsystemData && !m_electronic;
    const bool twoChannels = m_category == vdml::eCat3 || m_category == vdml::eCat4;
    const bool channelData = asked && (m_category == vdml::eCat2 || twoChannels);
    setDataButton(m_ccfButton, channelData);
    setDataButton(m_dc1Button, channelData);
    setDataButton(m_dc2Button, asked && twoChannels &&
                                   (m_redundancy == RedundancyAdditional || m_redundancy == RedundancyFromLayout));
}

void CChooseUseCaseForDeviceDlg::setDataButton(QPushButton* button, bool on)
{
    button->setVisible(on);
    button->setEnabled(on);
}

void CChooseUseCaseForDeviceDlg::showFunction(const vdml::CFunction* function)
{
    m_input->setChecked(function && function->IsInput());
    m_logic->setChecked(function && function->IsLogic());
    m_output->setChecked(function && function->IsOutput());
}

bool CChooseUseCaseForDeviceDlg::showPLData(const vdml::CUsecase& useCase)
{
    m_plData->clear();
    auto row = [this](const QString& name, const QString& value) {
        m_plData->addTopLevelItem(new QTreeWidgetItem(QStringList{name, value}));
    };
    auto number = [](int value) { return QString::number(value); };
    const QString pl = QStringLiteral("PL"), silcl = QStringLiteral("SILCL"), rdf = QStringLiteral("RDF"),
                  mt = QStringLiteral("MT");
    switch (useCase.GetDeviceType()) {
    case vdml::eDevType1: {
        const vdml::CDeviceType1* data = useCase.GetDeviceType1_Obj();
        row(pl, data->GetPL());
        row(silcl, data->GetSILCL());
        row(QStringLiteral("PFHd"), NumberText::Shortest(data->GetPFH_D()));
        row(mt, number(data->GetTM_T1()));
        break;
    }
    case vdml::eDevType2: {
        const vdml::CDeviceType2* data = useCase.GetDeviceType2_Obj();
        row(QStringLiteral("MTTFd"), number(data->GetMTTFd()));
        row(rdf, number(data->GetRDF()));
        row(mt, number(data->GetTM_T1()));
        break;
    }
    case vdml::eDevType3: {
        const vdml::CDeviceType3* data = useCase.GetDeviceType3_Obj();
        row(QStringLiteral("B10d"), QString::asprintf("%.2f", data->GetB10d()));
        row(rdf, number(data->GetRDF()));
        row(mt, number(data->GetTM_T1()));
        break;
    }
    case vdml::eDevType4: {
        const vdml::CDeviceType4* data = useCase.GetDeviceType4_Obj();
        row(pl, data->GetPL());
        row(silcl, data->GetSILCL());
        row(mt, number(data->GetTM_T1()));
        break;
    }
    default:
        break;
    }
    return m_plData->topLevelItemCount() > 0;
}

void CChooseUseCaseForDeviceDlg::OnCheckChange(QListWidgetItem* item)
{
    if (!item) {
        m_ok->setEnabled(false);
        return;
    }
    {
        const QSignalBlocker quiet(m_useCaseList);
        for (int row = 0; row < m_useCaseList->count(); ++row)
            if (m_useCaseList->item(row) != item)
                m_useCaseList->item(row)->setCheckState(Qt::Unchecked);
    }
    if (item->checkState() == Qt::Checked) {
        m_ok->setEnabled(OnUseCaseTicked(item->data(Qt::UserRole).toInt()));
        return;
    }
    showFunction(nullptr);
    m_plData->clear();
    m_ok->setEnabled(false);
}

void CChooseUseCaseForDeviceDlg::OnCategoryChanged(int row)
{
    m_category = row < 0 ? -1 : m_categoryList->itemData(row).toInt();
    m_pickedElement = nullptr;
    layoutDataButtons();
    if (m_subsystemData && !m_electronic && (m_category == vdml::eCat3 || m_category == vdml::eCat4)) {
        askRedundancy();
        return;
    }
    // A single channel has no redundancy, also when it follows a two-channel choice.
    m_redundancy = RedundancyOmitted;
    clearDCResults();
    updateDCTexts();
}

void CChooseUseCaseForDeviceDlg::clearDCResults()
{
    s_dcText1.clear();
    s_dcText2.clear();
    s_dcData1.Reset();
    s_dcData2.Reset();
}

void CChooseUseCaseForDeviceDlg::askRedundancy()
{
    m_redundancy = m_askRedundancy(1, m_pickFromLayout);
    setDataButton(m_dc2Button, m_redundancy == RedundancyAdditional || m_redundancy == RedundancyFromLayout);
    updateDCTexts();
    if (m_redundancy == RedundancyFromLayout)
        pickRedundantElement();
}

void CChooseUseCaseForDeviceDlg::pickRedundantElement()
{
    for (;;) {
        LayoutMatrixSpace::CLayoutElement* element = SelectElementFromLayout();
        if (!element)
            return;
        if (canCarryPLData(element)) {
            m_pickedElement = element;
            return;
        }
        IAppInterface* app = IAppInterface::instance();
        const int answer =
            app ? app->DoMessageBox(QStringLiteral("The selected element is not valid for assigning PL data or "
                                                   "already has it. Try selecting another one?"),
                                    MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONEXCLAMATION)
                : int(MsgBox::IDCANCEL);
        if (answer != MsgBox::IDYES)
            return;
    }
}

bool CChooseUseCaseForDeviceDlg::canCarryPLData(LayoutMatrixSpace::CLayoutElement* element) const
{
    const auto* references = dynamic_cast<const LayoutMatrixSpace::CIdRefList*>(element);
    return references && references->IdRefGetcount() == 0;
}

int CChooseUseCaseForDeviceDlg::firstTickedUseCase() const
{
    for (int row = 0; row < m_useCaseList->count(); ++row)
        if (m_useCaseList->item(row)->checkState() == Qt::Checked)
            return m_useCaseList->item(row)->data(Qt::UserRole).toInt();
    return -1;
}

LayoutMatrixSpace::CLayoutElement* CChooseUseCaseForDeviceDlg::SelectElementFromLayout()
{
    using namespace LayoutMatrixSpace;
    const int ticked = firstTickedUseCase();
    if (!m_device || !m_layoutObjects || ticked < 0 || (m_category == -1 && m_categoryChoice))
        return nullptr;
    const vdml::CFunction& function = m_useCases[size_t(ticked)].GetFunctionObj();
    LayoutMatrixUI::CDlgElementSelect picker(this);
    picker.SetSelectionList(m_layoutObjects);
    if (function.IsInput())
        picker.SetFilterClass(CLayoutInputElement::staticClass());
    if (function.IsOutput())
        picker.SetFilterClass(CLayoutOutputElement::staticClass());
    if (function.IsLogic())
        for (const CRuntimeClass* logic :
             {CLayoutSafetyRelay::staticClass(), CLayoutPLC::staticClass(), CLayoutIOModule::staticClass()})
            picker.SetFilterClass(logic);
    std::set<long> edited;
    if (m_defaultElementId >= 1) {
        edited.insert(m_defaultElementId);
        picker.SetFilterOfIds(&edited);
        if (const CLayoutElement* element = findElement(*m_layoutObjects, m_defaultElementId))
            picker.SetDefaultElementTypeFilter(element->GetType());
    }
    picker.AllowOneCheckOnly(1);
    picker.AllowOnlyElementsWithSBRefs(0);
    if (picker.DoModal() != MsgBox::IDOK || picker.GetSelectedElements().size() != 1)
        return nullptr;
    return picker.GetSelectedElements().front();
}

void CChooseUseCaseForDeviceDlg::OnCCF()
{
    PLCCFData edited(s_ccfData);
    CSBCCFDlg dialog(&edited, this);
    if (dialog.DoModal() != MsgBox::IDOK)
        return;
    s_ccfData = edited;
    updateCCFText();
}

void CChooseUseCaseForDeviceDlg::OnDC(int channel)
{
    PLCommonDCData& data = channel == 1 ? s_dcData1 : s_dcData2;
    QString& notEnoughPL = channel == 1 ? s_dcText1 : s_dcText2;
    CElementDCDlg dialog(m_device ? m_device->GetName() : QString(), data, notEnoughPL, 1, this);
    if (dialog.DoModal() != MsgBox::IDOK)
        return;
    data = dialog.GetDCData();
    notEnoughPL = dialog.GetNotEnoughPLString();
    updateDCTexts();
}

void CChooseUseCaseForDeviceDlg::updateCCFText()
{
    double score = s_ccfData.GetDirectCCF();
    if (s_ccfData.GetCCFFrom() == CCFFromMeasures) {
        score = s_ccfData.ComputeMeasuresScore();
        s_ccfData.SetMeasuresCCF(score);
    }
    m_ccfButton->setText(
        SafeFormat(text(PlUi, QStringLiteral("LABEL_FMTCCF"), QStringLiteral("CCF Common Cause Failure (%g)")), {score}));
}

void CChooseUseCaseForDeviceDlg::updateDCTexts()
{
    const QString oneChannel = text(PlUi, QStringLiteral("LABEL_CHDCAVGVAL"), QStringLiteral("Ch.%d DCAvg (%g)"));
    const double dc1 = dcValue(s_dcData1);
    // Redundancy inside the component: one DC covers both channels.
    if (m_category >= vdml::eCat3 && m_redundancy == RedundancyIntegrated)
        m_dc1Button->setText(SafeFormat(
            text(PlUi, QStringLiteral("LABEL_CHDCAVGVAL12"), QStringLiteral("Ch.%d-%d DCAvg (%g)")), {1, 2, dc1}));
    else
        m_dc1Button->setText(SafeFormat(oneChannel, {1, dc1}));
    m_dc2Button->setText(SafeFormat(oneChannel, {2, dcValue(s_dcData2)}));
}

const vdml::CUsecase* CChooseUseCaseForDeviceDlg::GetChosenUseCase() const
{
    if (m_selectedUseCase < 0 || size_t(m_selectedUseCase) >= m_useCases.size())
        return nullptr;
    return &m_useCases[size_t(m_selectedUseCase)];
}

vdml::eDeviceCategory CChooseUseCaseForDeviceDlg::GetDeviceCategory() const
{
    if (m_category == -1)
        return vdml::eCatNotApplicable;
    return isDefinedCategory(m_category) ? vdml::eDeviceCategory(m_category) : vdml::eCatNone;
}

void CChooseUseCaseForDeviceDlg::OnOK()
{
    const int ticked = firstTickedUseCase();
    if (ticked < 0) {
        m_selectedUseCase = -1;
        return;
    }
    if (m_category != -1 || !m_categoryChoice) {
        m_selectedUseCase = ticked;
        s_fulfilCategory = m_fulfil->isChecked() ? 1 : 0;
        accept();
        return;
    }
    m_selectedUseCase = -1;
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(text(PlUi, QStringLiteral("MSG_PICKCATEGORYUCASE"),
                               QStringLiteral("You must pick a Category when the device has no Category or is not "
                                              "defined for the selected use case.")),
                          MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    m_categoryList->setFocus();
    m_categoryList->showPopup();
}

} // namespace RiskAssessmentUI

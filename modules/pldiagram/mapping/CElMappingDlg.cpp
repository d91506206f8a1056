#include "modules/pldiagram/mapping/CElMappingDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/CQentarLanguageDb.h"
#include "controls/CComboBoxImg.h"
#include "controls/CInputDlg.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "layout/CLayoutElement.h"
#include "modules/pldiagram/ModuleDialogButtons.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "modules/pldiagram/mapping/CLayoutElementToPLTemplate.h"
#include "modules/pldiagram/mapping/MappingTexts.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"
#include "serialization/SafeFormat.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace PerformanceLevelCalculation;
using Mapping = CComponentPLAssignation;

namespace ElMappingTexts {

QRadioButton* radio(QWidget* parent, QButtonGroup* group, int id, QGridLayout* grid, int row, int column = 0)
{
    auto* button = new QRadioButton(parent);
    button->setObjectName(QString::number(id));
    group->addButton(button, id);
    grid->addWidget(button, row, column);
    return button;
}

} // namespace ElMappingTexts

using namespace ElMappingTexts;
using MappingTexts::pl;

CElMappingDlg::CElMappingDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(IDD));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    int row = 0;
    const auto step = [&](QWidget* control) {
        auto* label = new QLabel(this);
        m_stepLabels.push_back(label);
        grid->addWidget(label, row++, 0, 1, 4);
        if (control)
            grid->addWidget(control, row++, 0, 1, 4);
    };
    m_types = new CustomUICtrls::CComboBoxImg(this);
    m_types->setObjectName(QString::number(IDC_TYPES));
    step(m_types);
    m_sources = new QComboBox(this);
    m_sources->setObjectName(QString::number(IDC_SOURCE));
    step(m_sources);
    m_namedLabel = new QLabel(this);
    m_loadedName = new QLineEdit(this);
    m_loadedName->setObjectName(QString::number(IDC_LOADED_NAME));
    m_loadedName->setReadOnly(true);
    grid->addWidget(m_namedLabel, row, 0);
    grid->addWidget(m_loadedName, row++, 1, 1, 3);
    m_categoryLabel = new QLabel(this);
    m_categoryLabel->setWordWrap(true);
    m_category = new QComboBox(this);
    m_category->setObjectName(QString::number(IDC_CATEGORY));
    m_category->addItem(QStringLiteral("Cat-B"));
    for (int category = 1; category <= 4; ++category)
        m_category->addItem(QStringLiteral("Cat-%1").arg(category));
    grid->addWidget(m_categoryLabel, row, 0, 1, 3);
    grid->addWidget(m_category, row++, 3);
    m_bands = new QButtonGroup(this);
    const char* bandTexts[] = {"DCAvg None", "DCAvg Low, (60)", "DCAvg Medium (90)", "DCAvg High (99)"};
    const int bandIds[] = {IDC_DC_NONE, IDC_DC_LOW, IDC_DC_MEDIUM, IDC_DC_HIGH};
    for (int band = DCNone; band <= DCHigh; ++band)
        radio(this, m_bands, bandIds[band], grid, row, band)->setText(QLatin1String(bandTexts[band]));
    ++row;
    m_existing = new QButtonGroup(this);
    step(nullptr);
    radio(this, m_existing, IDC_KEEP, grid, row++);
    radio(this, m_existing, IDC_OVERWRITE, grid, row++);
    m_conditions = new QButtonGroup(this);
    step(nullptr);
    radio(this, m_conditions, IDC_ALWAYS, grid, row++);
    radio(this, m_conditions, IDC_PART_NUMBER, grid, row++);
    radio(this, m_conditions, IDC_PART_NUMBER_LIST, grid, row++);
    m_partNumbers = new QListWidget(this);
    m_partNumbers->setObjectName(QString::number(IDC_PART_NUMBERS));
    grid->addWidget(m_partNumbers, row, 0, 1, 3);
    auto* newEntry = new QPushButton(QStringLiteral("+"), this);
    auto* deleteEntry = new QPushButton(QStringLiteral("-"), this);
    auto* entryButtons = new QVBoxLayout;
    entryButtons->addWidget(newEntry);
    entryButtons->addWidget(deleteEntry);
    entryButtons->addStretch();
    grid->addLayout(entryButtons, row++, 3);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QString::number(IDC_NAME));
    step(m_name);
    layout->addLayout(grid);
    PLDiagram::ModuleDialogButtons buttons(this, layout, PLDiagram::ModuleDialogButtons::PicturesOnlyWithText);
    m_ok = buttons.ok();

    connect(m_types, qOverload<int>(&QComboBox::activated), this, &CElMappingDlg::OnElementTypeChange);
    connect(m_sources, qOverload<int>(&QComboBox::activated), this, &CElMappingDlg::OnSourceChange);
    connect(m_category, qOverload<int>(&QComboBox::activated), this, &CElMappingDlg::OnCategoryChange);
    connect(m_existing, &QButtonGroup::idClicked, this, &CElMappingDlg::OnExistingDataChange);
    connect(m_conditions, &QButtonGroup::idClicked, this, &CElMappingDlg::OnConditionChange);
    connect(m_bands, &QButtonGroup::idClicked, this, &CElMappingDlg::OnDCChange);
    connect(m_name, &QLineEdit::textEdited, this, &CElMappingDlg::OnNameChange);
    connect(newEntry, &QPushButton::clicked, this, [this] {
        auto* item = new QListWidgetItem(m_partNumbers);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        m_partNumbers->editItem(item);
    });
    connect(deleteEntry, &QPushButton::clicked, this, [this] { delete m_partNumbers->currentItem(); });
    RiskAssessmentUI::RunOnFirstShow(this, [this] { onOpen(); });
}

CElMappingDlg::~CElMappingDlg() = default;

double CElMappingDlg::NominalDC(int band)
{
    static constexpr double values[] = {0.0, 60.0, 90.0, 99.0};
    return band >= DCNone && band <= DCHigh ? values[band] : 0.0;
}

void CElMappingDlg::onOpen()
{
    setWindowTitle(pl("DLG_ELPLMAPPING", "Element PL data mapping and assignation tool"));
    const char* steps[][2] = {
        {"LABEL_ELCOMOD", "1.- Element to create or modify the mapping:"},
        {"LABEL_ELMAPTO", "2.- The element maps to a:"},
        {"LABEL_ELHASPLD", "3.- If the element already has PL data:"},
        {"LABEL_ACOND", "4.- To apply the new data the element should match one of these conditions:"},
        {"LABEL_MAPNAME", "5.- The name of this mapping will be:"},
    };
    const CMovrekAppServices* services = PLDiagram::Services();
    for (size_t i = 0; i < m_stepLabels.size(); ++i) {
        m_stepLabels[i]->setText(pl(steps[i][0], steps[i][1]));
        if (services)
            m_stepLabels[i]->setFont(services->GetFont());
    }
    m_namedLabel->setText(pl("LABEL_NAMED", "named:"));
    m_categoryLabel->setText(
        pl("LABEL_SEREQCAT", "for sistema Elements a Category is required to create the PL data:"));
    m_existing->button(IDC_KEEP)->setText(pl("LABEL_KEEPO", "Keep original data."));
    m_existing->button(IDC_OVERWRITE)->setText(pl("LABEL_OVERWPL", "Overwrite current element data."));
    m_conditions->button(IDC_ALWAYS)->setText(pl("LABEL_ELCONDAL", "No special condition required, should apply always."));
    m_partNumberCondition =
        pl("LABEL_ELCONSM", "Element Manufacturer Ref. should match with SISTEMA Part Number:") + QStringLiteral("\n%s");
    m_conditions->button(IDC_PART_NUMBER_LIST)
        ->setText(pl("LABEL_ELCONRL", "Element Manufacturer Ref. should match any of the following values:"));

    m_existing->button(m_mapping.ExistingData == Mapping::Keep ? IDC_KEEP : IDC_OVERWRITE)->setChecked(true);
    const int conditionIds[] = {IDC_ALWAYS, IDC_PART_NUMBER, IDC_PART_NUMBER_LIST};
    m_conditions->button(conditionIds[std::clamp(m_mapping.Condition, 0, 2)])->setChecked(true);
    m_name->setText(m_mapping.Name);
    m_band = DCNone;
    if (m_mapping.Kind == Mapping::KindElement && m_mapping.ElementData.GetDCFrom() == ElementDCDirect) {
        const double dc = m_mapping.ElementData.GetDirectDC();
        m_band = dc >= 99.0 ? DCHigh : dc >= 90.0 ? DCMedium : dc >= 60.0 ? DCLow : DCNone;
    }
    fillElementTypes();
    fillSources();
    m_category->setCurrentIndex(std::clamp(m_mapping.Category, 0, 4));
    m_nameFollowsType = m_mapping.Name.isEmpty();
    m_partNumbers->clear();
    for (const QString& partNumber : m_mapping.PartNumbers) {
        auto* item = new QListWidgetItem(partNumber, m_partNumbers);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    setBand(m_band);
    updatePartNoCondition();
    updateControls();
}

void CElMappingDlg::fillElementTypes()
{
    m_types->ResetContent();
    m_types->SetImageList(&m_images);
    CMovrekAppServices* services = PLDiagram::Services();
    CQentarLanguageDb::ElementTypeNames names;
    if (!services || !services->GetLanguageDb().GetLayoutElementTypeNamesMap(names))
        return;
    std::vector<std::pair<int, QString>> byName(names.begin(), names.end());
    std::stable_sort(byName.begin(), byName.end(),
                     [](const auto& a, const auto& b) { return QString::compare(a.second, b.second) < 0; });
    int selected = -1;
    for (const auto& [type, name] : byName) {
        if (!LayoutMatrixSpace::CLayoutElement::CouldBeSubsystem(type))
            continue;
        if (!m_fixedType && m_template && m_template->HasUnconditionalMapping(qint16(type)))
            continue;
        const int index = m_types->InsertItem(m_types->GetCount(), name, services->LayoutElementIdToImgIndex(type));
        m_types->SetItemData(index, type);
        if (m_fixedType && type == m_type)
            selected = index;
    }
    if (m_fixedType) {
        m_types->SetCurSel(selected);
        m_types->setEnabled(false);
    } else if (m_types->GetCount() > 0) {
        m_types->SetCurSel(0);
        m_type = int(m_types->GetItemData(0));
    }
}

void CElMappingDlg::fillSources()
{
    const char* texts[SourceCount][2] = {
        {"IDC_NOTASSIGNED", "<Not assigned>"},
        {"LABEL_SISTEMASB", "SISTEMA Component (SB)"},
        {"LABEL_SISTEMAEL", "SISTEMA Element (EL)"},
        {"CBOPT_QENTPL", "Qentar SB Template file"},
        {"CBOPT_VDMASB", "From VDMA SB"},
        {"CBOPT_VDMAEL", "From VDMA Element"},
        {"CBOPT_UDMSB", "From an UDM SB"},
        {"CBOPT_UDMEL", "From an UDM Element"},
    };
    m_sources->clear();
    for (int source = 0; source < SourceCount; ++source) {
        const QString section = source == NotAssigned ? QStringLiteral("MOVREK_UI") : QStringLiteral("PL_UI");
        m_sources->addItem(PLDiagram::Text(section, QLatin1String(texts[source][0]),
                                           QString::fromUtf8(texts[source][1])));
    }
    const bool known = m_mapping.Kind >= Mapping::KindNone && m_mapping.Kind <= Mapping::KindSourceLink;
    m_sources->setCurrentIndex(known ? m_mapping.Kind : 0);
    showBands(m_mapping.Kind == Mapping::KindElement);
    switch (m_mapping.Kind) {
    case Mapping::KindSubsystem:
    case Mapping::KindSourceLink:
        m_loadedName->setText(m_mapping.SubsystemData.GetName());
        break;
    case Mapping::KindElement:
        m_loadedName->setText(m_mapping.ElementData.GetName());
        break;
    default:
        m_loadedName->clear();
        break;
    }
}

void CElMappingDlg::updateControls()
{
    const int source = m_sources->currentIndex();
    const bool elementSource = source == SistemaElement || source == VDMAElement || source == UDMElement;
    m_category->setEnabled(elementSource);
    m_categoryLabel->setEnabled(elementSource);
    for (QAbstractButton* button : m_conditions->buttons())
        button->setEnabled(source != NotAssigned);
    m_ok->setEnabled(source != NotAssigned && !m_name->text().isEmpty());
    m_partNumbers->setEnabled(m_conditions->checkedId() == IDC_PART_NUMBER_LIST);
}

void CElMappingDlg::updatePartNoCondition()
{
    QString partNumber;
    if (!m_mapping.GetMatchPartNo(partNumber))
        partNumber.clear();
    m_conditions->button(IDC_PART_NUMBER)->setText(SafeFormat(m_partNumberCondition, {partNumber}));
}

void CElMappingDlg::showBands(bool show)
{
    for (QAbstractButton* button : m_bands->buttons())
        button->setVisible(show);
}

void CElMappingDlg::setBand(int band)
{
    m_band = band;
    m_dcValue = NominalDC(band);
    const int ids[] = {IDC_DC_NONE, IDC_DC_LOW, IDC_DC_MEDIUM, IDC_DC_HIGH};
    m_bands->button(ids[band])->setChecked(true);
}

bool CElMappingDlg::loadSource(int source)
{
    CMovrekAppServices* services = PLDiagram::Services();
    CPLDiagramLayout* view = PLDiagram::LayoutView();
    CMovrekDoc* document = view ? view->GetDocument() : nullptr;
    IDocumentDialogs* dialogs = document ? document->GetDialogs() : nullptr;
    if (!services)
        return false;
    const int functionType = services->GetVDMAFuncTypeByLayoutType(m_type);
    Subsistema subsystem;
    BElement element;
    bool loaded = false;
    switch (source) {
    case SistemaSubsystem:
        loaded = services->LoadSubsystemFromSistema(this, subsystem, nullptr) != 0;
        break;
    case VDMASubsystem:
        loaded = dialogs && dialogs->LoadSubsystemFromVDMA(this, subsystem, functionType);
        break;
    case UDMSubsystem:
        loaded = dialogs && dialogs->LoadUDMSubsystem(this, subsystem, m_type);
        break;
    case SistemaElement:
        loaded = services->LoadElementFromSistema(this, element) != 0;
        break;
    case VDMAElement:
        loaded = services->LoadElementFromVDMA_Type2_3(subsystem, element, functionType, 0, this) != 0;
        break;
    case UDMElement:
        loaded = dialogs && dialogs->LoadUDMElement(this, subsystem, element, m_type);
        break;
    case TemplateFile:
        return loadFromSubsystemTemplate();
    default:
        return false;
    }
    if (!loaded)
        return false;
    if (source == SistemaSubsystem || source == VDMASubsystem || source == UDMSubsystem) {
        m_mapping.SubsystemData.Copy(subsystem, 0, 1, 1);
        m_loadedName->setText(subsystem.GetName());
        m_mapping.Kind = Mapping::KindSubsystem;
        if (source == UDMSubsystem)
            m_category->setCurrentIndex(std::clamp(subsystem.GetCategory(), 0, 4));
    } else {
        m_mapping.ElementData.Copy(element);
        m_mapping.UsesSubsystemTemplate = 0;
        m_loadedName->setText(element.GetName());
        showBands(true);
        m_mapping.Kind = Mapping::KindElement;
    }
    return true;
}

bool CElMappingDlg::loadFromSubsystemTemplate()
{
    CPLDiagramLayout* view = PLDiagram::LayoutView();
    Subsistema subsystem;
    if (!view || !view->LoadSubsystemTemplate(subsystem))
        return false;
    if (subsystem.IsPLDirect()) {
        m_mapping.SubsystemData.Copy(subsystem, 0, 1, 1);
        m_loadedName->setText(subsystem.GetName());
        m_mapping.Kind = Mapping::KindSubsystem;
        return true;
    }
    if (subsystem.IsEmptyArchitecture())
        return false;
    std::list<BElement*> elements;
    subsystem.GetFirstCanal().GetElementsLst(elements);
    if (elements.size() == 1 && subsystem.GetSecondCanal().GetElementCount() == 0) {
        m_mapping.ElementData.Copy(*elements.front());
        m_mapping.UsesSubsystemTemplate = 1;
        m_mapping.SubsystemData.Copy(subsystem, 0, 1, 1);
        m_mapping.Kind = Mapping::KindElement;
        if (subsystem.GetPicture())
            m_mapping.Picture.Copy(subsystem.GetPicture());
        else
            m_mapping.Picture.Free();
        m_loadedName->setText(elements.front()->GetName());
        return true;
    }
    PLDiagram::MessageBox(pl("MSG_ERR_LOADSBTOAPPLY", ""), MsgBox::MB_ICONEXCLAMATION);
    return false;
}

void CElMappingDlg::OnSourceChange()
{
    showBands(false);
    const int source = m_sources->currentIndex();
    if (source == NotAssigned) {
        m_mapping.Kind = Mapping::KindNone;
    } else if (loadSource(source)) {
        checkPartNo();
        if (m_mapping.Kind == Mapping::KindElement && source != TemplateFile)
            askForCategory();
    } else {
        m_loadedName->clear();
        m_sources->setCurrentIndex(NotAssigned);
        m_mapping.Kind = Mapping::KindNone;
    }
    updatePartNoCondition();
    updateControls();
}

void CElMappingDlg::checkPartNo()
{
    QString partNumber;
    if (m_mapping.GetMatchPartNo(partNumber) && partNumber.isEmpty()) {
        const QString question =
            pl("MSG_ASKCHPARTNO",
               "ATTENTION: The selected SISTEMA component has NO Part No. this could cause unexpected results in case "
               "you use the Part No. for matching.\nDo you want to change the Part Number.?\n\nThis change will only "
               "affect this Qentar matching template.");
        if (PLDiagram::MessageBox(question, MsgBox::MB_YESNO | MsgBox::MB_ICONEXCLAMATION) == MsgBox::IDYES) {
            CustomUICtrls::CInputDlg input(this);
            input.m_prompt = pl("MSG_ASKPARTNO", "Enter new SISTEMA Part No. that you want to use for matching.");
            input.AllowNullInput(false);
            input.AllowNewLine(false);
            CPLDiagramLayout* view = PLDiagram::LayoutView();
            QStringList references;
            if (CMovrekDoc* document = view ? view->GetDocument() : nullptr)
                document->GetProductRefsForElementType(m_type, references);
            input.SetPrefedefinedLst(references);
            if (PLDiagram::RunModal(input) == MsgBox::IDOK) {
                if (m_mapping.Kind == Mapping::KindSubsystem)
                    m_mapping.SubsystemData.SetReference(input.m_inputText);
                else if (m_mapping.Kind == Mapping::KindElement)
                    m_mapping.ElementData.SetReference(input.m_inputText);
            }
        }
    }
    updatePartNoCondition();
}

void CElMappingDlg::askForCategory()
{
    QString text = QStringLiteral("Please select a Category from the list.");
    if (CMovrekAppServices* services = PLDiagram::Services())
        services->GetUICtrlTxt(QStringLiteral("PL_UI"), QStringLiteral("MSG_SELCATONLIST"), text);
    if (PLDiagram::MessageBox(text, MsgBox::MB_OKCANCEL | MsgBox::MB_ICONINFORMATION) == MsgBox::IDOK) {
        m_category->setFocus();
        m_category->showPopup();
    }
}

void CElMappingDlg::OnCategoryChange()
{
    m_mapping.Category = m_category->currentIndex();
    static constexpr int bandOfCategory[] = {DCNone, DCNone, DCLow, DCMedium, DCHigh};
    setBand(bandOfCategory[std::clamp(m_mapping.Category, 0, 4)]);
}

void CElMappingDlg::OnDCChange()
{
    const int id = m_bands->checkedId();
    setBand(id == IDC_DC_LOW ? DCLow : id == IDC_DC_MEDIUM ? DCMedium : id == IDC_DC_HIGH ? DCHigh : DCNone);
}

void CElMappingDlg::OnExistingDataChange()
{
    m_mapping.ExistingData = m_existing->checkedId() == IDC_KEEP ? Mapping::Keep : Mapping::Overwrite;
    updateControls();
}

void CElMappingDlg::OnConditionChange()
{
    const int id = m_conditions->checkedId();
    m_mapping.Condition = id == IDC_PART_NUMBER ? Mapping::PartNumber
                          : id == IDC_PART_NUMBER_LIST ? Mapping::PartNumberList
                                                       : Mapping::Always;
    if (m_mapping.Condition == Mapping::PartNumber)
        checkPartNo();
    updateControls();
}

void CElMappingDlg::OnElementTypeChange()
{
    const int index = m_types->GetCurSel();
    if (index < 0)
        return;
    m_type = int(m_types->GetItemData(index));
    if (m_nameFollowsType) {
        m_name->setText(m_types->itemText(index));
        m_mapping.Name = m_name->text();
    }
    updateControls();
}

void CElMappingDlg::OnNameChange()
{
    m_mapping.Name = m_name->text();
    updateControls();
}

void CElMappingDlg::accept()
{
    m_mapping.Name = m_name->text();
    if (m_mapping.Kind == Mapping::KindElement) {
        m_mapping.ElementData.SetDCFrom(ElementDCDirect);
        m_mapping.ElementData.SetDirectDC(m_dcValue);
    }
    if (m_mapping.Condition == Mapping::PartNumberList) {
        QStringList entries;
        for (int i = 0; i < m_partNumbers->count(); ++i) {
            if (!m_partNumbers->item(i)->text().isEmpty())
                entries.append(m_partNumbers->item(i)->text());
        }
        if (entries.isEmpty()) {
            PLDiagram::MessageBox(pl("MSG_ERRRLISTEMPTY", "You must enter at least one reference in the list of "
                                                          "Part.No's."),
                                  MsgBox::MB_ICONINFORMATION);
            m_partNumbers->setFocus();
            QApplication::alert(m_partNumbers);
            return;
        }
        m_mapping.PartNumbers = entries;
    }
    QDialog::accept();
}

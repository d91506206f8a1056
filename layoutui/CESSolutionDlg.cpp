#include "layoutui/CESSolutionDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CComboBoxImg.h"
#include "controls/CEditClearButton.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "layoutui/DeviceDialogTexts.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace DeviceTexts = DeviceDialogTexts;
using ESDCatalogData::ESafetySolution;

namespace LayoutMatrixUI {

namespace {

constexpr int SolutionDeleteAllBitmap = 401;
constexpr int SolutionAddBitmap = 225;
constexpr int SolutionDeleteBitmap = 226;
constexpr int SolutionCancelBitmap = 229;
constexpr int SolutionOkBitmap = 228;
// Element function kinds: a device input is a layout element of output function, a device
// output one of input function.
constexpr functionType SolutionInputFunction = 0;
constexpr functionType SolutionOutputFunction = 1;
const char* const SolutionCategories[] = {"B", "1", "2", "3", "4"};

void fillSolutionElementTypes(CustomUICtrls::CComboBoxImg* combo, functionType function)
{
    combo->ResetContent();
    if (auto* services = dynamic_cast<CMovrekAppServices*>(IAppInterface::instance()))
        services->FillComboBoxImgWithElements(combo, [services, function](uint16_t type) {
            return services->GetLayoutElementFuncByTypeId(type) == function;
        });
    if (combo->GetCount() > 0)
        combo->SetCurSel(0);
}

} // namespace

CESSolutionDlg::CESSolutionDlg(QWidget* parent)
    : QDialog(parent)
    , m_nameLabel(new QLabel(QStringLiteral("Name:"), this))
    , m_descriptionLabel(new QLabel(QStringLiteral("Description:"), this))
    , m_plLabel(new QLabel(QStringLiteral("Performance Level (PL):"), this))
    , m_categoryLabel(new QLabel(QStringLiteral("Category:"), this))
    , m_pfhdLabel(new QLabel(QStringLiteral("PFHd:"), this))
    , m_types(new QButtonGroup(this))
    , m_name(new CustomUICtrls::CEditClearButton(this))
    , m_description(new QPlainTextEdit(this))
    , m_category(new QComboBox(this))
    , m_pl(new QComboBox(this))
    , m_driveFunction(new QComboBox(this))
    , m_pfhdEdit(new CustomUICtrls::CEditClearButton(this))
    , m_hasPLData(new QCheckBox(QStringLiteral("Solution has performance level data"), this))
    , m_parameters(new CustomUICtrls::CListCtrlEx(this))
    , m_cellEditor(new QLineEdit(this))
    , m_inputTypes(new CustomUICtrls::CComboBoxImg(this))
    , m_outputTypes(new CustomUICtrls::CComboBoxImg(this))
    , m_add(new CustomUICtrls::CMFCButtonEx(this))
    , m_delete(new CustomUICtrls::CMFCButtonEx(this))
    , m_deleteAll(new CustomUICtrls::CMFCButtonEx(this))
    , m_ok(new CustomUICtrls::CMFCButtonEx(this))
    , m_cancel(new CustomUICtrls::CMFCButtonEx(this))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Embedded Safety Solution Editor"));
    DeviceTexts::NameControls({{m_nameLabel, IDC_STATICNAME},
                               {m_descriptionLabel, IDC_STATICDESC},
                               {m_plLabel, IDC_STATICPL},
                               {m_categoryLabel, IDC_STATICCAT},
                               {m_pfhdLabel, IDC_STATICPFHD},
                               {m_name, IDC_NAME},
                               {m_description, IDC_DESCRIPTION},
                               {m_category, IDC_CATEGORY},
                               {m_pl, IDC_PL},
                               {m_driveFunction, IDC_DRIVEFUNCTION},
                               {m_pfhdEdit, IDC_PFHD},
                               {m_hasPLData, IDC_HASPLDATA},
                               {m_parameters, IDC_PARAMETERS},
                               {m_cellEditor, IDC_CELLEDIT},
                               {m_inputTypes, IDC_INPUTTYPES},
                               {m_outputTypes, IDC_OUTPUTTYPES},
                               {m_add, IDC_ADDPARAM},
                               {m_delete, IDC_DELPARAM},
                               {m_deleteAll, IDC_DELETEALL},
                               {m_ok, IDC_OK},
                               {m_cancel, IDC_CANCEL}});
    m_cellEditor->hide();
    m_ok->setText(QStringLiteral("Ok"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));

    auto* group = new QGroupBox(QStringLiteral("Solution Type:"), this);
    group->setObjectName(QString::number(IDC_TYPEGROUP));
    auto* groupLayout = new QGridLayout(group);
    const struct
    {
        int id;
        const char* text;
        QWidget* beside;
    } radios[] = {{IDC_RADIOINPUT, "Input", m_inputTypes},
                  {IDC_RADIOOUTPUT, "Output", m_outputTypes},
                  {IDC_RADIOSAFETY, "Safety Function", m_driveFunction},
                  {IDC_RADIORESET, "Reset", nullptr}};
    for (int type = 0; type < int(std::size(radios)); ++type) {
        auto* radio = new QRadioButton(QLatin1String(radios[type].text), group);
        radio->setObjectName(QString::number(radios[type].id));
        m_types->addButton(radio, type);
        groupLayout->addWidget(radio, type, 0);
        if (radios[type].beside)
            groupLayout->addWidget(radios[type].beside, type, 1);
    }

    auto* plRow = new QHBoxLayout;
    for (QWidget* widget :
         {static_cast<QWidget*>(m_plLabel), static_cast<QWidget*>(m_pl), static_cast<QWidget*>(m_categoryLabel),
          static_cast<QWidget*>(m_category), static_cast<QWidget*>(m_pfhdLabel), static_cast<QWidget*>(m_pfhdEdit)})
        plRow->addWidget(widget);
    auto* buttons = new QHBoxLayout;
    for (QWidget* button : {m_add, m_delete, m_deleteAll})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(m_nameLabel);
    layout->addWidget(m_name);
    layout->addWidget(m_descriptionLabel);
    layout->addWidget(m_description);
    layout->addWidget(m_hasPLData);
    layout->addLayout(plRow);
    layout->addWidget(m_parameters);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &CESSolutionDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_types, &QButtonGroup::idClicked, this, [this] { OnTypeChanged(); });
    connect(m_add, &QPushButton::clicked, this, &CESSolutionDlg::OnAddParameter);
    connect(m_delete, &QPushButton::clicked, this, &CESSolutionDlg::OnDeleteParameter);
    connect(m_deleteAll, &QPushButton::clicked, this, &CESSolutionDlg::OnDeleteAllParameters);
    connect(m_hasPLData, &QCheckBox::clicked, this, &CESSolutionDlg::OnPLDataToggled);
}

CESSolutionDlg::~CESSolutionDlg() = default;

void CESSolutionDlg::SetUp(int mode, int type)
{
    m_mode = mode;
    m_type = type;
}

int CESSolutionDlg::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

QRadioButton* CESSolutionDlg::TypeRadio(int type) const
{
    return qobject_cast<QRadioButton*>(m_types->button(type));
}

QLineEdit* CESSolutionDlg::NameEdit() const
{
    return m_name;
}

QLineEdit* CESSolutionDlg::PFHdEdit() const
{
    return m_pfhdEdit;
}

void CESSolutionDlg::OnInitDialog()
{
    TranslateStaticCtrls();
    m_deleteAll->SetImage(SolutionDeleteAllBitmap);
    m_add->SetImage(SolutionAddBitmap);
    m_delete->SetImage(SolutionDeleteBitmap);
    m_cancel->SetImage(SolutionCancelBitmap);
    m_ok->SetImage(SolutionOkBitmap);
    PrepareParameterList();

    m_pl->clear();
    for (char letter = 'a'; letter <= 'e'; ++letter)
        m_pl->addItem(QString(QLatin1Char(letter)));
    const int plIndex = m_solution.GetPL() - 'a';
    m_pl->setCurrentIndex(plIndex >= 0 && plIndex < m_pl->count() ? plIndex : 0);

    m_category->clear();
    for (const char* category : SolutionCategories)
        m_category->addItem(QLatin1String(category));
    const int category = m_solution.GetCategory();
    m_category->setCurrentIndex(category >= 0 && category < m_category->count() ? category : 0);

    FillDriveFunctions();
    FillElementTypes();

    m_hasPLDataFlag = m_solution.HasPLData() != 0;
    m_name->setText(m_solution.GetName());
    m_description->setPlainText(m_solution.GetDocumentation());
    m_pfhd = m_solution.GetPFh();
    if (m_mode == 0)
        m_type = m_solution.GetType();
    UpdateDataToControls();
    ApplyTypeRules();

    if (m_mode != 0) {
        const bool safetyFunction = m_type == TypeSafetyFunction;
        TypeRadio(TypeSafetyFunction)->setEnabled(safetyFunction);
        for (int type : {TypeInput, TypeOutput, TypeReset})
            if (safetyFunction)
                TypeRadio(type)->setEnabled(false);
    }
}

void CESSolutionDlg::TranslateStaticCtrls()
{
    if (const QString caption = DeviceTexts::Found(DeviceTexts::PLSection, "DLG_ESSEDITORDLG"); !caption.isEmpty())
        setWindowTitle(caption);
    DeviceTexts::SetIfFound(m_nameLabel, DeviceTexts::PLSection, "IDC_STATICNAME");
    DeviceTexts::SetIfFound(m_descriptionLabel, DeviceTexts::RodeSection, "LABEL_MANUDESC", QStringLiteral(":"));
    m_plLabel->setText(DeviceTexts::Text(DeviceTexts::PLSection, "IDC_STATICPL", "Performance Level (PL)"));
    if (auto* group = findChild<QGroupBox*>(QString::number(IDC_TYPEGROUP)))
        group->setTitle(DeviceTexts::Text(DeviceTexts::PLSection, "LABEL_ESFTYPE", "Solution Type:"));
    m_categoryLabel->setText(DeviceTexts::Text(DeviceTexts::PLSection, "IDC_PL_SUBSYSTEMCATTAB", "Category:") +
                             QLatin1Char(':'));
    DeviceTexts::SetIfFound(TypeRadio(TypeInput), DeviceTexts::RodeSection, "ELEMENT_INPUT");
    DeviceTexts::SetIfFound(TypeRadio(TypeOutput), DeviceTexts::RodeSection, "ELEMENT_OUTPUT");
    DeviceTexts::SetIfFound(TypeRadio(TypeSafetyFunction), DeviceTexts::RodeSection, "CHK_ESF");
    DeviceTexts::SetIfFound(m_ok, DeviceTexts::MovrekSection, "OK_BUTTON");
    DeviceTexts::SetIfFound(m_cancel, DeviceTexts::MovrekSection, "CANCEL_BUTTON");
}

void CESSolutionDlg::PrepareParameterList()
{
    using CustomUICtrls::CListCtrlEx;
    m_unitsTitle = DeviceTexts::Text(DeviceTexts::MovrekSection, "COL_UNITS", "Units");
    m_parameters->Reset();
    m_parameters->DeleteAllColumns();
    m_parameters->InsertColumn(ColumnNumber, QStringLiteral("#"), CListCtrlEx::FormatLeft, 25);
    m_parameters->InsertColumn(ColumnDescription,
                               DeviceTexts::Text(DeviceTexts::RodeSection, "LABEL_MANUDESC", "Description"),
                               CListCtrlEx::FormatLeft, 300);
    m_parameters->InsertColumn(ColumnUnits, m_unitsTitle, CListCtrlEx::FormatCenter, 75);
    const QPalette palette = QApplication::palette();
    m_parameters->SetColumnColors(ColumnNumber, fromQColor(palette.color(QPalette::ToolTipBase)),
                                  fromQColor(palette.color(QPalette::WindowText)));
    m_parameters->SetColumnReadOnly(ColumnNumber);
    const auto startEdit = [this](QWidget**, int, int, QString& text, quintptr, CListCtrlEx*, int) {
        m_cellEditor->setText(text);
        m_cellEditor->selectAll();
        return 1;
    };
    const auto endEdit = [this](QWidget**, int row, int column, QString& text, quintptr, CListCtrlEx*, int update) {
        if (update == 0)
            return 0;
        text = m_cellEditor->text();
        EditParameterCell(row, column, text);
        return 1;
    };
    for (int column : {ColumnDescription, ColumnUnits})
        m_parameters->SetColumnEditor(column, startEdit, endEdit, m_cellEditor);
}

void CESSolutionDlg::EditParameterCell(int row, int column, const QString& text)
{
    if (column == ColumnDescription)
        m_solution.SetParamDesc(row, text);
    else if (column == ColumnUnits)
        m_solution.SetParamUnits(row, text);
}

void CESSolutionDlg::FillDriveFunctions()
{
    m_driveFunction->clear();
    if (auto* services = dynamic_cast<CMovrekAppServices*>(IAppInterface::instance()))
        for (const auto& [id, function] : services->GetIEC61800Map())
            m_driveFunction->addItem(function.Nombre.isEmpty() ? function.NombreCorto : function.Nombre, id);
    m_driveFunction->insertItem(0, DeviceTexts::Text(DeviceTexts::MovrekSection, "LABEL_OTHER", "Other"), 0);
    const int selected = m_driveFunction->findData(m_solution.GetIECType());
    m_driveFunction->setCurrentIndex(selected);
}

void CESSolutionDlg::FillElementTypes()
{
    fillSolutionElementTypes(m_inputTypes, SolutionOutputFunction);
    fillSolutionElementTypes(m_outputTypes, SolutionInputFunction);
    TypeRadio(TypeInput)->setEnabled(m_inputTypes->GetCount() > 0);
    TypeRadio(TypeOutput)->setEnabled(m_outputTypes->GetCount() > 0);
}

void CESSolutionDlg::UpdateDataToControls()
{
    m_hasPLData->setChecked(m_hasPLDataFlag);
    m_pfhdEdit->setText(QString::number(m_pfhd, 'g', 6));
    if (QAbstractButton* radio = m_types->button(m_type))
        radio->setChecked(true);
}

bool CESSolutionDlg::UpdateDataFromControls()
{
    m_hasPLDataFlag = m_hasPLData->isChecked();
    if (m_types->checkedId() >= 0)
        m_type = m_types->checkedId();
    bool number = false;
    QString text = m_pfhdEdit->text().trimmed();
    double value = QLocale().toDouble(text, &number);
    if (!number)
        value = text.toDouble(&number);
    if (!number) {
        DeviceTexts::Ask(DeviceTexts::Text(DeviceTexts::MovrekSection, "MSG_ENTERNUMBER", "Please enter a number."),
                         MsgBox::MB_ICONEXCLAMATION);
        m_pfhdEdit->setFocus();
        m_pfhdEdit->selectAll();
        return false;
    }
    m_pfhd = value;
    return true;
}

void CESSolutionDlg::OnTypeChanged()
{
    if (m_types->checkedId() >= 0)
        m_type = m_types->checkedId();
    m_hasPLDataFlag = m_hasPLData->isChecked();
    ApplyTypeRules();
}

void CESSolutionDlg::ApplyTypeRules()
{
    const bool safetyFunction = m_type == TypeSafetyFunction;
    m_parameters->setVisible(safetyFunction);
    m_parameters->setEnabled(safetyFunction);
    m_add->setEnabled(safetyFunction);
    m_delete->setEnabled(safetyFunction);
    m_deleteAll->setEnabled(safetyFunction);
    m_driveFunction->setEnabled(safetyFunction);
    if (!safetyFunction)
        m_driveFunction->setCurrentIndex(m_driveFunction->findData(0));
    m_inputTypes->setEnabled(m_type == TypeInput);
    m_outputTypes->setEnabled(m_type == TypeOutput);
    m_hasPLData->setEnabled(m_type == TypeInput || m_type == TypeOutput);
    if (safetyFunction)
        m_hasPLDataFlag = true;
    else if (m_type == TypeReset)
        m_hasPLDataFlag = false;
    m_hasPLData->setChecked(m_hasPLDataFlag);
    ShowPLControls();
    RefillParameters();
}

void CESSolutionDlg::ShowPLControls()
{
    for (QWidget* control :
         {static_cast<QWidget*>(m_pl), static_cast<QWidget*>(m_category), static_cast<QWidget*>(m_pfhdEdit)}) {
        control->setEnabled(m_hasPLDataFlag);
        control->setVisible(m_hasPLDataFlag);
    }
    for (QLabel* label : {m_plLabel, m_categoryLabel, m_pfhdLabel})
        label->setVisible(m_hasPLDataFlag);
}

void CESSolutionDlg::OnPLDataToggled()
{
    m_hasPLDataFlag = m_hasPLData->isChecked();
    ShowPLControls();
}

void CESSolutionDlg::RefillParameters()
{
    m_parameters->DeleteAllItems();
    if (m_type == TypeSafetyFunction) {
        const auto& parameters = m_solution.GetParams();
        for (int row = 0; row < int(parameters.size()); ++row) {
            m_parameters->InsertItem(row, QString::number(row + 1));
            m_parameters->SetItemText(row, ColumnDescription, parameters[size_t(row)].Description);
            m_parameters->SetItemText(row, ColumnUnits, parameters[size_t(row)].Units);
        }
    }
    m_delete->setEnabled(m_parameters->GetItemCount() > 0);
}

void CESSolutionDlg::OnAddParameter()
{
    if (m_type != TypeSafetyFunction)
        return;
    ESDCatalogData::ESafetySolutionParam parameter;
    parameter.Description = QStringLiteral("Parameter %1").arg(m_solution.GetParams().size() + 1);
    parameter.Units = QStringLiteral("<%1>").arg(m_unitsTitle);
    m_solution.AddParam(parameter);
    RefillParameters();
}

void CESSolutionDlg::OnDeleteParameter()
{
    const QList<int> selected = m_parameters->GetSelectedRows();
    if (selected.isEmpty())
        return;
    m_solution.DeleteParamAt(selected.front());
    RefillParameters();
}

void CESSolutionDlg::OnDeleteAllParameters()
{
    if (DeviceTexts::Ask(DeviceTexts::Found(DeviceTexts::PLSection, "MSG_ASKDELESFP"),
                         MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
        return;
    m_solution.DeleteParameters();
    RefillParameters();
}

void CESSolutionDlg::OnOK()
{
    m_parameters->HideEditor(1);
    if (!UpdateDataFromControls())
        return;
    m_solution.SetDocumentation(m_description->toPlainText());
    m_solution.SetName(m_name->text());
    m_solution.EnablePLData(m_hasPLDataFlag ? 1 : 0);
    if (m_type == TypeReset) {
        m_solution.SetCategory(-1);
        m_solution.SetDirectPFh(0.0);
        m_solution.SetPL('-');
    } else if (m_hasPLDataFlag && m_pfhd <= 0.0) {
        DeviceTexts::ShowError("MSG_ERR_SCTP", DeviceTexts::PLSection, MsgBox::MB_ICONERROR,
                               "A value of 0 for the PFh is not allowed.");
        m_pfhdEdit->setFocus();
        m_pfhdEdit->selectAll();
        return;
    } else {
        m_solution.SetDirectPFh(m_pfhd);
        m_solution.SetCategory(m_category->currentIndex());
        m_solution.SetPL(char('a' + m_pl->currentIndex()));
    }
    const int drive = m_driveFunction->currentIndex();
    m_solution.SetIECType(m_driveFunction->isEnabled() && drive >= 0 ? m_driveFunction->itemData(drive).toInt() : 0);
    m_solution.SetType(ESafetySolution::essType(m_type));
    if (m_type != TypeSafetyFunction)
        m_solution.DeleteParameters();
    if (m_type == TypeInput && m_inputTypes->GetCount() > 0)
        m_solution.SetQentarType(elementDbTypes(m_inputTypes->GetItemData(m_inputTypes->GetCurSel())));
    else if (m_type == TypeOutput && m_outputTypes->GetCount() > 0)
        m_solution.SetQentarType(elementDbTypes(m_outputTypes->GetItemData(m_outputTypes->GetCurSel())));
    accept();
}

} // namespace LayoutMatrixUI

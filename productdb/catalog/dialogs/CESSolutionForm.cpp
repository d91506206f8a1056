#include "productdb/catalog/dialogs/CESSolutionForm.h"

#include "app/CMovrekAppServices.h"
#include "controls/CComboBoxImg.h"
#include "controls/CEditClearButton.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "layoutui/DeviceDialogTexts.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/catalog/dialogs/CatalogDialogPictures.h"
#include "serialization/SafeFormat.h"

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
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace DeviceTexts = DeviceDialogTexts;

namespace ESDCatalogData {

namespace {

const char* const SolutionCategories[] = {"B", "1", "2", "3", "4"};

// A text: the English one until the key, when there is one, is found; a found text gets the
// suffix. No English text: the part shows none.
struct FormPartTexts
{
    const char* section = nullptr;
    const char* key = nullptr;
    const char* english = nullptr;
    const char* suffix = "";
};
using FormPart = CESSolutionForm::Part;
constexpr int FormPartCount = int(FormPart::NoOutputType) + 1;

// The layout's editor keeps most template texts unless a key is found; the catalog's has
// texts of its own for the parameter buttons and the checks of OK.
const FormPartTexts& formTextsOf(CESSolutionForm::Edition edition, FormPart part)
{
    const char* const pl = "PL_UI";
    const char* const rode = "RODEDEZAV_UI";
    const char* const movrek = "MOVREK_UI";
    static const struct
    {
        FormPart part;
        FormPartTexts layout;
        FormPartTexts catalog;
    } texts[] = {
        {FormPart::Caption, {pl, "DLG_ESSEDITORDLG", "Embedded Safety Solution Editor"},
         {pl, "DLG_ESSEDITORDLG", "Electronic Embedded Safety Solution Editor"}},
        {FormPart::TypeGroup, {pl, "LABEL_ESFTYPE", "Solution Type:"}, {pl, "LABEL_ESFTYPE", "Solution Type:"}},
        {FormPart::RadioInput, {rode, "ELEMENT_INPUT", "Input"}, {rode, "ELEMENT_INPUT", "Input"}},
        {FormPart::RadioOutput, {rode, "ELEMENT_OUTPUT", "Output"}, {rode, "ELEMENT_OUTPUT", "Output"}},
        {FormPart::RadioSafety, {rode, "CHK_ESF", "Safety Function"}, {pl, "TXT_SF", "Safety Function"}},
        {FormPart::RadioReset, {nullptr, nullptr, "Reset"}, {rode, "ELEMENT_RESET", "Reset"}},
        {FormPart::NameLabel, {pl, "IDC_STATICNAME", "Name:"}, {nullptr, nullptr, "Name:"}},
        {FormPart::DescriptionLabel, {rode, "LABEL_MANUDESC", "Description:", ":"},
         {nullptr, nullptr, "Description:"}},
        {FormPart::PLLabel, {pl, "IDC_STATICPL", "Performance Level (PL)"},
         {pl, "IDC_STATICPL", "Performance Level (PL)"}},
        {FormPart::CategoryLabel, {pl, "IDC_PL_SUBSYSTEMCATTAB", "Category:", ":"},
         {pl, "IDC_PL_SUBSYSTEMCATTAB", "Category:", ":"}},
        {FormPart::PFHdLabel, {nullptr, nullptr, "PFHd:"}, {nullptr, nullptr, "PFHd:"}},
        {FormPart::PLDataCheck, {nullptr, nullptr, "Solution has performance level data"},
         {nullptr, nullptr, "Solution has Performance Level data"}},
        {FormPart::AddButton, {}, {pl, "IDC_BTADD", "Add Param"}},
        {FormPart::DeleteButton, {}, {pl, "IDC_BTDEL", "Delete Param"}},
        {FormPart::DeleteAllButton, {}, {movrek, "IDC_DELALL", "Delete All"}},
        {FormPart::OkButton, {movrek, "OK_BUTTON", "Ok"}, {movrek, "OK_BUTTON", "Ok"}},
        {FormPart::CancelButton, {movrek, "CANCEL_BUTTON", "Cancel"}, {movrek, "CANCEL_BUTTON", "Cancel"}},
        {FormPart::DescriptionColumn, {rode, "LABEL_MANUDESC", "Description"}, {rode, "COL_DESC", "Description"}},
        {FormPart::UnitsColumn, {movrek, "COL_UNITS", "Units"}, {movrek, "COL_UNITS", "Units"}},
        {FormPart::OtherDriveFunction, {movrek, "LABEL_OTHER", "Other"}, {}},
        {FormPart::ParameterName, {nullptr, nullptr, "Parameter %d"}, {pl, "LABEL_FMTPARAM", "Parameter %u"}},
        {FormPart::PFHdNotPositive, {pl, "MSG_ERR_SCTP", "A value of 0 for the PFh is not allowed."},
         {pl, "PFH_ERROR", "The PFhd must be greather than 0"}},
        // The layout's question has no English text: the language database's stands alone.
        {FormPart::DeleteAllQuestion, {pl, "MSG_ASKDELESFP", ""}, {pl, "MSG_ASKDELESFP", "Delete all parameters?"}},
        {FormPart::NoInputType, {}, {pl, "MSG_CATERRSELITYPE", "You must select an input type."}},
        {FormPart::NoOutputType, {}, {pl, "MSG_CATERRSELOTYPE", "You must select an output type."}},
    };
    static const FormPartTexts none;
    for (const auto& entry : texts)
        if (entry.part == part)
            return edition == CESSolutionForm::Edition::Layout ? entry.layout : entry.catalog;
    return none;
}

// The user's number format without digit grouping: where "." groups digits, "1.234e-08" read
// with grouping would come out a thousand times too large.
QLocale pfhdLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

void nameSolutionControl(QWidget* control, int id)
{
    if (id != 0)
        control->setObjectName(QString::number(id));
}

} // namespace

CESSolutionForm::CESSolutionForm(Edition edition, const ControlIds& ids, QWidget* parent)
    : QDialog(parent)
    , m_edition(edition)
    , m_ids(ids)
    , m_nameLabel(new QLabel(this))
    , m_descriptionLabel(new QLabel(this))
    , m_plLabel(new QLabel(this))
    , m_categoryLabel(new QLabel(this))
    , m_pfhdLabel(new QLabel(this))
    , m_typeGroup(new QGroupBox(this))
    , m_types(new QButtonGroup(this))
    , m_name(new CustomUICtrls::CEditClearButton(this))
    , m_description(new QPlainTextEdit(this))
    , m_category(new QComboBox(this))
    , m_pl(new QComboBox(this))
    , m_driveFunction(new QComboBox(this))
    , m_pfhdEdit(new CustomUICtrls::CEditClearButton(this))
    , m_hasPLData(new QCheckBox(this))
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
    nameSolutionControl(this, m_ids.dialog);
    DeviceTexts::NameControls({{m_name, IDC_NAME},
                               {m_description, IDC_DESCRIPTION},
                               {m_category, IDC_CATEGORY},
                               {m_pl, IDC_PL},
                               {m_driveFunction, IDC_DRIVEFUNCTION},
                               {m_pfhdEdit, IDC_PFHD},
                               {m_hasPLData, IDC_HASPLDATA},
                               {m_parameters, IDC_PARAMETERS},
                               {m_cellEditor, IDC_CELLEDIT},
                               {m_ok, IDC_OK},
                               {m_cancel, IDC_CANCEL}});
    for (const auto& [control, id] : {std::pair<QWidget*, int>{m_nameLabel, m_ids.nameLabel},
                                      {m_descriptionLabel, m_ids.descriptionLabel},
                                      {m_plLabel, m_ids.plLabel},
                                      {m_categoryLabel, m_ids.categoryLabel},
                                      {m_pfhdLabel, m_ids.pfhdLabel},
                                      {m_inputTypes, m_ids.inputTypes},
                                      {m_outputTypes, m_ids.outputTypes},
                                      {m_add, m_ids.addParam},
                                      {m_delete, m_ids.deleteParam},
                                      {m_deleteAll, m_ids.deleteAll}})
        nameSolutionControl(control, id);
    m_cellEditor->hide();

    nameSolutionControl(m_typeGroup, m_ids.typeGroup);
    auto* groupLayout = new QGridLayout(m_typeGroup);
    const struct
    {
        int id;
        QWidget* beside;
    } radios[] = {{IDC_RADIOINPUT, m_inputTypes},
                  {IDC_RADIOOUTPUT, m_outputTypes},
                  {IDC_RADIOSAFETY, m_driveFunction},
                  {IDC_RADIORESET, nullptr}};
    for (int type = 0; type < int(std::size(radios)); ++type) {
        auto* radio = new QRadioButton(m_typeGroup);
        radio->setObjectName(QString::number(radios[type].id));
        m_types->addButton(radio, type);
        groupLayout->addWidget(radio, type, 0);
        if (radios[type].beside)
            groupLayout->addWidget(radios[type].beside, type, 1);
    }
    // The template's texts stand until the language database replaces them.
    for (int part = 0; part < FormPartCount; ++part)
        if (const char* english = formTextsOf(m_edition, Part(part)).english)
            SetPartText(Part(part), QString::fromUtf8(english));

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
    layout->addWidget(m_typeGroup);
    layout->addWidget(m_nameLabel);
    layout->addWidget(m_name);
    layout->addWidget(m_descriptionLabel);
    layout->addWidget(m_description);
    layout->addWidget(m_hasPLData);
    layout->addLayout(plRow);
    layout->addWidget(m_parameters);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &CESSolutionForm::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_types, &QButtonGroup::idClicked, this, [this] { OnTypeChanged(); });
    connect(m_add, &QPushButton::clicked, this, &CESSolutionForm::OnAddParameter);
    connect(m_delete, &QPushButton::clicked, this, &CESSolutionForm::OnDeleteParameter);
    connect(m_deleteAll, &QPushButton::clicked, this, &CESSolutionForm::OnDeleteAllParameters);
    connect(m_hasPLData, &QCheckBox::clicked, this, &CESSolutionForm::OnPLDataToggled);
}

CESSolutionForm::~CESSolutionForm() = default;

int CESSolutionForm::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

QRadioButton* CESSolutionForm::TypeRadio(int type) const
{
    return qobject_cast<QRadioButton*>(m_types->button(type));
}

QLineEdit* CESSolutionForm::NameEdit() const
{
    return m_name;
}

QLineEdit* CESSolutionForm::PFHdEdit() const
{
    return m_pfhdEdit;
}

elementDbTypes CESSolutionForm::SelectedElementType(const CustomUICtrls::CComboBoxImg& list)
{
    return list.GetCurSel() >= 0 ? elementDbTypes(list.GetItemData(list.GetCurSel())) : 0;
}

void CESSolutionForm::OnInitDialog()
{
    TranslateStaticCtrls();
    m_deleteAll->SetImage(DialogPictures::DeleteAll);
    m_add->SetImage(DialogPictures::Add);
    m_delete->SetImage(DialogPictures::Delete);
    m_cancel->SetImage(DialogPictures::Cancel);
    m_ok->SetImage(DialogPictures::Ok);
    PrepareParameterList();

    m_pl->clear();
    for (char letter = 'a'; letter <= 'e'; ++letter)
        m_pl->addItem(QString(QLatin1Char(letter)));
    // The letter the solution holds: reading it through the PFH binding would replace a new
    // solution's letter by that of its PFHd of 0.
    const int plIndex = std::as_const(m_solution).GetPL() - 'a';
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
    m_type = InitialType();
    UpdateDataToControls();
    ApplyTypeRules();
}

QString CESSolutionForm::PartText(Part part) const
{
    const FormPartTexts& text = formTextsOf(m_edition, part);
    if (text.key)
        if (const QString found = DeviceTexts::Found(QLatin1String(text.section), text.key); !found.isEmpty())
            return found + QString::fromUtf8(text.suffix);
    return QString::fromUtf8(text.english);
}

void CESSolutionForm::SetPartText(Part part, const QString& text)
{
    const std::pair<Part, QWidget*> controls[] = {
        {Part::RadioInput, TypeRadio(TypeInput)},        {Part::RadioOutput, TypeRadio(TypeOutput)},
        {Part::RadioSafety, TypeRadio(TypeSafetyFunction)}, {Part::RadioReset, TypeRadio(TypeReset)},
        {Part::NameLabel, m_nameLabel},                   {Part::DescriptionLabel, m_descriptionLabel},
        {Part::PLLabel, m_plLabel},                       {Part::CategoryLabel, m_categoryLabel},
        {Part::PFHdLabel, m_pfhdLabel},                   {Part::PLDataCheck, m_hasPLData},
        {Part::AddButton, m_add},                         {Part::DeleteButton, m_delete},
        {Part::DeleteAllButton, m_deleteAll},             {Part::OkButton, m_ok},
        {Part::CancelButton, m_cancel}};
    if (part == Part::Caption)
        setWindowTitle(text);
    else if (part == Part::TypeGroup)
        m_typeGroup->setTitle(text);
    for (const auto& [shown, control] : controls) {
        if (shown != part)
            continue;
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(text);
    }
}

void CESSolutionForm::TranslateStaticCtrls()
{
    for (int part = 0; part < FormPartCount; ++part)
        if (formTextsOf(m_edition, Part(part)).key)
            SetPartText(Part(part), PartText(Part(part)));
}

int CESSolutionForm::ShowMessage(Part part, unsigned style) const
{
    return DeviceTexts::Ask(PartText(part), style);
}

void CESSolutionForm::PrepareParameterList()
{
    using CustomUICtrls::CListCtrlEx;
    m_unitsTitle = PartText(Part::UnitsColumn);
    m_parameters->Reset();
    m_parameters->DeleteAllColumns();
    m_parameters->InsertColumn(ColumnNumber, QStringLiteral("#"), CListCtrlEx::FormatLeft, 25);
    m_parameters->InsertColumn(ColumnDescription, PartText(Part::DescriptionColumn), CListCtrlEx::FormatLeft, 300);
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

void CESSolutionForm::EditParameterCell(int row, int column, const QString& text)
{
    if (column == ColumnDescription)
        m_solution.SetParamDesc(row, text);
    else if (column == ColumnUnits)
        m_solution.SetParamUnits(row, text);
}

void CESSolutionForm::FillDriveFunctions()
{
    {
        // Filling is no choice of the user's: the list tells nobody until the selection is set.
        const QSignalBlocker quiet(m_driveFunction);
        m_driveFunction->clear();
        if (auto* services = CMovrekAppServices::Instance())
            for (const auto& [id, function] : services->GetIEC61800Map())
                m_driveFunction->addItem(function.Nombre.isEmpty() ? function.NombreCorto : function.Nombre, id);
        if (const QString other = PartText(Part::OtherDriveFunction); !other.isEmpty())
            m_driveFunction->insertItem(0, other, 0);
    }
    m_driveFunction->setCurrentIndex(m_driveFunction->findData(m_solution.GetIECType()));
}

void CESSolutionForm::UpdateDataToControls()
{
    m_hasPLData->setChecked(m_hasPLDataFlag);
    // Every digit the double needs: an OK that changes nothing must hand the catalog's PFHd back unrounded.
    m_pfhdEdit->setText(pfhdLocale().toString(m_pfhd, 'g', QLocale::FloatingPointShortest));
    if (QAbstractButton* radio = m_types->button(m_type))
        radio->setChecked(true);
}

bool CESSolutionForm::UpdateDataFromControls()
{
    m_hasPLDataFlag = m_hasPLData->isChecked();
    if (m_types->checkedId() >= 0)
        m_type = m_types->checkedId();
    bool number = false;
    QString text = m_pfhdEdit->text().trimmed();
    double value = pfhdLocale().toDouble(text, &number);
    if (!number)
        value = text.toDouble(&number);
    // "nan" and "inf" read as numbers, yet no PFHd can be either.
    if (!number || !std::isfinite(value)) {
        DeviceTexts::Ask(DeviceTexts::Text(DeviceTexts::MovrekSection, "MSG_ENTERNUMBER", "Please enter a number."),
                         MsgBox::MB_ICONEXCLAMATION);
        RefuseAtPFHd();
        return false;
    }
    m_pfhd = value;
    return true;
}

void CESSolutionForm::RefuseAtPFHd()
{
    m_pfhdEdit->setFocus();
    m_pfhdEdit->selectAll();
}

void CESSolutionForm::OnTypeChanged()
{
    if (m_types->checkedId() >= 0)
        m_type = m_types->checkedId();
    m_hasPLDataFlag = m_hasPLData->isChecked();
    ApplyTypeRules();
}

void CESSolutionForm::ApplyTypeRules()
{
    const bool safetyFunction = m_type == TypeSafetyFunction;
    m_parameters->setVisible(safetyFunction);
    m_parameters->setEnabled(safetyFunction);
    m_add->setEnabled(safetyFunction);
    m_delete->setEnabled(safetyFunction);
    m_deleteAll->setEnabled(safetyFunction);
    m_driveFunction->setEnabled(safetyFunction);
    if (const int none = m_driveFunction->findData(0); !safetyFunction && none >= 0)
        m_driveFunction->setCurrentIndex(none);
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

void CESSolutionForm::ShowPLControls()
{
    for (QWidget* control :
         {static_cast<QWidget*>(m_pl), static_cast<QWidget*>(m_category), static_cast<QWidget*>(m_pfhdEdit)}) {
        control->setEnabled(m_hasPLDataFlag);
        control->setVisible(m_hasPLDataFlag);
    }
    for (QLabel* label : {m_plLabel, m_categoryLabel, m_pfhdLabel})
        label->setVisible(m_hasPLDataFlag);
}

void CESSolutionForm::OnPLDataToggled()
{
    m_hasPLDataFlag = m_hasPLData->isChecked();
    ShowPLControls();
}

void CESSolutionForm::RefillParameters()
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

void CESSolutionForm::OnAddParameter()
{
    if (m_type != TypeSafetyFunction)
        return;
    ESDCatalogData::ESafetySolutionParam parameter;
    parameter.Description = SafeFormat(PartText(Part::ParameterName), {qulonglong(m_solution.GetParams().size() + 1)});
    parameter.Units = QStringLiteral("<%1>").arg(m_unitsTitle);
    m_solution.AddParam(parameter);
    RefillParameters();
}

void CESSolutionForm::OnDeleteParameter()
{
    const QList<int> selected = m_parameters->GetSelectedRows();
    if (selected.isEmpty())
        return;
    m_solution.DeleteParamAt(selected.front());
    RefillParameters();
}

void CESSolutionForm::OnDeleteAllParameters()
{
    if (ShowMessage(Part::DeleteAllQuestion, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
        return;
    m_solution.DeleteParameters();
    RefillParameters();
}

void CESSolutionForm::OnOK()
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
        ShowMessage(Part::PFHdNotPositive, MsgBox::MB_ICONERROR);
        RefuseAtPFHd();
        return;
    } else {
        m_solution.SetDirectPFh(m_pfhd);
        m_solution.SetCategory(m_category->currentIndex());
        m_solution.SetPL(char('a' + m_pl->currentIndex()));
    }
    const int drive = m_driveFunction->currentIndex();
    m_solution.SetIECType(m_driveFunction->isEnabled() && drive >= 0 ? m_driveFunction->itemData(drive).toInt() : 0);
    m_solution.SetType(ESafetySolution::essType(m_type));
    if (!TakeElementType())
        return;
    if (m_type != TypeSafetyFunction)
        m_solution.DeleteParameters();
    accept();
}

} // namespace ESDCatalogData

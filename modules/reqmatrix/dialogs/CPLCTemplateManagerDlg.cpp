#include "modules/reqmatrix/dialogs/CPLCTemplateManagerDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/CQentarLanguageDb.h"
#include "controls/CListCtrlEx.h"
#include "controls/IBrowseDialogs.h"
#include "layout/libraries/CXMLPLCParamManager.h"
#include "modules/reqmatrix/ReqMatrixModule.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/CLanguageCombo.h"
#include "riskui/DialogControls.h"

#include <QButtonGroup>
#include <QDir>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using LayoutMatrixSpace::CXMLPLCParamManager;
using LayoutMatrixSpace::XMLElementPLCParams;
using ReqMatrixModule::Text;
using RiskAssessmentUI::WithControlId;

namespace LayoutMatrixUI {

namespace {
const QString CheckMatrixUi = QStringLiteral("CHECKMATRIX_UI");
const quint32 ParameterColumnGrey = RGBValue(200, 200, 200);
const quint32 ParameterText = RGBValue(0, 0, 0);

CustomUICtrls::CListCtrlEx* parameterList(QWidget* parent, int id)
{
    auto* list = WithControlId(new CustomUICtrls::CListCtrlEx(parent), id);
    list->setRootIsDecorated(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    return list;
}

CustomUICtrls::IBrowseDialogs::FileRequest templateFileRequest()
{
    CustomUICtrls::IBrowseDialogs::FileRequest request;
    request.defaultExtension = QStringLiteral("xml");
    if (CMovrekAppServices* services = ReqMatrixModule::Services()) {
        services->GetFileFilter(request.filter, QStringLiteral("FILE_FILTER_XML"));
        request.initialDirectory = services->GetValidationsPath();
    }
    return request;
}

void showFileError(const QString& section, const QString& key, const QString& defaultText)
{
    ReqMatrixModule::MessageBox(IAppInterface::TextOf(section, key, defaultText), MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}
} // namespace

CPLCTemplateManagerDlg::CPLCTemplateManagerDlg(QWidget* parent)
    : QDialog(parent)
    , m_template(std::make_unique<CXMLPLCParamManager>())
    , m_elementsLabel(new QLabel(this))
    , m_elements(WithControlId(new QListWidget(this), IDC_ELEMENTS))
    , m_optionLabel(new QLabel(this))
    , m_keep(WithControlId(new QRadioButton(this), IDC_KEEP))
    , m_overwrite(WithControlId(new QRadioButton(this), IDC_OVERWRITE))
    , m_option(new QButtonGroup(this))
    , m_inputsLabel(new QLabel(this))
    , m_inputs(parameterList(this, IDC_INPUTS))
    , m_feedbacksLabel(new QLabel(this))
    , m_feedbacks(parameterList(this, IDC_FEEDBACKS))
    , m_valueEdit(new QLineEdit(this))
    , m_templateGroup(new QWidget(this))
    , m_templateLabel(new QLabel(m_templateGroup))
    , m_name(WithControlId(new QLineEdit(m_templateGroup), IDC_NAME))
    , m_manufacturer(WithControlId(new QLineEdit(m_templateGroup), IDC_MANUFACTURER))
    , m_language(WithControlId(new RiskAssessmentUI::CLanguageCombo(m_templateGroup), IDC_LANGUAGE))
    , m_load(WithControlId(new QPushButton(m_templateGroup), IDC_LOAD))
    , m_save(WithControlId(new QPushButton(m_templateGroup), IDC_SAVE))
    , m_ok(WithControlId(new QPushButton(this), IDC_OK))
    , m_cancel(WithControlId(new QPushButton(QStringLiteral("Cancel"), this), IDC_CANCEL))
{
    setObjectName(QString::number(IDD));
    resize(760, 560);
    m_valueEdit->hide();
    m_language->setEditable(true);
    m_elements->setIconSize(QSize(16, 16));
    m_option->addButton(m_keep, KeepData);
    m_option->addButton(m_overwrite, OverwriteData);
    for (QPushButton* button : {m_ok, m_cancel, m_load, m_save})
        button->setAutoDefault(false);

    auto* templateLayout = new QGridLayout(m_templateGroup);
    templateLayout->addWidget(m_templateLabel, 0, 0, 1, 2);
    templateLayout->addWidget(m_name, 1, 0, 1, 2);
    templateLayout->addWidget(m_manufacturer, 2, 0, 1, 2);
    templateLayout->addWidget(m_language, 3, 0, 1, 2);
    templateLayout->addWidget(m_load, 4, 0);
    templateLayout->addWidget(m_save, 4, 1);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_elementsLabel, 0, 0);
    grid->addWidget(m_elements, 1, 0, 3, 1);
    grid->addWidget(m_optionLabel, 4, 0);
    grid->addWidget(m_keep, 5, 0);
    grid->addWidget(m_overwrite, 6, 0);
    grid->addWidget(m_templateGroup, 7, 0);
    grid->addWidget(m_inputsLabel, 0, 1);
    grid->addWidget(m_inputs, 1, 1);
    grid->addWidget(m_feedbacksLabel, 2, 1);
    grid->addWidget(m_feedbacks, 3, 1, 5, 1);
    grid->addLayout(RiskAssessmentUI::OkCancelRow(m_ok, m_cancel), 8, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    connect(m_ok, &QPushButton::clicked, this, &CPLCTemplateManagerDlg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_load, &QPushButton::clicked, this, &CPLCTemplateManagerDlg::OnLoad);
    connect(m_save, &QPushButton::clicked, this, &CPLCTemplateManagerDlg::OnSave);
    connect(m_option, &QButtonGroup::idClicked, this, &CPLCTemplateManagerDlg::OnOptionChanged);
    connect(m_elements, &QListWidget::currentRowChanged, this, &CPLCTemplateManagerDlg::ShowMapping);
    RiskAssessmentUI::RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CPLCTemplateManagerDlg::~CPLCTemplateManagerDlg() = default;

void CPLCTemplateManagerDlg::SetParamDefinitions(const ParamMap& inputs, const ParamMap& feedbacks)
{
    m_inputDefinitions = inputs;
    m_feedbackDefinitions = feedbacks;
}

void CPLCTemplateManagerDlg::OnInitDialog()
{
    if (CMovrekAppServices* services = ReqMatrixModule::Services())
        m_templateLabel->setFont(services->GetFont());
    m_language->FillCombo();
    TranslateTexts();
    InitParameterList(*m_inputs, m_inputDefinitions, false);
    InitParameterList(*m_feedbacks, m_feedbackDefinitions, true);
    FillElementTypes();
    EnableOk();
}

void CPLCTemplateManagerDlg::TranslateTexts()
{
    using ReqMatrixModule::PlUi;
    using ReqMatrixModule::RodeUi;
    setWindowTitle(Text(RodeUi, QStringLiteral("DLG_ELPLCMAPPING"), QStringLiteral("Element PLC parameters mapping tool")));
    m_elementsLabel->setText(
        Text(PlUi, QStringLiteral("LABEL_ELCOMOD"), QStringLiteral("1.- Element to create or modify the mapping:")));
    m_optionLabel->setText(
        Text(RodeUi, QStringLiteral("LABEL_ELHASPLCP"), QStringLiteral("2.- If the element already has PLC parameters:")));
    m_keep->setText(Text(PlUi, QStringLiteral("LABEL_KEEPO"), QStringLiteral("Keep original data.")));
    m_overwrite->setText(Text(RodeUi, QStringLiteral("LABEL_OVERWPLC"), QStringLiteral("Overwrite current parameters")));
    m_templateLabel->setText(Text(PlUi, QStringLiteral("LABEL_CURMAP"), QStringLiteral("Current template:")));
    m_ok->setText(Text(PlUi, QStringLiteral("LABEL_APPLY"), QStringLiteral("Apply...")));
    m_load->setText(Text(PlUi, QStringLiteral("BT_LOADFILE"), QStringLiteral("Load...")));
    m_save->setText(Text(PlUi, QStringLiteral("BT_SAVEFILE"), QStringLiteral("Save...")));
    m_feedbacksLabel->setText(Text(RodeUi, QStringLiteral("LABEL_OUTPAR"), QStringLiteral("Output Parameters:")));
    m_inputsLabel->setText(Text(RodeUi, QStringLiteral("LABEL_INPUTPAR"), QStringLiteral("Input Parameters:")));
    ReqMatrixModule::SetTextByKey(m_cancel, ReqMatrixModule::MovrekUi, QStringLiteral("CANCEL_BUTTON"));
}

void CPLCTemplateManagerDlg::InitParameterList(CustomUICtrls::CListCtrlEx& list, const ParamMap& definitions,
                                               bool feedback)
{
    using CustomUICtrls::CListCtrlEx;
    list.InsertColumn(ColumnParameter,
                      IAppInterface::TextOf(ReqMatrixModule::RodeUi, QStringLiteral("COL_PARAM2"), QStringLiteral("Parameter")),
                      CListCtrlEx::FormatLeft, 220);
    list.InsertColumn(ColumnValue, IAppInterface::TextOf(ReqMatrixModule::RodeUi, QStringLiteral("COL_VAL"), QStringLiteral("Value")),
                      CListCtrlEx::FormatCenter, 120);
    list.SetColumnColors(ColumnParameter, ParameterColumnGrey, ParameterText);
    list.SetColumnReadOnly(ColumnParameter);
    list.SetColumnEditor(
        ColumnValue,
        [this](QWidget**, int, int, QString& text, quintptr, CListCtrlEx*, int) {
            m_valueEdit->setText(text);
            m_valueEdit->selectAll();
            return 1;
        },
        [this, feedback](QWidget**, int, int, QString& text, quintptr parameter, CListCtrlEx*, int update) {
            if (!update)
                return 0;
            text = m_valueEdit->text().isEmpty() ? NotMapped : m_valueEdit->text();
            StoreValue(feedback, quint32(parameter), text);
            return 1;
        },
        m_valueEdit);
    for (const auto& [number, description] : definitions) {
        const int row = list.InsertItem(list.GetItemCount(), description, -1, quintptr(number));
        list.SetItemText(row, ColumnValue, NotMapped);
    }
}

void CPLCTemplateManagerDlg::FillElementTypes()
{
    CMovrekAppServices* services = ReqMatrixModule::Services();
    CQentarLanguageDb::ElementTypeNameList types;
    if (services)
        services->GetLanguageDb().GetLayoutElementTypeNamesLstForIOsOrdered(types);
    const QSignalBlocker quiet(m_elements);
    m_elements->clear();
    for (const auto& [type, name] : types) {
        auto* item = new QListWidgetItem(name, m_elements);
        item->setData(Qt::UserRole, int(type));
        item->setIcon(services->GetLayoutElementsImageList().Icon(services->LayoutElementIdToImgIndex(type)));
    }
    m_elements->setCurrentRow(m_elements->count() ? 0 : -1);
    ShowMapping();
}

elementDbTypes CPLCTemplateManagerDlg::SelectedType() const
{
    const QListWidgetItem* item = m_elements->currentItem();
    return item ? elementDbTypes(item->data(Qt::UserRole).toInt()) : elementDbTypes(-1);
}

void CPLCTemplateManagerDlg::ShowValues(CustomUICtrls::CListCtrlEx& list, const ParamMap& values)
{
    // By parameter number: a value whose parameter the PLC lacks has no row to show in.
    for (int row = 0; row < list.GetItemCount(); ++row) {
        const auto found = values.find(quint32(list.GetItemData(row)));
        list.SetItemText(row, ColumnValue, found == values.end() ? NotMapped : found->second);
    }
}

void CPLCTemplateManagerDlg::ShowMapping()
{
    m_inputs->HideEditor(0);
    m_feedbacks->HideEditor(0);
    const elementDbTypes type = SelectedType();
    XMLElementPLCParams entry;
    const bool mapped = m_elements->currentItem() && m_template->Get(type, entry);
    ShowValues(*m_inputs, entry.GetInputParams());
    ShowValues(*m_feedbacks, entry.GetOutputParams());
    (mapped && entry.IsOverwriteOldData() ? m_overwrite : m_keep)->setChecked(true);
    CMovrekAppServices* services = ReqMatrixModule::Services();
    m_feedbacks->setEnabled(!(services && m_elements->currentItem() && services->IsElementTypeInput(type)));
}

void CPLCTemplateManagerDlg::EditSelectedEntry(const std::function<void(XMLElementPLCParams&)>& edit)
{
    if (!m_elements->currentItem())
        return;
    const elementDbTypes type = SelectedType();
    XMLElementPLCParams entry;
    if (!m_template->Get(type, entry))
        m_template->Add(type);
    edit(entry);
    m_template->Set(type, entry);
}

void CPLCTemplateManagerDlg::StoreValue(bool feedback, quint32 parameter, const QString& value)
{
    EditSelectedEntry([&](XMLElementPLCParams& entry) {
        ParamMap& values = feedback ? entry.GetOutputParams() : entry.GetInputParams();
        if (value.isEmpty() || value == NotMapped)
            values.erase(parameter);
        else
            values[parameter] = value;
    });
    EnableOk();
}

void CPLCTemplateManagerDlg::OnOptionChanged()
{
    EditSelectedEntry([this](XMLElementPLCParams& entry) {
        entry.SetOverWriteCondition(m_option->checkedId() == OverwriteData ? 1 : 0);
    });
}

void CPLCTemplateManagerDlg::EnableOk()
{
    m_ok->setEnabled(!m_inputDefinitions.empty() && !m_feedbackDefinitions.empty()
                     && m_template->GetCountOfDefinedTypes() > 0);
}

void CPLCTemplateManagerDlg::StoreHeader()
{
    m_template->SetLibraryName(m_name->text());
    m_template->SetManufacturer(m_manufacturer->text());
    m_template->SetLanguage(m_language->currentText());
    m_template->SetParamDefinitions(m_inputDefinitions, m_feedbackDefinitions);
}

void CPLCTemplateManagerDlg::ShowLanguage(const QString& language)
{
    const int index = language.isEmpty() ? -1 : m_language->findText(language);
    m_language->setCurrentIndex(index);
    m_language->setEditText(language);
}

void CPLCTemplateManagerDlg::OnLoad()
{
    const QString path = CustomUICtrls::IBrowseDialogs::Current().AskOpenFile(this, templateFileRequest());
    if (path.isEmpty())
        return;
    if (!m_template->Open(path)) {
        showFileError(CheckMatrixUi, QStringLiteral("MSG_ERR_LOADVALXML"),
                      QStringLiteral("ERROR: Could not load validation XML file or format is Invalid."));
        return;
    }
    if (!m_template->CompareWithPLCParams(m_inputDefinitions, m_feedbackDefinitions)) {
        ReqMatrixModule::MessageBox(
            IAppInterface::TextOf(ReqMatrixModule::RodeUi, QStringLiteral("MSG_ERFMTXML1"),
                                  QStringLiteral("The template does not match the current PLC parameters, the selected "
                                                 "file is for another PLC.")),
            MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        m_template->Clear();
    }
    m_name->setText(m_template->GetLibraryName());
    m_manufacturer->setText(m_template->GetManufacturer());
    ShowLanguage(m_template->GetLanguage());
    ShowMapping();
    EnableOk();
}

void CPLCTemplateManagerDlg::OnSave()
{
    StoreHeader();
    CustomUICtrls::IBrowseDialogs::FileRequest request = templateFileRequest();
    // A start path naming a file makes the save dialog propose that name.
    QString proposed = m_name->text() + QLatin1Char('_') + m_manufacturer->text();
    CMovrekAppServices::MakeValidFileName(proposed);
    request.initialDirectory = QDir(request.initialDirectory).filePath(proposed);
    const QString path = CustomUICtrls::IBrowseDialogs::Current().AskSaveFile(this, request);
    if (!path.isEmpty() && !m_template->Save(path))
        showFileError(ReqMatrixModule::PlUi, QStringLiteral("MSG_ERR_SAVEXML"),
                      QStringLiteral("ERROR: Could not save validations XML file."));
}

void CPLCTemplateManagerDlg::accept()
{
    StoreHeader();
    if (!m_template->ParametersEmpty() && m_template->GetCountOfDefinedTypes() > 0)
        QDialog::accept();
}

void CPLCTemplateManagerDlg::keyPressEvent(QKeyEvent* event)
{
    if (!ModuleSupport::SwallowClosingKey(event))
        QDialog::keyPressEvent(event);
}

} // namespace LayoutMatrixUI

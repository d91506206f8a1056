#include "riskui/measures/CValMappingManagerDlg.h"

#include "app/CMainFrame.h"
#include "app/CMovrekAppServices.h"
#include "app/CQentarLanguageDb.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBoxImg.h"
#include "controls/CMultiTabDlg.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "layout/CLayoutElement.h"
#include "layoutui/CEditValidationDlg.h"
#include "layoutui/CLayoutViewBasic.h"
#include "layoutui/DeviceDialogTexts.h"
#include "platform/CWaitCursor.h"
#include "riskui/CLanguageCombo.h"
#include "riskui/DialogControls.h"
#include "serialization/PathUtils.h"
#include "serialization/SafeFormat.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace RiskAssessmentUI {

QENTAR_IMPLEMENT_DYNAMIC(CValMappingManagerDlg, CObject)

namespace {

using DeviceDialogTexts::Text;

constexpr int MappingEditBitmap = 244;
constexpr int MappingLoadBitmap = 224;
constexpr int MappingSaveBitmap = 287;
constexpr int MappingApplyBitmap = 3032;

} // namespace

CValMappingManagerDlg::CValMappingManagerDlg(IDocumentDialogs* fileDialogs, QWidget* parent)
    : CValMappingManagerDlg(fileDialogs, parent, IDD)
{
}

CValMappingManagerDlg::CValMappingManagerDlg(IDocumentDialogs* fileDialogs, QWidget* parent, int templateId)
    : QDialog(parent)
    , m_fileDialogs(fileDialogs)
    , m_findView(&CValMappingManagerDlg::ActiveLayoutView)
    , m_description(WithControlId(new QLabel(this), IDC_DESCRIPTION))
    , m_templateGroup(WithControlId(new QGroupBox(QStringLiteral("Current template:"), this), IDC_TEMPLATE_GROUP))
    , m_nameLabel(WithControlId(new QLabel(QStringLiteral("Name:"), this), IDC_NAME_LABEL))
    , m_mappingsLabel(WithControlId(new QLabel(QStringLiteral("Current defined mappings:"), this), IDC_MAPPINGS_LABEL))
    , m_uncheckedLabel(
          WithControlId(new QLabel(QStringLiteral("Unchecked mappings will not be applied."), this), IDC_UNCHECKED_LABEL))
    , m_manufacturerLabel(WithControlId(new QLabel(QStringLiteral("Manufacturer:"), this), IDC_MANUFACTURER_LABEL))
    , m_languageLabel(WithControlId(new QLabel(QStringLiteral("Language:"), this), IDC_LANGUAGE_LABEL))
    , m_processSelected(WithControlId(new QCheckBox(QStringLiteral("Only process selected elements"), this),
                                      IDC_PROCESS_SELECTED))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_apply(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_APPLY))
    , m_edit(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_EDIT))
    , m_load(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_LOAD))
    , m_save(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_SAVE))
    , m_language(WithControlId(new CLanguageCombo(this), IDC_LANGUAGE))
    , m_mappings(WithControlId(new CustomUICtrls::CMultiLineCheckListBoxImg(this), IDC_MAPPINGS))
    , m_name(WithControlId(new QLineEdit(this), IDC_NAME))
    , m_manufacturer(WithControlId(new QLineEdit(this), IDC_MANUFACTURER))
{
    setObjectName(QString::number(templateId));
    // The element data page lists the languages by name.
    m_sortLanguages = templateId != IDD;
    setWindowTitle(QStringLiteral("Validation Mapping Manager"));
    createControls();
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CValMappingManagerDlg::~CValMappingManagerDlg() = default;

void CValMappingManagerDlg::createControls()
{
    m_description->setWordWrap(true);
    m_language->setEditable(true);
    m_cancel->setText(QStringLiteral("Cancel"));
    m_ok->setText(QStringLiteral("OK"));
    m_apply->setText(QStringLiteral("Apply..."));
    m_edit->setText(QStringLiteral("Edit"));
    m_load->setText(QStringLiteral("Load..."));
    m_save->setText(QStringLiteral("Save..."));
    for (CustomUICtrls::CMFCButtonEx* button : {m_cancel, m_ok, m_apply, m_edit, m_load, m_save})
        button->setAutoDefault(false);

    auto* fields = new QGridLayout(m_templateGroup);
    fields->addWidget(m_nameLabel, 0, 0);
    fields->addWidget(m_name, 0, 1);
    fields->addWidget(m_manufacturerLabel, 1, 0);
    fields->addWidget(m_manufacturer, 1, 1);
    fields->addWidget(m_languageLabel, 2, 0);
    fields->addWidget(m_language, 2, 1);
    auto* files = new QHBoxLayout;
    files->addStretch();
    files->addWidget(m_load);
    files->addWidget(m_save);
    fields->addLayout(files, 3, 0, 1, 2);

    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(m_uncheckedLabel, 1);
    listButtons->addWidget(m_edit);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_processSelected, 1);
    bottom->addWidget(m_apply);
    bottom->addWidget(m_cancel);
    bottom->addWidget(m_ok);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_description);
    layout->addWidget(m_templateGroup);
    layout->addWidget(m_mappingsLabel);
    layout->addWidget(m_mappings, 1);
    layout->addLayout(listButtons);
    layout->addLayout(bottom);
    resize(460, 560);

    connect(m_ok, &QPushButton::clicked, this, [this] { OnBnClickedOk(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_okCancel)
            reject();
    });
    connect(m_load, &QPushButton::clicked, this, [this] { OnBnClickedBtloadfile(); });
    connect(m_save, &QPushButton::clicked, this, [this] { OnBnClickedBtsavefile(); });
    connect(m_edit, &QPushButton::clicked, this, [this] { OnBnClickedBtedit(); });
    connect(m_mappings, &QListWidget::itemDoubleClicked, this, [this] { OnBnClickedBtedit(); });
    connect(m_apply, &QPushButton::clicked, this, [this] { OnBnClickedApply(); });
    connect(m_mappings, &QListWidget::itemSelectionChanged, this, [this] { UpdateUI(); });
    connect(m_mappings, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        m_mappings->setCurrentItem(item, QItemSelectionModel::NoUpdate);
        OnCheckMapping();
        UpdateUI();
    });
    // The menu checks or clears every item at once.
    connect(m_mappings, &CustomUICtrls::CMultiLineCheckListBox::chkChange, this, [this] { UpdateUI(); });
    connect(m_processSelected, &QCheckBox::toggled, this, [this](bool on) { m_processOnlySelected = on ? 1 : 0; });
}

int CValMappingManagerDlg::DoModal()
{
    return exec();
}

void CValMappingManagerDlg::OnInitDialog()
{
    TranslateStaticCtrls();
    if (const IAppInterface* app = IAppInterface::instance()) {
        for (QWidget* control : std::initializer_list<QWidget*>{m_templateGroup, m_mappingsLabel, m_uncheckedLabel})
            control->setFont(app->GetFont());
    }
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        m_mappings->SetImageList(&services->GetLayoutElementsImageList());
    PopulateMappings();
    m_language->FillCombo();
    if (m_sortLanguages)
        m_language->model()->sort(0);
    UpdateDlgTemplateInfo();
    UpdateUI();
    if (!m_findView || !m_findView()) {
        m_apply->hide();
        m_processSelected->hide();
        m_uncheckedLabel->hide();
    }
}

void CValMappingManagerDlg::translateCommonControls()
{
    TranslateControl(m_cancel, MovrekUi, QStringLiteral("CANCEL_BUTTON"));
    TranslateControl(m_edit, MovrekUi, QStringLiteral("IDC_EDIT"));
    m_load->setText(Text(PlUi, "BT_LOADFILE", "Load..."));
    m_save->setText(Text(PlUi, "BT_SAVEFILE", "Save..."));
    m_uncheckedLabel->setText(Text(PlUi, "LABEL_UMAPS", "Unchecked mappings will not be applied."));
    m_manufacturerLabel->setText(Text(DeviceDialogTexts::RodeSection, "COL_MANU", "Manufacturer") + QLatin1Char(':'));
    m_languageLabel->setText(Text(MovrekUi, "LABEL_LANGUAGE", "Language:"));
    m_templateGroup->setTitle(Text(PlUi, "LABEL_CURMAP", "Current template:"));
    m_mappingsLabel->setText(Text(PlUi, "LABEL_CURDEFMAP", "Current defined mappings:"));
    m_processSelected->setText(Text(PlUi, "LABEL_OPROCSEL", "Only process selected elements"));
    m_nameLabel->setText(Text(PlUi, "LABEL_NAME", "Name:"));
    m_apply->setText(Text(PlUi, "LABEL_APPLY", "Apply..."));
    m_ok->setText(Text(MovrekUi, "OK_BUTTON", "Ok"));
    m_applyQuestion = Text(CheckMatrixUi, "MSG_ASKAPPLYTVAL",
                           "Do you want to proceed and apply the template '%s'? \nWARNING: You will lose your "
                           "current validation status.");
    m_noElementsMessage = Text(PlUi, "MSG_NOELEMENTSP", "There are no elements to process!");
    if (m_okCancel) {
        m_cancel->SetImage(CancelButtonBitmap);
        m_ok->SetImage(OkButtonBitmap);
    } else {
        m_cancel->hide();
        m_ok->hide();
    }
    m_edit->SetImage(MappingEditBitmap);
    m_load->SetImage(MappingLoadBitmap);
    m_save->SetImage(MappingSaveBitmap);
    m_apply->SetImage(MappingApplyBitmap);
    if (IAppInterface* app = IAppInterface::instance())
        app->TranslateCheckListCxtMnu(m_mappings);
}

void CValMappingManagerDlg::TranslateStaticCtrls()
{
    translateCommonControls();
    setWindowTitle(Text(PlUi, "DLG_CAPVALDATAMAPM", "Validation Data Mapping Manager"));
    m_description->setText(Text(
        PlUi, "LABEL_VALMANAGERD",
        "The mapping manager tool allows you to auto fill your element's validation data using parametrized mappings "
        "for each element type. You could store this mappings for later use in a file or to share them with others."));
}

int CValMappingManagerDlg::PopulateMappings()
{
    const QSignalBlocker quiet(m_mappings);
    m_mappings->ResetContent();
    CQentarLanguageDb::ElementTypeNames names;
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (services)
        services->GetLanguageDb().GetLayoutElementTypeNamesMap(names);
    std::vector<std::pair<elementDbTypes, QString>> byName(names.begin(), names.end());
    std::stable_sort(byName.begin(), byName.end(),
                     [](const auto& a, const auto& b) { return QString::compare(a.second, b.second) < 0; });
    for (const auto& [type, name] : byName) {
        const Mapping mapping = mappingOf(type);
        if (mapping == Mapping::Skipped)
            continue;
        const int index = m_mappings->AddItem(name, services ? services->LayoutElementIdToImgIndex(type) : -1);
        m_mappings->SetItemInfo(index, type);
        m_mappings->SetCheck(index, mapping == Mapping::Checked);
    }
    UpdateUI();
    return m_mappings->count();
}

CValMappingManagerDlg::Mapping CValMappingManagerDlg::mappingOf(elementDbTypes type)
{
    if (m_validations.Find(type))
        return m_validations.IsActive(type) > 0 ? Mapping::Checked : Mapping::Unchecked;
    return LayoutMatrixSpace::CLayoutElement::CouldBeValidated(type) ? Mapping::Unchecked : Mapping::Skipped;
}

void CValMappingManagerDlg::UpdateUI()
{
    m_save->setEnabled(m_mappings->count() > 0);
    m_edit->setEnabled(selectedType() >= 0);
    m_apply->setEnabled(m_mappings->GetCheckedCount() > 0);
}

void CValMappingManagerDlg::UpdateDlgTemplateInfo()
{
    const TemplateHeader header = templateHeader();
    m_name->setText(header.name);
    m_manufacturer->setText(header.manufacturer);
    m_language->setCurrentText(header.language);
}

void CValMappingManagerDlg::UpdateTemplateDataWithCtrls()
{
    setTemplateHeader({m_name->text(), m_manufacturer->text(), m_language->currentText()});
}

CValMappingManagerDlg::TemplateHeader CValMappingManagerDlg::templateHeader() const
{
    return headerOf(m_validations);
}

void CValMappingManagerDlg::setTemplateHeader(const TemplateHeader& header)
{
    setHeaderOf(m_validations, header);
}

elementDbTypes CValMappingManagerDlg::selectedType() const
{
    const QList<QListWidgetItem*> selected = m_mappings->selectedItems();
    CustomUICtrls::CheckListItemRecord record;
    if (selected.isEmpty() || !m_mappings->GetItemRecord(m_mappings->row(selected.first()), record))
        return -1;
    return record.id;
}

std::set<elementDbTypes> CValMappingManagerDlg::checkedTypes() const
{
    std::vector<int> ids;
    m_mappings->GetCheckedItemIds(ids);
    return {ids.begin(), ids.end()};
}

void CValMappingManagerDlg::OnCheckMapping()
{
    const int index = m_mappings->currentRow();
    CustomUICtrls::CheckListItemRecord record;
    if (index >= 0 && m_mappings->GetItemRecord(index, record))
        setTemplateActive(record.id, m_mappings->GetCheck(index) != 0);
}

void CValMappingManagerDlg::setTemplateActive(elementDbTypes type, bool active)
{
    m_validations.SetActive(type, active ? 1 : 0);
}

qintptr CValMappingManagerDlg::OnDataPending()
{
    const std::set<elementDbTypes> checked = checkedTypes();
    if (checked.empty() || checked == m_applied)
        return 0;
    const int answer = AppMessageBox(
        Text(MovrekUi, "MSG_MAPPINGNOTA",
             "You have a mapping defined but you have not applied it. Exit without applying it?"),
        MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONEXCLAMATION);
    return answer == MsgBox::IDYES ? 0 : 1;
}

bool CValMappingManagerDlg::event(QEvent* event)
{
    if (event->type() == QEvent::Type(CustomUICtrls::CMultiTabDlg::CanCloseEvent))
        return CustomUICtrls::CMultiTabDlg::AnswerCanClose(event, OnDataPending() != 0);
    return QDialog::event(event);
}

void CValMappingManagerDlg::OnBnClickedOk()
{
    accept();
}

QString CValMappingManagerDlg::xmlFilter() const
{
    return AppFileFilter(QStringLiteral("FILE_FILTER_XML"), QStringLiteral("XML Files (*.xml)|*.xml||"));
}

void CValMappingManagerDlg::OnBnClickedBtloadfile()
{
    if (!m_fileDialogs)
        return;
    const QString path = m_fileDialogs->AskOpenFile(xmlFilter(), ValidationsFolder());
    if (path.isEmpty())
        return;
    if (!openTemplate(path))
        AppMessageBox(Text(CheckMatrixUi, "MSG_ERR_LOADVALXML",
                           "ERROR: Could not load validation XML file or format is Invalid."),
                      MsgBox::MB_OK | MsgBox::MB_ICONERROR);
    // Nothing of the template now shown was applied yet.
    m_applied.clear();
    UpdateDlgTemplateInfo();
    PopulateMappings();
}

bool CValMappingManagerDlg::openTemplate(const QString& path)
{
    return m_validations.Open(path) != 0;
}

void CValMappingManagerDlg::OnBnClickedBtsavefile()
{
    UpdateTemplateDataWithCtrls();
    if (!m_fileDialogs)
        return;
    // The proposal is made of the user's texts: it names a file in the folder, nothing else.
    QString name = m_name->text() + QLatin1Char('_') + m_manufacturer->text();
    SanitizeFileName(name, false);
    const QString folder = ValidationsFolder();
    const QString proposed = folder.isEmpty() ? name : QDir(folder).filePath(name);
    const QString path = m_fileDialogs->AskSaveFileName(proposed, QStringLiteral("*.xml"), xmlFilter());
    if (!path.isEmpty() && !saveTemplate(path))
        AppMessageBox(saveErrorText(), MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}

bool CValMappingManagerDlg::saveTemplate(const QString& path)
{
    return m_validations.Save(path) != 0;
}

QString CValMappingManagerDlg::saveErrorText() const
{
    return Text(PlUi, "MSG_ERR_SAVEXML", "ERROR: Could not save validations XML file.");
}

void CValMappingManagerDlg::OnBnClickedBtedit()
{
    const elementDbTypes type = selectedType();
    if (type >= 0)
        editMapping(type);
}

void CValMappingManagerDlg::editMapping(elementDbTypes type)
{
    LayoutMatrixSpace::ValidationParamList tests;
    m_validations.Get(type, tests);
    if (runValidationEditor(type, tests))
        m_validations.Set(type, tests, 1);
}

bool CValMappingManagerDlg::runValidationEditor(elementDbTypes, LayoutMatrixSpace::ValidationParamList& tests)
{
    LayoutMatrixUI::CEditValidationDlg editor(&tests, &m_validations, this);
    return editor.DoModal() == MsgBox::IDOK;
}

LayoutMatrixUI::CLayoutViewBasic* CValMappingManagerDlg::ActiveLayoutView()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* frame = qobject_cast<CMainFrame*>(window))
            return qobject_cast<LayoutMatrixUI::CLayoutViewBasic*>(
                frame->GetActiveViewOfClass(LayoutMatrixUI::CLayoutViewBasic::staticMetaObject));
    return nullptr;
}

void CValMappingManagerDlg::OnBnClickedApply()
{
    LayoutMatrixUI::CLayoutViewBasic* view = m_findView ? m_findView() : nullptr;
    CMovrekDoc* document = view ? view->GetDocument() : nullptr;
    for (int index = 0; index < m_mappings->count(); ++index) {
        CustomUICtrls::CheckListItemRecord record;
        if (m_mappings->GetItemRecord(index, record))
            setTemplateActive(record.id, m_mappings->GetCheck(index) != 0);
    }
    if (AppMessageBox(SafeFormat(m_applyQuestion, {m_name->text()}), MsgBox::MB_YESNO | MsgBox::MB_ICONEXCLAMATION)
        != MsgBox::IDYES)
        return;
    LayoutMatrixSpace::CLayoutObjectList elements;
    if (view && m_processOnlySelected)
        view->GetSelectedItems(elements);
    else if (view)
        elements = view->GetElementLst();
    if (!document || elements.empty()) {
        AppMessageBox(m_noElementsMessage, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    int assigned = 0;
    {
        const CWaitCursor wait;
        assigned = assignTemplate(*document, elements);
    }
    if (!assigned)
        return;
    m_applied = checkedTypes();
    view->UpdateModuleViews();
    if (m_okCancel)
        done(appliedResult());
    else if (auto* host = qobject_cast<QDialog*>(window()); host && host != this)
        host->done(appliedResult());
}

int CValMappingManagerDlg::assignTemplate(CMovrekDoc& document, const LayoutMatrixSpace::CLayoutObjectList& elements)
{
    return document.AssignValidationsToElementList(elements, m_validations);
}

} // namespace RiskAssessmentUI

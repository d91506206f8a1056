#include "modules/pldiagram/mapping/CMappingManagerDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBoxImg.h"
#include "controls/CMultiTabDlg.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "modules/pldiagram/ModuleDialogButtons.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "modules/pldiagram/mapping/CElMappingDlg.h"
#include "modules/pldiagram/mapping/CMappingFile.h"
#include "modules/pldiagram/mapping/CPLDiagramMappingModel.h"
#include "modules/pldiagram/mapping/MappingTexts.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/CLogView.h"
#include "riskui/CTabbedViewView.h"
#include "riskui/DialogControls.h"
#include "serialization/SafeFormat.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace MappingManagerTexts {

using PLDiagram::PlUi;
using PLDiagram::MovrekUi;

// The template's text stays unless the language database has the key.
void translateButton(QWidget* button, const char* key)
{
    QString text = static_cast<QPushButton*>(button)->text();
    if (PLDiagram::LookupText(MovrekUi, QLatin1String(key), text))
        static_cast<QPushButton*>(button)->setText(text);
}

} // namespace MappingManagerTexts

using namespace MappingManagerTexts;
using MappingTexts::pl;

namespace {

CustomUICtrls::CMFCButtonEx* managerButton(QWidget* parent, int id, const QString& text, int picture)
{
    auto* button = new CustomUICtrls::CMFCButtonEx(parent);
    button->setObjectName(QString::number(id));
    button->setText(text);
    button->setIcon(PLDiagram::Icon(picture));
    return button;
}

} // namespace

CMappingManagerDlg::CMappingManagerDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Data Mapping Manager:"));
    auto* layout = new QVBoxLayout(this);
    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("3091"));
    m_description->setWordWrap(true);
    layout->addWidget(m_description);

    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("3093"));
    auto* groupLayout = new QVBoxLayout(m_group);
    auto* nameRow = new QHBoxLayout;
    m_nameLabel = new QLabel(m_group);
    m_name = new QLineEdit(m_group);
    m_name->setObjectName(QString::number(IDC_NAME));
    nameRow->addWidget(m_nameLabel);
    nameRow->addWidget(m_name, 1);
    groupLayout->addLayout(nameRow);
    m_mappingsLabel = new QLabel(m_group);
    groupLayout->addWidget(m_mappingsLabel);

    auto* listRow = new QHBoxLayout;
    m_list = new CustomUICtrls::CMultiLineCheckListBoxImg(m_group);
    m_list->setObjectName(QString::number(IDC_MAPPINGS));
    listRow->addWidget(m_list, 1);
    auto* buttons = new QVBoxLayout;
    m_add = managerButton(m_group, IDC_ADD, QStringLiteral("Add"), 225);
    m_delete = managerButton(m_group, IDC_DELETE, QStringLiteral("Delete"), 1031);
    m_edit = managerButton(m_group, IDC_EDIT, QStringLiteral("Edit"), 244);
    m_load = managerButton(m_group, IDC_LOAD, QString(), 224);
    m_save = managerButton(m_group, IDC_SAVE, QString(), 287);
    for (QWidget* button : {static_cast<QWidget*>(m_add), static_cast<QWidget*>(m_delete),
                            static_cast<QWidget*>(m_edit), static_cast<QWidget*>(m_load),
                            static_cast<QWidget*>(m_save)})
        buttons->addWidget(button);
    buttons->addStretch();
    listRow->addLayout(buttons);
    groupLayout->addLayout(listRow);
    m_uncheckedLabel = new QLabel(m_group);
    groupLayout->addWidget(m_uncheckedLabel);
    layout->addWidget(m_group, 1);

    m_processSelected = new QCheckBox(this);
    m_processSelected->setObjectName(QString::number(IDC_PROCESS_SELECTED));
    layout->addWidget(m_processSelected);
    m_keepNames = new QCheckBox(this);
    m_keepNames->setObjectName(QString::number(IDC_KEEP_NAMES));
    m_keepNames->setChecked(true);
    layout->addWidget(m_keepNames);
    m_apply = managerButton(this, IDC_APPLY, QString(), 3032);
    layout->addWidget(m_apply, 0, Qt::AlignRight);

    PLDiagram::ModuleDialogButtons okCancel(this, layout);
    m_ok = okCancel.ok();
    m_cancel = okCancel.cancel();

    connect(m_add, &QPushButton::clicked, this, &CMappingManagerDlg::OnAddMapping);
    connect(m_edit, &QPushButton::clicked, this, &CMappingManagerDlg::OnEditMapping);
    connect(m_delete, &QPushButton::clicked, this, &CMappingManagerDlg::OnDeleteMapping);
    connect(m_save, &QPushButton::clicked, this, &CMappingManagerDlg::OnSaveMappings);
    connect(m_load, &QPushButton::clicked, this, &CMappingManagerDlg::OnLoadMappings);
    connect(m_apply, &QPushButton::clicked, this, &CMappingManagerDlg::OnApplyMappings);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CMappingManagerDlg::OnEditMapping);
    connect(m_list, &CustomUICtrls::CMultiLineCheckListBox::chkChange, this,
            &CMappingManagerDlg::OnMappingCheckChange);
    connect(m_list, &CustomUICtrls::CMultiLineCheckListBox::selChange, this, &CMappingManagerDlg::UpdateButtons);
    connect(m_list, &QListWidget::currentRowChanged, this, &CMappingManagerDlg::UpdateButtons);
    RiskAssessmentUI::RunOnFirstShow(this, [this] { onOpen(); });
}

CMappingManagerDlg::~CMappingManagerDlg() = default;

void CMappingManagerDlg::SetStandAlone(bool standAlone)
{
    m_standAlone = standAlone;
    m_ok->setVisible(standAlone);
    m_cancel->setVisible(standAlone);
}

void CMappingManagerDlg::onOpen()
{
    setWindowTitle(pl("DLG_PLDATAMAPM", "PL Data Mapping Manager"));
    m_load->setText(pl("BT_LOADFILE", "Load..."));
    m_save->setText(pl("BT_SAVEFILE", "Save..."));
    m_uncheckedLabel->setText(pl("LABEL_UMAPS", "Unchecked mappings will not be applied."));
    m_description->setText(
        pl("LABEL_MANAGERD",
           "The mapping manager tool allows you to auto fill your element's PL data with SISTEMA data using "
           "parametrized mappings for each element type. You could store this mappings for later use in a file or to "
           "share them with others."));
    m_group->setTitle(pl("LABEL_CURMAP", "Current mapping:"));
    m_mappingsLabel->setText(pl("LABEL_CURDEFMAP", "Current defined mappings:"));
    m_processSelected->setText(pl("LABEL_OPROCSEL", "Only process selected elements"));
    m_nameLabel->setText(pl("LABEL_NAME", "Name:"));
    m_apply->setText(pl("LABEL_APPLY", "Apply..."));
    m_keepNames->setText(pl("LABEL_PLMAP_CNAMES", "Don't change component names on PL"));
    translateButton(m_cancel, "CANCEL_BUTTON");
    translateButton(m_add, "IDC_ADD");
    translateButton(m_delete, "IDC_DELETE");
    translateButton(m_edit, "IDC_EDIT");
    m_ok->setText(PLDiagram::Text(MovrekUi, QStringLiteral("OK_BUTTON"), QStringLiteral("Ok")));
    if (CMovrekAppServices* services = PLDiagram::Services()) {
        const QFont font = services->GetFont();
        for (QWidget* control : {static_cast<QWidget*>(m_group), static_cast<QWidget*>(m_mappingsLabel),
                                 static_cast<QWidget*>(m_uncheckedLabel)})
            control->setFont(font);
        services->TranslateCheckListCxtMnu(m_list);
    }
    SetStandAlone(m_standAlone);
    m_list->SetImageList(&m_images);
    FillMappingList();
    UpdateButtons();
}

CMovrekDoc* CMappingManagerDlg::document() const
{
    CPLDiagramLayout* view = PLDiagram::LayoutView();
    return view ? view->GetDocument() : nullptr;
}

bool CMappingManagerDlg::mayEdit() const
{
    return PLDiagram::EditAllowed(document());
}

void CMappingManagerDlg::FillMappingList()
{
    const QSignalBlocker quiet(m_list);
    m_list->ResetContent();
    m_identifiers.clear();
    const CMovrekAppServices* services = PLDiagram::Services();
    for (const auto& [type, mapping] : m_template.Mappings) {
        const int row = m_list->AddItem(mapping.Name, services ? services->LayoutElementIdToImgIndex(type) : -1);
        m_list->SetItemInfo(row, type);
        m_list->SetCheck(row, mapping.Enabled != 0);
        m_identifiers.push_back(mapping.Identifier);
    }
}

void CMappingManagerDlg::UpdateButtons()
{
    const bool editing = mayEdit();
    const bool rows = m_list->count() > 0;
    const bool selected = selectedRow() >= 0;
    m_save->setEnabled(rows);
    m_delete->setEnabled(editing && rows && selected);
    m_edit->setEnabled(editing && selected);
    m_apply->setEnabled(editing && m_list->GetCheckedCount() > 0);
    m_add->setEnabled(editing);
    m_load->setEnabled(true);
}

int CMappingManagerDlg::selectedRow() const
{
    const int row = m_list->currentRow();
    return row >= 0 && m_list->item(row) && m_list->item(row)->isSelected() ? row : -1;
}

QUuid CMappingManagerDlg::rowIdentifier(int row) const
{
    if (row < 0 || size_t(row) >= m_identifiers.size()) {
        PLDiagram::MessageBox(QStringLiteral("ERROR: Invalid index to mapping GUID"), MsgBox::MB_ICONERROR);
        return {};
    }
    return m_identifiers[size_t(row)];
}

bool CMappingManagerDlg::runEditor(CComponentPLAssignation& mapping, int& type)
{
    CElMappingDlg editor(this);
    editor.SetMapping(mapping);
    editor.SetElementType(type);
    editor.SetTemplate(&m_template);
    if (PLDiagram::RunModal(editor) != MsgBox::IDOK)
        return false;
    mapping.CopyFrom(editor.Mapping());
    type = editor.ElementType();
    return true;
}

void CMappingManagerDlg::OnAddMapping()
{
    if (!mayEdit())
        return;
    CComponentPLAssignation mapping;
    int type = -1;
    if (!runEditor(mapping, type))
        return;
    if (m_template.AddMapping(qint16(type), mapping)) {
        FillMappingList();
        UpdateButtons();
    } else {
        PLDiagram::MessageBox(pl("MSG_ERRMAPADD", "Mapping could not be added, it is not a conditional mapping or it "
                                                  "already exists on the template."),
                              MsgBox::MB_OK);
    }
}

void CMappingManagerDlg::OnEditMapping()
{
    const int row = selectedRow();
    if (row < 0 || !mayEdit())
        return;
    const QUuid identifier = rowIdentifier(row);
    CustomUICtrls::CheckListItemRecord record;
    if (identifier.isNull() || !m_list->GetItemRecord(row, record))
        return;
    int type = record.id;
    CComponentPLAssignation mapping;
    if (!m_template.FindMapping(qint16(type), identifier, mapping))
        return;
    if (!runEditor(mapping, type))
        return;
    CComponentPLAssignation* stored = m_template.MappingById(identifier);
    if (!stored) {
        PLDiagram::MessageBox(QStringLiteral("ERROR: Could not modify the mapping"), MsgBox::MB_OK);
        return;
    }
    stored->CopyFrom(mapping);
    FillMappingList();
    UpdateButtons();
}

void CMappingManagerDlg::OnDeleteMapping()
{
    const int row = selectedRow();
    if (row < 0 || !mayEdit())
        return;
    const QUuid identifier = rowIdentifier(row);
    if (identifier.isNull())
        return;
    if (!m_template.RemoveMapping(identifier)) {
        PLDiagram::MessageBox(QStringLiteral("ERROR: Could not delete mapping by GUID"), MsgBox::MB_ICONERROR);
        return;
    }
    FillMappingList();
    UpdateButtons();
}

void CMappingManagerDlg::OnMappingCheckChange()
{
    const int row = m_list->currentRow();
    if (row < 0 || size_t(row) >= m_identifiers.size())
        return;
    if (CComponentPLAssignation* mapping = m_template.MappingById(m_identifiers[size_t(row)]))
        mapping->Enabled = m_list->GetCheck(row) ? 1 : 0;
    UpdateButtons();
}

IDocumentDialogs* CMappingManagerDlg::fileDialogs(QString& filter) const
{
    CMovrekDoc* project = document();
    CMovrekAppServices* services = PLDiagram::Services();
    if (!project || !services)
        return nullptr;
    services->GetFileFilter(filter, QStringLiteral("FILE_FILTER_MAP"));
    return project->GetDialogs();
}

void CMappingManagerDlg::OnSaveMappings()
{
    m_template.Name = m_name->text();
    QString filter;
    IDocumentDialogs* dialogs = fileDialogs(filter);
    CMovrekAppServices* services = PLDiagram::Services();
    if (!dialogs)
        return;
    QString proposed = m_template.Name;
    CMovrekAppServices::MakeValidFileName(proposed);
    const QString path =
        dialogs->AskSaveFileName(QDir(services->GetTPLPath()).filePath(proposed), QStringLiteral("*.map"), filter);
    if (path.isEmpty())
        return;
    if (!CMappingFile::Save(path, m_template)) {
        QString text = QStringLiteral("ERROR: Could not save template file.");
        services->GetUICtrlTxt(PlUi, QStringLiteral("MSG_ERR_CTPL"), text);
        PLDiagram::MessageBox(text, MsgBox::MB_ICONERROR);
    }
    UpdateButtons();
}

void CMappingManagerDlg::OnLoadMappings()
{
    QString filter;
    IDocumentDialogs* dialogs = fileDialogs(filter);
    CMovrekAppServices* services = PLDiagram::Services();
    if (!dialogs)
        return;
    const QString path = dialogs->AskOpenFile(filter, services->GetTPLPath());
    if (path.isEmpty())
        return;
    if (!CMappingFile::Load(path, m_template)) {
        QString text = QStringLiteral("ERROR: Could not load template file.");
        services->GetUICtrlTxt(PlUi, QStringLiteral("MSG_ERR_LTPL"), text);
        PLDiagram::MessageBox(text, MsgBox::MB_ICONERROR);
        return;
    }
    FillMappingList();
    m_name->setText(m_template.Name);
    UpdateButtons();
    if (!m_template.RefusedOnLoad.isEmpty()) {
        const QString format = pl("MSG_MAPSREFUSED", "%d mappings of the file were not loaded: their element type "
                                                     "already has an unconditional mapping.\n%s");
        PLDiagram::MessageBox(SafeFormat(format, {qlonglong(m_template.RefusedOnLoad.size()),
                                                  m_template.RefusedOnLoad.join(QLatin1Char('\n'))}),
                              MsgBox::MB_ICONEXCLAMATION);
    }
}

void CMappingManagerDlg::OnApplyMappings()
{
    CMovrekDoc* project = document();
    CPLDiagramLayout* view = PLDiagram::LayoutView();
    if (!view || !project || !PLDiagram::EditAllowed(project))
        return;
    const QString question = pl("MSG_ASKAPPLYT", "Do you want to proceed and apply the template '%s'?");
    if (PLDiagram::MessageBox(SafeFormat(question, {m_name->text()}),
                              MsgBox::MB_YESNO | MsgBox::MB_ICONEXCLAMATION) != MsgBox::IDYES)
        return;
    LayoutMatrixSpace::CLayoutObjectList objects;
    if (m_processSelected->isChecked())
        view->GetSelectedItems(objects);
    else
        objects = view->GetElementLst();
    if (objects.empty()) {
        PLDiagram::MessageBox(pl("MSG_NOELEMENTSP", "There are no elements to process!"), MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    int processed = 0;
    {
        const CWaitCursor wait;
        m_log.clear();
        CPLDiagramMappingModel model(project->GetPLGfxData());
        processed = m_template.ApplyToElements(m_keepNames->isChecked() ? 0 : 1, objects, &model, m_log);
    }
    if (processed <= 0)
        return;
    project->SetModifiedFlag(1);
    view->UpdateModuleViews();
    if (m_standAlone) {
        ReportMappingLog(m_log);
        done(MappingsApplied);
    } else if (auto* host = qobject_cast<QDialog*>(window()); host && host != this) {
        host->done(MappingsApplied);
        ReportMappingLog(m_log);
    }
}

int CMappingManagerDlg::ReportMappingLog(const std::vector<MappingLogEntry>& log)
{
    CPLDiagramLayout* view = PLDiagram::LayoutView();
    RiskAssessmentUI::CTabbedViewView* tabs = view ? view->GetTabsView() : nullptr;
    RiskAssessmentUI::CLogView* logView = tabs ? tabs->GetSRSLogView() : nullptr;
    if (!logView)
        return -1;
    for (const MappingLogEntry& entry : log) {
        if (entry.Code < 0 && entry.Code >= MappingLogEntry::ContainerMet)
            continue;
        const QString line = QStringLiteral("Element %1 : %2")
                                 .arg(entry.ElementId, 4, 10, QLatin1Char('0'))
                                 .arg(MappingLogEntry::CodeText(entry.Code));
        switch (entry.Severity) {
        case 0:
        case MappingLogEntry::Information:
            logView->AddInfoMsg(entry.Element, line);
            break;
        case MappingLogEntry::Warning:
            logView->AddWarningMsg(entry.Element, line);
            break;
        case MappingLogEntry::Stop:
            logView->AddStopMsg(entry.Element, line);
            break;
        default:
            break;
        }
    }
    tabs->GetTabControl()->setCurrentWidget(logView);
    return int(log.size());
}

int CMappingManagerDlg::QueryCloseUnapplied()
{
    if (m_list->GetCheckedCount() == 0)
        return 0;
    QString text = QStringLiteral("You have a mapping defined but you have not applied it. Exit without applying it?");
    if (CMovrekAppServices* services = PLDiagram::Services())
        services->GetUICtrlTxt(MovrekUi, QStringLiteral("MSG_MAPPINGNOTA"), text);
    return PLDiagram::MessageBox(text, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONEXCLAMATION) == MsgBox::IDYES ? 0 : 1;
}

bool CMappingManagerDlg::event(QEvent* event)
{
    if (event->type() == QEvent::Type(CustomUICtrls::CMultiTabDlg::CanCloseEvent))
        return CustomUICtrls::CMultiTabDlg::AnswerCanClose(event, QueryCloseUnapplied() != 0);
    return QDialog::event(event);
}

void CMappingManagerDlg::reject()
{
    if (m_standAlone)
        QDialog::reject();
}

#include "modules/checkmatrix/CValDataForm.h"

#include "app/CMovrekAppServices.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "modules/checkmatrix/CheckMatrixModule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace CheckMatrixModule;
using CustomUICtrls::CMenuButtonImage;
using CustomUICtrls::CMenuButtonImageEvent;
using CustomUICtrls::CStaticPicture;

namespace {

// A text of the form: the control keeps its own text unless the language database has the key.
struct FormText
{
    int id;
    const QString& section;
    const char* key;
};

const FormText formTexts[] = {
    {1320, MovrekUi, "IDC_COMPANY"},          {1321, MovrekUi, "IDC_SPROJECTTYPE"},
    {1329, MovrekUi, "IDC_SPROJECTNAME"},     {1322, MovrekUi, "IDC_SRESPONSABLE"},
    {1323, MovrekUi, "IDC_SPRJDATE"},         {1324, MovrekUi, "IDC_SBUILDER"},
    {1325, MovrekUi, "IDC_SMACHINEDESC"},     {1326, MovrekUi, "IDC_SMACHINEMODEL"},
    {1327, MovrekUi, "IDC_SMACHINESERIALNUM"}, {1328, MovrekUi, "IDC_SMACHINEBUILDDATE"},
    {1330, MovrekUi, "IDC_SPROJECTDATA"},     {1331, MovrekUi, "IDC_SMACHINEDATA"},
    {2093, CheckMatrixUi, "CHK_IMPLSAMEVAL"}, {2086, CheckMatrixUi, "LABEL_IMPLDATA"},
    {2076, MovrekUi, "IDC_COMPANY"},          {2077, CheckMatrixUi, "IDC_DEPARTMENT"},
    {2078, MovrekUi, "IDC_SRESPONSABLE"},     {2079, CheckMatrixUi, "IDC_EMAIL"},
    {2023, CheckMatrixUi, "LABEL_SIGNATURE"}, {1562, CheckMatrixUi, "LABEL_VALDATA"},
    {1334, MovrekUi, "IDC_COMPANY"},          {2087, CheckMatrixUi, "IDC_DEPARTMENT"},
    {1332, MovrekUi, "IDC_SRESPONSABLE"},     {2088, CheckMatrixUi, "IDC_EMAIL"},
    {1333, MovrekUi, "IDC_SPRJDATE"},         {1160, CheckMatrixUi, "LABEL_SIGNATURE"},
};

struct ProjectTypeText
{
    const char* key;
    const char* text;
};

const ProjectTypeText projectTypes[] = {
    {"IDC_INDUSTRIALTYPE", "Industrial"},
    {"IDC_MACHINERYTYPE", "Machinery"},
    {"IDC_THIRDTYPE", "Tertiary"},
};

// Group boxes carry their text as a title, the other controls as their text.
void translateControl(QWidget* control, const QString& section, const QString& key)
{
    if (auto* group = qobject_cast<QGroupBox*>(control)) {
        QString text = group->title();
        if (LookupText(section, key, text))
            group->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        SetTextByKey(label, section, key);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        SetTextByKey(button, section, key);
    }
}

// The stored time with the date the user picked; midnight when none was stored.
QDateTime withDate(const QDateTime& stored, QDate date)
{
    if (!stored.isValid())
        return QDateTime(date, QTime(0, 0));
    QDateTime changed = stored.toLocalTime();
    changed.setDate(date);
    return changed;
}

QLabel* formLabel(QWidget* parent, int id, const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::number(id));
    return label;
}

// A group of labelled rows, named by its id.
QGroupBox* formGroup(int id, const char* title, QFormLayout*& rows)
{
    auto* group = new QGroupBox(QString::fromUtf8(title));
    group->setObjectName(QString::number(id));
    rows = new QFormLayout(group);
    return group;
}

template <class Control>
Control* addFormRow(QFormLayout* rows, int labelId, const char* label, Control* control)
{
    rows->addRow(formLabel(control->parentWidget(), labelId, label), control);
    return control;
}

} // namespace

CValDataForm::CValDataForm(QWidget* parent)
    : TUpdatableView<CFormView>(parent)
{
    setObjectName(QStringLiteral("2014"));
    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    auto* page = new QWidget;
    // Built in the order of the fields, which is the order Tab and Enter move through them.
    auto* left = new QVBoxLayout;
    left->addWidget(m_projectGroup = buildProjectGroup());
    left->addWidget(m_machineGroup = buildMachineGroup());
    left->addStretch();
    m_implSameVal = field(new QCheckBox(QStringLiteral("The Implementer is the same as the Validator"), page),
                          IdImplSameVal);
    auto* right = new QVBoxLayout;
    right->addWidget(m_implSameVal);
    m_implGroup = buildResponsibleGroup({2086, "Implementation data:", 2076, "Company:", 2077, 2078, 2079, 2107,
                                         IdImplCompany, IdImplDepartment, IdImplResponsible, IdImplMail, IdImplDate,
                                         IdImplSignature, IdImplSignaturePicture},
                                        {&m_implCompany, &m_implDepartment, &m_implResponsible, &m_implMail,
                                         &m_implDate, &m_implSignature});
    m_valGroup = buildResponsibleGroup({1562, "Validation data:", 1334, "Company name:", 2087, 1332, 2088, 1333,
                                        IdValCompany, IdValDepartment, IdValResponsible, IdValMail, IdValDate,
                                        IdValSignature, IdValSignaturePicture},
                                       {&m_valCompany, &m_valDepartment, &m_valResponsible, &m_valMail, &m_valDate,
                                        &m_valSignature});
    right->addWidget(m_implGroup);
    right->addWidget(m_valGroup);
    right->addStretch();
    auto* columns = new QHBoxLayout(page);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    scroller->setWidget(page);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);

    connect(m_implSameVal, &QCheckBox::clicked, this, &CValDataForm::OnImplSameValClick);
    for (QLineEdit* edit : {m_valResponsible, m_valCompany, m_valDepartment, m_valMail})
        connect(edit, &QLineEdit::textChanged, this, &CValDataForm::SaveValidationData);
    for (QLineEdit* edit : {m_implCompany, m_implDepartment, m_implResponsible, m_implMail})
        connect(edit, &QLineEdit::textChanged, this, &CValDataForm::SaveImplementationData);
    for (QDateEdit* date : {m_valDate, m_implDate})
        connect(date, &QDateEdit::dateChanged, this, &CValDataForm::OnValidationDateChange);
}

CValDataForm::~CValDataForm() = default;

template <class Control>
Control* CValDataForm::field(Control* control, int id)
{
    control->setObjectName(QString::number(id));
    control->installEventFilter(this);
    return control;
}

QLineEdit* CValDataForm::lineField(QWidget* parent, int id, bool readOnly)
{
    auto* edit = field(new QLineEdit(parent), id);
    edit->setReadOnly(readOnly);
    return edit;
}

QDateEdit* CValDataForm::dateField(QWidget* parent, int id)
{
    auto* date = field(new QDateEdit(parent), id);
    date->setCalendarPopup(true);
    return date;
}

CMenuButtonImage* CValDataForm::signatureButton(QWidget* parent, int id, CStaticPicture* display)
{
    auto* button = field(new CMenuButtonImage(parent), id);
    button->setText(QStringLiteral("Signature"));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->SetStaticCtrlForPicDisplay(display);
    button->EnableSendCustomMessagesToParent(1);
    display->setMinimumSize(120, 48);
    // The button reports to the group it sits in.
    parent->installEventFilter(this);
    return button;
}

QGroupBox* CValDataForm::buildProjectGroup()
{
    QFormLayout* rows = nullptr;
    QGroupBox* group = formGroup(1330, "Project data:", rows);
    m_projectName = addFormRow(rows, 1329, "Project Name:", lineField(group, IdProjectName, true));
    m_company = addFormRow(rows, 1320, "Company name:", lineField(group, IdCompany, true));
    m_projectType = addFormRow(rows, 1321, "Project type:", field(new QComboBox(group), IdProjectType));
    m_projectType->setEnabled(false);
    m_responsible = addFormRow(rows, 1322, "Person in charge:", lineField(group, IdResponsible, true));
    m_projectDate = addFormRow(rows, 1323, "Date:", dateField(group, IdProjectDate));
    m_projectDate->setEnabled(false);
    return group;
}

QGroupBox* CValDataForm::buildMachineGroup()
{
    QFormLayout* rows = nullptr;
    QGroupBox* group = formGroup(1331, "Machine data:", rows);
    m_builder = addFormRow(rows, 1324, "Builder:", lineField(group, IdBuilder, true));
    m_machineDescription =
        addFormRow(rows, 1325, "Machine description:", field(new QPlainTextEdit(group), IdMachineDescription));
    m_machineDescription->setReadOnly(true);
    m_machineDescription->setMaximumHeight(72);
    m_machineModel = addFormRow(rows, 1326, "Model:", lineField(group, IdMachineModel, true));
    m_machineSerial = addFormRow(rows, 1327, "Serial Number:", lineField(group, IdMachineSerial, true));
    m_buildDate = addFormRow(rows, 1328, "Build date:", dateField(group, IdBuildDate));
    m_buildDate->setDisplayFormat(QString::fromLatin1(BuildDateFormat));
    m_buildDate->setEnabled(false);
    return group;
}

QGroupBox* CValDataForm::buildResponsibleGroup(const ResponsibleGroupIds& ids, ResponsibleControls controls)
{
    QFormLayout* rows = nullptr;
    QGroupBox* group = formGroup(ids.group, ids.title, rows);
    const struct
    {
        int labelId;
        const char* label;
        int id;
        QLineEdit** edit;
    } edits[] = {
        {ids.companyLabel, ids.companyText, ids.company, controls.company},
        {ids.departmentLabel, "Department:", ids.department, controls.department},
        {ids.responsibleLabel, "Person in charge:", ids.responsible, controls.responsible},
        {ids.mailLabel, "Email:", ids.mail, controls.mail},
    };
    for (const auto& edit : edits)
        *edit.edit = addFormRow(rows, edit.labelId, edit.label, lineField(group, edit.id, false));
    *controls.date = addFormRow(rows, ids.dateLabel, "Date:", dateField(group, ids.date));
    auto* picture = new CStaticPicture(group);
    picture->setObjectName(QString::number(ids.picture));
    *controls.signature = signatureButton(group, ids.signature, picture);
    rows->addRow(*controls.signature, picture);
    return group;
}

void CValDataForm::SetDocument(CMovrekDoc* document)
{
    m_document = document;
}

void CValDataForm::OnInitialUpdate()
{
    if (m_initialised)
        return;
    m_initialised = true;
    applyTexts();
}

void CValDataForm::applyTexts()
{
    for (const FormText& text : formTexts)
        if (auto* control = findChild<QWidget*>(QString::number(text.id)))
            translateControl(control, text.section, QLatin1String(text.key));
    if (const CMovrekAppServices* services = Services())
        for (QGroupBox* group : {m_projectGroup, m_machineGroup, m_implGroup, m_valGroup})
            group->setFont(services->GetFont());
    m_projectType->clear();
    for (const ProjectTypeText& type : projectTypes)
        m_projectType->addItem(Text(MovrekUi, QLatin1String(type.key), QString::fromUtf8(type.text)));
}

void CValDataForm::OnUpdate(QWidget*, qintptr, CObject*)
{
    if (!m_initialised || !m_document)
        return;
    m_showing = true;
    CMovrekDoc& document = *m_document;
    m_projectName->setText(document.GetPrjName());
    m_company->setText(document.GetPrjCompany());
    m_projectType->setCurrentIndex(document.GetPrjType() < m_projectType->count() ? document.GetPrjType() : -1);
    m_responsible->setText(document.GetPrjResponsible());
    m_builder->setText(document.GetPrjManufacturer());
    m_machineDescription->setPlainText(document.GetPrjMachineDesc());
    m_machineModel->setText(document.GetPrjMachineModel());
    m_machineSerial->setText(document.GetPrjMachineSerial());
    const RisksAssessmentSpace::CResponsibleData& validator = document.GetDefaultRespVal();
    m_valResponsible->setText(validator.getName());
    m_valCompany->setText(validator.getCompany());
    m_valDepartment->setText(validator.getDepartment());
    m_valMail->setText(validator.getMail());
    const RisksAssessmentSpace::CResponsibleData& implementer = document.GetDefaultRespImpl();
    m_implCompany->setText(implementer.getCompany());
    m_implDepartment->setText(implementer.getDepartment());
    m_implResponsible->setText(implementer.getName());
    m_implMail->setText(implementer.getMail());
    m_implSameVal->setChecked(document.isImplSameVal() != 0);
    showSignature(m_valSignature, document.HasValidationSignature() ? document.GetValidationSignature() : nullptr);
    showSignature(m_implSignature, implementer.HasSignature() ? implementer.getSignature() : nullptr);
    m_projectDate->setDate(document.GetPrjTime().toLocalTime().date());
    m_buildDate->setDate(document.GetPrjMachineBuildTime().toLocalTime().date());
    m_valDate->setDate(document.GetValidationTime().toLocalTime().date());
    m_implDate->setDate(document.GetImplementationTime().toLocalTime().date());
    m_showing = false;
    applyRights();
    applySameVal();
}

void CValDataForm::showSignature(CMenuButtonImage* button, const QImage* signature)
{
    button->SetSelectedPicture(signature ? *signature : QImage(), 0);
}

bool CValDataForm::mayWrite() const
{
    return !m_showing && EditAllowed(m_document);
}

void CValDataForm::markModified()
{
    m_document->SetModifiedFlag(true);
}

void CValDataForm::applyRights()
{
    const bool writable = EditAllowed(m_document);
    for (QLineEdit* edit : {m_valResponsible, m_valCompany, m_valDepartment, m_valMail, m_implCompany,
                            m_implDepartment, m_implResponsible, m_implMail})
        edit->setReadOnly(!writable);
    m_valDate->setReadOnly(!writable);
    m_implDate->setReadOnly(!writable);
    m_implSameVal->setEnabled(writable);
    m_valSignature->setEnabled(writable);
}

void CValDataForm::applySameVal()
{
    const bool separate = !m_implSameVal->isChecked();
    for (QLineEdit* edit : {m_implCompany, m_implDepartment, m_implResponsible, m_implMail})
        edit->setEnabled(separate);
    m_implDate->setEnabled(separate);
    m_implSignature->setEnabled(separate && EditAllowed(m_document));
}

void CValDataForm::SaveValidationData()
{
    if (!mayWrite())
        return;
    CMovrekDoc& document = *m_document;
    document.SetValidationTime(withDate(document.GetValidationTime(), m_valDate->date()));
    document.SetImplementationTime(withDate(document.GetImplementationTime(), m_implDate->date()));
    RisksAssessmentSpace::CResponsibleData& validator = document.GetDefaultRespVal();
    validator.setCompany(m_valCompany->text());
    validator.setName(m_valResponsible->text());
    validator.setDepartment(m_valDepartment->text());
    validator.setMail(m_valMail->text());
    markModified();
}

void CValDataForm::SaveImplementationData()
{
    if (!mayWrite())
        return;
    RisksAssessmentSpace::CResponsibleData& implementer = m_document->GetDefaultRespImpl();
    implementer.setCompany(m_implCompany->text());
    implementer.setDepartment(m_implDepartment->text());
    implementer.setMail(m_implMail->text());
    implementer.setName(m_implResponsible->text());
    markModified();
}

void CValDataForm::OnValidationDateChange()
{
    SaveValidationData();
}

void CValDataForm::OnImplSameValClick()
{
    if (mayWrite()) {
        m_document->setImplSameVal(m_implSameVal->isChecked() ? 1 : 0);
        markModified();
    } else if (m_document && !m_showing) {
        m_implSameVal->setChecked(m_document->isImplSameVal() != 0);
    }
    applySameVal();
}

int CValDataForm::OnSignatureCommand(int command, QWidget* button)
{
    if (!m_document)
        return -1;
    CMovrekDoc& document = *m_document;
    auto* signature = qobject_cast<CMenuButtonImage*>(button);
    RisksAssessmentSpace::CResponsibleData* responsible = signature == m_implSignature ? &document.GetDefaultRespImpl()
                                                          : signature == m_valSignature ? &document.GetDefaultRespVal()
                                                                                        : nullptr;
    if (!responsible)
        return -1;
    if (command == CMenuButtonImage::cmdSaveAs)
        return 0;
    if (!mayWrite()) {
        // The button shows the picture the project still holds.
        showSignature(signature, responsible->HasSignature() ? responsible->getSignature() : nullptr);
        return 0;
    }
    if (command == CMenuButtonImage::cmdDelete)
        responsible->deleteSignature();
    else
        responsible->setSignature(signature->GetSelectedBitmap());
    markModified();
    return 0;
}

bool CValDataForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == CMenuButtonImageEvent::EventType()) {
        auto* report = static_cast<CMenuButtonImageEvent*>(event);
        report->SetResult(OnSignatureCommand(report->Command(), report->Button()));
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return TUpdatableView<CFormView>::eventFilter(watched, event);
}

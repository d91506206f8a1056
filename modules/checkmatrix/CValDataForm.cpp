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
    right->addWidget(m_implGroup = buildImplementationGroup());
    right->addWidget(m_valGroup = buildValidationGroup());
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
    auto* group = new QGroupBox(QStringLiteral("Project data:"));
    group->setObjectName(QStringLiteral("1330"));
    auto* rows = new QFormLayout(group);
    m_projectName = lineField(group, IdProjectName, true);
    rows->addRow(formLabel(group, 1329, "Project Name:"), m_projectName);
    m_company = lineField(group, IdCompany, true);
    rows->addRow(formLabel(group, 1320, "Company name:"), m_company);
    m_projectType = field(new QComboBox(group), IdProjectType);
    m_projectType->setEnabled(false);
    rows->addRow(formLabel(group, 1321, "Project type:"), m_projectType);
    m_responsible = lineField(group, IdResponsible, true);
    rows->addRow(formLabel(group, 1322, "Person in charge:"), m_responsible);
    m_projectDate = dateField(group, IdProjectDate);
    m_projectDate->setEnabled(false);
    rows->addRow(formLabel(group, 1323, "Date:"), m_projectDate);
    return group;
}

QGroupBox* CValDataForm::buildMachineGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Machine data:"));
    group->setObjectName(QStringLiteral("1331"));
    auto* rows = new QFormLayout(group);
    m_builder = lineField(group, IdBuilder, true);
    rows->addRow(formLabel(group, 1324, "Builder:"), m_builder);
    m_machineDescription = field(new QPlainTextEdit(group), IdMachineDescription);
    m_machineDescription->setReadOnly(true);
    m_machineDescription->setMaximumHeight(72);
    rows->addRow(formLabel(group, 1325, "Machine description:"), m_machineDescription);
    m_machineModel = lineField(group, IdMachineModel, true);
    rows->addRow(formLabel(group, 1326, "Model:"), m_machineModel);
    m_machineSerial = lineField(group, IdMachineSerial, true);
    rows->addRow(formLabel(group, 1327, "Serial Number:"), m_machineSerial);
    m_buildDate = dateField(group, IdBuildDate);
    m_buildDate->setDisplayFormat(QString::fromLatin1(BuildDateFormat));
    m_buildDate->setEnabled(false);
    rows->addRow(formLabel(group, 1328, "Build date:"), m_buildDate);
    return group;
}

QGroupBox* CValDataForm::buildImplementationGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Implementation data:"));
    group->setObjectName(QStringLiteral("2086"));
    auto* rows = new QFormLayout(group);
    m_implCompany = lineField(group, IdImplCompany, false);
    rows->addRow(formLabel(group, 2076, "Company:"), m_implCompany);
    m_implDepartment = lineField(group, IdImplDepartment, false);
    rows->addRow(formLabel(group, 2077, "Department:"), m_implDepartment);
    m_implResponsible = lineField(group, IdImplResponsible, false);
    rows->addRow(formLabel(group, 2078, "Person in charge:"), m_implResponsible);
    m_implMail = lineField(group, IdImplMail, false);
    rows->addRow(formLabel(group, 2079, "Email:"), m_implMail);
    m_implDate = dateField(group, IdImplDate);
    rows->addRow(formLabel(group, 2107, "Date:"), m_implDate);
    auto* picture = new CStaticPicture(group);
    picture->setObjectName(QString::number(IdImplSignaturePicture));
    m_implSignature = signatureButton(group, IdImplSignature, picture);
    rows->addRow(m_implSignature, picture);
    return group;
}

QGroupBox* CValDataForm::buildValidationGroup()
{
    auto* group = new QGroupBox(QStringLiteral("Validation data:"));
    group->setObjectName(QStringLiteral("1562"));
    auto* rows = new QFormLayout(group);
    m_valCompany = lineField(group, IdValCompany, false);
    rows->addRow(formLabel(group, 1334, "Company name:"), m_valCompany);
    m_valDepartment = lineField(group, IdValDepartment, false);
    rows->addRow(formLabel(group, 2087, "Department:"), m_valDepartment);
    m_valResponsible = lineField(group, IdValResponsible, false);
    rows->addRow(formLabel(group, 1332, "Person in charge:"), m_valResponsible);
    m_valMail = lineField(group, IdValMail, false);
    rows->addRow(formLabel(group, 2088, "Email:"), m_valMail);
    m_valDate = dateField(group, IdValDate);
    rows->addRow(formLabel(group, 1333, "Date:"), m_valDate);
    auto* picture = new CStaticPicture(group);
    picture->setObjectName(QString::number(IdValSignaturePicture));
    m_valSignature = signatureButton(group, IdValSignature, picture);
    rows->addRow(m_valSignature, picture);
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

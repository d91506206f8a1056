#include "modules/checkmatrix/dialogs/CMCImplAndValTab.h"

#include "controls/CMenuButtonImage.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/dialogs/MeasureValidationStatus.h"
#include "riskdata/CResponsibleData.h"
#include "riskdata/MCData.h"
#include "riskdata/MCValidationData.h"
#include "riskui/DialogControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <span>

using namespace CheckMatrixModule;
using CustomUICtrls::CMenuButtonImage;
using CustomUICtrls::CMenuButtonImageEvent;
using CustomUICtrls::CStaticPicture;
using RiskAssessmentUI::SetTextQuietly;
using RiskAssessmentUI::WithControlId;
using RisksAssessmentSpace::CResponsibleData;
using RisksAssessmentSpace::MCValidationData;

namespace {

// A label of the page whose text the language database may replace.
struct TabPageText
{
    int id;
    const QString& section;
    const char* key;
};

const TabPageText tabPageTexts[] = {
    {CMCImplAndValTab::IDC_LABEL_DATE, MovrekUi, "IDC_SPRJDATE"},
    {CMCImplAndValTab::IDC_LABEL_SOLUTION, CheckMatrixUi, "LABEL_SOLUTIONNONCONFORM"},
    {CMCImplAndValTab::IDC_LABEL_PICTURES, MovrekUi, "LABEL_MCIMAGES"},
    {CMCImplAndValTab::IDC_LABEL_COMPANY, MovrekUi, "LABEL_CO"},
    {CMCImplAndValTab::IDC_LABEL_DEPARTMENT, CheckMatrixUi, "IDC_DEPARTMENT"},
    {CMCImplAndValTab::IDC_LABEL_RESPONSIBLE, MovrekUi, "IDC_SRESPONSABLE"},
    {CMCImplAndValTab::IDC_LABEL_MAIL, CheckMatrixUi, "IDC_EMAIL"},
};

// The status items of a page's kind: value, section, key and the text without a translation.
struct TabStatusItem
{
    int value;
    const QString& section;
    const char* key;
    const char* text;
};

const TabStatusItem tabImplementationItems[] = {
    {MeasureValidationStatus::NotImplemented, CheckMatrixUi, "OPT_NOTIMPLEMENTED", "Not Implemented"},
    {MeasureValidationStatus::Implemented, CheckMatrixUi, "OPT_IMPLEMENTED", "Implemented"},
};

const TabStatusItem tabValidationItems[] = {
    {MeasureValidationStatus::NotTested, CheckMatrixUi, "OPT_NOTTESTED", "Not Tested"},
    {MeasureValidationStatus::Pass, RodeUi, "LABEL_PASS", "Pass"},
    {MeasureValidationStatus::Fail, RodeUi, "LABEL_FAIL", "Fail"},
};

void tabSetQuietCheck(QCheckBox* box, bool checked)
{
    const QSignalBlocker quiet(box);
    box->setChecked(checked);
}

CMenuButtonImage* tabPictureButton(QWidget* parent, int id, CStaticPicture* display)
{
    auto* button = WithControlId(new CMenuButtonImage(parent), id);
    button->SetStaticCtrlForPicDisplay(display);
    button->EnableCreationOfTempFiles(false);
    button->EnableSendCustomMessagesToParent(true);
    return button;
}

void tabShowPicture(CMenuButtonImage* button, const QImage* picture)
{
    button->SetSelectedPicture(picture ? *picture : QImage(), 0);
}

} // namespace

CMCImplAndValTab::CMCImplAndValTab(Kind kind, CMovrekDoc* document, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_document(document)
{
    setObjectName(QString::number(IDD));
    buildControls();
    layOutControls();
    translate();
    ShowMeasure(nullptr, false);
}

CMCImplAndValTab::~CMCImplAndValTab() = default;

void CMCImplAndValTab::buildControls()
{
    m_status = WithControlId(new QComboBox(this), IDC_STATUS);
    m_useDefaultDate = WithControlId(new QCheckBox(QStringLiteral("Use default date"), this), IDC_USE_DEFAULT_DATE);
    m_dateLabel = WithControlId(new QLabel(QStringLiteral("Date:"), this), IDC_LABEL_DATE);
    m_date = WithControlId(new QDateEdit(this), IDC_DATE);
    m_date->setCalendarPopup(true);
    m_measureLabel = WithControlId(new QLabel(this), IDC_LABEL_MEASURE);
    m_measureLabel->setWordWrap(true);
    m_measureText = WithControlId(new QPlainTextEdit(this), IDC_MEASURE);
    m_solutionLabel =
        WithControlId(new QLabel(QStringLiteral("Solution to non-conformities:"), this), IDC_LABEL_SOLUTION);
    m_solution = WithControlId(new QPlainTextEdit(this), IDC_SOLUTION);
    m_picturesLabel =
        WithControlId(new QLabel(QStringLiteral("Image of Corrective Measure:"), this), IDC_LABEL_PICTURES);
    const int pictureIds[2] = {IDC_PICTURE1, IDC_PICTURE2};
    const int buttonIds[2] = {IDC_PICTURE_BUTTON1, IDC_PICTURE_BUTTON2};
    for (int index = 0; index < 2; ++index) {
        m_pictures[index] = WithControlId(new CStaticPicture(this), pictureIds[index]);
        m_pictures[index]->setMinimumSize(120, 90);
        m_pictureButtons[index] = tabPictureButton(this, buttonIds[index], m_pictures[index]);
    }

    m_responsibleGroup =
        WithControlId(new QGroupBox(QStringLiteral("Person responsible:"), this), IDC_RESPONSIBLE_GROUP);
    m_useDefaults = WithControlId(new QCheckBox(QStringLiteral("Use defaults"), m_responsibleGroup), IDC_USE_DEFAULTS);
    m_company = WithControlId(new QLineEdit(m_responsibleGroup), IDC_COMPANY);
    m_department = WithControlId(new QLineEdit(m_responsibleGroup), IDC_DEPARTMENT);
    m_responsible = WithControlId(new QLineEdit(m_responsibleGroup), IDC_RESPONSIBLE);
    m_mail = WithControlId(new QLineEdit(m_responsibleGroup), IDC_MAIL);
    m_signatureLabel = WithControlId(new QLabel(m_responsibleGroup), IDC_LABEL_SIGNATURE);
    m_signature = WithControlId(new CStaticPicture(m_responsibleGroup), IDC_SIGNATURE);
    m_signature->setMinimumSize(120, 60);
    m_signatureButton = tabPictureButton(m_responsibleGroup, IDC_SIGNATURE_BUTTON, m_signature);
    // The signature button reports to the group it sits in.
    m_responsibleGroup->installEventFilter(this);

    connect(m_status, &QComboBox::currentIndexChanged, this, &CMCImplAndValTab::OnStatusChanged);
    connect(m_useDefaults, &QCheckBox::clicked, this, &CMCImplAndValTab::OnUseDefaultsClicked);
    connect(m_useDefaultDate, &QCheckBox::clicked, this, &CMCImplAndValTab::OnUseDefaultDateClicked);
    connect(m_date, &QDateEdit::dateChanged, this, &CMCImplAndValTab::OnDateChanged);
    connect(m_measureText, &QPlainTextEdit::textChanged, this, [this] {
        writeText([](MCValidationData& r, const QString& text) { r.setDesc(text); }, m_measureText->toPlainText());
    });
    connect(m_solution, &QPlainTextEdit::textChanged, this, [this] {
        writeText([](MCValidationData& r, const QString& text) { r.setDescGap(text); }, m_solution->toPlainText());
    });
    connect(m_company, &QLineEdit::textChanged, this, [this](const QString& text) {
        writeText([](MCValidationData& r, const QString& t) { r.getResponsible()->setCompany(t); }, text);
    });
    connect(m_department, &QLineEdit::textChanged, this, [this](const QString& text) {
        writeText([](MCValidationData& r, const QString& t) { r.getResponsible()->setDepartment(t); }, text);
    });
    connect(m_responsible, &QLineEdit::textChanged, this, [this](const QString& text) {
        writeText([](MCValidationData& r, const QString& t) { r.getResponsible()->setName(t); }, text);
    });
    connect(m_mail, &QLineEdit::textChanged, this, [this](const QString& text) {
        writeText([](MCValidationData& r, const QString& t) { r.getResponsible()->setMail(t); }, text);
    });
}

void CMCImplAndValTab::layOutControls()
{
    auto* person = new QGridLayout(m_responsibleGroup);
    person->addWidget(m_useDefaults, 0, 0, 1, 2);
    const std::pair<int, QLineEdit*> rows[] = {{IDC_LABEL_COMPANY, m_company},
                                               {IDC_LABEL_DEPARTMENT, m_department},
                                               {IDC_LABEL_RESPONSIBLE, m_responsible},
                                               {IDC_LABEL_MAIL, m_mail}};
    const char* const labels[] = {"Company:", "Department:", "Responsible:", "EMail:"};
    for (int row = 0; row < 4; ++row) {
        person->addWidget(
            WithControlId(new QLabel(QString::fromLatin1(labels[row]), m_responsibleGroup), rows[row].first), row + 1,
            0);
        person->addWidget(rows[row].second, row + 1, 1);
    }
    person->addWidget(m_signatureLabel, 5, 0);
    person->addWidget(m_signature, 5, 1);
    person->addWidget(m_signatureButton, 6, 1, Qt::AlignLeft);
    person->setRowStretch(5, 1);

    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(new QLabel(QStringLiteral("Status:"), this));
    statusRow->addWidget(m_status, 1);
    statusRow->addWidget(m_useDefaultDate);
    statusRow->addWidget(m_dateLabel);
    statusRow->addWidget(m_date);

    auto* pictures = new QGridLayout;
    for (int index = 0; index < 2; ++index) {
        pictures->addWidget(m_pictures[index], 0, index);
        pictures->addWidget(m_pictureButtons[index], 1, index, Qt::AlignLeft);
    }

    auto* left = new QVBoxLayout;
    left->addLayout(statusRow);
    left->addWidget(m_measureLabel);
    left->addWidget(m_measureText, 1);
    left->addWidget(m_solutionLabel);
    left->addWidget(m_solution, 1);
    left->addWidget(m_picturesLabel);
    left->addLayout(pictures, 1);

    auto* page = new QHBoxLayout(this);
    page->addLayout(left, 2);
    page->addWidget(m_responsibleGroup, 1);
}

void CMCImplAndValTab::translate()
{
    for (const TabPageText& text : tabPageTexts)
        SetTextByKey(findChild<QLabel*>(QString::number(text.id)), text.section, QString::fromLatin1(text.key));
    SetTextByKey(m_useDefaultDate, CheckMatrixUi, QStringLiteral("CHK_USEDEFAULTDATE"));
    SetTextByKey(m_useDefaults, CheckMatrixUi, QStringLiteral("CHK_USEDEFAULT"));
    m_responsibleGroup->setTitle(Text(MovrekUi, QStringLiteral("IDC_SRESPONSABLE"), m_responsibleGroup->title()));
    m_measureLabel->setText(
        m_kind == Implementation
            ? Text(
                CheckMatrixUi, QStringLiteral("LABEL_CMIMPLLEFTEMPTY"),
                QStringLiteral("Corrective measures: (If left empty, the report will print \"All proposed corrective "
                               "measures have been applied\")"))
            : Text(MovrekUi, QStringLiteral("IDC_DLGCAPTIONMCSELECT"), QStringLiteral("Corrective Measures:")));
    m_signatureLabel->setText(Text(CheckMatrixUi, QStringLiteral("LABEL_SIGNATURE"), QStringLiteral("Signature"))
                              + QLatin1Char(':'));
    const QSignalBlocker quiet(m_status);
    const std::span<const TabStatusItem> items = m_kind == Implementation
                                                     ? std::span<const TabStatusItem>(tabImplementationItems)
                                                     : std::span<const TabStatusItem>(tabValidationItems);
    for (const TabStatusItem& item : items)
        m_status->addItem(Text(item.section, QString::fromLatin1(item.key), QString::fromLatin1(item.text)),
                          item.value);
    m_status->setCurrentIndex(0);
}

MCValidationData* CMCImplAndValTab::record() const
{
    if (!m_measure)
        return nullptr;
    return m_kind == Implementation ? m_measure->GetMCImplData() : m_measure->GetMCValData();
}

QDateTime CMCImplAndValTab::projectDate() const
{
    if (!m_document)
        return {};
    return m_kind == Implementation ? m_document->GetImplementationTime() : m_document->GetValidationTime();
}

CResponsibleData* CMCImplAndValTab::projectResponsible() const
{
    if (!m_document)
        return nullptr;
    return m_kind == Implementation ? &m_document->GetDefaultRespImpl() : &m_document->GetDefaultRespVal();
}

bool CMCImplAndValTab::editable() const
{
    return m_measure && EditAllowed(m_document);
}

bool CMCImplAndValTab::solutionAllowed() const
{
    return m_gap && (m_kind == Implementation || (m_document && m_document->isImplSameVal()));
}

void CMCImplAndValTab::clearControls()
{
    for (QPlainTextEdit* edit : {m_measureText, m_solution})
        SetTextQuietly(edit, QString());
    for (CMenuButtonImage* button : m_pictureButtons)
        button->RemovePicture();
    tabSetQuietCheck(m_useDefaults, false);
    tabSetQuietCheck(m_useDefaultDate, false);
    showResponsible(nullptr);
    showDate(QDateTime());
}

void CMCImplAndValTab::showResponsible(const CResponsibleData* person)
{
    SetTextQuietly(m_company, person ? person->getCompany() : QString());
    SetTextQuietly(m_department, person ? person->getDepartment() : QString());
    SetTextQuietly(m_responsible, person ? person->getName() : QString());
    SetTextQuietly(m_mail, person ? person->getMail() : QString());
    tabShowPicture(m_signatureButton, person && person->HasSignature() ? person->getSignature() : nullptr);
}

void CMCImplAndValTab::showDate(const QDateTime& date)
{
    m_shownDate = date.isValid() ? date.toLocalTime() : QDateTime();
    const QSignalBlocker quiet(m_date);
    m_date->setDate(m_shownDate.isValid() ? m_shownDate.date() : m_date->minimumDate());
}

void CMCImplAndValTab::ShowMeasure(RisksAssessmentSpace::MCData* measure, bool gap)
{
    m_showing = true;
    m_measure = measure;
    m_gap = gap;
    clearControls();
    if (MCValidationData* shown = record()) {
        SetTextQuietly(m_measureText, shown->getDesc());
        SetTextQuietly(m_solution, shown->getDescGap());
        tabShowPicture(m_pictureButtons[0], shown->HasMCPic1Picture() ? shown->getMCPic1() : nullptr);
        tabShowPicture(m_pictureButtons[1], shown->HasMCPic2Picture() ? shown->getMCPic2() : nullptr);
        tabSetQuietCheck(m_useDefaults, shown->isValInfoIsOwn() != 0);
        tabSetQuietCheck(m_useDefaultDate, shown->isDateDefault() != 0);
        showDate(shown->isDateDefault() ? projectDate() : shown->getDate());
        showResponsible(shown->isValInfoIsOwn() ? projectResponsible() : shown->getResponsible());
        const int item = m_status->findData(shown->getStatus());
        if (item >= 0) {
            const QSignalBlocker quiet(m_status);
            m_status->setCurrentIndex(item);
        }
    }
    enableControls();
    m_showing = false;
}

void CMCImplAndValTab::Refresh()
{
    ShowMeasure(m_measure, m_gap);
}

void CMCImplAndValTab::enableControls()
{
    const bool canEdit = editable();
    const int status = m_status->currentData().toInt();
    // Only Implemented (1), Pass (1) and Fail (2) have details to enter; the validation status
    // waits for the implementation unless the implementer validates.
    const bool active =
        canEdit && (status == MeasureValidationStatus::Implemented || status == MeasureValidationStatus::Fail);
    m_status->setEnabled(
        canEdit && (m_kind == Implementation || MeasureValidationStatus::ValidationEditable(m_document, *m_measure)));
    m_solutionLabel->setEnabled(m_measure && solutionAllowed());
    for (QWidget* control : std::initializer_list<QWidget*>{m_measureText, m_pictureButtons[0], m_pictureButtons[1],
                                                            m_useDefaults, m_useDefaultDate})
        control->setEnabled(active);
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_company, m_department, m_responsible, m_mail, m_signatureButton})
        control->setEnabled(active && !m_useDefaults->isChecked());
    m_date->setEnabled(active && !m_useDefaultDate->isChecked());
    m_solution->setEnabled(active && solutionAllowed());
}

void CMCImplAndValTab::OnStatusChanged()
{
    if (m_showing || !editable())
        return;
    const int status = m_status->currentData().toInt();
    if (m_kind == Implementation)
        MeasureValidationStatus::SetImplementationStatus(m_document, *m_measure, status);
    else
        MeasureValidationStatus::SetValidationStatus(m_document, *m_measure, status);
    enableControls();
    emit statusChanged();
}

void CMCImplAndValTab::writeText(void (*write)(MCValidationData&, const QString&), const QString& text)
{
    if (m_showing || !editable())
        return;
    write(*record(), text);
    MeasureValidationStatus::MarkChanged(m_document);
}

void CMCImplAndValTab::OnUseDefaultsClicked()
{
    if (m_showing || !editable())
        return;
    MCValidationData& shown = *record();
    const bool useDefaults = m_useDefaults->isChecked();
    shown.setValInfoIsOwn(useDefaults ? 1 : 0);
    m_showing = true;
    if (useDefaults) {
        shown.getResponsible()->Clear();
        showResponsible(projectResponsible());
    } else {
        showResponsible(nullptr);
    }
    m_showing = false;
    MeasureValidationStatus::MarkChanged(m_document);
    enableControls();
}

void CMCImplAndValTab::OnUseDefaultDateClicked()
{
    if (m_showing || !editable())
        return;
    MCValidationData& shown = *record();
    const bool useDefault = m_useDefaultDate->isChecked();
    shown.setDateDefault(useDefault ? 1 : 0);
    const QDateTime date = useDefault ? projectDate() : m_document->now();
    shown.setDate(date);
    showDate(date);
    MeasureValidationStatus::MarkChanged(m_document);
    enableControls();
}

void CMCImplAndValTab::OnDateChanged()
{
    // The picker reports only a day other than the shown one; the time of day shown stays.
    if (m_showing || !editable())
        return;
    const QDateTime picked(m_date->date(), m_shownDate.isValid() ? m_shownDate.time() : QTime(0, 0));
    record()->setDate(picked);
    m_shownDate = picked;
    MeasureValidationStatus::MarkChanged(m_document);
}

int CMCImplAndValTab::OnPictureCommand(int command, QWidget* button)
{
    const int index = button == m_pictureButtons[0]   ? 0
                      : button == m_pictureButtons[1] ? 1
                      : button == m_signatureButton   ? 2
                                                      : -1;
    if (index < 0)
        return -1;
    MCValidationData* shown = record();
    if (command == CMenuButtonImage::cmdSaveAs || !shown)
        return 0;
    CResponsibleData& own = *shown->getResponsible();
    if (!editable()) {
        // The button shows again the picture the record still holds.
        const QImage* held[3] = {shown->getMCPic1(), shown->getMCPic2(), own.getSignature()};
        tabShowPicture(static_cast<CMenuButtonImage*>(button), held[index]);
        return 0;
    }
    const QImage bitmap = static_cast<CMenuButtonImage*>(button)->GetSelectedBitmap();
    const bool remove = command == CMenuButtonImage::cmdDelete;
    switch (index) {
    case 0: remove ? shown->deleteMCPic1() : shown->setMCPic1(bitmap); break;
    case 1: remove ? shown->deleteMCPic2() : shown->setMCPic2(bitmap); break;
    default: remove ? own.deleteSignature() : own.setSignature(bitmap); break;
    }
    MeasureValidationStatus::MarkChanged(m_document);
    return 0;
}

bool CMCImplAndValTab::handlesPictureReport(QEvent* event)
{
    if (event->type() != CMenuButtonImageEvent::EventType())
        return false;
    auto* report = static_cast<CMenuButtonImageEvent*>(event);
    report->SetResult(OnPictureCommand(report->Command(), report->Button()));
    return true;
}

bool CMCImplAndValTab::event(QEvent* event)
{
    return handlesPictureReport(event) || QWidget::event(event);
}

bool CMCImplAndValTab::eventFilter(QObject* watched, QEvent* event)
{
    return (watched == m_responsibleGroup && handlesPictureReport(event)) || QWidget::eventFilter(watched, event);
}

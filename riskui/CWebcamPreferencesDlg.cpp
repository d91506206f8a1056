#include "riskui/CWebcamPreferencesDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CStaticFontOutline.h"
#include "document/IDocumentDialogs.h"
#include "platform/ColorRef.h"
#include "platform/IClock.h"
#include "riskui/DialogControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

CWebcamPreferencesDlg::CWebcamPreferencesDlg(Preferences* preferences, QWidget* parent, IDocumentDialogs* dialogs,
                                             const IClock* clock)
    : QWidget(parent)
    , m_preferences(preferences)
    , m_dialogs(dialogs)
    , m_clock(clock ? *clock : IClock::Current())
    , m_overlay(WithControlId(new QCheckBox(this), IDC_OVERLAY))
    , m_colorLabel(WithControlId(new QLabel(this), IDC_COLORLABEL))
    , m_color(WithControlId(new QPushButton(this), IDC_COLOR))
    , m_dateTime(WithControlId(new QCheckBox(this), IDC_DATETIME))
    , m_dayFirst(WithControlId(new QRadioButton(QStringLiteral("dd/mm/yyyy"), this), IDC_DAYFIRST))
    , m_monthFirst(WithControlId(new QRadioButton(QStringLiteral("mm/dd/yyyy"), this), IDC_MONTHFIRST))
    , m_textLabel(WithControlId(new QLabel(this), IDC_TEXTLABEL))
    , m_text(WithControlId(new QLineEdit(this), IDC_TEXT))
    , m_fontSizeLabel(WithControlId(new QLabel(this), IDC_FONTSIZELABEL))
    , m_fontSize(WithControlId(new QSpinBox(this), IDC_FONTSIZE))
    , m_preview(WithControlId(new CustomUICtrls::CStaticFontOutline(this), IDC_PREVIEW))
{
    setObjectName(QString::number(IDD));
    m_text->setMaxLength(Preferences::MaxOverlayTextLength);
    m_fontSize->setRange(MinFontSize, MaxFontSize);
    m_fontSize->setDisplayIntegerBase(10);
    m_preview->setMinimumHeight(80);
    auto* dateOrder = new QButtonGroup(this);
    dateOrder->addButton(m_dayFirst, 0);
    dateOrder->addButton(m_monthFirst, 1);

    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(m_colorLabel);
    colorRow->addWidget(m_color);
    colorRow->addStretch();
    auto* orderRow = new QHBoxLayout;
    orderRow->addWidget(m_dayFirst);
    orderRow->addWidget(m_monthFirst);
    orderRow->addStretch();
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(m_fontSizeLabel);
    sizeRow->addWidget(m_fontSize);
    sizeRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_overlay);
    layout->addLayout(colorRow);
    layout->addWidget(m_dateTime);
    layout->addLayout(orderRow);
    layout->addWidget(m_textLabel);
    layout->addWidget(m_text);
    layout->addLayout(sizeRow);
    layout->addWidget(m_preview, 1);

    OnInitDialog();
    // Connected once the page shows the preferences, so loading them stores nothing.
    connect(m_overlay, &QCheckBox::clicked, this, &CWebcamPreferencesDlg::OnOverlayClicked);
    connect(m_color, &QPushButton::clicked, this, &CWebcamPreferencesDlg::OnColorClicked);
    connect(m_dateTime, &QCheckBox::clicked, this, &CWebcamPreferencesDlg::OnDateTimeClicked);
    connect(dateOrder, &QButtonGroup::idClicked, this, &CWebcamPreferencesDlg::OnDateOrderClicked);
    connect(m_text, &QLineEdit::textChanged, this, &CWebcamPreferencesDlg::OnTextChanged);
    connect(m_fontSize, &QSpinBox::valueChanged, this, &CWebcamPreferencesDlg::OnFontSizeChanged);
}

void CWebcamPreferencesDlg::OnInitDialog()
{
    m_overlay->setText(IAppInterface::TextOf(MovrekUi, QStringLiteral("CHECK_ADDTXTOTWCAM"),
                                             QStringLiteral("Add text overlay to camera captures.")));
    m_colorLabel->setText(
        IAppInterface::TextOf(MovrekUi, QStringLiteral("LABEL_OTXTCLR"), QStringLiteral("Overlay text color:")));
    m_dateTime->setText(
        IAppInterface::TextOf(MovrekUi, QStringLiteral("CHECK_IDATETIME"), QStringLiteral("Include date and time")));
    m_textLabel->setText(IAppInterface::TextOf(MovrekUi, QStringLiteral("LABEL_UCUSTOMOTXT"),
                                               QStringLiteral("User custom overlay text")));
    m_fontSizeLabel->setText(
        IAppInterface::TextOf(QStringLiteral("RODEDEZAV_UI"), QStringLiteral("SPIN_FONTSIZE"), QStringLiteral("Font size:")));

    m_overlay->setChecked(m_preferences->IsCameraOverlayTxtEnabled());
    m_dateTime->setChecked(m_preferences->IsCameraOverlayDateTimeEnabled());
    m_text->setText(m_preferences->GetCameraOverlayTxt());
    m_fontSize->setValue(m_preferences->GetCameraOverlayFontHeight());
    (m_preferences->IsCameraOverlayDateMonthFirst() ? m_monthFirst : m_dayFirst)->setChecked(true);
    showColor();
    enableOverlayControls(m_overlay->isChecked());
    updatePreview();
}

void CWebcamPreferencesDlg::enableOverlayControls(bool on)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_color, m_colorLabel, m_dateTime, m_dayFirst, m_monthFirst,
                                                            m_text, m_textLabel})
        control->setEnabled(on);
}

void CWebcamPreferencesDlg::OnOverlayClicked()
{
    const bool on = m_overlay->isChecked();
    m_preferences->SetCameraOverlayTxt(on);
    enableOverlayControls(on);
    if (on)
        return;
    // Without the overlay there is nothing to write the date on.
    m_dateTime->setChecked(false);
    m_preferences->SetCameraOverlayDateTime(false);
    updatePreview();
}

void CWebcamPreferencesDlg::OnColorClicked()
{
    quint32 colour = m_preferences->GetCameraOverlayColor();
    if (!m_dialogs || !m_dialogs->ChooseColor(this, colour))
        return;
    m_preferences->SetCameraOverlayColor(colour);
    showColor();
    updatePreview();
}

void CWebcamPreferencesDlg::OnDateTimeClicked()
{
    m_preferences->SetCameraOverlayDateTime(m_dateTime->isChecked());
    updatePreview();
}

void CWebcamPreferencesDlg::OnDateOrderClicked(int order)
{
    m_preferences->SetCameraOverlayDateMonthFirst(order == 1);
    updatePreview();
}

void CWebcamPreferencesDlg::OnTextChanged(const QString& text)
{
    m_preferences->SetCameraOverlayText(text);
    updatePreview();
}

// The spin box takes only sizes in range, so nothing out of range reaches the preferences.
void CWebcamPreferencesDlg::OnFontSizeChanged(int size)
{
    m_preferences->SetCameraOverlayFontHeight(size);
    updatePreview();
}

void CWebcamPreferencesDlg::showColor()
{
    m_color->setStyleSheet(QStringLiteral("background-color: %1").arg(toQColor(m_preferences->GetCameraOverlayColor()).name()));
}

void CWebcamPreferencesDlg::updatePreview()
{
    // A stored height no font can have leaves the preview as it was.
    if (m_preferences->GetCameraOverlayFontHeight() <= 0)
        return;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(m_preferences->GetCameraOverlayFontHeight());
    font.setWeight(QFont::Bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    m_preview->setFont(font);
    m_preview->SetColors(toQColor(m_preferences->GetCameraOverlayColor()), palette().color(QPalette::WindowText));
    m_preview->setText(m_preferences->GetCameraOverlayStamp(m_clock.Now()));
}

} // namespace RiskAssessmentUI

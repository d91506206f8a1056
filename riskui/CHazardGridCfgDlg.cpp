#include "riskui/CHazardGridCfgDlg.h"

#include "app/LanguageSections.h"
#include "riskui/DialogControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

CHazardGridCfgDlg::CHazardGridCfgDlg(Preferences* preferences, QWidget* parent)
    : QWidget(parent),
      m_preferences(preferences),
      m_autoSizeRows(preferences->IsAutoSizeHazardRows()),
      m_forceImageHeight(preferences->IsForceImageHeight()),
      m_imageHeight(preferences->GetFixedImageHeight()),
      m_colorSchema(preferences->GetColorSchema()),
      m_iconType(preferences->GetIconType()),
      m_fixedTextScale(preferences->IsTextScaleFromOS() ? 0 : 1),
      m_pictureSource(preferences->GetImgSourceCellClick())
{
    setObjectName(QString::number(IDD));
    buildControls();
    TranslateStaticCtrls();
    fillImageHeights();
    m_imageHeights->setEnabled(m_forceImageHeight);
    DoDataExchange(false);

    connect(m_autoSizeRowsBox, &QCheckBox::clicked, this, &CHazardGridCfgDlg::OnAutoSizeRowsClicked);
    connect(m_forceImageHeightBox, &QCheckBox::clicked, this, &CHazardGridCfgDlg::OnForceImageHeightClicked);
    connect(m_imageHeights, &QComboBox::currentIndexChanged, this, &CHazardGridCfgDlg::OnImageHeightChanged);
    for (const RadioGroup& group : m_radioGroups)
        connect(group.buttons, &QButtonGroup::idClicked, this, [this, &group] { OnRadioClicked(group); });
}

void CHazardGridCfgDlg::buildControls()
{
    m_autoSizeRowsBox = WithControlId(new QCheckBox(QStringLiteral("Auto size row height when populating"), this),
                                      IDC_AUTOSIZEROWS);
    m_forceImageHeightBox = WithControlId(new QCheckBox(QStringLiteral("Force image height to:"), this),
                                          IDC_FORCEIMGHEIGHT);
    m_imageHeights = WithControlId(new QComboBox(this), IDC_IMGHEIGHT);
    m_pixelsLabel = new QLabel(QStringLiteral("pixels."), this);

    auto* height = new QHBoxLayout;
    height->addWidget(m_forceImageHeightBox);
    height->addWidget(m_imageHeights);
    height->addWidget(m_pixelsLabel);
    height->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_autoSizeRowsBox);
    layout->addLayout(height);

    layout->addWidget(addRadioGroup(IDC_FRAME_TXTSCALE, QStringLiteral("Text scale factor:"),
                                    {{IDC_TXTSCALEFROMOS, QStringLiteral("defined by the system")},
                                     {IDC_TXTSCALE1TO1, QStringLiteral("1:1")}},
                                    &m_fixedTextScale,
                                    [](Preferences& p, int fixed) { p.SetTextScaleFromOS(fixed == 0); }));
    layout->addWidget(addRadioGroup(IDC_FRAME_ICONSIZE, QStringLiteral("Icon's size:"),
                                    {{IDC_ICONSTANDARD, QStringLiteral("Standard")},
                                     {IDC_ICONX2, QStringLiteral("x2")},
                                     {IDC_ICONX3, QStringLiteral("x3")}},
                                    &m_iconType, [](Preferences& p, int type) { p.SetIconType(uint8_t(type)); }));
    layout->addWidget(addRadioGroup(IDC_FRAME_CLRSCHEMA, QStringLiteral("Color schema:"),
                                    {{IDC_SCHEMALIGHT, QStringLiteral("Light")}, {IDC_SCHEMADARK, QStringLiteral("Dark")}},
                                    &m_colorSchema,
                                    [](Preferences& p, int schema) { p.SetColorSchema(uint8_t(schema)); }));
    layout->addWidget(addRadioGroup(IDC_FRAME_DBLCLICKIMG, QStringLiteral("When double clicking on a image:"),
                                    {{IDC_IMGFROMFILE, QStringLiteral("Select image from file")},
                                     {IDC_IMGFROMWEBCAM, QStringLiteral("Capture image from webcam")},
                                     {IDC_IMGFROMVIDEO, QStringLiteral("Capture image from video player")}},
                                    &m_pictureSource,
                                    [](Preferences& p, int source) { p.SetImgSourceCellClick(uint8_t(source)); }));
    layout->addStretch();
}

QGroupBox* CHazardGridCfgDlg::addRadioGroup(int frameId, const QString& title,
                                            std::initializer_list<std::pair<int, QString>> radios, int* value,
                                            void (*store)(Preferences&, int))
{
    auto* frame = WithControlId(new QGroupBox(title, this), frameId);
    auto* buttons = new QButtonGroup(frame);
    auto* column = new QVBoxLayout(frame);
    for (const auto& [id, text] : radios) {
        auto* radio = WithControlId(new QRadioButton(text, frame), id);
        buttons->addButton(radio, buttons->buttons().size());
        column->addWidget(radio);
    }
    m_radioGroups.push_back({buttons, value, store});
    return frame;
}

void CHazardGridCfgDlg::TranslateStaticCtrls()
{
    const std::pair<int, const char*> keys[] = {{IDC_AUTOSIZEROWS, "CHECK_AUTOSRGRID"},
                                                {IDC_FORCEIMGHEIGHT, "CHECK_FORCEIMGH"},
                                                {IDC_FRAME_TXTSCALE, "FRAME_TXTSCALEF"},
                                                {IDC_TXTSCALEFROMOS, "BT_DEFBYOS"},
                                                {IDC_FRAME_ICONSIZE, "FRAME_ICONSIZE"},
                                                {IDC_FRAME_CLRSCHEMA, "FRAME_CLRSCHEMA"},
                                                {IDC_FRAME_DBLCLICKIMG, "FRAME_DBLCLICKONCELLIMG"},
                                                {IDC_IMGFROMFILE, "RADIO_SELFILEFROMFILE"},
                                                {IDC_IMGFROMWEBCAM, "RADIO_SELFILEFROMWCAM"},
                                                {IDC_IMGFROMVIDEO, "RADIO_SELFILEFROMVIDEO"}};
    for (const auto& [id, key] : keys)
        TranslateControl(findChild<QWidget*>(QString::number(id)), MovrekUi, QLatin1String(key));
}

void CHazardGridCfgDlg::fillImageHeights()
{
    m_imageHeights->clear();
    for (int height = FirstImageHeight; height <= LastImageHeight; height += ImageHeightStep)
        m_imageHeights->addItem(QString::number(height), height);
    // A stored height the list does not offer leaves it without selection.
    m_imageHeights->setCurrentIndex(m_imageHeights->findData(m_imageHeight));
}

void CHazardGridCfgDlg::DoDataExchange(bool save)
{
    const std::pair<QCheckBox*, bool*> boxes[] = {{m_autoSizeRowsBox, &m_autoSizeRows},
                                                  {m_forceImageHeightBox, &m_forceImageHeight}};
    for (const auto& [box, value] : boxes) {
        if (save)
            *value = box->isChecked();
        else
            box->setChecked(*value);
    }
    for (const RadioGroup& group : m_radioGroups) {
        if (save) {
            *group.value = group.buttons->checkedId();
            continue;
        }
        // A value outside the group checks none of its buttons.
        QAbstractButton* button = group.buttons->button(*group.value);
        group.buttons->setExclusive(false);
        for (QAbstractButton* each : group.buttons->buttons())
            each->setChecked(each == button);
        group.buttons->setExclusive(true);
    }
}

void CHazardGridCfgDlg::OnAutoSizeRowsClicked()
{
    DoDataExchange(true);
    m_preferences->SetAutoSizeHazardRows(m_autoSizeRows);
    m_forceImageHeightBox->setEnabled(m_autoSizeRows);
    m_imageHeights->setEnabled(m_autoSizeRows);
    if (!m_autoSizeRows) {
        m_forceImageHeight = false;
        m_forceImageHeightBox->setChecked(false);
        m_preferences->SetForceImageHeight(false);
    }
}

void CHazardGridCfgDlg::OnForceImageHeightClicked()
{
    DoDataExchange(true);
    m_preferences->SetForceImageHeight(m_forceImageHeight);
    m_imageHeights->setEnabled(m_forceImageHeight);
}

void CHazardGridCfgDlg::OnImageHeightChanged()
{
    DoDataExchange(true);
    const QVariant height = m_imageHeights->currentData();
    m_imageHeight = height.isValid() ? height.toInt() : FirstImageHeight;
    m_preferences->SetFixedImageHeight(m_imageHeight);
}

void CHazardGridCfgDlg::OnRadioClicked(const RadioGroup& group)
{
    DoDataExchange(true);
    group.store(*m_preferences, *group.value);
}

} // namespace RiskAssessmentUI

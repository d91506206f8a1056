#include "modules/pldiagram/dialogs/CSelectElementTypeDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CComboBoxImg.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutTypedElement.h"
#include "modules/pldiagram/ModuleDialogButtons.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "riskui/DialogControls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using PLDiagram::Text;

int CSelectElementTypeDlg::m_nComponentType = CSelectElementTypeDlg::Electronic;
int CSelectElementTypeDlg::m_nSourceCode = CSelectElementTypeDlg::Manual;

namespace {

const QString PLUI = QStringLiteral("PL_UI");

struct SourceEntry
{
    int code;
    const char* key;
    const char* text;
};

constexpr SourceEntry Sources[] = {
    {CSelectElementTypeDlg::Manual, "CBOPT_MANUAL", "Enter Manually"},
    {CSelectElementTypeDlg::Sistema, "CBOPT_SISTEMA", "From SISTEMA Library"},
    {CSelectElementTypeDlg::TemplateFile, "CBOPT_QENTPL", "From Qentar SB Template file"},
    {CSelectElementTypeDlg::VDMASubsystem, "CBOPT_VDMASB", "From VDMA SB"},
    {CSelectElementTypeDlg::VDMAElement, "CBOPT_VDMAEL", "From VDMA Element"},
    {CSelectElementTypeDlg::UDMSubsystem, "CBOPT_UDMSB", "From an UDM SB"},
    {CSelectElementTypeDlg::UDMElement, "CBOPT_UDMEL", "From an UDM Element"},
};

QLabel* addLabel(QWidget* parent, int id, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::number(id));
    if (CMovrekAppServices* services = PLDiagram::Services())
        label->setFont(services->GetFont());
    return label;
}

QRadioButton* addRadio(QWidget* parent, int id, const QString& text)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(QString::number(id));
    return radio;
}

} // namespace

CSelectElementTypeDlg::CSelectElementTypeDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(IDD));
    if (CMovrekAppServices* services = PLDiagram::Services())
        SetLibrariesLoaded(services->AreVDMALibrariesLoaded() != 0, services->AreUDMLibrariesLoaded() != 0);
    buildControls();
    RiskAssessmentUI::RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CSelectElementTypeDlg::~CSelectElementTypeDlg() = default;

void CSelectElementTypeDlg::SetLibrariesLoaded(bool vdma, bool udm)
{
    m_vdmaLoaded = vdma;
    m_udmLoaded = udm;
}

void CSelectElementTypeDlg::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    m_elementText = addLabel(this, IDC_ELEMENT, {});
    m_elementText->setAutoFillBackground(true);
    layout->addWidget(m_elementText);

    m_typeLabel = addLabel(this, IDC_LABEL_TYPE, {});
    layout->addWidget(m_typeLabel);
    // Each pair of radio buttons is a choice of its own.
    auto* typeGroup = new QButtonGroup(this);
    auto* signalGroup = new QButtonGroup(this);
    auto* types = new QGridLayout;
    const int typeIds[2] = {IDC_ELECTRONIC, IDC_ELECTROMECHANIC};
    const int pictureIds[2] = {IDC_PICTURE_ELECTRONIC, IDC_PICTURE_ELECTROMECHANIC};
    for (int i = 0; i < 2; ++i) {
        m_type[i] = addRadio(this, typeIds[i], {});
        typeGroup->addButton(m_type[i]);
        types->addWidget(m_type[i], 0, i);
        auto* picture = new QLabel(this);
        picture->setObjectName(QString::number(pictureIds[i]));
        types->addWidget(picture, 1, i);
    }
    layout->addLayout(types);

    layout->addWidget(addLabel(this, IDC_LABEL_SOURCE, {}));
    m_sources = new QComboBox(this);
    m_sources->setObjectName(QString::number(IDC_SOURCE));
    layout->addWidget(m_sources);

    layout->addWidget(addLabel(this, IDC_LABEL_SIGNALS, {}));
    auto* signalRow = new QHBoxLayout;
    const int signalIds[2] = {IDC_1SIGNAL, IDC_2SIGNALS};
    for (int i = 0; i < 2; ++i) {
        m_signals[i] = addRadio(this, signalIds[i], {});
        signalGroup->addButton(m_signals[i]);
        signalRow->addWidget(m_signals[i]);
    }
    layout->addLayout(signalRow);

    layout->addWidget(addLabel(this, IDC_LABEL_ACCESSPOINT, QStringLiteral("Access Point:")));
    m_accessPoints = new CustomUICtrls::CComboBoxImg(this);
    m_accessPoints->setObjectName(QString::number(IDC_ACCESSPOINT));
    layout->addWidget(m_accessPoints);

    PLDiagram::ModuleDialogButtons buttons(this, layout);
    m_ok = buttons.ok();
}

void CSelectElementTypeDlg::OnInitDialog()
{
    if (m_element) {
        QString tag;
        if (m_element->IsTypedElement())
            static_cast<const LayoutMatrixSpace::CLayoutTypedElement*>(m_element)
                ->GetTagId(tag, CMovrekDoc::LayoutGetLabelDisplayOpt());
        else
            m_element->GetTagId(tag);
        m_elementText->setText(tag + QLatin1Char('\n') + m_element->GetDescription());
        m_elementText->setBackgroundRole(QPalette::ToolTipBase);
    }
    for (int i = 0; i < 2; ++i) {
        const QPixmap picture = PLDiagram::Bitmap(i == 0 ? IDC_PICTURE_ELECTRONIC : IDC_PICTURE_ELECTROMECHANIC);
        if (!picture.isNull())
            findChild<QLabel*>(QString::number(i == 0 ? IDC_PICTURE_ELECTRONIC : IDC_PICTURE_ELECTROMECHANIC))
                ->setPixmap(picture);
    }
    setWindowTitle(Text(PLUI, QStringLiteral("DLG_SELCOMPTYPE"), QStringLiteral("Select Component type for element:")));
    m_type[0]->setText(Text(PLUI, QStringLiteral("RADIO_ELECTROC"), QStringLiteral("Electronic component")));
    m_type[1]->setText(Text(PLUI, QStringLiteral("RADIO_ELECTROM"), QStringLiteral("Electromechanic component or mixed")));
    m_typeLabel->setText(Text(PLUI, QStringLiteral("LABEL_SELCTYPE"),
                              QStringLiteral("1 - Select the type of component from the two below:")));
    findChild<QLabel*>(QString::number(IDC_LABEL_SOURCE))
        ->setText(Text(PLUI, QStringLiteral("LABEL_SELCSRC"), QStringLiteral("2 - Select source of element information")));
    findChild<QLabel*>(QString::number(IDC_LABEL_SIGNALS))
        ->setText(Text(PLUI, QStringLiteral("LABEL_SELECTSIGNALS"), QStringLiteral("3 - Select number of signals:")));
    QString zone;
    if (PLDiagram::LookupText(QStringLiteral("RODEDEZAV_UI"), QStringLiteral("COL_ZONE"), zone))
        findChild<QLabel*>(QString::number(IDC_LABEL_ACCESSPOINT))->setText(zone + QLatin1Char(':'));
    m_signals[0]->setText(Text(QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_1SIGNAL"), QStringLiteral("1 Signal")));
    m_signals[1]->setText(Text(QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_2SIGNAL"), QStringLiteral("2 Signals")));

    fillSources();
    fillAccessPoints();
    m_signalsIndex = qMax(0, qMin(m_signalsIndex, 1));
    m_type[m_nComponentType == Electromechanic ? 1 : 0]->setChecked(true);
    m_signals[m_signalsIndex]->setChecked(true);
    applySourceRules();
    connect(m_sources, &QComboBox::currentIndexChanged, this, &CSelectElementTypeDlg::applySourceRules);
    connect(m_accessPoints, &QComboBox::currentIndexChanged, this, &CSelectElementTypeDlg::onAccessPointChanged);
}

void CSelectElementTypeDlg::fillSources()
{
    m_sources->clear();
    for (const SourceEntry& source : Sources) {
        const bool vdma = source.code == VDMASubsystem || source.code == VDMAElement;
        const bool udm = source.code == UDMSubsystem || source.code == UDMElement;
        if ((vdma && !m_vdmaLoaded) || (udm && !m_udmLoaded))
            continue;
        m_sources->addItem(Text(PLUI, QString::fromLatin1(source.key), QString::fromLatin1(source.text)), source.code);
    }
    m_sources->setCurrentIndex(m_sources->findData(m_nSourceCode));
}

void CSelectElementTypeDlg::fillAccessPoints()
{
    if (m_document)
        m_document->FillCbWithAccessPoints(96, m_accessPointImages, *m_accessPoints, 0, 0, 0);
    // The element takes the chosen access point only when the wizard ends, so a step back
    // would otherwise offer the element's again and drop the engineer's choice.
    const int wanted = m_accessPointId >= 0 ? m_accessPointId : (m_element ? m_element->GetAccessPointId() : -1);
    int found = -1;
    for (int i = 0; i < m_accessPoints->count() && found < 0; ++i)
        if (m_accessPoints->GetItemData(i) == wanted)
            found = i;
    m_accessPoints->setCurrentIndex(found);
    onAccessPointChanged();
}

int CSelectElementTypeDlg::selectedSource() const
{
    return m_sources->currentIndex() < 0 ? NoSource : m_sources->currentData().toInt();
}

void CSelectElementTypeDlg::applySourceRules()
{
    m_nSourceCode = selectedSource();
    if (m_nSourceCode == NoSource)
        return;
    const bool manual = m_nSourceCode == Manual;
    if (m_nSourceCode == VDMASubsystem)
        m_type[0]->setChecked(true);
    else if (m_nSourceCode == VDMAElement || m_nSourceCode == UDMElement)
        m_type[1]->setChecked(true);
    for (QWidget* control : {static_cast<QWidget*>(m_type[0]), static_cast<QWidget*>(m_type[1]),
                             static_cast<QWidget*>(m_typeLabel), static_cast<QWidget*>(m_signals[0]),
                             static_cast<QWidget*>(m_signals[1])})
        control->setEnabled(manual);
}

void CSelectElementTypeDlg::onAccessPointChanged()
{
    const int index = m_accessPoints->currentIndex();
    const qintptr id = index < 0 ? -1 : m_accessPoints->GetItemData(index);
    if (id >= 0)
        m_accessPointId = int(id);
    m_ok->setEnabled(id >= 0);
}

void CSelectElementTypeDlg::accept()
{
    const int source = selectedSource();
    if (source == NoSource || !m_ok->isEnabled())
        return;
    m_nComponentType = m_type[1]->isChecked() ? Electromechanic : Electronic;
    m_signalsIndex = m_signals[1]->isChecked() ? 1 : 0;
    m_nSourceCode = source;
    QDialog::accept();
}

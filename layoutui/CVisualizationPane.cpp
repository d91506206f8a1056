#include "layoutui/CVisualizationPane.h"

#include "app/CMovrekAppServices.h"
#include "controls/CMultiLineCheckListBoxImg.h"
#include "controls/CNumEditCtrl.h"
#include "document/CMovrekDoc.h"
#include "layoutui/ElementPaneDrops.h"
#include "platform/CWaitCursor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace PropertyPanels {

namespace {

const QString Section = QStringLiteral("RODEDEZAV_UI");
// Element types of this function kind are undefined and never drawn.
constexpr int UndefinedKind = -1;

QString translated(const QString& key, const QString& templateText)
{
    QString text = templateText;
    if (IAppInterface* app = IAppInterface::instance())
        app->GetUICtrlTxt(Section, key, text);
    return text;
}

void setChecked(QAbstractButton* button, bool checked)
{
    const QSignalBlocker quiet(button);
    button->setChecked(checked);
}

} // namespace

CVisualizationPane::CVisualizationPane(QWidget* parent)
    : CPaneDialog(IDD, parent)
    , m_findDocument(&ElementPaneDrops::MainFrameDocument)
{
}

CVisualizationPane::~CVisualizationPane() = default;

QCheckBox* CVisualizationPane::addCheck(int id, const QString& key, const QString& templateText)
{
    auto* box = new QCheckBox(this);
    box->setObjectName(QString::number(id));
    // Checked as the members start, until the first document is read.
    box->setChecked(id != IDC_DRAWZONES && id != IDC_AUTOUPDATEZONES);
    translate(box, key, templateText);
    return box;
}

QRadioButton* CVisualizationPane::addRadio(QButtonGroup* group, int id, int option, const QString& key,
                                           const QString& templateText)
{
    auto* radio = new QRadioButton(this);
    radio->setObjectName(QString::number(id));
    translate(radio, key, templateText, id == IDC_USERCODE);
    group->addButton(radio, option);
    radio->setChecked(option == 0);
    return radio;
}

void CVisualizationPane::translate(QAbstractButton* control, const QString& key, const QString& templateText,
                                   bool dropColons)
{
    QString text = translated(key, templateText);
    if (dropColons)
        text.remove(QLatin1Char(':'));
    control->setText(text);
}

bool CVisualizationPane::OnInitDialog()
{
    m_checkListLabel = new QLabel(translated(QStringLiteral("LABEL_CHECKELIST"),
                                             QStringLiteral("Check/Uncheck items to show/hide:")), this);
    m_checkListLabel->setObjectName(QString::number(IDC_CHECKLISTLABEL));
    m_elementList = new CustomUICtrls::CMultiLineCheckListBoxImg(this);
    m_elementList->setObjectName(QString::number(IDC_ELEMENTLIST));
    m_elementList->setSortingEnabled(true);

    m_fontSizeLabel = new QLabel(translated(QStringLiteral("SPIN_FONTSIZE"), QStringLiteral("Font size:")), this);
    m_fontSizeLabel->setObjectName(QString::number(IDC_FONTSIZELABEL));
    m_fontSize = new QLineEdit(QString::number(MinFontSize), this);
    m_fontSize->setObjectName(QString::number(IDC_FONTSIZE));
    // Digits only; the range is applied to what is typed, so 200 still becomes 96.
    m_fontSize->setValidator(new QIntValidator(0, 9999, m_fontSize));
    m_fontSpin = new QSpinBox(this);
    m_fontSpin->setObjectName(QString::number(IDC_FONTSPIN));
    m_fontSpin->setRange(MinFontSize, MaxFontSize);
    m_fontSpin->setValue(MinFontSize);
    m_fontSpin->setFixedWidth(m_fontSpin->sizeHint().height());

    m_defSizeLabel = new QLabel(translated(QStringLiteral("LABEL_DEFSCALESIZE"),
                                           QStringLiteral("Default size for elements:")), this);
    m_defSizeLabel->setObjectName(QString::number(IDC_DEFSIZELABEL));
    m_defSize = new CustomUICtrls::CNumEditCtrl(this);
    m_defSize->setObjectName(QString::number(IDC_DEFSIZE));
    m_defSize->AllowDecimal(true);
    m_defSize->SetRange(0.0f, float(CMovrekDoc::LargestElementScale));
    m_defSize->SetValue(1.0f);

    m_drawZones = addCheck(IDC_DRAWZONES, QStringLiteral("CHECK_DRAWZONES"), QStringLiteral("Draw zones"));
    m_zonesGray = addCheck(IDC_ZONESGRAY, QStringLiteral("IDC_CHECKGRAYSCALE"), QStringLiteral("Grayscale"));
    m_drawBackground = addCheck(IDC_DRAWBKIMG, QStringLiteral("CHECK_DRAWBIMG"), QStringLiteral("Draw background image"));
    m_backgroundGray = addCheck(IDC_BKIMGGRAY, QStringLiteral("IDC_CHECKGRAYSCALE"), QStringLiteral("Grayscale"));
    m_drawLinks = addCheck(IDC_DRAWLINKS, QStringLiteral("CHECK_DRAWLINKS"), QStringLiteral("Draw connections"));
    m_linkOption = new QButtonGroup(this);
    QRadioButton* drawAll = addRadio(m_linkOption, IDC_DRAWALL, 0, QStringLiteral("CHECK_DRAWOPTALL"),
                                     QStringLiteral("Draw All"));
    QRadioButton* drawSelected = addRadio(m_linkOption, IDC_DRAWSELECTED, 1, QStringLiteral("CHECK_DRAWOPTSEL"),
                                          QStringLiteral("Only for selected element"));
    m_labelDisplay = new QLabel(translated(QStringLiteral("LABEL_DISPLAY"), QStringLiteral("Label display:")), this);
    m_labelDisplay->setObjectName(QString::number(IDC_LABELDISPLAY));
    m_labelOption = new QButtonGroup(this);
    QRadioButton* matrixCode = addRadio(m_labelOption, IDC_MATRIXCODE, 0, QStringLiteral("COL_MATRIX"),
                                        QStringLiteral("Matrix Code"));
    QRadioButton* userCode = addRadio(m_labelOption, IDC_USERCODE, 1, QStringLiteral("LABEL_USERCODE"),
                                      QStringLiteral("User Code"));
    m_autoUpdateZones = addCheck(IDC_AUTOUPDATEZONES, QStringLiteral("CHECK_AUTOUPDATEZONES"),
                                 QStringLiteral("Autoupdate zone on move"));

    if (CMovrekAppServices* services = CMovrekAppServices::Instance()) {
        m_elementList->SetImageList(&services->GetLayoutElementsImageList());
        services->TranslateCheckListCxtMnu(m_elementList);
    }
    fillElementList();

    // The check list takes the pane's width; everything else keeps its height.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(m_checkListLabel);
    column->addWidget(m_elementList, 1);
    auto* grid = new QGridLayout;
    grid->addWidget(m_fontSizeLabel, 0, 0);
    auto* fontRow = new QHBoxLayout;
    fontRow->setSpacing(0);
    fontRow->addWidget(m_fontSize);
    fontRow->addWidget(m_fontSpin);
    grid->addLayout(fontRow, 0, 1);
    grid->addWidget(m_defSizeLabel, 1, 0);
    grid->addWidget(m_defSize, 1, 1);
    column->addLayout(grid);
    for (QWidget* control : std::initializer_list<QWidget*>{m_drawZones, m_zonesGray, m_drawBackground, m_backgroundGray,
                                                            m_drawLinks, drawAll, drawSelected, m_labelDisplay,
                                                            matrixCode, userCode, m_autoUpdateZones})
        column->addWidget(control);

    connect(m_drawZones, &QCheckBox::clicked, this, &CVisualizationPane::OnDrawZones);
    connect(m_autoUpdateZones, &QCheckBox::clicked, this, &CVisualizationPane::OnAutoUpdateZones);
    connect(m_drawBackground, &QCheckBox::clicked, this, &CVisualizationPane::OnDrawBackground);
    connect(m_backgroundGray, &QCheckBox::clicked, this, &CVisualizationPane::OnBackgroundGray);
    connect(m_zonesGray, &QCheckBox::clicked, this, &CVisualizationPane::OnZonesGray);
    connect(m_drawLinks, &QCheckBox::clicked, this, &CVisualizationPane::OnDrawLinks);
    connect(m_linkOption, &QButtonGroup::idClicked, this, &CVisualizationPane::OnLinkOption);
    connect(m_labelOption, &QButtonGroup::idClicked, this, &CVisualizationPane::OnLabelOption);
    connect(m_fontSize, &QLineEdit::textEdited, this, &CVisualizationPane::OnFontSizeChanged);
    connect(m_fontSize, &QLineEdit::editingFinished, this, &CVisualizationPane::UpdateCheckButtons);
    connect(m_fontSpin, &QSpinBox::valueChanged, this, [this](int size) {
        m_fontSize->setText(QString::number(size));
        OnFontSizeChanged(m_fontSize->text());
    });
    connect(m_defSize, &QLineEdit::textEdited, this, &CVisualizationPane::OnDefaultSizeChanged);
    connect(m_elementList, &QListWidget::itemChanged, this, &CVisualizationPane::OnVisibilityChanged);
    connect(m_elementList, &CustomUICtrls::CMultiLineCheckListBox::selChange, this,
            &CVisualizationPane::OnVisibilityChanged);

    UpdateCheckButtons();
    return true;
}

void CVisualizationPane::fillElementList()
{
    const QSignalBlocker quiet(m_elementList);
    m_elementList->ResetContent();
    const IAppInterface* app = IAppInterface::instance();
    if (!app)
        return;
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    // The types the document's visibility filter knows: every defined kind of the table.
    for (const auto& [type, item] : app->GetLayoutElementsMap()) {
        if (item.Tipo == UndefinedKind)
            continue;
        const int row = m_elementList->AddItem(item.Descripcion, services ? services->LayoutElementIdToImgIndex(type) : -1);
        m_elementList->item(row)->setData(Qt::UserRole, int(type));
    }
}

CMovrekDoc* CVisualizationPane::documentToChange()
{
    CMovrekDoc* document = m_findDocument ? m_findDocument() : nullptr;
    if (document && document->IsEditAllowed())
        return document;
    // A refused change shows the settings as they stay.
    UpdateCheckButtons();
    return nullptr;
}

void CVisualizationPane::enableControls(bool editable)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_elementList, m_fontSize, m_fontSpin, m_defSize,
                                                            m_drawZones, m_zonesGray, m_drawBackground,
                                                            m_backgroundGray, m_drawLinks, m_autoUpdateZones})
        control->setEnabled(editable);
    const bool linkOptions = editable && m_drawLinks->isChecked();
    for (QAbstractButton* option : m_linkOption->buttons())
        option->setEnabled(linkOptions);
}

void CVisualizationPane::UpdateCheckButtons()
{
    CMovrekDoc* document = m_findDocument ? m_findDocument() : nullptr;
    if (!document || !m_elementList)
        return;
    m_showing = true;
    setChecked(m_drawZones, document->GetDrawAccessPointsOnLayoutView());
    setChecked(m_autoUpdateZones, document->LayoutUpdateAccessPointElementOnMove());
    setChecked(m_drawBackground, document->LayoutGetDrawBkgndImg());
    setChecked(m_backgroundGray, document->LayoutGetDrawBkgndImgGrayScale());
    setChecked(m_zonesGray, document->LayoutGetDrawAPGrayScale());
    setChecked(m_drawLinks, document->LayoutDrawLinks());
    setChecked(m_linkOption->button(document->LayoutGetDrawLinkOpt() ? 1 : 0), true);
    setChecked(m_labelOption->button(CMovrekDoc::LayoutGetLabelDisplayOpt() ? 1 : 0), true);
    {
        const QSignalBlocker quietSpin(m_fontSpin);
        const int size = document->LayoutGetFontSize();
        m_fontSpin->setValue(size);
        m_fontSize->setText(QString::number(size));
    }
    m_defSize->SetValue(float(document->LayoutGetDefElementScaleSize()));
    {
        const QSignalBlocker quietList(m_elementList);
        const CVisFilter& filter = document->GetLayoutVisFilter();
        for (int row = 0; row < m_elementList->count(); ++row)
            m_elementList->SetCheck(row, filter.IsVisible(qint16(m_elementList->item(row)->data(Qt::UserRole).toInt())));
    }
    enableControls(document->IsEditAllowed());
    m_showing = false;
}

void CVisualizationPane::OnDrawZones()
{
    if (CMovrekDoc* document = documentToChange())
        document->EnableDrawAccessPointsOnLayoutView(m_drawZones->isChecked() ? 1 : 0);
}

void CVisualizationPane::OnAutoUpdateZones()
{
    if (CMovrekDoc* document = documentToChange())
        document->EnableLayoutAutoUpdateAccessPoints(m_autoUpdateZones->isChecked() ? 1 : 0);
}

void CVisualizationPane::OnDrawBackground()
{
    if (CMovrekDoc* document = documentToChange()) {
        document->LayoutEnableDrawBkgndImg(m_drawBackground->isChecked() ? 1 : 0);
        document->RedrawLayoutViews();
    }
}

void CVisualizationPane::OnBackgroundGray()
{
    if (CMovrekDoc* document = documentToChange()) {
        document->LayoutEnableDrawBkgndImgGrayScale(m_backgroundGray->isChecked() ? 1 : 0);
        document->RedrawLayoutViews();
    }
}

void CVisualizationPane::OnZonesGray()
{
    if (CMovrekDoc* document = documentToChange()) {
        document->LayoutEnableDrawAPGrayScale(m_zonesGray->isChecked() ? 1 : 0);
        document->RedrawLayoutViews();
    }
}

void CVisualizationPane::OnDrawLinks()
{
    CMovrekDoc* document = documentToChange();
    if (!document)
        return;
    document->LayoutEnableDrawLinks(m_drawLinks->isChecked() ? 1 : 0);
    enableControls(true);
    document->RedrawLayoutViews();
}

void CVisualizationPane::OnLinkOption(int option)
{
    if (CMovrekDoc* document = documentToChange()) {
        document->LayoutSetDrawLinkOpt(option);
        document->RedrawLayoutViews();
    }
}

void CVisualizationPane::OnLabelOption(int option)
{
    CMovrekDoc* document = m_findDocument ? m_findDocument() : nullptr;
    if (!document)
        return;
    const CWaitCursor wait;
    document->LayoutSetLabelDisplayOpt(option);
    document->RedrawLayoutViews();
}

void CVisualizationPane::OnFontSizeChanged(const QString& text)
{
    bool number = false;
    const int typed = text.toInt(&number);
    if (!number || m_showing)
        return;
    CMovrekDoc* document = documentToChange();
    if (!document)
        return;
    const int size = std::clamp(typed, MinFontSize, MaxFontSize);
    {
        const QSignalBlocker quietSpin(m_fontSpin);
        m_fontSpin->setValue(size);
    }
    if (size != document->LayoutGetFontSize() && document->LayoutChangeFontSize(size))
        document->RedrawLayoutViews();
}

void CVisualizationPane::OnDefaultSizeChanged()
{
    if (m_showing || m_defSize->IsValid() != 0)
        return;
    CMovrekDoc* document = documentToChange();
    if (!document)
        return;
    const double size = m_defSize->GetValue();
    if (size > 0.0)
        document->LayoutSetDefElementScaleSize(size);
}

void CVisualizationPane::OnVisibilityChanged()
{
    if (m_showing)
        return;
    CMovrekDoc* document = documentToChange();
    if (!document)
        return;
    const CWaitCursor wait;
    CVisFilter& filter = document->GetLayoutVisFilter();
    for (int row = 0; row < m_elementList->count(); ++row)
        filter.SetVisible(qint16(m_elementList->item(row)->data(Qt::UserRole).toInt()), m_elementList->GetCheck(row));
    filter.UpdateElements(&document->GetLayoutElementLst());
    document->RedrawLayoutViews();
}

} // namespace PropertyPanels

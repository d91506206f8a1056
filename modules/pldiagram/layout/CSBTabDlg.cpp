#include "modules/pldiagram/layout/CSBTabDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/CViewMessage.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "layout/drawing/CElementImage.h"
#include "layoutui/CLayoutBase.h"
#include "layoutui/ElementBlockList.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "modules/pldiagram/layout/CSBEditDlg.h"
#include "plcalc/Subsistema.h"
#include "plcalc/pages/CSBCCFDlg.h"
#include "plcalc/pages/CSBCategoryDlg.h"
#include "plcalc/pages/CSBDCAvgDlg.h"
#include "plcalc/pages/CSBMTTfdDlg.h"

#include <QBitmap>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vector>

using namespace PerformanceLevelCalculation;

namespace {
namespace SBTabDlgLocal {

using PLDiagram::PlUi;
using PLDiagram::MovrekUi;

// The element picture keeps this margin (layout units) around the element's box.
constexpr int PictureMarginX = 10;
constexpr int PictureMarginY = 25;
// The log's images: the program's stop sign, the module's warning and information signs.
constexpr int StopImage = 25;
constexpr int WarningImage = 164;
constexpr int InfoImage = 1040;
constexpr int LogIconSide = 16;

QPushButton* makeButton(QWidget* parent, int id, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::number(id));
    return button;
}

QIcon logIcon(int type)
{
    QPixmap picture;
    if (type == 0) {
        if (const CMovrekAppServices* services = PLDiagram::Services())
            picture = QPixmap::fromImage(services->GetHBITMAPFromResourceId(StopImage));
        // Black is the see-through colour of the program's stop sign.
        if (!picture.isNull())
            picture.setMask(picture.createMaskFromColor(Qt::black));
    } else {
        picture = PLDiagram::Bitmap(type == 1 ? WarningImage : InfoImage);
    }
    return picture.isNull() ? QIcon() : QIcon(picture.scaled(LogIconSide, LogIconSide, Qt::KeepAspectRatio));
}

// The host's page opened as a child of the host, without an OK of its own.
template <class Page> Page* hostedPage(Page* page, QWidget* host)
{
    page->EnableOkButton(0);
    page->Create(host);
    return page;
}

} // namespace SBTabDlgLocal
} // namespace

namespace SBTabs = SBTabDlgLocal;

CSBTabDlg::CSBTabDlg(QWidget* parent) : QDialog(parent)
{
    buildControls();
}

CSBTabDlg::~CSBTabDlg() = default;

void CSBTabDlg::buildControls()
{
    setWindowTitle(QStringLiteral("Enter component data manually:"));
    m_picture = new CustomUICtrls::CStaticPicture(this);
    m_picture->setObjectName(QStringLiteral("3012"));
    m_picture->setMinimumSize(120, 120);
    m_picture->SetAlignment(CustomUICtrls::CStaticPicture::FitKeepingAspect);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QString::number(IDD));
    m_tabs->setTabPosition(QTabWidget::North);
    m_log = new QTreeWidget(this);
    m_log->setObjectName(QStringLiteral("1036"));
    m_ok = SBTabs::makeButton(this, ResultOK, QStringLiteral("Ok"));
    m_ok->setDefault(true);
    m_cancel = SBTabs::makeButton(this, ResultCancel, QStringLiteral("Cancel"));
    m_back = SBTabs::makeButton(this, 3016, QStringLiteral("Prev"));

    auto* top = new QHBoxLayout;
    top->addWidget(m_picture, 0, Qt::AlignTop);
    top->addWidget(m_tabs, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {m_back, m_ok, m_cancel})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(m_log);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, [this] { closeWith(ResultOK); });
    connect(m_back, &QPushButton::clicked, this, [this] { closeWith(ResultBack); });
    connect(m_cancel, &QPushButton::clicked, this, &CSBTabDlg::reject);
}

QWidget* CSBTabDlg::GetPage(Tab tab) const
{
    return tab >= 0 && tab < TabCount ? m_pages[tab] : nullptr;
}

bool CSBTabDlg::IsTabShown(Tab tab) const
{
    QWidget* page = GetPage(tab);
    const int index = page ? m_tabs->indexOf(page) : -1;
    return index >= 0 && m_tabs->isTabVisible(index);
}

void CSBTabDlg::showEvent(QShowEvent* event)
{
    openDialog();
    QDialog::showEvent(event);
}

void CSBTabDlg::openDialog()
{
    if (m_opened)
        return;
    m_opened = true;
    showElementPicture();
    setTexts();
    setUpLog();
    if (!m_subsystem) {
        addLogRow(0, QStringLiteral("WARNING: No SB"));
        m_ok->setEnabled(false);
        return;
    }
    m_subsystem->SetPLFrom(m_directPL ? PLDirect : PLFromCategory);
    // An element with a picture of its own lends it to a subsystem that has none.
    const auto* image = dynamic_cast<const LayoutMatrixSpace::CElementImage*>(m_element);
    if (image && !m_subsystem->HasPicture() && image->GetImage() && !image->IsBitmapGeneric())
        m_subsystem->SetPictureFromHBitmap(image->GetImage());
    preparePages();
    m_tabs->setCurrentIndex(InformationTab);
    m_computedWanted = !m_directPL;
    showComputedTabs(m_computedWanted);
    refreshLog();
    m_initialised = true;
}

void CSBTabDlg::showElementPicture()
{
    CPLDiagramLayout* view = PLDiagram::LayoutView();
    if (!view || !m_element) {
        m_picture->RemovePicture();
        return;
    }
    if (!m_element->GetContainer()) {
        const LayoutMatrixSpace::CLayoutObjectList elements{m_element};
        QRect box;
        LayoutMatrixUI::CLayoutBase::GetElementsBoundBox(&elements, box);
        box.adjust(-SBTabs::PictureMarginX, -SBTabs::PictureMarginY, SBTabs::PictureMarginX, SBTabs::PictureMarginY);
        const QImage drawing = LayoutMatrixUI::ElementBlockList::PreviewImage(*view, QSize(0, 0), box, elements, 0);
        CPicture picture;
        if (drawing.isNull() || !picture.CreateFromTrueColorBitmap(drawing) || !m_picture->SetPicture(&picture))
            m_picture->RemovePicture();
        return;
    }
    QImage inContainer;
    if (const auto* image = dynamic_cast<const LayoutMatrixSpace::CElementImage*>(m_element); image && image->GetImage())
        inContainer = *image->GetImage();
    else if (CMovrekAppServices* services = PLDiagram::Services())
        inContainer = services->LookupFirstIdMap(uint16_t(m_element->GetType()));
    CPicture picture(inContainer);
    if (inContainer.isNull() || !m_picture->SetPicture(&picture))
        m_picture->RemovePicture();
}

void CSBTabDlg::setTexts()
{
    setWindowTitle(PLDiagram::Text(SBTabs::PlUi, QStringLiteral("DLG_ENTERCOMPDATAMANUAL"), windowTitle()));
    const struct
    {
        QPushButton* button;
        const char* key;
        int image;
    } buttons[] = {{m_ok, "OK_BUTTON", 228}, {m_cancel, "CANCEL_BUTTON", 229}, {m_back, "PREV_BUTTON", 231}};
    // Translated buttons carry the module's pictures; the template's captions stay plain.
    for (const auto& entry : buttons) {
        QString text = entry.button->text();
        if (!PLDiagram::LookupText(SBTabs::MovrekUi, QString::fromLatin1(entry.key), text))
            continue;
        entry.button->setText(text);
        entry.button->setIcon(PLDiagram::Icon(entry.image));
    }
}

void CSBTabDlg::setUpLog()
{
    m_log->setColumnCount(2);
    m_log->setHeaderLabels({QStringLiteral("!"), PLDiagram::Text(SBTabs::PlUi, QStringLiteral("TXT_DESC"), QStringLiteral("Description"))});
    m_log->setColumnWidth(0, 100);
    m_log->setColumnWidth(1, 500);
    m_log->setRootIsDecorated(false);
    m_log->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_log->setIconSize(QSize(SBTabs::LogIconSide, SBTabs::LogIconSide));
    m_log->setStyleSheet(QStringLiteral("QTreeView::item { border: 1px solid palette(mid); }"));
}

void CSBTabDlg::addPage(Tab tab, QWidget* page, const char* key, const char* caption)
{
    m_pages[tab] = page;
    m_tabs->addTab(page, PLDiagram::Text(SBTabs::PlUi, QString::fromLatin1(key), QString::fromLatin1(caption)));
}

void CSBTabDlg::preparePages()
{
    PLSubsystemInterface& subsystem = *m_subsystem;
    PLCommonSubsystemData* data = subsystem.GetSubsystemData();
    const long layoutId = m_subsystem->GetLayoutId();
    m_info = new CSBEditDlg(this);
    m_info->SetLayoutId(layoutId);
    m_info->SetCommonData(data);
    m_info->SetDocument(m_document);
    if (m_document && layoutId >= 1)
        m_info->SetLinkedElementImage(
            dynamic_cast<const LayoutMatrixSpace::CElementImage*>(m_document->LayoutFindElementById(layoutId)));
    m_info->SetPicture(m_subsystem->GetPicture());
    m_info->Create(this);
    addPage(InformationTab, m_info, "IDC_PL_SUBSYSTEMDOCTAB", "Information");

    // Each page is a child of this dialog before it joins the tabs, so its messages reach here.
    addPage(CategoryTab, SBTabs::hostedPage(new CSBCategoryDlg(data, this), this), "IDC_PL_SUBSYSTEMCATTAB",
            "Category");
    if (m_directPL)
        return;
    addPage(MTTFdTab, SBTabs::hostedPage(new CSBMTTfdDlg(&subsystem, this, 0), this), "IDC_PL_SUBSYSTEMMMTFD",
            "MTTFd");
    addPage(DCAvgTab, SBTabs::hostedPage(new CSBDCAvgDlg(&subsystem, this), this), "IDC_PL_SUBSYSTEMDCAVG", "DCAvg");
    addPage(CCFTab, SBTabs::hostedPage(new CSBCCFDlg(data, this), this), "IDC_PL_SUBSYSTEMCCF", "CCFG");
}

void CSBTabDlg::showComputedTabs(bool wanted)
{
    const PLCommonSubsystemData& data = *static_cast<PLSubsystemInterface&>(*m_subsystem).GetSubsystemData();
    const auto show = [this](Tab tab, bool visible) {
        if (m_pages[tab])
            m_tabs->setTabVisible(m_tabs->indexOf(m_pages[tab]), visible);
    };
    switch (data.GetCategory()) {
    case CategoryB:
    case Category1:
        show(MTTFdTab, wanted && !data.IsPLDirect());
        show(DCAvgTab, false);
        show(CCFTab, false);
        break;
    case Category2:
    case Category3:
    case Category4: {
        // The MTTFd page is where the MTTFd is taken from the channels or entered, so it stays
        // reachable; with the MTTFd from the channels, the subsystem's own DCavg and CCF do not apply.
        show(MTTFdTab, wanted && !data.IsPLDirect());
        const bool own = wanted && data.GetMTTFdFrom() != MTTFdFromChannels;
        for (Tab tab : {DCAvgTab, CCFTab})
            show(tab, own);
        break;
    }
    default:
        break;
    }
}

void CSBTabDlg::addLogRow(int type, const QString& message)
{
    static const char* const keys[] = {"IDC_LOGSTOP", "IDC_LOGWARNING", "IDC_LOGINFO"};
    auto* row = new QTreeWidgetItem(m_log);
    if (type >= 0 && type <= 2) {
        row->setIcon(0, SBTabs::logIcon(type));
        row->setText(0, PLDiagram::Text(SBTabs::PlUi, QString::fromLatin1(keys[type]), QString()));
    }
    row->setText(1, message);
}

void CSBTabDlg::refreshLog()
{
    m_log->clear();
    PLSubsystemInterface& subsystem = *m_subsystem;
    PLCommonSubsystemData& data = *subsystem.GetSubsystemData();
    std::vector<SBError> findings;
    const bool passed = subsystem.Verify(data, VerifyChannels, findings, 0) != 0;
    for (const SBError& finding : findings)
        addLogRow(finding.level, finding.text);
    if (data.GetRequiredChannels() != m_indicatedSignals)
        addLogRow(1, PLDiagram::Text(SBTabs::PlUi, QStringLiteral("LOG_SIGNALNERROR"),
                                     QStringLiteral("The indicated number of signals does not match the signals "
                                                    "required for the specified category")));
    // The information page greys PL and PFHd for a computed PL: the log says why and where a
    // data sheet's figures are entered instead.
    if (!data.IsPLDirect())
        addLogRow(2, PLDiagram::Text(SBTabs::PlUi, QStringLiteral("LOG_PLCOMPUTED"),
                                     QStringLiteral("PL and PFHd are greyed: the PL of an electromechanic or mixed "
                                                    "component is computed from its category, MTTFd, DCavg and CCF. "
                                                    "The PL and PFHd of a data sheet (a safety relay, a safety PLC) "
                                                    "are entered for an \"Electronic component\", the type of "
                                                    "component chosen before this step.")));
    m_log->resizeColumnToContents(1);
    m_ok->setEnabled(data.IsCorrect() && passed);
}

bool CSBTabDlg::event(QEvent* event)
{
    const int type = int(event->type());
    if (type != SubsystemChanged && type != ComputedPagesWanted)
        return QDialog::event(event);
    // The pages speak while they are made; the dialog listens once it is open.
    if (m_initialised) {
        if (type == ComputedPagesWanted)
            m_computedWanted = static_cast<CViewMessage*>(event)->wParamNumber() != 0;
        else
            refreshLog();
        // A change of the MTTFd source on its page shows or hides the pages that follow it.
        showComputedTabs(m_computedWanted);
    }
    return true;
}

void CSBTabDlg::closeWith(int result)
{
    if (m_info) {
        if (!m_info->CheckPFhEntry())
            return;
        if (const CPicture* picture = m_info->GetPicture())
            m_subsystem->SetPicture(picture);
        else
            m_subsystem->DeletePicture();
    }
    done(result);
}

void CSBTabDlg::reject()
{
    done(ResultCancel);
}

#include "riskui/measures/CMCTreePane.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "controls/grid/CTableCtrlFindReplaceDialog.h"
#include "document/CMovrekDoc.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/ModeData.h"
#include "riskui/CTreeFilterDlg.h"
#include "riskui/DialogControls.h"
#include "riskui/measures/MCTree.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>

using namespace RisksAssessmentSpace;
using CustomUICtrls::CTableCtrlFindReplaceDialog;

namespace RiskAssessmentUI {

namespace {

constexpr int FilterButtonBitmap = 304;
constexpr int FindButtonBitmap = 333;
constexpr int ControlsHeight = 25;
// The right edge of the find button, the last of the controls above the tree.
constexpr int ControlsWidth = 601;
// Tree rows the pane asks room for when it is shown, and those it keeps at the least.
constexpr int ShownTreeRows = 10;
constexpr int MinimumTreeRows = 4;

QComboBox* dropDownList(QWidget* parent, int id)
{
    auto* combo = WithControlId(new QComboBox(parent), id);
    combo->setEditable(false);
    combo->setFont(parent->font());
    return combo;
}

CustomUICtrls::CMFCButtonEx* imageButton(QWidget* parent, int id, int bitmap)
{
    auto* button = WithControlId(new CustomUICtrls::CMFCButtonEx(parent), id);
    button->SetImage(bitmap);
    return button;
}

// The wait cursor and a tree that does not repaint while it is rebuilt.
class TreeRebuild
{
public:
    explicit TreeRebuild(QWidget& tree) : m_tree(tree)
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_tree.setUpdatesEnabled(false);
    }
    ~TreeRebuild()
    {
        m_tree.setUpdatesEnabled(true);
        QGuiApplication::restoreOverrideCursor();
    }
    TreeRebuild(const TreeRebuild&) = delete;
    TreeRebuild& operator=(const TreeRebuild&) = delete;

private:
    QWidget& m_tree;
};

} // namespace

CMCTreePane::CMCTreePane(QWidget* parent)
    : QWidget(parent)
    , m_noMatchesText(IAppInterface::TextOf(MovrekUi, QStringLiteral("MSG_NOMOREMATCHES"),
                                            QStringLiteral("No more matches were found.")))
    , m_filterButton(imageButton(this, IDC_FILTER, FilterButtonBitmap))
    , m_findButton(imageButton(this, IDC_FIND, FindButtonBitmap))
    , m_label(WithControlId(new QLabel(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_FILTERBY"),
                                                             QStringLiteral("Filter by mode:")),
                                       this),
                            IDC_LABEL))
    , m_viewAllText(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_FILTERVIEWALL"), QStringLiteral("<View All>")))
    , m_hideAllText(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_FILTERHIDEALL"), QStringLiteral("<Hide All>")))
    , m_tree(WithControlId(new MCTree(this), IDC_TREE))
    , m_modes(dropDownList(this, IDC_MODES))
    , m_accessPoints(dropDownList(this, IDC_ACCESSPOINTS))
{
    setObjectName(QString::number(IDD));
    setAutoFillBackground(true);
    m_label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_tree->setFrameShape(QFrame::StyledPanel);
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_tree->GetDisplayOptions().assign(MCTree::DisplayOptionCount, 1);
    connect(m_accessPoints, &QComboBox::activated, this, &CMCTreePane::OnCbnSelchangeCbZone);
    connect(m_modes, &QComboBox::activated, this, &CMCTreePane::OnCbnSelchangeCbmodes);
    connect(m_filterButton, &QPushButton::clicked, this, &CMCTreePane::OnBnClickedFilter);
    connect(m_findButton, &QPushButton::clicked, this, &CMCTreePane::OnBnClickedFind);
    connect(m_tree, &MCTree::fullUpdateRequested, this, &CMCTreePane::CallParentPaneFullUpdate);
    UpdateZoneList();
    UpdateModeList();
}

CMCTreePane::~CMCTreePane()
{
    if (m_findDialog)
        m_findDialog->SetRequestHandler({});
}

void CMCTreePane::SetDocument(CMovrekDoc* document)
{
    m_document = document;
    m_tree->SetDocument(document);
    UpdateZoneList();
    UpdateModeList();
}

// The controls are placed by hand, so the pane has no layout to ask for room: without these
// hints its dock shows only its title.
QSize CMCTreePane::sizeHint() const
{
    return {ControlsWidth, ControlsHeight + treeHeightForRows(ShownTreeRows)};
}

QSize CMCTreePane::minimumSizeHint() const
{
    return {0, ControlsHeight + treeHeightForRows(MinimumTreeRows)};
}

int CMCTreePane::treeHeightForRows(int rows) const
{
    const int row = std::max(m_tree->iconSize().height(), m_tree->fontMetrics().height()) + 4;
    return rows * row + 2 * m_tree->frameWidth();
}

void CMCTreePane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_label->setGeometry(1, 2, 121, 20);
    m_accessPoints->setGeometry(125, 1, 250, 20);
    m_modes->setGeometry(381, 1, 175, 20);
    m_filterButton->setGeometry(557, 2, 22, 22);
    m_findButton->setGeometry(579, 2, 22, 22);
    m_tree->setGeometry(0, ControlsHeight, width(), height() - ControlsHeight);
}

// ---------------------------------------------------------------- building

void CMCTreePane::PopulateTree()
{
    const int modeChoice = m_modes->currentIndex();
    {
        const TreeRebuild rebuild(*m_tree);
        m_tree->clearSelection();
        m_tree->DeleteAllItems();
        QList<QTreeWidgetItem*> roots;
        for (int i = 0; m_document && i < m_document->GetAccessPointsArray().GetSize(); ++i) {
            CRiskZone* point = m_document->GetAccessPointsArray().GetAt(i);
            if (!point || (m_accessPointFilter != -1 && point->GetID() != m_accessPointFilter))
                continue;
            QTreeWidgetItem* item = m_tree->NewAccessPointItem(point);
            if (modeChoice != HideAllModes)
                for (const auto& mode : point->GetModesLst())
                    if (modeChoice < 2 || mode->GetDescription() == m_modeFilter)
                        m_tree->AddMode(item, mode.get());
            m_tree->AddSafetyFunctions(point, item);
            roots << item;
        }
        m_tree->AddTopLevelItems(roots);
    }
    UpdateButtons();
}

void CMCTreePane::ClearTree()
{
    m_tree->clearSelection();
    m_tree->DeleteAllItems();
    UpdateButtons();
}

bool CMCTreePane::IsEmpty() const
{
    return m_tree->topLevelItemCount() == 0;
}

// ---------------------------------------------------------------- filters

void CMCTreePane::UpdateZoneList()
{
    m_accessPointIds.clear();
    for (int i = 0; m_document && i < m_document->GetAccessPointsArray().GetSize(); ++i)
        if (const CRiskZone* point = m_document->GetAccessPointsArray().GetAt(i))
            m_accessPointIds.insert(point->GetID());
    FillAccessPointList();
    UpdateButtons();
}

void CMCTreePane::UpdateModeList()
{
    m_modeNames.clear();
    for (int i = 0; m_document && i < m_document->GetAccessPointsArray().GetSize(); ++i)
        if (const CRiskZone* point = m_document->GetAccessPointsArray().GetAt(i))
            for (const auto& mode : point->GetModesLst())
                m_modeNames.insert(mode->GetDescription());
    FillModeList();
}

void CMCTreePane::FillAccessPointList()
{
    const QSignalBlocker quiet(m_accessPoints);
    m_accessPoints->clear();
    m_accessPoints->addItem(m_viewAllText, -1);
    for (const int id : m_accessPointIds) {
        QString name;
        if (m_document && m_document->GetAccessPointName(id, name))
            m_accessPoints->addItem(QStringLiteral("%1 - %2").arg(id, 2, 10, QLatin1Char('0')).arg(name), id);
    }
    m_accessPoints->setCurrentIndex(-1);
    m_accessPointFilter = -1;
    // A refilled list offers other entries: choosing the first again must apply it.
    m_lastAccessPointIndex = -1;
}

void CMCTreePane::FillModeList()
{
    const QSignalBlocker quiet(m_modes);
    m_modes->clear();
    m_modes->addItem(m_viewAllText);
    m_modes->addItem(m_hideAllText);
    for (const QString& name : m_modeNames)
        m_modes->addItem(name);
    m_modes->setCurrentIndex(-1);
    m_lastModeIndex = -1;
}

void CMCTreePane::OnCbnSelchangeCbZone()
{
    const int choice = m_accessPoints->currentIndex();
    if (choice < 0 || choice == m_lastAccessPointIndex)
        return;
    m_accessPointFilter = choice == 0 ? -1 : m_accessPoints->itemData(choice).toInt();
    PopulateTree();
    m_lastAccessPointIndex = choice;
}

void CMCTreePane::OnCbnSelchangeCbmodes()
{
    const int choice = m_modes->currentIndex();
    if (choice < 0 || choice == m_lastModeIndex)
        return;
    m_modeFilter = choice == ViewAllModes || choice == HideAllModes ? QString() : m_modes->itemText(choice);
    PopulateTree();
    m_lastModeIndex = choice;
}

void CMCTreePane::OnBnClickedFilter()
{
    CTreeFilterDlg dialog(this);
    dialog.m_options = &m_tree->GetDisplayOptions();
    if (dialog.DoModal() == MsgBox::IDOK)
        PopulateTree();
}

void CMCTreePane::UpdateButtons()
{
    const bool hasAccessPoints = m_document && m_document->GetAccessPointCount() > 0;
    m_filterButton->setEnabled(hasAccessPoints);
    m_modes->setEnabled(hasAccessPoints);
    m_findButton->setEnabled(m_tree->topLevelItemCount() > 0);
}

// ---------------------------------------------------------------- find

void CMCTreePane::OnBnClickedFind()
{
    if (m_findDialog)
        return;
    auto* dialog = new CTableCtrlFindReplaceDialog(this);
    dialog->SetRequestHandler([this](CTableCtrlFindReplaceDialog& request) { OnFindDialogMessage(request); });
    m_findDialog = dialog;
    dialog->Create(true, m_findText, QString(), CTableCtrlFindReplaceDialog::FR_DOWN, this);
}

void CMCTreePane::OnFindDialogMessage(CTableCtrlFindReplaceDialog& dialog)
{
    if (dialog.IsTerminating()) {
        m_findDialog = nullptr;
        return;
    }
    if (!dialog.FindNext())
        return;
    m_findText = dialog.GetFindString();
    if (!m_tree->FindOnTree(m_findText, dialog.MatchCase(), dialog.MatchWholeWord(), dialog.SearchDown()))
        if (IAppInterface* app = IAppInterface::instance())
            app->DoMessageBox(m_noMatchesText, MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
}

// ---------------------------------------------------------------- single changes

QTreeWidgetItem* CMCTreePane::AddAccessPoint(CRiskZone* point)
{
    QTreeWidgetItem* item = m_tree->AddAccessPoint(point);
    UpdateButtons();
    return item;
}

QTreeWidgetItem* CMCTreePane::AddMode(QTreeWidgetItem* accessPointItem, const ModeData* mode)
{
    return m_tree->AddMode(accessPointItem, mode);
}

QTreeWidgetItem* CMCTreePane::AddSF(QTreeWidgetItem* parent, PerformanceLevelCalculation::FuncData* function)
{
    return m_tree->AddSF(parent, function);
}

QTreeWidgetItem* CMCTreePane::AddSF(QTreeWidgetItem* parent, PerformanceLevelCalculation::FuncDataPLGfx* function,
                                    long id)
{
    return m_tree->AddSF(parent, function, id);
}

QTreeWidgetItem* CMCTreePane::FindAccessPoint(const CRiskZone* point) const
{
    return m_tree->FindAccessPoint(point);
}

QTreeWidgetItem* CMCTreePane::FindMode(const ModeData* mode) const
{
    return m_tree->FindMode(mode);
}

QTreeWidgetItem* CMCTreePane::FindRisk(const ModeData* mode, const RiskData* hazard) const
{
    return m_tree->FindRisk(mode, hazard);
}

void CMCTreePane::SelectNode(QTreeWidgetItem* item)
{
    if (!item || item->isSelected())
        return;
    m_tree->setCurrentItem(item);
    item->setExpanded(true);
    m_tree->scrollToItem(item);
}

bool CMCTreePane::UpdateAccessPoint(const CRiskZone* point)
{
    return m_tree->UpdateAccessPoint(point);
}

bool CMCTreePane::UpdateRisk(const ModeData* mode, const RiskData* hazard)
{
    return m_tree->UpdateRisk(mode, hazard);
}

bool CMCTreePane::DeleteAccessPoint(const CRiskZone* point)
{
    const bool deleted = m_tree->DeleteAccessPoint(point);
    UpdateButtons();
    return deleted;
}

bool CMCTreePane::DeleteMode(const ModeData* mode)
{
    return m_tree->DeleteMode(mode);
}

bool CMCTreePane::DeleteSF(const void* function)
{
    return m_tree->DeleteSF(function);
}

bool CMCTreePane::DeleteSFById(long id)
{
    return m_tree->DeleteSFById(id);
}

void CMCTreePane::CallParentPaneFullUpdate(const ModeData* mode, const RiskData* hazard, const MCData* measure)
{
    PopulateTree();
    if (mode && hazard && measure)
        SelectNode(m_tree->FindMC(mode, hazard, measure));
}

} // namespace RiskAssessmentUI

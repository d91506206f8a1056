#include "modules/plcalcmodule/CChannelDlg.h"

#include "controls/CMFCButtonEx.h"
#include "modules/plcalcmodule/CPLChildList.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "plcalc/SCanal.h"
#include "plcalc/Subsistema.h"
#include "riskui/DialogControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTreeWidgetItem>

#include <algorithm>

using PerformanceLevelCalculation::Bloque;
using PerformanceLevelCalculation::SCanal;
using PerformanceLevelCalculation::Subsistema;
using RiskAssessmentUI::WithControlId;

CChannelDlg::CChannelDlg(QWidget* parent) : CPLTreePage(TemplateId, parent)
{
    m_blocks = new CPLChildList(BlocksGroupId, this);
    m_blocks->setTitle(QStringLiteral("Blocks"));
    m_mttfd = WithControlId(new QLineEdit(this), MTTFdId);
    m_mttfd->setReadOnly(true);
    m_level = WithControlId(new QLineEdit(this), LevelId);
    m_level->setReadOnly(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_blocks, 0, 0, 1, 4);
    grid->addWidget(WithControlId(new QLabel(QStringLiteral("MTTFd of the channel:"), this), MTTFdLabelId), 1, 0);
    grid->addWidget(m_mttfd, 1, 1);
    grid->addWidget(WithControlId(new QLabel(QStringLiteral("MTTFd level:"), this), LevelLabelId), 1, 2);
    grid->addWidget(m_level, 1, 3);
    grid->setRowStretch(0, 1);

    setLabels({{CPLChildList::AddId, "IDC_BTADD"},
               {CPLChildList::DeleteId, "IDC_BTDEL"},
               {CPLChildList::EditId, "IDC_BTEDIT"},
               {BlocksGroupId, "IDC_PL_BLOCKSTXT"},
               {MTTFdLabelId, "IDC_STATICMTTFCH"},
               {LevelLabelId, "IDC_STATICMTTFDLVL"}});
    SetToolTips();
    connect(m_blocks, &CPLChildList::AddClicked, this, &CChannelDlg::onAdd);
    connect(m_blocks, &CPLChildList::DeleteClicked, this, &CChannelDlg::onDelete);

    showChannel();
    m_blocks->AddButton()->setEnabled(editAllowed());
    lockIfReadOnly();
}

bool CChannelDlg::showsOnly(const QWidget* control) const
{
    // Opening a block changes nothing.
    return control == m_blocks->EditButton() || control == m_blocks->List();
}

void CChannelDlg::showChannel()
{
    CPSMRSTreeForm* tree = form();
    SCanal* channel = tree ? tree->GetSelectedChannel() : nullptr;
    Subsistema* subsystem = tree ? tree->GetParentSubsystem() : nullptr;
    if (channel && subsystem) {
        if (!channel->IsFaultExclusion(0)) {
            const int category = subsystem->GetCategory();
            channel->ComputeMTTFd(category, 0);
            double mttfd = std::min(channel->GetMTTFd(),
                                    category == PerformanceLevelCalculation::Category4 ? MaxMTTFdCategory4 : MaxMTTFd);
            // A test channel counts for at most twice the MTTFd of the subsystem's test channel,
            // which is itself: the limit only bites on a negative value.
            if (channel->IsTestCh())
                mttfd = std::min(mttfd, 2.0 * subsystem->GetTestChannel()->GetMTTFd());
            m_mttfd->setText(QString::asprintf("%.2f", mttfd));
            m_level->setText(tree->GetMTTFdLevelText(mttfd));
        } else {
            m_mttfd->setText(QStringLiteral("FE"));
            m_level->setText(QStringLiteral("-"));
        }
        tree->VerifyChannel(channel);
    }
    fillBlocks();
}

void CChannelDlg::fillBlocks()
{
    CPSMRSTreeForm* tree = form();
    QTreeWidgetItem* channelItem = tree ? tree->SelectedItem() : nullptr;
    const PLTreeNodeData* record = tree ? tree->FindNodeData(channelItem) : nullptr;
    if (!record || (record->kind != PLTreeNodeData::NODE_CHANNEL && record->kind != PLTreeNodeData::NODE_TESTCHANNEL))
        return;
    m_blocks->ClearRows();
    for (int i = 0; i < channelItem->childCount(); ++i) {
        QTreeWidgetItem* blockItem = channelItem->child(i);
        const PLTreeNodeData* blockRecord = tree->FindNodeData(blockItem);
        if (!blockRecord || blockRecord->kind != PLTreeNodeData::NODE_BLOCK)
            break;
        const Bloque* block = tree->NodeObjects(blockItem).block;
        if (!block)
            break;
        QString dc = tree->GetNotRelevantText();
        QString mttfd = QStringLiteral("FE");
        if (!block->PLMTTFdData::IsFaultExclusion()) {
            // The blocks of the test channel have no DC of their own.
            if (blockRecord->channelIndex != PLTreeNodeData::TestChannel)
                dc = QString::asprintf("%f", block->GetdDC());
            mttfd = QString::asprintf("%f", block->GetMTTFd());
        }
        m_blocks->AddRow(block->GetName(), dc, mttfd, blockItem);
    }
    m_blocks->FinishFill(editAllowed());
}

void CChannelDlg::onAdd()
{
    CPSMRSTreeForm* tree = form();
    SCanal* channel = tree ? tree->GetSelectedChannel() : nullptr;
    if (!canWrite() || !channel)
        return;
    tree->AddBlock(channel);
    fillBlocks();
}

void CChannelDlg::onDelete()
{
    CPSMRSTreeForm* tree = form();
    if (!canWrite() || !tree)
        return;
    SCanal* channel = tree->GetSelectedChannel();
    const bool removed = m_blocks->DeleteSelected(
        [tree, channel](QTreeWidgetItem* item) { return channel && tree->DeleteBlock(channel, item); },
        QStringLiteral("ERROR_NOBLOCK_ERASED"));
    if (removed)
        fillBlocks();
}

#include "modules/plcalcmodule/CPSMRSTreeForm.h"

#include "controls/CTreeCtrlX.h"
#include "modules/plcalcmodule/CLogView.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "modules/plcalcmodule/PLPageFields.h"
#include "plcalc/BElement.h"
#include "plcalc/Bloque.h"
#include "plcalc/FuncData.h"
#include "plcalc/FunctionCheck.h"
#include "plcalc/SCanal.h"
#include "plcalc/Subsistema.h"
#include "serialization/SafeFormat.h"

#include <QTreeWidgetItem>

#include <algorithm>

using namespace PerformanceLevelCalculation;

namespace {

const QColor CheckedColor(0, 0, 0);
const QColor FaultColor(255, 0, 0);

// ISO 13849-1 limits the checks hold blocks and elements against, in years.
constexpr double MinimumMissionTime = PLCommonSubsystemData::DefaultMissionTime;
constexpr double MinimumT10d = 20.0;

// Holds the log's redrawing while a check adds the entries of its own level; the entries of
// the children come after the redraw resumed.
class LogRedrawPause
{
public:
    LogRedrawPause() : m_log(PLTree::GetLogView()), m_wasEnabled(m_log && m_log->updatesEnabled())
    {
        if (m_log)
            m_log->setUpdatesEnabled(false);
    }
    ~LogRedrawPause() { resume(); }
    LogRedrawPause(const LogRedrawPause&) = delete;
    LogRedrawPause& operator=(const LogRedrawPause&) = delete;

    void resume()
    {
        if (m_log && !m_log->updatesEnabled())
            m_log->setUpdatesEnabled(m_wasEnabled);
    }

private:
    CLogView* m_log;
    bool m_wasEnabled;
};

void addEntry(int kind, const QTreeWidgetItem* item, int field, int page, const QString& text)
{
    CLogView* log = PLTree::GetLogView();
    if (!log)
        return;
    switch (kind) {
    case CLogView::Stop: log->AddStopMsg(item, field, page, text); break;
    case CLogView::Warning: log->AddWarningMsg(item, field, page, text); break;
    default: log->AddInfoMsg(item, field, page, text); break;
    }
}

// The check's item: the given one, or, for a check started from the user interface, the
// selected one on an emptied log.
QTreeWidgetItem* checkedItem(const CPSMRSTreeForm& form, QTreeWidgetItem* item)
{
    if (item)
        return item;
    if (CLogView* log = PLTree::GetLogView())
        log->ClearLog();
    return form.SelectedItem();
}

// The first steps of a check of its own level: the item, black until the check finds a fault.
// An item no check ever marked keeps the tree's own text colour: a whole tree is checked on
// every build, and a colour entry for each of its items would cost more than the build itself.
QTreeWidgetItem* beginCheck(CPSMRSTreeForm& form, QTreeWidgetItem* item)
{
    item = checkedItem(form, item);
    if (form.GetTree()->FindItemColor(item))
        form.GetTree()->SetItemColor(item, CheckedColor);
    return item;
}

// Calls visit with each child item whose record is of one of the kinds, and the objects the
// record names.
template <class Visit>
void forEachChild(const CPSMRSTreeForm& form, const QTreeWidgetItem* item, std::initializer_list<int> kinds,
                  Visit visit)
{
    if (!item)
        return;
    for (int child = 0; child < item->childCount(); ++child) {
        QTreeWidgetItem* childItem = item->child(child);
        const PLTreeNodeData* record = form.FindNodeData(childItem);
        if (record && std::find(kinds.begin(), kinds.end(), record->kind) != kinds.end())
            visit(childItem, form.NodeObjects(childItem));
    }
}

QString itemText(const QTreeWidgetItem* item)
{
    return item ? item->text(0) : QString();
}

} // namespace

void CPSMRSTreeForm::markFaulty(QTreeWidgetItem* item)
{
    m_tree->SetItemColor(item, FaultColor);
}

QString CPSMRSTreeForm::warning(int number, std::initializer_list<QVariant> arguments) const
{
    return SafeFormat(WarningText(number), arguments);
}

bool CPSMRSTreeForm::lookUpWarning(const QString& key, std::initializer_list<QVariant> arguments, QString& text) const
{
    QString format;
    if (!PLTree::GetModuleText(PLTree::PlUi, key, format))
        return false;
    text = SafeFormat(format, arguments);
    return true;
}

void CPSMRSTreeForm::VerifySF(FuncData* sf, QTreeWidgetItem* item)
{
    if (!sf)
        return;
    item = beginCheck(*this, item);
    LogRedrawPause pause;
    // The stop says what the panel shows when it shows this function; another function's PL is
    // decided as the panel would decide it.
    const bool insufficient =
        m_panelSF == sf ? ShowsErrorColor(SFPL)
                        : FunctionCheck::IsInsufficient(FunctionCheck::ComputePL(*sf), sf->GetPLr(),
                                                      requiredLevelsAreSIL());
    if (insufficient) {
        addEntry(CLogView::Stop, item, PLPageFields::NoField, PLPageFields::SFPLrTab, warning(24, {sf->GetName()}));
        markFaulty(item);
    }
    if (!sf->AreComponentsCorrect())
        markFaulty(item);
    pause.resume();
    if (!m_checksDeferred)
        verifySFSubsystems(sf, item);
}

void CPSMRSTreeForm::verifySFSubsystems(FuncData* sf, QTreeWidgetItem* item)
{
    forEachChild(*this, item, {PLTreeNodeData::NODE_SUBSYSTEM}, [&](QTreeWidgetItem* child, const auto& objects) {
        if (objects.sf == sf && objects.subsystem)
            VerifySubsystem(objects.subsystem, child);
    });
}

void CPSMRSTreeForm::VerifySubsystem(Subsistema* subsystem, QTreeWidgetItem* item)
{
    if (!subsystem)
        return;
    item = beginCheck(*this, item);
    const SubsystemCheck check(*subsystem);
    subsystem->SetCorrect(check.IsCorrect() ? 1 : 0);
    {
        LogRedrawPause pause;
        for (const SubsystemCheck::Finding finding : check.Findings()) {
            logFinding(finding, *subsystem, item);
            if (SubsystemCheck::MarksFaulty(finding))
                markFaulty(item);
        }
    }
    if (check.IsFaultExcluded())
        return;
    forEachChild(*this, item, {PLTreeNodeData::NODE_CHANNEL, PLTreeNodeData::NODE_TESTCHANNEL},
                 [&](QTreeWidgetItem* child, const auto& objects) {
                     if (objects.subsystem == subsystem && objects.channel)
                         VerifyChannel(objects.channel, child);
                 });
}

void CPSMRSTreeForm::logFinding(SubsystemCheck::Finding finding, Subsistema& subsystem,
                                const QTreeWidgetItem* item) const
{
    const QString name = subsystem.GetName();
    const auto stop = [&](int page, int number) {
        addEntry(CLogView::Stop, item, PLPageFields::NoField, page, warning(number, {name}));
    };
    const auto requirement = [&](int number) {
        addEntry(CLogView::Stop, item, PLPageFields::SubsystemRequirements, PLPageFields::SBCategoryTab,
                 warning(number, {name}));
    };
    // A text looked up now: without it no entry, and the node is faulty all the same.
    const auto lookedUp = [&](const QString& key, int page, std::initializer_list<QVariant> arguments) {
        QString text;
        if (lookUpWarning(key, arguments, text))
            addEntry(CLogView::Stop, item, PLPageFields::NoField, page, text);
    };
    switch (finding) {
    case SubsystemCheck::ShortMissionTime:
        addEntry(CLogView::Warning, item, PLPageFields::SubsystemPeriod, PLPageFields::SBMTTFdTab, warning(6, {name}));
        break;
    case SubsystemCheck::NoBasicPrinciples: requirement(18); break;
    case SubsystemCheck::NoWellTriedPrinciples: requirement(19); break;
    case SubsystemCheck::NoWellTriedComponents: requirement(20); break;
    case SubsystemCheck::HighDemandRate: requirement(21); break;
    case SubsystemCheck::NoSingleFaultTolerance: requirement(22); break;
    case SubsystemCheck::AccumulatedFaultsLost: requirement(23); break;
    case SubsystemCheck::CategoryMTTFdTooLow:
        lookedUp(QStringLiteral("IDC_LOGWARNING%1").arg(25 + subsystem.GetCategory()), PLPageFields::SBMTTFdTab,
                 {name});
        break;
    case SubsystemCheck::Category1MTTFdTooLow:
        lookedUp(QStringLiteral("IDC_LOGWARNING26"), PLPageFields::SBMTTFdTab, {name});
        break;
    case SubsystemCheck::DirectCCFTooLow:
        addEntry(CLogView::Warning, item, PLPageFields::SubsystemCCFPoints, PLPageFields::SBCCFTab,
                 warning(10, {name}));
        break;
    case SubsystemCheck::MeasuresCCFTooLow:
        addEntry(CLogView::Warning, item, PLPageFields::SubsystemCCFTotal, PLPageFields::SBCCFTab, warning(10, {name}));
        break;
    case SubsystemCheck::DCAvgBelowLow: stop(PLPageFields::SBDCAvgTab, 13); break;
    case SubsystemCheck::DCAvgBelowHigh: stop(PLPageFields::SBDCAvgTab, 14); break;
    case SubsystemCheck::NoDiagnostics:
        addEntry(CLogView::Information, item, PLPageFields::NoField, PLPageFields::SBInfoTab, warning(11, {name}));
        break;
    case SubsystemCheck::ChannelsMTTFdTooLow: stop(PLPageFields::SBMTTFdTab, 25); break;
    case SubsystemCheck::NoPFh: stop(PLPageFields::SBCategoryTab, 26); break;
    case SubsystemCheck::TestChannelMTTFdTooLow:
        // The text the channel's note shares: the name, the test channel's MTTFd and the
        // functional channel's, so that no figure of it stays unfilled.
        lookedUp(QStringLiteral("LOG_WARNING1016"), PLPageFields::NoPage,
                 {name, subsystem.GetTestCanal().GetMTTFd(), subsystem.GetFirstCanal().GetMTTFd()});
        break;
    }
}

void CPSMRSTreeForm::VerifyChannel(SCanal* channel, QTreeWidgetItem* item)
{
    item = checkedItem(*this, item);
    if (!channel)
        return;
    const QString text = itemText(item);
    if (!channel->IsFaultExclusion(0)) {
        if (channel->IsTrimmed())
            addEntry(CLogView::Information, item, PLPageFields::NoField, PLPageFields::ChannelTab,
                     warning(15, {text, channel->GetMTTFd()}));
        const PLTreeNodeData* parent = FindNodeData(item ? item->parent() : nullptr);
        const Subsistema* subsystem = parent && parent->kind == PLTreeNodeData::NODE_SUBSYSTEM
            ? NodeObjects(item->parent()).subsystem
            : nullptr;
        if (subsystem && subsystem->GetCategory() == Category2) {
            const double capped = std::min(channel->GetMTTFd(), PLChannelInterface::MTTFdLimit);
            const double twiceTest = 2.0 * subsystem->GetTestChannel()->GetMTTFd();
            if (capped > twiceTest)
                addEntry(CLogView::Information, item, PLPageFields::NoField, PLPageFields::ChannelTab,
                         warning(16, {text, twiceTest / 2.0, capped}));
        }
    }
    if (channel->IsTestCh())
        addEntry(CLogView::Information, item, PLPageFields::NoField, PLPageFields::ChannelTab, warning(12, {text}));
    forEachChild(*this, item, {PLTreeNodeData::NODE_BLOCK}, [&](QTreeWidgetItem* child, const auto& objects) {
        if (objects.channel == channel && objects.block)
            VerifyBlock(objects.block, child);
    });
}

void CPSMRSTreeForm::VerifyBlock(Bloque* block, QTreeWidgetItem* item)
{
    if (!block)
        return;
    item = beginCheck(*this, item);
    Bloque& b = *block;
    LogRedrawPause pause;
    const QString name = b.GetName();
    const bool mttfdDirect = b.GetMTTFdFrom() == BlockMTTFdDirect;
    const bool noElements = b.GetElementCount() == 0;
    const auto fault = [&](int kind, int field, int page, const QString& text) {
        addEntry(kind, item, field, page, text);
        markFaulty(item);
    };
    if (mttfdDirect && b.GetMTTFdDirect() < PLCommonSubsystemData::MinimumMTTFd)
        fault(CLogView::Stop, PLPageFields::BlockDirectMTTFd, PLPageFields::BlockMTTFdTab, warning(3, {name}));
    if (b.GetMTTFdFrom() == BlockMTTFdFromElements && noElements)
        addEntry(CLogView::Information, item, PLPageFields::NoField, PLPageFields::BlockMTTFdTab, warning(2, {name}));
    if (b.GetDCFrom() == BlockDCFromElements && noElements) {
        addEntry(CLogView::Information, item, PLPageFields::NoField, PLPageFields::BlockDCTab, warning(4, {name}));
        if (mttfdDirect)
            fault(CLogView::Stop, PLPageFields::NoField, PLPageFields::BlockDCTab, warning(5, {name}));
    }
    if (b.GetMT() < MinimumMissionTime)
        fault(CLogView::Warning, PLPageFields::BlockPeriod, PLPageFields::BlockMTTFdTab, warning(6, {name}));
    if (name.isEmpty())
        addEntry(CLogView::Warning, item, PLPageFields::BlockName, PLPageFields::BlockInfoTab, warning(9, {}));
    // The elements' marks of their last check: an element found faulty keeps its block red.
    if (!b.AreComponentsCorrect(b.GetBlockElements(0)))
        markFaulty(item);
    pause.resume();
    if (noElements)
        return;
    forEachChild(*this, item, {PLTreeNodeData::NODE_ELEMENT}, [&](QTreeWidgetItem* child, const auto& objects) {
        if (objects.block == block && objects.element)
            VerifyElement(objects.element, child);
    });
}

void CPSMRSTreeForm::VerifyElement(BElement* element, QTreeWidgetItem* item)
{
    if (!element)
        return;
    item = beginCheck(*this, item);
    BElement& e = *element;
    LogRedrawPause pause;
    e.SetCorrect(1);
    const QString name = e.GetName();
    const auto fault = [&](int field, int page, const QString& text) {
        addEntry(CLogView::Warning, item, field, page, text);
        markFaulty(item);
        e.SetCorrect(0);
    };
    if (e.GetMTTFdFrom() == ElementMTTFdFromB10d && e.GetT10d() < MinimumT10d)
        fault(PLPageFields::ElementT10d, PLPageFields::ElementMTTFdTab, warning(1, {name, e.GetT10d()}));
    if (e.GetMT() < MinimumMissionTime)
        fault(PLPageFields::ElementPeriod, PLPageFields::ElementMTTFdTab, warning(7, {name}));
    if (name.isEmpty())
        fault(PLPageFields::ElementName, PLPageFields::ElementInfoTab, warning(8, {}));
}

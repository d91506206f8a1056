#include "modules/plcalcmodule/CPSMRSTreeForm.h"

#include "controls/CTreeCtrlX.h"
#include "modules/plcalcmodule/CLogView.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "modules/plcalcmodule/PLPageFields.h"
#include "plcalc/BElement.h"
#include "plcalc/Bloque.h"
#include "plcalc/FuncData.h"
#include "plcalc/SCanal.h"
#include "plcalc/Subsistema.h"
#include "serialization/SafeFormat.h"

#include <QTreeWidgetItem>

#include <algorithm>

using namespace PerformanceLevelCalculation;

namespace {

const QColor CheckedColor(0, 0, 0);
const QColor FaultColor(255, 0, 0);

// ISO 13849-1 limits the checks hold the model against, in years and percent.
constexpr double MinimumMissionTime = PLCommonSubsystemData::DefaultMissionTime;
constexpr double MinimumT10d = 20.0;
constexpr double HighMTTFd = 30.0;
constexpr double LowDCAvg = 60.0;
constexpr double HighDCAvg = 99.0;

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
        m_panelSF == sf ? ShowsErrorColor(SFPL) : isInsufficient(computeSFPL(*sf), sf->GetPLr());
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
    Subsistema& s = *subsystem;
    s.SetCorrect(1);
    LogRedrawPause pause;
    const QString name = s.GetName();
    const double mttfd = s.PLCommonSubsystemData::GetMTTFd();
    const sbCategories category = s.GetCategory();
    const bool fromTables = s.GetPLFrom() == PLFromCategory;
    const auto fault = [&](int kind, int field, int page, const QString& text) {
        addEntry(kind, item, field, page, text);
        markFaulty(item);
        s.SetCorrect(0);
    };
    // A text looked up now: without it no entry, and the node is faulty all the same.
    const auto lookedUpFault = [&](const QString& key, int page, std::initializer_list<QVariant> arguments) {
        QString text;
        if (lookUpWarning(key, arguments, text))
            addEntry(CLogView::Stop, item, PLPageFields::NoField, page, text);
        markFaulty(item);
        s.SetCorrect(0);
    };
    // The lowest MTTFd of the category.
    const auto checkMTTFd = [&](int keyNumber, double lowest) {
        if (mttfd < lowest)
            lookedUpFault(QStringLiteral("IDC_LOGWARNING%1").arg(keyNumber), PLPageFields::SBMTTFdTab, {name});
    };

    if (s.GetMT() < MinimumMissionTime)
        addEntry(CLogView::Warning, item, PLPageFields::SubsystemPeriod, PLPageFields::SBMTTFdTab, warning(6, {name}));
    // A subsystem that cannot fail has nothing more to meet, down to its elements.
    if (s.IsFaultExclusion(s, 0))
        return;

    if (fromTables && category >= CategoryB && category <= Category4) {
        CheckBasicPrinciples(item, subsystem);
        if (category >= Category1)
            CheckWellTriedPrinciples(item, subsystem);
        if (category >= Category3)
            CheckSingleFault(item, subsystem);
        if (category == Category2)
            checkRequirement(item, subsystem, DemandRateLow, 21);
        if (category == Category4)
            checkRequirement(item, subsystem, AccumulatedFaultsNoLoss, 23);
        const bool high = category == Category1 || category == Category4;
        checkMTTFd(25 + category, high ? HighMTTFd : PLCommonSubsystemData::MinimumMTTFd);
    }

    if (s.GetRequiredTestLvl() != 0 && fromTables) {
        if (s.GetCCFFrom() == CCFFromDirect && s.GetDirectCCF() < PLCCFData::RequiredScore) {
            addEntry(CLogView::Warning, item, PLPageFields::SubsystemCCFPoints, PLPageFields::SBCCFTab,
                     warning(10, {name}));
            s.SetCorrect(0);
        } else if (s.GetCCFFrom() == CCFFromMeasures && s.GetMeasuresCCF() < PLCCFData::RequiredScore) {
            addEntry(CLogView::Warning, item, PLPageFields::SubsystemCCFTotal, PLPageFields::SBCCFTab,
                     warning(10, {name}));
            s.SetCorrect(0);
        }
        const double dcAvg = s.GetDCFrom() == DCDirect ? s.GetDirectDCAvg() : s.GetChDCAvg();
        if ((category == Category2 || category == Category3) && dcAvg < LowDCAvg)
            fault(CLogView::Stop, PLPageFields::NoField, PLPageFields::SBDCAvgTab, warning(13, {name}));
        if (category == Category4 && dcAvg < HighDCAvg)
            fault(CLogView::Stop, PLPageFields::NoField, PLPageFields::SBDCAvgTab, warning(14, {name}));
    } else {
        if (fromTables && (category == CategoryB || category == Category1))
            addEntry(CLogView::Information, item, PLPageFields::NoField, PLPageFields::SBInfoTab, warning(11, {name}));
        if (s.GetMTTFdFrom() == MTTFdFromChannels && fromTables && mttfd < PLCommonSubsystemData::MinimumMTTFd)
            fault(CLogView::Stop, PLPageFields::NoField, PLPageFields::SBMTTFdTab, warning(25, {name}));
        if (category == Category1 && !fromTables)
            checkMTTFd(26, HighMTTFd);
        if (s.PLCommonSubsystemData::GetPFh() == 0.0)
            fault(CLogView::Stop, PLPageFields::NoField, PLPageFields::SBCategoryTab, warning(26, {name}));
    }

    const double firstMTTFd = s.GetFirstCanal().GetMTTFd();
    const double testMTTFd = s.GetTestCanal().GetMTTFd();
    if (category == Category2 && 0.5 * firstMTTFd > testMTTFd && !s.IsMTTFdDirect()) {
        // The text the channel's note shares: the name, the test channel's MTTFd and the
        // functional channel's, so that no figure of it stays unfilled.
        lookedUpFault(QStringLiteral("LOG_WARNING1016"), PLPageFields::NoPage, {name, testMTTFd, firstMTTFd});
    }

    pause.resume();
    forEachChild(*this, item, {PLTreeNodeData::NODE_CHANNEL, PLTreeNodeData::NODE_TESTCHANNEL},
                 [&](QTreeWidgetItem* child, const auto& objects) {
                     if (objects.subsystem == subsystem && objects.channel)
                         VerifyChannel(objects.channel, child);
                 });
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

void CPSMRSTreeForm::CheckBasicPrinciples(QTreeWidgetItem* item, Subsistema* subsystem)
{
    checkRequirement(item, subsystem, BasicPrinciplesUsed, 18);
}

void CPSMRSTreeForm::CheckWellTriedPrinciples(QTreeWidgetItem* item, Subsistema* subsystem)
{
    checkRequirement(item, subsystem, WellTriedPrinciples, 19);
    // Well-tried components are what category 1 rests on; the higher categories cover them.
    if (subsystem && subsystem->GetRequiredTestLvl() == 0)
        checkRequirement(item, subsystem, WellTriedComponents, 20);
}

void CPSMRSTreeForm::CheckSingleFault(QTreeWidgetItem* item, Subsistema* subsystem)
{
    checkRequirement(item, subsystem, SingleFault, 22);
}

void CPSMRSTreeForm::checkRequirement(QTreeWidgetItem* item, Subsistema* subsystem, int requirement, int number)
{
    if (!subsystem || subsystem->GetRequeriment(requirement))
        return;
    addEntry(CLogView::Stop, item, PLPageFields::SubsystemRequirements, PLPageFields::SBCategoryTab,
             warning(number, {subsystem->GetName()}));
    markFaulty(item);
}

#include "modules/pldiagram/CPlDiagramForm.h"

#include "document/CMovrekDoc.h"
#include "modules/pldiagram/CMFCPropertyGridPropertyColor.h"
#include "modules/pldiagram/CPLPropertyGrid.h"
#include "modules/pldiagram/CTreeCtrlPL.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "platform/NumberText.h"
#include "plcalc/RequiredLevel.h"
#include "plcalc/diagram/CPLDiagramData.h"

#include <QApplication>
#include <QPalette>

using namespace PerformanceLevelCalculation;
using CustomUICtrls::CMFCPropertyGridProperty;

namespace {

const QString PLUi = QStringLiteral("PL_UI");
const QColor Black(Qt::black);
const QColor Red(CMFCPropertyGridPropertyColor::ErrorColor);
constexpr QRgb Orange = 0xFF6400;
const QColor GroupBackground(83, 83, 83);

struct GroupRows
{
    const char* key;
    const char* caption;
    std::vector<const char*> rows;
};

// The rows' names are the figures' own symbols and stay untranslated.
const GroupRows& groupRows(CPlDiagramForm::GridGroup group)
{
    static const GroupRows groups[] = {
        {"TXT_SF", "Safety function", {"PLr", "PL", "PFh [1/h]", "nop"}},
        {"TXT_SB", "Subsystem", {"PL", "PFh [1/h]", "Cat.", "MTTFd.", "DCAvg.", "CCF"}},
        {"TXT_EL", "Element", {"MTTFd [y]", "DC [%]", "nop", "T10d", "B10d"}},
    };
    return groups[group];
}

// The level texts by key with their English defaults.
const std::pair<const char*, const char*> LevelDefaults[] = {
    {"DC_NONE", "None"},         {"DC_LOW", "Low"},           {"DC_MEDIUM", "Medium"},
    {"DC_HIGH", "High"},         {"MTTFD_LOW", "Low"},        {"MTTFD_MEDIUM", "Medium"},
    {"MTTFD_HIGH", "High"},      {"MTTFD_INVALID", "Invalid"}, {"CCF_FULLFILLED", "[Fulfilled]"},
    {"CCF_NOTFULLFILLED", "[Not fullfilled]"}, {"STR_NOT_RELEVANT", "Not relevant"},
};

QString defaultCaption(CPlDiagramForm::GridGroup group)
{
    const GroupRows& rows = groupRows(group);
    return PLDiagram::Text(PLUi, QString::fromLatin1(rows.key), QString::fromLatin1(rows.caption));
}

QString letter(char value)
{
    return QString(QChar::fromLatin1(value));
}

QString caption(long id, const QString& name)
{
    return QString::asprintf("%02ld - ", id) + name;
}

} // namespace

// ---------------------------------------------------------------- building

void CPlDiagramForm::InitPropertyGrid()
{
    if (m_grid->GetPropertyCount() == 0) {
        m_grid->EnableHeaderCtrl(true, PLDiagram::Text(PLUi, QStringLiteral("COL_PROP"), QString()),
                                 PLDiagram::Text(PLUi, QStringLiteral("COL_VAL"), QString()));
        const QColor windowText = QApplication::palette().color(QPalette::WindowText);
        for (GridGroup group : {SafetyFunctionGroup, SubsystemGroup, ElementGroup}) {
            const GroupRows& rows = groupRows(group);
            auto* made = new CMFCPropertyGridProperty(defaultCaption(group));
            for (const char* name : rows.rows)
                made->AddSubItem(new CMFCPropertyGridPropertyColor(QString::fromLatin1(name), QString(), windowText));
            m_grid->AddProperty(made);
            for (int column : {0, 1}) {
                made->setBackground(column, GroupBackground);
                made->setForeground(column, Qt::white);
            }
            made->Expand(true);
            m_groups[group] = made;
        }
    }
    ClearPropertyValues();
}

void CPlDiagramForm::LoadLevelTexts()
{
    for (const auto& [key, text] : LevelDefaults)
        m_levelTexts[QString::fromLatin1(key)] = PLDiagram::Text(PLUi, QString::fromLatin1(key), QString::fromLatin1(text));
}

QString CPlDiagramForm::LevelText(const QString& key) const
{
    const auto found = m_levelTexts.find(key);
    if (found != m_levelTexts.end())
        return found->second;
    for (const auto& [defaultKey, text] : LevelDefaults)
        if (key == QLatin1String(defaultKey))
            return QString::fromLatin1(text);
    return QString();
}

CMFCPropertyGridProperty* CPlDiagramForm::GetGroup(GridGroup group) const
{
    return m_groups[group];
}

CMFCPropertyGridPropertyColor* CPlDiagramForm::GetRow(GridGroup group, int row) const
{
    return m_groups[group] ? static_cast<CMFCPropertyGridPropertyColor*>(m_groups[group]->GetSubItem(row)) : nullptr;
}

void CPlDiagramForm::ResetGroup(GridGroup group, const QColor& colour)
{
    if (!m_groups[group])
        return;
    for (int row = 0; row < m_groups[group]->GetSubItemsCount(); ++row)
        GetRow(group, row)->Show(QStringLiteral("-"), colour);
}

void CPlDiagramForm::ClearPropertyValues()
{
    m_grid->setUpdatesEnabled(false);
    // Emptied, a group names no function, subsystem or element shown before: its name over
    // the dashes would read as that one having no figures.
    for (GridGroup group : {SafetyFunctionGroup, SubsystemGroup, ElementGroup}) {
        ResetGroup(group, Black);
        if (m_groups[group])
            m_groups[group]->SetName(defaultCaption(group));
    }
    m_grid->setUpdatesEnabled(true);
    m_grid->viewport()->update();
}

QString CPlDiagramForm::MTTFdBand(double years) const
{
    if (years < 3)
        return LevelText(QStringLiteral("MTTFD_INVALID"));
    if (years < 10)
        return LevelText(QStringLiteral("MTTFD_LOW"));
    if (years < 30)
        return LevelText(QStringLiteral("MTTFD_MEDIUM"));
    return LevelText(QStringLiteral("MTTFD_HIGH"));
}

QString CPlDiagramForm::DCBand(double percent) const
{
    if (percent < 60)
        return LevelText(QStringLiteral("DC_NONE"));
    if (percent < 90)
        return LevelText(QStringLiteral("DC_LOW"));
    if (percent < 99)
        return LevelText(QStringLiteral("DC_MEDIUM"));
    return LevelText(QStringLiteral("DC_HIGH"));
}

void CPlDiagramForm::ColourNode(QTreeWidgetItem* node, const PLCheckResult& own, const PLCheckResult& below) const
{
    if (!node)
        return;
    QColor colour = Red;
    if (own.bCorrect && below.bCorrect)
        colour = own.bWarnings || below.bWarnings ? QColor(Orange) : m_tree->GetDefaultTextColor();
    m_tree->SetItemTextColor(node, colour);
}

// ---------------------------------------------------------------- show operations

PLCheckResult CPlDiagramForm::ShowSafetyFunctionProperties(long safetyFunctionId)
{
    PLCheckResult result;
    ResetGroup(SafetyFunctionGroup, Black);
    if (!m_document || !m_groups[SafetyFunctionGroup])
        return result;
    CPLDiagramData& model = m_document->GetPLGfxData();
    FuncDataPLGfx* function = model.GetSafetyFunctionById(safetyFunctionId);
    if (!function)
        return result;
    result.bCorrect = function->IsCorrect();
    m_groups[SafetyFunctionGroup]->SetName(caption(safetyFunctionId, function->GetName()));
    const char plr = function->GetPLr();
    const bool plrMissing = plr == NoPL;
    const bool levelIsSIL = model.RequiredLevelsAreSIL();
    GetRow(SafetyFunctionGroup, SFPLr)->Show(RequiredLevel::Text(plr, levelIsSIL), plrMissing ? Red : Black);
    if (plrMissing)
        result.bCorrect = 0;
    const char pl = model.ReachedPL(function);
    if (pl == NoPL) {
        GetRow(SafetyFunctionGroup, SFPFh)->Show(QStringLiteral("-"), Red);
        GetRow(SafetyFunctionGroup, SFPL)->Show(QStringLiteral("-"), Red);
        result.bCorrect = 0;
    } else {
        GetRow(SafetyFunctionGroup, SFPFh)->Show(QString::asprintf("%.2e", function->GetPFh()), Black);
        const bool tooLow = RequiredLevel::PLFor(plr, levelIsSIL) > pl;
        GetRow(SafetyFunctionGroup, SFPL)->Show(letter(pl), tooLow ? Red : Black);
        if (tooLow)
            result.bCorrect = 0;
    }
    const bool noOperations = function->GetNop() == 0;
    GetRow(SafetyFunctionGroup, SFNop)->Show(NumberText::Shortest(function->GetNop()), noOperations ? Red : Black);
    if (noOperations)
        result.bCorrect = 0;
    const bool components = function->HasComponents();
    m_groups[SubsystemGroup]->Show(components);
    m_groups[ElementGroup]->Show(components);
    result.bWarnings = function->HasWarnings();
    return result;
}

PLCheckResult CPlDiagramForm::ShowSubsystemProperties(QTreeWidgetItem* node, long subsystemId)
{
    PLCheckResult result{1, 0};
    if (!m_document || !m_groups[SubsystemGroup])
        return {0, 0};
    CPLDiagramData& model = m_document->GetPLGfxData();
    m_grid->setUpdatesEnabled(false);
    for (int row = 0; row < m_groups[SubsystemGroup]->GetSubItemsCount(); ++row)
        GetRow(SubsystemGroup, row)->SetColor(Black);
    SubsistemaPLGfx* subsystem = model.GetSBById(subsystemId);
    if (!subsystem) {
        // The rows keep what they showed, in black; the tree keeps its colours.
        m_grid->setUpdatesEnabled(true);
        return {0, 0};
    }
    const auto show = [this](int row, const QString& text, bool error = false) {
        GetRow(SubsystemGroup, row)->Show(text, error ? Red : Black);
    };
    const auto fail = [&](int row, const QString& text) {
        show(row, text, true);
        result.bCorrect = 0;
    };
    const QString notRelevant = LevelText(QStringLiteral("STR_NOT_RELEVANT"));
    m_groups[SubsystemGroup]->SetName(caption(subsystemId, subsystem->GetName()));
    show(SBCategory, letter(subsystem->GetCategoryAsChar()));
    const bool excluded = model.SBIsFaultExclusion(subsystem);
    if (excluded) {
        show(SBPL, letter(subsystem->GetPL()));
        show(SBPFh, QString::asprintf("%.2e", subsystem->GetPFh()));
        show(SBMTTFd, subsystem->IsPLDirect() ? notRelevant : QStringLiteral("[FE]"));
        show(SBDCAvg, notRelevant);
        show(SBCCF, notRelevant);
    } else if (subsystem->IsPLDirect()) {
        for (int row : {SBMTTFd, SBDCAvg, SBCCF})
            show(row, QStringLiteral("-"));
    } else {
        const double mttfd = subsystem->GetMTTFd();
        const int category = subsystem->GetCategory();
        if ((category == Category1 || category == Category4) && mttfd < 30)
            fail(SBMTTFd, QString::asprintf("%g (MTTF < 30 ", mttfd) + LevelText(QStringLiteral("MTTFD_HIGH")) + u')');
        else
            show(SBMTTFd, QString::asprintf("%g [", mttfd) + MTTFdBand(mttfd) + u']');
        if (subsystem->GetRequiredTestLvl()) {
            const double ccf = subsystem->GetCCF();
            const QString ccfText = QString::asprintf("%d ", int(ccf))
                + LevelText(ccf >= 65 ? QStringLiteral("CCF_FULLFILLED") : QStringLiteral("CCF_NOTFULLFILLED"));
            if (subsystem->IsCCFBelow65())
                fail(SBCCF, ccfText);
            else
                show(SBCCF, ccfText);
            if (subsystem->GetDCFrom() == DCFromChannels && !model.SBComputeDCAvg(subsystem))
                fail(SBDCAvg, QStringLiteral("DCAvg ERROR"));
            else
                show(SBDCAvg, QString::asprintf("%g [", subsystem->GetDCAvg()) + DCBand(subsystem->GetDCAvg()) + u']');
        } else {
            show(SBDCAvg, notRelevant);
            show(SBCCF, notRelevant);
        }
    }
    if (!excluded) {
        if (subsystem->GetPLFrom() == PLDirect || subsystem->GetPLFromBlMTTFd()) {
            show(SBPFh, QString::asprintf("%.2e", subsystem->GetPFh()));
            show(SBPL, letter(subsystem->GetPL()));
        } else {
            fail(SBPFh, QStringLiteral("-"));
            fail(SBPL, QStringLiteral("-"));
        }
    }
    m_groups[ElementGroup]->Show(!subsystem->IsEmptyArchitecture());
    result.bWarnings = subsystem->HasWarnings();

    if (node) {
        std::set<long> functions;
        if (model.GetSFRefsForSB(subsystemId, functions, 0) > 0)
            model.ReCalculateSetOfSF(functions);
        QTreeWidgetItem* above = node->parent() ? node->parent()->parent() : nullptr;
        if (above && CTreeCtrlPL::ImageOf(above) == CTreeCtrlPL::ImageSafetyFunction) {
            const long functionId = long(CTreeCtrlPL::DataOf(above));
            QTreeWidgetItem* functionNode =
                m_tree->FindItemByData(functionId, CTreeCtrlPL::ImageSafetyFunction, nullptr);
            if (functionId > 0)
                ColourNode(functionNode, result, ShowSafetyFunctionProperties(functionId));
        }
    }
    m_grid->setUpdatesEnabled(true);
    m_grid->viewport()->update();
    return result;
}

PLCheckResult CPlDiagramForm::ShowElementProperties(QTreeWidgetItem* node, long elementId)
{
    if (!m_document || !m_groups[ElementGroup])
        return {0, 0};
    CPLDiagramData& model = m_document->GetPLGfxData();
    for (int row = 0; row < m_groups[ElementGroup]->GetSubItemsCount(); ++row)
        GetRow(ElementGroup, row)->SetColor(Black);
    const BElement* element = model.GetElById(elementId);
    if (!element)
        return {0, 0};
    const auto show = [this](int row, const QString& text) { GetRow(ElementGroup, row)->Show(text, Black); };
    m_groups[ElementGroup]->SetName(caption(elementId, element->GetName()));
    if (element->IsFaultExclusion()) {
        for (int row : {ELMTTFd, ELNop, ELB10d})
            show(row, QStringLiteral("FE"));
        show(ELDC, LevelText(QStringLiteral("STR_NOT_RELEVANT")));
    } else {
        if (element->GetMTTFdFrom() == ElementMTTFdDirect) {
            show(ELMTTFd, QString::asprintf("%.2f [", element->GetMTTFdDirect()) + MTTFdBand(element->GetMTTFdDirect()) + u']');
            show(ELNop, QStringLiteral("-"));
            show(ELB10d, QStringLiteral("-"));
        } else if (element->GetMTTFdFrom() == ElementMTTFdFromB10d) {
            show(ELNop, QStringLiteral("%1 + %2 (%3)")
                            .arg(NumberText::Shortest(element->GetSFNop()), NumberText::Shortest(element->GetProcCycles()),
                                 NumberText::Shortest(element->GetNop())));
            show(ELB10d, NumberText::Shortest(element->GetB10d()));
            show(ELMTTFd, QString::asprintf("%.4f [", element->GetMTTFdB10d()) + MTTFdBand(element->GetMTTFdB10d()) + u']');
        }
        show(ELDC, QString::asprintf("%.2f [", element->GetdDC()) + DCBand(element->GetdDC()) + u']');
        show(ELT10d, QString::asprintf("%g", element->GetT10d()));
    }
    const PLCheckResult result{element->IsCorrect(), element->HasWarnings()};
    ColourNode(node, result, {1, 0});
    if (node) {
        std::set<long> functions;
        model.GetSFRefsForElementRef(elementId, functions, 0);
        model.ReCalculateSetOfSF(functions);
        QTreeWidgetItem* above = node->parent() ? node->parent()->parent() : nullptr;
        if (above && CTreeCtrlPL::ImageOf(above) == CTreeCtrlPL::ImageSubsystem && CTreeCtrlPL::DataOf(above) > 0)
            ColourNode(above, result, ShowSubsystemProperties(above, long(CTreeCtrlPL::DataOf(above))));
    }
    return result;
}

// The PL diagram tab as the frame builds it over the shared project: the tree, the property
// grid and the error log working together.
#include "AppServicesFixture.h"
#include "PLDiagramProject.h"
#include "app/CViewMessage.h"
#include "app/ExModuleExports.h"
#include "app/TVisualFramework.h"
#include "controls/CComboBoxImg.h"
#include "controls/CMFCPropertyGridCtrl.h"
#include "document/CMovrekDoc.h"
#include "modules/pldiagram/CPLLogView.h"
#include "modules/pldiagram/CPlDiagramForm.h"
#include "modules/pldiagram/CTreeCtrlPL.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "plcalc/SBError.h"
#include "plcalc/diagram/CPLDiagramData.h"

#include <QApplication>
#include <QComboBox>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace PLDiagramProject;
using namespace PerformanceLevelCalculation;
using Tree = CTreeCtrlPL;

namespace {

class PLDiagramTabTest : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        Fill(document);
        window.resize(1400, 1000);
        const ModuleCreateContext context{0xE904, &document};
        framework.reset(static_cast<TVisualFramework*>(CreateUIFrameWork(&window, &context)));
        ASSERT_NE(framework, nullptr);
        framework->resize(window.size());
        window.show();
        ASSERT_NE(PLDiagram::FormView(), nullptr);
        ASSERT_NE(PLDiagram::LogView(), nullptr);
        form().OnUpdate(nullptr, 0, nullptr);
    }

    void TearDown() override
    {
        framework.reset();
        AppServicesFixture::TearDown();
    }

    CPlDiagramForm& form() const { return *PLDiagram::FormView(); }
    CPLLogView& log() const { return *PLDiagram::LogView(); }
    Tree& tree() const { return *form().GetTree(); }
    QTreeWidgetItem* node(const QString& text) const
    {
        return tree().findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    }
    QColor textColour(const QTreeWidgetItem* item) const
    {
        const auto* entry = tree().FindItemColor(item);
        return entry && entry->text.isValid() ? entry->text : tree().GetDefaultTextColor();
    }
    // The grid's shown group whose caption names the text; null for none.
    QTreeWidgetItem* gridGroup(const QString& text) const
    {
        const auto* grid = form().findChild<CustomUICtrls::CMFCPropertyGridCtrl*>();
        for (int i = 0; grid && i < grid->topLevelItemCount(); ++i)
            if (!grid->topLevelItem(i)->isHidden() && grid->topLevelItem(i)->text(0).contains(text))
                return grid->topLevelItem(i);
        return nullptr;
    }
    void send(int message, qintptr lParam)
    {
        CViewMessage event(message, nullptr, lParam);
        QApplication::sendEvent(&form(), &event);
    }

    CMovrekDoc document;
    QWidget window;
    std::unique_ptr<TVisualFramework> framework;
};

TEST_F(PLDiagramTabTest, FindingsOfANodeAreLoggedInOrderAndADoubleClickGoesBackToTheNode)
{
    // The user is on the press; the contactors' verification finds one error and two warnings.
    tree().setCurrentItem(node(QStringLiteral("A07 - Press")));
    ASSERT_EQ(gridGroup(QStringLiteral("Contactors")), nullptr);
    QTreeWidgetItem* contactors = node(QStringLiteral("03 - Contactors"));
    ASSERT_NE(contactors, nullptr);
    tree().ShowFindings(contactors, {SBError(CPLLogView::SeverityStop, QStringLiteral("CCF not reached")),
                                     SBError(CPLLogView::SeverityWarning, QStringLiteral("MTTFd low")),
                                     SBError(CPLLogView::SeverityWarning, QStringLiteral("DC low"))});
    ASSERT_EQ(log().GetLineCount(), 3);
    const std::pair<const char*, int> expected[] = {{"CCF not reached", 0}, {"MTTFd low", 1}, {"DC low", 1}};
    for (int line = 0; line < 3; ++line) {
        const QTreeWidgetItem* item = log().topLevelItem(line);
        EXPECT_EQ(item->text(1), QLatin1String(expected[line].first)) << line;
        EXPECT_EQ(item->icon(0).cacheKey(), log().SeverityIcon(expected[line].second).cacheKey()) << line;
    }

    // A double click on a line goes to the contactors and shows them in the grid.
    log().OnDblClick(1);
    EXPECT_EQ(tree().currentItem(), contactors);
    EXPECT_NE(gridGroup(QStringLiteral("03 - Contactors")), nullptr) << "the grid shows the subsystem";

    // Once the contactors serve no function, the rebuilt tree has no node for the line.
    QTreeWidgetItem* press = node(QStringLiteral("A07 - Press"));
    tree().setCurrentItem(press);
    tree().ShowFindings(contactors, {SBError(CPLLogView::SeverityStop, QStringLiteral("CCF not reached"))});
    ASSERT_GT(document.GetPLGfxData().RemoveSubsystemRefFromAllSF(ContactorsSB), 0);
    form().RebuildTree();
    ASSERT_EQ(node(QStringLiteral("03 - Contactors")), nullptr);
    ASSERT_EQ(log().GetLineCount(), 1);
    QTreeWidgetItem* current = tree().currentItem();
    log().OnDblClick(0);
    EXPECT_EQ(tree().currentItem(), current) << "the line names nothing the tree still has";
}

TEST_F(PLDiagramTabTest, SelectingAnElementRecoloursItsSubsystemAndFunctionByTheirResults)
{
    const QColor red = QColor::fromRgb(Tree::ErrorColor);
    const QColor orange = QColor::fromRgb(Tree::WarningColor);
    struct Case
    {
        const char* element;
        const char* subsystem;
        const char* function;
        QColor colour;
    };
    const Case cases[] = {
        {"04 (9001) - Contactor K1", "03 - Contactors", "01 - Guard door", red},
        {"07 (31001) - Auxiliary relay", "05 - Auxiliary relay", "02 - Emergency stop", orange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        QTreeWidgetItem* subsystem = node(QLatin1String(c.subsystem));
        QTreeWidgetItem* function = node(QLatin1String(c.function));
        ASSERT_TRUE(subsystem && function);
        tree().RemoveItemColors(subsystem);
        tree().RemoveItemColors(function);
        ASSERT_EQ(textColour(subsystem), tree().GetDefaultTextColor());
        tree().setCurrentItem(node(QLatin1String(c.element)));
        EXPECT_EQ(textColour(subsystem), c.colour);
        EXPECT_EQ(textColour(function), c.colour);
    }
}

TEST_F(PLDiagramTabTest, OneAccessPointInTheFilterRebuildsTheTreeWithItAloneExpanded)
{
    auto* filter = form().GetFilterCombo();
    const int press = filter->findText(QStringLiteral("Press"), Qt::MatchContains);
    ASSERT_GT(press, 0);
    // As the user's choice in the list does.
    filter->setCurrentIndex(press);
    emit filter->activated(press);
    // Functions of no access point stay listed after the chosen one.
    QStringList roots;
    for (int i = 0; i < tree().topLevelItemCount(); ++i)
        roots << tree().topLevelItem(i)->text(0);
    EXPECT_EQ(roots, (QStringList{QStringLiteral("A07 - Press"), QStringLiteral("<Not Assigned>")}));
    EXPECT_TRUE(tree().topLevelItem(0)->isExpanded());
    EXPECT_EQ(node(QStringLiteral("A03 - Cell")), nullptr);
}

TEST_F(PLDiagramTabTest, MessagesEmptyTheTreeOrShowASubsystem)
{
    ASSERT_EQ(gridGroup(QStringLiteral("Guard switches")), nullptr);
    send(CPlDiagramForm::SelectSubsystemMessage, GuardSwitchesSB);
    ASSERT_NE(tree().currentItem(), nullptr);
    EXPECT_EQ(tree().currentItem()->text(0), QStringLiteral("01 - Guard switches"));
    EXPECT_NE(gridGroup(QStringLiteral("01 - Guard switches")), nullptr);

    ASSERT_GT(tree().topLevelItemCount(), 0);
    send(CViewMessage::ContentsDeleted, 0);
    EXPECT_EQ(tree().topLevelItemCount(), 0);
}

} // namespace

// A data sheet's PL stands without a category, yet the log of its subsystem says that none is
// set; a category B set on purpose is no finding.
TEST_F(PLDiagramTabTest, TheLogOfASubsystemWithoutCategoryWarnsThatItIsNotSet)
{
    const QString warning = QStringLiteral("Subsystem 'Safety PLC': the category is not set; set it from the "
                                           "manufacturer's data.");
    const auto plcLines = [&](sbCategories category) {
        document.GetPLGfxData().GetSBById(PlcSB)->SetCategory(category);
        const QList<QTreeWidgetItem*> plc = tree().findItems(
            QStringLiteral("^\\d+ - Safety PLC$"), Qt::MatchRegularExpression | Qt::MatchRecursive);
        EXPECT_FALSE(plc.isEmpty());
        // Away and back, as a user clicks the node again.
        tree().setCurrentItem(node(QStringLiteral("A07 - Press")));
        tree().setCurrentItem(plc.value(0));
        std::vector<std::pair<QString, qint64>> lines;
        for (int line = 0; line < log().GetLineCount(); ++line)
            lines.emplace_back(log().topLevelItem(line)->text(1), log().topLevelItem(line)->icon(0).cacheKey());
        return lines;
    };
    const std::vector<std::pair<QString, qint64>> unset = plcLines(CategoryNotSet);
    const auto warned = std::find_if(unset.begin(), unset.end(), [&](const auto& line) { return line.first == warning; });
    ASSERT_NE(warned, unset.end());
    EXPECT_EQ(warned->second, log().SeverityIcon(CPLLogView::SeverityWarning).cacheKey());
    for (const auto& line : plcLines(CategoryB))
        EXPECT_NE(line.first, warning);
}

#include "LayoutTabsFixture.h"
#include "app/CViewMessage.h"
#include "app/dbUserData.h"
#include "controls/CModelessWithMenu.h"
#include "riskui/CLogView.h"
#include "riskui/CSFView.h"

#include <QAction>

using LayoutMatrixSpace::CLayoutInputElement;
using RiskAssessmentUI::CLayoutTabCommands;

namespace {

// A layout view that notes the element and validation commands it is handed.
class CommandRecordingView : public LayoutMatrixUI::CLayoutViewBasic
{
public:
    std::vector<QString> runs;
    void OnLoadValidationsLibrary() override { runs.push_back(QStringLiteral("validations")); }
    void OnImportElements() override { runs.push_back(QStringLiteral("import")); }
    void OnExportElements() override { runs.push_back(QStringLiteral("export")); }
};

class LayoutTabCommandsTest : public LayoutTabsFixture
{
protected:
    static bool enabled(CLayoutTabCommands& view, int command)
    {
        QAction probe;
        CCmdUI state;
        state.m_nID = command;
        state.m_pAction = &probe;
        EXPECT_TRUE(view.OnUpdateCommandUI(state)) << command;
        return probe.isEnabled();
    }

    CommandRecordingView layoutView;
};

} // namespace

// The safety-function list and the log share the commands, and hand the element and
// validation commands to the layout view only while their rules allow.
TEST_F(LayoutTabCommandsTest, TheListsHandTheElementCommandsToTheLayoutViewWhileAllowed)
{
    auto& input = layout.place<CLayoutInputElement>(1001, FixtureTypes::Input);
    layoutView.SetDocument(&document);
    RiskAssessmentUI::CSFView list;
    RiskAssessmentUI::CLogView log;
    for (CLayoutTabCommands* view : std::initializer_list<CLayoutTabCommands*>{&list, &log}) {
        layoutView.runs.clear();
        layoutView.UnSelectAll();
        layoutView.EnableValidationManager(0);
        view->SetViewFinder([this] { return &layoutView; });
        auto* window = dynamic_cast<QWidget*>(view);
        const auto run = [window](int command) { CViewMessage::SendCommand(window, command); };

        // Nothing selected, no validation manager: only the import goes through.
        EXPECT_FALSE(enabled(*view, CLayoutTabCommands::LoadValidationsCommand));
        EXPECT_FALSE(enabled(*view, CLayoutTabCommands::ExportElementsCommand));
        EXPECT_TRUE(enabled(*view, CLayoutTabCommands::ImportElementsCommand));
        EXPECT_FALSE(enabled(*view, CLayoutTabCommands::PrintPreviewCommand));
        for (int command : {CLayoutTabCommands::LoadValidationsCommand, CLayoutTabCommands::ExportElementsCommand,
                            CLayoutTabCommands::ImportElementsCommand})
            run(command);
        EXPECT_EQ(layoutView.runs, std::vector<QString>{QStringLiteral("import")});

        layoutView.EnableValidationManager(1);
        layoutView.SelectElement(&input, 1);
        EXPECT_TRUE(enabled(*view, CLayoutTabCommands::LoadValidationsCommand));
        EXPECT_TRUE(enabled(*view, CLayoutTabCommands::ExportElementsCommand));
        run(CLayoutTabCommands::LoadValidationsCommand);
        run(CLayoutTabCommands::ExportElementsCommand);
        EXPECT_EQ(layoutView.runs, (std::vector<QString>{QStringLiteral("import"), QStringLiteral("validations"),
                                                         QStringLiteral("export")}));

        // Without a layout view there is nothing to hand on.
        view->SetViewFinder([] { return nullptr; });
        EXPECT_FALSE(enabled(*view, CLayoutTabCommands::ExportElementsCommand));
        EXPECT_TRUE(enabled(*view, CLayoutTabCommands::ImportElementsCommand));
    }
}

TEST_F(LayoutTabCommandsTest, TheSymbolManagerIsForUsersWhoMayEdit)
{
    RiskAssessmentUI::CSFView list;
    EXPECT_TRUE(enabled(list, CLayoutTabCommands::SymbolManagerCommand));
    dbUserData viewer;
    viewer.Perfil = 3;
    host->SetLoggedUser(viewer, true);
    EXPECT_FALSE(enabled(list, CLayoutTabCommands::SymbolManagerCommand));
}

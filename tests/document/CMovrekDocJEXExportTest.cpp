#include "ElementScene.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"

#include <gtest/gtest.h>


using namespace LayoutMatrixSpace;
using namespace ElementSceneFixture;

namespace {

constexpr int JEXExport = 32922;

// Notes the element sets shown and answers as told.
struct ElementSetAnswer : DocumentTestHost::ScriptedDialogs
{
    bool ShowElementSet(QWidget*, const CMovrekDoc&, const std::set<long>& ids, const QString& message) override
    {
        shownSets.push_back(ids);
        shownMessage = message;
        return goOn;
    }
    bool goOn = false;
    std::vector<std::set<long>> shownSets;
    QString shownMessage;
};

// A layout of input 101 standing for subsystem 4, input 102 and output 201 (in container 300)
// standing for none, in a project of the graphic PL model.
struct JEXExportCheck : ElementFixture
{
    JEXExportCheck()
    {
        document.SetDialogs(&dialogs);
        layout.place<CLayoutInputElement>(101, PaletteInput).IdRefAdd(4);
        layout.place<CLayoutInputElement>(102, PaletteInput);
        CLayoutContainer& cabinet = s.containerAt(300, QRect(0, 0, 100, 100));
        layout.place<CLayoutOutputElement>(201, PaletteOutput, &cabinet);
    }
    ~JEXExportCheck() override { document.SetDialogs(nullptr); }

    ElementSetAnswer dialogs;
};

} // namespace

TEST_F(JEXExportCheck, ElementsWithoutPLDataAreShownFirstAndCancelStopsTheExport)
{
    EXPECT_EQ(document.GetElementsWithoutPLData(), (std::set<long>{102, 201}));
    ASSERT_EQ(document.GetCommandEnabled(JEXExport), 1);
    EXPECT_TRUE(document.OnCommand(JEXExport));
    ASSERT_EQ(dialogs.shownSets.size(), 1u);
    EXPECT_EQ(dialogs.shownSets.front(), (std::set<long>{102, 201}));
    EXPECT_EQ(dialogs.shownMessage.left(43), QStringLiteral("The following layout elements have no PL da"));
    EXPECT_TRUE(app.documentCommands.empty()) << "Cancel abandons the export";

    dialogs.goOn = true;
    EXPECT_TRUE(document.OnCommand(JEXExport));
    EXPECT_EQ(app.documentCommands, std::vector<int>{JEXExport});
}

TEST_F(JEXExportCheck, WithEveryElementHoldingPLDataTheExportRunsWithoutAsking)
{
    for (long id : {102L, 201L})
        document.LayoutFindElementById(id)->GetSBRefs()->IdRefAdd(5);
    EXPECT_TRUE(document.OnCommand(JEXExport));
    EXPECT_TRUE(dialogs.shownSets.empty());
    EXPECT_EQ(app.documentCommands, std::vector<int>{JEXExport});
}

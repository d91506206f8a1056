#include "LinkToolScene.h"
#include "PLCConnectionScene.h"

#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layoutui/CSafetyRelayConDlg.h"
#include "platform/MessageBoxStyles.h"

#include <QComboBox>

#include <optional>
#include <tuple>
#include <vector>

using namespace LayoutMatrixSpace;
using LayoutMatrixUI::CSafetyRelayConDlg;
using PLCConnectionTesting::rowOf;
using PLCConnectionTesting::rowsOf;

namespace {

// Access points 1 and 2; input 1 (A01) feeding safety relay 5, input 2 (A02), outputs 10 "Motor"
// (A01, fed by the relay) and 11 (A02), auxiliary relay 20, and container 300 holding output
// 301; a basic layout view shows it.
class SafetyRelayConnections : public ::testing::Test
{
protected:
    SafetyRelayConnections()
    {
        PLCConnectionTesting::addAccessPoints(document);
        motor.SetDescription(QStringLiteral("Motor"));
        for (CLayoutElement* element : {static_cast<CLayoutElement*>(&input1), static_cast<CLayoutElement*>(&motor)})
            element->SetAccessPointId(1, 0);
        input2.SetAccessPointId(2, 0);
        output11.SetAccessPointId(2, 0);
        layout.link(input1, relay);
        layout.link(relay, motor);
        document.SetDialogs(&dialogs);
        view.SetDocument(&document);
    }
    ~SafetyRelayConnections() override { document.SetDialogs(nullptr); }

    void open(CSafetyRelayConDlg& dialog)
    {
        dialog.SetLayoutView(&view);
        dialog.OnInitDialog();
    }
    // Source and target ids of every link.
    std::vector<std::pair<long, long>> links()
    {
        std::vector<std::pair<long, long>> rows;
        for (const CLayoutObject* object : document.GetLayoutLinkLst()) {
            const auto* link = static_cast<const CLayoutLink*>(object);
            rows.emplace_back(link->GetInputId(), link->GetOutputId());
        }
        return rows;
    }
    std::vector<std::tuple<long, long, long>> tableRows() const
    {
        std::vector<std::tuple<long, long, long>> rows;
        for (const auto& [sf, pairs] : relay.GetSFTable().GetTable())
            for (const auto& [input, output] : pairs)
                rows.emplace_back(sf, input, output);
        return rows;
    }

    LinkToolSceneFixture::LinkToolApp app;
    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    LinkToolSceneFixture::LinkToolDialogs dialogs;
    LayoutMatrixUI::CLayoutViewBasic view;
    CLayoutInputElement& input1 = layout.place<CLayoutInputElement>(1, FixtureTypes::Input);
    CLayoutInputElement& input2 = layout.place<CLayoutInputElement>(2, FixtureTypes::Input);
    CLayoutSafetyRelay& relay = layout.place<CLayoutSafetyRelay>(5, FixtureTypes::SafetyRelay);
    CLayoutOutputElement& motor = layout.place<CLayoutOutputElement>(10, FixtureTypes::Output);
    CLayoutOutputElement& output11 = layout.place<CLayoutOutputElement>(11, FixtureTypes::Output);
    CLayoutAuxRelay& aux = layout.place<CLayoutAuxRelay>(20, FixtureTypes::AuxRelay);
    CLayoutContainer& box = layout.place<CLayoutContainer>(300, FixtureTypes::Container);
    CLayoutOutputElement& inner = layout.place<CLayoutOutputElement>(301, FixtureTypes::Output, &box);
};

TEST_F(SafetyRelayConnections, ListsWhatLinksEachWayWithContainedOnesByTheirSubTagAndTicksLinkedOnes)
{
    CSafetyRelayConDlg into(&relay, CSafetyRelayConDlg::LinksIntoRelay);
    open(into);
    EXPECT_EQ(rowsOf(*into.GetList()), (QStringList{QStringLiteral("[x] 1-"), QStringLiteral("2-")}));
    CSafetyRelayConDlg out(&relay, CSafetyRelayConDlg::LinksOutOfRelay);
    open(out);
    EXPECT_EQ(rowsOf(*out.GetList()), (QStringList{QStringLiteral("[x] 10-Motor"), QStringLiteral("11-"),
                                                   QStringLiteral("20-"), QStringLiteral("0300.301-")}))
        << "the relay itself and the container are not listed";
    EXPECT_EQ(out.windowTitle(), QStringLiteral("Safety Relay Connections"));
}

TEST_F(SafetyRelayConnections, TheZoneFilterNarrowsTheListAndShowAllListsEverythingAgain)
{
    CSafetyRelayConDlg out(&relay, CSafetyRelayConDlg::LinksOutOfRelay);
    open(out);
    out.GetZoneCombo()->setCurrentIndex(2);
    EXPECT_EQ(rowsOf(*out.GetList()), QStringList{QStringLiteral("11-")});
    out.GetZoneCombo()->setCurrentIndex(0);
    EXPECT_EQ(out.GetList()->count(), 4);
}

// Ticking links the element with the safety function chosen; unticking deletes the link only
// on Yes. A declined change puts the tick back.
TEST_F(SafetyRelayConnections, TicksAndUnticksAddAndDeleteLinks)
{
    const struct
    {
        const char* name;
        int option;
        QString tag;
        bool tick;
        std::optional<long> safetyFunction;
        int answer;
        bool linked;
        bool ticked;
    } cases[] = {
        {"an input linked into the relay", CSafetyRelayConDlg::LinksIntoRelay, QStringLiteral("2"), true,
         std::nullopt, MsgBox::IDOK, true, true},
        {"an output linked out, its function chosen", CSafetyRelayConDlg::LinksOutOfRelay, QStringLiteral("11"),
         true, 7, MsgBox::IDOK, true, true},
        {"the function's choice cancelled", CSafetyRelayConDlg::LinksOutOfRelay, QStringLiteral("11"), true,
         std::nullopt, MsgBox::IDOK, false, false},
        {"unlinked on Yes", CSafetyRelayConDlg::LinksOutOfRelay, QStringLiteral("10"), false, std::nullopt,
         MsgBox::IDYES, false, false},
        {"kept on No", CSafetyRelayConDlg::LinksOutOfRelay, QStringLiteral("10"), false, std::nullopt,
         MsgBox::IDNO, true, true},
        {"kept on Cancel", CSafetyRelayConDlg::LinksIntoRelay, QStringLiteral("1"), false, std::nullopt,
         MsgBox::IDCANCEL, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.boxes.clear();
        app.boxAnswers = {c.answer};
        dialogs.safetyFunction = c.safetyFunction;
        dialogs.chooserShown = 0;
        document.SetModifiedFlag(false);
        const auto before = links();
        CSafetyRelayConDlg dialog(&relay, c.option);
        open(dialog);
        const int row = rowOf(*dialog.GetList(), c.tag);
        ASSERT_GE(row, 0);
        CLayoutElement* element = dialog.ElementOfRow(row);
        dialog.GetList()->item(row)->setCheckState(c.tick ? Qt::Checked : Qt::Unchecked);
        EXPECT_EQ(dialog.GetLinkToElement(element) != nullptr, c.linked);
        EXPECT_EQ(dialog.GetList()->GetCheck(row) != 0, c.ticked);
        // A link made by a tick or gone by an untick.
        EXPECT_EQ(dialog.IsChanged(), c.linked == c.tick);
        EXPECT_EQ(document.IsModified(), dialog.IsChanged());
        EXPECT_EQ(app.boxes.size(), c.tick ? 0u : 1u);
        if (!c.tick) {
            EXPECT_EQ(app.boxes[0].prompt, QStringLiteral("Delete link between elements?"));
        }
        if (!dialog.IsChanged()) {
            EXPECT_EQ(links(), before);
        }
        // Links out of the relay ask for their safety function; the relay's table, not the
        // link, keeps the one chosen.
        EXPECT_EQ(dialogs.chooserShown, c.tick && c.option == CSafetyRelayConDlg::LinksOutOfRelay ? 1 : 0);
        if (c.safetyFunction) {
            EXPECT_EQ(tableRows(), (std::vector<std::tuple<long, long, long>>{{*c.safetyFunction, 1, 11}}));
        }
        // Put the layout back for the next case.
        if (c.tick && c.linked)
            document.DeleteLink(&view, dialog.GetLinkToElement(element));
        if (!c.tick && !c.linked)
            layout.link(relay, motor);
    }
}

TEST_F(SafetyRelayConnections, UntickingALinkDeletedElsewhereAsksNothing)
{
    CSafetyRelayConDlg out(&relay, CSafetyRelayConDlg::LinksOutOfRelay);
    open(out);
    const int row = rowOf(*out.GetList(), QStringLiteral("10"));
    ASSERT_TRUE(document.DeleteLink(&view, out.GetLinkToElement(&motor)));
    out.GetList()->item(row)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_FALSE(out.IsChanged());
}

TEST_F(SafetyRelayConnections, AReadOnlyProjectKeepsItsLinks)
{
    app.canEdit = false;
    CSafetyRelayConDlg out(&relay, CSafetyRelayConDlg::LinksOutOfRelay);
    open(out);
    const auto before = links();
    out.GetList()->item(rowOf(*out.GetList(), QStringLiteral("10")))->setCheckState(Qt::Unchecked);
    out.GetList()->item(rowOf(*out.GetList(), QStringLiteral("11")))->setCheckState(Qt::Checked);
    EXPECT_EQ(links(), before);
    EXPECT_EQ(rowsOf(*out.GetList()).filter(QStringLiteral("[x]")), QStringList{QStringLiteral("[x] 10-Motor")});
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_EQ(dialogs.chooserShown, 0);
    EXPECT_FALSE(out.IsChanged());
}

} // namespace

#include "document/CMovrekDoc.h"

#include "DocumentLayoutBuilder.h"
#include "DocumentTestHost.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutSafetyRelay.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

using namespace LayoutMatrixSpace;

namespace {

// The application with the user's preference to be asked when linking.
struct SFChoiceApp : DocumentTestHost::DocumentApp
{
    bool askWhenLinking = true;
    bool IsAskUserSFOnSRSWhenLinking() const override { return askWhenLinking; }
};

// The safety-function chooser and the input picker answer as scripted (Cancel without an
// answer) and record what they were asked.
struct SFChoiceDialogs : DocumentTestHost::ScriptedDialogs
{
    std::optional<long> safetyFunction;
    std::optional<std::vector<long>> pickedInputs;
    int chooserShown = 0;
    long chooserAccessPoint = 0;
    int inputPickerShown = 0;
    std::vector<long> offeredInputs;
    QString pickerSection;
    QString pickerCaption;
    int pickerOneCheck = 0;

    bool ChooseLayoutSafetyFunction(CMovrekDoc&, long accessPointId, long& safetyFunctionId) override
    {
        ++chooserShown;
        chooserAccessPoint = accessPointId;
        if (!safetyFunction)
            return false;
        safetyFunctionId = *safetyFunction;
        return true;
    }
    bool PickLayoutElementsFromList(CMovrekDoc& document, const CLayoutObjectList& offered, const QString& section,
                                    const QString& captionKey, int oneCheckOnly,
                                    std::vector<CLayoutElement*>& selected) override
    {
        ++inputPickerShown;
        offeredInputs = idsOf(offered);
        pickerSection = section;
        pickerCaption = captionKey;
        pickerOneCheck = oneCheckOnly;
        if (!pickedInputs)
            return false;
        selected.clear();
        for (long id : *pickedInputs)
            selected.push_back(document.LayoutFindElementById(id));
        return true;
    }
};

// Inputs 1, 2 and 3; safety relay 5 fed by input 1, relay 6 fed by inputs 2 and 3, relay 7 fed
// by nothing; output 10 on access point 3 and output 11; auxiliary relays 20 (after relay 5,
// driving nothing), 22 (after relay 7), 23 (fed by nothing) and 24 (after relay 5, driving
// output 11).
struct SFChoiceLayout
{
    SFChoiceLayout()
    {
        output.SetAccessPointId(3, 0);
        layout.link(input1, relay5);
        layout.link(input2, relay6);
        layout.link(input3, relay6);
        layout.link(relay5, aux20);
        layout.link(relay7, aux22);
        layout.link(relay5, aux24);
        layout.link(aux24, output11);
    }

    CMovrekDoc document;
    DocumentLayoutBuilder layout{document};
    CLayoutInputElement& input1 = layout.place<CLayoutInputElement>(1, FixtureTypes::Input);
    CLayoutInputElement& input2 = layout.place<CLayoutInputElement>(2, FixtureTypes::Input);
    CLayoutInputElement& input3 = layout.place<CLayoutInputElement>(3, FixtureTypes::Input);
    CLayoutSafetyRelay& relay5 = layout.place<CLayoutSafetyRelay>(5, FixtureTypes::SafetyRelay);
    CLayoutSafetyRelay& relay6 = layout.place<CLayoutSafetyRelay>(6, FixtureTypes::SafetyRelay);
    CLayoutSafetyRelay& relay7 = layout.place<CLayoutSafetyRelay>(7, FixtureTypes::SafetyRelay);
    CLayoutOutputElement& output = layout.place<CLayoutOutputElement>(10, FixtureTypes::Output);
    CLayoutOutputElement& output11 = layout.place<CLayoutOutputElement>(11, FixtureTypes::Output);
    CLayoutAuxRelay& aux20 = layout.place<CLayoutAuxRelay>(20, FixtureTypes::AuxRelay);
    CLayoutAuxRelay& aux22 = layout.place<CLayoutAuxRelay>(22, FixtureTypes::AuxRelay);
    CLayoutAuxRelay& aux23 = layout.place<CLayoutAuxRelay>(23, FixtureTypes::AuxRelay);
    CLayoutAuxRelay& aux24 = layout.place<CLayoutAuxRelay>(24, FixtureTypes::AuxRelay);

    // Every row of the relays' tables: relay, safety function, input, output.
    std::vector<std::tuple<long, long, long, long>> tableRows() const
    {
        std::vector<std::tuple<long, long, long, long>> rows;
        for (const CLayoutSafetyRelay* relay : {&relay5, &relay6, &relay7})
            for (const auto& [sf, pairs] : relay->GetSFTable().GetTable())
                for (const auto& [input, output] : pairs)
                    rows.emplace_back(relay->GetId(), sf, input, output);
        return rows;
    }
};

struct SafetyFunctionChoice : ::testing::Test
{
    SFChoiceApp app;
    SFChoiceLayout s;
    SFChoiceDialogs dialogs;

    SafetyFunctionChoice() { s.document.SetDialogs(&dialogs); }
};

using SFChoiceRow = std::tuple<long, long, long, long>;

} // namespace

TEST_F(SafetyFunctionChoice, AnswersByTheRulesOfTheLinkDrawn)
{
    constexpr long None = CMovrekDoc::LinkRecordsNoSafetyFunction;
    constexpr long GivenUp = CMovrekDoc::LinkGivenUp;
    using Picked = std::optional<std::vector<long>>;
    const struct
    {
        const char* name;
        // The ends by id, 0 for a missing element.
        long first;
        long second;
        bool standardModule;
        bool ask;
        std::optional<long> chosen;
        Picked picked;
        long result;
        std::vector<SFChoiceRow> rows;
        int chooserShown;
        int pickerShown;
    } cases[] = {
        // Asked at all: the PL diagram and the preference.
        {"standard PL module", 5, 10, true, true, 7, {}, None, {}, 0, 0},
        {"preference off", 5, 10, false, false, 7, {}, None, {}, 0, 0},
        // What may be linked with a safety function.
        {"the same element", 10, 10, false, true, 7, {}, None, {}, 0, 0},
        {"target neither output nor relay", 1, 6, false, true, 7, {}, None, {}, 0, 0},
        {"auxiliary relay that drives an output", 5, 24, false, true, 7, {}, None, {}, 0, 0},
        {"source that starts no safety function", 10, 7, false, true, 7, {}, None, {}, 0, 0},
        {"a missing element", 0, 10, false, true, 7, {}, None, {}, 0, 0},
        // The chooser, and the relay's table.
        {"chooser cancelled", 5, 10, false, true, {}, {}, GivenUp, {}, 1, 0},
        {"relay with one input", 5, 10, false, true, 7, {}, None, {{5, 7, 1, 10}}, 1, 0},
        {"relay with one input, none chosen", 5, 10, false, true, -1, {}, None, {}, 1, 0},
        {"output first, relay second", 10, 5, false, true, 7, {}, None, {{5, 7, 1, 10}}, 1, 0},
        {"relay with two inputs, one picked", 6, 10, false, true, 7, Picked{{3}}, None, {{6, 7, 3, 10}}, 1, 1},
        {"relay with two inputs, picker cancelled", 6, 10, false, true, 7, {}, GivenUp, {}, 1, 1},
        {"relay with two inputs, two picked", 6, 10, false, true, 7, Picked{{2, 3}}, GivenUp, {}, 1, 1},
        {"relay with two inputs, none chosen", 6, 10, false, true, -1, {}, None, {}, 1, 0},
        {"auxiliary relay after a safety relay", 24, 10, false, true, 7, {}, None, {{5, 7, 1, 10}}, 1, 0},
        {"auxiliary relay as the end", 5, 20, false, true, 7, {}, None, {{5, 7, 1, 20}}, 1, 0},
        {"auxiliary relay after a relay without inputs", 22, 10, false, true, 7, {}, 7, {}, 1, 0},
        {"auxiliary relay after no safety relay", 23, 10, false, true, 7, {}, 7, {}, 1, 0},
        {"input straight to the output", 1, 10, false, true, 7, {}, 7, {}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SFChoiceLayout layout;
        SFChoiceDialogs scripted;
        CMovrekDoc& document = layout.document;
        document.SetDialogs(&scripted);
        document.SetPLCalculationModule(c.standardModule ? CMovrekDoc::StandardPLModel : CMovrekDoc::PLDiagramModel);
        document.SetModifiedFlag(false);
        app.askWhenLinking = c.ask;
        scripted.safetyFunction = c.chosen;
        scripted.pickedInputs = c.picked;

        EXPECT_EQ(document.ChooseSafetyFunctionForElement(document.LayoutFindElementById(c.first),
                                                          document.LayoutFindElementById(c.second)),
                  c.result);
        EXPECT_EQ(layout.tableRows(), c.rows);
        EXPECT_EQ(document.IsModified(), !c.rows.empty());
        EXPECT_EQ(scripted.chooserShown, c.chooserShown);
        EXPECT_EQ(scripted.inputPickerShown, c.pickerShown);
    }
}

TEST_F(SafetyFunctionChoice, TheChooserServesTheTargetsAccessPointAndThePickerTheRelaysInputs)
{
    dialogs.safetyFunction = 7;
    dialogs.pickedInputs = std::vector<long>{2};

    EXPECT_EQ(s.document.ChooseSafetyFunctionForElement(&s.output, &s.relay6), CMovrekDoc::LinkRecordsNoSafetyFunction);

    EXPECT_EQ(dialogs.chooserAccessPoint, 3);
    EXPECT_EQ(dialogs.offeredInputs, (std::vector<long>{2, 3}));
    EXPECT_EQ(dialogs.pickerSection, QStringLiteral("MOVREK_UI"));
    EXPECT_EQ(dialogs.pickerCaption, QStringLiteral("CAPTION_PICKTINPUT"));
    EXPECT_EQ(dialogs.pickerOneCheck, 1);
    EXPECT_EQ(s.tableRows(), (std::vector<SFChoiceRow>{{6, 7, 2, 10}}));
}

TEST_F(SafetyFunctionChoice, WithoutDialogsTheLinkIsGivenUpAndNothingRecorded)
{
    s.document.SetDialogs(nullptr);

    EXPECT_EQ(s.document.ChooseSafetyFunctionForElement(&s.relay5, &s.output), CMovrekDoc::LinkGivenUp);
    EXPECT_TRUE(s.tableRows().empty());
}

#include "document/CMovrekDoc.h"

#include "DocumentTestHost.h"
#include "ElementScene.h"
#include "PictureSamples.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPictogram.h"
#include "layout/CLayoutSafetyRelay.h"
#include "serialization/CPicture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace LayoutMatrixSpace;
using namespace ElementSceneFixture;

namespace {

// A layout whose document runs the scripted dialogs.
struct EditorsScene : ElementScene
{
    EditorsScene() { document.SetDialogs(&dialogs); }
    ~EditorsScene() { document.SetDialogs(nullptr); }

    DocumentTestHost::ScriptedDialogs dialogs;
};

// A pictogram on access point 4 with a 4 x 3 picture of its own.
struct PictogramScene : EditorsScene
{
    PictogramScene()
    {
        pictogram = &layout.place<CLayoutPictogram>(500, PalettePictogram);
        pictogram->SetDescription(QStringLiteral("Hot surface"));
        pictogram->SetLocation(QStringLiteral("Oven"));
        pictogram->SetAccessPointId(4, 0);
        pictogram->SetPicture(std::make_unique<CPicture>(testBitmap()));
    }
    void answer(int accessPoint, bool withPicture)
    {
        PictogramEdit edit;
        edit.accessPointId = accessPoint;
        edit.description = QStringLiteral("Wear gloves");
        edit.location = QStringLiteral("Press");
        if (withPicture)
            edit.picture = std::make_unique<CPicture>(testBitmap(7, 5));
        dialogs.pictogramEdit = std::move(edit);
    }
    bool unchanged() const
    {
        return pictogram->GetDescription() == QStringLiteral("Hot surface")
            && pictogram->GetLocationName() == QStringLiteral("Oven") && pictogram->GetAccessPointId() == 4
            && pictogram->GetPicture() && samePixels(pictogram->GetPicture()->GetBitmap(), testBitmap())
            && !document.IsModified();
    }

    CLayoutPictogram* pictogram = nullptr;
};

// An input "Door switch" linked to an output, and an input without data to copy it onto.
struct CopyScene : EditorsScene
{
    CopyScene()
    {
        source = &layout.place<CLayoutInputElement>(100, PaletteInput);
        source->SetDescription(QStringLiteral("Door switch"));
        source->SetLocation(QStringLiteral("Gate 1"));
        source->SetManufacturer(QStringLiteral("Acme"));
        target = &layout.place<CLayoutInputElement>(101, PaletteInput);
        output = &layout.place<CLayoutOutputElement>(200, PaletteOutput);
        layout.link(*source, *output);
    }

    CLayoutInputElement* source = nullptr;
    CLayoutInputElement* target = nullptr;
    CLayoutOutputElement* output = nullptr;
};

struct ElementEditors : ::testing::Test
{
    DocumentTestHost::DocumentApp app;
};

// ---------------------------------------------------------------- the pictogram editor

TEST_F(ElementEditors, PictogramOkWritesTheEditsBackAndModifiesTheProject)
{
    PictogramScene s;
    QWidget parent;
    s.answer(-1, true);
    EXPECT_EQ(s.document.EditPictogram(&parent, s.pictogram), 1);
    ASSERT_EQ(s.dialogs.editedPictograms.size(), 1u);
    EXPECT_EQ(s.dialogs.editedPictograms[0].first, s.pictogram);
    EXPECT_EQ(s.dialogs.editedPictograms[0].second, &parent);
    EXPECT_EQ(s.pictogram->GetDescription(), QStringLiteral("Wear gloves"));
    EXPECT_EQ(s.pictogram->GetLocationName(), QStringLiteral("Press"));
    EXPECT_EQ(s.pictogram->GetAccessPointId(), -1);
    ASSERT_NE(s.pictogram->GetPicture(), nullptr);
    EXPECT_TRUE(samePixels(s.pictogram->GetPicture()->GetBitmap(), testBitmap(7, 5)));
    EXPECT_TRUE(s.document.IsModified());
}

TEST_F(ElementEditors, PictogramWithoutANewPictureKeepsItsOwn)
{
    PictogramScene s;
    s.answer(2, false);
    EXPECT_EQ(s.document.EditPictogram(nullptr, s.pictogram), 1);
    EXPECT_EQ(s.dialogs.editedPictograms.at(0).second, nullptr);
    EXPECT_EQ(s.pictogram->GetAccessPointId(), 2);
    ASSERT_NE(s.pictogram->GetPicture(), nullptr);
    EXPECT_TRUE(samePixels(s.pictogram->GetPicture()->GetBitmap(), testBitmap()));
}

TEST_F(ElementEditors, PictogramCancelALockedProjectOrNoFactoryChangesNothing)
{
    const struct
    {
        const char* name;
        std::function<void(ElementEditors&, PictogramScene&)> arrange;
        size_t asked;
    } cases[] = {
        {"Cancel", [](ElementEditors&, PictogramScene&) {}, 1},
        {"without edit rights", [](ElementEditors& f, PictogramScene& s) { f.app.canEdit = false; s.answer(1, true); },
         0},
        {"a certified project",
         [](ElementEditors&, PictogramScene& s) {
             s.document.GetCertificate().fingerprint[0] = 9;
             s.answer(1, true);
         },
         0},
        {"no factory",
         [](ElementEditors&, PictogramScene& s) {
             s.document.SetDialogs(nullptr);
             s.answer(1, true);
         },
         0},
        {"no pictogram",
         [](ElementEditors&, PictogramScene& s) {
             s.answer(1, true);
             s.pictogram = nullptr;
         },
         0},
    };
    for (const auto& c : cases) {
        PictogramScene s;
        app.canEdit = true;
        CLayoutPictogram* pictogram = s.pictogram;
        c.arrange(*this, s);
        EXPECT_EQ(s.document.EditPictogram(nullptr, s.pictogram), 0) << c.name;
        EXPECT_EQ(s.dialogs.editedPictograms.size(), c.asked) << c.name;
        s.pictogram = pictogram;
        EXPECT_TRUE(s.unchanged()) << c.name;
    }
}

// ---------------------------------------------------------------- the copy filter

TEST_F(ElementEditors, CopyFilterOkCopiesTheKindsChosenAndModifiesTheProject)
{
    CopyScene s;
    s.dialogs.elementCopyFlags = CLayoutElement::CopyFunctionalDescription | CLayoutElement::CopyLinks;
    EXPECT_EQ(s.document.ShowCopyLayoutElementDlg(s.source, s.target), 1);

    ASSERT_EQ(s.dialogs.offeredCopyFilters.size(), 1u);
    // Linked, a typed element with accessories and a picture; no subsystem references.
    EXPECT_EQ(s.dialogs.offeredCopyFilters[0], (ElementCopyFilterRequest{true, false, false, true, true}));
    EXPECT_EQ(s.target->GetDescription(), QStringLiteral("Door switch"));
    EXPECT_TRUE(s.target->GetLocationName().isEmpty());
    EXPECT_TRUE(s.target->GetManufacturer().isEmpty());
    EXPECT_EQ(s.target->GetLinkCount(), 1);
    EXPECT_EQ(s.output->GetLinkCount(), 2);
    EXPECT_TRUE(s.document.IsModified());
}

TEST_F(ElementEditors, CopyFilterCancelALockedProjectOrNoFactoryCopiesNothing)
{
    const struct
    {
        const char* name;
        std::function<void(ElementEditors&, CopyScene&)> arrange;
        size_t asked;
    } cases[] = {
        {"Cancel", [](ElementEditors&, CopyScene& s) { s.dialogs.elementCopyFlags.reset(); }, 1},
        {"without edit rights", [](ElementEditors& f, CopyScene&) { f.app.canEdit = false; }, 0},
        {"a certified project", [](ElementEditors&, CopyScene& s) { s.document.GetCertificate().fingerprint[15] = 1; },
         0},
        {"no factory", [](ElementEditors&, CopyScene& s) { s.document.SetDialogs(nullptr); }, 0},
        {"no source", [](ElementEditors&, CopyScene& s) { s.source = nullptr; }, 0},
    };
    for (const auto& c : cases) {
        CopyScene s;
        app.canEdit = true;
        s.dialogs.elementCopyFlags = CLayoutElement::CopyAll;
        c.arrange(*this, s);
        EXPECT_EQ(s.document.ShowCopyLayoutElementDlg(s.source, s.target), 0) << c.name;
        EXPECT_EQ(s.dialogs.offeredCopyFilters.size(), c.asked) << c.name;
        EXPECT_TRUE(s.target->GetDescription().isEmpty()) << c.name;
        EXPECT_EQ(s.target->GetLinkCount(), 0) << c.name;
        EXPECT_FALSE(s.document.IsModified()) << c.name;
    }
    CopyScene s;
    s.dialogs.elementCopyFlags = CLayoutElement::CopyAll;
    EXPECT_EQ(s.document.ShowCopyLayoutElementDlg(s.source, nullptr), 0);
    EXPECT_TRUE(s.dialogs.offeredCopyFilters.empty());
}

TEST_F(ElementEditors, CopyFilterOffersWhatTheSourceHolds)
{
    CopyScene s;
    auto& relay = s.layout.place<CLayoutSafetyRelay>(1000, 6);
    auto& referenced = s.layout.place<CLayoutInputElement>(102, PaletteInput);
    referenced.GetSBRefs()->IdRefAdd(7);
    auto& empty = s.containerAt(300, QRect(0, 0, 50, 50));
    auto& filled = s.containerAt(301, QRect(100, 0, 50, 50));
    s.layout.place<CLayoutInputElement>(103, PaletteInput, &filled).GetSBRefs()->IdRefAdd(8);
    auto& plain = s.containerAt(302, QRect(200, 0, 50, 50));
    s.layout.place<CLayoutInputElement>(104, PaletteInput, &plain);
    auto& pictogram = s.layout.place<CLayoutPictogram>(500, PalettePictogram);

    // {links, PL data, triggered functions, accessories, image} under the graphic and the
    // standard model.
    const struct
    {
        const char* name;
        const CLayoutElement* element;
        ElementCopyFilterRequest graphic;
        ElementCopyFilterRequest standard;
    } cases[] = {
        {"a linked input", s.source, {true, false, false, true, true}, {true, false, false, true, true}},
        {"an unlinked input standing for a subsystem", &referenced, {false, true, false, true, true},
         {false, true, false, true, true}},
        {"a linked output", s.output, {true, false, true, true, true}, {true, false, false, true, true}},
        {"a safety relay", &relay, {false, false, true, true, true}, {false, false, false, true, true}},
        {"an empty container", &empty, {false, false, false, true, false}, {false, false, false, true, false}},
        {"a container of a subsystem's element", &filled, {true, true, false, true, true},
         {true, false, false, true, true}},
        {"a container of a plain element", &plain, {true, false, false, true, true}, {true, false, false, true, true}},
        {"a pictogram", &pictogram, {false, false, false, false, false}, {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        s.document.SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
        EXPECT_EQ(s.document.CopyFilterOffer(*c.element), c.graphic) << c.name;
        s.document.SetPLCalculationModule(CMovrekDoc::StandardPLModel);
        EXPECT_EQ(s.document.CopyFilterOffer(*c.element), c.standard) << c.name;
    }
}

} // namespace

#include "layout/CLayoutContainer.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"

#include <gtest/gtest.h>

#include <QFont>

#include <memory>

using namespace LayoutMatrixSpace;
using Flags = CLayoutElement::copyFlags;

namespace {

QImage solidImage(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A source with every field set apart from the defaults.
void fill(CLayoutInputElement& source, CLayoutContainer& container, const QFont& font)
{
    source.SetRect(QRect(10, 20, 30, 40));
    source.SetVisible(0);
    source.SetType(20, nullptr);
    source.SetAngle(90.0);
    source.SetExcludeFromMatrix(1);
    source.SetCertificate("CE");
    source.SetDescription("guard door");
    source.SetReference("REF-7");
    source.SetManufacturer("Maker");
    source.SetLocation("north");
    source.SetAccessPointId(4, 0);
    source.SetDocumentation("doc.pdf");
    source.SetManufacturerDescription("switch");
    source.SetId(12);
    source.SetContainer(&container);
    source.SetLabelBkColor(0x00102030);
    source.SetLabelFont(&font);
    source.SetLabelOpt(1);
    source.SetPictureRect(QRect(1, 2, 3, 4));
    source.SetUserCode("B1");
    source.SetImage(solidImage(8, 8, Qt::red));
    source.SetPLC(3, 0);
    source.GetPLCParams()->Add(1, "I0.1");
    source.SetFuncValidation(1);
    source.SetFuncValComment("tested");
    source.IdRefAdd(77);
    source.AddLink(CLayoutObjectList::iterator());
}

struct FlagCase
{
    const char* name;
    Flags flags;
};

class DeepCopyByFlag : public testing::TestWithParam<FlagCase>
{
};

TEST_P(DeepCopyByFlag, CopiesExactlyTheFlaggedParts)
{
    const Flags flags = GetParam().flags;
    CLayoutContainer container;
    const QFont font;
    CLayoutInputElement source;
    fill(source, container, font);
    CLayoutInputElement target;
    target.SetId(99);
    target.SetContainer(&container);
    target.DeepCopy(source, flags);

    // Always copied.
    EXPECT_EQ(*target.GetRect(), *source.GetRect()) << "the box of the picture and its label";
    EXPECT_EQ(target.IsVisible(), 0);
    EXPECT_EQ(target.GetType(), 20);
    EXPECT_EQ(target.GetAngle(), source.GetAngle());
    EXPECT_EQ(target.IsExcludedFromMatrix(), 1);
    EXPECT_EQ(target.GetCertificate(), "CE");
    EXPECT_EQ(target.GetLabelFont(), &font);
    EXPECT_EQ(target.GetLabelOpt(), 1);
    EXPECT_EQ(target.GetPictureRect(), QRect(1, 2, 3, 4));
    EXPECT_EQ(target.GetUserCode(), "B1");
    // Never copied.
    EXPECT_EQ(target.GetId(), -1);
    EXPECT_EQ(target.GetContainer(), nullptr);
    EXPECT_EQ(target.GetLinkCount(), 0);
    EXPECT_EQ(target.IdRefGetcount(), 0u);

    auto copied = [flags](Flags flag) { return (flags & flag) != 0; };
    EXPECT_EQ(target.GetDescription() == "guard door", copied(Flags::CopyFunctionalDescription));
    EXPECT_EQ(target.GetProductRef() == "REF-7", copied(Flags::CopyManufacturerAndReference));
    EXPECT_EQ(target.GetManufacturer() == "Maker", copied(Flags::CopyManufacturerAndReference));
    EXPECT_EQ(target.GetLocationName() == "north", copied(Flags::CopyLocation));
    EXPECT_EQ(target.GetAccessPointId() == 4, copied(Flags::CopyAccessPoint));
    EXPECT_EQ(target.GetDocumentation() == "doc.pdf", copied(Flags::CopyDocumentation));
    EXPECT_EQ(target.GetManufacturerDescription() == "switch", copied(Flags::CopyManufacturerDescription));
    EXPECT_EQ(target.GetLabelColor() == 0x00102030u, copied(Flags::CopyLabelColor));
    EXPECT_EQ(target.GetImage() != nullptr, copied(Flags::CopyImage));
    EXPECT_EQ(target.GetPLC() == 3 && target.IsPLCConfig() && target.GetPLCParams()->GetCount() == 1,
              copied(Flags::CopyPLCConfig));
    EXPECT_EQ(target.GetFuncvalidation() == 1 && target.GetFuncValComment() == "tested",
              copied(Flags::CopyValidationConfig));
}

INSTANTIATE_TEST_SUITE_P(
    Flags, DeepCopyByFlag,
    testing::Values(FlagCase{"Nothing", Flags::CopyNothing},
                    FlagCase{"ManufacturerAndReference", Flags::CopyManufacturerAndReference},
                    FlagCase{"ValidationConfig", Flags::CopyValidationConfig},
                    FlagCase{"PLCConfig", Flags::CopyPLCConfig},
                    FlagCase{"FunctionalDescription", Flags::CopyFunctionalDescription},
                    FlagCase{"Location", Flags::CopyLocation}, FlagCase{"LabelColor", Flags::CopyLabelColor},
                    FlagCase{"AccessPoint", Flags::CopyAccessPoint}, FlagCase{"Image", Flags::CopyImage},
                    FlagCase{"Documentation", Flags::CopyDocumentation},
                    FlagCase{"ManufacturerDescription", Flags::CopyManufacturerDescription},
                    FlagCase{"DescriptionAndLocation", Flags::CopyFunctionalDescription | Flags::CopyLocation},
                    FlagCase{"All", Flags::CopyAll}),
    [](const testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

TEST(LayoutElementCopy, SelfCopyChangesNothing)
{
    CLayoutInputElement element;
    element.SetId(12);
    element.SetDescription("kept");
    element.DeepCopy(element, Flags::CopyNothing);
    static_cast<CLayoutElement&>(element) = element;
    EXPECT_EQ(element.GetId(), 12);
    EXPECT_EQ(element.GetDescription(), "kept");
}

TEST(LayoutElementCopy, DuplicateAndCopyConstructorsKeepTheClass)
{
    CLayoutContainer container;
    const QFont font;
    CLayoutInputElement source;
    fill(source, container, font);

    const std::unique_ptr<CLayoutElement> copy(source.Duplicate(Flags::CopyLocation));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetRuntimeClass(), CLayoutInputElement::staticClass());
    EXPECT_EQ(copy->GetId(), -1);
    EXPECT_EQ(copy->GetLocationName(), "north");
    EXPECT_EQ(copy->GetDescription(), QString());

    const CLayoutInputElement plain(source);
    EXPECT_EQ(plain.GetId(), -1);
    EXPECT_EQ(plain.GetContainer(), nullptr);
    EXPECT_EQ(plain.GetDescription(), "guard door");
    EXPECT_EQ(plain.GetPLCParams()->GetCount(), 1);
    EXPECT_EQ(plain.GetLinkCount(), 0);

    CLayoutIOModule module;
    module.SetMaxInputs(8);
    module.SetPLC(5);
    module.SetSlot("3");
    const std::unique_ptr<CLayoutElement> moduleCopy(module.Duplicate(Flags::CopyNothing));
    const auto* copiedModule = dynamic_cast<const CLayoutIOModule*>(moduleCopy.get());
    ASSERT_NE(copiedModule, nullptr);
    EXPECT_EQ(copiedModule->GetMaxInputs(), 8) << "capacities always";
    EXPECT_EQ(copiedModule->GetPLC(), -1) << "PLC only with CopyPLCConfig";
    EXPECT_EQ(copiedModule->GetSlot(), QString());
}

TEST(LayoutElementCopy, AssignmentCopiesTheElementLevelOnly)
{
    CLayoutContainer container;
    const QFont font;
    CLayoutInputElement source;
    fill(source, container, font);
    CLayoutInputElement target;
    static_cast<CLayoutElement&>(target) = source;
    EXPECT_EQ(target.GetDescription(), "guard door");
    EXPECT_EQ(target.GetId(), -1);
    EXPECT_EQ(target.GetUserCode(), QString()) << "the labelled level is not assigned";
    EXPECT_EQ(target.GetPLC(), -1);
}

TEST(LayoutElementCopy, CopyInfoFromAnotherClassTakesOnlyElementTexts)
{
    CLayoutContainer source;
    source.SetDescription("cabinet");
    source.SetCertificate("UL");
    source.SetExcludeFromMatrix(1);
    source.SetUserCode("K1");
    source.SetRect(QRect(1, 1, 5, 5));
    CLayoutInputElement target;
    target.SetId(3);
    target.SetRect(QRect(7, 7, 9, 9));
    target.SetPLC(2, 0);
    target.CopyInfo(&source, Flags::CopyAll);
    EXPECT_EQ(target.GetDescription(), "cabinet");
    EXPECT_EQ(target.GetCertificate(), "UL");
    EXPECT_EQ(target.IsExcludedFromMatrix(), 1);
    EXPECT_EQ(target.GetUserCode(), QString());
    EXPECT_EQ(target.GetPLC(), 2);
    EXPECT_EQ(target.GetId(), 3);
    EXPECT_EQ(*target.GetRect(), QRect(7, 7, 9, 9));
}

TEST(LayoutElementCopy, CopyInfoBetweenTypedElements)
{
    CLayoutInputElement source;
    source.SetUserCode("S1");
    source.SetLabelOpt(1);
    source.SetPLC(6, 0);
    source.GetPLCParams()->Add(2, "Q1");
    source.SetLabelBkColor(0x00112233);
    source.SetSoftValidation(1);
    source.SetImage(solidImage(4, 4, Qt::blue));
    CLayoutOutputElement target;
    target.SetPLC(1, 0);
    target.GetPLCParams()->Add(9, "old");
    target.CopyInfo(&source, Flags::CopyPLCConfig);
    EXPECT_EQ(target.GetUserCode(), "S1");
    EXPECT_EQ(target.GetLabelOpt(), 1);
    EXPECT_EQ(target.GetPLC(), 6);
    EXPECT_EQ(target.GetPLCParams()->GetMap(), source.GetPLCParams()->GetMap());
    EXPECT_EQ(target.GetLabelColor(), 0x00FFFFFFu);
    EXPECT_EQ(target.GetSoftValidation(), 0);
    EXPECT_EQ(target.GetImage(), nullptr);

    target.CopyInfo(&source, Flags::CopyLabelColor | Flags::CopyValidationConfig | Flags::CopyImage);
    EXPECT_EQ(target.GetLabelColor(), 0x00112233u);
    EXPECT_EQ(target.GetSoftValidation(), 1);
    ASSERT_NE(target.GetImage(), nullptr);
    EXPECT_TRUE(target == source);
}

TEST(LayoutElementCopy, SetPLC)
{
    CLayoutInputElement element;
    element.SetPLC(4, 0);
    element.GetPLCParams()->Add(1, "I0.0");
    element.SetPLC(4, 1);
    EXPECT_EQ(element.GetPLCParams()->GetCount(), 1) << "same PLC with reset keeps the parameters";
    element.SetPLC(5, 0);
    EXPECT_EQ(element.GetPLCParams()->GetCount(), 1) << "another PLC without reset keeps them";
    EXPECT_EQ(element.IsPLCConfig(), 1);
    element.SetPLC(6, 1);
    EXPECT_EQ(element.GetPLCParams()->GetCount(), 0);
    element.GetPLCParams()->Add(1, "I0.0");
    element.SetPLC(-1, 0);
    EXPECT_EQ(element.IsPLCConfig(), 0);
    EXPECT_EQ(element.GetPLCParams()->GetCount(), 0);
    EXPECT_EQ(element.GetPLC(), -1);
}

TEST(LayoutElementCopy, PLCCopiesValidationByFlag)
{
    CLayoutPLC plc;
    plc.SetCallTime(20);
    plc.SetDrawingValidation(1);
    plc.IdRefAdd(3);
    const CLayoutPLC copy(plc, Flags::CopyNothing);
    EXPECT_EQ(copy.GetCallTime(), 20u);
    EXPECT_EQ(copy.GetDrawingValidation(), 0);
    EXPECT_EQ(copy.IdRefGetcount(), 0u);
    EXPECT_EQ(CLayoutPLC(plc, Flags::CopyValidationConfig).GetDrawingValidation(), 1);
}

} // namespace

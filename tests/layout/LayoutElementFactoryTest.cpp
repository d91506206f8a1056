#include "RecordingApp.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutBridgeParalel.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutElementFactory.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutPictogram.h"
#include "layout/CLayoutResetElement.h"
#include "layout/CLayoutResetLogicBlock.h"
#include "layout/CLayoutSafetyRelay.h"
#include "serialization/CIdGenerator.h"

#include <gtest/gtest.h>

#include <QFont>

#include <functional>
#include <memory>
#include <set>

using namespace LayoutMatrixSpace;

namespace {

constexpr const char* LimitMessage = "Could not create new element, the limit of elements for this type of symbol "
                                     "was reached.\nYou may have defined a short range for element codes.";

// Element type 100 + k has function kind k, but IO modules (kind 11) are of type 32, one of
// theirs; types 26 and 27 are bridges of kind 8 and 47 a container. Every type's ids start at ten times the type. Type 114 has kind 14, type
// 115 no kind, type 116 neither kind nor ids. The standard picture of a type is as wide as
// the type's number.
class ElementFactoryTest : public testing::Test
{
protected:
    ElementFactoryTest()
    {
        for (elementDbTypes kind = 0; kind <= 14; ++kind) {
            if (kind != 11)
                define(100 + kind, kind);
        }
        define(32, 11);
        define(26, 8);
        define(27, 8);
        define(47, 2);
        ids.AddGenForType(115, 1150);
        for (elementDbTypes type : {13, 14, 26, 27, 47, 100, 101, 102}) {
            app.elementPictures[quint16(type)] = QImage(type, 1, QImage::Format_RGB32);
            app.greyElementPictures[quint16(type)] = QImage(type, 2, QImage::Format_RGB32);
        }
    }

    void define(elementDbTypes type, functionType kind)
    {
        app.elementKinds[type] = kind;
        ids.AddGenForType(qint16(type), quint32(type * 10));
    }

    // The width of the standard picture shown, 0 for none.
    static int pictureShown(const CLayoutElement* element)
    {
        const auto* picture = dynamic_cast<const CElementImage*>(element);
        return picture && picture->GetImage() ? picture->GetImage()->width() : 0;
    }

    template <class Object>
    static std::unique_ptr<Object> owned(Object* object)
    {
        return std::unique_ptr<Object>(object);
    }

    // Takes every id of the type from the next one on.
    static void exhaust(CIdGenerator& generator, elementDbTypes type)
    {
        while (generator.GetId(qint16(type)) >= 0) {
        }
    }

    RecordingApp app;
    CIdGenerator ids;
    QFont labelFont;
    QFont vertLabelFont;
    CLayoutElementFactory factory{&ids, &labelFont, &vertLabelFont};
};

TEST_F(ElementFactoryTest, ClassOfEachFunctionKind)
{
    struct Case
    {
        elementDbTypes type;
        const CRuntimeClass* runtimeClass;
    };
    for (const Case& c : {Case{100, CLayoutInputElement::staticClass()}, Case{101, CLayoutOutputElement::staticClass()},
                          Case{102, CLayoutContainer::staticClass()}, Case{103, CLayoutLogicBlock::staticClass()},
                          Case{104, CLayoutPictogram::staticClass()}, Case{105, CLayoutResetElement::staticClass()},
                          Case{106, CLayoutResetLogicBlock::staticClass()}, Case{107, CLayoutPLC::staticClass()},
                          Case{108, CLayoutBridgeParalel::staticClass()}, Case{26, CLayoutBridge::staticClass()},
                          Case{27, CLayoutBridge::staticClass()}, Case{109, CLayoutSafetyRelay::staticClass()},
                          Case{110, CLayoutAuxRelay::staticClass()}, Case{32, CLayoutIOModule::staticClass()},
                          Case{112, CLayoutESSElement::staticClass()}, Case{113, CLayoutEMSElement::staticClass()}}) {
        SCOPED_TRACE(c.type);
        const auto object = owned(factory.Create(c.type, 0));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetRuntimeClass(), c.runtimeClass);
        const auto* element = dynamic_cast<const CLayoutElement*>(object.get());
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->GetType(), c.type);
        EXPECT_EQ(element->GetId(), c.type * 10);
        EXPECT_EQ(element->GetLabelFont(), element->IsPictogram() ? nullptr : &labelFont) << "a pictogram has no label";
        if (element->IsContainer()) {
            EXPECT_EQ(static_cast<const CLayoutContainer*>(element)->GetVertLabelFont(), &vertLabelFont);
        }
    }
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ElementFactoryTest, TypesWithoutAKnownKindGiveNothingAndTakeNoId)
{
    for (elementDbTypes type : {114, 115}) {
        EXPECT_EQ(factory.Create(type, 0), nullptr) << type;
        EXPECT_EQ(ids.GetId(qint16(type)), type * 10) << "no id was taken";
    }
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ElementFactoryTest, ElementPlacedAroundItsCentre)
{
    const auto object = owned(factory.Create(100, QPoint(500, 400), QSize(50, 30), 0));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(*object->GetRect(), QRect(450, 370, 100, 60));
    EXPECT_EQ(factory.Create(115, QPoint(500, 400), QSize(50, 30), 0), nullptr);
}

TEST_F(ElementFactoryTest, StandardPictures)
{
    const auto input = owned(factory.Create(100, 0));
    EXPECT_EQ(pictureShown(static_cast<CLayoutElement*>(input.get())), 100);
    EXPECT_EQ(static_cast<CLayoutInputElement*>(input.get())->GetGrayScaleImage()->height(), 2);

    // Inside a container of type 47 inputs show the pictures of type 13, other elements
    // those of type 14; elsewhere each its own type's. An own picture stays.
    for (elementDbTypes containerType : {47, 102}) {
        SCOPED_TRACE(containerType);
        CLayoutContainer container;
        container.SetType(containerType, nullptr);
        auto* heldInput = new CLayoutInputElement;
        heldInput->SetType(100, nullptr);
        auto* heldOutput = new CLayoutOutputElement;
        heldOutput->SetType(101, nullptr);
        auto* ownPicture = new CLayoutOutputElement;
        ownPicture->SetType(101, nullptr);
        ownPicture->SetImage(QImage(7, 7, QImage::Format_RGB32));
        for (CLayoutElement* element : {static_cast<CLayoutElement*>(heldInput), static_cast<CLayoutElement*>(heldOutput),
                                        static_cast<CLayoutElement*>(ownPicture)})
            container.Add(element)->get()->SetContainer(&container);
        container.SetRect(QRect(0, 0, 300, 100));

        factory.InitializeCommonElementPicturesAndFonts(&container);
        EXPECT_EQ(pictureShown(heldInput), containerType == 47 ? 13 : 100);
        EXPECT_EQ(pictureShown(heldOutput), containerType == 47 ? 14 : 101);
        EXPECT_EQ(pictureShown(ownPicture), 7);
        EXPECT_EQ(heldOutput->GetLabelFont(), &labelFont);
        EXPECT_EQ(*heldOutput->GetRect(), QRect(100, 0, 100, 100)) << "the contents laid out";
        EXPECT_EQ(container.GetVertLabelFont(), &vertLabelFont);
    }
}

TEST_F(ElementFactoryTest, ElementOfARunTimeClass)
{
    const auto output = owned(factory.Create(CLayoutOutputElement::staticClass(), 100, 0));
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->GetRuntimeClass(), CLayoutOutputElement::staticClass()) << "the class, whatever the type's kind";
    EXPECT_EQ(output->GetType(), 100);
    EXPECT_EQ(output->GetId(), 1000);
    EXPECT_EQ(pictureShown(output.get()), 100);
    EXPECT_EQ(output->GetLabelFont(), &labelFont);

    EXPECT_EQ(factory.Create(nullptr, 100, 0), nullptr);
    EXPECT_EQ(factory.Create(CLayoutLink::staticClass(), 100, 0), nullptr) << "no element";
    EXPECT_EQ(factory.Create(CLayoutElement::staticClass(), 116, 0), nullptr) << "a type without ids";
    EXPECT_EQ(ids.GetId(100), 1001) << "only the output took an id";
    exhaust(ids, 101);
    EXPECT_EQ(factory.Create(CLayoutOutputElement::staticClass(), 101, 0), nullptr);
    EXPECT_TRUE(app.boxes.empty()) << "no message for this form";
}

TEST_F(ElementFactoryTest, CopyWithAFreshId)
{
    CLayoutInputElement source;
    source.SetType(100, nullptr);
    source.SetId(7);
    source.SetDescription("door switch");
    const auto copy = owned(factory.Create(&source, CLayoutElement::CopyAll));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetRuntimeClass(), CLayoutInputElement::staticClass());
    EXPECT_EQ(copy->GetId(), 1000);
    EXPECT_EQ(copy->GetDescription(), "door switch");
    EXPECT_EQ(pictureShown(copy.get()), 100);
    EXPECT_EQ(factory.Create(nullptr, CLayoutElement::CopyAll), nullptr);
}

TEST_F(ElementFactoryTest, ContainerCopyHoldsUnnumberedCopiesOfItsContents)
{
    CLayoutContainer source;
    source.SetType(102, nullptr);
    for (long id : {1, 2}) {
        auto* input = new CLayoutInputElement;
        input->SetType(100, nullptr);
        input->SetId(id);
        source.Add(input)->get()->SetContainer(&source);
    }
    const auto copy = owned(factory.Create(&source, CLayoutElement::CopyAll));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetId(), 1020);
    const auto held = static_cast<CLayoutContainer*>(copy.get())->GetContainedElements();
    ASSERT_EQ(held.size(), 2u);
    for (const CLayoutElement* element : held) {
        EXPECT_EQ(element->GetId(), -1);
        EXPECT_EQ(element->GetContainer(), copy.get());
        EXPECT_EQ(pictureShown(element), 100);
    }
}

TEST_F(ElementFactoryTest, CopyBesideItsSourceWithItsFonts)
{
    const QFont sourceFont;
    const QFont sourceVertFont;
    CLayoutContainer source;
    source.SetType(102, nullptr);
    source.SetRect(QRect(100, 200, 80, 40));
    source.SetLabelFont(&sourceFont);
    source.SetVertLabelFont(&sourceVertFont);

    CLayoutElementFactory withoutFonts(&ids);
    const auto copy = owned(withoutFonts.Create(&source, 0, CLayoutElement::CopyAll, 1));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(*copy->GetRect(), QRect(180, 200, 80, 40)) << "one width to the right";
    EXPECT_EQ(copy->GetLabelFont(), &sourceFont);
    EXPECT_EQ(static_cast<CLayoutContainer*>(copy.get())->GetVertLabelFont(), &sourceVertFont);

    const auto inPlace = owned(factory.Create(&source, 0, CLayoutElement::CopyAll, 0));
    ASSERT_NE(inPlace, nullptr);
    EXPECT_EQ(*inPlace->GetRect(), QRect(100, 200, 80, 40));
    EXPECT_EQ(inPlace->GetLabelFont(), &labelFont) << "the factory's fonts first";
    EXPECT_EQ(static_cast<CLayoutContainer*>(inPlace.get())->GetVertLabelFont(), &vertLabelFont);
}

// A cabinet (type 102, id 1) holding input 2, an embedded solution 3 (type 112) with
// output 4 and input 5, then output 6; inputs are of type 100, outputs of type 101.
class PairListCopyTest : public ElementFactoryTest
{
protected:
    PairListCopyTest()
    {
        cabinet.SetType(102, nullptr);
        cabinet.SetId(1);
        input2 = add<CLayoutInputElement>(cabinet, 100, 2);
        solution = add<CLayoutESSElement>(cabinet, 112, 3);
        output4 = add<CLayoutOutputElement>(*solution, 101, 4);
        input5 = add<CLayoutInputElement>(*solution, 100, 5);
        output6 = add<CLayoutOutputElement>(cabinet, 101, 6);
    }

    template <class Element>
    static Element* add(CLayoutContainer& container, elementDbTypes type, long id)
    {
        auto* element = new Element;
        element->SetType(type, nullptr);
        element->SetId(id);
        container.Add(element);
        element->SetContainer(&container);
        return element;
    }

    CLayoutContainer cabinet;
    CLayoutInputElement* input2;
    CLayoutESSElement* solution;
    CLayoutOutputElement* output4;
    CLayoutInputElement* input5;
    CLayoutOutputElement* output6;
};

TEST_F(PairListCopyTest, EveryElementCopiedOnceWithAnIdOfItsOwn)
{
    const CLayoutElementFactory::ElementCopies copies = factory.Create(&cabinet, 0, CLayoutElement::CopyAll);
    ASSERT_EQ(copies.size(), 6u);
    const auto copy = owned(copies.back().second);
    const std::vector<CLayoutElement*> sources{input2, solution, output4, input5, output6, &cabinet};
    const std::vector<long> newIds{1000, 1120, 1010, 1001, 1011, 1020};
    for (size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(copies[i].first, sources[i]) << i;
        EXPECT_EQ(copies[i].second->GetId(), newIds[i]) << i;
        EXPECT_EQ(copies[i].second->GetType(), sources[i]->GetType()) << i;
    }
    auto* cabinetCopy = static_cast<CLayoutContainer*>(copy.get());
    EXPECT_EQ(cabinetCopy->GetContainedElements(),
              (std::vector<CLayoutElement*>{copies[0].second, copies[1].second, copies[4].second}));
    EXPECT_EQ(static_cast<CLayoutContainer*>(copies[1].second)->GetContainedElements(),
              (std::vector<CLayoutElement*>{copies[2].second, copies[3].second}));
    EXPECT_EQ(copies[3].second->GetContainer(), copies[1].second);
    EXPECT_EQ(cabinet.GetCount(), 3) << "the source keeps its contents";
}

TEST_F(PairListCopyTest, ElementOutsideAContainer)
{
    const CLayoutElementFactory::ElementCopies copies = factory.Create(output6, 0, CLayoutElement::CopyAll);
    ASSERT_EQ(copies.size(), 1u);
    const auto copy = owned(copies[0].second);
    EXPECT_EQ(copies[0].first, output6);
    EXPECT_EQ(copy->GetId(), 1010);
}

TEST_F(PairListCopyTest, NothingWithoutASource)
{
    EXPECT_TRUE(factory.Create(static_cast<CLayoutElement*>(nullptr), 0, CLayoutElement::CopyAll).empty());
}

TEST(ElementFactoryWithoutApplication, MakesNoElementOfATypeAndNoPairs)
{
    ASSERT_EQ(IAppInterface::instance(), nullptr);
    CIdGenerator ids;
    ids.AddGenForType(100, 1000);
    CLayoutElementFactory factory(&ids);
    EXPECT_EQ(factory.Create(100, 0), nullptr) << "no kind without the element-type table";
    CLayoutInputElement source;
    source.SetType(100, nullptr);
    EXPECT_TRUE(factory.Create(&source, 0, CLayoutElement::CopyAll).empty());
    EXPECT_EQ(ids.GetId(100), 1000) << "no id was taken";
}

// Every form that makes an element of a type whose ids are all taken: the limit message once,
// nothing made, and every id taken on the way given back.
TEST_F(PairListCopyTest, IdExhaustion)
{
    const CLayoutElement::copyFlags all = CLayoutElement::CopyAll;
    const auto one = [](CLayoutObject* object) {
        delete object;
        return object != nullptr;
    };
    const auto pairs = [&](CLayoutElementFactory& f, CLayoutElement* source) {
        const CLayoutElementFactory::ElementCopies copies = f.Create(source, 0, all);
        return one(copies.empty() ? nullptr : copies.back().second);
    };
    struct Case
    {
        const char* form;
        elementDbTypes exhaustedType;
        std::function<bool(CLayoutElementFactory&)> makesSomething;
    };
    for (const Case& c : {Case{"by type", 101, [&](CLayoutElementFactory& f) { return one(f.Create(101, 0)); }},
                          Case{"copy", 101, [&](CLayoutElementFactory& f) { return one(f.Create(output6, all)); }},
                          Case{"copy beside", 101,
                               [&](CLayoutElementFactory& f) { return one(f.Create(output6, 0, all, 1)); }},
                          Case{"container copy", 102,
                               [&](CLayoutElementFactory& f) { return one(f.Create(&cabinet, all)); }},
                          Case{"pairs, the container's type", 102,
                               [&](CLayoutElementFactory& f) { return pairs(f, &cabinet); }},
                          Case{"pairs, a direct element's type", 100,
                               [&](CLayoutElementFactory& f) { return pairs(f, &cabinet); }},
                          Case{"pairs, a nested element's type", 101,
                               [&](CLayoutElementFactory& f) { return pairs(f, &cabinet); }}}) {
        SCOPED_TRACE(c.form);
        CIdGenerator limited;
        const std::vector<qint16> types{100, 101, 102, 112};
        for (qint16 type : types)
            limited.AddGenForType(type, quint32(type * 10));
        exhaust(limited, c.exhaustedType);
        const auto used = [&] {
            std::vector<std::set<quint32>> inUse;
            for (qint16 type : types)
                inUse.push_back(limited.GetGenForType(type)->GetUsedIds());
            return inUse;
        };
        const auto usedBefore = used();
        app.boxes.clear();
        CLayoutElementFactory f(&limited, &labelFont, &vertLabelFont);

        EXPECT_FALSE(c.makesSomething(f));
        ASSERT_EQ(app.boxes.size(), 1u);
        EXPECT_EQ(app.boxes[0].prompt, LimitMessage);
        EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONERROR));
        EXPECT_EQ(used(), usedBefore) << "every id taken was given back";
    }
    EXPECT_EQ(cabinet.GetCount(), 3);
    EXPECT_EQ(solution->GetCount(), 2);
}

TEST_F(ElementFactoryTest, LimitMessageFromTheLanguageDatabase)
{
    app.texts[{"RODEDEZAV_UI", "MSG_MAXELREACHED"}] = "Límite alcanzado";
    factory.ShowSymbolIdLimitError();
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt, "Límite alcanzado");
}

} // namespace

#include "LayoutArchiveTestSupport.h"
#include "ValidationTestSupport.h"

#include "layout/CLayoutBridgeParalel.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutPictogram.h"
#include "layout/CLayoutResetLogicBlock.h"
#include "layout/CLayoutSafetyRelay.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>

using namespace LayoutArchiveTest;
using namespace ValidationTest;

namespace {

// The values the fixtures hold, and what an element read from them has for the fields
// that its schemas do not store.
void fixtureElement(CLayoutElement& element, int elementSchema, quint32 stateFlags)
{
    element.SetRect(QRect(10, 20, 90, 180));
    element.SetVisible(0);
    element.SetId(1042);
    element.SetAccessPointId(3, 0);
    element.SetDescription(QStringLiteral("Door switch"));
    if (elementSchema >= 4) {
        element.SetManufacturerDescription(QStringLiteral("Guard locking"));
        element.SetDocumentation(QStringLiteral("manual.pdf"));
    }
    element.SetLocation(QStringLiteral("Cell 2"));
    element.SetReference(QStringLiteral("PSENmlock"));
    element.SetManufacturer(QStringLiteral("Maker"));
    element.SetType(12, nullptr);
    element.SetExcludeFromMatrix(stateFlags & CLayoutElement::ExcludedFromMatrixFlag);
    element.SetAllowLinkage(!(stateFlags & CLayoutElement::LinkageNotAllowedFlag));
    element.SetAngle(90.0);
    if (elementSchema >= 5)
        element.SetCertificate(QStringLiteral("TUV 0815"));
}

void fixtureTypedElement(CLayoutTypedElement& element, int typedSchema, int elementSchema, quint32 stateFlags)
{
    fixtureElement(element, elementSchema, stateFlags);
    element.SetLabelBkColor(0x00C0FFEE);
    element.SetPictureRect(QRect(12, 22, 40, 30));
    element.SetPLC(2001, 0);
    if (typedSchema < 3)
        return;
    element.SetFuncValidation(1);
    element.SetSoftValidation(1);
    element.SetFuncValComment(QStringLiteral("checked"));
    element.SetTestValComment(QStringLiteral("two tests"));
    element.SetTestOtherComment(QStringLiteral("none"));
    if (typedSchema >= 4)
        element.SetUserCode(QStringLiteral("-S12"));
    // Version-1 lists carry no types, schema-1 records no notes.
    auto& tests = element.GetValidationParams();
    tests.push_back(makeTest(5, ValidationParam::Abnormal, "Open the door", 0, typedSchema >= 5 ? "jammed" : ""));
    tests.push_back(makeTest(9, typedSchema >= 4 ? ValidationParam::Normal : ValidationParam::Abnormal,
                             "Start after reset", 1));
    element.GetPLCParams()->Add(1, QStringLiteral("I0.1"));
    element.GetPLCParams()->Add(4, QStringLiteral("Q1.2"));
}

QImage samplePicture()
{
    QImage picture(5, 3, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(2, 1, qRgb(200, 30, 10));
    return picture;
}

// A current typed element with every stored field set, an own picture and text beyond ASCII.
void fillTypedElement(CLayoutTypedElement& element)
{
    fixtureTypedElement(element, 5, 5, CLayoutElement::ExcludedFromMatrixFlag);
    element.SetCertificate(QStringLiteral("TÜV – 0815"));
    element.SetImage(samplePicture());
}

} // namespace

TEST(LayoutElementArchive, CurrentRecordsRoundTripEveryStoredField)
{
    CLayoutElement element;
    fixtureElement(element, 5, CLayoutElement::ExcludedFromMatrixFlag);
    element.SetCertificate(QStringLiteral("TÜV – 0815"));
    expectFixture(storedElement(element), element, elementFields, true);

    CLayoutTypedElement typed;
    fillTypedElement(typed);
    expectFixture(storedElement(typed), typed, typedElementFields, true);
}

// ---- stored forms of older schemas, in tests/data/layout

namespace {

struct FixtureCase
{
    const char* file;
    // The schemas of the typed element's level (0 for a plain element) and of the element's.
    int typedSchema;
    int elementSchema;
    // The state flags after reading: below element schema 4 the linkage flag is recomputed.
    quint32 stateFlags;
    // A record of the current form is stored again as it was read.
    bool current;
};

const FixtureCase FixtureCases[] = {
    {"element-schema3.hex", 0, 3, 3, false}, {"element-schema4.hex", 0, 4, 0, false},
    {"element-schema5.hex", 0, 5, 1, true},  {"typed-schema2.hex", 2, 3, 0, false},
    {"typed-schema3.hex", 3, 4, 2, false},   {"typed-schema4.hex", 4, 5, 2, false},
    {"typed-schema5.hex", 5, 5, 2, true},
};

QByteArray fixtureBytes(const char* file)
{
    return layoutFixture(QLatin1String(file));
}

} // namespace

TEST(LayoutElementArchive, StoredFormsOfEverySchemaReadBackWithTheirGates)
{
    for (const FixtureCase& c : FixtureCases) {
        SCOPED_TRACE(c.file);
        const QByteArray bytes = fixtureBytes(c.file);
        ASSERT_FALSE(bytes.isEmpty());
        if (c.typedSchema) {
            CLayoutTypedElement expected;
            fixtureTypedElement(expected, c.typedSchema, c.elementSchema, c.stateFlags);
            expectFixture(bytes, expected, typedElementFields, c.current);
        } else {
            CLayoutElement expected;
            fixtureElement(expected, c.elementSchema, c.stateFlags);
            expectFixture(bytes, expected, elementFields, c.current);
        }
    }
}

TEST(LayoutElementArchive, AnOwnPictureIsReadFromItsPNGBytes)
{
    const auto read = readElement<CLayoutTypedElement>(fixtureBytes("typed-schema5-picture.hex"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->IsBitmapGeneric(), 0);
    ASSERT_NE(read->GetImage(), nullptr);
    const QImage& picture = *read->GetImage();
    EXPECT_EQ(picture.size(), QSize(2, 2));
    EXPECT_EQ(picture.pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(1, 1), qRgb(0, 0, 255));
    EXPECT_NE(read->GetGrayScaleImage(), nullptr);
    EXPECT_NE(read->GetIcon(), nullptr);
}

TEST(LayoutElementArchive, EveryTruncatedCopyFailsWithTheArchivesError)
{
    QStringList files{QStringLiteral("typed-schema5-picture.hex")};
    for (const FixtureCase& c : FixtureCases)
        files << QLatin1String(c.file);
    expectEveryTruncatedCopyFails(files);
}

TEST(LayoutElementArchive, ALevelWithTheClassReferenceOfAnotherClassFails)
{
    QByteArray bytes = fixtureBytes("element-schema5.hex");
    // The element's level follows the object's class record, the object's level and its
    // box and visible flag; there its reference to class 1 becomes one to class 3
    // (CLayoutObject).
    const qsizetype levelReference = (6 + qsizetype(qstrlen("CLayoutElement"))) + (6 + qstrlen("CLayoutObject")) + 16 + 4;
    ASSERT_EQ(bytes.mid(levelReference, 2), hexBytes("0180"));
    bytes[levelReference] = 0x03;
    EXPECT_EQ(failureCause([&] { readElement<CLayoutElement>(bytes); }), CArchiveException::badClass);
}

TEST(LayoutElementArchive, SubsystemIdsBelongToTheObjectsLevelFromSchema3)
{
    CLayoutInputElement stored;
    stored.SetRect(QRect(10, 20, 90, 180));
    stored.SetVisible(0);
    stored.IdRefAdd(7);
    stored.IdRefAdd(9);
    const QByteArray current = fixtureBytes("object-schema3-subsystems.hex");
    EXPECT_EQ(storedBytes([&](CArchive& ar) { stored.CLayoutObject::Serialize(ar); }), current);

    for (const auto& [file, ids] : {std::pair{"object-schema3-subsystems.hex", std::set<long>{7, 9}},
                                    std::pair{"object-schema2.hex", std::set<long>{}}}) {
        SCOPED_TRACE(file);
        CLayoutInputElement read;
        read.IdRefAdd(4);
        loadBytes(fixtureBytes(file), [&](CArchive& ar) {
            read.CLayoutObject::Serialize(ar);
            return 0;
        });
        EXPECT_EQ(*read.GetRect(), QRect(10, 20, 90, 180));
        EXPECT_EQ(read.IsVisible(), 0);
        // A schema-2 level leaves the list as it was.
        EXPECT_EQ(read.IdRefGetSet(), ids.empty() ? std::set<long>{4} : ids);
    }

    // An object that cannot be a subsystem has no list, whatever the schema.
    CLayoutTypedElement typed;
    typed.SetRect(QRect(10, 20, 90, 180));
    typed.SetVisible(0);
    EXPECT_EQ(storedBytes([&](CArchive& ar) { typed.CLayoutObject::Serialize(ar); }),
              fixtureBytes("object-schema2.hex").replace(2, 2, hexBytes("0300")));
}

TEST(LayoutElementArchive, ElementsOfOldFilesAreLinkableByTheirClass)
{
    const struct
    {
        const char* name;
        std::function<CLayoutElement*()> create;
        int linkable;
    } cases[] = {
        {"element", [] { return new CLayoutElement; }, 0},
        {"input", [] { return new CLayoutInputElement; }, 1},
        {"parallel bridge", [] { return new CLayoutBridgeParalel; }, 1},
        {"reset logic block", [] { return new CLayoutResetLogicBlock; }, 1},
        {"IO module", [] { return new CLayoutIOModule; }, 1},
        {"safety relay", [] { return new CLayoutSafetyRelay; }, 1},
        {"PLC", [] { return new CLayoutPLC; }, 0},
        {"container", [] { return new CLayoutContainer; }, 0},
        {"embedded solution", [] { return new CLayoutEMSElement; }, 0},
        {"pictogram", [] { return new CLayoutPictogram; }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CLayoutElement> element(c.create());
        element->SetExcludeFromMatrix(1);
        element->SetAllowLinkage(!c.linkable);
        element->SetLinkageStateForVersionsBelow4();
        EXPECT_EQ(element->IsLinkageAllowed(), c.linkable);
        EXPECT_EQ(element->IsExcludedFromMatrix(), 1);
    }
}

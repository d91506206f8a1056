#include "document/CMovrekDoc.h"

#include "ElementTemplateScene.h"
#include "PipeWithoutWriter.h"
#include "TestData.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutShape.h"
#include "platform/CArchive.h"
#include "serialization/CPicture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <vector>

using namespace LayoutMatrixSpace;
using namespace ElementSceneFixture;

namespace {

const QString InvalidTemplate = QStringLiteral("ERROR: Template file is not a valid template file.");
const QString OtherElementType = QStringLiteral(
    "ERROR: The element stored in the template is not of the same element type as the one you're editing.");

quint32 dwordAt(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

qint64 qwordAt(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<qint64>(bytes.constData() + offset);
}

void putQword(QByteArray& bytes, qsizetype offset, qint64 value)
{
    qToLittleEndian(value, bytes.data() + offset);
}

// The element's class record and data as an archive holds them.
QByteArray elementRecord(CLayoutElement& element)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    ar.WriteClass(element.GetRuntimeClass());
    element.Serialize(ar);
    return bytes;
}

struct ElementTemplates : ElementTemplateFixture
{
    ElementTemplates() { frame.screenOrigin = QPoint(100, 200); }

    // The descriptions of the layout's elements after the first count, in list order.
    std::vector<QString> descriptionsAfter(size_t count) const
    {
        std::vector<QString> texts;
        size_t index = 0;
        for (const CLayoutObject* object : document.GetLayoutElementLst())
            if (index++ >= count)
                texts.push_back(static_cast<const CLayoutElement*>(object)->GetDescription());
        return texts;
    }
};

} // namespace

// ---------------------------------------------------------------- element templates

TEST_F(ElementTemplates, AnElementWithoutLinksIsTheMagicTheRecordAndACountOfNone)
{
    CLayoutInputElement& element = input(101, QStringLiteral("Door switch"));
    ASSERT_EQ(document.SaveElementTemplate(path("door.tel"), element), 1);

    const QByteArray expected = QByteArray("TEL\0", 4) + elementRecord(element) + QByteArray(4, '\0');
    EXPECT_EQ(fileBytes(path("door.tel")), expected);
    EXPECT_EQ(dwordAt(expected, 0), CMovrekDoc::ElementTemplateMagic);
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ElementTemplates, TheStoredElementAndItsLinksGoOntoTheEditedElement)
{
    CLayoutInputElement& stored = input(101, QStringLiteral("Light curtain"));
    CLayoutOutputElement& drive = output(201, QStringLiteral("Drive"));
    CLayoutOutputElement& brake = output(202, QStringLiteral("Brake"));
    layout.link(stored, drive);
    layout.link(stored, brake);
    ASSERT_EQ(document.SaveElementTemplate(path("curtain.tel"), stored), 1);
    const QByteArray bytes = fileBytes(path("curtain.tel"));
    EXPECT_EQ(dwordAt(bytes, 4 + elementRecord(stored).size()), 2u);

    CLayoutInputElement& edited = input(102, QStringLiteral("Unnamed"));
    dialogs.elementCopyFlags = CLayoutElement::CopyFunctionalDescription | CLayoutElement::CopyLinks;
    ASSERT_EQ(document.LoadElementTemplate(path("curtain.tel"), edited, 0, 0), 1);

    // Links and the kinds of the template's flags: accessories and image, not PL data nor
    // triggered functions.
    EXPECT_EQ(dialogs.offeredCopyFilters, (std::vector<ElementCopyFilterRequest>{{true, false, false, true, true}}));
    EXPECT_EQ(edited.GetDescription(), QStringLiteral("Light curtain"));
    std::vector<std::pair<long, long>> ends;
    for (const CLayoutObject* object : document.GetLayoutLinkLst()) {
        const auto* link = static_cast<const CLayoutLink*>(object);
        ends.emplace_back(link->GetInputId(), link->GetOutputId());
    }
    const std::vector<std::pair<long, long>> expected{{101, 201}, {101, 202}, {102, 201}, {102, 202}};
    EXPECT_EQ(ends, expected);
    EXPECT_EQ(edited.GetLinkCount(), 2);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(ElementTemplates, WithoutTheLinksSwitchOnlyTheDataIsTaken)
{
    CLayoutInputElement& stored = input(101, QStringLiteral("Light curtain"));
    layout.link(stored, output(201, QStringLiteral("Drive")));
    ASSERT_EQ(document.SaveElementTemplate(path("curtain.tel"), stored), 1);
    CLayoutInputElement& edited = input(102, QStringLiteral("Unnamed"));
    dialogs.elementCopyFlags = CLayoutElement::CopyFunctionalDescription;

    ASSERT_EQ(document.LoadElementTemplate(path("curtain.tel"), edited, 0, 0), 1);
    EXPECT_EQ(edited.GetDescription(), QStringLiteral("Light curtain"));
    EXPECT_EQ(document.GetLayoutLinkLst().size(), 1u);
    EXPECT_EQ(edited.GetLinkCount(), 0);
}

TEST_F(ElementTemplates, AStoredPLCThatDoesNotFitThisProjectIsOfferedForANewOne)
{
    CLayoutInputElement& stored = input(101, QStringLiteral("Light curtain"));
    stored.SetPLC(9000, 0);
    ASSERT_EQ(document.SaveElementTemplate(path("curtain.tel"), stored), 1);
    CLayoutInputElement& edited = input(102, QStringLiteral("Unnamed"));
    dialogs.elementCopyFlags = CLayoutElement::CopyFunctionalDescription;

    ASSERT_EQ(document.LoadElementTemplate(path("curtain.tel"), edited, 0, 0), 1);
    EXPECT_EQ(edited.GetPLC(), 9000);
    EXPECT_EQ(dialogs.plcChanges, std::vector<size_t>{1});
}

TEST_F(ElementTemplates, AnElementOfAnotherTypeOrACancelledFilterLeavesTheElement)
{
    CLayoutInputElement& stored = input(101, QStringLiteral("Light curtain"));
    ASSERT_EQ(document.SaveElementTemplate(path("curtain.tel"), stored), 1);
    CLayoutOutputElement& other = output(201, QStringLiteral("Drive"));
    dialogs.elementCopyFlags = CLayoutElement::CopyAll;

    EXPECT_EQ(document.LoadElementTemplate(path("curtain.tel"), other, 0, 0), 1);
    EXPECT_EQ(other.GetDescription(), QStringLiteral("Drive"));
    EXPECT_EQ(app.prompts(), std::vector<QString>{OtherElementType});
    EXPECT_TRUE(dialogs.offeredCopyFilters.empty());

    CLayoutInputElement& same = input(102, QStringLiteral("Unnamed"));
    dialogs.elementCopyFlags.reset();
    EXPECT_EQ(document.LoadElementTemplate(path("curtain.tel"), same, 0, 0), 1);
    EXPECT_EQ(same.GetDescription(), QStringLiteral("Unnamed"));
    EXPECT_FALSE(document.IsModified());
}

TEST_F(ElementTemplates, AFileThatIsNoElementTemplateIsRefusedUnread)
{
    CLayoutInputElement& edited = input(102, QStringLiteral("Unnamed"));
    ASSERT_TRUE(overwriteFile(path("short.tel"), QByteArray("TE", 2)));
    ASSERT_TRUE(overwriteFile(path("other.tel"), QByteArray("BEL\0\0\0\0\0", 8)));
    dialogs.elementCopyFlags = CLayoutElement::CopyAll;

    EXPECT_EQ(document.LoadElementTemplate(path("short.tel"), edited, 0, 0), 0);
    EXPECT_EQ(document.LoadElementTemplate(path("other.tel"), edited, 0, 0), 0);
    EXPECT_EQ(document.LoadElementTemplate(path("missing.tel"), edited, 0, 0), 0);
    EXPECT_EQ(app.prompts(), (std::vector<QString>{InvalidTemplate, InvalidTemplate,
                                               QStringLiteral("ERROR: Could not load template file.")}));
    EXPECT_TRUE(dialogs.offeredCopyFilters.empty());
}

// A pipe blocks whoever opens it to read until some writer comes: a chosen one is refused at once.
TEST_F(ElementTemplates, APipeNamedLikeATemplateIsRefusedWithoutWaitingForAWriter)
{
    CLayoutInputElement& edited = input(102, QStringLiteral("Unnamed"));
    PipeWithoutWriter pipe(path("pipe.tel"));
    ASSERT_TRUE(pipe.IsMade());
    const size_t elements = document.GetLayoutElementLst().size();
    EXPECT_FALSE(pipe.WaitedFor([&] { EXPECT_EQ(document.LoadElementTemplate(path("pipe.tel"), edited, 0, 0), 0); }));
    EXPECT_FALSE(pipe.WaitedFor(
        [&] { EXPECT_EQ(document.LoadElementBlockTemplate(path("pipe.tel"), &s.view, {}, QPoint(1110, 2220)), 0); }));
    const QString couldNotLoad = QStringLiteral("ERROR: Could not load template file.");
    EXPECT_EQ(app.prompts(), (std::vector<QString>{couldNotLoad, couldNotLoad}));
    EXPECT_EQ(edited.GetDescription(), QStringLiteral("Unnamed"));
    EXPECT_EQ(document.GetLayoutElementLst().size(), elements);
}

TEST_F(ElementTemplates, ADamagedElementIsToldAndChangesNothing)
{
    CLayoutInputElement& stored = input(101, QStringLiteral("Light curtain"));
    layout.link(stored, output(201, QStringLiteral("Drive")));
    ASSERT_EQ(document.SaveElementTemplate(path("curtain.tel"), stored), 1);
    ASSERT_TRUE(overwriteFile(path("cut.tel"), fileBytes(path("curtain.tel")).chopped(3)));
    CLayoutInputElement& edited = input(102, QStringLiteral("Unnamed"));
    dialogs.elementCopyFlags = CLayoutElement::CopyAll;

    EXPECT_EQ(document.LoadElementTemplate(path("cut.tel"), edited, 0, 0), 0);
    EXPECT_EQ(edited.GetDescription(), QStringLiteral("Unnamed"));
    EXPECT_EQ(document.GetLayoutLinkLst().size(), 1u);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONERROR));
}

// ---------------------------------------------------------------- element blocks

TEST_F(ElementTemplates, ABlockSkipsObjectsWithoutLabelAndCountsWhatItWrites)
{
    CLayoutInputElement& first = input(101, QStringLiteral("Door"));
    CLayoutShape shape;
    CLayoutOutputElement& second = output(201, QStringLiteral("Drive"));
    CLayoutObjectList list{&first, &shape, &second};
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        CArchive ar(&buffer, CArchive::store);
        ASSERT_EQ(document.SerializeElements(nullptr, {}, CLayoutElement::CopyNothing, ar, &list, nullptr, nullptr,
                                             nullptr),
                  1);
    }
    EXPECT_EQ(dwordAt(bytes, 0), 2u);

    ReadBlock read;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    ASSERT_EQ(document.SerializeElements(nullptr, {}, CLayoutElement::CopyNothing, ar, &read.elements, nullptr,
                                         &read.links, nullptr),
              1);
    EXPECT_EQ(idsOf(read.elements), (std::vector<long>{101, 201}));
    EXPECT_TRUE(read.links.empty());
}

TEST_F(ElementTemplates, ALinkInsideTheBlockIsReadOnceAndAFilterDropsElements)
{
    CLayoutInputElement& door = input(101, QStringLiteral("Door"));
    CLayoutOutputElement& drive = output(201, QStringLiteral("Drive"));
    CLayoutOutputElement& brake = output(202, QStringLiteral("Brake"));
    layout.link(door, drive);
    layout.link(door, brake);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        CArchive ar(&buffer, CArchive::store);
        CLayoutObjectList list{&door, &drive, &brake};
        ASSERT_EQ(document.SerializeElements(nullptr, {}, CLayoutElement::CopyNothing, ar, &list, nullptr, nullptr,
                                             nullptr),
                  1);
    }
    ReadBlock read;
    read.elements.push_back(new CLayoutShape);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    const auto notTheBrake = [](const CLayoutElement& element) { return element.GetId() != 202; };
    ASSERT_EQ(document.SerializeElements(nullptr, notTheBrake, CLayoutElement::CopyNothing, ar, &read.elements,
                                         nullptr, &read.links, nullptr),
              1);

    EXPECT_EQ(idsOf(read.elements), (std::vector<long>{0, 101, 201}));
    // The door names both links, the drive one of them again; the brake was refused.
    ASSERT_EQ(read.links.size(), 2u);
    EXPECT_NE(read.links.front(), read.links.back());
}

TEST_F(ElementTemplates, TheBlockFileHoldsItsFieldsAtTheirOffsetsWithOrWithoutPreview)
{
    CLayoutInputElement& door = input(101, QStringLiteral("Door"));
    CLayoutOutputElement& drive = output(201, QStringLiteral("Drive"));
    layout.link(door, drive);
    const CLayoutObjectList list{&door, &drive};
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    CPicture preview;
    preview.CreateFromTrueColorBitmap(image);
    ASSERT_EQ(document.SaveElementBlockTemplate(path("plain.bel"), QSize(640, 480), QRect(QPoint(1, 2), QPoint(29, 39)),
                                                nullptr, list),
              1);
    ASSERT_EQ(document.SaveElementBlockTemplate(path("preview.bel"), QSize(640, 480),
                                                QRect(QPoint(1, 2), QPoint(29, 39)), &preview, list),
              1);

    const QByteArray plain = fileBytes(path("plain.bel"));
    const QByteArray withPreview = fileBytes(path("preview.bel"));
    for (const QByteArray& bytes : {plain, withPreview}) {
        EXPECT_EQ(dwordAt(bytes, 0), CMovrekDoc::ElementBlockTemplateMagic);
        EXPECT_EQ(dwordAt(bytes, 4), 640u);
        EXPECT_EQ(dwordAt(bytes, 8), 480u);
        EXPECT_EQ((std::vector<quint32>{dwordAt(bytes, 12), dwordAt(bytes, 16), dwordAt(bytes, 20),
                                        dwordAt(bytes, 24)}),
                  (std::vector<quint32>{1, 2, 30, 40}));
    }
    EXPECT_EQ(qwordAt(plain, 28), 40);
    EXPECT_EQ(dwordAt(plain, 36), 0u);
    EXPECT_EQ(dwordAt(withPreview, 36), 1u);
    const qint64 previewSize = dwordAt(withPreview, 40);
    EXPECT_GT(previewSize, 0);
    EXPECT_EQ(qwordAt(withPreview, 28), 44 + previewSize);
    // The same block follows either header.
    EXPECT_EQ(plain.mid(40), withPreview.mid(44 + previewSize));
    EXPECT_EQ(dwordAt(plain, 40), 2u);

    const size_t before = document.GetLayoutElementLst().size();
    ASSERT_EQ(document.LoadElementBlockTemplate(path("plain.bel"), &s.view, {}, QPoint(1110, 2220)), 1);
    ASSERT_EQ(document.LoadElementBlockTemplate(path("preview.bel"), &s.view, {}, QPoint(1110, 2220)), 1);
    EXPECT_EQ(descriptionsAfter(before), (std::vector<QString>{QStringLiteral("Door"), QStringLiteral("Drive"),
                                                               QStringLiteral("Door"), QStringLiteral("Drive")}));
    // Each pasted pair keeps its link, between the copies.
    EXPECT_EQ(document.GetLayoutLinkLst().size(), 3u);
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ElementTemplates, AFilterThatRefusesEveryElementInsertsNothing)
{
    CLayoutInputElement& door = input(101, QStringLiteral("Door"));
    CLayoutOutputElement& drive = output(201, QStringLiteral("Drive"));
    layout.link(door, drive);
    ASSERT_EQ(document.SaveElementBlockTemplate(path("block.bel"), QSize(), QRect(), nullptr, {&door, &drive}), 1);
    const size_t elements = document.GetLayoutElementLst().size();

    EXPECT_EQ(document.LoadElementBlockTemplate(path("block.bel"), &s.view,
                                                [](const CLayoutElement&) { return false; }, QPoint(1110, 2220)),
              1);
    EXPECT_EQ(document.GetLayoutElementLst().size(), elements);
    EXPECT_EQ(document.GetLayoutLinkLst().size(), 1u);
}

TEST_F(ElementTemplates, ABlockOffsetOutsideTheBlockOrAShortHeaderIsRefused)
{
    CLayoutInputElement& door = input(101, QStringLiteral("Door"));
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    CPicture preview;
    preview.CreateFromTrueColorBitmap(image);
    ASSERT_EQ(document.SaveElementBlockTemplate(path("block.bel"), QSize(), QRect(), &preview, {&door}), 1);
    const QByteArray good = fileBytes(path("block.bel"));
    const qint64 blockStart = qwordAt(good, 28);

    struct Case
    {
        const char* what;
        qint64 offset;
    };
    const Case cases[] = {
        {"inside the header", 12},
        {"inside the preview", blockStart - 2},
        {"past the end", good.size() + 8},
        {"no room for the count", good.size() - 2},
        {"negative", -1},
    };
    const size_t elements = document.GetLayoutElementLst().size();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        QByteArray bytes = good;
        putQword(bytes, 28, each.offset);
        ASSERT_TRUE(overwriteFile(path("bad.bel"), bytes));
        app.boxes.clear();
        EXPECT_EQ(document.LoadElementBlockTemplate(path("bad.bel"), &s.view, {}, QPoint(1110, 2220)), 0);
        EXPECT_EQ(app.prompts(), std::vector<QString>{InvalidTemplate});
    }
    ASSERT_TRUE(overwriteFile(path("short.bel"), good.left(39)));
    app.boxes.clear();
    EXPECT_EQ(document.LoadElementBlockTemplate(path("short.bel"), &s.view, {}, QPoint(1110, 2220)), 0);
    EXPECT_EQ(app.prompts(), std::vector<QString>{InvalidTemplate});
    EXPECT_EQ(document.GetLayoutElementLst().size(), elements);
}

TEST_F(ElementTemplates, ADamagedBlockLeavesTheCallersListsAsTheyWere)
{
    CLayoutInputElement& door = input(101, QStringLiteral("Door"));
    CLayoutOutputElement& drive = output(201, QStringLiteral("Drive"));
    layout.link(door, drive);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        CArchive ar(&buffer, CArchive::store);
        CLayoutObjectList list{&door, &drive};
        ASSERT_EQ(document.SerializeElements(nullptr, {}, CLayoutElement::CopyNothing, ar, &list, nullptr, nullptr,
                                             nullptr),
                  1);
    }
    bytes.chop(5);
    ReadBlock read;
    read.elements.push_back(new CLayoutShape);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    EXPECT_EQ(document.SerializeElements(nullptr, {}, CLayoutElement::CopyNothing, ar, &read.elements, nullptr,
                                         &read.links, nullptr),
              0);
    EXPECT_EQ(read.elements.size(), 1u);
    EXPECT_TRUE(read.links.empty());
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_LE(app.boxes[0].prompt.size(), 255);
}

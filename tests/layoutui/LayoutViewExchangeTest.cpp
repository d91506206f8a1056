#include "../document/ElementTemplateScene.h"
#include "MetafileBytes.h"
#include "TestData.h"
#include "app/CMovrekAppServices.h"
#include "controls/CModelessWithMenu.h"
#include "layout/CLayoutLink.h"
#include "layoutui/CLayoutViewBasic.h"
#include "platform/CArchive.h"
#include "productdb/CProductDataReg.h"
#include "serialization/CPicture.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace LayoutMatrixSpace;
using namespace ElementSceneFixture;
using LayoutMatrixUI::CLayoutViewBasic;

namespace {

const QString ExchangeNotSaved = QStringLiteral("ERROR: Could not save template file.");
const QString ExchangeNotLoaded = QStringLiteral("ERROR: Could not load template file.");
const QString ExchangeInvalid = QStringLiteral("ERROR: Template file is not a valid template file.");
const QString ExchangeTelFilter = QStringLiteral("Element Template files |*.tel|All types (*.*)|*.*||");
const QString ExchangeBelFilter = QStringLiteral("Element block Template files |*.bel|All types (*.*)|*.*||");
const QString ExchangeWmfRefused =
    QStringLiteral("Only backgrounds of image type could be exported, WMF backgrounds are not allowed.");
const QString ExchangeFileNotWritten =
    QStringLiteral("ERROR: Could not open file for writing. Check you've permissions to open the file.");
constexpr unsigned ExchangeErrorBox = MsgBox::MB_OK | MsgBox::MB_ICONERROR;
constexpr unsigned ExchangeWarningBox = MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION;

quint32 exchangeDwordAt(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

QImage exchangeHalfBlack()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, qRgb(0, 0, 0));
    return image;
}

// The layout view over a document whose frame lists it as a layout view, with the program's
// templates and picture folders in a folder of the test.
struct LayoutViewExchange : ElementTemplateFixture
{
    LayoutViewExchange()
    {
        view.SetDocument(&document);
        frame.layoutViews.insert(&view);
        frame.screenOrigin = QPoint(100, 200);
        app.templatesFolder = folder.filePath(QStringLiteral("templates"));
        app.userImageFolder = folder.filePath(QStringLiteral("pictures"));
        QDir(folder.path()).mkpath(QStringLiteral("templates"));
    }
    ~LayoutViewExchange() override { QGuiApplication::clipboard()->clear(); }

    // The elements of the layout after the first count.
    std::vector<const CLayoutElement*> elementsAfter(size_t count) const
    {
        std::vector<const CLayoutElement*> after;
        size_t index = 0;
        for (const CLayoutObject* object : document.GetLayoutElementLst())
            if (index++ >= count)
                after.push_back(static_cast<const CLayoutElement*>(object));
        return after;
    }
    // The elements as the document writes a block of them.
    QByteArray blockOf(CLayoutObjectList elements)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        CArchive ar(&buffer, CArchive::store);
        EXPECT_EQ(document.SerializeElements(nullptr, {}, CLayoutElement::CopyNothing, ar, &elements, nullptr,
                                             nullptr, nullptr),
                  1);
        return bytes;
    }

    // After the paste of the input and the output joined by a link: two copies of them with
    // ids of their own, in the order given, and a copy of the link between the copies.
    void expectPastedPair(size_t before, const CLayoutElement& source, const CLayoutElement& target, bool sourceFirst)
    {
        const std::vector<const CLayoutElement*> copies = elementsAfter(before);
        ASSERT_EQ(copies.size(), 2u);
        const CLayoutElement* sourceCopy = copies[sourceFirst ? 0 : 1];
        const CLayoutElement* targetCopy = copies[sourceFirst ? 1 : 0];
        EXPECT_EQ(sourceCopy->GetDescription(), source.GetDescription());
        EXPECT_EQ(targetCopy->GetDescription(), target.GetDescription());
        const std::set<long> ids{source.GetId(), target.GetId(), sourceCopy->GetId(), targetCopy->GetId()};
        EXPECT_EQ(ids.size(), 4u) << "each copy has an id of its own";
        ASSERT_EQ(document.GetLayoutLinkLst().size(), 2u);
        const auto* copiedLink = static_cast<const CLayoutLink*>(document.GetLayoutLinkLst().back());
        EXPECT_EQ(copiedLink->GetInputId(), sourceCopy->GetId());
        EXPECT_EQ(copiedLink->GetOutputId(), targetCopy->GetId());
        EXPECT_TRUE(app.boxes.empty());
    }

    CLayoutViewBasic view;
};

// ---------------------------------------------------------------- element templates

TEST_F(LayoutViewExchange, AnElementTemplateGoesOutAndComesBackThroughTheChosenFiles)
{
    CLayoutInputElement& door = input(101, QStringLiteral("Door/guard: left"));
    dialogs.saveFile = path("door.tel");
    ASSERT_TRUE(view.ExportElementToTemplate(&door));
    // The proposed name is the description made a file name, in the templates folder.
    EXPECT_EQ(dialogs.saveFileRequests,
              QStringList{QDir(app.templatesFolder).filePath(QStringLiteral("Door-guard  left")) + "|*.tel|"
                          + ExchangeTelFilter});
    EXPECT_EQ(fileBytes(path("door.tel")).left(4), QByteArray("TEL\0", 4));

    CLayoutInputElement& edited = input(102, QStringLiteral("Unnamed"));
    const QString germanFilter = QStringLiteral("Elementvorlagen (*.tel)|*.tel||");
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("FILE_FILTER_TEL")}] = germanFilter;
    dialogs.openFile = path("door.tel");
    dialogs.elementCopyFlags = CLayoutElement::CopyFunctionalDescription;
    ASSERT_TRUE(view.ImportElementFromTemplate(&edited));
    EXPECT_EQ(dialogs.openFileRequests, QStringList{germanFilter + QLatin1Char('@') + app.templatesFolder});
    EXPECT_EQ(edited.GetDescription(), QStringLiteral("Door/guard: left"));
    EXPECT_TRUE(document.IsModified());

    // Refusing what the template offers still counts as read.
    CLayoutInputElement& kept = input(103, QStringLiteral("Kept"));
    dialogs.elementCopyFlags.reset();
    EXPECT_TRUE(view.ImportElementFromTemplate(&kept));
    EXPECT_EQ(kept.GetDescription(), QStringLiteral("Kept"));
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(LayoutViewExchange, CancelledDialogsAndAReadOnlyProjectGiveFalse)
{
    CLayoutInputElement& door = input(101, QStringLiteral("Door"));
    CLayoutOutputElement& drive = output(201, QStringLiteral("Drive"));
    EXPECT_FALSE(view.ExportElementToTemplate(&door));
    EXPECT_FALSE(view.ExportElementsToTemplate(QRect(0, 0, 10, 10), {&door, &drive}, nullptr));
    EXPECT_EQ(dialogs.saveFileRequests.size(), 2);
    EXPECT_FALSE(view.ImportElementFromTemplate(&door));
    QSize pageSize(7, 7);
    QRect rect(1, 1, 1, 1);
    ReadBlock read;
    EXPECT_FALSE(view.ImportElementsFromTemplate(pageSize, rect, read.elements, read.links));
    EXPECT_EQ(dialogs.openFileRequests.size(), 2);
    EXPECT_EQ(pageSize, QSize(7, 7));
    EXPECT_EQ(rect, QRect(1, 1, 1, 1));
    EXPECT_TRUE(read.elements.empty());

    // Nothing to write asks nothing; a project the user may not edit takes no template.
    EXPECT_FALSE(view.ExportElementsToTemplate(QRect(0, 0, 10, 10), {}, nullptr));
    EXPECT_EQ(dialogs.saveFileRequests.size(), 2);
    app.canEdit = false;
    dialogs.openFile = path("door.tel");
    EXPECT_FALSE(view.ImportElementFromTemplate(&door));
    EXPECT_EQ(dialogs.openFileRequests.size(), 2);
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_FALSE(document.IsModified());
}

TEST_F(LayoutViewExchange, AnElementBlockComesBackWithThePageSizeAndRectangleWithoutJoiningTheLayout)
{
    CLayoutInputElement& door = input(101, QStringLiteral("Door"));
    CLayoutOutputElement& drive = output(201, QStringLiteral("Drive"));
    layout.link(door, drive);
    view.SetScrollSizes(CLayoutViewBasic::MapLoMetric, QSize(1900, 2970));
    const QRect block(QPoint(1, 2), QPoint(29, 39));
    const CPicture noPicture;
    CPicture preview(exchangeHalfBlack());
    dialogs.saveFile = path("plain.bel");
    ASSERT_TRUE(view.ExportElementsToTemplate(block, {&door, &drive}, &noPicture));
    dialogs.saveFile = path("preview.bel");
    ASSERT_TRUE(view.ExportElementsToTemplate(block, {&door, &drive}, &preview));
    EXPECT_EQ(dialogs.saveFileRequests.front(), app.templatesFolder + "|*.bel|" + ExchangeBelFilter);
    const QByteArray plain = fileBytes(path("plain.bel"));
    EXPECT_EQ(exchangeDwordAt(plain, 4), 1900u);
    EXPECT_EQ(exchangeDwordAt(plain, 8), 2970u);
    EXPECT_EQ(exchangeDwordAt(plain, 36), 0u) << "a picture without a bitmap is no preview";
    EXPECT_EQ(exchangeDwordAt(fileBytes(path("preview.bel")), 36), 1u);

    const size_t elements = document.GetLayoutElementLst().size();
    for (const char* name : {"plain.bel", "preview.bel"}) {
        SCOPED_TRACE(name);
        dialogs.openFile = path(name);
        QSize pageSize;
        QRect rect;
        ReadBlock read;
        ASSERT_TRUE(view.ImportElementsFromTemplate(pageSize, rect, read.elements, read.links));
        EXPECT_EQ(pageSize, QSize(1900, 2970));
        EXPECT_EQ(rect, block);
        EXPECT_EQ(idsOf(read.elements), (std::vector<long>{101, 201}));
        ASSERT_EQ(read.links.size(), 1u);
        EXPECT_EQ(static_cast<const CLayoutLink*>(read.links.front())->GetOutputId(), 201);
    }
    EXPECT_EQ(dialogs.openFileRequests.front(), ExchangeBelFilter + QLatin1Char('@') + app.templatesFolder);
    EXPECT_EQ(document.GetLayoutElementLst().size(), elements);
    EXPECT_EQ(document.GetLayoutLinkLst().size(), 1u);
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(LayoutViewExchange, FilesThatCannotBeWrittenOrReadAreToldAndGiveFalse)
{
    CLayoutInputElement& door = input(101, QStringLiteral("Door"));
    dialogs.saveFile = path("door.tel");
    ASSERT_TRUE(view.ExportElementToTemplate(&door));
    QSize pageSize(7, 7);
    QRect rect(1, 1, 1, 1);
    ReadBlock read;
    const auto importBlock = [&] { return view.ImportElementsFromTemplate(pageSize, rect, read.elements, read.links); };

    struct Case
    {
        const char* what;
        QString save;
        QString open;
        std::function<bool()> run;
        QString prompt;
    };
    const Case cases[] = {
        {"element template not created", path("missing/door.tel"), {}, [&] { return view.ExportElementToTemplate(&door); },
         ExchangeNotSaved},
        {"block template not created", path("missing/block.bel"), {},
         [&] { return view.ExportElementsToTemplate(QRect(), {&door}, nullptr); }, ExchangeNotSaved},
        {"element template not opened", {}, path("missing.tel"), [&] { return view.ImportElementFromTemplate(&door); },
         ExchangeNotLoaded},
        {"block template not opened", {}, path("missing.bel"), importBlock, ExchangeNotLoaded},
        {"element template opened as a block", {}, path("door.tel"), importBlock, ExchangeInvalid},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        dialogs.saveFile = each.save;
        dialogs.openFile = each.open;
        app.boxes.clear();
        EXPECT_FALSE(each.run());
        ASSERT_EQ(app.boxes.size(), 1u);
        EXPECT_EQ(app.boxes[0].prompt, each.prompt);
        EXPECT_EQ(app.boxes[0].style, ExchangeErrorBox);
    }
    EXPECT_FALSE(QFile::exists(path("missing")));
    EXPECT_EQ(pageSize, QSize(7, 7));
    EXPECT_EQ(rect, QRect(1, 1, 1, 1));
    EXPECT_TRUE(read.elements.empty());
    EXPECT_EQ(door.GetDescription(), QStringLiteral("Door"));
}

// ---------------------------------------------------------------- clipboard

TEST_F(LayoutViewExchange, PastedElementsAreInsertedAsCopiesWithNewIdsAndTheirLink)
{
    CLayoutInputElement& door = input(101, QStringLiteral("Door"));
    CLayoutOutputElement& drive = output(201, QStringLiteral("Drive"));
    layout.link(door, drive);
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(CLayoutViewBasic::ElementsMimeType), blockOf({&door, &drive}));
    QGuiApplication::clipboard()->setMimeData(data);

    const size_t before = document.GetLayoutElementLst().size();
    ASSERT_TRUE(view.PasteElementsFromClipBoard(QPoint(1110, 2220)));
    expectPastedPair(before, door, drive, true);
}

TEST_F(LayoutViewExchange, AClipboardWithoutWholeElementsChangesNothing)
{
    CLayoutInputElement& door = input(101, QStringLiteral("Door"));
    const QByteArray block = blockOf({&door});
    const size_t before = document.GetLayoutElementLst().size();

    QGuiApplication::clipboard()->setText(QStringLiteral("Door"));
    EXPECT_FALSE(view.PasteElementsFromClipBoard(QPoint(1110, 2220)));
    EXPECT_TRUE(app.boxes.empty());

    auto* damaged = new QMimeData;
    damaged->setData(QString::fromLatin1(CLayoutViewBasic::ElementsMimeType), block.chopped(3));
    QGuiApplication::clipboard()->setMimeData(damaged);
    EXPECT_FALSE(view.PasteElementsFromClipBoard(QPoint(1110, 2220)));
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].style, ExchangeErrorBox);
    EXPECT_EQ(document.GetLayoutElementLst().size(), before);
    EXPECT_FALSE(document.IsModified());
}

// An input the archive refuses to write: its class is not serializable.
class ExchangeUnwritableInput : public CLayoutInputElement
{
    QENTAR_DECLARE_DYNAMIC(ExchangeUnwritableInput)
};
QENTAR_IMPLEMENT_DYNAMIC(ExchangeUnwritableInput, CLayoutInputElement)

// The elements block on the clipboard read back as the paste reads it, without inserting it.
void exchangeReadClipboard(CMovrekDoc& document, ReadBlock& read)
{
    QByteArray bytes = QGuiApplication::clipboard()->mimeData()->data(QString::fromLatin1(CLayoutViewBasic::ElementsMimeType));
    CArchive ar(bytes, CArchive::load);
    ASSERT_EQ(document.SerializeElements(nullptr, {}, CMovrekDoc::ElementTemplateCopyFlags, ar, &read.elements,
                                         nullptr, &read.links, nullptr),
              1);
}

TEST_F(LayoutViewExchange, CopiedElementsCarryTheirLinksInSelectionOrderAndPasteAsCopies)
{
    CLayoutInputElement& door = input(101, QStringLiteral("Door"));
    CLayoutOutputElement& drive = output(201, QStringLiteral("Drive"));
    CLayoutLink& link = layout.link(door, drive);
    struct CopyCase
    {
        const char* name;
        std::vector<CLayoutObject*> selected;
        std::vector<long> ids;
    };
    const CopyCase cases[] = {
        {"the input alone brings its link", {&door}, {101}},
        {"the output alone brings its link", {&drive}, {201}},
        {"both and the link, in selection order", {&drive, &link, &door}, {201, 101}},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        view.UnSelectAll();
        for (CLayoutObject* object : c.selected)
            view.SelectElement(object, 0);
        ASSERT_TRUE(view.CopySelectedElementsToClipBoard());
        ReadBlock read;
        exchangeReadClipboard(document, read);
        EXPECT_EQ(idsOf(read.elements), c.ids);
        ASSERT_EQ(read.links.size(), 1u);
        EXPECT_EQ(static_cast<const CLayoutLink*>(read.links.front())->GetInputId(), 101);
        EXPECT_EQ(static_cast<const CLayoutLink*>(read.links.front())->GetOutputId(), 201);
    }

    const size_t before = document.GetLayoutElementLst().size();
    ASSERT_TRUE(view.PasteElementsFromClipBoard(QPoint(1110, 2220)));
    expectPastedPair(before, door, drive, false);
}

TEST_F(LayoutViewExchange, ACopyOfNothingOrAFailedWriteLeavesTheClipboardAsItWas)
{
    CLayoutInputElement& door = input(101, QStringLiteral("Door"));
    CLayoutOutputElement& drive = output(201, QStringLiteral("Drive"));
    CLayoutLink& link = layout.link(door, drive);
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    EXPECT_FALSE(view.CopySelectedElementsToClipBoard());
    view.SelectElement(&link, 1);
    EXPECT_FALSE(view.CopySelectedElementsToClipBoard()) << "a link travels only with its elements";
    EXPECT_TRUE(app.boxes.empty());

    auto& unwritable = layout.place<ExchangeUnwritableInput>(102, PaletteInput);
    view.SelectElement(&door, 1);
    view.SelectElement(&unwritable, 0);
    EXPECT_FALSE(view.CopySelectedElementsToClipBoard());
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].style, ExchangeErrorBox);
    EXPECT_TRUE(app.boxes[0].prompt.contains(QStringLiteral("ExchangeUnwritableInput")));
    EXPECT_LE(app.boxes[0].prompt.size(), 255);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat(QString::fromLatin1(CLayoutViewBasic::ElementsMimeType)));
}

// ---------------------------------------------------------------- dropped products

struct ExchangeDrag
{
    bool moveAccepted = false;
    Qt::DropAction moveAction = Qt::IgnoreAction;
    bool dropped = false;
};

ExchangeDrag exchangeDragOnto(QWidget* viewport, QMimeData& data, QPoint at)
{
    ExchangeDrag drag;
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    drag.moveAccepted = move.isAccepted();
    drag.moveAction = move.dropAction();
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
    drag.dropped = drop.isAccepted();
    return drag;
}

QByteArray exchangeProductRecord(const UniversalDb::CProductDataReg& product)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    const_cast<UniversalDb::CProductDataReg&>(product).Serialize(ar);
    return bytes;
}

TEST_F(LayoutViewExchange, OnlyADragOfferingAProductFirstPlacesIt)
{
    UniversalDb::CProductDataReg product(PaletteOutput, QStringLiteral("ACME"));
    product.SetReference(QStringLiteral("SV-1"));
    const QByteArray record = exchangeProductRecord(product);
    const QString productFormat = QString::fromLatin1(CMovrekAppServices::UDMProductMimeType);
    // A layout with an element already: the first element of a project asks about ids.
    input(101, QStringLiteral("Door"));

    QMimeData textOnly;
    textOnly.setText(QStringLiteral("SV-1"));
    QMimeData textFirst;
    textFirst.setText(QStringLiteral("SV-1"));
    textFirst.setData(productFormat, record);
    for (QMimeData* refused : {&textOnly, &textFirst}) {
        const ExchangeDrag drag = exchangeDragOnto(view.viewport(), *refused, QPoint(40, 30));
        EXPECT_EQ(drag.moveAccepted, refused == &textFirst) << "a drag offering a product may go on";
        EXPECT_FALSE(drag.dropped);
    }
    EXPECT_EQ(document.GetLayoutElementLst().size(), 1u);

    QMimeData productFirst;
    productFirst.setData(productFormat, record);
    productFirst.setText(QStringLiteral("SV-1"));
    const ExchangeDrag drag = exchangeDragOnto(view.viewport(), productFirst, QPoint(40, 30));
    EXPECT_TRUE(drag.moveAccepted);
    EXPECT_EQ(drag.moveAction, Qt::CopyAction);
    EXPECT_TRUE(drag.dropped);
    ASSERT_EQ(document.GetLayoutElementLst().size(), 2u);
    const auto* placed = static_cast<const CLayoutElement*>(document.GetLayoutElementLst().back());
    EXPECT_EQ(placed->GetType(), PaletteOutput);
    EXPECT_EQ(placed->GetProductRef(), QStringLiteral("SV-1"));
    EXPECT_EQ(placed->GetManufacturer(), QStringLiteral("ACME"));
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(LayoutViewExchange, ADamagedProductRecordIsToldAndRefused)
{
    UniversalDb::CProductDataReg product(PaletteOutput, QStringLiteral("ACME"));
    QMimeData damaged;
    damaged.setData(QString::fromLatin1(CMovrekAppServices::UDMProductMimeType),
                    exchangeProductRecord(product).chopped(6));
    EXPECT_FALSE(view.OnDrop(&damaged, 1, QPoint(40, 30)));
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].style, ExchangeErrorBox);
    EXPECT_LE(app.boxes[0].prompt.size(), 255);
    EXPECT_TRUE(document.GetLayoutElementLst().empty());
}

// ---------------------------------------------------------------- background picture

struct ExchangeBackground
{
    int drawing;   // 0 none, 1 picture, 2 metafile
    int ownLayout; // 0 the drawing's, 1 own picture, 2 own metafile
};

// The document's backgrounds as the case says; the layout picture is the half black one.
void exchangeSetBackground(CMovrekDoc& document, const ExchangeBackground& background, const QString& pictureFile)
{
    if (background.drawing == 1) {
        const CPicture drawing(exchangeHalfBlack().mirrored());
        ASSERT_EQ(document.SetBkImage(&drawing), 1);
        document.SetBkgImageType(1);
    } else if (background.drawing == 2) {
        ASSERT_EQ(document.GetBkgWMF().SetBits(sampleEnhancedMetafile()), 1);
        document.SetBkgImageType(2);
    }
    if (background.ownLayout == 0)
        return;
    ASSERT_EQ(document.LoadLayoutPicture(pictureFile), 1);
    document.SetLayoutUsesExImg(1);
    if (background.ownLayout == 2) {
        ASSERT_EQ(document.GetLayoutBkgWMF().SetBits(sampleEnhancedMetafile()), 1);
        document.SetLayoutBkgImageType(2);
    }
}

TEST_F(LayoutViewExchange, TheExportCommandFollowsTheBackgroundInUse)
{
    const QString pictureFile = path("plan.png");
    ASSERT_TRUE(exchangeHalfBlack().save(pictureFile));
    struct Case
    {
        ExchangeBackground background;
        bool enabled;
        bool picture;
    };
    const Case cases[] = {
        {{0, 0}, false, false}, {{1, 0}, true, true},  {{2, 0}, true, false},
        {{2, 1}, true, true},   {{1, 2}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.background.drawing << " " << c.background.ownLayout);
        DocumentTestHost::FixedClock clock;
        CMovrekDoc other(&clock);
        exchangeSetBackground(other, c.background, pictureFile);
        view.SetDocument(&other);
        QAction probe;
        CCmdUI state;
        state.m_nID = CLayoutViewBasic::ExportBackgroundCommand;
        state.m_pAction = &probe;
        probe.setEnabled(!c.enabled);
        ASSERT_TRUE(view.OnUpdateCommandUI(state));
        EXPECT_EQ(probe.isEnabled(), c.enabled);
        EXPECT_EQ(view.CanExportBackground(), c.picture);
        view.SetDocument(nullptr);
    }
    QAction probe;
    CCmdUI state;
    state.m_nID = CLayoutViewBasic::ExportBackgroundCommand;
    state.m_pAction = &probe;
    ASSERT_TRUE(view.OnUpdateCommandUI(state));
    EXPECT_FALSE(probe.isEnabled()) << "no document";
}

TEST_F(LayoutViewExchange, TheLayoutsOwnPictureIsExportedOverTheDrawingsMetafile)
{
    const QString pictureFile = path("plan.png");
    ASSERT_TRUE(exchangeHalfBlack().save(pictureFile));
    exchangeSetBackground(document, {2, 1}, pictureFile);
    const QString pictureFilter = QStringLiteral("Pictures (*.bmp)|*.bmp||");
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("FILE_FILTER_PIC")}] = pictureFilter;
    dialogs.saveFile = path("exported.bmp");

    ASSERT_TRUE(view.OnViewCommand(CLayoutViewBasic::ExportBackgroundCommand));
    EXPECT_EQ(dialogs.saveFileRequests, QStringList{app.userImageFolder + "|*.bmp|" + pictureFilter});
    const QImage exported(path("exported.bmp"));
    ASSERT_FALSE(exported.isNull());
    EXPECT_EQ(exported.convertToFormat(QImage::Format_RGB32), exchangeHalfBlack());
    EXPECT_TRUE(app.boxes.empty());

    // Cancel writes nothing; a file that cannot be made is told.
    dialogs.saveFile.clear();
    view.OnExportImgBkgnd();
    dialogs.saveFile = path("missing/exported.bmp");
    view.OnExportImgBkgnd();
    EXPECT_EQ(app.prompts(), std::vector<QString>{ExchangeFileNotWritten});
    EXPECT_EQ(app.boxes[0].style, ExchangeWarningBox);
    EXPECT_FALSE(QFile::exists(path("missing")));
}

TEST_F(LayoutViewExchange, AMetafileBackgroundIsNotExported)
{
    exchangeSetBackground(document, {2, 0}, QString());
    dialogs.saveFile = path("exported.bmp");
    view.OnExportImgBkgnd();
    EXPECT_EQ(app.prompts(), std::vector<QString>{ExchangeWmfRefused});
    EXPECT_EQ(app.boxes[0].style, ExchangeWarningBox);
    EXPECT_TRUE(dialogs.saveFileRequests.isEmpty());
    EXPECT_FALSE(QFile::exists(path("exported.bmp")));
}

TEST_F(LayoutViewExchange, TheBackgroundCommandAsksTheDocumentForTheSource)
{
    const QString pictureFile = path("plan.png");
    ASSERT_TRUE(exchangeHalfBlack().save(pictureFile));
    exchangeSetBackground(document, {1, 1}, pictureFile);
    QAction probe;
    CCmdUI state;
    state.m_nID = CLayoutViewBasic::ChangeLayoutImageCommand;
    state.m_pAction = &probe;
    probe.setEnabled(false);
    ASSERT_TRUE(view.OnUpdateCommandUI(state));
    EXPECT_TRUE(probe.isEnabled());

    // Cancel keeps the layout's own picture; the drawing's picture is then chosen.
    ASSERT_TRUE(view.OnViewCommand(CLayoutViewBasic::ChangeLayoutImageCommand));
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_EQ(document.LayoutUsesExImg(), 1);
    dialogs.backgroundSource = 0;
    view.OnFileChangeLayoutImage();
    EXPECT_EQ(dialogs.shown, 2);
    EXPECT_EQ(document.LayoutUsesExImg(), 0);
    EXPECT_TRUE(document.IsModified());
}

} // namespace

#include "PipeWithoutWriter.h"
#include "ArchiveBytes.h"
#include "GraphicModelFixture.h"
#include "GraphicModelTestSupport.h"
#include "HexFixture.h"
#include "TestData.h"

#include "layout/drawing/CElementImage.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/FuncData.h"
#include "plcalc/Subsistema.h"
#include "serialization/CPicture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <list>
#include <vector>

using namespace PerformanceLevelCalculation;

namespace {

// The magic and the kind byte before what the model writes.
constexpr qsizetype TemplateHead = 5;

QByteArray templateFixture(const char* name)
{
    const QByteArray bytes = hexFixture(QStringLiteral("plcalc/") + QLatin1String(name));
    EXPECT_FALSE(bytes.isEmpty()) << name;
    return bytes;
}

// What the model writes into a graphic template after the head.
QByteArray plContent(const char* name)
{
    return templateFixture(name).mid(TemplateHead);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QImage redBlueImage()
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 0, 255));
    return image;
}

bool isRedBlue(const QImage* image)
{
    return image && image->size() == QSize(2, 1) && image->pixel(0, 0) == qRgb(255, 0, 0)
        && image->pixel(1, 0) == qRgb(0, 0, 255);
}

// The PL content of a graphic subsystem template, read as the document reads it.
struct SubsystemTemplate
{
    long id = 0;
    SubsistemaPLGfx subsystem;
    ElementMap elements;
};

SubsystemTemplate readSubsystemTemplate(const QByteArray& content)
{
    return loadBytes(content, [](CArchive& ar) {
        SubsystemTemplate read;
        qint32 id = 0;
        ar >> id;
        read.id = id;
        CPicture picture;
        read.subsystem.Serialize(ar, &picture);
        SubsistemaPLGfx::LoadTemplateElements(ar, read.elements);
        return read;
    });
}

// The graphic safety-function template's content read into a function and maps of its own.
struct FunctionTemplate
{
    FuncDataPLGfx function;
    SubsystemMap subsystems;
    ElementMap elements;
};

FunctionTemplate readFunctionTemplate(const QByteArray& content)
{
    return loadBytes(content, [](CArchive& ar) {
        FunctionTemplate read;
        EXPECT_EQ(read.function.LoadFromTemplate(nullptr, ar, read.subsystems, read.elements), 1);
        return read;
    });
}

} // namespace

// The fixture's model with the product texts of the layout elements 10 and 11 and a folder
// for template files.
class GraphicTemplateTest : public GraphicModelTest
{
protected:
    GraphicTemplateTest()
    {
        for (long layoutId : {10, 11}) {
            CLayoutElement* element = layoutElement(layoutId);
            element->SetReference(QStringLiteral("LC-%1").arg(layoutId));
            element->SetManufacturerDescription(QStringLiteral("ACME"));
            element->SetDocumentation(QStringLiteral("lc%1.pdf").arg(layoutId));
        }
    }

    QString path(const char* name) const { return folder.filePath(QLatin1String(name)); }

    // Objects of the model replaced by those given, whole.
    void install(long id, const SubsistemaPLGfx& subsystem)
    {
        model.GetMapOfSubsystems().erase(id);
        model.GetMapOfSubsystems().emplace(id, subsystem);
    }
    void install(const ElementMap& elements)
    {
        for (const auto& [id, element] : elements) {
            model.GetMapOfElements().erase(id);
            model.GetMapOfElements().emplace(id, element);
        }
    }
    void install(const FunctionTemplate& read)
    {
        for (const auto& [id, subsystem] : read.subsystems)
            install(id, subsystem);
        install(read.elements);
        model.GetSafetyFunctionMap().erase(1);
        // A copy is not placed on its access point: the place is given as read.
        model.GetSafetyFunctionMap().emplace(1, read.function).first->second.SetApOrder(read.function.GetApOrder());
    }

    // The graphic subsystem template's subsystem as subsystem 1 of the model.
    void installSubsystemTemplate()
    {
        const SubsystemTemplate read = readSubsystemTemplate(plContent("template-sb-graphic.hex"));
        install(read.id, read.subsystem);
        install(read.elements);
    }

    LayoutMatrixSpace::CElementImage* image(long layoutId) const
    {
        return dynamic_cast<LayoutMatrixSpace::CElementImage*>(layoutElement(layoutId));
    }

    QTemporaryDir folder;
};

// ---- the kind of a safety-function template file

TEST_F(GraphicTemplateTest, TheSafetyFunctionTemplateTypeIsTheKindOfATPXFile)
{
    ASSERT_TRUE(folder.isValid());
    struct Case
    {
        const char* what;
        QByteArray bytes;
        quint8 kind;
    };
    const Case cases[] = {
        {"old safety-function template", templateFixture("template-sf-old.hex"), CPLDiagramData::OldSFTemplateKind},
        {"graphic safety-function template", templateFixture("template-sf-graphic.hex"),
         CPLDiagramData::GraphicSFTemplateKind},
        {"old subsystem template", templateFixture("template-sb-old.hex"), CPLDiagramData::NoTemplateKind},
        {"graphic subsystem template", templateFixture("template-sb-graphic.hex"), CPLDiagramData::NoTemplateKind},
        {"the TPX magic with kind 88", QByteArray("TPX\0\x58", 5), CPLDiagramData::NoTemplateKind},
        {"the TPX magic with kind 8", QByteArray("TPX\0\x08", 5), CPLDiagramData::NoTemplateKind},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeFile(path("type.tpl"), c.bytes));
        EXPECT_EQ(CPLDiagramData::GetSafetyFunctionTemplateType(path("type.tpl")), c.kind);
    }
    EXPECT_EQ(CPLDiagramData::GetSafetyFunctionTemplateType(QString()), CPLDiagramData::NoTemplateKind);
    EXPECT_EQ(CPLDiagramData::GetSafetyFunctionTemplateType(path("missing.tpl")), CPLDiagramData::NoTemplateKind);
    EXPECT_FALSE(WaitedOnPipe(QStringLiteral("pipe.tpl"), [](const QString& pipe) {
        EXPECT_EQ(CPLDiagramData::GetSafetyFunctionTemplateType(pipe), CPLDiagramData::NoTemplateKind);
    }));
    EXPECT_FALSE(WaitedOnPipe(QStringLiteral("pipe.tpl"), [](const QString& pipe) {
        Subsistema subsystem;
        EXPECT_EQ(CPLDiagramData::ReadOldSBTemplateFile(subsystem, pipe), CPLDiagramData::OldSBTemplateRead::NotOpened);
    }));
    EXPECT_TRUE(app.boxes.empty());

    // The magic alone: the archive's own account of the failure is shown.
    ASSERT_TRUE(writeFile(path("short.tpl"), QByteArray("TPX\0", 4)));
    EXPECT_EQ(CPLDiagramData::GetSafetyFunctionTemplateType(path("short.tpl")), CPLDiagramData::NoTemplateKind);
    ASSERT_EQ(app.boxes.size(), 1u);
    EXPECT_EQ(app.boxes[0].prompt,
              CArchiveException(CArchiveException::endOfFile, path("short.tpl"), QStringLiteral("1 bytes needed, 0 left"))
                  .message());
    EXPECT_EQ(app.boxes[0].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONERROR));
}

// ---- subsystem templates

TEST_F(GraphicTemplateTest, TheGraphicSubsystemTemplateWritesASharedElementOnce)
{
    const QByteArray content = plContent("template-sb-graphic.hex");
    const SubsystemTemplate read = readSubsystemTemplate(content);
    EXPECT_EQ(read.id, 1);
    EXPECT_EQ(read.subsystem.GetName(), QStringLiteral("Light curtain"));
    EXPECT_EQ(read.subsystem.GetFirstChannelGfx()->GetBlockCount(), 2);
    EXPECT_EQ(elementIdsOf(read.subsystem), (std::set<long>{1}));
    EXPECT_TRUE(read.subsystem.GetRealSecondChannel()->IsElementRefOnCh(1));
    EXPECT_EQ(keysOf(read.elements), (std::vector<long>{1}));

    install(read.id, read.subsystem);
    install(read.elements);
    std::list<long> layoutIds = {99};
    int result = 0;
    EXPECT_EQ(storedBytes([&](CArchive& ar) { result = model.SaveSBAsTemplate(ar, 1, layoutIds); }), content);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(layoutIds, (std::list<long>{10}));
}

TEST_F(GraphicTemplateTest, TheGraphicSubsystemTemplateFailsForWhatItCannotWrite)
{
    std::list<long> layoutIds;
    EXPECT_EQ(storedBytes([&](CArchive& ar) { EXPECT_EQ(model.SaveSBAsTemplate(ar, 99, layoutIds), 0); }), QByteArray())
        << "an unknown subsystem";

    // Element 42 is passed over: the count says two, one follows, and the writer says so.
    model.GetMapOfSubsystems().at(3).GetFirstChannelGfx()->GetBlockLst().front().AddElementRefToBl(42);
    int result = -1;
    storedBytes([&](CArchive& ar) { result = model.SaveSBAsTemplate(ar, 3, layoutIds); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(layoutIds, (std::list<long>{21}));

    QByteArray bytes;
    EXPECT_EQ(loadFailure(bytes, [&](CArchive& ar) { model.SaveSBAsTemplate(ar, 3, layoutIds); }),
              CArchiveException::readOnly);
}

TEST_F(GraphicTemplateTest, TheGraphicSubsystemTemplateCarriesThePictureOfItsFirstLayoutElement)
{
    ASSERT_TRUE(image(11)->SetImage(redBlueImage()));
    std::list<long> layoutIds;
    // Subsystem 1 stands on 10 and 11: the lowest id is taken, which shows the generic picture.
    const QByteArray generic = storedBytes([&](CArchive& ar) { model.SaveSBAsTemplate(ar, 1, layoutIds); });
    ASSERT_TRUE(image(10)->SetImage(redBlueImage()));
    const QByteArray own = storedBytes([&](CArchive& ar) { model.SaveSBAsTemplate(ar, 1, layoutIds); });
    for (const auto& [bytes, withPicture] : {std::pair{generic, false}, std::pair{own, true}}) {
        CPicture picture;
        loadBytes(bytes, [&](CArchive& ar) {
            qint32 id = 0;
            ar >> id;
            SubsistemaPLGfx().Serialize(ar, &picture);
            ElementMap elements;
            SubsistemaPLGfx::LoadTemplateElements(ar, elements);
            return 0;
        });
        EXPECT_EQ(isRedBlue(&picture.GetBitmap()), withPicture);
    }
}

TEST_F(GraphicTemplateTest, TheOldSubsystemTemplateHoldsTheStandardForm)
{
    installSubsystemTemplate();
    SubsistemaPLGfx& subsystem = model.GetMapOfSubsystems().at(1);
    subsystem.GetTestChannelGfx()->SetTest(0);

    ASSERT_EQ(model.SaveSBDataToOldTemplateFile(1, path("old.tpl")), 1);
    EXPECT_EQ(fileBytes(path("old.tpl")), templateFixture("template-sb-old.hex"));
    EXPECT_EQ(subsystem.GetTestChannelGfx()->IsTestCh(), 1) << "writing marks the test channel";

    Subsistema read;
    ASSERT_EQ(CPLDiagramData::LoadOldSBFromTemplateFile(read, path("old.tpl")), 1);
    EXPECT_EQ(read.GetName(), QStringLiteral("Light curtain"));
    EXPECT_EQ(read.GetReference(), QStringLiteral("LC-10"));
    EXPECT_EQ(read.GetManufacturer(), QStringLiteral("ACME"));
    EXPECT_EQ(read.GetDocumentation(), QStringLiteral("lc10.pdf"));
    ASSERT_EQ(read.GetFirstCanal().GetBlockCount(), 2);
    std::list<BElement*> elements;
    read.GetFirstCanal().GetElementsLst(elements);
    ASSERT_EQ(elements.size(), 1u) << "the empty block holds none";
    EXPECT_EQ(elements.front()->GetName(), QStringLiteral("E1"));
    EXPECT_EQ(read.GetTestCanal().IsTestCh(), 1);
}

TEST_F(GraphicTemplateTest, TheOldSubsystemTemplateOfAnotherSubsystemsDataTakesTheLayoutElementOfTheId)
{
    installSubsystemTemplate();
    // The data of the subsystem given, on the layout element of subsystem 1.
    SubsistemaPLGfx renamed = model.GetMapOfSubsystems().at(1);
    renamed.SetName(QStringLiteral("Renamed"));
    ASSERT_EQ(model.SaveSBDataToOldTemplateFile(1, renamed, path("renamed.tpl")), 1);
    Subsistema read;
    ASSERT_EQ(CPLDiagramData::LoadOldSBFromTemplateFile(read, path("renamed.tpl")), 1);
    EXPECT_EQ(read.GetName(), QStringLiteral("Renamed"));
    EXPECT_EQ(read.GetReference(), QStringLiteral("LC-10"));
}

TEST_F(GraphicTemplateTest, ARefusedOldSubsystemTemplateLeavesNoFile)
{
    // Subsystem 3 names an element the map lacks; it still stands on the relay 21 alone.
    model.GetMapOfSubsystems().at(3).GetFirstChannelGfx()->GetBlockLst().front().AddElementRefToBl(42);
    struct Refusal
    {
        const char* what;
        long id;
    };
    const Refusal refusals[] = {
        {"stands on two layout elements", 1},
        {"stands on none", 8},
        {"an element is missing", 3},
        {"no such subsystem", 99},
    };
    const QByteArray before("kept as it was");
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(model.SaveSBDataToOldTemplateFile(r.id, path("new.tpl")), 0);
        EXPECT_FALSE(QFile::exists(path("new.tpl")));
        ASSERT_TRUE(writeFile(path("existing.tpl"), before));
        EXPECT_EQ(model.SaveSBDataToOldTemplateFile(r.id, path("existing.tpl")), 0);
        EXPECT_EQ(fileBytes(path("existing.tpl")), before);
    }
    EXPECT_EQ(model.SaveSBDataToOldTemplateFile(3, QString()), 0);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("existing.tpl")})
        << "no temporary file is left behind";
}

TEST_F(GraphicTemplateTest, TheOldSubsystemFormWithoutALayoutElement)
{
    installSubsystemTemplate();
    ASSERT_TRUE(image(10)->SetImage(redBlueImage()));
    SubsistemaPLGfx& subsystem = model.GetMapOfSubsystems().at(1);
    const CLayoutElement* withAndWithout[] = {nullptr, layoutElement(10)};
    for (const CLayoutElement* element : withAndWithout) {
        SCOPED_TRACE(element ? "on layout element 10 with its own picture" : "without a layout element");
        quint64 size = 0;
        const QByteArray bytes = storedBytes([&](CArchive& ar) { size = subsystem.SaveAsOldSB(element, ar, model.GetMapOfElements()); });
        EXPECT_EQ(size, quint64(bytes.size()));
        Subsistema read;
        loadBytes(bytes, [&](CArchive& ar) { return read.Serialize(ar); });
        EXPECT_EQ(read.GetReference(), element ? QStringLiteral("LC-10") : QString());
        EXPECT_EQ(read.GetManufacturer(), element ? QStringLiteral("ACME") : QString());
        EXPECT_EQ(read.GetDocumentation(), element ? QStringLiteral("lc10.pdf") : QString());
        EXPECT_EQ(read.HasPicture(), element ? 1 : 0);
    }
    // A missing element writes nothing.
    model.GetMapOfElements().erase(1);
    quint64 size = 1;
    EXPECT_EQ(storedBytes([&](CArchive& ar) { size = subsystem.SaveAsOldSB(nullptr, ar, model.GetMapOfElements()); }),
              QByteArray());
    EXPECT_EQ(size, 0u);
}

// ---- safety-function templates

TEST_F(GraphicTemplateTest, TheGraphicSafetyFunctionTemplateReadsAndIsWrittenAgain)
{
    const QByteArray content = plContent("template-sf-graphic.hex");
    const FunctionTemplate read = readFunctionTemplate(content);
    EXPECT_EQ(read.function.GetName(), QStringLiteral("SLS"));
    EXPECT_EQ(read.function.GetPLrOption(), PLrDirect);
    EXPECT_EQ(read.function.GetDirectPLr(), 'd');
    EXPECT_EQ(read.function.GetApOrder(), 5u);
    EXPECT_EQ(read.function.GetLimits().GetCount(), 1);
    EXPECT_EQ(idsIn(read.function.GetPLGfxSubsystems()), (std::set<long>{1, 4}));
    EXPECT_EQ(keysOf(read.subsystems), (std::vector<long>{1, 4}));
    EXPECT_EQ(read.subsystems.at(4).GetName(), QStringLiteral("Relay"));
    EXPECT_EQ(keysOf(read.elements), (std::vector<long>{1, 2}));
    EXPECT_EQ(read.elements.at(2).GetLayoutElementId(), 11);

    install(read);
    std::list<long> layoutIds = {99};
    int result = 0;
    FuncDataPLGfx& function = model.GetSafetyFunctionMap().at(1);
    EXPECT_EQ(storedBytes([&](CArchive& ar) { result = model.SaveSFAsTemplate(&function, ar, layoutIds); }), content);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(layoutIds, (std::list<long>{10, 11})) << "element 2 of both subsystems once";
}

TEST_F(GraphicTemplateTest, TheGraphicSafetyFunctionTemplateFailsForWhatItCannotWrite)
{
    std::list<long> layoutIds;
    EXPECT_EQ(storedBytes([&](CArchive& ar) { EXPECT_EQ(model.SaveSFAsTemplate(nullptr, ar, layoutIds), 0); }),
              QByteArray());
    FuncDataPLGfx& function = model.GetSafetyFunctionMap().at(2);
    EXPECT_EQ(loadBytes(QByteArray(), [&](CArchive& ar) { return model.SaveSFAsTemplate(&function, ar, layoutIds); }), 0);

    struct Failure
    {
        const char* what;
        long subsystem;
        long element;
    };
    for (const Failure& f : {Failure{"a missing subsystem", 99, 0}, Failure{"a missing element", 0, 42}}) {
        SCOPED_TRACE(f.what);
        FuncDataPLGfx failing = function;
        if (f.subsystem)
            failing.GetPLGfxSubsystems()->IdRefAdd(f.subsystem);
        SubsistemaPLGfx& subsystem = model.GetMapOfSubsystems().at(1);
        if (f.element)
            subsystem.GetFirstChannelGfx()->GetBlockLst().front().AddElementRefToBl(f.element);
        int result = -1;
        storedBytes([&](CArchive& ar) { result = model.SaveSFAsTemplate(&failing, ar, layoutIds); });
        EXPECT_EQ(result, 0);
        if (f.element)
            subsystem.GetFirstChannelGfx()->GetBlockLst().front().RemoveElRefFromBl(f.element);
    }
}

TEST_F(GraphicTemplateTest, TheOldSafetyFunctionTemplateHoldsTheStandardForm)
{
    install(readFunctionTemplate(plContent("template-sf-graphic.hex")));
    FuncDataPLGfx& function = model.GetSafetyFunctionMap().at(1);
    ASSERT_EQ(model.SaveSFToOldTemplate(&function, path("old.tpl")), 1);
    const QByteArray bytes = fileBytes(path("old.tpl"));
    EXPECT_EQ(bytes, templateFixture("template-sf-old.hex"));

    FuncDataPLGfx read;
    loadBytes(bytes.mid(TemplateHead), [&](CArchive& ar) {
        read.SerializeAsOldTemplate(&model, ar, model.GetMapOfSubsystems(), model.GetMapOfElements());
        FuncData().SerializeSubsistemas(ar);
        return 0;
    });
    EXPECT_EQ(read.GetName(), QStringLiteral("SLS"));
    EXPECT_EQ(read.GetPLrOption(), PLrDirect);
    EXPECT_EQ(read.GetDirectPLr(), 'd');
}

TEST_F(GraphicTemplateTest, ARefusedOldSafetyFunctionTemplateLeavesNoFile)
{
    // Subsystem 8 of function 1 stands on no layout element; function 3 names a missing one.
    addFunction(3, 1, {1, 99});
    const QByteArray before("kept as it was");
    for (long id : {1, 3}) {
        SCOPED_TRACE(id);
        FuncDataPLGfx& function = model.GetSafetyFunctionMap().at(id);
        EXPECT_EQ(model.SaveSFToOldTemplate(&function, path("new.tpl")), 0);
        EXPECT_FALSE(QFile::exists(path("new.tpl")));
        ASSERT_TRUE(writeFile(path("existing.tpl"), before));
        EXPECT_EQ(model.SaveSFToOldTemplate(&function, path("existing.tpl")), 0);
        EXPECT_EQ(fileBytes(path("existing.tpl")), before);
    }
    EXPECT_EQ(model.SaveSFToOldTemplate(nullptr, path("new.tpl")), 0);
    EXPECT_EQ(model.SaveSFToOldTemplate(&model.GetSafetyFunctionMap().at(2), QString()), 0);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("existing.tpl")});
}

TEST_F(GraphicTemplateTest, LoadingKeepsWhatTheMapsHeldAndTheFirstOfARepeatedElement)
{
    QByteArray content = plContent("template-sf-graphic.hex");
    // Element 2's id made 1 again: the second record of id 1 is read and dropped.
    const FunctionTemplate clean = readFunctionTemplate(content);
    BElement second = clean.elements.at(2);
    const qsizetype secondId = content.size() - storedBytes([&](CArchive& ar) { second.SerializeForPLGfx(ar); }).size() - 4;
    ASSERT_EQ(readValue<qint32>(content.mid(secondId, 4)), 2);
    content.replace(secondId, 4, QByteArray("\x01\0\0\0", 4));

    FuncDataPLGfx function;
    SubsystemMap subsystems;
    ElementMap elements;
    subsystems[4].SetName(QStringLiteral("Held"));
    loadBytes(content, [&](CArchive& ar) { return function.LoadFromTemplate(nullptr, ar, subsystems, elements); });
    EXPECT_EQ(subsystems.at(4).GetName(), QStringLiteral("Held"));
    EXPECT_EQ(subsystems.at(1).GetName(), QStringLiteral("Light curtain"));
    EXPECT_EQ(keysOf(elements), (std::vector<long>{1}));
    EXPECT_EQ(elements.at(1).GetLayoutElementId(), 10);
}

TEST_F(GraphicTemplateTest, PicturesTravelWithTheGraphicSafetyFunctionTemplate)
{
    install(readFunctionTemplate(plContent("template-sf-graphic.hex")));
    // Subsystem 4 stands on 11 alone, subsystem 1 on 10 and 11.
    ASSERT_TRUE(image(11)->SetImage(redBlueImage()));
    std::list<long> layoutIds;
    const QByteArray bytes = storedBytes(
        [&](CArchive& ar) { model.SaveSFAsTemplate(&model.GetSafetyFunctionMap().at(1), ar, layoutIds); });
    image(11)->Destroy();
    ASSERT_EQ(image(11)->IsBitmapGeneric(), 1);

    FuncDataPLGfx read;
    SubsystemMap subsystems;
    ElementMap elements;
    ASSERT_EQ(loadBytes(bytes, [&](CArchive& ar) { return read.LoadFromTemplate(&model, ar, subsystems, elements); }), 1);
    EXPECT_EQ(image(11)->IsBitmapGeneric(), 0);
    EXPECT_TRUE(isRedBlue(image(11)->GetImage()));
    EXPECT_EQ(image(10)->IsBitmapGeneric(), 1) << "subsystem 1 stands on two layout elements: no picture was written";
}

TEST_F(GraphicTemplateTest, ADamagedGraphicSafetyFunctionTemplateChangesNothing)
{
    // A template whose subsystem 4 brings the picture of layout element 11.
    const QByteArray content = plContent("template-sf-graphic.hex");
    install(readFunctionTemplate(content));
    ASSERT_TRUE(image(11)->SetImage(redBlueImage()));
    std::list<long> layoutIds;
    const QByteArray withPicture = storedBytes(
        [&](CArchive& ar) { model.SaveSFAsTemplate(&model.GetSafetyFunctionMap().at(1), ar, layoutIds); });
    image(11)->Destroy();

    FuncDataPLGfx function = GraphicModelTestSupport::safetyFunction(QStringLiteral("Kept"), 'b', 1, {7});
    SubsystemMap subsystems;
    subsystems[7].SetName(QStringLiteral("Kept"));
    ElementMap elements;
    const auto load = [&](const QByteArray& bytes) {
        return loadFailure(bytes, [&](CArchive& ar) { function.LoadFromTemplate(&model, ar, subsystems, elements); });
    };
    const auto unchanged = [&] {
        return function.GetName() == QStringLiteral("Kept") && idsIn(function.GetPLGfxSubsystems()) == std::set<long>{7}
            && keysOf(subsystems) == std::vector<long>{7} && elements.empty() && image(11)->IsBitmapGeneric() == 1;
    };
    for (qsizetype size = 0; size < withPicture.size(); ++size) {
        ASSERT_NE(load(withPicture.left(size)), CArchiveException::none) << "cut at " << size;
        ASSERT_TRUE(unchanged()) << "cut at " << size;
    }

    // A count of elements that the bytes left cannot hold.
    const qsizetype elementSize = storedBytes([&](CArchive& ar) { model.GetMapOfElements().at(1).SerializeForPLGfx(ar); }).size();
    const qsizetype countAt = content.size() - 2 * (4 + elementSize) - 4;
    ASSERT_EQ(readValue<qint32>(content.mid(countAt, 4)), 2);
    QByteArray huge = content;
    huge.replace(countAt, 4, QByteArray("\xff\xff\xff\x7f", 4));
    EXPECT_EQ(load(huge), CArchiveException::endOfFile);
    EXPECT_TRUE(unchanged());

    // Another class where the first subsystem stands.
    QByteArray otherClass = content;
    const qsizetype at = otherClass.indexOf("SubsistemaPLGfx");
    ASSERT_GT(at, 0);
    otherClass.replace(at, 15, "CPLDiagramDataX");
    EXPECT_EQ(load(otherClass), CArchiveException::badClass);
    EXPECT_TRUE(unchanged());
}

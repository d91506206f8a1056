#include "ArchiveBytes.h"
#include "GraphicModelFixture.h"
#include "GraphicModelTestSupport.h"
#include "HexFixture.h"

#include "plcalc/FuncData.h"
#include "serialization/CPicture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <list>
#include <set>
#include <vector>

using namespace PerformanceLevelCalculation;
using GraphicModelTestSupport::mapKeys;

namespace {

QByteArray graphicFixture(const char* name)
{
    const QByteArray bytes = hexFixture(QStringLiteral("plcalc/") + QLatin1String(name));
    EXPECT_FALSE(bytes.isEmpty()) << name;
    return bytes;
}

// Storing restarts the model's sequences, so two models are compared by what they store.
QByteArray modelBytes(CPLDiagramData& model)
{
    return storedBytes([&](CArchive& ar) { model.Serialize(ar); });
}

void readModel(CPLDiagramData& model, const QByteArray& bytes)
{
    loadBytes(bytes, [&](CArchive& ar) {
        model.Serialize(ar);
        return 0;
    });
}

bool isRedBluePicture(const QImage& image)
{
    return image.size() == QSize(2, 1) && image.pixel(0, 0) == qRgb(255, 0, 0) && image.pixel(1, 0) == qRgb(0, 0, 255);
}

// ---- safety function

struct SchemaCase
{
    int schema;
    const char* fixture;
};

constexpr SchemaCase SafetyFunctionSchemas[] = {
    {1, "sf-schema1.hex"}, {2, "sf-schema2.hex"}, {3, "sf-schema3.hex"}, {4, "sf-schema4.hex"}};

TEST(GraphicSafetyFunctionArchive, ReadsWhatEachSchemaHolds)
{
    for (const SchemaCase& c : SafetyFunctionSchemas) {
        SCOPED_TRACE(c.fixture);
        // What the record replaces is set beforehand, so that a field left out shows.
        FuncDataPLGfx read = GraphicModelTestSupport::safetyFunction(QStringLiteral("Stale"), 'a', 1, {9});
        read.SetPriority(QStringLiteral("Low"));
        read.SetRunningOnTime(QStringLiteral("1 h"));
        read.SetApOrder(9);
        read.SetIEC61800Type(7);
        read.GetLimits().Add(safeLimitParam(1, 2, 0, QStringLiteral("Old"), QString()));
        loadBytes(graphicFixture(c.fixture), [&](CArchive& ar) {
            read.Serialize(ar);
            return 0;
        });
        EXPECT_EQ(read.GetName(), QStringLiteral("SLS"));
        EXPECT_EQ(read.GetAccessPointId(), 6);
        EXPECT_EQ(read.GetAdditionalReco(), QStringLiteral("Guard"));
        EXPECT_EQ(read.GetPLrOption(), PLrDirect);
        EXPECT_EQ(read.GetDirectPLr(), 'd');
        EXPECT_EQ(read.GetAnalisysPLr(), 'c');
        EXPECT_EQ(read.GetCategory(), Category3);
        EXPECT_EQ(read.GetPFh(), 2.5e-7);
        EXPECT_EQ(read.GetConditions(), QStringLiteral("Below 0.25 m/s"));
        EXPECT_EQ(read.GetNop(), 100.0);
        EXPECT_EQ(*read.GetUUID(), QStringLiteral("{A1}"));
        EXPECT_EQ(read.GetPLGfxSubsystems()->IdRefGetSet(), (std::set<long>{1, 4}));
        ASSERT_EQ(read.GetCorvaneInputDevices()->size(), 1u);
        EXPECT_EQ(read.GetCorvaneInputDevices()->front().firstText, QStringLiteral("Light curtain"));
        EXPECT_EQ(read.GetPriority(), c.schema == 4 ? QStringLiteral("High") : QString());
        EXPECT_EQ(read.GetRunningOnTime(), c.schema == 4 ? QStringLiteral("8 h") : QString());
        EXPECT_EQ(read.GetApOrder(), c.schema >= 3 ? 5u : 0u);
        EXPECT_EQ(read.GetIEC61800Type(), c.schema >= 2 ? 2 : FuncDataPLGfx::NoIEC61800Type);
        ASSERT_EQ(read.GetLimits().GetCount(), c.schema >= 2 ? 1 : 0);
        if (c.schema >= 2) {
            EXPECT_EQ(read.GetLimits().GetAt(0)->GetMax(), 0.25);
            EXPECT_EQ(read.GetLimits().GetAt(0)->GetUnits(), QStringLiteral("m/s"));
        }
    }
}

TEST(GraphicSafetyFunctionArchive, StoresTheNewestSchema)
{
    const auto readFunction = [](const char* fixture) {
        return loadBytes(graphicFixture(fixture), [](CArchive& ar) {
            FuncDataPLGfx read;
            read.Serialize(ar);
            return read;
        });
    };
    const QByteArray fixture = graphicFixture("sf-schema4.hex");
    FuncDataPLGfx function = readFunction("sf-schema4.hex");
    EXPECT_EQ(storedBytes([&](CArchive& ar) { function.Serialize(ar); }), fixture);

    // An older function gains every field when stored again.
    FuncDataPLGfx older = readFunction("sf-schema1.hex");
    older.SetPriority(QStringLiteral("High"));
    older.SetRunningOnTime(QStringLiteral("8 h"));
    older.SetApOrder(5);
    older.SetIEC61800Type(2);
    older.GetLimits().Add(safeLimitParam(0, 0.25, 5, QStringLiteral("Speed"), QStringLiteral("m/s")));
    EXPECT_EQ(storedBytes([&](CArchive& ar) { older.Serialize(ar); }), fixture);
}

// ---- subsystem

constexpr SchemaCase SubsystemSchemas[] = {
    {1, "sb-schema1.hex"}, {2, "sb-schema2.hex"}, {3, "sb-schema3.hex"}, {4, "sb-schema4.hex"}};

TEST(GraphicSubsystemArchive, ReadsWhatEachSchemaHolds)
{
    for (const SchemaCase& c : SubsystemSchemas) {
        SCOPED_TRACE(c.fixture);
        const bool withPicture = c.schema == 1 || c.schema == 3;
        SubsistemaPLGfx read;
        CPicture picture(QImage(3, 3, QImage::Format_RGB32));
        loadBytes(graphicFixture(c.fixture), [&](CArchive& ar) {
            read.Serialize(ar, &picture);
            return 0;
        });
        EXPECT_EQ(read.GetName(), QStringLiteral("Light curtain"));
        EXPECT_EQ(read.GetReference(), c.schema == 3 ? QString() : QStringLiteral("LC-1"));
        EXPECT_EQ(read.GetManufacturer(), c.schema == 3 ? QString() : QStringLiteral("ACME"));
        EXPECT_EQ(read.GetDocumentation(), c.schema == 3 ? QString() : QStringLiteral("lc.pdf"));
        EXPECT_EQ(read.GetDCAvgReason(), QStringLiteral("Tested"));
        EXPECT_EQ(read.GetCategory(), Category3);
        EXPECT_EQ(read.GetDirectPFh(), 2e-7);
        EXPECT_EQ(std::as_const(read).GetPL(), 'd');
        EXPECT_EQ(read.GetDirectElementRef(), 9);
        EXPECT_EQ(read.GetRequeriment(BasicPrinciplesUsed), 1);
        std::list<long> ids;
        read.GetFirstChannelGfx()->GetElementsRefs(ids, 0);
        EXPECT_EQ(ids, (std::list<long>{1, 2}));
        EXPECT_EQ(read.GetFirstChannelGfx()->GetMTTFd(), 30.0);
        EXPECT_EQ(read.GetRealSecondChannel()->GetBlockCount(), 0);
        EXPECT_EQ(read.GetTestChannelGfx()->IsTestCh(), 1);
        EXPECT_EQ(read.GetFuncvalidation(), c.schema >= 2 ? 1 : 0);
        EXPECT_EQ(read.GetTestOtherComment(), c.schema >= 2 ? QStringLiteral("QA") : QString());
        if (withPicture)
            EXPECT_TRUE(isRedBluePicture(picture.GetBitmap()));
        else
            EXPECT_EQ(picture.GetHandle(), nullptr) << "a flag of 0 empties the picture";
    }
}

TEST(GraphicSubsystemArchive, StoresTheNewestSchemaWithThePictureGiven)
{
    const QByteArray fixture = graphicFixture("sb-schema4.hex");
    CPicture picture;
    SubsistemaPLGfx subsystem = loadBytes(fixture, [&](CArchive& ar) {
        SubsistemaPLGfx read;
        read.Serialize(ar, &picture);
        return read;
    });
    EXPECT_EQ(storedBytes([&](CArchive& ar) { subsystem.Serialize(ar, nullptr); }), fixture);

    CPicture redBlue;
    ASSERT_EQ(loadBytes(graphicFixture("sb-schema1.hex"), [&](CArchive& ar) {
                  SubsistemaPLGfx read;
                  read.Serialize(ar, &redBlue);
                  return 1;
              }),
              1);
    const QByteArray withPicture = storedBytes([&](CArchive& ar) { subsystem.Serialize(ar, &redBlue); });
    CPicture readBack;
    loadBytes(withPicture, [&](CArchive& ar) {
        SubsistemaPLGfx read;
        read.Serialize(ar, &readBack);
        return 0;
    });
    EXPECT_TRUE(isRedBluePicture(readBack.GetBitmap()));
}

// ---- model

TEST(GraphicModelArchive, TheSequencesHoldTheIdsPresent)
{
    CPLDiagramData model;
    readModel(model, graphicFixture("model-ids-1-2-7.hex"));
    EXPECT_EQ(mapKeys(model.GetSafetyFunctionMap()), (std::vector<long>{1, 2, 7}));
    EXPECT_EQ(mapKeys(model.GetMapOfSubsystems()), (std::vector<long>{1, 2, 7}));
    EXPECT_EQ(mapKeys(model.GetMapOfElements()), (std::vector<long>{1, 2, 7}));
    EXPECT_EQ(model.GetSafetyFunctionMap().at(7).GetName(), QStringLiteral("F7"));
    EXPECT_EQ(model.GetSafetyFunctionMap().at(7).GetApOrder(), 7u);
    EXPECT_EQ(model.GetMapOfSubsystems().at(2).GetName(), QStringLiteral("S2"));
    EXPECT_EQ(model.GetMapOfElements().at(7).GetName(), QStringLiteral("E7"));
    for (CSeqIdGen* ids : {&model.GetSafetyFunctionIdGen(), &model.GetSubsystemIdGen(), &model.GetElementIdGen()}) {
        EXPECT_EQ(ids->GetFirstId(), 1u);
        EXPECT_EQ(ids->GetUsedIds(), (std::set<quint32>{1, 2, 7}));
        EXPECT_EQ(ids->GetId(), 3u) << "the stale freed id 8 is gone";
    }
}

TEST(GraphicModelArchive, RoundTrip)
{
    CPLDiagramData written;
    readModel(written, graphicFixture("model-ids-1-2-7.hex"));
    written.GetSafetyFunctionMap().at(2).GetLimits().Add(safeLimitParam(0, 3, 1, QStringLiteral("Force"), QStringLiteral("N")));
    written.GetSafetyFunctionMap().at(2).SetIEC61800Type(4);
    const QByteArray bytes = modelBytes(written);

    CPLDiagramData read;
    readModel(read, bytes);
    EXPECT_EQ(modelBytes(read), bytes);
    const FuncDataPLGfx& function = read.GetSafetyFunctionMap().at(2);
    ASSERT_EQ(function.GetLimits().GetCount(), 1);
    EXPECT_EQ(function.GetLimits().GetAt(0)->GetDescription(), QStringLiteral("Force"));
    std::list<long> ids;
    read.GetMapOfSubsystems().at(7).GetFirstChannelGfx()->GetElementsRefs(ids, 0);
    EXPECT_EQ(ids, std::list<long>{7});
}

TEST(GraphicModelArchive, ARepeatedIdKeepsTheFirstAndTellsOfTheOther)
{
    RecordingApp app;
    CPLDiagramData model;
    readModel(model, graphicFixture("model-duplicates.hex"));
    EXPECT_EQ(model.GetSafetyFunctionMap().at(3).GetName(), QStringLiteral("First"));
    EXPECT_EQ(model.GetMapOfSubsystems().at(4).GetName(), QStringLiteral("Kept"));
    EXPECT_EQ(model.GetMapOfElements().at(5).GetName(), QStringLiteral("Kept element"));
    EXPECT_EQ(model.GetSFCount() + model.GetSBCount() + model.GetElCount(), 3);
    const std::vector<QString> expected = {
        QStringLiteral("CPLDiagramData::SerializeSFMap: Duplicated safety function identifier while serializing:\nId: 3 Name: Second"),
        QStringLiteral("CPLDiagramData::SerializeSBMap: Duplicated subsystem identifier while serializing:\nId: 4 Name: Dropped"),
        QStringLiteral("CPLDiagramData::SerializeElMap: Duplicated element identifier while serializing:\nId: 5 Name: Dropped element"),
    };
    ASSERT_EQ(app.boxes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(app.boxes[i].prompt, expected[i]);
        EXPECT_EQ(app.boxes[i].style, unsigned(MsgBox::MB_OK | MsgBox::MB_ICONERROR));
    }
}

TEST(GraphicModelArchive, AShortRecordFailsAndKeepsTheModelInMemory)
{
    CPLDiagramData model;
    readModel(model, graphicFixture("model-ids-1-2-7.hex"));
    model.GetMapOfElements().erase(2);
    // Storing writes the sequences before it restarts them: the second store shows the state.
    modelBytes(model);
    const QByteArray before = modelBytes(model);
    for (const char* fixture : {"model-ids-1-2-7.hex", "model-pictures.hex"}) {
        const QByteArray bytes = graphicFixture(fixture);
        for (qsizetype size = 0; size < bytes.size(); ++size) {
            const CArchiveException::Cause cause = loadFailure(bytes.left(size), [&](CArchive& ar) { model.Serialize(ar); });
            // Mostly the end of the file; a cut class name is a bad class.
            ASSERT_NE(cause, CArchiveException::none) << fixture << " cut at " << size;
            ASSERT_EQ(model.GetElCount(), 2) << fixture << " cut at " << size;
        }
        EXPECT_EQ(modelBytes(model), before);
    }
}

TEST(GraphicModelArchive, AnotherClassWhereTheModelStandsIsRefused)
{
    CPLDiagramData model;
    readModel(model, graphicFixture("model-ids-1-2-7.hex"));
    QByteArray bytes = graphicFixture("model-ids-1-2-7.hex");
    // The safety function's class reference where the model's belongs.
    const QByteArray other = graphicFixture("sf-schema4.hex").left(19);
    bytes.replace(0, 20, other);
    EXPECT_EQ(loadFailure(bytes, [&](CArchive& ar) { model.Serialize(ar); }), CArchiveException::badClass);
    EXPECT_EQ(model.GetSFCount(), 3);
}

// The layout of GraphicModelTest: element 1 stands on layout element 10 alone, element 2 on 11.
class GraphicModelRepairTest : public GraphicModelTest
{
protected:
    GraphicModelRepairTest()
    {
        CLayoutElement* alone = layoutElement(10);
        alone->SetReference(QStringLiteral("LC-10"));
        alone->SetManufacturer(QStringLiteral("ACME"));
        alone->SetDocumentation(QStringLiteral("lc10.pdf"));
        layoutElement(11)->SetReference(QStringLiteral("LC-11"));
    }

    const LayoutMatrixSpace::CElementImage* image(long layoutId) const
    {
        return dynamic_cast<const LayoutMatrixSpace::CElementImage*>(layoutElement(layoutId));
    }
};

TEST_F(GraphicModelRepairTest, SubsystemsWithoutProductTextsTakeThemFromTheirOneLayoutElement)
{
    readModel(model, graphicFixture("model-product-texts.hex"));
    const SubsistemaPLGfx& alone = model.GetMapOfSubsystems().at(1);
    EXPECT_EQ(alone.GetReference(), QStringLiteral("LC-10"));
    EXPECT_EQ(alone.GetManufacturer(), QStringLiteral("ACME"));
    EXPECT_EQ(alone.GetDocumentation(), QStringLiteral("lc10.pdf"));
    EXPECT_EQ(model.GetMapOfSubsystems().at(2).GetReference(), QString()) << "on two layout elements";
    EXPECT_EQ(image(10)->IsBitmapGeneric(), 1);
}

TEST_F(GraphicModelRepairTest, PicturesOfOlderSubsystemsGoToTheirOneLayoutElement)
{
    readModel(model, graphicFixture("model-pictures.hex"));
    ASSERT_EQ(image(10)->IsBitmapGeneric(), 0);
    EXPECT_TRUE(isRedBluePicture(*image(10)->GetImage()));
    EXPECT_EQ(image(11)->IsBitmapGeneric(), 1) << "subsystem 2 stands on two layout elements";
    EXPECT_EQ(model.GetMapOfSubsystems().at(1).GetReference(), QString()) << "no texts are taken then";
}

// ---- old template form

TEST_F(GraphicModelTest, TheOldTemplateFormHoldsStandardSubsystems)
{
    FuncDataPLGfx& function = model.GetSafetyFunctionMap().at(2);
    function.SetPLrOption(PLrFromAnalysis);
    function.SetNop(12.0);
    model.GetMapOfSubsystems().at(1).SetName(QStringLiteral("Doors"));
    layoutElement(10)->SetReference(QStringLiteral("LC-10"));
    layoutElement(11)->SetReference(QStringLiteral("LC-11"));
    int result = 0;
    const QByteArray bytes = storedBytes([&](CArchive& ar) {
        result = function.SerializeAsOldTemplate(&model, ar, model.GetMapOfSubsystems(), model.GetMapOfElements());
    });
    ASSERT_EQ(result, 1);

    // The standard model reads it as one of its safety functions with its subsystems.
    loadBytes(bytes, [&](CArchive& ar) {
        FuncData standard;
        standard.Serialize(ar, CommonSFData::EveryStandardField, 0);
        standard.SerializeSubsistemas(ar);
        EXPECT_EQ(standard.GetCode(), 0u);
        EXPECT_EQ(standard.GetName(), QStringLiteral("SF2"));
        EXPECT_EQ(standard.GetNop(), 12.0);
        EXPECT_EQ(standard.GetSubsistemas()->size(), 1u);
        Subsistema& doors = *standard.GetSubsistemas()->front();
        EXPECT_EQ(doors.GetName(), QStringLiteral("Doors"));
        EXPECT_EQ(doors.GetCategory(), Category3);
        EXPECT_EQ(doors.GetReference(), QStringLiteral("LC-10")) << "the layout element of the lowest id";
        std::list<BElement*> first;
        std::list<BElement*> second;
        doors.GetFirstCanal().GetElementsLst(first);
        doors.GetRealSecondCanal().GetElementsLst(second);
        EXPECT_EQ(first.size(), 1u);
        EXPECT_EQ(second.size(), 1u);
        if (!first.empty() && !second.empty()) {
            EXPECT_EQ(first.front()->GetName(), QStringLiteral("E1"));
            EXPECT_EQ(second.front()->GetName(), QStringLiteral("E2"));
        }
        return 0;
    });

    FuncDataPLGfx read;
    loadBytes(bytes, [&](CArchive& ar) {
        read.SerializeAsOldTemplate(&model, ar, model.GetMapOfSubsystems(), model.GetMapOfElements());
        FuncData().SerializeSubsistemas(ar);
        return 0;
    });
    EXPECT_EQ(read.GetName(), QStringLiteral("SF2"));
    EXPECT_EQ(read.GetPLrOption(), PLrDirect);
}

TEST_F(GraphicModelTest, TheOldTemplateFormIsRefusedWholeForASubsystemItCannotConvert)
{
    addFunction(3, 1, {1, 99});
    model.GetMapOfSubsystems().at(1).GetFirstChannelGfx()->GetBlockLst().front().AddElementRefToBl(42);
    addFunction(4, 1, {2});
    struct Refusal
    {
        const char* what;
        long function;
    };
    for (const Refusal& r : {Refusal{"subsystem 8 stands on no layout element", 1},
                             Refusal{"subsystem 99 is missing", 3},
                             Refusal{"element 42 is missing", 2}}) {
        SCOPED_TRACE(r.what);
        int result = -1;
        const QByteArray bytes = storedBytes([&](CArchive& ar) {
            result = model.GetSafetyFunctionMap().at(r.function).SerializeAsOldTemplate(
                &model, ar, model.GetMapOfSubsystems(), model.GetMapOfElements());
        });
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(bytes.isEmpty());
    }
    int result = 0;
    storedBytes([&](CArchive& ar) {
        result = model.GetSafetyFunctionMap().at(4).SerializeAsOldTemplate(&model, ar, model.GetMapOfSubsystems(),
                                                                           model.GetMapOfElements());
    });
    EXPECT_EQ(result, 1) << "subsystem 2 gives its PL directly on the PLC";
}

// ---- XML

TEST(GraphicModelXML, ARepeatedSafetyFunctionIdKeepsTheFirstAndReadsOn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diagram.xml"));
    CPLDiagramData written;
    written.InsertSFPair(3, GraphicModelTestSupport::safetyFunction(QStringLiteral("A"), 'c', 1, {}));
    written.InsertSFPair(5, GraphicModelTestSupport::safetyFunction(QStringLiteral("B"), 'c', 1, {}));
    written.InsertSFPair(8, GraphicModelTestSupport::safetyFunction(QStringLiteral("C"), 'c', 1, {}));
    written.RegisterObjectClass(written);
    ASSERT_EQ(written.WriteXML(path), 1);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray xml = file.readAll();
    file.close();
    const QByteArray second = "<KeyItem>5</KeyItem>";
    ASSERT_EQ(xml.count(second), 1) << xml.constData();
    xml.replace(second, "<KeyItem>3</KeyItem>");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(xml);
    file.close();

    CPLDiagramData read;
    read.RegisterObjectClass(read);
    ASSERT_EQ(read.ReadXML(path), 1);
    EXPECT_EQ(mapKeys(read.GetSafetyFunctionMap()), (std::vector<long>{3, 8}));
    EXPECT_EQ(read.GetSafetyFunctionMap().at(3).GetName(), QStringLiteral("A"));
    EXPECT_EQ(read.GetSafetyFunctionMap().at(8).GetName(), QStringLiteral("C"));
}

} // namespace

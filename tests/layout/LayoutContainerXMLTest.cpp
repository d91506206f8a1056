#include "LayoutArchiveTestSupport.h"
#include "LayoutFixtures.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CProductGenericData.h"
#include "serialization/ISerializableXMLConfig.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace LayoutArchiveTest;

namespace {

CLayoutElement* heldElement(CLayoutContainer& container, long id, elementDbTypes type, const char* description)
{
    auto* element = new CLayoutElement(id, -1, qint16(type), description, {}, {});
    element->SetRect(QRect(0, 0, 100, 100));
    container.Add(element);
    element->SetContainer(&container);
    return element;
}

// A cabinet with an accessory, holding an element, then an embedded solution that holds one.
void fillCabinet(CLayoutContainer& cabinet)
{
    cabinet.SetRect(QRect(10, 20, 300, 100));
    cabinet.SetId(7);
    cabinet.SetType(40, nullptr);
    cabinet.SetDescription("Cabinet");
    cabinet.SetLabelBkColor(0x00112233);
    cabinet.SetBkColor(0x00445566);
    auto gland = std::make_unique<CProductGenericData>();
    gland->SetDescription("Gland");
    cabinet.CAccesoryList::Add(std::move(gland));
    heldElement(cabinet, 8, 11, "Door switch");
    auto* solution = new CLayoutESSElement;
    solution->SetId(9);
    solution->SetType(48, nullptr);
    solution->SetCatalogGUID(QUuid("{12345678-9abc-def0-0102-030405060708}"));
    solution->SetSourceCatalogName("Safety catalog");
    solution->IdRefAdd(5);
    cabinet.Add(solution);
    solution->SetContainer(&cabinet);
    heldElement(*solution, 10, 12, "Lock");
}

// The cabinet of fillCabinet as its XML form gives it back.
void expectReadBack(CLayoutContainer& cabinet)
{
    EXPECT_EQ(*cabinet.GetRect(), QRect(10, 20, 300, 100));
    EXPECT_EQ(cabinet.GetId(), 7);
    EXPECT_EQ(cabinet.GetLabelColor(), 0x00112233u);
    EXPECT_EQ(cabinet.GetBkColor(), 0x00445566u);
    ASSERT_EQ(cabinet.GetAccesoriesEntries(), 1);
    EXPECT_EQ((*cabinet.CAccesoryList::begin())->GetDescription(), "Gland");
    ASSERT_EQ(cabinet.GetCount(), 2);
    const auto held = cabinet.GetContainedElements();
    EXPECT_EQ(held[0]->GetRuntimeClass(), CLayoutElement::staticClass());
    EXPECT_EQ(held[0]->GetDescription(), "Door switch");
    auto* solution = dynamic_cast<CLayoutESSElement*>(held[1]);
    ASSERT_NE(solution, nullptr);
    EXPECT_EQ(solution->GetContainer(), &cabinet);
    EXPECT_EQ(solution->GetCatalogGUID(), QUuid("{12345678-9abc-def0-0102-030405060708}"));
    EXPECT_EQ(solution->GetSourceCatalogName(), "Safety catalog");
    EXPECT_EQ(solution->IdRefGetSet(), std::set<long>{5});
    ASSERT_EQ(solution->GetCount(), 1);
    EXPECT_EQ(solution->GetContainedElements().front()->GetId(), 10);
    EXPECT_EQ(solution->GetContainedElements().front()->GetContainer(), solution);
}

// Pictures are written beside the file.
class ContainerXMLTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(ISerializableXMLConfig::SetDefaultPathForImages(dir.path())); }
    void TearDown() override { ISerializableXMLConfig::SetDefaultPathForImages(QString()); }

    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    // The cabinet of fillCabinet in a file of its own, with one text replaced.
    QString damagedCabinetFile(const QString& from, const QString& to) const
    {
        RecordFile<CLayoutContainer> written;
        fillCabinet(written.record);
        const QString file = path("damaged.xml");
        EXPECT_EQ(written.WriteXML(file), 1);
        QString text = fileText(file);
        EXPECT_TRUE(text.contains(from)) << qPrintable(from);
        text.replace(from, to);
        QFile damaged(file);
        EXPECT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write(text.toUtf8());
        return file;
    }

    QTemporaryDir dir;
};

TEST_F(ContainerXMLTest, CabinetWithItsContents)
{
    LayoutOwner written;
    auto* cabinet = new CLayoutContainer;
    written.objects.AddTail(cabinet);
    fillCabinet(*cabinet);
    expectGoldenXml(written, QStringLiteral("container.xml"));

    LayoutOwner read;
    ASSERT_EQ(read.ReadXML(testDataPath(QStringLiteral("layout/container.xml"))), 1);
    ASSERT_EQ(read.objects.size(), 1u);
    ASSERT_EQ(read.objects.front()->GetRuntimeClass(), CLayoutContainer::staticClass());
    expectReadBack(static_cast<CLayoutContainer&>(*read.objects.front()));
}

TEST_F(ContainerXMLTest, ContentsThatFailToLoadLeaveNothing)
{
    struct Case
    {
        const char* what;
        QString from, to;
        int countAfter;
    };
    // A class no program knows fails the file before anything is read: the container stays.
    for (const Case& c :
         {Case{"an object that is no element", "Class=\"CLayoutElement\"", "Class=\"CProductGenericData\"", 0},
          Case{"an unknown class", "Class=\"CLayoutElement\"", "Class=\"CNoSuchElement\"", 1}}) {
        SCOPED_TRACE(c.what);
        RecordFile<CLayoutContainer> read;
        heldElement(read.record, 1, 11, "held before");
        EXPECT_EQ(read.ReadXML(damagedCabinetFile(c.from, c.to)), 0);
        EXPECT_EQ(read.record.GetCount(), c.countAfter);
    }
}

TEST_F(ContainerXMLTest, OwnPictureOfAnEmbeddedSolution)
{
    RecordFile<CLayoutEMSElement> written;
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_EQ(written.record.SetImage(picture), 1);
    ASSERT_EQ(written.WriteXML(path("solution.xml")), 1);
    expectInOrder(fileText(path("solution.xml")),
                  {"<Item Class=\"CLayoutEMSElement\">", "<CatalogName", "<ImagePath>", "<SubsystemsRefIds"});

    RecordFile<CLayoutEMSElement> read;
    ASSERT_EQ(read.ReadXML(path("solution.xml")), 1);
    EXPECT_EQ(read.record.IsBitmapGeneric(), 0);
    ASSERT_NE(read.record.GetImage(), nullptr);
    EXPECT_EQ(read.record.GetImage()->size(), QSize(3, 2));
    EXPECT_NE(read.record.GetIcon(), nullptr);

    RecordFile<CLayoutEMSElement> generic;
    generic.record.SetGenericBitmap(picture, QImage());
    ASSERT_EQ(generic.WriteXML(path("generic.xml")), 1);
    EXPECT_FALSE(fileText(path("generic.xml")).contains("ImagePath")) << "the application's picture is not written";
}

} // namespace

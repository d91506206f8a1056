#include "ArchiveBytes.h"
#include "ProductDbFixture.h"
#include "platform/CArchiveException.h"
#include "productdb/CFamilyReg.h"
#include "productdb/UDMCopyOptionsFlags.h"

#include <QDir>

using namespace UniversalDb;

namespace {

template <class Record>
Record roundTrip(Record record)
{
    const QByteArray bytes = storedBytes([&](CArchive& ar) { record.Serialize(ar); });
    return loadBytes(bytes, [](CArchive& ar) {
        Record read;
        read.Serialize(ar);
        return read;
    });
}

CProductDataReg sampleProduct()
{
    CProductDataReg product(12, QStringLiteral("Acme"));
    product.SetId(5000000001);
    product.SetAccListId(3);
    product.SetValidationId(9);
    product.SetReference(QStringLiteral("R-1"));
    product.SetDescription(QStringLiteral("Door switch \u00e9"));
    product.SetValidationFile(QStringLiteral("tests.val"));
    product.SetImage(QStringLiteral("pics/door.png"));
    product.SetDocumentation(QStringLiteral("https://example.com/door.pdf"));
    product.SetCertificate(QStringLiteral("https://example.com/cert.pdf"));
    product.SetPLSourceData(PLSourceVDMA, CPLSourceLink(QStringLiteral("lib.xml"), QStringLiteral("Lib"),
                                                        QStringLiteral("2.1.0"),
                                                        QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}"),
                                                        0xFEDCBA98u));
    return product;
}

void expectSameProduct(const CProductDataReg& a, const CProductDataReg& b)
{
    EXPECT_EQ(a.GetElementType(), b.GetElementType());
    EXPECT_EQ(a.GetId(), b.GetId());
    EXPECT_EQ(a.GetAccListId(), b.GetAccListId());
    EXPECT_EQ(a.GetValidationId(), b.GetValidationId());
    EXPECT_EQ(a.GetManufacturer(), b.GetManufacturer());
    EXPECT_EQ(a.GetReference(), b.GetReference());
    EXPECT_EQ(a.GetDescription(), b.GetDescription());
    EXPECT_EQ(a.GetValidationFile(), b.GetValidationFile());
    EXPECT_EQ(a.GetStoredImagePath(), b.GetStoredImagePath());
    EXPECT_EQ(a.GetStoredDocumentation(), b.GetStoredDocumentation());
    EXPECT_EQ(a.GetCertificate(), b.GetCertificate());
    EXPECT_EQ(a.GetPLDataSource(), b.GetPLDataSource());
    EXPECT_TRUE(a.PLSourceLink().IsSameSourceLibrary(b.PLSourceLink()));
    EXPECT_EQ(a.GetDeviceVDMA(), b.GetDeviceVDMA());
}

TEST(ProductDbRecords, ProductArchiveRoundTripKeepsEveryField)
{
    const CProductDataReg product = sampleProduct();
    expectSameProduct(roundTrip(product), product);

    CProductDataReg noDevice = product;
    noDevice.RemovePLSourceData();
    const CProductDataReg read = roundTrip(noDevice);
    EXPECT_FALSE(read.PLSourceLink().HasDevice());
    EXPECT_EQ(read.GetPLDataSource(), PLSourceNone);
}

TEST(ProductDbRecords, PLSourceLinkArchiveFormStartsWithItsFormatWord)
{
    const CPLSourceLink link(QStringLiteral("f"), QStringLiteral("L"), QStringLiteral("1.2.3"), QString(), 7);
    const QByteArray bytes = storedBytes([&](CArchive& ar) { CPLSourceLink(link).Serialize(ar); });
    // format word 1, "f", "L", 1, 2, 3, CRC 7, empty device
    EXPECT_EQ(bytes, hexBytes("01000000 ff feff 01 6600 ff feff 01 4c00 01000000 02000000 03000000 07000000 ff feff 00"));
}

TEST(ProductDbRecords, AccessoryRecordsRoundTrip)
{
    CAccessoryReg accessory(4, 12);
    accessory.SetId(77);
    accessory.SetReference(QStringLiteral("A-1"));
    accessory.SetManufacturer(QStringLiteral("Acme"));
    accessory.SetDescription(QStringLiteral("Cable"));
    accessory.SetDocumentationURL(QStringLiteral("http://x/doc"));
    accessory.SetImageURL(QStringLiteral("http://x/pic.png"));
    const CAccessoryReg readAccessory = roundTrip(accessory);
    EXPECT_TRUE(readAccessory == accessory);
    EXPECT_EQ(readAccessory.GetImageURL(), accessory.GetImageURL());
    EXPECT_EQ(readAccessory.GetDocumentationURL(), accessory.GetDocumentationURL());
    EXPECT_EQ(readAccessory.GetApplyToElementType(), 12);

    CAccessoryEntry entry(accessory);
    entry.SetQuantity(4);
    EXPECT_EQ(entry.GetWorkDone(), CAccessoryEntry::Added);
    const CAccessoryEntry readEntry = roundTrip(entry);
    EXPECT_TRUE(readEntry == entry);
    EXPECT_EQ(readEntry.GetWorkDone(), CAccessoryEntry::Unchanged) << "the edit state is not stored";

    CAccessoryListReg list;
    list.SetListId(5);
    list.SetListName(QStringLiteral("Door kit"));
    list.SetListType(3);
    const CAccessoryListReg readList = roundTrip(list);
    EXPECT_EQ(readList.GetListId(), 5);
    EXPECT_EQ(readList.GetListName(), list.GetListName());
    EXPECT_EQ(readList.GetListType(), 3);
}

TEST(ProductDbRecords, ReadingPastTheEndThrowsTheArchiveError)
{
    const QByteArray bytes = storedBytes([](CArchive& ar) { ar << qint32(12) << qint64(1); });
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    CProductDataReg product;
    EXPECT_THROW(product.Serialize(ar), CArchiveException);
}

TEST(ProductDbRecords, SettersRefuseValuesOutsideTheirRules)
{
    CProductDataReg product;
    EXPECT_FALSE(product.SetElementType(58));
    EXPECT_EQ(product.GetElementType(), -1);
    EXPECT_TRUE(product.SetElementType(57));
    EXPECT_TRUE(product.SetElementType(-1));
    EXPECT_FALSE(product.SetElementType(-2));

    ASSERT_TRUE(product.SetCertificate(QStringLiteral("https://c")));
    EXPECT_FALSE(product.SetCertificate(QStringLiteral("/home/u/cert.pdf")));
    EXPECT_EQ(product.GetCertificate(), QStringLiteral("https://c"));
    EXPECT_TRUE(product.SetCertificate(QString()));
    EXPECT_TRUE(product.GetCertificate().isEmpty());

    CAccessoryReg accessory;
    EXPECT_FALSE(accessory.SetDocumentationURL(QStringLiteral("C:\\docs\\a.pdf")));
    EXPECT_FALSE(accessory.SetImageURL(QStringLiteral("pic.png")));
    EXPECT_TRUE(accessory.GetImageURL().isEmpty());
}

TEST(ProductDbRecords, PLSourceLinkVersionsAndDevices)
{
    struct VersionCase
    {
        const char* text;
        const char* shown;
    };
    const VersionCase versions[] = {{"2.0.0", "2.0.0"}, {"0.0.0", ""}, {"3", "3.0.0"}, {"1.x.4", "1.0.0"}, {"", ""}};
    for (const VersionCase& c : versions) {
        CPLSourceLink link;
        link.SetLibVersion(QString::fromLatin1(c.text));
        EXPECT_EQ(link.GetLibVersionAsString(), QString::fromLatin1(c.shown)) << c.text;
    }

    CPLSourceLink link;
    link.SetDevice(QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}"));
    QUuid guid;
    EXPECT_TRUE(link.GetDeviceGUID(guid));
    EXPECT_EQ(guid, QUuid(QStringLiteral("{6f9619ff-8b86-d011-b42d-00c04fc964ff}")));
    link.SetDevice(QStringLiteral("no guid"));
    EXPECT_FALSE(link.GetDeviceGUID(guid));
    EXPECT_TRUE(guid.isNull());
}

TEST(ProductDbRecords, PLSourceLinkEquality)
{
    const CPLSourceLink a(QStringLiteral("f"), QStringLiteral("L"), QStringLiteral("1.0.0"), QStringLiteral("ABC"), 1);
    const CPLSourceLink sameDeviceOtherCase(QStringLiteral("f"), QStringLiteral("L"), QStringLiteral("1.0.0"),
                                            QStringLiteral("abc"), 1);
    const CPLSourceLink otherCrc(QStringLiteral("f"), QStringLiteral("L"), QStringLiteral("1.0.0"), QStringLiteral("ABC"), 2);
    const CPLSourceLink noDevice(QStringLiteral("f"), QStringLiteral("L"), QStringLiteral("1.0.0"), QString(), 1);
    EXPECT_TRUE(a == sameDeviceOtherCase);
    EXPECT_TRUE(a != otherCrc);
    EXPECT_TRUE(a.IsSameSourceLibrary(noDevice));
    EXPECT_FALSE(noDevice == noDevice) << "links without devices are never equal";
}

TEST(ProductDbRecords, FamilyNamesAndReservation)
{
    CFamilyReg family;
    family.SetId(5);
    EXPECT_FALSE(family.SetName(QStringLiteral("Mine")));
    EXPECT_EQ(family.GetName(), QStringLiteral("Pneumatic Tubes"));
    family.SetId(9);
    EXPECT_EQ(family.GetName(), QStringLiteral("Not a pre-defined family name!"));
    family.SetId(129);
    EXPECT_FALSE(family.IsReserved());
    EXPECT_TRUE(family.SetName(QStringLiteral("Hoses")));
    EXPECT_EQ(family.GetName(), QStringLiteral("Hoses"));
    family.SetId(128);
    EXPECT_TRUE(family.IsReserved());
    EXPECT_EQ(family.GetName(), QStringLiteral("Hoses")) << "128 is reserved but unnamed";
    EXPECT_TRUE(CFamilyReg::IsReserved(-4));
}

TEST(ProductDbRecords, FamilyNamesAreTranslated)
{
    ProductDbApp app;
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("FAMILY_SCK")}] = QStringLiteral("Enchufes");
    EXPECT_EQ(CFamilyReg::GetPredefinedName(FamilySockets), QStringLiteral("Enchufes"));
    EXPECT_EQ(CFamilyReg::GetPredefinedName(FamilyCables), QStringLiteral("Cables"));
}

class ProductPaths : public ProductDbFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("vdma/pics")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("catalogs")));
        app.vdmaFolder = dir.filePath(QStringLiteral("vdma"));
        app.catalogFolder = dir.filePath(QStringLiteral("catalogs"));
        QFile picture(dir.filePath(QStringLiteral("vdma/pics/door.png")));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    }
};

TEST_F(ProductPaths, RelativePathsResolveAgainstTheFolderOfTheElementType)
{
    CProductDataReg product(47);
    product.SetStoredImagePath(QStringLiteral("door.png"));
    EXPECT_EQ(QDir::cleanPath(product.GetImagePath()), QDir::cleanPath(app.catalogFolder + QStringLiteral("/door.png")));
    ASSERT_TRUE(product.SetElementType(12));
    EXPECT_EQ(QDir::cleanPath(product.GetImagePath()), QDir::cleanPath(app.vdmaFolder + QStringLiteral("/door.png")));
}

TEST_F(ProductPaths, ImagesAreStoredRelativeWhenTheyCanBe)
{
    CProductDataReg product(12);
    struct Case
    {
        QString given;
        QString stored;
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("vdma/pics/door.png")), QStringLiteral("pics/door.png")},
        {QStringLiteral("https://example.com/a.png"), QStringLiteral("https://example.com/a.png")},
        {dir.filePath(QStringLiteral("missing.png")), dir.filePath(QStringLiteral("missing.png"))},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(product.SetImage(c.given)) << qPrintable(c.given);
        EXPECT_EQ(QDir::fromNativeSeparators(product.GetStoredImagePath()), c.stored);
    }
    EXPECT_FALSE(product.SetImage(QString()));
}

TEST_F(ProductPaths, CopyTakesOnlyTheAskedParts)
{
    app.plTypes = {12};
    const CProductDataReg source = sampleProduct();

    CProductDataReg typed(12);
    EXPECT_EQ(typed.Copy(source, CopyElementType), 0u) << "a typed record keeps its type";

    CProductDataReg target;
    const unsigned taken = target.Copy(source, CopyAll);
    EXPECT_EQ(taken, unsigned(CopyAll & ~CopyImage));
    EXPECT_EQ(target.GetElementType(), 12);
    EXPECT_EQ(target.GetReference(), source.GetReference());
    EXPECT_EQ(target.GetDocumentation(), source.GetDocumentation());
    EXPECT_EQ(target.GetCertificate(), source.GetCertificate());
    EXPECT_EQ(target.GetAccListId(), source.GetAccListId());
    EXPECT_TRUE(target.GetStoredImagePath().isEmpty());
    EXPECT_TRUE(target.PLSourceLink() == source.PLSourceLink());

    // PL data crosses element types only where the target may carry it and the origin fits.
    struct PLCase
    {
        elementDbTypes type;
        PLSourceFrom origin;
        bool taken;
    };
    const PLCase cases[] = {
        {20, PLSourceESD, true}, // same type
        {13, PLSourceVDMA, true},
        {13, PLSourceESD, false},
        {12, PLSourceVDMA, false}, // the host says 12 carries no PL data
        {47, PLSourceVDMA, false},
        {47, PLSourceESD, true},
    };
    app.plTypes = {13, 47};
    for (const PLCase& c : cases) {
        CProductDataReg from = source;
        from.SetElementType(20);
        from.SetPLSource(c.origin);
        CProductDataReg to(c.type);
        const bool taken = (to.Copy(from, CopyPLData) & CopyPLData) != 0;
        EXPECT_EQ(taken, c.taken) << c.type << " from origin " << c.origin;
        EXPECT_EQ(to.GetPLDataSource(), c.taken ? c.origin : PLSourceNone);
    }
}

TEST_F(ProductPaths, AccessoryFromProductKeepsOnlyLinks)
{
    CProductDataReg product(12);
    product.SetReference(QStringLiteral("R"));
    product.SetImage(dir.filePath(QStringLiteral("vdma/pics/door.png")));
    product.SetDocumentation(QStringLiteral("https://x/doc.pdf"));
    const CAccessoryReg accessory = CAccessoryReg::FromProduct(product);
    EXPECT_EQ(accessory.GetReference(), QStringLiteral("R"));
    EXPECT_TRUE(accessory.GetImageURL().isEmpty());
    EXPECT_EQ(accessory.GetDocumentationURL(), QStringLiteral("https://x/doc.pdf"));
    EXPECT_EQ(accessory.GetFamilyId(), 0);
    EXPECT_EQ(accessory.GetApplyToElementType(), -1);
}

} // namespace

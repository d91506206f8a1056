#include "AppServicesFixture.h"
#include "TestData.h"

#include "complib/CDevice.h"
#include "complib/CVDMALib.h"
#include "productdb/CPLSourceLink.h"
#include "productdb/CProductDataReg.h"
#include "productdb/UDMCopyOptionsFlags.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using UniversalDb::CProductDataReg;

// The services with the fixture library loaded from a VDMA folder of their own.
class AppServicesProductRecordsTest : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        ASSERT_TRUE(folders.isValid());
        ASSERT_TRUE(QDir(folders.path()).mkpath(QStringLiteral("vdma")));
        ASSERT_TRUE(QFile::copy(testDataPath(QStringLiteral("vdma/library.xml")), path("vdma/library.xml")));
        host->SetUserVDMAFolder(path("vdma"));
        host->SetProgramFolder(folders.path());
        ASSERT_EQ(host->LoadVDMALibraries(15, nullptr, 0), 1);
        library = host->GetVDMALibraryManager()->GetLastLibrary();
        ASSERT_NE(library, nullptr);
        switchDevice = library->QueryByIdentifier(QStringLiteral("DEV-1"));
        ASSERT_NE(switchDevice, nullptr);
    }

    QString path(const QString& relative) const { return QDir(folders.path()).filePath(relative); }

    // A product whose every field the conversion could change holds a value of its own.
    static CProductDataReg filledProduct()
    {
        CProductDataReg product(12, QStringLiteral("Old maker"));
        product.SetReference(QStringLiteral("OLD-REF"));
        product.SetDescription(QStringLiteral("Old description"));
        product.SetStoredImagePath(QStringLiteral("old.png"));
        product.SetStoredDocumentation(QStringLiteral("old.pdf"));
        product.SetPLSourceData(UniversalDb::PLSourceESD,
                                UniversalDb::CPLSourceLink(QStringLiteral("cat.xml"), QStringLiteral("Catalog"),
                                                           QStringLiteral("1.0.0"), QStringLiteral("GUID"), 7));
        return product;
    }

    QTemporaryDir folders;
    const vdml::CVDMALib* library = nullptr;
    const vdml::CDevice* switchDevice = nullptr;
};

TEST_F(AppServicesProductRecordsTest, VDMADeviceFieldsGoOnlyWhereTheOptionsSay)
{
    using namespace UniversalDb;
    const vdml::CVDMAData* data = library->GetVDMAData();
    const CProductDataReg before = filledProduct();
    const struct
    {
        unsigned options;
        const char* field;
        std::function<QString(const CProductDataReg&)> read;
        QString expected;
    } cases[] = {
        {CopyReference, "reference", [](const CProductDataReg& p) { return p.GetReference(); }, QStringLiteral("K1;K2")},
        {CopyDescription, "description", [](const CProductDataReg& p) { return p.GetDescription(); },
         QStringLiteral("Door switch")},
        {CopyManufacturer, "manufacturer", [](const CProductDataReg& p) { return p.GetManufacturer(); },
         data->GetName()},
        {CopyDocumentation, "documentation", [](const CProductDataReg& p) { return p.GetStoredDocumentation(); },
         switchDevice->GetDocFilename()},
        {CopyImage, "image", [](const CProductDataReg& p) { return p.GetStoredImagePath(); },
         switchDevice->GetIconFilename()},
        {CopyPLData, "PL device", [](const CProductDataReg& p) { return p.GetDeviceVDMA(); }, QStringLiteral("DEV-1")},
    };
    ASSERT_FALSE(data->GetName().isEmpty());
    ASSERT_FALSE(switchDevice->GetDocFilename().isEmpty());
    ASSERT_FALSE(switchDevice->GetIconFilename().isEmpty());
    for (const auto& c : cases) {
        CProductDataReg product = before;
        EXPECT_EQ(CMovrekAppServices::VDMADeviceToProductData(*library, *switchDevice, product, c.options), 1);
        EXPECT_EQ(c.read(product), c.expected) << c.field;
        EXPECT_EQ(product.GetElementType(), 12) << c.field;
        // Every other field keeps the product's own value.
        for (const auto& other : cases) {
            if (other.options != c.options)
                EXPECT_EQ(other.read(product), other.read(before)) << other.field << " changed by " << c.field;
        }
    }
}

TEST_F(AppServicesProductRecordsTest, VDMAPLDataNameTheLibraryAndDevice)
{
    const vdml::CVDMAData* data = library->GetVDMAData();
    CProductDataReg product = filledProduct();
    CMovrekAppServices::VDMADeviceToProductData(*library, *switchDevice, product, UniversalDb::CopyPLData);
    EXPECT_EQ(product.GetPLDataSource(), UniversalDb::PLSourceVDMA);
    const UniversalDb::CPLSourceLink& link = product.PLSourceLink();
    EXPECT_EQ(link.GetFileName(), data->GetFileName());
    EXPECT_EQ(link.GetLibName(), QStringLiteral("Acme Safety"));
    EXPECT_EQ(link.GetLibVersionAsString(), QStringLiteral("1.2.0"));
    EXPECT_EQ(link.GetCRC32(), 0x1A2B3C4Du);
    // The link finds the device again among the loaded libraries.
    QString partNumber;
    ASSERT_EQ(host->GetPartNumberFromSourceLink(link, partNumber), 1);
    EXPECT_EQ(partNumber, QStringLiteral("K1;K2"));
}

TEST_F(AppServicesProductRecordsTest, MissingVDMADeviceDataEmptyTheFields)
{
    const vdml::CDevice* bare = library->QueryByIdentifier(QStringLiteral("DEV-4"));
    ASSERT_NE(bare, nullptr);
    CProductDataReg product = filledProduct();
    EXPECT_EQ(CMovrekAppServices::VDMADeviceToProductData(*library, *bare, product, UniversalDb::CopyAll), 1);
    EXPECT_EQ(product.GetReference(), QStringLiteral("K2"));
    EXPECT_TRUE(product.GetDescription().isEmpty());
    EXPECT_TRUE(product.GetStoredImagePath().isEmpty());
    EXPECT_TRUE(product.GetStoredDocumentation().isEmpty());
}

} // namespace

#include "ProductDragRecorder.h"
#include "UdmManagerFixture.h"
#include "app/CMovrekAppServices.h"
#include "controls/grid/TableNotify.h"
#include "controls/grid/cell_cimg_from_path.h"
#include "media/CImageDownloadCache.h"
#include "productdb/manager/CUDMDocumentLink.h"
#include "productdb/manager/CUDMProductListCtrl.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using UniversalDb::CProductDataReg;
using UniversalDbUI::CUDMDocumentLink;
using UniversalDbUI::CUDMProductListCtrl;

namespace {

class UdmList : public UdmManagerFixture
{
protected:
    void SetUp() override
    {
        UdmManagerFixture::SetUp();
        list = new CUDMProductListCtrl(&window);
        window.resize(300, 600);
        list->setGeometry(0, 0, 300, 600);
        list->SetDatabase(database);
        QObject::connect(list, &CUDMProductListCtrl::progressChanged,
                         [this](int percent) { progress.push_back(percent); });
        list->DocumentLink().SetOpener([this](const QUrl& url) {
            opened.push_back(url);
            return true;
        });
    }

    qint64 addDescribed(elementDbTypes type, const QString& reference, const QString& description,
                        const QString& documentation = {})
    {
        CProductDataReg product(type);
        product.SetReference(reference);
        product.SetDescription(description);
        product.SetStoredDocumentation(documentation);
        return database->AddProduct(product, true);
    }

    QString file(const QString& name, bool executable = false)
    {
        const QString path = dir.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("%PDF-1.4\n");
        out.close();
        if (executable)
            out.setPermissions(out.permissions() | QFileDevice::ExeOwner);
        return path;
    }

    long doubleClick(int row, int col)
    {
        CustomUICtrls::NMTABLECELL record = list->MakeCellRecord(
            CustomUICtrls::TableNotify::DblClick, row, col, QPoint(5, 5),
            row >= 0 && row < list->GetRowCount() ? list->GetCell(unsigned(row), unsigned(col)) : nullptr, 0);
        return list->NotifyParent(record);
    }

    QWidget window;
    CUDMProductListCtrl* list = nullptr;
    std::vector<int> progress;
    std::vector<QUrl> opened;
};

TEST_F(UdmList, ProgressReportsEachQuarterOnce)
{
    struct Case
    {
        int products;
        std::vector<int> expected;
    };
    const Case cases[] = {{0, {0, 100}}, {1, {0, 100}}, {1000, {0, 25, 50, 75, 100}}};
    for (const Case& c : cases) {
        database->GetDatabase().execDML(QStringLiteral("DELETE FROM [PRODUCTS];"));
        addProducts(1, c.products);
        progress.clear();
        EXPECT_EQ(list->LoadProducts(), c.products);
        EXPECT_EQ(list->GetProductCount(), c.products);
        EXPECT_EQ(progress, c.expected) << c.products;
    }
    EXPECT_EQ(list->GetProductOfRow(999)->GetReference(), QStringLiteral("P0999"));
    EXPECT_EQ(list->GetProductOfRow(1000), nullptr);
}

TEST_F(UdmList, RowsShowTheSelectedProductsByReference)
{
    addDescribed(1, QStringLiteral("SW-2"), QStringLiteral("Door switch"));
    addDescribed(2, QStringLiteral("K-1"), QStringLiteral("Contactor"));
    addDescribed(1, QStringLiteral("SW-1"), QStringLiteral("Key switch"));
    ASSERT_EQ(list->LoadProducts(QStringLiteral("WHERE [ElementType] = ?"), {1}), 2);
    ASSERT_EQ(list->GetColCount(), 1);
    EXPECT_FALSE(list->HasFixedColHeaders());
    EXPECT_FALSE(list->HasFixedRowHeaders());
    QStringList shown;
    for (int row = 0; row < list->GetRowCount(); ++row) {
        const CustomUICtrls::base_cell_table* cell = list->GetCell(unsigned(row), 0);
        ASSERT_NE(cell, nullptr);
        shown << cell->GetText();
        EXPECT_EQ(cell->GetItemDataPtr(), list->GetProductOfRow(row));
        // Without a picture path the row shows only its text.
        const auto* picture = dynamic_cast<const CustomUICtrls::cell_cimg_from_path*>(cell);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->HasBitmap(), 0);
    }
    EXPECT_EQ(shown, (QStringList{QStringLiteral("SW-1\nKey switch"), QStringLiteral("SW-2\nDoor switch")}));

    // A product with a picture shows it in its cell.
    CProductDataReg pictured(1);
    pictured.SetReference(QStringLiteral("SW-3"));
    pictured.SetStoredImagePath(QStringLiteral("https://pictures.invalid/sw3.png"));
    database->AddProduct(pictured, true);
    ASSERT_EQ(list->LoadProducts(QStringLiteral("WHERE [Reference] = ?"), {QStringLiteral("SW-3")}), 1);
    const auto* cell = dynamic_cast<const CustomUICtrls::cell_cimg_from_path*>(list->GetCell(0, 0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetBitmapPath(), QStringLiteral("https://pictures.invalid/sw3.png"));
}

TEST_F(UdmList, WithoutDatabaseOrMatchTheListIsEmpty)
{
    addDescribed(1, QStringLiteral("SW-1"), QStringLiteral("Key switch"));
    ASSERT_EQ(list->LoadProducts(), 1);
    progress.clear();
    list->SetDatabase(nullptr);
    EXPECT_EQ(list->LoadProducts(), 0);
    EXPECT_EQ(list->GetRowCount(), 0);
    EXPECT_EQ(list->GetProductCount(), 0);
    EXPECT_EQ(progress, std::vector<int>{0});
    list->SetDatabase(database);
    // The value is bound, so a quote in it is only a character of the reference.
    EXPECT_EQ(list->LoadProducts(QStringLiteral("WHERE [Reference] = ?"), {QStringLiteral("x' OR '1'='1")}), 0);
}

TEST_F(UdmList, OnlyWebAddressesAndDocumentFilesAreOpened)
{
    const QString document = file(QStringLiteral("manual.pdf"));
    const QString program = file(QStringLiteral("setup.sh"), true);
    // Programs by their kind, though not marked executable: what the component library's
    // browser refuses too.
    const QString launcher = file(QStringLiteral("manual.desktop"));
    const QString script = file(QStringLiteral("install.SH"));
    const QString archive = file(QStringLiteral("viewer.jar"));
    struct Case
    {
        QString link;
        QUrl expected;
    };
    const Case cases[] = {
        {launcher, QUrl()},
        {QUrl::fromLocalFile(launcher).toString(), QUrl()},
        {script, QUrl()},
        {archive, QUrl()},
        {QStringLiteral("https://maker.invalid/doc.pdf"), QUrl(QStringLiteral("https://maker.invalid/doc.pdf"))},
        {QStringLiteral(" http://maker.invalid/a "), QUrl(QStringLiteral("http://maker.invalid/a"))},
        {document, QUrl::fromLocalFile(document)},
        {QUrl::fromLocalFile(document).toString(), QUrl::fromLocalFile(document)},
        {program, QUrl()},
        {QUrl::fromLocalFile(program).toString(), QUrl()},
        {dir.filePath(QStringLiteral("missing.pdf")), QUrl()},
        {dir.path(), QUrl()},
        {QStringLiteral("manual.pdf"), QUrl()},
        {QStringLiteral("javascript:alert(1)"), QUrl()},
        {QStringLiteral("ftp://maker.invalid/doc.pdf"), QUrl()},
        {QStringLiteral("https:///nohost"), QUrl()},
        {QString(), QUrl()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CUDMDocumentLink::Resolve(c.link), c.expected) << c.link.toStdString();
}

TEST_F(UdmList, AProductTextLongerThanAnyProductHoldsFailsTheLoadWithAMessageAndThePageGoesOn)
{
    addDescribed(1, QStringLiteral("A-1"), QStringLiteral("Door switch"));
    {
        // Written past the program's connection, whose length limit lets it make no such value.
        CppSQLite3DB other;
        other.open(database->GetFileName());
        other.execDML(QStringLiteral("INSERT INTO PRODUCTS (Reference, Description) VALUES ('Z-2', printf('%.*c', %1, "
                                     "'x'))")
                          .arg(CppSQLite3DB::MaxUntrustedValueBytes + 1));
    }
    // The rows are sorted by reference, so every row is read before the first is shown.
    EXPECT_EQ(list->LoadProducts(), 0);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].prompt.contains(QStringLiteral("A value of the database is longer than 32 MB")))
        << host->boxes[0].prompt.toStdString();
    ASSERT_EQ(list->LoadProducts(QStringLiteral("WHERE [Reference] = ?"), {QStringLiteral("A-1")}), 1);
    ASSERT_NE(list->GetCell(0, 0), nullptr);
    EXPECT_EQ(list->GetCell(0, 0)->GetText(), QStringLiteral("A-1\nDoor switch"));
    EXPECT_EQ(host->boxes.size(), 1u);
}

TEST_F(UdmList, ADoubleClickOpensTheRowsDocumentationOrTellsWhyNot)
{
    const QString document = file(QStringLiteral("manual.pdf"));
    const QString program = file(QStringLiteral("setup.sh"), true);
    addDescribed(1, QStringLiteral("A"), {}, QStringLiteral("https://maker.invalid/a.pdf"));
    addDescribed(1, QStringLiteral("B"), {}, document);
    addDescribed(1, QStringLiteral("C"), {}, program);
    const QString launcher = file(QStringLiteral("manual.desktop"));
    addDescribed(1, QStringLiteral("D"), {}, launcher);
    ASSERT_EQ(list->LoadProducts(), 4);
    EXPECT_EQ(doubleClick(0, 0), 0);
    EXPECT_EQ(doubleClick(1, 0), 0);
    EXPECT_EQ(opened, (std::vector<QUrl>{QUrl(QStringLiteral("https://maker.invalid/a.pdf")),
                                         QUrl::fromLocalFile(document)}));
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(doubleClick(2, 0), 0);
    EXPECT_EQ(opened.size(), 2u);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].prompt.endsWith(program));
    EXPECT_EQ(doubleClick(3, 0), 0);
    EXPECT_EQ(opened.size(), 2u);
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_TRUE(host->boxes[1].prompt.endsWith(launcher));
    // Outside the rows nothing opens and nothing is said.
    EXPECT_EQ(doubleClick(-1, 0), 0);
    EXPECT_EQ(doubleClick(4, 0), 0);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(host->boxes.size(), 2u);
}

class UdmListDrag : public UdmList
{
protected:
    void SetUp() override
    {
        UdmList::SetUp();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        drag.press();
        list->SetDragLoop(drag.loop());
    }

    ProductDragRecorder drag{window};
};

TEST_F(UdmListDrag, ADraggedRowCarriesItsProductWithItsPictureOnceTheCacheHasIt)
{
    const QString picture = dir.filePath(QStringLiteral("switch.png"));
    QImage drawn(100, 80, QImage::Format_RGB32);
    drawn.fill(Qt::red);
    ASSERT_TRUE(drawn.save(picture));
    CProductDataReg pictured(1);
    pictured.SetReference(QStringLiteral("SW-P"));
    pictured.SetStoredImagePath(picture);
    database->AddProduct(pictured, true);
    addDescribed(1, QStringLiteral("SW-Q"), QStringLiteral("No picture"));
    CImageDownloadCache cache;
    list->SetDownloadImageCache(&cache);
    ASSERT_EQ(list->LoadProducts(), 2);

    // A row without picture drags without image.
    list->SelectRow(1, true);
    EXPECT_TRUE(list->OnBeginDragRow());
    EXPECT_EQ(drag.reference, QStringLiteral("SW-Q"));
    EXPECT_TRUE(drag.image.isEmpty());
    CProductDataReg copied;
    ASSERT_TRUE(CMovrekAppServices::ReadUDMProduct(QApplication::clipboard()->mimeData(), copied));
    EXPECT_EQ(copied.GetReference(), QStringLiteral("SW-Q"));

    // The cache's worker reads the file; the picture is limited to 64 pixels.
    cache.GetImage(list->GetProductOfRow(0)->GetImagePath());
    for (int wait = 0; wait < 1000 && cache.GetImage(list->GetProductOfRow(0)->GetImagePath(), true).isNull(); ++wait)
        QTest::qWait(10);
    ASSERT_FALSE(cache.GetImage(list->GetProductOfRow(0)->GetImagePath(), true).isNull());
    drag.press();
    list->SelectRow(0, true);
    EXPECT_TRUE(list->OnBeginDragRow());
    EXPECT_EQ(drag.reference, QStringLiteral("SW-P"));
    EXPECT_EQ(drag.image, QSize(64, 51));
}

} // namespace

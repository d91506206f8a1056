#include "ProductDragRecorder.h"
#include "UdmManagerFixture.h"
#include "app/CMovrekAppServices.h"
#include "platform/CArchive.h"
#include "productdb/CProductRecordMap.h"
#include "productdb/manager/CUDMGrid.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QTest>
#include <QWidget>
#include <QtEndian>

#include <gtest/gtest.h>

using UniversalDb::CAccessoryListReg;
using UniversalDb::CAccessoryReg;
using UniversalDb::CProductDataReg;
using UniversalDbUI::CUDMGrid;

namespace {

// The bytes of values written one after the other in the archive's form.
class Bytes
{
public:
    template <class T>
    Bytes& put(T value)
    {
        char raw[sizeof(T)];
        qToLittleEndian(value, raw);
        m_bytes.append(raw, qsizetype(sizeof(T)));
        return *this;
    }
    template <class Record>
    Bytes& record(Record value)
    {
        return archived([&value](CArchive& ar) { value.Serialize(ar); });
    }
    Bytes& text(const QString& value)
    {
        return archived([&value](CArchive& ar) { ar << value; });
    }
    template <class Write>
    Bytes& archived(const Write& write)
    {
        QByteArray own;
        {
            QBuffer buffer(&own);
            buffer.open(QIODevice::WriteOnly);
            CArchive ar(&buffer, CArchive::store);
            write(ar);
        }
        m_bytes += own;
        return *this;
    }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Accessories "A-1" (actuator) and "B-2" (bracket, of the user family "Brackets"); the list "Door kit" holds A-1 twice and
// B-2 once and "Spare parts" B-2 three times; products "P1" and "P2" use the door kit, "P3"
// the spare parts and "P4" no list. The grid shows them in this order, below its header row.
class UdmRows : public UdmManagerFixture
{
protected:
    void SetUp() override
    {
        UdmManagerFixture::SetUp();
        grid = new CUDMGrid(&window);
        window.resize(1000, 600);
        grid->setGeometry(0, 0, 1000, 600);
        ASSERT_TRUE(grid->InitColumns());
        actuator = addAccessory("A-1", "Actuator");
        addFamily(BracketsFamily, QStringLiteral("Brackets"));
        bracket = addAccessory("B-2", "Bracket", BracketsFamily);
        doorKit = database->AddAccessoryList(QStringLiteral("Door kit"), 1, true);
        spares = database->AddAccessoryList(QStringLiteral("Spare parts"), 2, true);
        ASSERT_TRUE(database->AddAccessoryListEntry(doorKit, actuator.GetId(), 2, true));
        ASSERT_TRUE(database->AddAccessoryListEntry(doorKit, bracket.GetId(), 1, true));
        ASSERT_TRUE(database->AddAccessoryListEntry(spares, bracket.GetId(), 3, true));
        for (const auto& [reference, list] : {std::pair{"P1", doorKit}, {"P2", doorKit}, {"P3", spares}, {"P4", 0}}) {
            const qint64 id = addProduct(1, QString::fromLatin1(reference));
            ASSERT_TRUE(database->UpdateProductAccesoryList(id, list, true));
        }
        CppSQLite3Query query = UniversalDb::CProductDatabase::QueryAllRecordsOnTable(
            database->GetDatabase(), QStringLiteral("PRODUCTS"), {}, QStringLiteral("IdOfProduct"));
        for (CProductDataReg product; UniversalDb::CProductDatabase::FillProductRecord(query, product);
             query.nextRow())
            records.Insert(product);
        ASSERT_EQ(grid->LoadProducts(records, false, nullptr), 4);
    }

    CAccessoryReg addAccessory(const char* reference, const char* description, qint64 family = 0)
    {
        CAccessoryReg accessory;
        accessory.SetFamily(family);
        accessory.SetReference(QString::fromLatin1(reference));
        accessory.SetDescription(QString::fromLatin1(description));
        accessory.SetApplyToElementType(1);
        accessory.SetId(database->AddAccessory(accessory, true));
        EXPECT_GT(accessory.GetId(), 0);
        return accessory;
    }

    CAccessoryListReg list(qint64 id, const char* name, elementDbTypes type) const
    {
        CAccessoryListReg shown;
        shown.SetListId(id);
        shown.SetListName(QString::fromLatin1(name));
        shown.SetListType(type);
        return shown;
    }

    QByteArray writeRows(unsigned& written)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            CArchive ar(&buffer, CArchive::store);
            written = grid->WriteSelectedRows(ar);
        }
        return bytes;
    }

    struct Read
    {
        bool ok = false;
        std::vector<CProductDataReg> products;
        std::map<qint64, CAccessoryListReg> lists;
        std::vector<CUDMGrid::RowsListEntry> entries;
        std::map<qint64, CAccessoryReg> accessories;
    };
    // Outputs holding something beforehand show that a failed read empties them.
    static Read readRows(QByteArray bytes, CArchive::Mode mode = CArchive::load)
    {
        Read read;
        read.products.emplace_back();
        read.lists[99] = CAccessoryListReg();
        read.entries.push_back({99, 99, 1});
        read.accessories[99] = CAccessoryReg();
        QBuffer buffer(&bytes);
        buffer.open(mode == CArchive::load ? QIODevice::ReadOnly : QIODevice::WriteOnly);
        CArchive ar(&buffer, mode);
        read.ok = CUDMGrid::ReadProductRows(read.products, ar, read.lists, read.entries, read.accessories);
        return read;
    }

    static QByteArray recordBytes(CProductDataReg record) { return Bytes().record(record).bytes(); }

    QWidget window;
    CUDMGrid* grid = nullptr;
    UniversalDb::CProductRecordMap records;
    static constexpr qint64 BracketsFamily = 130;
    CAccessoryReg actuator;
    CAccessoryReg bracket;
    qint64 doorKit = 0;
    qint64 spares = 0;
};

TEST_F(UdmRows, TheFormatIsTheProductRowsMimeType)
{
    EXPECT_EQ(CUDMGrid::GetRowsClipboardFormat(), QStringLiteral("application/x-QentarUDMProductRows"));
}

TEST_F(UdmRows, SelectedRowsAreWrittenWithTheirListsAndAccessoriesOnceEach)
{
    for (quint32 row : {1u, 2u, 3u})
        grid->AddRowToMultipleSelectionSet(row);
    unsigned written = 0;
    const QByteArray bytes = writeRows(written);
    EXPECT_EQ(written, 3u);

    Bytes expected;
    expected.put(quint16(1)).put(quint32(2));
    expected.record(list(doorKit, "Door kit", 1)).put(quint32(2));
    expected.put(quint64(actuator.GetId())).put(quint32(2)).put(quint64(bracket.GetId())).put(quint32(1));
    expected.record(list(spares, "Spare parts", 2)).put(quint32(1));
    expected.put(quint64(bracket.GetId())).put(quint32(3));
    expected.put(quint32(2)).record(database->QueryAccessory(actuator.GetId()))
        .record(database->QueryAccessory(bracket.GetId()));
    expected.put(quint32(3));
    for (int row : {1, 2, 3})
        expected.record(*grid->GetProductOfRow(row));
    expected.put(quint32(1)).put(qint64(BracketsFamily)).text(QStringLiteral("Brackets"));
    EXPECT_EQ(bytes.toHex(), expected.bytes().toHex());
}

TEST_F(UdmRows, ReadingGivesBackEveryListEntryAccessoryAndProduct)
{
    grid->SelectAllRows(false);
    unsigned written = 0;
    const Read read = readRows(writeRows(written));
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(written, 4u);
    ASSERT_EQ(read.lists.size(), 2u);
    EXPECT_EQ(read.lists.at(doorKit).GetListName(), QStringLiteral("Door kit"));
    EXPECT_EQ(read.lists.at(spares).GetListName(), QStringLiteral("Spare parts"));
    EXPECT_EQ(read.lists.at(spares).GetListType(), 2);
    std::vector<std::tuple<qint64, qint64, quint32>> entries;
    for (const CUDMGrid::RowsListEntry& entry : read.entries)
        entries.emplace_back(entry.listId, entry.accessoryId, entry.quantity);
    const std::vector<std::tuple<qint64, qint64, quint32>> expected = {
        {doorKit, actuator.GetId(), 2u}, {doorKit, bracket.GetId(), 1u}, {spares, bracket.GetId(), 3u}};
    EXPECT_EQ(entries, expected);
    ASSERT_EQ(read.accessories.size(), 2u);
    EXPECT_EQ(read.accessories.at(actuator.GetId()), database->QueryAccessory(actuator.GetId()));
    EXPECT_EQ(read.accessories.at(bracket.GetId()).GetReference(), QStringLiteral("B-2"));
    ASSERT_EQ(read.products.size(), 4u);
    for (std::size_t i = 0; i < read.products.size(); ++i)
        EXPECT_EQ(recordBytes(read.products[i]), recordBytes(*grid->GetProductOfRow(int(i) + 1))) << i;
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(UdmRows, ADamagedCopyReadsNothingAndTellsTheUser)
{
    grid->AddRowToMultipleSelectionSet(1);
    unsigned written = 0;
    const QByteArray good = writeRows(written);
    ASSERT_EQ(written, 1u);
    QByteArray otherVersion = good;
    otherVersion[0] = 2;
    // The list count just past the version, far beyond what the bytes left could hold.
    QByteArray hugeCount = good;
    qToLittleEndian(quint32(0x7FFFFFFF), hugeCount.data() + 2);
    struct Case
    {
        const char* name;
        QByteArray bytes;
        CArchive::Mode mode;
    };
    const Case cases[] = {
        {"truncated", good.left(good.size() - 1), CArchive::load},
        {"version 2", otherVersion, CArchive::load},
        {"count beyond the bytes", hugeCount, CArchive::load},
        {"empty", QByteArray(), CArchive::load},
        {"storing archive", good, CArchive::store},
    };
    for (const Case& c : cases) {
        host->boxes.clear();
        const Read read = readRows(c.bytes, c.mode);
        EXPECT_FALSE(read.ok) << c.name;
        EXPECT_TRUE(read.products.empty() && read.lists.empty() && read.entries.empty() && read.accessories.empty())
            << c.name;
        ASSERT_EQ(host->boxes.size(), 1u) << c.name;
        EXPECT_EQ(host->boxes[0].prompt,
                  QStringLiteral("The copied product rows could not be read: nothing was pasted."))
            << c.name;
    }
    EXPECT_TRUE(readRows(good).ok);
}

TEST_F(UdmRows, NoSelectedRowOrNoStoringArchiveWritesNothing)
{
    unsigned written = 7;
    EXPECT_TRUE(writeRows(written).isEmpty());
    EXPECT_EQ(written, 0u);

    grid->AddRowToMultipleSelectionSet(1);
    QByteArray bytes("x");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive loading(&buffer, CArchive::load);
    EXPECT_EQ(grid->WriteSelectedRows(loading), 0u);
    EXPECT_EQ(buffer.pos(), 0);
}

TEST_F(UdmRows, TheListsOfRowsAreDistinctAndOnlyThoseTheDatabaseHolds)
{
    ASSERT_TRUE(database->UpdateProductAccesoryList(grid->GetProductIdOfRow(4), 12345, true));
    grid->GetProductOfRow(4)->SetAccListId(12345);
    const std::list<CAccessoryListReg> lists = grid->GetAccessoryListsOfRows({1, 2, 3, 4});
    std::vector<qint64> ids;
    for (const CAccessoryListReg& found : lists)
        ids.push_back(found.GetListId());
    EXPECT_EQ(ids, (std::vector<qint64>{doorKit, spares}));
}

class UdmRowDrag : public UdmRows
{
protected:
    void SetUp() override
    {
        UdmRows::SetUp();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        drag.press();
        grid->SetDragLoop(drag.loop());
    }

    ProductDragRecorder drag{window};
};

TEST_F(UdmRowDrag, ARowWithoutPictureIsDraggedAsItsRecordWithoutImage)
{
    grid->SelectCell({3, grid->GetColumnIndex(CUDMGrid::colDescription)});
    EXPECT_TRUE(grid->OnBeginDragRow());
    EXPECT_TRUE(drag.dropped);
    EXPECT_EQ(drag.reference, QStringLiteral("P3"));
    EXPECT_TRUE(drag.image.isEmpty());
    EXPECT_EQ(drag.offered, Qt::CopyAction | Qt::MoveAction);
    CProductDataReg copied;
    ASSERT_TRUE(CMovrekAppServices::ReadUDMProduct(QApplication::clipboard()->mimeData(), copied));
    EXPECT_EQ(copied.GetReference(), QStringLiteral("P3"));
}

TEST_F(UdmRowDrag, TheHeaderRowDragsNothing)
{
    grid->SelectCell({0, 0});
    EXPECT_FALSE(grid->OnBeginDragRow());
    EXPECT_FALSE(drag.dropped);
}

} // namespace

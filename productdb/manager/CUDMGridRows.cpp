#include "productdb/manager/CUDMGrid.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "controls/grid/cell_cimg_from_path.h"
#include "platform/CArchive.h"
#include "platform/CArchiveException.h"
#include "platform/CppSQLite3Exception.h"
#include "productdb/AccessoryFamilyNames.h"
#include "productdb/CAccessoryEntry.h"
#include "productdb/CProductDatabase.h"
#include "productdb/manager/CUDMProductDrag.h"

#include <QDebug>

#include <set>

namespace UniversalDbUI {

using UniversalDb::CAccessoryListReg;
using UniversalDb::CAccessoryReg;
using UniversalDb::CProductDataReg;

namespace {

constexpr quint16 RowsFormatVersion = 1;
// The fewest bytes a record can take, whatever its texts: a count beyond what the bytes left
// could hold is refused before anything is made for it.
constexpr quint64 SmallestRecord = 1;
constexpr quint64 SmallestListBlock = SmallestRecord + sizeof(quint32);
constexpr quint64 EntrySize = sizeof(quint64) + sizeof(quint32);

UniversalDb::CProductDatabase* activeDatabase()
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    return services ? services->GetUDMActiveDb() : nullptr;
}

quint32 readCount(CArchive& ar, quint64 smallestItem)
{
    quint32 count = 0;
    ar >> count;
    ar.RequireRoomFor(count, smallestItem);
    return count;
}

void tellUnreadableRows()
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(IAppInterface::TextOf(MovrekUi, QStringLiteral("MSG_UDMROWSUNREADABLE"),
                                                QStringLiteral("The copied product rows could not be read: "
                                                               "nothing was pasted.")),
                          MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}

} // namespace

QString CUDMGrid::GetRowsClipboardFormat()
{
    return QStringLiteral("application/x-QentarUDMProductRows");
}

std::list<CAccessoryListReg> CUDMGrid::GetAccessoryListsOfRows(const std::vector<quint32>& rows)
{
    std::list<CAccessoryListReg> lists;
    UniversalDb::CProductDatabase* database = activeDatabase();
    if (!database)
        return lists;
    std::set<qint64> seen;
    for (quint32 row : rows) {
        const CProductDataReg* record = GetProductOfRow(int(row));
        if (!record || record->GetAccListId() <= 0 || !seen.insert(record->GetAccListId()).second)
            continue;
        std::list<CAccessoryListReg> found = database->QueryAllAccessoryLists(
            QStringLiteral("WHERE [IdOfAccList] = ? LIMIT 1"), {}, {record->GetAccListId()});
        if (found.size() == 1)
            lists.push_back(found.front());
    }
    return lists;
}

unsigned CUDMGrid::WriteSelectedRows(CArchive& ar)
{
    UniversalDb::CProductDatabase* database = activeDatabase();
    if (!ar.IsStoring() || !database)
        return 0;
    const std::vector<quint32> rows = GetSelectedRows(false);
    std::vector<CProductDataReg> products;
    for (quint32 row : rows)
        if (const CProductDataReg* record = GetProductOfRow(int(row)))
            products.push_back(*record);
    if (products.empty())
        return 0;

    std::list<CAccessoryListReg> lists = GetAccessoryListsOfRows(rows);
    // Everything is read before anything is written: a list that cannot be read copies nothing
    // rather than a list without its accessories.
    std::vector<std::list<UniversalDb::CAccessoryEntry>> entriesOfLists;
    try {
        for (const CAccessoryListReg& list : lists)
            entriesOfLists.push_back(database->QueryAccessoryEntries(list.GetListId()));
    } catch (const CppSQLite3Exception& e) {
        // The database has shown its error.
        qDebug().noquote() << "\nERROR: CUDMGrid: copying rows:" << e.errorMessage();
        return 0;
    }
    std::map<qint64, CAccessoryReg> accessories;
    ar << RowsFormatVersion << quint32(lists.size());
    auto entries = entriesOfLists.begin();
    for (CAccessoryListReg& list : lists) {
        list.Serialize(ar);
        ar << quint32(entries->size());
        for (const UniversalDb::CAccessoryEntry& entry : *entries++) {
            ar << quint64(entry.GetId()) << quint32(entry.GetQuantity());
            accessories.emplace(entry.GetId(), entry.GetAccessory());
        }
    }
    ar << quint32(accessories.size());
    for (auto& [id, accessory] : accessories)
        accessory.Serialize(ar);
    ar << quint32(products.size());
    for (CProductDataReg& product : products)
        product.Serialize(ar);
    std::set<qint64> familyIds;
    for (const auto& [id, accessory] : accessories)
        familyIds.insert(accessory.GetFamilyId());
    UniversalDb::AccessoryFamilyNames::Of(*database, familyIds).Write(ar);
    return unsigned(products.size());
}

bool CUDMGrid::ReadProductRows(std::vector<CProductDataReg>& products, CArchive& ar,
                               std::map<qint64, CAccessoryListReg>& lists, std::vector<RowsListEntry>& entries,
                               std::map<qint64, CAccessoryReg>& accessories,
                               UniversalDb::AccessoryFamilyNames* families)
{
    products.clear();
    lists.clear();
    entries.clear();
    accessories.clear();
    // Read aside: a copy that fails half way hands over nothing.
    std::vector<CProductDataReg> readProducts;
    std::map<qint64, CAccessoryListReg> readLists;
    std::vector<RowsListEntry> readEntries;
    std::map<qint64, CAccessoryReg> readAccessories;
    UniversalDb::AccessoryFamilyNames readFamilies;
    bool read = false;
    if (ar.IsLoading()) {
        try {
            quint16 version = 0;
            ar >> version;
            if (version == RowsFormatVersion) {
                for (quint32 count = readCount(ar, SmallestListBlock); count > 0; --count) {
                    CAccessoryListReg list;
                    list.Serialize(ar);
                    readLists.emplace(list.GetListId(), list);
                    for (quint32 left = readCount(ar, EntrySize); left > 0; --left) {
                        RowsListEntry entry;
                        entry.listId = list.GetListId();
                        quint64 accessoryId = 0;
                        ar >> accessoryId >> entry.quantity;
                        entry.accessoryId = qint64(accessoryId);
                        readEntries.push_back(entry);
                    }
                }
                for (quint32 count = readCount(ar, SmallestRecord); count > 0; --count) {
                    CAccessoryReg accessory;
                    accessory.Serialize(ar);
                    readAccessories.emplace(accessory.GetId(), accessory);
                }
                const quint32 productCount = readCount(ar, SmallestRecord);
                readProducts.reserve(productCount);
                for (quint32 count = productCount; count > 0; --count) {
                    readProducts.emplace_back();
                    readProducts.back().Serialize(ar);
                }
                readFamilies = UniversalDb::AccessoryFamilyNames::Read(ar);
                read = true;
            }
        } catch (const CArchiveException&) {
            read = false;
        }
    }
    if (!read) {
        tellUnreadableRows();
        return false;
    }
    products = std::move(readProducts);
    lists = std::move(readLists);
    entries = std::move(readEntries);
    accessories = std::move(readAccessories);
    if (families)
        *families = std::move(readFamilies);
    return true;
}

bool CUDMGrid::OnBeginDragRow()
{
    const long row = GetSelectedRow();
    const CProductDataReg* record = row >= 0 ? GetProductOfRow(int(row)) : nullptr;
    if (!record)
        return false;
    QString picturePath;
    const int pictureColumn = GetColumnIndex(colImageAndReference);
    if (const auto* picture = pictureColumn >= 0 ? dynamic_cast<const CustomUICtrls::cell_cimg_from_path*>(
                                                       GetCell(unsigned(row), unsigned(pictureColumn)))
                                                 : nullptr)
        picturePath = picture->GetBitmapPath();
    std::unique_ptr<COleDataSourceEx> data =
        CUDMProductDrag::Prepare(*record, picturePath, GetDownloadImageCache(), this);
    return data && CUDMProductDrag::Run(*data, this, m_dragLoop);
}

void CUDMGrid::OnBeginDrag(const QPoint& point)
{
    // The product's drag is over when the row drag returns: the table must not go on moving rows.
    CTableCtrl::OnBeginDrag(point);
    OnEndDrag();
}

} // namespace UniversalDbUI

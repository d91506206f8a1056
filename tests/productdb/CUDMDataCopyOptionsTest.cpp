#include "productdb/manager/CUDMDataCopyOptions.h"

#include "RecordingApp.h"
#include "productdb/UDMCopyOptionsFlags.h"

#include <gtest/gtest.h>

#include <QListWidget>

using UniversalDbUI::CUDMDataCopyOptions;
using namespace UniversalDb;

namespace {

QListWidget* optionsOf(const CUDMDataCopyOptions& dialog)
{
    return dialog.findChild<QListWidget*>(QString::number(CUDMDataCopyOptions::IDC_OPTIONS));
}

// "text" for a checked item, "text?" for an unchecked one.
QStringList shown(const CUDMDataCopyOptions& dialog)
{
    QStringList items;
    const QListWidget* list = optionsOf(dialog);
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text() + (list->item(row)->checkState() == Qt::Checked ? "" : "?");
    return items;
}

} // namespace

TEST(CUDMDataCopyOptionsTest, TheAvailableKindsAreOfferedInOrderThoseTheTargetLacksChecked)
{
    RecordingApp app;
    const struct
    {
        unsigned available;
        unsigned lacking;
        QStringList expected;
    } cases[] = {
        {CopyReference | CopyImage, 0, {"Reference?", "Image?"}},
        {CopyReference | CopyManufacturer | CopyDescription, CopyManufacturer,
         {"Reference?", "Manufacturer", "Description?"}},
        {CopyAccessoryList | CopyValidation | CopyPLData | CopyCertificate | CopyDocumentation, CopyAll,
         {"Technical Data", "Certificate", "PL Data", "Test Validations", "Accesory Lists"}},
    };
    for (const auto& c : cases) {
        CUDMDataCopyOptions::SetCopyOptions(c.lacking);
        CUDMDataCopyOptions dialog(c.available);
        EXPECT_EQ(shown(dialog), c.expected) << c.available;
    }
}

TEST(CUDMDataCopyOptionsTest, OkTakesTheCheckedKindsAndCancelLeavesTheChoice)
{
    RecordingApp app;
    app.texts[{QStringLiteral("RODEDEZAV_UI"), QStringLiteral("COL_TESTVAL")}] = QStringLiteral("# Test Validations");
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("LABEL_ACCLIST")}] = QStringLiteral("Accessory lists:");
    CUDMDataCopyOptions::SetCopyOptions(CopyValidation);
    {
        CUDMDataCopyOptions dialog(CopyValidation | CopyAccessoryList | CopyReference);
        EXPECT_EQ(shown(dialog), (QStringList{"Reference?", " Test Validations", "Accessory lists?"}));
        optionsOf(dialog)->item(0)->setCheckState(Qt::Checked);
        optionsOf(dialog)->item(2)->setCheckState(Qt::Checked);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(CUDMDataCopyOptions::GetCopyOptions(), unsigned(CopyValidation | CopyAccessoryList | CopyReference));
    {
        CUDMDataCopyOptions dialog(CopyReference);
        optionsOf(dialog)->item(0)->setCheckState(Qt::Unchecked);
        dialog.reject();
    }
    EXPECT_EQ(CUDMDataCopyOptions::GetCopyOptions(), unsigned(CopyValidation | CopyAccessoryList | CopyReference));
    {
        CUDMDataCopyOptions dialog(CopyReference);
        optionsOf(dialog)->item(0)->setCheckState(Qt::Unchecked);
        dialog.accept();
    }
    EXPECT_EQ(CUDMDataCopyOptions::GetCopyOptions(), 0u);
}

#include "DialogControl.h"
#include "VdmaToolsFixture.h"

#include "controls/CListCtrlEx.h"
#include "productdb/manager/CUDMChangePLSourceOrigins.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

using DialogControl::control;
using UniversalDbUI::CUDMChangePLSourceOrigins;
using OriginsDlg = CUDMChangePLSourceOrigins;
using Origin = UniversalDb::CProductDatabase::uniquePLSource;

namespace {

const Origin Catalog{UniversalDb::PLSourceESD, QStringLiteral("Catalog"), QStringLiteral("doors.esc"),
                     QStringLiteral("1.0.0"), 0};
const Origin OriginA{UniversalDb::PLSourceVDMA, QStringLiteral("Acme"), QStringLiteral("old.xml"),
                     QStringLiteral("1.0.0"), 0x5};
// The source that the loaded "acme.xml" is.
const Origin OriginB{UniversalDb::PLSourceVDMA, QStringLiteral("Acme"), QStringLiteral("acme.xml"),
                     QStringLiteral("1.2.0"), 0xABC};

class ChangePLSourceOrigins : public VdmaToolsFixture
{
protected:
    void SetUp() override
    {
        VdmaToolsFixture::SetUp();
        insert(QStringLiteral("MOVREK_UI"), {{"IDC_NOTASSIGNED", "Not Assigned"}});
        using VdmaLibraryXml::Library;
        addLibrary(QStringLiteral("acme.xml"), Library(QStringLiteral("Acme"), QStringLiteral("0x00000ABC"),
                                                       QStringLiteral("1.2.0"), {{QStringLiteral("D1"), {}, {}}}));
        addLibrary(QStringLiteral("bolt.xml"), Library(QStringLiteral("Bolt"), QStringLiteral("0x00000DEF"),
                                                       QStringLiteral("2.0.0"), {{QStringLiteral("D1"), {}, {}}}));
        loadLibraries();
    }
    static CustomUICtrls::CListCtrlEx& list(OriginsDlg& dialog)
    {
        return *control<CustomUICtrls::CListCtrlEx>(dialog, OriginsDlg::IDC_ORIGINS);
    }
    // The editor's item (0 not assigned, 1 acme.xml, 2 bolt.xml) chosen in the row's new source.
    static void choose(OriginsDlg& dialog, int row, int item)
    {
        ASSERT_TRUE(list(dialog).DisplayEditor(row, OriginsDlg::ColumnNew));
        QComboBox* editor = control<QComboBox>(dialog, OriginsDlg::IDC_EDITOR);
        editor->setCurrentIndex(item);
        emit editor->activated(item);
    }
    static bool okEnabled(OriginsDlg& dialog) { return control<QPushButton>(dialog, OriginsDlg::IDC_OK)->isEnabled(); }
};

TEST_F(ChangePLSourceOrigins, OnlyLibraryOriginsAreListedAndNothingIsChosenAtFirst)
{
    {
        OriginsDlg dialog({Catalog});
        EXPECT_EQ(list(dialog).GetItemCount(), 0);
        EXPECT_FALSE(okEnabled(dialog));
    }
    OriginsDlg dialog({Catalog, OriginA, OriginB});
    ASSERT_EQ(list(dialog).GetItemCount(), 2);
    EXPECT_EQ(list(dialog).GetItemText(0, OriginsDlg::ColumnCurrent), "old.xml | v1.0.0 | CRC = 5");
    EXPECT_EQ(list(dialog).GetItemText(1, OriginsDlg::ColumnCurrent), "acme.xml | v1.2.0 | CRC = ABC");
    EXPECT_EQ(list(dialog).GetItemText(1, OriginsDlg::ColumnNew), "Not Assigned");
    QComboBox* editor = control<QComboBox>(dialog, OriginsDlg::IDC_EDITOR);
    ASSERT_EQ(editor->count(), 3);
    EXPECT_EQ(editor->itemText(2), "Bolt - bolt.xml, v1.0");
    EXPECT_FALSE(okEnabled(dialog));
    EXPECT_TRUE(dialog.GetChanges().empty());
}

TEST_F(ChangePLSourceOrigins, TheCurrentSourceChosenAgainIsRefusedOnItsRow)
{
    OriginsDlg dialog({Catalog, OriginA, OriginB});
    choose(dialog, 1, 1);
    EXPECT_EQ(host->prompts(), std::vector<QString>{"Current and new PL Source are the same for selected row!"});
    EXPECT_FALSE(okEnabled(dialog));
    EXPECT_EQ(list(dialog).GetSelectedRows(), QList<int>{1});
    EXPECT_EQ(list(dialog).GetItemText(1, OriginsDlg::ColumnNew), "Acme - acme.xml, v1.0");

    // Another row assigned does not make the refused one acceptable.
    choose(dialog, 0, 2);
    EXPECT_FALSE(okEnabled(dialog));
    choose(dialog, 1, 0);
    EXPECT_TRUE(okEnabled(dialog));
    // With the last assignment taken back nothing is left to confirm.
    host->boxes.clear();
    choose(dialog, 0, 0);
    EXPECT_FALSE(okEnabled(dialog));
    EXPECT_TRUE(host->boxes.empty());
    EXPECT_EQ(list(dialog).GetItemText(0, OriginsDlg::ColumnNew), "Not Assigned");
}

TEST_F(ChangePLSourceOrigins, ALibraryChosenInTheSecondRowIsPairedWithTheSecondLibraryOrigin)
{
    OriginsDlg dialog({Catalog, OriginA, OriginB});
    choose(dialog, 1, 2);
    ASSERT_TRUE(okEnabled(dialog));
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    control<QPushButton>(dialog, OriginsDlg::IDC_OK)->click();
    EXPECT_EQ(accepted.count(), 1);
    const std::list<UniversalDbUI::PLSourceOriginChange> changes = dialog.GetChanges();
    ASSERT_EQ(changes.size(), 1u);
    const UniversalDbUI::PLSourceOriginChange& change = changes.front();
    EXPECT_EQ(change.kind, UniversalDb::PLSourceVDMA);
    EXPECT_EQ(change.fileName, "acme.xml");
    EXPECT_EQ(change.version, "1.2.0");
    EXPECT_EQ(change.crc32, 0xABCu);
    EXPECT_EQ(change.library, library(QStringLiteral("bolt.xml")));
}

} // namespace

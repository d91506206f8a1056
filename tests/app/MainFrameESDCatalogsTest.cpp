// The device names the application reads from the catalog the main window's catalogs pane shows.
#include "MainFrameFixture.h"

#include "layoutui/CESDCatalogsPane.h"
#include "productdb/catalog/ESafetySolutionCatalog.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

TEST_F(MainFrameFixture, TheCatalogsPaneNamesTheDevicesOfItsCatalog)
{
    const QUuid unknown = QUuid::createUuid();
    EXPECT_TRUE(host->GetESDDescriptionFromOpenedCatalogs(unknown).isEmpty()) << "no main window";

    ASSERT_TRUE(QDir().mkpath(host->GetESSCatalogPath()));
    ESDCatalogData::ESafetySolutionCatalog catalog;
    catalog.SetDescription(QStringLiteral("Guards"));
    ESDCatalogData::ESafetySolutionDevice device;
    device.SetDeviceName(QStringLiteral("Guard lock GL-7"));
    ASSERT_EQ(catalog.Add(device), 1);
    const QUuid guid = catalog.GetCollectionPtr().begin()->first;
    ASSERT_EQ(catalog.WriteXML(QDir(host->GetESSCatalogPath()).filePath(QStringLiteral("guards.esc"))), 1);

    makeFrame();
    host->window = frame.get();
    // The pane was never shown: its catalog is read when asked for.
    auto* pane = frame->findChild<PropertyPanels::CESDCatalogsPane*>();
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->IsCreated());
    EXPECT_EQ(host->GetESDDescriptionFromOpenedCatalogs(guid), QStringLiteral("Guard lock GL-7"));
    EXPECT_TRUE(host->GetESDDescriptionFromOpenedCatalogs(unknown).isEmpty());
    host->window = nullptr;
}

} // namespace

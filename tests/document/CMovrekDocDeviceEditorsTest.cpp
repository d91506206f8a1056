#include "DocumentLayoutBuilder.h"
#include "DocumentTestHost.h"
#include "layout/CLayoutEMSElement.h"
#include "layout/CLayoutESSElement.h"
#include "layout/CLayoutInputElement.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace LayoutMatrixSpace;

namespace {

// Device editors that write down which editor ran, for which device and parent, and leave the
// values set (or are not there without them).
struct DeviceEditorDialogs : DocumentTestHost::ScriptedDialogs
{
    std::optional<DeviceEditorValues> values;
    QStringList shownEditors;
    QWidget* parent = nullptr;

    bool EditESSDevice(QWidget* over, CMovrekDoc&, CLayoutESSElement& device, DeviceEditorValues& left) override
    {
        return run(QStringLiteral("ESS %1").arg(device.GetId()), over, left);
    }
    bool EditEMSDevice(QWidget* over, CMovrekDoc&, CLayoutEMSElement& device, DeviceEditorValues& left) override
    {
        return run(QStringLiteral("EMS %1").arg(device.GetId()), over, left);
    }

private:
    bool run(const QString& editor, QWidget* over, DeviceEditorValues& left)
    {
        shownEditors << editor;
        parent = over;
        if (!values)
            return false;
        left = *values;
        return true;
    }
};

class DeviceEditors : public ::testing::Test
{
protected:
    DeviceEditors()
    {
        document.SetDialogs(&dialogs);
        device.SetAccessPointId(2, 1);
        device.SetDescription(QStringLiteral("Safety controller"));
        device.SetUserCode(QStringLiteral("U7"));
        contained.SetAccessPointId(2, 0);
        IDocumentDialogs::DeviceEditorValues left;
        left.accepted = true;
        left.accessPointId = 3;
        left.placeContained = 1;
        left.description = QStringLiteral("Safety PLC");
        left.location = QStringLiteral("Cabinet");
        left.reference = QStringLiteral("SC-2");
        left.manufacturer = QStringLiteral("ACME");
        left.userCode = QStringLiteral("U8");
        edited = left;
    }

    DocumentTestHost::DocumentApp app;
    DocumentTestHost::FixedClock clock;
    CMovrekDoc document{&clock};
    DocumentLayoutBuilder layout{document};
    DeviceEditorDialogs dialogs;
    IDocumentDialogs::DeviceEditorValues edited;
    CLayoutESSElement& device = layout.place<CLayoutESSElement>(1300, LayoutFixtureTypes::ESSType);
    CLayoutInputElement& contained = layout.place<CLayoutInputElement>(301, LayoutFixtureTypes::InputType, &device);
    CLayoutEMSElement& mechanical = layout.place<CLayoutEMSElement>(1301, LayoutFixtureTypes::ESSType);
    QWidget view;
};

TEST_F(DeviceEditors, TheDeviceTakesWhatTheEditorLeftAfterOK)
{
    dialogs.values = edited;
    ASSERT_EQ(document.EditESSElement(&device, &view), 1);
    EXPECT_EQ(dialogs.shownEditors, QStringList{"ESS 1300"});
    EXPECT_EQ(dialogs.parent, &view);
    EXPECT_EQ(device.GetAccessPointId(), 3);
    EXPECT_EQ(contained.GetAccessPointId(), 3) << "the contained elements go with the device";
    EXPECT_EQ(device.GetDescription(), "Safety PLC");
    EXPECT_EQ(device.GetLocationName(), "Cabinet");
    EXPECT_EQ(device.GetProductRef(), "SC-2");
    EXPECT_EQ(device.GetManufacturer(), "ACME");
    EXPECT_EQ(device.GetUserCode(), "U8");
    EXPECT_TRUE(document.IsModified());
}

TEST_F(DeviceEditors, CancelLeavesTheAccessPointAndTextsOfTheDevice)
{
    edited.accepted = false;
    dialogs.values = edited;
    ASSERT_EQ(document.EditESSElement(&device, nullptr), 1);
    EXPECT_EQ(device.GetAccessPointId(), 2) << "another access point was chosen, then Cancel";
    EXPECT_EQ(contained.GetAccessPointId(), 2);
    EXPECT_EQ(device.GetDescription(), "Safety controller");
    EXPECT_EQ(device.GetUserCode(), "U7");
    EXPECT_TRUE(document.IsModified()) << "the editor's commands may have changed the device";
}

TEST_F(DeviceEditors, ContainedElementsStayWhereTheyAreUnlessTheUserAgreed)
{
    edited.placeContained = 0;
    dialogs.values = edited;
    ASSERT_EQ(document.EditESSElement(&device, nullptr), 1);
    EXPECT_EQ(device.GetAccessPointId(), 3);
    EXPECT_EQ(contained.GetAccessPointId(), 2);
}

TEST_F(DeviceEditors, AnElectromechanicalDeviceHasItsOwnEditor)
{
    dialogs.values = edited;
    ASSERT_EQ(document.EditESSElement(&mechanical, nullptr), 1);
    EXPECT_EQ(dialogs.shownEditors, QStringList{"EMS 1301"});
    EXPECT_EQ(mechanical.GetDescription(), "Safety PLC");
}

TEST_F(DeviceEditors, NothingChangesWhenNoEditorRunsOrEditingIsNotAllowed)
{
    const auto unchanged = [this](const char* what) {
        EXPECT_EQ(device.GetDescription(), "Safety controller") << what;
        EXPECT_EQ(device.GetAccessPointId(), 2) << what;
        EXPECT_FALSE(document.IsModified()) << what;
    };
    EXPECT_EQ(document.EditESSElement(&device, nullptr), 0);
    unchanged("no editor shown");
    EXPECT_EQ(document.EditESSElement(&contained, nullptr), 0);
    EXPECT_EQ(document.EditESSElement(nullptr, nullptr), 0);
    unchanged("no device");

    dialogs.values = edited;
    app.canEdit = false;
    EXPECT_EQ(document.EditESSElement(&device, nullptr), 0);
    unchanged("locked");
    app.canEdit = true;
    document.SetDialogs(nullptr);
    EXPECT_EQ(document.EditESSElement(&device, nullptr), 0);
    unchanged("no factory");
    EXPECT_EQ(dialogs.shownEditors, QStringList{"ESS 1300"}) << "only the first call reached an editor";
}

} // namespace

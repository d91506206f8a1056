#include "../document/DocumentTestHost.h"
#include "../media/ImageSearchTestService.h"
#include "MainFrameFixture.h"
#include "app/CDeviceEditorHost.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutESSElement.h"
#include "layoutui/CESSDeviceEditDlg.h"
#include "layoutui/CElementLinkEditDlg.h"
#include "layoutui/CLayoutViewBasic.h"
#include "NextModalDialog.h"
#include "controls/CListCtrlExMultiLine.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "media/dialogs/CImgGoogleSearchDlg.h"
#include "productdb/catalog/ESafetySolutionDevice.h"
#include "productdb/catalog/dialogs/CSelectESSDeviceDlg.h"
#include "TestData.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// A layout view that notes the elements its own editor is asked for.
class DeviceEditorLayoutView : public LayoutMatrixUI::CLayoutViewBasic
{
public:
    using CLayoutViewBasic::CLayoutViewBasic;
    int EditElement(LayoutMatrixSpace::CLayoutElement* element, QWidget*, int, QWidget*) override
    {
        edited.push_back(element);
        return 1;
    }
    int SelectElement(LayoutMatrixSpace::CLayoutObject* object, int add, int notify) override
    {
        selected.push_back({object, add * 10 + notify});
        return 1;
    }
    int EditComponentSB(long id, LayoutMatrixSpace::CLayoutElement*, QWidget*, int) override { return id == 5; }
    std::vector<LayoutMatrixSpace::CLayoutElement*> edited;
    std::vector<std::pair<LayoutMatrixSpace::CLayoutObject*, int>> selected;
};

// The device editor of the document, noting the parent it was opened over.
struct FrameDeviceDialogs : DocumentTestHost::ScriptedDialogs
{
    std::vector<QWidget*> parents;
    bool EditESSDevice(QWidget* parent, CMovrekDoc&, LayoutMatrixSpace::CLayoutESSElement& device,
                       DeviceEditorValues& values) override
    {
        parents.push_back(parent);
        values.accepted = true;
        values.accessPointId = device.GetAccessPointId();
        values.description = QStringLiteral("Edited");
        return true;
    }
};

class MainFrameDeviceEditor : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        makeFrame();
    }
};

TEST_F(MainFrameDeviceEditor, AnEmbeddedSafetyDeviceOpensTheDocumentsEditorOverTheView)
{
    CMovrekDoc project;
    FrameDeviceDialogs dialogs;
    project.SetDialogs(&dialogs);
    frame->SetActiveDocument(&project);
    DeviceEditorLayoutView view;
    LayoutMatrixSpace::CLayoutESSElement device;
    LayoutMatrixSpace::CLayoutElement plain;

    IDocumentFrame& documentFrame = *frame;
    documentFrame.EditLayoutElement(&view, &device);
    documentFrame.EditLayoutElement(&view, &plain);
    EXPECT_EQ(dialogs.parents, std::vector<QWidget*>{&view});
    EXPECT_EQ(device.GetDescription(), "Edited");
    EXPECT_EQ(view.edited, std::vector<LayoutMatrixSpace::CLayoutElement*>{&plain});

    // Outside a layout view nothing opens.
    QWidget other;
    documentFrame.EditLayoutElement(&other, &device);
    EXPECT_EQ(dialogs.parents.size(), 1u);
    frame->SetActiveDocument(nullptr);
}

TEST_F(MainFrameDeviceEditor, TheEditorsHostReachesTheActiveLayoutView)
{
    CDeviceEditorHost host(frame.get());
    LayoutMatrixSpace::CLayoutESSElement device;
    EXPECT_EQ(host.ActiveLayoutView(), nullptr);
    EXPECT_FALSE(host.EditElement(&device, nullptr)) << "no layout view is active";

    auto* view = new DeviceEditorLayoutView(frame.get());
    frame->SetActiveView(view);
    EXPECT_EQ(host.ActiveLayoutView(), view);
    host.SelectElement(&device, 0, 1);
    EXPECT_TRUE(host.EditElement(&device, nullptr));
    EXPECT_TRUE(host.EditSubsystem(5, &device, nullptr, 0));
    EXPECT_FALSE(host.EditSubsystem(6, &device, nullptr, 0));
    EXPECT_EQ(view->selected, (std::vector<std::pair<LayoutMatrixSpace::CLayoutObject*, int>>{{&device, 1}}));
    EXPECT_EQ(view->edited, std::vector<LayoutMatrixSpace::CLayoutElement*>{&device});

}

TEST_F(MainFrameDeviceEditor, TheEditorsHostPicksACatalogDeviceThroughTheBrowser)
{
    const QString catalogs = host->GetESSCatalogPath();
    ASSERT_TRUE(QDir().mkpath(catalogs));
    ASSERT_TRUE(QFile::copy(testDataPath(QStringLiteral("catalogs/electronic.esc")),
                            QDir(catalogs).filePath(QStringLiteral("relays.esc"))));
    exec(QStringLiteral("CREATE TABLE [RODEDEZAV_UI_EN] (CtrlID TEXT, Descripcion TEXT)"));
    CDeviceEditorHost editorHost(frame.get());
    ESDCatalogData::ESafetySolutionDevice chosen;
    QUuid catalog;
    {
        NextModalDialog<RiskAssessmentUI::CSelectESSDeviceDlg> cancel([](auto& dialog) { dialog.reject(); });
        EXPECT_FALSE(editorHost.SelectCatalogDevice(nullptr, false, chosen, catalog));
    }
    EXPECT_TRUE(catalog.isNull());
    {
        NextModalDialog<RiskAssessmentUI::CSelectESSDeviceDlg> ok([](auto& dialog) { dialog.accept(); });
        EXPECT_TRUE(editorHost.SelectCatalogDevice(nullptr, false, chosen, catalog));
    }
    EXPECT_EQ(catalog, QUuid(QStringLiteral("{05EA2285-9C31-4747-B2AF-C4BF934AAF92}")));
    EXPECT_EQ(chosen.GetDeviceName(), "SR-4");
    // Outside the PL diagram mode the safety function is not taken.
    EXPECT_EQ(chosen.GetCount(), 3);
    EXPECT_FALSE(chosen.HaseSF());
}

TEST_F(MainFrameDeviceEditor, TheEditorsHostOpensTheLinkEditorOverTheActiveLayoutView)
{
    CDeviceEditorHost host(frame.get());
    CMovrekDoc project;
    auto* view = new DeviceEditorLayoutView(frame.get());
    view->SetDocument(&project);
    frame->SetActiveView(view);
    auto input = std::make_unique<LayoutMatrixSpace::CLayoutInputElement>();
    auto output = std::make_unique<LayoutMatrixSpace::CLayoutOutputElement>();
    input->SetId(100);
    output->SetId(200);
    LayoutMatrixSpace::CLayoutInputElement& source = *input;
    LayoutMatrixSpace::CLayoutOutputElement& target = *output;
    project.GetLayoutElementLst().push_back(input.release());
    project.GetLayoutElementLst().push_back(output.release());
    ASSERT_EQ(project.AddLink(&source, &target, LayoutMatrixSpace::CLayoutLink::SwitchedOnLink, 0, 0, -1), 1);
    QWidget editor;
    {
        NextModalDialog<LayoutMatrixUI::CElementLinkEditDlg> shown([&](LayoutMatrixUI::CElementLinkEditDlg& dialog) {
            EXPECT_EQ(dialog.parentWidget(), &editor);
            EXPECT_EQ(dialog.GetActiveLayoutView(), view);
            ASSERT_EQ(dialog.GetList()->GetItemCount(), 1);
            EXPECT_EQ(dialog.GetList()->GetItemText(0, LayoutMatrixUI::CElementLinkEditDlg::ColumnDescription),
                      target.GetDescription());
            dialog.GetList()->SelectItem(0, true);
            dialog.OnDeleteLinks();
            EXPECT_EQ(dialog.GetList()->GetItemCount(), 0);
            dialog.accept();
        });
        host.EditElementLinks(&editor, project, &source);
    }
    EXPECT_TRUE(project.GetLayoutLinkLst().empty()) << "the link went through the active view";
}

} // namespace

TEST_F(MainFrameDeviceEditor, TheDeviceEditorsWebSearchPutsThePictureChosenOnTheLoopbackServiceIntoTheDevice)
{
    ImageSearchTestService service;
    service.ServePicture(QStringLiteral("sc1.png"), SolidPicture(Qt::darkBlue, 36, 24));
    service.AnswerResults({service.Result(QStringLiteral("sc1.png"))});
    RisksAssessmentSpace::CPreferencesConfiguration preferences = host->GetPreferences();
    preferences.SetGoogleAPIKey(QStringLiteral("test-key"));
    preferences.SetSearchEngineID(QStringLiteral("test-engine"));
    host->SetPreferences(preferences);
    logOnEditor();
    CMovrekDoc project;
    LayoutMatrixSpace::CLayoutESSElement device;
    device.SetManufacturer(QStringLiteral("ACME"));
    device.SetReference(QStringLiteral("SC-1"));
    CDeviceEditorHost editorHost(frame.get());
    LayoutMatrixUI::CESSDeviceEditDlg editor(&project, &device, nullptr);
    editor.SetHost(&editorHost);
    ASSERT_TRUE(editor.OnInitDialog());
    {
        ModalDialogScript script;
        script.then<CImgGoogleSearchDlg>(
            [](CImgGoogleSearchDlg& dialog) { ImageSearchTestService::SearchAndChooseFirst(dialog, QString()); });
        editor.findChild<QPushButton*>(QString::number(LayoutMatrixUI::CESSDeviceEditDlg::IDC_WEBSEARCH))->click();
    }
    ASSERT_EQ(service.Searches().size(), 1u) << "the device's manufacturer and reference are searched at once";
    EXPECT_EQ(service.Searches()[0].queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), "ACME SC-1");
    ASSERT_NE(device.GetImage(), nullptr);
    EXPECT_EQ(device.GetImage()->size(), QSize(36, 24));
    EXPECT_EQ(device.GetImage()->pixelColor(18, 12), QColor(Qt::darkBlue));
}

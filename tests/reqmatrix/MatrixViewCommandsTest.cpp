#include "../document/DocumentTestHost.h"
#include "MatrixViewScene.h"

#include "controls/CMultiTabDlg.h"
#include "document/CPrintWorkList.h"
#include "layout/CLayoutLegend.h"
#include "layout/drawing/CElementImage.h"
#include "platform/MessageBoxStyles.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QTabWidget>

#include <algorithm>

#include <optional>
#include <vector>

namespace MatrixViewCommandsTest {

using View = CMatrixView;

using namespace LayoutMatrixSpace;

// What the view hands the workbook writer.
struct WriterCall
{
    QString file;
    CMovrekDoc* document = nullptr;
    bool picture = false;
    std::set<long> accessPoints;
    int groupBy = -1;
    int showModuleIO = -1;
    int sortByAP = -1;
    int splitZones = -1;
    int omitNonLinkedInputs = -1;
    int printPLMatrix = -1;
    int printLayoutSheet = -1;
};

// The matrix view whose workbook writer and product image picker are scripted.
class ScriptedMatrixView : public CMatrixView
{
public:
    int SaveSafetyMatrixXLS(int printing, const QString& file, CMovrekDoc* doc, const QImage& layoutPicture,
                            std::set<long> accessPoints, GroupIOBy groupBy, int showModuleIO, int sortByAP,
                            int splitZones, int omitNonLinkedInputs, int printPLMatrix, int printLayoutSheet) override
    {
        EXPECT_EQ(printing, 0);
        calls.push_back({file, doc, !layoutPicture.isNull(), accessPoints, int(groupBy), showModuleIO, sortByAP,
                         splitZones, omitNonLinkedInputs, printPLMatrix, printLayoutSheet});
        return writerResult;
    }

    std::vector<WriterCall> calls;
    int writerResult = 1;
    std::vector<int> pickedTypes;
    QImage picked;

protected:
    QImage PickProductImage(int elementType) override
    {
        pickedTypes.push_back(elementType);
        return picked;
    }
};

class MatrixViewCommands : public MatrixViewScene<ScriptedMatrixView>
{
protected:
    std::unique_ptr<CPrintWorkExcel> work(int kind, std::initializer_list<int> options)
    {
        auto made = std::make_unique<CPrintWorkExcel>();
        made->SetKind(kind);
        for (int option : options)
            made->AddOption(option);
        return made;
    }
    static QImage redPicture()
    {
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        return picture;
    }
};

TEST_F(MatrixViewCommands, TheWorkbookOptionsBecomeTheWritersArguments)
{
    struct Case
    {
        std::initializer_list<int> options;
        int groupBy, moduleIO, sort, split, omit, plMatrix, layoutSheet;
    };
    const Case cases[] = {
        {{410, 412}, 0, 1, 0, 0, 0, 0, 0},
        {{410, 411}, 0, 0, 0, 0, 0, 1, 0},
        {{410, 413}, 0, 0, 0, 0, 0, 0, 1},
        {{410, 415, 416, 417}, 0, 0, 0, 0, 0, 0, 0},
        {{414, 416}, 1, 1, 0, 0, 0, 0, 0},
        {{414, 415}, 1, 0, 0, 0, 0, 1, 0},
        {{414, 417}, 1, 0, 0, 0, 0, 0, 1},
        {{414, 411, 412, 413}, 1, 0, 0, 0, 0, 0, 0},
        // Grouping by access point wins over grouping by module.
        {{410, 414, 415, 416, 417}, 0, 0, 0, 0, 0, 0, 0},
        {{410, 414, 411, 412, 413}, 0, 1, 0, 0, 0, 1, 1},
        {{410, 418}, 0, 0, 1, 0, 0, 0, 0},
        {{414, 419}, 1, 0, 0, 1, 0, 0, 0},
        {{410, 420}, 0, 0, 0, 0, 1, 0, 0},
        // Without a grouping: by access point, the three switches of a grouping off.
        {{411, 412, 413, 415, 416, 417, 418, 419, 420}, 0, 0, 1, 1, 1, 0, 0},
        {{}, 0, 0, 0, 0, 0, 0, 0},
    };
    const std::set<long> accessPoints = {1, 2};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::vector<int>(c.options)));
        view->calls.clear();
        EXPECT_EQ(view->SaveViewDataExcel(QStringLiteral("/out/matrix.xlsx"), accessPoints, work(409, c.options).get(),
                                          7),
                  1);
        ASSERT_EQ(view->calls.size(), 1u);
        const WriterCall& call = view->calls.front();
        EXPECT_EQ(call.file, QStringLiteral("/out/matrix.xlsx"));
        EXPECT_EQ(call.document, &document());
        EXPECT_EQ(call.accessPoints, accessPoints);
        EXPECT_EQ(call.groupBy, c.groupBy);
        EXPECT_EQ(call.showModuleIO, c.moduleIO);
        EXPECT_EQ(call.sortByAP, c.sort);
        EXPECT_EQ(call.splitZones, c.split);
        EXPECT_EQ(call.omitNonLinkedInputs, c.omit);
        EXPECT_EQ(call.printPLMatrix, c.plMatrix);
        EXPECT_EQ(call.printLayoutSheet, c.layoutSheet);
        EXPECT_EQ(call.picture, c.layoutSheet == 1) << "the layout sheet gets the page's picture";
    }
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(MatrixViewCommands, OnlyTheMatrixWorkbookIsWritten)
{
    EXPECT_EQ(view->SaveViewDataExcel(QStringLiteral("/out/a.xlsx"), {1}, work(408, {410, 412}).get(), 0), 0);
    EXPECT_EQ(view->SaveViewDataExcel(QStringLiteral("/out/a.xlsx"), {1}, nullptr, 0), 0);
    CPrintWorkCoded coded;
    coded.SetKind(409);
    EXPECT_EQ(view->SaveViewDataExcel(QStringLiteral("/out/a.xlsx"), {1}, &coded, 0), 0);
    EXPECT_TRUE(view->calls.empty());
    EXPECT_TRUE(host->boxes.empty());
}

TEST_F(MatrixViewCommands, AnUnwritableWorkbookIsReportedOtherFailuresAreSilent)
{
    view->writerResult = 0;
    EXPECT_EQ(view->SaveViewDataExcel(QStringLiteral("/out/a.xlsx"), {1}, work(409, {410}).get(), 0), 0);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt,
              QStringLiteral("Could not open file for writing, check you've writting permissions"));
    EXPECT_EQ(host->boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONEXCLAMATION));

    view->writerResult = -1;
    EXPECT_EQ(view->SaveViewDataExcel(QStringLiteral("/out/a.xlsx"), {1}, work(409, {410}).get(), 0), 0);
    EXPECT_EQ(host->boxes.size(), 1u);
}

TEST_F(MatrixViewCommands, DeletingAllLinksNeedsAYes)
{
    const size_t links = document().GetLayoutLinkLst().size();
    ASSERT_GT(links, 0u);
    const QByteArray before = layoutBytes();
    for (int answer : {MsgBox::IDNO, MsgBox::IDCANCEL}) {
        SCOPED_TRACE(answer);
        host->boxes.clear();
        host->boxAnswers = {answer};
        tabs->OnViewCommand(View::DeleteAllLinksCommand);
        ASSERT_EQ(host->boxes.size(), 1u);
        EXPECT_TRUE(host->boxes[0].prompt.startsWith(
            QStringLiteral("Are you sure you want to delete all the links on the layout?\n\nNote:")));
        EXPECT_EQ(host->boxes[0].style & MsgBox::MB_TYPEMASK, unsigned(MsgBox::MB_YESNOCANCEL));
        EXPECT_EQ(host->boxes[0].style & MsgBox::MB_ICONMASK, unsigned(MsgBox::MB_ICONQUESTION));
        EXPECT_EQ(document().GetLayoutLinkLst().size(), links);
        EXPECT_EQ(layoutBytes(), before);
    }
    host->boxAnswers = {MsgBox::IDYES};
    tabs->OnViewCommand(View::DeleteAllLinksCommand);
    EXPECT_TRUE(document().GetLayoutLinkLst().empty());
    EXPECT_TRUE(document().IsModified());
}

TEST_F(MatrixViewCommands, TheProductPictureGoesToEverySelectedElementThatShowsOne)
{
    view->picked = redPicture();
    select({matrix->doorSwitch, matrix->valveIsland, matrix->contactor});
    tabs->OnViewCommand(View::ChangeProductImageCommand);
    ASSERT_EQ(view->pickedTypes.size(), 1u);
    EXPECT_EQ(view->pickedTypes[0], matrix->doorSwitch->GetType()) << "the first element's type";
    for (CLayoutElement* element : {static_cast<CLayoutElement*>(matrix->doorSwitch),
                                    static_cast<CLayoutElement*>(matrix->contactor)}) {
        const auto* image = dynamic_cast<CElementImage*>(element);
        ASSERT_NE(image, nullptr);
        ASSERT_NE(image->GetImage(), nullptr);
        EXPECT_EQ(image->GetImage()->pixelColor(5, 5), QColor(Qt::red));
        EXPECT_FALSE(image->IsBitmapGeneric());
    }
    EXPECT_EQ(dynamic_cast<CElementImage*>(static_cast<CLayoutObject*>(matrix->valveIsland)), nullptr)
        << "the container shows no picture of its own and is passed over";
    EXPECT_TRUE(document().IsModified());
}

TEST_F(MatrixViewCommands, TheProductPictureNeedsAnElementFirstAndAPicture)
{
    auto* legend = new CLayoutLegend;
    legend->SetRect(QRect(100, 100, 300, 300));
    document().GetLayoutElementLst().push_back(legend);
    view->picked = redPicture();
    const QByteArray before = layoutBytes();
    select({legend, matrix->doorSwitch});
    tabs->OnViewCommand(View::ChangeProductImageCommand);
    EXPECT_TRUE(view->pickedTypes.empty()) << "a legend first: no picker";
    select({});
    tabs->OnViewCommand(View::ChangeProductImageCommand);
    EXPECT_TRUE(view->pickedTypes.empty());

    view->picked = QImage();
    select({matrix->doorSwitch});
    tabs->OnViewCommand(View::ChangeProductImageCommand);
    EXPECT_EQ(view->pickedTypes.size(), 1u);
    EXPECT_EQ(layoutBytes(), before) << "the picker gave no picture";
    EXPECT_FALSE(document().IsModified());
}

TEST_F(MatrixViewCommands, ThoseWhoMayNotEditChangeNothing)
{
    document().SetModifiedFlag(false);
    const QByteArray before = layoutBytes();
    view->picked = redPicture();
    asEachWhoMayNotEdit(document(), [&] {
        host->boxAnswers = {MsgBox::IDYES};
        int shownDialogs = 0;
        host->modal = [&shownDialogs](QDialog&) {
            ++shownDialogs;
            return MsgBox::IDOK;
        };
        select({matrix->doorSwitch});
        for (int command : {View::DeleteAllLinksCommand, View::ChangeProductImageCommand, View::LinkToElementCommand,
                            View::EditLinksCommand, View::CopyLinksCommand, View::ChangeSymbolCommand,
                            View::DataMappingCommand, View::ImportEPlanCommand}) {
            SCOPED_TRACE(command);
            tabs->OnViewCommand(command);
            EXPECT_EQ(view->GetTool(), LayoutMatrixUI::CLayoutBase::ToolSelect);
        }
        for (int command : {View::DeleteCommand, View::SameSizeCommand, View::CopyLinksCommand,
                            View::LinkToElementCommand, View::PasteSelectionCommand, View::SelectLinkCommand})
            view->OnHandleContextCommand(command, view->mapToGlobal(QPoint(5, 5)));
        EXPECT_TRUE(host->boxes.empty());
        EXPECT_EQ(shownDialogs, 0);
        EXPECT_TRUE(view->pickedTypes.empty());
        EXPECT_EQ(layoutBytes(), before);
        EXPECT_FALSE(document().IsModified());
    });
}

TEST_F(MatrixViewCommands, TheLinkToolStartsFromTheToolBar)
{
    select({matrix->doorSwitch});
    tabs->OnViewCommand(View::LinkToElementCommand);
    EXPECT_EQ(view->GetTool(), LayoutMatrixUI::CLayoutBase::ToolLink);
    EXPECT_EQ(view->GetLinkType(), CLayoutLink::SwitchedOnLink);
    tabs->OnViewCommand(View::SelectCommand);
    EXPECT_EQ(view->GetTool(), LayoutMatrixUI::CLayoutBase::ToolSelect);
}

TEST_F(MatrixViewCommands, TheDataMappingManagerShowsTheValidationAndElementDataPages)
{
    std::vector<std::string> shown;
    QString title;
    QStringList pages;
    host->modal = [&](QDialog& dialog) {
        shown.emplace_back(dialog.metaObject()->className());
        if (auto* manager = qobject_cast<CustomUICtrls::CMultiTabDlg*>(&dialog)) {
            manager->show();
            title = manager->windowTitle();
            for (int i = 0; i < manager->GetMFCTabCtrl()->count(); ++i)
                pages << manager->GetMFCTabCtrl()->tabText(i);
            manager->hide();
        }
        return MsgBox::IDCANCEL;
    };
    tabs->OnViewCommand(View::DataMappingCommand);
    ASSERT_EQ(shown, std::vector<std::string>{"CustomUICtrls::CMultiTabDlg"});
    EXPECT_EQ(title, QStringLiteral("Global Template and Data Assignation Manager"));
    EXPECT_EQ(pages, (QStringList{QStringLiteral("Validation"), QStringLiteral("Element Data")}));

    // The validations library changes no project: a reader opens it too.
    logOnViewer();
    shown.clear();
    tabs->OnViewCommand(View::ValidationsDatabaseCommand);
    EXPECT_EQ(shown, std::vector<std::string>{"RiskAssessmentUI::CValidationsManagerDlg"});
}

TEST_F(MatrixViewCommands, ASelectedObjectTheLayoutNoLongerHoldsIsDropped)
{
    select({matrix->doorSwitch});
    ASSERT_TRUE(enables(*tabs, View::LinkToElementCommand));
    CLayoutObjectList& elements = document().GetLayoutElementLst();
    const auto at = std::find(elements.begin(), elements.end(), matrix->doorSwitch);
    ASSERT_NE(at, elements.end());
    elements.erase(at);
    EXPECT_FALSE(enables(*tabs, View::LinkToElementCommand));
    EXPECT_EQ(view->GetSelectedCount(), 0) << "the selection is emptied";
    elements.push_back(matrix->doorSwitch);
}

TEST_F(MatrixViewCommands, LinksAreCopiedFromAnElementOfTheSelectionsClass)
{
    DocumentTestHost::ScriptedDialogs dialogs;
    document().SetDialogs(&dialogs);
    // The document forgets the dialogs however the test ends.
    const std::unique_ptr<CMovrekDoc, void (*)(CMovrekDoc*)> forget(&document(),
                                                                    [](CMovrekDoc* d) { d->SetDialogs(nullptr); });
    // The elements an element is linked with.
    const auto linkCount = [this](CLayoutElement* element) {
        LayoutElementArray linked;
        return element->GetAllLinkedElements(&document().GetLayoutLinkLst(), linked);
    };
    ASSERT_NE(linkCount(matrix->doorSwitch), linkCount(matrix->emergencyStop));

    // A mixed selection has no class to offer.
    select({matrix->doorSwitch, matrix->contactor});
    tabs->OnViewCommand(View::CopyLinksCommand);
    EXPECT_EQ(dialogs.pickerShown, 0);

    // Cancel in the picker changes nothing.
    const QByteArray before = layoutBytes();
    select({matrix->doorSwitch});
    tabs->OnViewCommand(View::CopyLinksCommand);
    EXPECT_EQ(dialogs.pickerShown, 1);
    EXPECT_EQ(dialogs.offeredClass, CLayoutInputElement::staticClass());
    EXPECT_EQ(layoutBytes(), before);

    dialogs.pickedElements = std::vector<CLayoutElement*>{matrix->emergencyStop};
    view->UnSelectAll();
    view->SelectElement(matrix->doorSwitch, 0);
    tabs->OnViewCommand(View::CopyLinksCommand);
    EXPECT_EQ(dialogs.pickerShown, 2);
    EXPECT_EQ(linkCount(matrix->doorSwitch), linkCount(matrix->emergencyStop));
    EXPECT_EQ(view->GetSelectedItem(), matrix->doorSwitch) << "selected again";
}

TEST_F(MatrixViewCommands, LinkAndPasteFollowUps)
{
    // A paste that adds nothing still counts as handled.
    QGuiApplication::clipboard()->clear();
    const QByteArray before = layoutBytes();
    EXPECT_TRUE(view->PasteElementsFromClipBoard(view->mapToGlobal(QPoint(50, 50))));
    EXPECT_EQ(layoutBytes(), before);

    // A deleted link leaves nothing selected.
    const size_t links = document().GetLayoutLinkLst().size();
    select({matrix->stopToLamp});
    ASSERT_EQ(view->GetSelectedCount(), 1);
    EXPECT_EQ(view->DeleteLink(matrix->stopToLamp), 1);
    EXPECT_EQ(document().GetLayoutLinkLst().size(), links - 1);
    EXPECT_EQ(view->GetSelectedCount(), 0);
}

} // namespace MatrixViewCommandsTest

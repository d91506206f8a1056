// The requirements matrix tab worked through as a user does: the project opened, an input
// renumbered in its editor, the logic block that reads it rebuilt with the calculator and
// verified, element data taken from an E-Plan I/O list, and the project saved and read back.
#include "AppServicesFixture.h"
#include "MouseInput.h"
#include "ReqMatrixProject.h"
#include "ScriptedFileChooser.h"
#include "TestData.h"

#include "app/TVisualFramework.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLogicBlock.h"
#include "layout/elementAddInfo.h"
#include "modules/reqmatrix/CLayoutMatrixTabbedViews.h"
#include "modules/reqmatrix/CMatrixView.h"
#include "modules/reqmatrix/ReqMatrixFrame.h"
#include "modules/reqmatrix/ReqMatrixModule.h"
#include "modules/reqmatrix/dialogs/CEditInElementDlg.h"
#include "modules/reqmatrix/dialogs/CLogicBlockDlg.h"
#include "modules/reqmatrix/dialogs/COutputXLSImport.h"
#include "platform/MessageBoxStyles.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

namespace ReqMatrixMainRoadTest {

using namespace LayoutMatrixSpace;

// The identifier the user gives the left door switch.
constexpr long RenumberedDoor = 15;

// What the road reads back from a project, to compare the saved file with the one in memory.
struct Kept
{
    long leftDoorId = 0;
    QString expression;
    int valid = 0;
    QString doorManufacturer;
    QString doorReference;
    QString doorUserCode;
    QString doorIOModule;
    QString doorAutomatismPage;

    bool operator==(const Kept&) const = default;
};

Kept keptOf(CMovrekDoc& document)
{
    Kept kept;
    const auto* leftDoor = dynamic_cast<CLayoutElement*>(document.LayoutFindElementById(RenumberedDoor));
    kept.leftDoorId = leftDoor ? leftDoor->GetId() : 0;
    if (const auto* logic = dynamic_cast<CLayoutLogicBlock*>(document.LayoutFindElementById(ReqMatrixProject::DoorLogicId))) {
        kept.expression = logic->GetLogicExp().GetExpression();
        kept.valid = logic->IsValid();
    }
    if (const auto* door = dynamic_cast<CLayoutInputElement*>(document.LayoutFindElementById(1001))) {
        kept.doorManufacturer = door->GetManufacturer();
        kept.doorReference = door->GetProductRef();
        kept.doorUserCode = door->GetUserCode();
        kept.doorIOModule = door->GetAddInfo()->GetIOModule();
        kept.doorAutomatismPage = door->GetAddInfo()->GetAutomatismPage();
    }
    return kept;
}

template <class Control>
Control& control(QWidget& dialog, const char* name)
{
    auto* found = dialog.findChild<Control*>(QString::fromLatin1(name));
    if (!found)
        ADD_FAILURE() << "no control " << name;
    return *found;
}

// The operand of the calculator's list whose text starts so, double-clicked.
void addOperand(QWidget& dialog, const QString& startOfText)
{
    auto& list = control<QListWidget>(dialog, "inputOperands");
    for (int row = 0; row < list.count(); ++row) {
        if (!list.item(row)->text().startsWith(startOfText))
            continue;
        const QPoint at = list.visualItemRect(list.item(row)).center();
        SendMouse(list.viewport(), QEvent::MouseButtonPress, Qt::LeftButton, at);
        SendMouse(list.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
        SendMouse(list.viewport(), QEvent::MouseButtonDblClick, Qt::LeftButton, at);
        SendMouse(list.viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
        return;
    }
    ADD_FAILURE() << "no operand " << startOfText.toStdString();
}

// The program's services with an editor logged on, the test project opened from its file, and
// the tab built on it by the module's frame in a shown window.
class ReqMatrixMainRoad : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        exec(QStringLiteral("ALTER TABLE [MOVREK_UI_EN] ADD COLUMN NumID INTEGER;"));
        logOnEditor();
        // The program knows every element type the project uses: reading the file asks. Each
        // type's identifiers start at a thousand times its number, but the guard switches',
        // which start at 1 so that the door switches 12 and 13 are in their range.
        exec(QStringLiteral("DELETE FROM [MATRIX_ELEMENTS_EN];"));
        std::vector<QVariantList> types;
        for (int type : {1, 2, 3, 9, 10, 11, 15, 21, 24, 25, 30, 31, 32, 34, 38, 49, 50})
            types.push_back({type, type == 1 ? 1 : type * 1000, 0, 0, 0, 0, QStringLiteral("Type %1").arg(type),
                             QStringLiteral("T")});
        insert(QStringLiteral("MATRIX_ELEMENTS"), types);
        host->LoadReferenceCaches();
        document = ReqMatrixProject::Open();
        ASSERT_NE(document, nullptr) << (host->boxes.empty() ? std::string() : host->boxes.front().prompt.toStdString());
        document->SetModifiedFlag(false);
        host->document = document.get();
        const ModuleCreateContext context{0xE904, document.get()};
        framework.reset(ReqMatrixFrame::Build(&window, &context));
        ASSERT_NE(framework, nullptr);
        window.resize(1200, 900);
        framework->resize(window.size());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        view = ReqMatrixModule::MatrixView();
        ASSERT_NE(view, nullptr);
        // The project has no background picture to take the page from: an A4 page, zoomed whole.
        view->SetScrollSizes(QZoomView::MapLoMetric, QSize(2100, 2970));
        view->OnViewZoomtowindow();
        QApplication::processEvents();
        host->boxes.clear();
    }
    void TearDown() override
    {
        framework.reset();
        host->document = nullptr;
        AppServicesFixture::TearDown();
    }

    // A double click on the element where the view shows it.
    void doubleClick(const CLayoutElement& element)
    {
        const QPoint at = view->DocToClient(element.GetCenterPoint());
        ASSERT_TRUE(view->viewport()->rect().contains(at));
        SendMouse(view->viewport(), QEvent::MouseButtonPress, Qt::LeftButton, at);
        SendMouse(view->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
        SendMouse(view->viewport(), QEvent::MouseButtonDblClick, Qt::LeftButton, at);
        SendMouse(view->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
    }

    // The toolbar button of the command, pressed.
    void press(int command)
    {
        auto* tabs = ReqMatrixModule::TabbedViews();
        ASSERT_NE(tabs, nullptr);
        for (QAction* action : tabs->findChild<QToolBar*>()->actions()) {
            if (action->data().toInt() == command) {
                ASSERT_TRUE(action->isEnabled()) << command;
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no button " << command;
    }

    QWidget window;
    std::unique_ptr<CMovrekDoc> document;
    std::unique_ptr<TVisualFramework> framework;
    CMatrixView* view = nullptr;
    ScriptedFileChooser chooser;
};

TEST_F(ReqMatrixMainRoad, RenumberRebuildImportSaveAndReadBack)
{
    auto* leftDoor = dynamic_cast<CLayoutInputElement*>(document->LayoutFindElementById(ReqMatrixProject::LeftDoorId));
    auto* logic = dynamic_cast<CLayoutLogicBlock*>(document->LayoutFindElementById(ReqMatrixProject::DoorLogicId));
    ASSERT_NE(leftDoor, nullptr);
    ASSERT_NE(logic, nullptr);
    ASSERT_EQ(logic->GetLogicExp().GetExpression(), QStringLiteral("12 OR 13"));

    // The select tool from the toolbar, then the input's editor: its Matrix Code typed over, then OK.
    press(CMatrixView::SelectCommand);
    int editors = 0;
    host->modal = [&](QDialog& dialog) {
        auto* editor = dynamic_cast<CEditInElementDlg*>(&dialog);
        EXPECT_NE(editor, nullptr) << dialog.metaObject()->className();
        if (!editor)
            return int(MsgBox::IDCANCEL);
        ++editors;
        dialog.show();
        auto& code = control<QLineEdit>(dialog, "MatrixCode");
        EXPECT_EQ(code.text(), QStringLiteral("12"));
        code.selectAll();
        QTest::keyClicks(&code, QStringLiteral("15"));
        control<QPushButton>(dialog, "OK").click();
        return dialog.result();
    };
    doubleClick(*leftDoor);
    ASSERT_EQ(editors, 1);
    EXPECT_TRUE(host->prompts().empty()) << (host->boxes.empty() ? std::string() : host->boxes.front().prompt.toStdString());
    EXPECT_EQ(leftDoor->GetId(), RenumberedDoor);
    EXPECT_EQ(document->LayoutFindElementById(ReqMatrixProject::LeftDoorId), nullptr);
    EXPECT_EQ(logic->GetLogicExp().GetExpression(), QStringLiteral("15 OR 13"));
    EXPECT_TRUE(document->IsModified());

    // The block rebuilt with the calculator as "15 AND 13" and verified.
    host->modal = [&](QDialog& dialog) {
        EXPECT_NE(dynamic_cast<LayoutMatrixUI::CLogicBlockDlg*>(&dialog), nullptr) << dialog.metaObject()->className();
        dialog.show();
        control<QPushButton>(dialog, "RESET").click();
        addOperand(dialog, QStringLiteral("15"));
        control<QPushButton>(dialog, "AND").click();
        addOperand(dialog, QStringLiteral("13"));
        control<QPushButton>(dialog, "verify").click();
        control<QPushButton>(dialog, "1").click();
        return dialog.result();
    };
    doubleClick(*logic);
    EXPECT_EQ(logic->GetLogicExp().GetExpression(), QStringLiteral("15 AND 13"));
    EXPECT_EQ(logic->IsValid(), 1);

    // The E-Plan I/O list imported from the toolbar: the door switch 1001 takes its rows.
    host->modal = [&](QDialog& dialog) {
        auto* import = dynamic_cast<COutputXLSImport*>(&dialog);
        EXPECT_NE(import, nullptr) << dialog.metaObject()->className();
        if (!import)
            return int(MsgBox::IDCANCEL);
        chooser.answers = {testDataPath(QStringLiteral("eplan/io-list.xlsx"))};
        control<QPushButton>(dialog, "browse").click();
        auto& sheets = control<QComboBox>(dialog, "sheets");
        sheets.setCurrentIndex(sheets.findText(QStringLiteral("IO list")));
        EXPECT_TRUE(control<QPushButton>(dialog, "1").isEnabled());
        return int(MsgBox::IDOK);
    };
    press(CMatrixView::ImportEPlanCommand);
    const Kept done = keptOf(*document);
    EXPECT_EQ(done.doorManufacturer, QStringLiteral("Schmersal"));
    EXPECT_EQ(done.doorReference, QStringLiteral("AZM300"));
    EXPECT_EQ(done.doorIOModule, QStringLiteral("%IX0.0"));

    // Saved and read back: identifiers, expression and imported data are kept.
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    const QString saved = files.filePath(QStringLiteral("road.zub"));
    ASSERT_TRUE(document->OnSaveDocument(saved));
    CMovrekDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(saved));
    const Kept back = keptOf(reread);
    EXPECT_EQ(back, done);
    EXPECT_EQ(back.leftDoorId, RenumberedDoor);
    EXPECT_EQ(back.expression, QStringLiteral("15 AND 13"));
    EXPECT_EQ(back.valid, 1);
    EXPECT_EQ(reread.LayoutFindElementById(ReqMatrixProject::LeftDoorId), nullptr);
}

} // namespace ReqMatrixMainRoadTest

#pragma once

#include "AppServicesFixture.h"
#include "ArchiveBytes.h"
#include "MouseInput.h"
#include "ValidationProject.h"

#include "app/ExModuleExports.h"
#include "app/TVisualFramework.h"
#include "document/CMovrekDoc.h"
#include "modules/checkmatrix/CValidationTabbedViews.h"
#include "modules/checkmatrix/CValidationView.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/ValidationFrame.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/CMyViewToolBar.h"

#include <QAction>
#include <QApplication>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

// The validation tab as the module's frame builds it in a shown window on the test project read
// from its file, an editor logged on. Every dialog run through the program's services is written
// down by its class and handed to `script`, whose answer closes it (a cancel when unset).
class ValidationTabFixture : public AppServicesFixture
{
protected:
    void SetUp() override
    {
        AppServicesFixture::SetUp();
        logOnEditor();
        copyBundle(QStringLiteral("SharedRes.rcc"));
        knowOnlyElementTypes(ValidationProject::ElementTypes());
        // The shipped language database holds the module's tables, empty here: texts keep their defaults.
        exec(QStringLiteral(
            "CREATE TABLE [CHECKMATRIX_MNU_EN] (Id INTEGER, Position INTEGER, RootMenu INTEGER, Descripcion TEXT);"
            "CREATE TABLE [CHECKMATRIX_UI_EN] (CtrlID TEXT, Descripcion TEXT);"));
        document = ValidationProject::Open();
        ASSERT_NE(document, nullptr);
        document->SetModifiedFlag(false);
        host->document = document.get();
        host->modal = [this](QDialog& dialog) {
            ran << QString::fromLatin1(dialog.metaObject()->className());
            return script ? script(dialog) : int(MsgBox::IDCANCEL);
        };
        const ModuleCreateContext context{0xE904, document.get()};
        window.resize(1200, 900);
        framework.reset(ValidationFrame::Build(&window, &context));
        ASSERT_NE(framework, nullptr);
        framework->resize(window.size());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        view = CheckMatrixModule::ValidationView();
        tabbed = CheckMatrixModule::TabbedViews();
        ASSERT_TRUE(view && tabbed);
        view->SetScrollSizes(QZoomView::MapLoMetric, QSize(1900, 2970));
        view->OnViewZoomtowindow();
        QApplication::processEvents();
        host->boxes.clear();
        ran.clear();
    }

    void TearDown() override
    {
        framework.reset();
        // The module's panes go with the tab; the data form's tab index stays unless forgotten.
        g_pValidationViewPane = nullptr;
        g_pTabbedViewsPane = nullptr;
        g_nValDataTab = -1;
        host->document = nullptr;
        AppServicesFixture::TearDown();
    }

    LayoutMatrixSpace::CLayoutElement* element(long id) const
    {
        return dynamic_cast<LayoutMatrixSpace::CLayoutElement*>(document->LayoutFindElementById(id));
    }

    // Where the view shows a point of the document.
    QPoint shownAt(const QPoint& documentPoint) const
    {
        const QPoint at = view->DocToClient(documentPoint);
        EXPECT_TRUE(view->viewport()->rect().contains(at));
        return at;
    }

    // A click on the element where the view shows it: pressed, released, pressed again as the
    // second click of a double click and released.
    void doubleClick(const LayoutMatrixSpace::CLayoutElement& target)
    {
        const QPoint at = shownAt(target.GetCenterPoint());
        SendMouse(view->viewport(), QEvent::MouseButtonPress, Qt::LeftButton, at);
        SendMouse(view->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
        SendMouse(view->viewport(), QEvent::MouseButtonDblClick, Qt::LeftButton, at);
        SendMouse(view->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, at);
    }

    // The toolbar's button of the command, which must be enabled, pressed once the toolbar took
    // the states its timer would give it now.
    void press(int command)
    {
        tabbed->GetViewToolBar()->OnUpdateCmdUI(nullptr, true);
        for (QAction* action : tabbed->GetViewToolBar()->actions()) {
            if (action->data().toInt() == command) {
                ASSERT_TRUE(action->isEnabled()) << command;
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no button " << command;
    }

    // The view's pixels as they are shown now.
    QImage shown() const
    {
        view->viewport()->update();
        QApplication::processEvents();
        return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The whole project as its file keeps it.
    QByteArray projectBytes() const
    {
        return storedBytes([this](CArchive& ar) { document->Serialize(ar); });
    }

    std::unique_ptr<CMovrekDoc> document;
    QWidget window;
    std::unique_ptr<TVisualFramework> framework;
    CValidationView* view = nullptr;
    CValidationTabbedViews* tabbed = nullptr;
    QStringList ran;
    std::function<int(QDialog&)> script;
};

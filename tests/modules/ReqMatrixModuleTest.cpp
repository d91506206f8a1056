#include "BuiltModuleFixture.h"
#include "app/CExModuleManager.h"
#include "app/CMainFrame.h"
#include "platform/CRuntimeClass.h"

#include <QLibrary>
#include <gtest/gtest.h>

namespace ReqMatrixModuleTest {

constexpr char ModuleGUID[] = "d8498ee4-26c5-42f2-92ec-8f477c56cbec";

class ReqMatrixModuleTest : public BuiltModuleFixture
{
protected:
    ReqMatrixModuleTest()
        : BuiltModuleFixture(QStringLiteral("ReqMatrix.so"), CExModuleManager::KindRequirementsMatrix)
    {
    }
};

TEST_F(ReqMatrixModuleTest, TheProgramLoadsTheModuleFromItsFolder)
{
    expectLoadedFromFolder(QStringLiteral("SRS Layout Matrix"), 0xFEFACACEu, ModuleGUID, QStringLiteral("SRS Layout Matrix"),
                           {"DoPrintSetOfAP", "GetDllResourceHandle", "CreateModuleToolBar", "CreateModuleToolMenu"});
}

TEST_F(ReqMatrixModuleTest, WithoutAScreenTheMatrixPaneStarts487High)
{
    expectFrameworkStarts487High(QStringLiteral("CMatrixView"), QStringLiteral("CLayoutMatrixTabbedViews"), 1080, 14);
}

TEST_F(ReqMatrixModuleTest, TheMainFrameShowsTheTabAndFindsTheMatrixView)
{
    showTabAndFindView(QStringLiteral("SRS Layout Matrix"), &CMainFrame::GetReqMatrixView, QStringLiteral("CMatrixView"));
    closeMainFrame();
}

} // namespace ReqMatrixModuleTest

#include "app/ExModuleExports.h"
#include "modules/pldiagram/CMFCPropertyGridPropertyColor.h"
#include "modules/pldiagram/CPLGfxTabbedView.h"
#include "modules/pldiagram/CPLLogView.h"
#include "modules/pldiagram/dialogs/CComponentImageList.h"
#include "modules/pldiagram/ModuleDialogButtons.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/dialogs/CSelectElementTypeDlg.h"
#include "modules/pldiagram/dialogs/CSelectSubsystemDlg.h"
#include "modules/pldiagram/layout/CChannelsDlg.h"
#include "plcalc/PLTypes.h"
#include "riskui/DialogControls.h"

#include <QPixmap>
#include <algorithm>
#include <gtest/gtest.h>

using namespace PerformanceLevelCalculation;

namespace {

// A picture the module asks for by id; an empty size accepts any size.
struct ModulePicture
{
    int id;
    QSize size;
};

const QSize ButtonSize(16, 16);

// The toolbar strip holds one picture per button, separators have none.
QSize toolBarStripSize()
{
    const auto& buttons = CPLGfxTabbedView::Buttons;
    const int pictures = int(std::count_if(std::begin(buttons), std::end(buttons), [](int c) { return c != 0; }));
    return QSize(pictures * CPLGfxTabbedView::ButtonSize, CPLGfxTabbedView::ButtonSize);
}

// Ids the classes publish.
std::vector<ModulePicture> publishedPictures()
{
    std::vector<ModulePicture> pictures = {
        {int(GetBmpResId()), ButtonSize},
        {CPLGfxTabbedView::ToolBarId, toolBarStripSize()},
        {CMFCPropertyGridPropertyColor::ErrorIconId, ButtonSize},
        {CPLLogView::SeverityBitmaps[CPLLogView::SeverityWarning], ButtonSize},
        {CPLLogView::SeverityBitmaps[CPLLogView::SeverityInformation], ButtonSize},
        {PLDiagram::ModuleDialogButtons::OkPicture, ButtonSize},
        {PLDiagram::ModuleDialogButtons::CancelPicture, ButtonSize},
        {PLDiagram::ModuleDialogButtons::BackPicture, ButtonSize},
        {RiskAssessmentUI::OkButtonBitmap, ButtonSize},
        {RiskAssessmentUI::CancelButtonBitmap, ButtonSize},
        {PLDiagram::CComponentImageList::MixedTypesPicture, QSize(32, 32)},
        {CSelectElementTypeDlg::IDC_PICTURE_ELECTRONIC, QSize()},
        {CSelectElementTypeDlg::IDC_PICTURE_ELECTROMECHANIC, QSize()},
    };
    for (sbCategories category : {CategoryB, Category1, Category2, Category3, Category4})
        pictures.push_back({CChannelsDlg::CategoryDiagramBase + category, QSize()});
    return pictures;
}

// Ids the dialogs keep to themselves: the form's find button, the log tab, the channel dialog's
// add/delete/documentation/draw/library/copy buttons, the subsystem and function manager's
// attach/detach/save-template buttons and the picture page's web search button.
const ModulePicture LocalPictures[] = {
    {333, ButtonSize},  {307, ButtonSize},  {225, ButtonSize},  {1031, ButtonSize},
    {1040, ButtonSize}, {3019, ButtonSize}, {252, ButtonSize},  {3018, ButtonSize},
    {3035, ButtonSize}, {3036, ButtonSize}, {323, ButtonSize},  {3038, ButtonSize},
    {3071, ButtonSize}, {164, ButtonSize},
};

void expectLoads(const ModulePicture& picture)
{
    SCOPED_TRACE(picture.id);
    const QPixmap bitmap = PLDiagram::Bitmap(picture.id);
    ASSERT_FALSE(bitmap.isNull());
    if (picture.size.isValid()) {
        EXPECT_EQ(bitmap.size(), picture.size);
    }
    EXPECT_FALSE(PLDiagram::Icon(picture.id).isNull());
}

TEST(ModulePictures, EveryPublishedIdLoadsAtItsSize)
{
    for (const ModulePicture& picture : publishedPictures())
        expectLoads(picture);
}

TEST(ModulePictures, EveryDialogsOwnIdLoadsAtButtonSize)
{
    for (const ModulePicture& picture : LocalPictures)
        expectLoads(picture);
}

TEST(ModulePictures, AnIdWithoutPictureLoadsNothing)
{
    EXPECT_TRUE(PLDiagram::Bitmap(1).isNull());
    EXPECT_TRUE(PLDiagram::Icon(1).isNull());
}

} // namespace

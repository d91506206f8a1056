#include "DialogControl.h"
#include "PictureSamples.h"

#include "controls/CMultiLineListBox.h"
#include "controls/CStaticPicture.h"
#include "modules/checkmatrix/dialogs/CValidationHRNGapStatusDlg.h"
#include "riskdata/GapInitialStatus.h"
#include "riskdata/HRNGapData.h"
#include "riskdata/RiskData.h"
#include "serialization/CPicture.h"

#include <gtest/gtest.h>

namespace HRNGapStatusDlgTest {

using DialogControl::control;
using RisksAssessmentSpace::GapInitialStatus;

// A hazard whose gap analysis holds the statuses, those named with a picture having one.
struct GapHazard
{
    explicit GapHazard(std::initializer_list<std::pair<const char*, bool>> statuses)
    {
        for (const auto& [text, withPicture] : statuses) {
            GapInitialStatus status(QString::fromLatin1(text));
            const CPicture picture(testBitmap(20, 10));
            if (withPicture)
                status.SetStatusPic(&picture);
            hazard.GetGapData().AddStatus(status);
        }
    }
    RisksAssessmentSpace::RiskData hazard;
};

QStringList texts(const QListWidget& list)
{
    QStringList all;
    for (int row = 0; row < list.count(); ++row)
        all << list.item(row)->text();
    return all;
}

TEST(HRNGapStatusDlgTest, TheFirstStatusIsSelectedWithItsPictureAndEachSelectionShowsItsOwn)
{
    GapHazard gap{{"Fixed guard", true}, {"Warning sign", false}, {"Light curtain", true}};
    CValidationHRNGapStatusDlg dialog(&gap.hazard);
    auto* list = control<CustomUICtrls::CMultiLineListBox>(dialog, CValidationHRNGapStatusDlg::IDC_STATUSES);
    auto* picture = control<CustomUICtrls::CStaticPicture>(dialog, CValidationHRNGapStatusDlg::IDC_PICTURE);
    ASSERT_TRUE(list && picture);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("HRN Gap"));
    EXPECT_EQ(texts(*list), (QStringList{"Fixed guard", "Warning sign", "Light curtain"}));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_FALSE(picture->IsEmpty());
    const bool shown[] = {true, false, true, false};
    const int rows[] = {2, 1, 0, -1};
    for (size_t step = 0; step < std::size(rows); ++step) {
        list->setCurrentRow(rows[step]);
        EXPECT_EQ(!picture->IsEmpty(), shown[step]) << "row " << rows[step];
    }
}

TEST(HRNGapStatusDlgTest, WithoutAHazardOrStatusesTheDialogShowsNothing)
{
    GapHazard none{};
    for (RisksAssessmentSpace::RiskData* hazard : {&none.hazard, static_cast<RisksAssessmentSpace::RiskData*>(nullptr)}) {
        CValidationHRNGapStatusDlg dialog(hazard);
        EXPECT_EQ(control<CustomUICtrls::CMultiLineListBox>(dialog, CValidationHRNGapStatusDlg::IDC_STATUSES)->count(), 0);
        EXPECT_TRUE(control<CustomUICtrls::CStaticPicture>(dialog, CValidationHRNGapStatusDlg::IDC_PICTURE)->IsEmpty());
    }
}

} // namespace HRNGapStatusDlgTest

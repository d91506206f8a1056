#include "plcalc/PLWarningTexts.h"

#include "RecordingApp.h"

#include <gtest/gtest.h>

using namespace PerformanceLevelCalculation;

namespace {

TEST(PLWarningTexts, KeysAreNumberedFrom1001)
{
    EXPECT_EQ(PLWarningTexts::Key(1), QStringLiteral("LOG_WARNING1001"));
    EXPECT_EQ(PLWarningTexts::Key(34), QStringLiteral("LOG_WARNING1034"));
    EXPECT_EQ(PLWarningTexts::Text(0), QString());
    EXPECT_EQ(PLWarningTexts::Text(35), QString());
    EXPECT_FALSE(PLWarningTexts::Text(18).isEmpty());
}

TEST(PLWarningTexts, TranslationsReplaceOnlyTheTextsFound)
{
    const QString english18 = PLWarningTexts::Text(18);
    const QString english19 = PLWarningTexts::Text(19);
    RecordingApp app;
    app.texts[{QStringLiteral("PL_UI"), QStringLiteral("LOG_WARNING1018")}] = QStringLiteral("%s: Grundlegende Prinzipien");
    PLWarningTexts::LoadTranslations(app);
    EXPECT_EQ(PLWarningTexts::Text(18), QStringLiteral("%s: Grundlegende Prinzipien"));
    EXPECT_EQ(PLWarningTexts::Text(19), english19);
    PLWarningTexts::SetText(18, english18);
}

TEST(PLWarningTexts, AnApplicationWithdrawnBeforeTheFirstTextGivesNone)
{
    const QString english18 = PLWarningTexts::Text(18);
    {
        RecordingApp app;
        app.texts[{QStringLiteral("PL_UI"), QStringLiteral("LOG_WARNING1018")}] = QStringLiteral("%s: Grundlegende Prinzipien");
        PLWarningTexts::LoadTranslations(app);
        PLWarningTexts::WithdrawTranslations(app);
    }
    EXPECT_EQ(PLWarningTexts::Text(18), english18);
}

} // namespace

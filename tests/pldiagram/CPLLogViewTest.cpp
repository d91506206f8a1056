#include "modules/pldiagram/CPLLogView.h"
#include "modules/pldiagram/PLDiagramModule.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

int severityCaptions(const QString* section, const QString* key, QString* text)
{
    if (*section != QLatin1String("PL_UI"))
        return 0;
    const QString captions[][2] = {{"IDC_LOGSTOP", "Stop"}, {"IDC_LOGWARNING", "Warning"}, {"IDC_LOGINFO", "Info"},
                                   {"TXT_DESC", "Beschreibung"}};
    for (const auto& caption : captions)
        if (*key == caption[0]) {
            *text = caption[1];
            return 1;
        }
    return 0;
}

class PLLogViewTest : public ::testing::Test
{
protected:
    void SetUp() override { g_pfnUIGetCtrlText = severityCaptions; }
    void TearDown() override
    {
        g_pfnUIGetCtrlText = nullptr;
        g_pFormObj = nullptr;
    }

    static errorPLItem nodeOf(long safetyFunctionId)
    {
        errorPLItem reference;
        reference.nRefKind = 1;
        reference.hItem = {CTreeCtrlPL::ImageSafetyFunction, safetyFunctionId, safetyFunctionId};
        return reference;
    }
};

TEST_F(PLLogViewTest, LinesFollowTheFindingsInOrderWithTheirSeverityCaptionAndPicture)
{
    CPLLogView log;
    EXPECT_EQ(log.headerItem()->text(0), QStringLiteral("!"));
    EXPECT_EQ(log.headerItem()->text(1), QStringLiteral("Beschreibung"));
    const errorPLItem warned = nodeOf(7);
    EXPECT_EQ(log.AddLogItem(nullptr, QStringLiteral("Category not reached"), CPLLogView::SeverityStop), 1);
    EXPECT_EQ(log.AddLogItem(&warned, QStringLiteral("MTTFd low"), CPLLogView::SeverityWarning), 1);
    EXPECT_EQ(log.AddLogItem(&warned, QStringLiteral("DC low"), CPLLogView::SeverityWarning), 1);

    ASSERT_EQ(log.GetLineCount(), 3);
    const struct
    {
        const char* caption;
        const char* text;
        int severity;
        int refKind;
    } expected[] = {{"Stop", "Category not reached", 0, 0}, {"Warning", "MTTFd low", 1, 1}, {"Warning", "DC low", 1, 1}};
    for (int line = 0; line < 3; ++line) {
        const auto& want = expected[line];
        const QTreeWidgetItem* item = log.topLevelItem(line);
        EXPECT_EQ(item->text(0), QLatin1String(want.caption)) << line;
        EXPECT_EQ(item->text(1), QLatin1String(want.text)) << line;
        EXPECT_EQ(item->icon(0).cacheKey(), log.SeverityIcon(want.severity).cacheKey()) << line;
        ASSERT_NE(log.GetRecord(line), nullptr);
        EXPECT_EQ(log.GetRecord(line)->nSeverity, want.severity) << line;
        EXPECT_EQ(log.GetRecord(line)->nRefKind, want.refKind) << line;
    }
    EXPECT_EQ(log.GetRecord(1)->hItem, warned.hItem);
    EXPECT_EQ(log.GetRecord(3), nullptr);
    // The module's own pictures of the warning and information lines.
    EXPECT_FALSE(log.SeverityIcon(CPLLogView::SeverityWarning).isNull());
    EXPECT_FALSE(log.SeverityIcon(CPLLogView::SeverityInformation).isNull());
    EXPECT_NE(log.SeverityIcon(1).cacheKey(), log.SeverityIcon(2).cacheKey());

    log.ClearLog();
    EXPECT_EQ(log.GetLineCount(), 0);
    EXPECT_EQ(log.GetRecord(0), nullptr);
    log.AddLogItem(nullptr, QStringLiteral("Information"), CPLLogView::SeverityInformation);
    EXPECT_EQ(log.topLevelItem(0)->text(0), QStringLiteral("Info"));
    EXPECT_EQ(log.GetRecord(0)->nSeverity, 2);
}

TEST_F(PLLogViewTest, WithoutCaptionsTheSeverityColumnShowsOnlyThePicture)
{
    g_pfnUIGetCtrlText = nullptr;
    CPLLogView log;
    log.AddLogItem(nullptr, QStringLiteral("Finding"), CPLLogView::SeverityWarning);
    EXPECT_TRUE(log.topLevelItem(0)->text(0).isEmpty());
    EXPECT_EQ(log.headerItem()->text(1), QStringLiteral("Description"));
}

TEST_F(PLLogViewTest, ADoubleClickWithoutTheFormsTreeSelectsNothingAndKeepsTheLines)
{
    CPLLogView log;
    const errorPLItem node = nodeOf(99);
    log.AddLogItem(&node, QStringLiteral("about a function"), CPLLogView::SeverityStop);
    log.show();
    const QRect row = log.visualItemRect(log.topLevelItem(0));
    QTest::mouseDClick(log.viewport(), Qt::LeftButton, {}, row.center());
    for (int line : {0, -1, 5})
        log.OnDblClick(line);
    EXPECT_EQ(log.GetLineCount(), 1);
    EXPECT_EQ(log.GetRecord(0)->hItem, node.hItem);
}

} // namespace

#include "ImageSearchTestService.h"
#include "SmallScreenFit.h"
#include "media/dialogs/CImgGoogleSearchMassiveDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>


namespace {

using BulkItems = std::vector<CImgGoogleSearchMassiveDlg::Item>;

// The run's clock: it moves only by the pauses asked for and by what the test makes a request
// take. The hooks see the number of the tick asked for and of the pause.
class ScriptedPacing : public CImgGoogleSearchMassiveDlg::IPacing
{
public:
    std::uint32_t now = 1000;
    std::vector<std::uint32_t> sleeps;
    std::function<void(int tick)> onTick;
    std::function<void(int sleep)> onSleep;

    // A new run: the ticks and pauses count from the start again.
    void Restart()
    {
        m_ticks = 0;
        sleeps.clear();
    }
    std::uint32_t Ticks() override
    {
        if (onTick)
            onTick(m_ticks);
        ++m_ticks;
        return now;
    }
    void Sleep(std::uint32_t ms) override
    {
        sleeps.push_back(ms);
        now += ms;
        if (onSleep)
            onSleep(int(sleeps.size()));
    }

private:
    int m_ticks = 0;
};

class BulkImageSearch : public ImageSearchTestFixture
{
protected:
    BulkImageSearch()
    {
        service.ServePicture(QStringLiteral("found.png"), SolidPicture(Qt::red, 4, 4));
        service.AnswerResults({service.Result(QStringLiteral("found.png"))});
        found = service.PictureUrl(QStringLiteral("found.png"));
    }

    // Runs the dialog over the items, as the user presses OK; the dialog's result.
    int Run(CImgGoogleSearchMassiveDlg& dialog, bool overwrite = false)
    {
        dialog.show();
        dialog.findChild<QCheckBox*>(QString::number(CImgGoogleSearchMassiveDlg::IDC_OVERWRITE))->setChecked(overwrite);
        dialog.findChild<QPushButton*>(QString::number(CImgGoogleSearchMassiveDlg::IDC_OK))->click();
        return dialog.result();
    }
    QStringList Queries() const
    {
        QStringList queries;
        for (const QUrlQuery& search : service.Searches())
            queries << search.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
        return queries;
    }

    ScriptedPacing pacing;
    QString found;
};

} // namespace

TEST_F(BulkImageSearch, TheRunSearchesTheItemsItShouldOnePerPaceAndKeepsTheFirstLinks)
{
    struct Case
    {
        const char* name;
        BulkItems items;
        bool overwrite;
        // The tick after which the clock jumps 2.5 s, as after a slow request; -1 for none.
        int slowTick;
        QStringList searched;
        std::vector<std::uint32_t> sleeps;
        std::vector<bool> linked;
    };
    const std::vector<Case> cases = {
        {"items with a link are kept", {{"A", ""}, {"B", "old/b.png"}, {"C", ""}}, false, -1, {"A", "C"}, {1700},
         {true, false, true}},
        {"overwriting searches every item", {{"A", ""}, {"B", "old/b.png"}, {"C", ""}}, true, -1, {"A", "B", "C"},
         {1700, 1700}, {true, true, true}},
        // Ticks: the reference, after A, after the pause before S, after S.
        {"a long request delays no later one", {{"A", ""}, {"S", ""}, {"B", ""}, {"C", ""}}, false, 3,
         {"A", "S", "B", "C"}, {1700}, {true, true, true, true}},
        {"nothing to search", {{"A", "a.png"}, {"B", "b.png"}}, false, -1, {}, {}, {false, false}},
    };
    for (const Case& c : cases) {
        service.ClearSearches();
        pacing.Restart();
        pacing.onTick = [&](int tick) {
            if (tick == c.slowTick)
                pacing.now += 2500;
        };
        const QString domain = QStringLiteral("maker.example");
        CImgGoogleSearchMassiveDlg dialog(QStringLiteral("Pictures for the products"), &c.items, &domain, nullptr, pacing);
        EXPECT_EQ(Run(dialog, c.overwrite), QDialog::Accepted) << c.name;
        EXPECT_EQ(Queries(), c.searched) << c.name;
        EXPECT_EQ(pacing.sleeps, c.sleeps) << c.name;
        ASSERT_EQ(dialog.m_vecItems.size(), c.items.size()) << c.name;
        for (size_t i = 0; i < c.items.size(); ++i) {
            EXPECT_EQ(dialog.m_vecItems[i].first, c.items[i].first) << c.name;
            EXPECT_EQ(dialog.m_vecItems[i].second, c.linked[i] ? found : c.items[i].second) << c.name << " " << i;
        }
        for (const QUrlQuery& search : service.Searches())
            EXPECT_EQ(search.queryItemValue(QStringLiteral("siteSearch")), domain) << c.name;
        EXPECT_TRUE(app.boxes.empty()) << c.name;
    }
}

TEST_F(BulkImageSearch, TheFirstTimeLineCountsAllItemsAndTheHintShows)
{
    const BulkItems items = {{"A", ""}, {"B", ""}, {"C", ""}};
    CImgGoogleSearchMassiveDlg dialog(QStringLiteral("Pictures"), &items, nullptr, nullptr, pacing);
    dialog.show();
    auto* time = dialog.findChild<QLabel*>(QString::number(CImgGoogleSearchMassiveDlg::IDC_ESTIMATEDTIME));
    auto* hint = dialog.findChild<QLabel*>(QString::number(CImgGoogleSearchMassiveDlg::IDC_ESCHINT));
    auto* message = dialog.findChild<QLabel*>(QString::number(CImgGoogleSearchMassiveDlg::IDC_MESSAGE));
    EXPECT_EQ(message->text(), QStringLiteral("Pictures"));
    EXPECT_TRUE(time->text().isEmpty());
    EXPECT_TRUE(hint->text().isEmpty());
    QStringList lines;
    std::vector<int> progress;
    pacing.onTick = [&](int) {
        lines << time->text();
        progress.push_back(dialog.findChild<QProgressBar*>(QString::number(CImgGoogleSearchMassiveDlg::IDC_PROGRESS))->value());
    };
    EXPECT_EQ(Run(dialog), QDialog::Accepted);
    // The ticks: the reference, then after each item and after each pause.
    EXPECT_EQ(lines, (QStringList{"", "Estimated time: 00:00:05", "Estimated time: 00:00:03", "Estimated time: 00:00:03",
                                  "Estimated time: 00:00:01", "Estimated time: 00:00:01"}));
    EXPECT_EQ(progress, (std::vector<int>{0, 0, 33, 33, 66, 66}));
    EXPECT_EQ(hint->text(), QStringLiteral("Press ESC to cancel"));
}

TEST_F(BulkImageSearch, EscapeAndTheFirstFailedSearchEndTheRunKeepingWhatWasFound)
{
    const BulkItems items = {{"A", ""}, {"B", ""}, {"C", ""}, {"D", ""}, {"E", ""}};
    {
        CImgGoogleSearchMassiveDlg dialog(QStringLiteral("Pictures"), &items, nullptr, nullptr, pacing);
        // Pressed while the second item waits for its turn.
        pacing.onSleep = [&](int) {
            QCoreApplication::postEvent(&dialog, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        };
        EXPECT_EQ(Run(dialog), QDialog::Accepted) << "Escape stops the run, not the dialog";
        EXPECT_EQ(Queries(), (QStringList{"A", "B"}));
        EXPECT_EQ(dialog.m_vecItems, (BulkItems{{"A", found}, {"B", found}, {"C", ""}, {"D", ""}, {"E", ""}}));
    }
    service.ClearSearches();
    // The service refuses from the second search on.
    pacing.onSleep = [&](int) { service.AnswerError(403, R"({"error":{"code":403,"message":"Quota"}})"); };
    CImgGoogleSearchMassiveDlg dialog(QStringLiteral("Pictures"), &items, nullptr, nullptr, pacing);
    EXPECT_EQ(Run(dialog), QDialog::Accepted);
    EXPECT_EQ(Queries(), (QStringList{"A", "B"}));
    EXPECT_EQ(dialog.m_vecItems, (BulkItems{{"A", found}, {"B", ""}, {"C", ""}, {"D", ""}, {"E", ""}}));
    EXPECT_EQ(app.prompts(), std::vector<QString>{QStringLiteral("ERROR: Quota Status code 403:")});
}

TEST_F(BulkImageSearch, WithoutKeysOrByCancelNothingIsSearched)
{
    const BulkItems items = {{"A", ""}};
    app.engine.clear();
    const QString domain = QStringLiteral("maker.example");
    CImgGoogleSearchMassiveDlg dialog(QStringLiteral("Pictures"), &items, &domain, nullptr, pacing);
    EXPECT_EQ(Run(dialog), QDialog::Accepted);
    EXPECT_EQ(app.prompts(), std::vector<QString>{QStringLiteral("ERROR: Google API Id or Engine ID is not set! Go to "
                                                                 "Qentar menu Edit/Preferences to configure it.")});
    EXPECT_EQ(dialog.m_vecItems, items);
    EXPECT_EQ(dialog.GetDomain(), domain);

    app.engine = QStringLiteral("engine");
    CImgGoogleSearchMassiveDlg cancelled(QStringLiteral("Pictures"), &items, &domain, nullptr, pacing);
    cancelled.show();
    cancelled.findChild<QPushButton*>(QString::number(CImgGoogleSearchMassiveDlg::IDC_CANCEL))->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_TRUE(service.Searches().empty());
}

TEST_F(BulkImageSearch, TheDialogFitsASmallScreenWithItsButtonsInView)
{
    const BulkItems items{{QStringLiteral("Door switch"), QString()}, {QStringLiteral("Light curtain"), QString()}};
    const QString domain = QStringLiteral("example.com");
    ExpectEachFitsSmallScreen({[&] {
        return std::make_unique<CImgGoogleSearchMassiveDlg>(QStringLiteral("Pictures for the products"), &items,
                                                            &domain, nullptr, pacing);
    }});
}

#include "SBDialogFixture.h"
#include "EditedPFhCases.h"
#include "ScopedDefaultLocale.h"

#include "DocumentLayoutBuilder.h"
#include "app/CViewMessage.h"
#include "layout/CLayoutInputElement.h"
#include "controls/CStaticPicture.h"
#include "layout/CLayoutContainer.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "modules/pldiagram/layout/CSBEditDlg.h"
#include "modules/pldiagram/layout/CSBTabDlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTreeWidget>

#include <memory>

using namespace PerformanceLevelCalculation;

namespace {

class SBTabDialog : public SBDialogFixture
{
protected:
    CSBTabDlg& open(bool directPL, int signalCount = 1, LayoutMatrixSpace::CLayoutElement* element = nullptr)
    {
        // Gone before the next one opens, as the wizard runs its steps one after the other.
        dialog.reset();
        dialog = std::make_unique<CSBTabDlg>();
        dialog->SetDocument(&document);
        dialog->SetSubsystem(&subsystem);
        dialog->SetDirectPL(directPL);
        dialog->SetIndicatedSignals(signalCount);
        dialog->SetElement(element);
        dialog->show();
        return *dialog;
    }
    // The tabs shown, by their labels.
    QStringList shownTabs() const
    {
        auto* tabs = dialog->findChild<QTabWidget*>(QString::number(CSBTabDlg::IDD));
        QStringList labels;
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->isTabVisible(i))
                labels << tabs->tabText(i);
        }
        return labels;
    }
    // The log's rows as "type text: message".
    QStringList logRows() const
    {
        auto* log = dialog->findChild<QTreeWidget*>(QStringLiteral("1036"));
        QStringList rows;
        for (int i = 0; i < log->topLevelItemCount(); ++i)
            rows << log->topLevelItem(i)->text(0) + QStringLiteral(": ") + log->topLevelItem(i)->text(1);
        return rows;
    }
    QPushButton* button(int id) const { return dialog->findChild<QPushButton*>(QString::number(id)); }
    CSBEditDlg* infoPage() const { return static_cast<CSBEditDlg*>(dialog->GetPage(CSBTabDlg::InformationTab)); }
    // A subsystem the verification passes: its PL given with a PFH over the whole mission time.
    void passing()
    {
        data().SetDirectPFh(1e-7);
        data().SetMT(20);
    }

    std::unique_ptr<CSBTabDlg> dialog;
};

TEST_F(SBTabDialog, TabsFollowTheCategoryAndThePLSource)
{
    const QStringList all{QStringLiteral("Information"), QStringLiteral("Category"), QStringLiteral("MTTFd"),
                          QStringLiteral("DCAvg"), QStringLiteral("CCFG")};
    const struct
    {
        bool direct;
        sbCategories category;
        sbMTTFdFrom mttfdFrom;
        int shown;
        int made;
    } cases[] = {
        {true, Category3, MTTFdDirect, 2, 2},   {false, CategoryB, MTTFdFromChannels, 3, 5},
        {false, Category1, MTTFdDirect, 3, 5},  {false, Category2, MTTFdDirect, 5, 5},
        {false, Category3, MTTFdFromChannels, 3, 5}, {false, Category4, MTTFdDirect, 5, 5},
        {false, Category4, MTTFdFromChannels, 3, 5},
    };
    for (const auto& c : cases) {
        data().SetCategory(c.category);
        data().SetMTTFdFrom(c.mttfdFrom);
        open(c.direct);
        EXPECT_EQ(shownTabs(), all.mid(0, c.shown)) << c.category << " direct " << c.direct;
        for (int tab = 0; tab < CSBTabDlg::TabCount; ++tab)
            EXPECT_EQ(dialog->GetPage(CSBTabDlg::Tab(tab)) != nullptr, tab < c.made) << tab;
        EXPECT_EQ(data().IsPLDirect(), c.direct ? 1 : 0);
    }
}

TEST_F(SBTabDialog, ComputedTabsFollowTheMTTFdSourceAndTheCategoryPage)
{
    data().SetCategory(Category3);
    data().SetMTTFdFrom(MTTFdFromChannels);
    open(false);
    // The MTTFd page, where the MTTFd is entered, is there at every category.
    EXPECT_EQ(shownTabs(), (QStringList{QStringLiteral("Information"), QStringLiteral("Category"), QStringLiteral("MTTFd")}));
    auto* enterDirectly = dialog->GetPage(CSBTabDlg::MTTFdTab)->findChild<QRadioButton*>(QStringLiteral("1040"));
    ASSERT_NE(enterDirectly, nullptr);
    enterDirectly->click();
    EXPECT_EQ(data().GetMTTFdFrom(), MTTFdDirect);
    EXPECT_TRUE(dialog->IsTabShown(CSBTabDlg::MTTFdTab));
    EXPECT_TRUE(dialog->IsTabShown(CSBTabDlg::DCAvgTab)) << "the subsystem's own figures follow an MTTFd entered";

    CViewMessage::Send(dialog.get(), CSBTabDlg::ComputedPagesWanted, CViewMessage::Number{1}, 0);
    EXPECT_TRUE(dialog->IsTabShown(CSBTabDlg::MTTFdTab));
    EXPECT_TRUE(dialog->IsTabShown(CSBTabDlg::DCAvgTab));
    EXPECT_TRUE(dialog->IsTabShown(CSBTabDlg::CCFTab));
    CViewMessage::Send(dialog.get(), CSBTabDlg::ComputedPagesWanted, CViewMessage::Number{0}, 0);
    EXPECT_FALSE(dialog->IsTabShown(CSBTabDlg::MTTFdTab));

    // Category B from the category page: the MTTFd page alone, as the page asks.
    auto* categoryB = dialog->GetPage(CSBTabDlg::CategoryTab)->findChild<QRadioButton*>(QStringLiteral("1134"));
    ASSERT_NE(categoryB, nullptr);
    categoryB->click();
    EXPECT_EQ(data().GetCategory(), CategoryB);
    EXPECT_TRUE(dialog->IsTabShown(CSBTabDlg::MTTFdTab));
    EXPECT_FALSE(dialog->IsTabShown(CSBTabDlg::DCAvgTab));

    // Category 4 with the MTTFd from the channels keeps the MTTFd page.
    data().SetMTTFdFrom(MTTFdFromChannels);
    auto* category4 = dialog->GetPage(CSBTabDlg::CategoryTab)->findChild<QRadioButton*>(QStringLiteral("1132"));
    ASSERT_NE(category4, nullptr);
    category4->click();
    EXPECT_EQ(data().GetCategory(), Category4);
    EXPECT_TRUE(dialog->IsTabShown(CSBTabDlg::MTTFdTab));
    EXPECT_FALSE(dialog->IsTabShown(CSBTabDlg::CCFTab));
}

TEST_F(SBTabDialog, LogTellsWhenTheSignalsDifferFromTheCategorysChannels)
{
    const struct
    {
        sbCategories category;
        int signalCount;
        bool differ;
    } cases[] = {{CategoryB, 1, false}, {CategoryB, 2, true}, {Category3, 2, false}, {Category3, 1, true}};
    passing();
    for (const auto& c : cases) {
        data().SetCategory(c.category);
        open(true, c.signalCount);
        const int row = int(logRows().indexOf(QStringLiteral("Warning: Signals differ")));
        EXPECT_EQ(row >= 0, c.differ) << c.category << " " << c.signalCount << " "
                                      << logRows().join(QLatin1Char('|')).toStdString();
        if (row >= 0) {
            const QTreeWidgetItem* item = dialog->findChild<QTreeWidget*>(QStringLiteral("1036"))->topLevelItem(row);
            EXPECT_FALSE(item->icon(0).isNull()) << "the warning sign";
        }
    }
}

// PL and PFHd are entered only for a PL given directly; where the information page greys
// them, the log says why, in the language database's words.
TEST_F(SBTabDialog, WherePLAndPFHdAreGreyedTheLogSaysWhy)
{
    const QString why = QStringLiteral("Information: PL computed: choose an electronic component for data sheet figures");
    passing();
    for (const bool direct : {false, true}) {
        open(direct);
        auto* pl = infoPage()->findChild<QWidget*>(QStringLiteral("1032"));
        auto* pfh = infoPage()->findChild<QLineEdit*>(QStringLiteral("1031"));
        ASSERT_TRUE(pl && pfh);
        EXPECT_EQ(pl->isEnabled(), direct);
        EXPECT_EQ(pfh->isEnabled(), direct);
        EXPECT_EQ(logRows().contains(why), !direct) << direct << " " << logRows().join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(SBTabDialog, OkNeedsCorrectDataAndAPassedVerification)
{
    passing();
    open(true);
    EXPECT_EQ(logRows(), QStringList());
    EXPECT_TRUE(button(CSBTabDlg::ResultOK)->isEnabled());

    // A shorter mission time is a finding: the page's change reaches the log at once.
    infoPage()->findChild<QLineEdit*>(QStringLiteral("1046"))->setText(QStringLiteral("10"));
    EXPECT_EQ(logRows().size(), 1);
    EXPECT_TRUE(logRows().value(0).startsWith(QStringLiteral("Warning: ")));
    EXPECT_FALSE(button(CSBTabDlg::ResultOK)->isEnabled());
    EXPECT_TRUE(button(3016)->isEnabled());
    EXPECT_TRUE(button(CSBTabDlg::ResultCancel)->isEnabled());
}

TEST_F(SBTabDialog, ElementsOwnBitmapBecomesThePictureOfASubsystemWithoutOne)
{
    DocumentLayoutBuilder layout(document);
    auto& own = layout.place<LayoutMatrixSpace::CLayoutInputElement>(1, FixtureTypes::Input);
    ASSERT_TRUE(own.SetImage(FilledImage(24, 18, Qt::red)));
    auto& generic = layout.place<LayoutMatrixSpace::CLayoutInputElement>(2, FixtureTypes::Input);
    ASSERT_TRUE(generic.SetGenericBitmap(FilledImage(16, 16, Qt::gray), QImage()));

    open(true, 1, &generic);
    EXPECT_FALSE(subsystem.HasPicture());
    open(true, 1, &own);
    ASSERT_TRUE(subsystem.HasPicture());
    EXPECT_EQ(subsystem.GetPicture()->GetBitmap().size(), QSize(24, 18));
    ASSERT_NE(infoPage()->GetPicture(), nullptr);

    CPicture kept(FilledImage(5, 5, Qt::blue));
    subsystem.SetPicture(&kept);
    open(true, 1, &own);
    EXPECT_EQ(subsystem.GetPicture()->GetBitmap().size(), QSize(5, 5));

    // The information page shows the element the project knows under the subsystem's layout id.
    subsystem.SetLayoutId(1);
    open(true, 1, &generic);
    const auto* pagePicture = infoPage()->findChild<CustomUICtrls::CStaticPicture*>(QStringLiteral("1117"));
    ASSERT_NE(pagePicture->GetImage(), nullptr);
    EXPECT_EQ(pagePicture->GetImage()->size(), QSize(24, 18));
}

TEST_F(SBTabDialog, ElementPictureIsItsDrawingOrInAContainerItsImage)
{
    DocumentLayoutBuilder layout(document);
    auto& input = layout.place<LayoutMatrixSpace::CLayoutInputElement>(1, FixtureTypes::Input);
    input.SetRect(QRect(100, 100, 50, 50));
    auto& container = layout.place<LayoutMatrixSpace::CLayoutContainer>(2, FixtureTypes::Container);
    auto& inside = layout.place<LayoutMatrixSpace::CLayoutInputElement>(3, FixtureTypes::Input, &container);
    ASSERT_TRUE(inside.SetImage(FilledImage(13, 11, Qt::magenta)));
    const auto shown = [this]() -> const CPicture* {
        const auto* picture = dialog->findChild<CustomUICtrls::CStaticPicture*>(QStringLiteral("3012"));
        return picture->IsEmpty() ? nullptr : picture->GetPicture();
    };

    open(true, 1, &input);
    EXPECT_EQ(shown(), nullptr) << "no layout view to draw it";

    CPLDiagramLayout view;
    view.SetDocument(&document);
    view.SetScrollSizes(LayoutMatrixUI::CLayoutViewBasic::MapLoMetric, QSize(1900, 2970));
    g_pLayoutObj = &view;
    open(true, 1, &input);
    ASSERT_NE(shown(), nullptr);
    // The element's box with its margins, one pixel a unit.
    EXPECT_GE(shown()->GetBitmap().width(), 70);
    EXPECT_GE(shown()->GetBitmap().height(), 100);
    open(true, 1, &inside);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->GetBitmap().size(), QSize(13, 11));
    g_pLayoutObj = nullptr;
}

TEST_F(SBTabDialog, ClosingStoresTheInformationPagesPicture)
{
    const struct
    {
        int button;
        bool keepPicture;
        int result;
        bool hasPicture;
    } cases[] = {{CSBTabDlg::ResultOK, true, 1, true},  {3016, true, 10, true},
                 {CSBTabDlg::ResultOK, false, 1, false}, {3016, false, 10, false},
                 {CSBTabDlg::ResultCancel, false, 2, true}};
    passing();
    subsystem.SetLayoutId(7);
    for (const auto& c : cases) {
        CPicture before(FilledImage(9, 7, Qt::green));
        subsystem.SetPicture(&before);
        open(true);
        if (!c.keepPicture)
            infoPage()->findChild<QPushButton*>(QStringLiteral("1119"))->click();
        button(c.button)->click();
        EXPECT_EQ(dialog->result(), c.result) << c.button;
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(subsystem.HasPicture() != 0, c.hasPicture) << c.button;
    }
}

TEST_F(SBTabDialog, UnreadablePFhKeepsTheDialogOpen)
{
    passing();
    subsystem.SetLayoutId(7);
    CPicture before(FilledImage(9, 7, Qt::green));
    subsystem.SetPicture(&before);
    open(true);
    infoPage()->findChild<QPushButton*>(QStringLiteral("1119"))->click();
    infoPage()->findChild<QLineEdit*>(QStringLiteral("1031"))->setText(QStringLiteral("1,5e-7"));
    for (int id : {int(CSBTabDlg::ResultOK), 3016}) {
        host->boxes.clear();
        if (button(id)->isEnabled())
            button(id)->click();
        else
            QMetaObject::invokeMethod(button(id), "clicked", Q_ARG(bool, false));
        EXPECT_EQ(boxTexts(), "Invalid cientific number notation entered") << id;
        EXPECT_TRUE(dialog->isVisible()) << id;
        EXPECT_EQ(dialog->result(), 0);
        // The picture is stored only by a close that happens.
        EXPECT_TRUE(subsystem.HasPicture());
    }
    button(CSBTabDlg::ResultCancel)->click();
    EXPECT_EQ(dialog->result(), int(CSBTabDlg::ResultCancel));
}

// A PFH given directly is read in full at the dialog's opening size, with all the digits a double can need.
TEST_F(SBTabDialog, DirectPFhIsShownWhole)
{
    data().SetDirectPFh(1.2345678901234566e-07);
    data().SetMT(20);
    open(true);
    auto* pfh = infoPage()->findChild<QLineEdit*>(QStringLiteral("1031"));
    ASSERT_EQ(pfh->text(), QStringLiteral("1.2345678901234566e-07"));
    QStyleOptionFrame option;
    option.initFrom(pfh);
    const QRect contents = pfh->style()->subElementRect(QStyle::SE_LineEditContents, &option, pfh);
    const QMargins margins = pfh->textMargins();
    EXPECT_GE(contents.width() - margins.left() - margins.right() - 4, pfh->fontMetrics().horizontalAdvance(pfh->text()))
        << pfh->width();
}

// OK hands back the PFH the user left as shown with every digit, and one whose exponent alone
// the user changed keeps the digits before it.
TEST_F(SBTabDialog, OkKeepsEveryDigitOfAPFhLeftOrEditedAsShown)
{
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        const ScopedDefaultLocale user(locale);
        for (const EditedPFhCases::Case& c : EditedPFhCases::Cases) {
            for (const bool edit : {false, true}) {
                data().SetDirectPFh(c.held);
                data().SetMT(20);
                open(true);
                auto* pfh = infoPage()->findChild<QLineEdit*>(QStringLiteral("1031"));
                if (edit)
                    EditedPFhCases::TypeExponentDigit(pfh, c.exponentDigit);
                ASSERT_TRUE(button(CSBTabDlg::ResultOK)->isEnabled()) << c.held;
                button(CSBTabDlg::ResultOK)->click();
                EXPECT_EQ(dialog->result(), int(CSBTabDlg::ResultOK)) << c.held;
                EXPECT_EQ(data().GetDirectPFh(), edit ? c.edited : c.held) << pfh->text().toStdString();
            }
        }
    }
}

TEST_F(SBTabDialog, EnterInTheInformationPageIsIgnoredAndEscapeCancelsTheDialog)
{
    passing();
    open(true);
    auto* name = infoPage()->findChild<QLineEdit*>(QStringLiteral("1109"));
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        QKeyEvent enter(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(name, &enter);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), 0);
    }
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(name, &escape);
    EXPECT_EQ(dialog->result(), int(CSBTabDlg::ResultCancel));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(infoPage()->isHidden());
}

TEST_F(SBTabDialog, WithoutSubsystemItSaysSoAndOffersNoOk)
{
    dialog = std::make_unique<CSBTabDlg>();
    dialog->show();
    EXPECT_EQ(logRows(), QStringList{QStringLiteral("Error: WARNING: No SB")});
    EXPECT_FALSE(button(CSBTabDlg::ResultOK)->isEnabled());
    EXPECT_EQ(dialog->GetPage(CSBTabDlg::InformationTab), nullptr);
}

} // namespace

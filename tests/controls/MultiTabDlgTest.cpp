#include "RecordingApp.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiTabDlg.h"
#include "platform/MessageBoxStyles.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using CustomUICtrls::CMultiTabDlg;

namespace {

// A page that keeps the dialog open on OK while it says so.
class VetoPage : public QWidget
{
public:
    bool veto = false;
    int asked = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::Type(CMultiTabDlg::CanCloseEvent))
            return QWidget::event(event);
        ++asked;
        return CMultiTabDlg::AnswerCanClose(event, veto);
    }
};

VetoPage* page(int width, int height)
{
    auto* p = new VetoPage;
    p->resize(width, height);
    return p;
}

QStringList tabNames(const CMultiTabDlg& dialog)
{
    QStringList names;
    for (int i = 0; i < dialog.GetTabCount(); ++i)
        names << dialog.GetMFCTabCtrl()->tabText(i);
    return names;
}

} // namespace

TEST(MultiTabDlg, TabsFollowTheOrderAddedAndTemplateIdsAreUnique)
{
    CMultiTabDlg dialog;
    VetoPage* first = page(100, 50);
    EXPECT_EQ(dialog.AddTabDialog(first, 300, 0, QString(), QStringLiteral("C"), true), 0);
    EXPECT_EQ(dialog.AddTabDialog(page(100, 50), 100, 0, QString(), QStringLiteral("A"), true), 1);
    EXPECT_EQ(dialog.AddTabDialog(page(100, 50), 200, 0, QString(), QStringLiteral("B"), true), 2);
    std::unique_ptr<QWidget> duplicate(page(100, 50));
    EXPECT_EQ(dialog.AddTabDialog(duplicate.get(), 300, 0, QString(), QStringLiteral("again"), true), -1);
    EXPECT_EQ(dialog.AddTabDialog(nullptr, 400, 0, QString(), QStringLiteral("none"), true), -1);
    EXPECT_EQ(tabNames(dialog), (QStringList{QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(dialog.GetDialogTabByIDD(300), first);
    EXPECT_EQ(dialog.GetDialogTabByIDD(400), nullptr);
    EXPECT_EQ(duplicate->parent(), nullptr);

    QSignalSpy changes(&dialog, &CMultiTabDlg::activeTabChanged);
    dialog.GetMFCTabCtrl()->setCurrentIndex(2);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.front().front().toInt(), 2);
}

TEST(MultiTabDlg, TabPicturesComeFromIconsOrSeeThroughBitmaps)
{
    CMultiTabDlg dialog(nullptr, 24);
    dialog.AddTabDialog(page(10, 10), 1, 228, QString(), QStringLiteral("bitmap"), false);
    dialog.AddTabDialog(page(10, 10), 2, 0, QString(), QStringLiteral("none"), true);
    dialog.AddTabDialog(page(10, 10), 3, 99999, QString(), QStringLiteral("missing"), true);
    dialog.AddTabDialog(page(10, 10), 4, 228, QStringLiteral("BITMAP"), QStringLiteral("module"), false);
    const QIcon bitmap = dialog.GetMFCTabCtrl()->tabIcon(0);
    ASSERT_FALSE(bitmap.isNull());
    const QImage picture = bitmap.pixmap(16, 16).toImage();
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << "grey 192 is see-through";
    EXPECT_TRUE(dialog.GetMFCTabCtrl()->tabIcon(1).isNull());
    EXPECT_TRUE(dialog.GetMFCTabCtrl()->tabIcon(2).isNull());
    EXPECT_FALSE(dialog.GetMFCTabCtrl()->tabIcon(3).isNull());
    EXPECT_EQ(dialog.GetMFCTabCtrl()->iconSize(), QSize(24, 24));
}

TEST(MultiTabDlg, APageCanKeepTheDialogOpenOnOk)
{
    CMultiTabDlg dialog;
    VetoPage* first = page(100, 50);
    VetoPage* second = page(100, 50);
    dialog.AddTabDialog(first, 1, 0, QString(), QStringLiteral("1"), true);
    dialog.AddTabDialog(second, 2, 0, QString(), QStringLiteral("2"), true);
    second->veto = true;
    dialog.show();
    QTest::mouseClick(dialog.GetOkButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(second->asked, 1);
    EXPECT_FALSE(dialog.CanContinueOkButton());

    second->veto = false;
    QTest::mouseClick(dialog.GetOkButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(first->asked, 3);
}

TEST(MultiTabDlg, APageThatAsksNothingLetsOkClose)
{
    CMultiTabDlg dialog;
    dialog.AddTabDialog(new QWidget, 1, 0, QString(), QStringLiteral("plain"), true);
    dialog.AddTabDialog(page(100, 50), 2, 0, QString(), QStringLiteral("asking"), true);
    dialog.show();
    QTest::mouseClick(dialog.GetOkButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(MultiTabDlg, OpensAtTheLargestPageAndShrinksToTheSmallest)
{
    QWidget owner;
    CMultiTabDlg dialog(&owner);
    dialog.SetTitle(QStringLiteral("Preferences"));
    dialog.AddTabDialog(page(200, 100), 1, 0, QString(), QStringLiteral("small"), true);
    dialog.AddTabDialog(page(300, 150), 2, 0, QString(), QStringLiteral("large"), true);
    dialog.show();
    const QWidget* shown = dialog.GetMFCTabCtrl()->currentWidget();
    EXPECT_EQ(shown, dialog.GetDialogTabByIDD(1));
    EXPECT_EQ(shown->size(), QSize(300, 150));
    const QSize frame = dialog.size() - shown->size();
    EXPECT_GT(frame.height(), dialog.GetOkButton()->height());
    EXPECT_EQ(dialog.minimumSize(), QSize(200, 100) + frame);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Preferences"));
}

// A page taller than the screen makes the dialog grow after it was placed for its first
// size: it must still open on the screen, its OK and Cancel in reach, whatever the owner.
TEST(MultiTabDlg, OpensWithinTheScreenWhenAPageIsTallerThanIt)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    owner.setGeometry(area.left(), area.top() + area.height() / 2, 300, area.height() / 2);
    CMultiTabDlg dialog(&owner);
    dialog.AddTabDialog(page(200, 100), 1, 0, QString(), QStringLiteral("short"), true);
    dialog.AddTabDialog(page(300, 2 * area.height()), 2, 0, QString(), QStringLiteral("tall"), true);
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(area.contains(dialog.frameGeometry()))
        << dialog.frameGeometry().top() << " + " << dialog.frameGeometry().height();
    for (const CustomUICtrls::CMFCButtonEx* button : {dialog.GetOkButton(), dialog.GetCancelButton()})
        EXPECT_TRUE(area.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
            << qPrintable(button->objectName());
}

TEST(MultiTabDlg, ButtonTextsAndPicturesComeFromTheLanguageDatabase)
{
    RecordingApp app;
    app.texts[{QStringLiteral("MOVREK_UI"), QStringLiteral("OK_BUTTON")}] = QStringLiteral("&Accept");
    CMultiTabDlg dialog;
    dialog.AddTabDialog(page(100, 50), 1, 0, QString(), QStringLiteral("1"), true);
    dialog.show();
    EXPECT_EQ(dialog.GetOkButton()->text(), QStringLiteral("&Accept"));
    EXPECT_FALSE(dialog.GetOkButton()->icon().isNull());
    EXPECT_EQ(dialog.GetCancelButton()->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(dialog.GetCancelButton()->icon().isNull());
    EXPECT_EQ(dialog.GetOkButton()->objectName(), QString::number(MsgBox::IDOK));
}

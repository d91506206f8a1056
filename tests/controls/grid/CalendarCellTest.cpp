#include "DropDownCellTestSupport.h"
#include "controls/grid/CInPlaceCalendar.h"
#include "controls/grid/TableDrawing.h"
#include "controls/grid/calendar_cell_data.h"
#include "platform/ColorRef.h"
#include "platform/IClock.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>

using namespace CustomUICtrls;
using CTableCtrlsInplace::CInPlaceCalendar;

namespace {

qint64 localSeconds(int year, int month, int day, int hour = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0)).toSecsSinceEpoch();
}

CInPlaceCalendar* openCalendar(DropDownHost& host, calendar_cell_data* cell)
{
    EXPECT_EQ(host.Open(cell), 1);
    return qobject_cast<CInPlaceCalendar*>(host.Editor());
}

// Picks the date in the dropped calendar as a click on it would; the editor is gone only after
// the events are processed.
void pickDate(CInPlaceCalendar& editor, const QDate& date)
{
    editor.calendarWidget()->setSelectedDate(date);
    emit editor.calendarWidget()->activated(date);
}

} // namespace

TEST(CalendarCell, DefaultCellShowsNowAndOpensNothingUntilEditable)
{
    const qint64 before = IClock::System().Now().toSecsSinceEpoch();
    calendar_cell_data cell;
    const qint64 after = IClock::System().Now().toSecsSinceEpoch();
    EXPECT_GE(cell.GetTime(), before);
    EXPECT_LE(cell.GetTime(), after);
    EXPECT_EQ(cell.GetTextFormat(), quint32(DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX));
    EXPECT_STREQ(cell.GetFormat(), "%d/%m/%Y");
    EXPECT_TRUE(cell.GetIcon().isNull());
    EXPECT_TRUE(cell.GetText().isEmpty());

    DropDownHost host;
    auto* placed = host.Place(new calendar_cell_data);
    EXPECT_EQ(host.Open(placed), 0);
    EXPECT_EQ(host.Editor(), nullptr);
    placed->EnableTxtEditing(1);
    EXPECT_EQ(host.Open(placed), 1);
    EXPECT_NE(qobject_cast<CInPlaceCalendar*>(host.Editor()), nullptr);
}

TEST(CalendarCell, PickedDateIsStoredReportedAndShownInTheFormat)
{
    DropDownHost host;
    auto* cell = host.Place(new calendar_cell_data(0, localSeconds(2020, 1, 2), nullptr));
    cell->SetItemData(77);
    EXPECT_FALSE(cell->GetIcon().isNull());
    EXPECT_EQ(host.Open(cell, 1, 1, 1), 0) << "a press does not open the editor";
    CInPlaceCalendar* editor = openCalendar(host, cell);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->objectName(), QStringLiteral("8"));
    EXPECT_TRUE(editor->calendarWidget()->window()->isVisible()) << "the month calendar drops down at once";
    EXPECT_TRUE(cell->IsEditing());
    EXPECT_EQ(editor->date(), QDate(2020, 1, 2));
    EXPECT_EQ(editor->minimumDate(), QDate(1900, 1, 1));
    EXPECT_EQ(editor->maximumDate(), QDate(9999, 12, 31));

    pickDate(*editor, QDate(2024, 3, 7));

    ASSERT_EQ(host.sink.records.size(), 1u);
    const NMTABLECELL& record = host.sink.records[0];
    EXPECT_EQ(record.hdr.code, TableNotify::DateTimeChange);
    EXPECT_EQ(record.row, 1);
    EXPECT_EQ(record.col, 1);
    EXPECT_EQ(record.pt, QPoint(-1, -1));
    EXPECT_EQ(record.time, localSeconds(2024, 3, 7));
    EXPECT_EQ(cell->GetTime(), localSeconds(2024, 3, 7));
    EXPECT_EQ(cell->GetText(), QStringLiteral("07/03/2024"));
    EXPECT_FALSE(cell->IsEditing());
    EXPECT_EQ(host.Editor(), nullptr);
    QApplication::processEvents();

    // Closing again, as a late focus loss would, sends nothing more.
    editor = openCalendar(host, cell);
    ASSERT_NE(editor, nullptr);
    pickDate(*editor, QDate(2024, 3, 8));
    editor->EndEdit();
    EXPECT_EQ(host.sink.records.size(), 2u);
}

TEST(CalendarCell, RefusedDateGivesTheOldTimeBack)
{
    DropDownHost host;
    auto* cell = host.Place(new calendar_cell_data(0, localSeconds(2020, 1, 2), "%Y-%m-%d"));
    host.Refuse();
    CInPlaceCalendar* editor = openCalendar(host, cell);
    ASSERT_NE(editor, nullptr);
    pickDate(*editor, QDate(2024, 3, 7));
    ASSERT_EQ(host.sink.records.size(), 1u);
    EXPECT_EQ(cell->GetTime(), localSeconds(2020, 1, 2));
    EXPECT_EQ(cell->GetText(), QStringLiteral("2020-01-02"));
    EXPECT_FALSE(cell->IsEditing());
}

TEST(CalendarCell, CalendarClosedWithoutAChoiceSendsNothing)
{
    DropDownHost host;
    auto* cell = host.Place(new calendar_cell_data(0, localSeconds(2021, 5, 6, 15), nullptr));
    CInPlaceCalendar* editor = openCalendar(host, cell);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor->calendarWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(host.sink.records.empty());
    EXPECT_EQ(cell->GetTime(), localSeconds(2021, 5, 6, 15));
    EXPECT_EQ(cell->GetText(), QStringLiteral("06/05/2021"));
    EXPECT_FALSE(cell->IsEditing());
}

TEST(CalendarCell, ClearedPickerDropsTheEdit)
{
    DropDownHost host;
    auto* cell = host.Place(new calendar_cell_data(CInPlaceCalendar::DTS_SHOWNONE, localSeconds(2021, 5, 6), nullptr));
    cell->SetText(QStringLiteral("kept"));
    CInPlaceCalendar* editor = openCalendar(host, cell);
    ASSERT_NE(editor, nullptr);
    editor->setDateTime(editor->minimumDateTime());
    EXPECT_TRUE(editor->IsCleared());
    editor->EndEdit();
    EXPECT_TRUE(host.sink.records.empty());
    EXPECT_EQ(cell->GetTime(), localSeconds(2021, 5, 6));
    EXPECT_FALSE(cell->IsEditing());
}

TEST(CalendarCell, PickerDatesConvertExactlyAlsoBefore1970)
{
    struct Case
    {
        QDateTime date;
        qint64 expected;
    };
    const Case cases[] = {
        {QDateTime(QDate(2024, 3, 7), QTime(10, 30)), localSeconds(2024, 3, 7, 10) + 1800},
        {QDateTime(QDate(1950, 6, 1), QTime(12, 0)), localSeconds(1950, 6, 1, 12)},
        {QDateTime(QDate(1900, 1, 1), QTime(0, 0)), localSeconds(1900, 1, 1)},
        {QDateTime(QDate(1899, 12, 31), QTime(0, 0)), 0},
        {QDateTime(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CInPlaceCalendar::DateToTime(c.date), c.expected) << c.date.toString().toStdString();
    EXPECT_LT(CInPlaceCalendar::DateToTime(QDateTime(QDate(1950, 6, 1), QTime(12, 0))), 0);
}

TEST(CalendarCell, DropColumnSitsOnAStripOfTheFixedColour)
{
    tableDisplayConfig colours;
    colours.cellBkColor = RGBValue(255, 255, 255);
    colours.fixedBkColor = RGBValue(10, 200, 30);
    const ScopedTableColors scoped(colours);
    calendar_cell_data cell(0, 0, nullptr);
    cell.SetBkColor(colours.cellBkColor);
    cell.SetIcon(QIcon());
    const QRect rect(0, 0, 120, 60);
    QImage image(rect.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    cell.Draw(&painter, 1, 1, rect, 0, nullptr, nullptr);
    painter.end();
    const QRect column = cell.GetIconRect(rect);
    EXPECT_EQ(column.right(), rect.right());
    EXPECT_LT(column.height(), rect.height());
    EXPECT_EQ(image.pixelColor(column.center().x(), rect.bottom()), toQColor(colours.fixedBkColor));
    EXPECT_EQ(image.pixelColor(column.center().x(), rect.top()), toQColor(colours.fixedBkColor));
    EXPECT_EQ(image.pixelColor(5, 5), toQColor(colours.cellBkColor));

    // A cell too low for the column shows no mark at all.
    const QRect low(0, 0, 120, column.height());
    image.fill(Qt::black);
    painter.begin(&image);
    cell.Draw(&painter, 1, 1, low, 0, nullptr, nullptr);
    painter.end();
    EXPECT_EQ(image.pixelColor(low.right(), low.bottom()), toQColor(colours.cellBkColor));
}

TEST(CalendarCell, CopiesKeepTimeStyleAndFormatAndPasteIsRefused)
{
    static const char format[] = "%H:%M";
    calendar_cell_data cell(CInPlaceCalendar::DTS_SHOWNONE, 1234567, format);
    cell.SetText(QStringLiteral("before"));
    std::unique_ptr<base_cell_table> copy(cell.clone());
    auto* calendar = dynamic_cast<calendar_cell_data*>(copy.get());
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->GetTime(), 1234567);
    EXPECT_EQ(calendar->GetStyle(), CInPlaceCalendar::DTS_SHOWNONE);
    EXPECT_EQ(calendar->GetFormat(), format);
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    EXPECT_EQ(cell.OnPasteCellFromClipboard(), 0);
    EXPECT_EQ(cell.GetText(), QStringLiteral("before"));
}

TEST(CalendarCell, KeysEndTheEditOrStayInThePicker)
{
    struct Case
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool ends;
        bool keepsOld;
    };
    const Case cases[] = {
        {"Return commits", Qt::Key_Return, Qt::NoModifier, true, false},
        {"Tab commits", Qt::Key_Tab, Qt::NoModifier, true, false},
        {"Escape keeps the old date", Qt::Key_Escape, Qt::NoModifier, true, true},
        {"Ctrl+Down ends with the arrow", Qt::Key_Down, Qt::ControlModifier, true, false},
        {"Down moves inside an editor opened by a click", Qt::Key_Down, Qt::NoModifier, false, false},
    };
    for (const Case& c : cases) {
        DropDownHost host;
        auto* cell = host.Place(new calendar_cell_data(0, localSeconds(2020, 1, 2), nullptr));
        CInPlaceCalendar* editor = openCalendar(host, cell);
        ASSERT_NE(editor, nullptr) << c.name;
        editor->setDate(QDate(2024, 3, 7));
        QTest::keyClick(editor, c.key, c.modifiers);
        EXPECT_EQ(!cell->IsEditing(), c.ends) << c.name;
        if (!c.ends) {
            EXPECT_TRUE(host.sink.records.empty()) << c.name;
            editor->EndEdit();
            continue;
        }
        if (c.keepsOld) {
            EXPECT_TRUE(host.sink.records.empty()) << c.name;
            EXPECT_EQ(cell->GetTime(), localSeconds(2020, 1, 2)) << c.name;
        } else {
            ASSERT_EQ(host.sink.records.size(), 1u) << c.name;
            EXPECT_EQ(cell->GetTime(), localSeconds(2024, 3, 7)) << c.name;
        }
    }
}

#pragma once

#include <QSplitter>
#include <gtest/gtest.h>

// A module tab's upper pane over its lower one, first shown in a window too short for the upper
// pane's own height over what the lower one needs.
namespace UpperPaneChecks {

// The two panes share the room under the handle 3:1, so the lower one shows.
inline void ExpectTheRoomSharedThreeToOne(const QSplitter& split)
{
    ASSERT_EQ(split.orientation(), Qt::Vertical);
    ASSERT_EQ(split.count(), 2);
    const int room = split.height() - split.handleWidth();
    EXPECT_EQ(split.widget(0)->height(), int(0.75 * room)) << "room " << room;
    EXPECT_EQ(split.widget(1)->height(), room - split.widget(0)->height()) << "room " << room;
}

} // namespace UpperPaneChecks

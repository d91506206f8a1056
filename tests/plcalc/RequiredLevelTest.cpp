#include "plcalc/RequiredLevel.h"

#include <gtest/gtest.h>

using PerformanceLevelCalculation::RequiredLevel;

// A stored 'c' is PLr c under ISO 13849-1 and SIL 3, which needs PL e, under IEC 62061; SIL 4
// is beyond every PL.
TEST(RequiredLevel, ASILAsksForThePLThatReachesItAndAPLrForItself)
{
    struct Case
    {
        char stored;
        bool isSIL;
        char pl;
        const char* text;
    };
    const Case cases[] = {
        {'a', false, 'a', "a"},
        {'b', false, 'b', "b"},
        {'c', false, 'c', "c"},
        {'d', false, 'd', "d"},
        {'e', false, 'e', "e"},
        {'-', false, '-', "-"},
        {'a', true, 'b', "SIL 1"},
        {'b', true, 'd', "SIL 2"},
        {'c', true, 'e', "SIL 3"},
        {'d', true, RequiredLevel::Unreachable, "SIL 4"},
        // No SIL 5: a code the SIL graph never gives is never met and shows as stored.
        {'e', true, RequiredLevel::Unreachable, "e"},
        {'-', true, '-', "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << (c.isSIL ? " as SIL" : " as PLr"));
        EXPECT_EQ(RequiredLevel::PLFor(c.stored, c.isSIL), c.pl);
        EXPECT_EQ(RequiredLevel::Text(c.stored, c.isSIL), QLatin1String(c.text));
    }
    // Nothing the PFH can give meets SIL 4, PL e included.
    EXPECT_GT(RequiredLevel::PLFor('d', true), 'e');
}

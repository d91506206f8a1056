#include "PLTreeFormFixture.h"

#include "plcalc/Subsistema.h"

namespace PLTreeBuildTest {

using PerformanceLevelCalculation::Subsistema;

// Access points, their tasks and safety functions, and the records that lead back to the
// model objects behind the items.
TEST_F(PLTreeFormTest, BuildsEveryAccessPointWithItsRecords)
{
    ASSERT_EQ(form->GetTree()->topLevelItemCount(), 2);
    QTreeWidgetItem* curtain = nullptr;
    QTreeWidgetItem* cell = item({0});
    for (int child = 0; child < cell->childCount(); ++child)
        if (cell->child(child)->text(0) == QStringLiteral("Light curtain"))
            curtain = cell->child(child);
    ASSERT_NE(curtain, nullptr);
    ASSERT_EQ(curtain->childCount(), 2);
    const PLTreeNodeData* record = form->FindNodeData(curtain->child(1));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->kind, PLTreeNodeData::NODE_SUBSYSTEM);
    const Subsistema* motor = form->NodeObjects(curtain->child(1)).subsystem;
    ASSERT_NE(motor, nullptr);
    EXPECT_EQ(motor->GetName(), QStringLiteral("Motor"));
}

} // namespace PLTreeBuildTest

// STUB-UNTIL-MERGED
#include "modules/checkmatrix/reports/OutLinkPairs.h"

int CollectOutLinkPairs(const CMovrekDoc*, SeenOutLinks& seen, LayoutMatrixSpace::CLayoutElement*, OutLinkPairs& outputs,
                        ResetLinkPairs&, LogicBlockList&)
{
    seen.clear();
    return int(outputs.size());
}
int AddOutLinkPair(SeenOutLinks&, LayoutMatrixSpace::CLayoutObject*, LayoutMatrixSpace::CLayoutLink*,
                   OutLinkPairs& outputs)
{
    return int(outputs.size());
}
int CollectLogicBlockLinks(const CMovrekDoc*, SeenOutLinks&, LayoutMatrixSpace::CLayoutObject*,
                           LayoutMatrixSpace::CLayoutLink*, OutLinkPairs& outputs, ResetLinkPairs&)
{
    return int(outputs.size());
}
bool ReassignInconsistentTests(CMovrekDoc*) { return true; }

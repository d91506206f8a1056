#pragma once

#include <QStringList>

#include <map>
#include <vector>

class CMovrekDoc;
namespace LayoutMatrixSpace {
class CLayoutElement;
class CLayoutLink;
class CLayoutObject;
class CValidableElement;
} // namespace LayoutMatrixSpace

// An output an input acts on, with the link that leaves the input on the way to it (also
// through a logic block, a relay or a bridge) and the notes of the steps that link holds for
// the output, in step order.
struct OutLinkPair
{
    LayoutMatrixSpace::CLayoutObject* output = nullptr;
    LayoutMatrixSpace::CLayoutLink* link = nullptr;
    QStringList notes;
};

// A reset acting on an input: straight (no block, the reset's own link) or through a reset
// logic block the input is linked to (the input's link to that block).
struct ResetLinkPair
{
    LayoutMatrixSpace::CLayoutElement* reset = nullptr;
    LayoutMatrixSpace::CLayoutObject* block = nullptr;
    LayoutMatrixSpace::CLayoutLink* link = nullptr;
};

using OutLinkPairs = std::vector<OutLinkPair>;
using ResetLinkPairs = std::vector<ResetLinkPair>;
using LogicBlockList = std::vector<LayoutMatrixSpace::CLayoutObject*>;
// The (output id, link) pairs already listed in one collection.
using SeenOutLinks = std::multimap<long, const LayoutMatrixSpace::CLayoutLink*>;

// The outputs the input acts on (sorted by output id), the resets acting on it and the logic
// blocks met on the way; the number of output pairs. Collecting never changes a link: a link
// without steps for an output gives the pair no notes.
int CollectOutLinkPairs(const CMovrekDoc* document, SeenOutLinks& seen, LayoutMatrixSpace::CLayoutElement* input,
                        OutLinkPairs& outputs, ResetLinkPairs& resets, LogicBlockList& blocks);
// Adds the pair unless the output is no output or auxiliary relay or the pair is listed; the
// number of pairs.
int AddOutLinkPair(SeenOutLinks& seen, LayoutMatrixSpace::CLayoutObject* output, LayoutMatrixSpace::CLayoutLink* link,
                   OutLinkPairs& outputs);
// Follows one logic block reached through the link: the resets feeding a reset logic block,
// the outputs of any other; the number of output pairs.
int CollectLogicBlockLinks(const CMovrekDoc* document, SeenOutLinks& seen, LayoutMatrixSpace::CLayoutObject* block,
                           LayoutMatrixSpace::CLayoutLink* link, OutLinkPairs& outputs, ResetLinkPairs& resets);
// Step by step an input's test is passed once every output it acts on passed it, and the input
// is validated once all its tests are.
void FollowOutputSteps(LayoutMatrixSpace::CValidableElement& input, const OutLinkPairs& outputs);
// Step by step, the steps a link holds for an output are made the input's tests again where
// they describe other tests, after the user agreed once, untested as they were never run on
// that output; false when the user declined, and then nothing was changed.
bool ReassignInconsistentTests(CMovrekDoc* document);

#include "modules/checkmatrix/reports/StatusMarking.h"

#include "modules/checkmatrix/CheckMatrixModule.h"

namespace StatusMarking {

namespace {
// Marked is the state the module loads with.
bool s_marked = true;
} // namespace

void SetMarked(bool marked)
{
    s_marked = marked;
}

bool IsMarked()
{
    return s_marked;
}

int PassColour()
{
    return s_marked ? MarkedPassColour : BlankColour;
}

int FailColour()
{
    return s_marked ? MarkedFailColour : BlankColour;
}

QString PassText()
{
    return CheckMatrixModule::PassLabel(PassColour());
}

QString FailText()
{
    return CheckMatrixModule::FailLabel(FailColour());
}

} // namespace StatusMarking

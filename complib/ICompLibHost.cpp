#include "complib/ICompLibHost.h"

namespace vdml {

namespace {
ICompLibHost* g_compLibHost = nullptr;
} // namespace

ICompLibHost* ICompLibHost::Current()
{
    return g_compLibHost;
}

void ICompLibHost::Install(ICompLibHost* host)
{
    g_compLibHost = host;
}

} // namespace vdml

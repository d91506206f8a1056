#include "SharedTestResources.h"

void SharedTestResources::ReleaseAtEnd(std::function<void()> release)
{
    releases().push_back(std::move(release));
}

void SharedTestResources::TearDown()
{
    auto& pending = releases();
    while (!pending.empty()) {
        const std::function<void()> release = std::move(pending.back());
        pending.pop_back();
        release();
    }
}

std::vector<std::function<void()>>& SharedTestResources::releases()
{
    static std::vector<std::function<void()>> registered;
    return registered;
}

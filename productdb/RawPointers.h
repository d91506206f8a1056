#pragma once

#include <memory>
#include <vector>

// The objects of an owning list as plain pointers, for callers that look but do not own.
template <class T>
std::vector<T*> rawPointers(const std::vector<std::unique_ptr<T>>& owned)
{
    std::vector<T*> pointers;
    pointers.reserve(owned.size());
    for (const auto& object : owned)
        pointers.push_back(object.get());
    return pointers;
}

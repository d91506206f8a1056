#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// Costly resources that the tests of one program share (a directory server, say) are made by
// the first test that needs one; their releases run here when the program's tests end, while
// the application object still lives, newest first.
class SharedTestResources : public ::testing::Environment
{
public:
    static void ReleaseAtEnd(std::function<void()> release);

    void TearDown() override;

private:
    static std::vector<std::function<void()>>& releases();
};

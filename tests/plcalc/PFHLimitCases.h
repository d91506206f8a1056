#pragma once

#include <vector>

// Subsystem PFHs whose sum lands on a limit of ISO 13849-1 Table 2, where binary rounding
// leaves the sum a unit below the limit, then sums just below and just above each limit.
// The safety function's letter is that of its summed PFH.
struct PFHLimitCase
{
    const char* name;
    std::vector<double> subsystems;
    char pl;
};

inline const std::vector<PFHLimitCase>& pfhLimitCases()
{
    static const std::vector<PFHLimitCase> cases = {
        {"on 1e-4", {2e-6, 9.8e-5}, '-'},
        {"on 1e-5", {7e-6, 3e-6}, 'a'},
        {"on 3e-6", {1.5e-7, 2.85e-6}, 'b'},
        {"on 1e-6", {1e-8, 9.8e-7, 1e-8}, 'c'},
        {"on 1e-7", {3e-8, 6e-8, 1e-8}, 'd'},
        {"on 1e-8", {3e-10, 9.7e-9}, 'e'},
        {"below 1e-4", {2e-6, 9.7999e-5}, 'a'},
        {"above 1e-4", {2e-6, 9.8001e-5}, '-'},
        {"below 1e-5", {7e-6, 2.9999e-6}, 'b'},
        {"above 1e-5", {7e-6, 3.0001e-6}, 'a'},
        {"below 3e-6", {1.5e-7, 2.8499e-6}, 'c'},
        {"above 3e-6", {1.5e-7, 2.8501e-6}, 'b'},
        {"below 1e-6", {1e-8, 9.7999e-7, 1e-8}, 'd'},
        {"above 1e-6", {1e-8, 9.8001e-7, 1e-8}, 'c'},
        {"below 1e-7", {3e-8, 5.9999e-8, 1e-8}, 'e'},
        {"above 1e-7", {3e-8, 6.0001e-8, 1e-8}, 'd'},
    };
    return cases;
}

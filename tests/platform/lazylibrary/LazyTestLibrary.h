#pragma once

// A small library of the tests' own, opened through the lazy loader as the program opens its
// optional libraries. The tests never link it: they take its functions' types from here.
extern "C" {
int lazy_test_add(int left, int right);
// The sum of the count longs that follow.
long lazy_test_sum(int count, ...);
// Declared, never defined in the library: a function that is missing from it.
int lazy_test_missing(int value);
}

#include "LazyTestLibrary.h"

#include <cstdarg>

extern "C" int lazy_test_add(int left, int right)
{
    return left + right;
}

extern "C" long lazy_test_sum(int count, ...)
{
    va_list values;
    va_start(values, count);
    long sum = 0;
    for (int i = 0; i < count; ++i)
        sum += va_arg(values, long);
    va_end(values);
    return sum;
}

#include "EdgeKernels.h"

namespace EdgeKernels {

const C32BitImageProcessor::Kernel& SobelHorizontal()
{
    static const C32BitImageProcessor::Kernel kernel = {{-1, 0, 1}, {-2, 0, 2}, {-1, 0, 1}};
    return kernel;
}

const C32BitImageProcessor::Kernel& SobelVertical()
{
    static const C32BitImageProcessor::Kernel kernel = {{-1, -2, -1}, {0, 0, 0}, {1, 2, 1}};
    return kernel;
}

const C32BitImageProcessor::Kernel& PrewittHorizontal()
{
    static const C32BitImageProcessor::Kernel kernel = {{1, 0, -1}, {1, 0, -1}, {1, 0, -1}};
    return kernel;
}

const C32BitImageProcessor::Kernel& PrewittVertical()
{
    static const C32BitImageProcessor::Kernel kernel = {{1, 1, 1}, {0, 0, 0}, {-1, -1, -1}};
    return kernel;
}

} // namespace EdgeKernels

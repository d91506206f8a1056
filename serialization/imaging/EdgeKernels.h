#pragma once

#include "C32BitImageProcessor.h"

// The 3 x 3 gradient kernels of edge detection, each pair horizontal then vertical.
namespace EdgeKernels {

const C32BitImageProcessor::Kernel& SobelHorizontal();
const C32BitImageProcessor::Kernel& SobelVertical();
const C32BitImageProcessor::Kernel& PrewittHorizontal();
const C32BitImageProcessor::Kernel& PrewittVertical();
inline constexpr QSize Size{3, 3};

} // namespace EdgeKernels

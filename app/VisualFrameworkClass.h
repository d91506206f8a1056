#pragma once

class CRuntimeClass;

// The run-time class a module hands over when it builds its tab as a view framework. The
// program owns the one class of that name, so every module names the same, registered once.
const CRuntimeClass* VisualFrameworkClass();

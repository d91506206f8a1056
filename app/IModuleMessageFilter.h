#pragma once

#include <QtPlugin>

class QKeyEvent;

// Implemented by a module's view framework that wants keys before the program's windows get
// them (Ctrl+Tab switches between the framework's tabs). The host finds it with qobject_cast,
// which works across the module's library boundary.
class IModuleMessageFilter
{
public:
    virtual ~IModuleMessageFilter() = default;
    // True when the framework took the key; nobody else sees it then.
    virtual bool PreTranslateMessage(QKeyEvent* event) = 0;
};

#define IModuleMessageFilter_iid "org.qentar.IModuleMessageFilter/1.0"
Q_DECLARE_INTERFACE(IModuleMessageFilter, IModuleMessageFilter_iid)

#pragma once

#include "app/CViewMessage.h"

class CObject;

// Marks a window as a view whatever widget it is built on, so that code that finds a window
// under the cursor can tell views from their controls.
class CViewWindow
{
protected:
    ~CViewWindow() = default;
};

// A view the frame's update message reaches: the message calls OnUpdate with no sender, the
// message's hint and no hint object, and is answered.
template <class Base>
class TUpdatableView : public Base, public CViewWindow
{
public:
    using Base::Base;

    // Whatever changed, a view that knows no better redraws itself whole.
    virtual void OnUpdate(QWidget* /*sender*/, qintptr /*hint*/, CObject* /*hintObject*/) { this->update(); }

protected:
    bool event(QEvent* event) override
    {
        auto* message = event->type() == QEvent::Type(CViewMessage::UpdateView) ? dynamic_cast<CViewMessage*>(event)
                                                                                 : nullptr;
        if (!message)
            return Base::event(event);
        OnUpdate(nullptr, message->lParam(), nullptr);
        event->accept();
        return true;
    }
};

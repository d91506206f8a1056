#pragma once

#include "app/TUpdatableView.h"

#include <QResizeEvent>
#include <QWidget>

namespace CustomUICtrls {

// A view that is nothing but one control filling it, so that a control can stand as a tab of
// a tabbed view. The view gives the focus to its control.
template <class Control>
class CCustomCtrlView : public TUpdatableView<QWidget>
{
public:
    static constexpr int ControlId = 1001;

    explicit CCustomCtrlView(QWidget* parent = nullptr) : TUpdatableView<QWidget>(parent), m_control(new Control(this))
    {
        m_control->setObjectName(QString::number(ControlId));
        setFocusProxy(m_control);
    }

    Control* GetCtrl() const { return m_control; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        TUpdatableView<QWidget>::resizeEvent(event);
        m_control->setGeometry(rect());
    }

private:
    Control* m_control;
};

} // namespace CustomUICtrls

#pragma once

#include "layout/CLayoutObject.h"

namespace LayoutMatrixSpace {

class CLayoutElement;

// A link from an input element (its source) to an output element (its destination).
// The elements belong to the layout; the link only points at them.
class CLayoutLink : public CLayoutObject
{
    QENTAR_DECLARE_SERIAL(CLayoutLink)

public:
    CLayoutLink();

    // A link follows its elements: it is not moved by its tracker.
    int AllowTrackerMove() const override { return 0; }

    CLayoutElement* GetInputElement() const { return m_inputElement; }
    void SetInputElement(CLayoutElement* element) { m_inputElement = element; }
    CLayoutElement* GetOutputElement() const { return m_outputElement; }
    void SetOutputElement(CLayoutElement* element) { m_outputElement = element; }
    // The IO-module signals the link occupies.
    quint32 GetIOOutConsume() const { return m_outputConsume; }
    void SetIOOutConsume(quint32 count) { m_outputConsume = count; }
    quint32 GetIOInConsume() const { return m_inputConsume; }
    void SetIOInConsume(quint32 count) { m_inputConsume = count; }

private:
    quint32 m_outputConsume = 0;
    quint32 m_inputConsume = 0;
    CLayoutElement* m_inputElement = nullptr;
    CLayoutElement* m_outputElement = nullptr;
};

} // namespace LayoutMatrixSpace

#pragma once

#include <QString>
#include <QtGlobal>

class CMovrekDoc;
namespace LayoutMatrixSpace {
class CLayoutElement;
}

// What an element editor's OK asks of an identifier typed in place of the element's own: inside
// the range of the element's type, not in use, and confirmed when it is the last of the range.
// Each refusal is told to the user.
class ElementIdentifierCheck
{
public:
    enum Verdict {
        Accepted,
        // The typed identifier stays for the user to correct.
        Refused,
        // The element's own identifier goes back in place of the typed one.
        RestoreOwn,
    };

    ElementIdentifierCheck(CMovrekDoc& document, const LayoutMatrixSpace::CLayoutElement& element);

    // Also refuse while the PL diagram refers to the element by its identifier.
    void SetGuardPLDiagram(bool guard) { m_guardPLDiagram = guard; }
    // An unreadable identifier is refused as outside the range.
    Verdict Check(qint64 id, bool readable = true) const;

    // The type's range as "first - last", "-" for a type without a range of its own.
    static QString RangeText(CMovrekDoc* document, const LayoutMatrixSpace::CLayoutElement* element);

private:
    CMovrekDoc& m_document;
    const LayoutMatrixSpace::CLayoutElement& m_element;
    bool m_guardPLDiagram = false;
};

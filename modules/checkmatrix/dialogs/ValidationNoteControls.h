#pragma once

class QCheckBox;
class QLabel;
class QPlainTextEdit;
namespace LayoutMatrixSpace {
class CValidableElement;
}

// The comments and the drawing and software checks that the validation dialogs of an element
// show, translate and store alike.
struct ValidationNoteControls
{
    QLabel* testCommentLabel;
    QPlainTextEdit* testComment;
    QLabel* otherCommentLabel;
    QPlainTextEdit* otherComment;
    QCheckBox* drawing;
    QCheckBox* software;

    void Translate() const;
    // The element's notes; none without an element.
    void Load(const LayoutMatrixSpace::CValidableElement* element) const;
    void Store(LayoutMatrixSpace::CValidableElement& element) const;
};

#pragma once

#include <QDialog>
#include <QPoint>
#include <QStringList>

namespace LayoutMatrixSpace {
class CLayoutElement;
}

// The comments of one output's steps, one row per test of the input; works on a copy of the
// notes, which the opener takes back however the dialog closes.
class CEasyValTestDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CEasyValTestDlg(QWidget* parent = nullptr);
    ~CEasyValTestDlg() override;

    void SetElement(LayoutMatrixSpace::CLayoutElement* input);
    void SetNotes(const QStringList& notes);
    QStringList Notes() const;
    // Where the dialog opens, in screen coordinates.
    void SetPosition(const QPoint& screenPoint);
};

#pragma once

#include <QDialog>
#include <QString>

namespace LayoutMatrixSpace {
class CLayoutElement;
}

// The safety matrix of one input in fast mode: the outputs it switches, the logic blocks it
// acts through and the resets acting on it, each checked as its link is validated, and the
// input's own functional check and comment, which the opener writes back after OK.
class CMatrixValDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CMatrixValDlg(QWidget* parent = nullptr);
    ~CMatrixValDlg() override;

    void SetElement(LayoutMatrixSpace::CLayoutElement* input);
    void SetFunctional(int functional);
    int GetFunctional() const;
    void SetComment(const QString& comment);
    QString GetComment() const;
};

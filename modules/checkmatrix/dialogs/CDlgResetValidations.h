#pragma once

#include <QDialog>
#include <QString>

// The options of a restart of the element validations: the validation method and whether the
// project is first saved to a new file.
class CDlgResetValidations : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgResetValidations(QWidget* parent = nullptr);
    ~CDlgResetValidations() override;

    // 0 fast mode, 1 step by step.
    void SetMethod(int method);
    int GetMethod() const;
    // 0 reset the current file, 1 save a new project file first.
    int GetTarget() const;
    QString GetNewPath() const;
};

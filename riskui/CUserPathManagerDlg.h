#pragma once

#include "app/dbUserData.h"

#include <QDialog>

namespace RiskAssessmentUI {

// The logged user's working folders.
class CUserPathManagerDlg : public QDialog
{
    Q_OBJECT
public:
    CUserPathManagerDlg(const dbUserData& user, QWidget* parent = nullptr);
};

} // namespace RiskAssessmentUI

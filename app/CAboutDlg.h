#pragma once

#include <QDialog>

class IAppInterface;

// "About Qentar": the program's version, the logged user and the copyright.
class CAboutDlg : public QDialog
{
    Q_OBJECT
public:
    // fileVersion in the "%u.%u.%u.%u" form.
    CAboutDlg(IAppInterface& app, const QString& fileVersion, const QString& userName, QWidget* parent = nullptr);
};

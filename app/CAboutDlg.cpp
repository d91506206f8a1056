#include "app/CAboutDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr quint32 CloseButtonImage = 228;

QLabel* link(const QString& address, QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(address), parent);
    label->setOpenExternalLinks(true);
    return label;
}
} // namespace

CAboutDlg::CAboutDlg(IAppInterface& app, const QString& fileVersion, const QString& userName, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Qentar"));
    auto* icon = new QLabel(this);
    icon->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    auto* version = new QLabel(QStringLiteral("Version: %1\nLogged as: %2").arg(fileVersion, userName), this);
    version->setObjectName(QStringLiteral("1240"));
    auto* copyright = new QLabel(
        app.Text(MovrekUi, QStringLiteral("MSG_COPYRIGHT"), QStringLiteral("Copyright (C) The Qentar developers")), this);
    copyright->setObjectName(QStringLiteral("1232"));
    auto* close = new CustomUICtrls::CMFCButtonEx(this);
    close->setText(app.Text(MovrekUi, QStringLiteral("OK_BUTTON"), QStringLiteral("Ok")));
    close->setObjectName(QStringLiteral("1"));
    close->setDefault(true);
    close->SetImage(CloseButtonImage);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 4, 1, Qt::AlignTop);
    layout->addWidget(version, 0, 1);
    layout->addWidget(copyright, 1, 1);
    layout->addWidget(link(QStringLiteral("https://qentar.example/"), this), 2, 1);
    layout->addWidget(link(QStringLiteral("https://qentar.example/support"), this), 3, 1);
    layout->addWidget(close, 4, 1, Qt::AlignRight);
}

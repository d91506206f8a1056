#include "app/CModulesInfoDlg.h"

#include "app/CExModuleManager.h"
#include "services/IAppInterface.h"
#include "app/ModuleVersionInfo.h"
#include "controls/CMFCButtonEx.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int ModulesInfoCloseImage = 228;

QString uiText(const QString& key, const QString& englishDefault)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->Text(QStringLiteral("MOVREK_UI"), key, englishDefault) : englishDefault;
}

// Dialog units of the 8-point dialog font: a quarter of the average character width across,
// an eighth of the line height down.
QSize dialogUnits(const QWidget& dialog, int x, int y)
{
    const QFontMetrics metrics = dialog.fontMetrics();
    return {x * metrics.averageCharWidth() / 4, y * metrics.height() / 8};
}
} // namespace

CModulesInfoDlg::CModulesInfoDlg(const CExModuleManager& modules, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("205"));
    setWindowTitle(uiText(QStringLiteral("DLG_MODULESINFO"), QString()));
    resize(dialogUnits(*this, 333, 175));

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("1313"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({QStringLiteral("Library"), uiText(QStringLiteral("COL_NAME_DESC"), QStringLiteral("Description")),
                             uiText(QStringLiteral("COL_VER_FILE"), QStringLiteral("File Version")),
                             uiText(QStringLiteral("COL_VER_PRODUCT"), QStringLiteral("Product Version"))});
    auto* close = new CustomUICtrls::CMFCButtonEx(this);
    close->setText(uiText(QStringLiteral("OK_BUTTON"), QStringLiteral("Ok")));
    close->setObjectName(QStringLiteral("1"));
    close->setDefault(true);
    close->SetImage(ModulesInfoCloseImage);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    FillList(modules);
}

void CModulesInfoDlg::FillList(const CExModuleManager& modules)
{
    for (int i = 0; i < modules.GetModuleCount(); ++i) {
        const ExModuleInfo* info = modules.GetModuleInfo(i);
        ModuleVersionInfo version;
        if (info->module)
            GetModuleVersionInfo(*info->module, version);
        const QString library = info->module ? QFileInfo(info->module->fileName()).fileName() : QString();
        m_list->addTopLevelItem(new QTreeWidgetItem({library, info->tabName, version.fileVersion, version.productVersion}));
    }
    // Each column fits both its contents and its header.
    for (int column = 0; column < m_list->columnCount(); ++column)
        m_list->resizeColumnToContents(column);
}

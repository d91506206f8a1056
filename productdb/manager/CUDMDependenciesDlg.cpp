#include "productdb/manager/CUDMDependenciesDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/PathUtils.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace UniversalDbUI {

namespace {
const QColor CatalogBackground(32, 225, 255);

QString uiText(const QString& key, const QString& englishDefault)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->Text(MovrekUi, key, englishDefault) : englishDefault;
}

// Texts that replace the window's own caption only when the language database has them.
void translateIfKnown(QWidget* control, const QString& key)
{
    IAppInterface* app = IAppInterface::instance();
    QString text;
    if (!app || !app->GetUICtrlTxt(MovrekUi, key, text))
        return;
    if (auto* button = qobject_cast<QPushButton*>(control))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
}
} // namespace

CUDMDependenciesDlg::CUDMDependenciesDlg(const MissingSources& missing, QWidget* parent)
    : QDialog(parent), m_missing(missing)
{
    setObjectName(QString::number(IDD));
    // 563 x 249 dialog units of the 8-point dialog font.
    resize(845, 405);
    BuildLayout();
    TranslateStaticCtrls();
    FillList();
}

int CUDMDependenciesDlg::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CUDMDependenciesDlg::BuildLayout()
{
    auto* icon = new QLabel(this);
    icon->setObjectName(QString::number(IDC_ICON));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    auto* explanation = new QLabel(this);
    explanation->setObjectName(QString::number(IDC_EXPLANATION));
    explanation->setWordWrap(true);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QString::number(IDC_LIST));
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setMouseTracking(true);

    auto* checkAgain = new QPushButton(QStringLiteral("Check for updates"), this);
    checkAgain->setObjectName(QString::number(IDC_CHECKAGAIN));
    checkAgain->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    connect(checkAgain, &QPushButton::clicked, this, &QDialog::reject);
    auto* carryOn = new QPushButton(QStringLiteral("Continue Normally"), this);
    carryOn->setObjectName(QString::number(IDC_CONTINUE));
    carryOn->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    carryOn->setDefault(true);
    connect(carryOn, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(explanation, 1);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(checkAgain);
    buttons->addWidget(carryOn);
    layout->addLayout(buttons);
}

void CUDMDependenciesDlg::TranslateStaticCtrls()
{
    setWindowTitle(uiText(QStringLiteral("DLG_UDMDEPENDSDLG"), QStringLiteral("Universal database dependencies")));
    translateIfKnown(findChild<QPushButton*>(QString::number(IDC_CONTINUE)), QStringLiteral("BT_CONTINUE"));
    translateIfKnown(findChild<QPushButton*>(QString::number(IDC_CHECKAGAIN)), QStringLiteral("BT_CHECKAGAIN"));
    translateIfKnown(findChild<QLabel*>(QString::number(IDC_EXPLANATION)), QStringLiteral("LABEL_UDMMISSDEPENDS"));

    m_list->setHeaderLabels({uiText(QStringLiteral("COL_MFILE"), QStringLiteral("Missing File")),
                             uiText(QStringLiteral("COL_VER_FILE"), QStringLiteral("Version")),
                             uiText(QStringLiteral("COL_TYPE"), QStringLiteral("Type")),
                             uiText(QStringLiteral("COL_UDMNAME"), QStringLiteral("UDM Name"))});
    const int widths[] = {200, 50, 40, 75};
    for (int column = ColFile; column <= ColDatabase; ++column)
        m_list->setColumnWidth(column, widths[column]);
    m_list->headerItem()->setTextAlignment(ColType, Qt::AlignCenter);
}

void CUDMDependenciesDlg::FillList()
{
    m_list->setUpdatesEnabled(false);
    m_list->clear();
    for (const auto& [database, sources] : m_missing) {
        for (const auto& source : sources) {
            if (database && (source.PLSource == UniversalDb::PLSourceVDMA || source.PLSource == UniversalDb::PLSourceESD))
                AddRow(*database, source);
        }
    }
    const bool hasRows = m_list->topLevelItemCount() > 0;
    m_list->setEnabled(hasRows);
    if (hasRows) {
        for (int column = ColFile; column <= ColDatabase; ++column)
            m_list->resizeColumnToContents(column);
    }
    m_list->setUpdatesEnabled(true);
}

// Each row goes on top of the previous one: the last record of the last database leads.
void CUDMDependenciesDlg::AddRow(const UniversalDb::CProductDatabase& database,
                                 const UniversalDb::CProductDatabase::uniquePLSource& source)
{
    const bool catalog = source.PLSource == UniversalDb::PLSourceESD;
    auto* row = new QTreeWidgetItem({source.PLSourceFileName, source.PLSourceVer,
                                     catalog ? QStringLiteral("ESD") : QStringLiteral("VDMA"),
                                     GetFileNameFromPath(database.GetFileName(), false)});
    const QPalette colours = m_list->palette();
    row->setTextAlignment(ColType, Qt::AlignCenter);
    row->setBackground(ColType, catalog ? QBrush(CatalogBackground) : colours.base());
    row->setBackground(ColDatabase, colours.toolTipBase());
    row->setForeground(ColType, colours.text());
    row->setForeground(ColDatabase, colours.text());
    m_list->insertTopLevelItem(0, row);
}

} // namespace UniversalDbUI

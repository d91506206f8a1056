#include "productdb/manager/CUDMPickLoadedLibraryDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/manager/CUDMLibManager.h"
#include "serialization/SafeFormat.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace UniversalDbUI {

namespace {
constexpr int OkBitmap = 228;
constexpr int CancelBitmap = 229;
} // namespace

CUDMPickLoadedLibraryDlg::CUDMPickLoadedLibraryDlg(CUDMLibManager& manager, bool fullPath, const QString& preselection,
                                                   QWidget* parent)
    : CDialogExPos(IDD, parent), m_manager(manager), m_fullPath(fullPath), m_preselection(preselection)
{
    setObjectName(QString::number(IDD));
    // 321 x 158 dialog units of the 8-point dialog font.
    resize(482, 257);
    BuildLayout();
    TranslateStaticCtrls();
    FillList();
}

int CUDMPickLoadedLibraryDlg::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

QString CUDMPickLoadedLibraryDlg::GetSelectedLibraryPath() const
{
    return QDir(m_manager.GetBaseFolder()).filePath(m_chosenName);
}

void CUDMPickLoadedLibraryDlg::BuildLayout()
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::number(IDC_FOLDERLABEL));
    m_list = new QListWidget(this);
    m_list->setObjectName(QString::number(IDC_LIST));
    m_list->setSortingEnabled(false);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });

    auto* ok = new CustomUICtrls::CMFCButtonEx(this);
    ok->setObjectName(QString::number(IDC_OK));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    auto* cancel = new CustomUICtrls::CMFCButtonEx(this);
    cancel->setObjectName(QString::number(IDC_CANCEL));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

void CUDMPickLoadedLibraryDlg::TranslateStaticCtrls()
{
    auto text = [](const char* key, const char* english) {
        return IAppInterface::TextOf(MovrekUi, QLatin1String(key), QLatin1String(english));
    };
    setWindowTitle(text("DLG_UDMPICKLOADEDDB", ""));
    auto* ok = findChild<CustomUICtrls::CMFCButtonEx*>(QString::number(IDC_OK));
    auto* cancel = findChild<CustomUICtrls::CMFCButtonEx*>(QString::number(IDC_CANCEL));
    ok->setText(text("OK_BUTTON", "Ok"));
    cancel->setText(text("CANCEL_BUTTON", "Cancel"));
    ok->SetImage(OkBitmap);
    cancel->SetImage(CancelBitmap);
    findChild<QLabel*>(QString::number(IDC_FOLDERLABEL))
        ->setText(SafeFormat(text("LABEL_UDMDBSON", ""), {QDir::toNativeSeparators(m_manager.GetBaseFolder())}));
}

void CUDMPickLoadedLibraryDlg::FillList()
{
    m_list->clear();
    QStringList names;
    m_manager.GetLibraryNames(names, m_fullPath);
    int preselected = -1;
    for (int position = 0; position < names.size(); ++position) {
        auto* entry = new QListWidgetItem(names[position], m_list);
        entry->setData(Qt::UserRole, position);
        if (names[position] == m_preselection)
            preselected = position;
    }
    if (preselected < 0 && m_list->count() > 0)
        preselected = 0;
    if (preselected >= 0)
        m_list->setCurrentRow(preselected);
}

void CUDMPickLoadedLibraryDlg::OnOK()
{
    const QListWidgetItem* chosen = m_list->currentItem();
    if (!chosen || !chosen->isSelected())
        return;
    m_chosenName = chosen->text();
    accept();
}

} // namespace UniversalDbUI

#include "productdb/manager/CUDMDataCopyOptions.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMultiLineCheckListBox.h"
#include "productdb/UDMCopyOptionsFlags.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace UniversalDbUI {

unsigned CUDMDataCopyOptions::s_selected = 0;

namespace {

struct CopyOptionText
{
    unsigned option;
    const char* key;
    const char* section;
    const char* english;
    // Left out of the fetched text.
    QChar dropped;
};

// In the order the dialog offers them.
const CopyOptionText CopyOptionTexts[] = {
    {UniversalDb::CopyReference, "LABEL_REF", "REPORT_MSG", "Reference", {}},
    {UniversalDb::CopyManufacturer, "MANU_LABEL", "REPORT_MSG", "Manufacturer", {}},
    {UniversalDb::CopyDescription, "DESC_LABEL", "REPORT_MSG", "Description", {}},
    {UniversalDb::CopyDocumentation, "COL_TECHDATA", "MOVREK_UI", "Technical Data", {}},
    {UniversalDb::CopyCertificate, "COL_CERTIFICATE", "MOVREK_UI", "Certificate", {}},
    {UniversalDb::CopyImage, "COL_IMG", "MOVREK_UI", "Image", {}},
    {UniversalDb::CopyPLData, "COL_PLDATA", "RODEDEZAV_UI", "PL Data", {}},
    {UniversalDb::CopyValidation, "COL_TESTVAL", "RODEDEZAV_UI", "Test Validations", QLatin1Char('#')},
    {UniversalDb::CopyAccessoryList, "LABEL_ACCLIST", "MOVREK_UI", "Accesory Lists", QLatin1Char(':')},
};

QString copyOptionText(const CopyOptionText& option)
{
    IAppInterface* app = IAppInterface::instance();
    const QString english = QString::fromLatin1(option.english);
    QString text = app ? app->Text(QString::fromLatin1(option.section), QString::fromLatin1(option.key), english)
                       : english;
    if (!option.dropped.isNull())
        text.remove(option.dropped);
    return text;
}

// A text of the language database replaces the resource's only when the key exists.
void setTextIfKnown(const QString& section, const char* key, const std::function<void(const QString&)>& set)
{
    QString text;
    IAppInterface* app = IAppInterface::instance();
    if (app && app->GetUICtrlTxt(section, QString::fromLatin1(key), text))
        set(text);
}

} // namespace

CUDMDataCopyOptions::CUDMDataCopyOptions(unsigned available, QWidget* parent) : QDialog(parent), m_available(available)
{
    setObjectName(QString::number(IDD));
    buildLayout();
    fillOptions();
}

void CUDMDataCopyOptions::buildLayout()
{
    setWindowTitle(QStringLiteral("Copy Product data from library"));
    auto* prompt = new QLabel(QStringLiteral("Select the information to copy from the library:"), this);
    prompt->setObjectName(QString::number(IDC_PROMPT));
    m_options = new CustomUICtrls::CMultiLineCheckListBox(this);
    m_options->setObjectName(QString::number(IDC_OPTIONS));
    auto* note = new QLabel(QStringLiteral("Note: Missing available information is marked by default."), this);
    note->setObjectName(QString::number(IDC_NOTE));
    note->setWordWrap(true);
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_options);
    layout->addWidget(note);
    layout->addLayout(buttons);

    setTextIfKnown(MovrekUi, "DLG_UBDMDLGCOPYOPT", [this](const QString& text) { setWindowTitle(text); });
    setTextIfKnown(MovrekUi, "LABEL_MISSINGINFODEF", [note](const QString& text) { note->setText(text); });
    setTextIfKnown(MovrekUi, "OK_BUTTON", [ok](const QString& text) { ok->setText(text); });
    setTextIfKnown(MovrekUi, "CANCEL_BUTTON", [cancel](const QString& text) { cancel->setText(text); });
    setTextIfKnown(QStringLiteral("RODEDEZAV_UI"), "CAPTION_ELCOPYFILTER",
                     [prompt](const QString& text) { prompt->setText(text); });
}

QString CUDMDataCopyOptions::OptionText(unsigned option)
{
    for (const CopyOptionText& text : CopyOptionTexts) {
        if (text.option == option)
            return copyOptionText(text);
    }
    return {};
}

void CUDMDataCopyOptions::fillOptions()
{
    m_options->clear();
    for (const CopyOptionText& option : CopyOptionTexts) {
        if (!(m_available & option.option))
            continue;
        QListWidgetItem* item = m_options->AddCheckItem(copyOptionText(option), (s_selected & option.option) != 0);
        item->setData(Qt::UserRole, option.option);
    }
}

void CUDMDataCopyOptions::accept()
{
    unsigned chosen = 0;
    for (int row = 0; row < m_options->count(); ++row) {
        const QListWidgetItem* item = m_options->item(row);
        if (item->checkState() == Qt::Checked)
            chosen |= item->data(Qt::UserRole).toUInt();
    }
    s_selected = chosen;
    QDialog::accept();
}

} // namespace UniversalDbUI

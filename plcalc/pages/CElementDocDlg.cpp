#include "plcalc/pages/CElementDocDlg.h"

#include "services/IAppInterface.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "controls/IPictureSources.h"
#include "plcalc/BElement.h"
#include "plcalc/pages/PLPageControls.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/CPicture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace PerformanceLevelCalculation {

namespace {
namespace Page = PLPageControls;

constexpr int LoadImage = 224;
constexpr int RemoveImage = 299;
constexpr int PasteImage = 379;
constexpr int WebSearchImage = 711;

QLineEdit* makeTextEdit(QWidget* parent, int id)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    return edit;
}

void showPictureError(const char* key)
{
    // The program keeps these texts in the language database only.
    if (IAppInterface* app = IAppInterface::instance())
        app->ShowErrorMsgBox(QString::fromLatin1(key), QStringLiteral("PL_UI"), MsgBox::MB_ICONEXCLAMATION, QString());
}
} // namespace

CElementDocDlg::CElementDocDlg(int showOkButton, QWidget* parent, int pictureEditing)
    : CPLPageDlg(showOkButton, parent), m_pictureEditing(pictureEditing)
{
    buildControls();
}

CElementDocDlg::CElementDocDlg(int showOkButton, BElement* element, QWidget* parent, int pictureEditing)
    : CElementDocDlg(showOkButton, parent, pictureEditing)
{
    m_element = element;
}

CustomUICtrls::IPictureSources& CElementDocDlg::sources() const
{
    return m_sources ? *m_sources : CustomUICtrls::IPictureSources::Program();
}

void CElementDocDlg::buildControls()
{
    setWindowTitle(QStringLiteral("Element Information"));
    m_name = makeTextEdit(this, 1083);
    m_technology = new QComboBox(this);
    m_technology->setObjectName(QStringLiteral("1082"));
    m_documentation = new CustomUICtrls::CSpellCheckEdit(this);
    m_documentation->setObjectName(QStringLiteral("1317"));
    m_reference = makeTextEdit(this, 1146);
    m_manufacturer = makeTextEdit(this, 1147);
    m_picture = new CustomUICtrls::CStaticPicture(this);
    m_picture->setObjectName(QStringLiteral("1117"));
    m_picture->setMinimumSize(160, 120);
    m_load = Page::MakeButton(this, 1120, QStringLiteral("&Load..."), LoadImage);
    m_remove = Page::MakeButton(this, 1119, QString(), RemoveImage);
    m_paste = Page::MakeButton(this, 1121, QString(), PasteImage);
    m_webSearch = Page::MakeButton(this, 3140, QString(), WebSearchImage);

    auto* fields = new QGridLayout;
    fields->addWidget(Page::MakeLabel(this, 1027, QStringLiteral("Name:")), 0, 0);
    fields->addWidget(m_name, 0, 1);
    fields->addWidget(Page::MakeLabel(this, 1030, QStringLiteral("Technology:")), 1, 0);
    fields->addWidget(m_technology, 1, 1);
    fields->addWidget(Page::MakeLabel(this, 1028, QStringLiteral("Documentation:")), 2, 0, Qt::AlignTop);
    fields->addWidget(m_documentation, 2, 1);
    fields->addWidget(Page::MakeLabel(this, 1019, QStringLiteral("Reference:")), 3, 0);
    fields->addWidget(m_reference, 3, 1);
    fields->addWidget(Page::MakeLabel(this, 1031, QStringLiteral("Manufacturer:")), 4, 0);
    fields->addWidget(m_manufacturer, 4, 1);
    auto* pictureButtons = new QHBoxLayout;
    for (QPushButton* button : {m_load, m_remove, m_paste, m_webSearch})
        pictureButtons->addWidget(button);
    auto* picture = new QVBoxLayout;
    picture->addWidget(m_picture, 1);
    picture->addLayout(pictureButtons);
    auto* columns = new QHBoxLayout;
    columns->addLayout(fields, 2);
    columns->addLayout(picture, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    addOkCancelRow(layout);

    connect(m_name, &QLineEdit::textChanged, this, [this](const QString& text) {
        storeText(text, &PLCommonStringData::GetName, &PLCommonStringData::SetName);
    });
    Page::ConnectDescriptionEntries(this, m_documentation, m_reference, m_manufacturer,
                                    [this](const QString& text, Page::StringGetter get, Page::StringSetter set) {
                                        storeText(text, get, set);
                                    });
    connect(m_technology, &QComboBox::currentIndexChanged, this, &CElementDocDlg::onTechnologyChanged);
    connect(m_remove, &QPushButton::clicked, this, &CElementDocDlg::onRemovePicture);
    connect(m_load, &QPushButton::clicked, this, &CElementDocDlg::onLoadPicture);
    connect(m_paste, &QPushButton::clicked, this, &CElementDocDlg::onPastePicture);
    connect(m_webSearch, &QPushButton::clicked, this, &CElementDocDlg::onWebSearch);
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &CElementDocDlg::updatePictureButtons);
}

void CElementDocDlg::translateStaticCtrls()
{
    setWindowTitle(Page::Text(QStringLiteral("IDC_PL_ELEMENTTAB"), QStringLiteral("Element Information")));
    Page::TranslateCtrls(this, {
                                   {1027, "IDC_STATICNAME", "Name:"},
                                   {1030, "IDC_STATICTECH", "Technology:"},
                                   {1028, "IDC_STATICDOCUMENTATION", "Documentation:"},
                                   {1019, "IDC_STATICREF", "Reference:"},
                                   {1031, "IDC_STATICFAB", "Manufacturer:"},
                               });
}

void CElementDocDlg::onInitDialog()
{
    translateStaticCtrls();
    initOkCancelRow(false);
    const bool editing = m_pictureEditing > 0;
    m_load->setVisible(editing);
    m_remove->setVisible(editing);
    m_picture->setEnabled(editing);
    fillData();
    updatePictureButtons();
}

void CElementDocDlg::changeEvent(QEvent* event)
{
    // What the clipboard holds may have changed while another window was active.
    if (event->type() == QEvent::ActivationChange && isInitialised())
        updatePictureButtons();
    CPLPageDlg::changeEvent(event);
}

void CElementDocDlg::fillData()
{
    m_filling = true;
    m_picture->RemovePicture();
    if (m_element) {
        m_name->setText(m_element->GetName());
        m_documentation->setPlainText(m_element->GetDocumentation());
        m_reference->setText(m_element->GetReference());
        m_manufacturer->setText(m_element->GetManufacturer());
        if (m_element->GetPicture())
            m_picture->SetPicture(m_element->GetPicture());
        if (IAppInterface* app = IAppInterface::instance())
            app->FillComboWith_ComponentTechnologies(m_technology, m_element->GetTechnology());
    }
    m_filling = false;
}

bool CElementDocDlg::userCanEdit() const
{
    const IAppInterface* app = IAppInterface::instance();
    return app && app->UserCanEdit() && IsEditAllowed() && m_pictureEditing > 0;
}

void CElementDocDlg::updatePictureButtons()
{
    const bool canEdit = userCanEdit() && m_element;
    const IAppInterface* app = IAppInterface::instance();
    // Without the preferences' search key and engine the program has no search to offer.
    const bool searchable = app && !app->GetGoogleAPIKey().isEmpty() && !app->GetSearchEngineId().isEmpty();
    m_load->setEnabled(canEdit);
    m_remove->setEnabled(canEdit && m_element->GetPicture());
    m_paste->setEnabled(canEdit && !sources().ClipboardBitmap().isNull());
    m_webSearch->setEnabled(canEdit && searchable);
    m_webSearch->setVisible(searchable);
}

void CElementDocDlg::storeText(const QString& text, QString (PLCommonStringData::*get)() const,
                               void (PLCommonStringData::*set)(const QString&))
{
    if (m_element && canWrite() && text != (m_element->*get)())
        (m_element->*set)(text);
}

void CElementDocDlg::onTechnologyChanged()
{
    if (!m_element || !canWrite() || m_technology->currentIndex() < 0)
        return;
    const int technology = m_technology->currentData().toInt();
    if (technology != m_element->GetTechnology())
        m_element->SetTechnology(technology);
}

void CElementDocDlg::onRemovePicture()
{
    if (!m_element || !userCanEdit())
        return;
    if (m_element->GetPicture())
        m_element->DeletePicture();
    m_picture->RemovePicture();
    updatePictureButtons();
}

bool CElementDocDlg::storePicture(std::unique_ptr<CPicture> picture, bool evenUnfitted)
{
    IAppInterface* app = IAppInterface::instance();
    CPicture* fitted =
        app ? app->ResizePicture(picture.get(), int(app->GetMaxSamplingXRes()), int(app->GetMaxSamplingYRes()), false)
            : picture.get();
    if (!fitted && !evenUnfitted)
        return false;
    return m_element->SetPicture(fitted ? fitted : picture.get()) != 0;
}

void CElementDocDlg::showPicture(bool failed)
{
    if (m_element->GetPicture())
        m_picture->SetPicture(m_element->GetPicture());
    else
        m_picture->RemovePicture();
    m_picture->update();
    updatePictureButtons();
    if (failed || !m_element->GetPicture())
        showPictureError("ERROR_IMAGELOAD");
}

void CElementDocDlg::onLoadPicture()
{
    if (!m_element || !userCanEdit())
        return;
    QString filter;
    IAppInterface* app = IAppInterface::instance();
    app->GetFileFilter(filter, QStringLiteral("FILE_FILTER_PIC"));
    const QString path = sources().AskPictureToOpen(this, filter, sources().GetLastUsedImageFolder());
    if (path.isEmpty())
        return;
    auto picture = std::make_unique<CPicture>();
    // A metafile or an icon is not what the element keeps: it is refused, and said so, and
    // the picture the element had stays.
    const bool taken = picture->Load(path) && picture->IsBitmap() && storePicture(std::move(picture), false);
    if (taken)
        sources().SetLastUsedImageFolder(path);
    showPicture(!taken);
}

void CElementDocDlg::onPastePicture()
{
    if (!m_element || !userCanEdit())
        return;
    const QImage bitmap = sources().ClipboardBitmap();
    if (bitmap.isNull()) {
        showPictureError("ERROR_NOIMGONCLIPBOARD");
        return;
    }
    auto picture = std::make_unique<CPicture>();
    if (!picture->CreateFromTrueColorBitmap(bitmap)) {
        m_picture->RemovePicture();
        showPictureError("ERROR_IMAGELOAD");
        return;
    }
    showPicture(!storePicture(std::move(picture), false));
}

void CElementDocDlg::onWebSearch()
{
    if (!m_element || !userCanEdit() || !m_searchWeb)
        return;
    QString query = m_manufacturer->text();
    if (!m_reference->text().isEmpty())
        query += QLatin1Char(' ') + m_reference->text();
    QImage chosen;
    if (!m_searchWeb(this, query, chosen) || chosen.isNull())
        return;
    if (storePicture(std::make_unique<CPicture>(chosen), true))
        showPicture(false);
}

} // namespace PerformanceLevelCalculation

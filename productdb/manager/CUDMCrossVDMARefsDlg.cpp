#include "productdb/manager/CUDMCrossVDMARefsDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "platform/CWaitCursor.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/SafeFormat.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace UniversalDbUI {

CUDMCrossVDMARefsDlg::Choices CUDMCrossVDMARefsDlg::s_choices;

namespace {

QLineEdit* wildcardEdit(QWidget* parent, int id)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    edit->setMaxLength(1);
    return edit;
}

QChar firstOr(const QString& text, char fallback) { return text.isEmpty() ? QChar::fromLatin1(fallback) : text.front(); }

} // namespace

CUDMCrossVDMARefsDlg::CUDMCrossVDMARefsDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(IDD));
    // 321 x 264 dialog units of the 8-point dialog font.
    resize(482, 429);
    BuildLayout();
    TranslateStaticCtrls();
    LoadControls();
    FillManufacturerBox();
    FillLibraryBox();
    OnSourceChanged();
}

void CUDMCrossVDMARefsDlg::ForgetChoices() { s_choices = Choices{}; }

int CUDMCrossVDMARefsDlg::DoModal() { return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL; }

void CUDMCrossVDMARefsDlg::BuildLayout()
{
    setWindowTitle(QStringLiteral("Cross VDMA Part Numbers with Product References"));
    m_fromManufacturer =
        new QRadioButton(QStringLiteral("Use all references from the following Manufacturer:"), this);
    m_fromManufacturer->setObjectName(QString::number(IDC_FROMMANUFACTURER));
    m_fromLibrary = new QRadioButton(QStringLiteral("Use all references from the following library"), this);
    m_fromLibrary->setObjectName(QString::number(IDC_FROMLIBRARY));
    auto* sources = new QButtonGroup(this);
    sources->addButton(m_fromManufacturer, SourceManufacturer);
    sources->addButton(m_fromLibrary, SourceLibrary);
    connect(sources, &QButtonGroup::idClicked, this, [this] { OnSourceChanged(); });

    m_manufacturers = new QComboBox(this);
    m_manufacturers->setObjectName(QString::number(IDC_MANUFACTURERS));
    connect(m_manufacturers, &QComboBox::activated, this, [this] { CountManufacturerPartNumbers(); });
    m_libraryBox = new QComboBox(this);
    m_libraryBox->setObjectName(QString::number(IDC_LIBRARIES));
    connect(m_libraryBox, &QComboBox::activated, this, [this] { CountLibraryPartNumbers(); });
    m_count = AddIdLabel(*this, IDC_COUNT, QStringLiteral("-"));

    auto* wildcardInfo = AddIdLabel(*this, IDC_WILDCARDINFO,
                                 QStringLiteral("Please enter the wildcard characters used by the vdma library to "
                                                "represent several product's part numbers. You'll have to take a look "
                                                "at the library product part numbers to determine these characters "
                                                "correctly."));
    wildcardInfo->setWordWrap(true);
    m_single = wildcardEdit(this, IDC_SINGLE);
    m_multiple = wildcardEdit(this, IDC_MULTIPLE);
    m_separators = new QLineEdit(this);
    m_separators->setObjectName(QString::number(IDC_SEPARATORS));
    m_overwrite = new QCheckBox(QStringLiteral("Overwrite existing PL data if any exists"), this);
    m_overwrite->setObjectName(QString::number(IDC_OVERWRITE));
    m_prefix = new QCheckBox(QStringLiteral("Use prefix matching if wildcard matching fails"), this);
    m_prefix->setObjectName(QString::number(IDC_PREFIX));

    const OkCancelButtons buttons = AddOkCancelButtons(*this);
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
    connect(m_ok, &QPushButton::clicked, this, [this] { OnOK(); });

    auto* characters = new QGridLayout;
    characters->addWidget(AddIdLabel(*this, IDC_SINGLELABEL, QStringLiteral("Single character wildcard:")), 0, 0);
    characters->addWidget(m_single, 0, 1);
    characters->addWidget(AddIdLabel(*this, IDC_MULTIPLELABEL, QStringLiteral("Multiple character wildcard:")), 1, 0);
    characters->addWidget(m_multiple, 1, 1);
    characters->addWidget(AddIdLabel(*this, IDC_SEPARATORSLABEL, QStringLiteral("Part numbers could be separated by:")),
                          2, 0);
    characters->addWidget(m_separators, 2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fromManufacturer);
    layout->addWidget(m_manufacturers);
    layout->addWidget(m_fromLibrary);
    layout->addWidget(AddIdLabel(*this, IDC_LIBRARYLABEL, QStringLiteral("Select source library:")));
    layout->addWidget(m_libraryBox);
    layout->addWidget(m_count);
    layout->addWidget(wildcardInfo);
    layout->addLayout(characters);
    layout->addWidget(m_overwrite);
    layout->addWidget(m_prefix);
    layout->addStretch();
    layout->addLayout(buttons.row);
}

void CUDMCrossVDMARefsDlg::TranslateStaticCtrls()
{
    const struct
    {
        int id;
        const char* key;
    } texts[] = {
        {IDC_OK, "OK_BUTTON"},
        {IDC_CANCEL, "CANCEL_BUTTON"},
        {IDC_LIBRARYLABEL, "LABEL_SOURCEVDMA"},
        {IDC_WILDCARDINFO, "LABEL_WILDCARD"},
        {IDC_SINGLELABEL, "LABEL_WCSCHAR"},
        {IDC_MULTIPLELABEL, "LABEL_WCMCHAR"},
        {IDC_OVERWRITE, "CHECK_XFOVERWRITEPL"},
        {IDC_PREFIX, "CHECK_USEPREFIXMATCH"},
        {IDC_SEPARATORSLABEL, "LABEL_REFSEP"},
    };
    TranslateIfKnown(*this, MovrekUi, "DLG_CROSSVDMAREFS");
    for (const auto& text : texts)
        TranslateIfKnown(*findChild<QWidget*>(QString::number(text.id)), MovrekUi, text.key);
    TranslateIfKnown(*m_fromManufacturer, PlUi, "CHECK_USEREFSFROMMANU");
    TranslateIfKnown(*m_fromLibrary, PlUi, "CHECK_USEREFSFROMSLIB");
}

void CUDMCrossVDMARefsDlg::LoadControls()
{
    (s_choices.source == SourceManufacturer ? m_fromManufacturer : m_fromLibrary)->setChecked(true);
    m_single->setText(s_choices.singleWildcard);
    m_multiple->setText(s_choices.multipleWildcard);
    m_separators->setText(s_choices.separators);
    m_overwrite->setChecked(s_choices.overwrite);
    m_prefix->setChecked(s_choices.prefix);
}

void CUDMCrossVDMARefsDlg::ReadControls()
{
    s_choices.source = m_fromManufacturer->isChecked() ? SourceManufacturer : SourceLibrary;
    s_choices.singleWildcard = m_single->text();
    s_choices.multipleWildcard = m_multiple->text();
    s_choices.separators = m_separators->text();
    s_choices.overwrite = m_overwrite->isChecked();
    s_choices.prefix = m_prefix->isChecked();
}

void CUDMCrossVDMARefsDlg::FillManufacturerBox()
{
    m_manufacturers->clear();
    if (const vdml::CVDMALibManager* manager = LoadedVDMALibraries()) {
        int position = 0;
        for (const QString& name : manager->GetAllManufacturers()) {
            if (!name.isEmpty())
                m_manufacturers->addItem(name, position);
            ++position;
        }
    }
    if (m_manufacturers->count() == 0)
        return;
    int stored = m_manufacturers->findText(s_choices.manufacturer, Qt::MatchFixedString);
    if (stored < 0) {
        s_choices.manufacturer.clear();
        stored = 0;
    }
    m_manufacturers->setCurrentIndex(stored);
    CountManufacturerPartNumbers();
}

void CUDMCrossVDMARefsDlg::FillLibraryBox()
{
    if (FillVDMALibraryBox(*m_libraryBox, m_libraries) == 0)
        return;
    m_libraryBox->setCurrentIndex(s_choices.libraryIndex < m_libraryBox->count() ? s_choices.libraryIndex : -1);
    if (m_libraryBox->currentIndex() >= 0)
        CountLibraryPartNumbers();
}

void CUDMCrossVDMARefsDlg::OnSourceChanged()
{
    ReadControls();
    const bool byManufacturer = s_choices.source == SourceManufacturer;
    m_manufacturers->setEnabled(byManufacturer);
    m_libraryBox->setEnabled(!byManufacturer);
    if (byManufacturer)
        CountManufacturerPartNumbers();
    else
        CountLibraryPartNumbers();
}

void CUDMCrossVDMARefsDlg::CountManufacturerPartNumbers()
{
    const CWaitCursor wait;
    s_choices.manufacturer = m_manufacturers->currentText();
    const vdml::CVDMALibManager* manager = LoadedVDMALibraries();
    const bool counted = manager && !s_choices.manufacturer.isEmpty();
    ShowCount(counted ? unsigned(manager->GetAllUniqueDevicePartNumbers(s_choices.manufacturer, m_separators->text())
                                     .size())
                      : 0u);
}

void CUDMCrossVDMARefsDlg::CountLibraryPartNumbers()
{
    const CWaitCursor wait;
    const int position = SelectedVDMALibrary(*m_libraryBox, m_libraries);
    if (position >= 0)
        s_choices.libraryIndex = position;
    const vdml::CVDMALib* library = position >= 0 ? m_libraries[size_t(position)].library : nullptr;
    ShowCount(library ? unsigned(library->GetAllUniqueDevicePartNumbers(m_separators->text()).size()) : 0u);
}

void CUDMCrossVDMARefsDlg::ShowCount(unsigned count)
{
    m_count->setText(SafeFormat(
        IAppInterface::TextOf(MovrekUi, QStringLiteral("LABEL_VDMAUREFCOUNT"),
                              QStringLiteral("%u unique reference part numbers were found.")),
        {count}));
    m_ok->setEnabled(count > 0);
}

void CUDMCrossVDMARefsDlg::OnOK()
{
    ReadControls();
    const bool hasSource = s_choices.source == SourceManufacturer ? !s_choices.manufacturer.isEmpty()
                                                                  : GetSourceLibrary() != nullptr;
    if (!hasSource || s_choices.singleWildcard.isEmpty() || s_choices.multipleWildcard.isEmpty())
        return;
    if (s_choices.singleWildcard == s_choices.multipleWildcard) {
        if (IAppInterface* app = IAppInterface::instance())
            app->DoMessageBox(app->Text(MovrekUi, QStringLiteral("MSG_WILDCARDCERR1"),
                                        QStringLiteral("Wildcard characters could not be equal!")),
                              MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    accept();
}

const vdml::CVDMALib* CUDMCrossVDMARefsDlg::GetSourceLibrary() const
{
    const int index = s_choices.libraryIndex;
    return s_choices.source == SourceLibrary && index >= 0 && index < int(m_libraries.size())
               ? m_libraries[size_t(index)].library
               : nullptr;
}

QString CUDMCrossVDMARefsDlg::GetSourceManufacturer() const
{
    return s_choices.source == SourceManufacturer ? s_choices.manufacturer : QString();
}

QChar CUDMCrossVDMARefsDlg::GetSingleWildcard() const { return firstOr(s_choices.singleWildcard, 'x'); }

QChar CUDMCrossVDMARefsDlg::GetMultipleWildcard() const { return firstOr(s_choices.multipleWildcard, '*'); }

QString CUDMCrossVDMARefsDlg::GetSeparators() const { return s_choices.separators; }

bool CUDMCrossVDMARefsDlg::IsOverwritePL() const { return s_choices.overwrite; }

bool CUDMCrossVDMARefsDlg::IsPrefixMatching() const { return s_choices.prefix; }

} // namespace UniversalDbUI

#include "productdb/catalog/dialogs/CEESDeviceDialog.h"

#include "app/CProgramResources.h"
#include "controls/CEditBrowseButton.h"
#include "controls/CEditClearButton.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CStaticPicture.h"
#include "layout/drawing/CElementImage.h"
#include "layoutui/DeviceDialogTexts.h"
#include "media/dialogs/CImgGoogleSearchDlg.h"
#include "platform/CWaitCursor.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "platform/NumberText.h"
#include "platform/TaskDialogRequest.h"
#include "productdb/catalog/EMechSafetySolution.h"
#include "productdb/catalog/dialogs/CESDValidationDlg.h"
#include "productdb/catalog/dialogs/CESMEditorCatalogDlg.h"
#include "productdb/catalog/dialogs/CESSolutionCatalogDlg.h"
#include "productdb/catalog/dialogs/CatalogDialogPictures.h"
#include "productdb/catalog/dialogs/ElementTypeNameOfKind.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QVBoxLayout>

using namespace DeviceDialogTexts;

namespace ESDCatalogData {

namespace {

// The pictures of the five solution types, input to electromechanical.
constexpr int TypeBitmaps[] = {741, 742, 743, 744, 745};
constexpr int ClearPictureBitmap = 226;
constexpr int WebSearchBitmap = 711;

QString webPictureURL(QWidget* parent)
{
    CImgGoogleSearchDlg dialog(nullptr, false, parent);
    return dialog.DoModal() == MsgBox::IDOK ? dialog.getUrlImage() : QString();
}

} // namespace

CEESDeviceDialog::CEESDeviceDialog(QWidget* parent)
    : CDialogExPos(IDD, parent)
    , m_electronicText(Text(PLSection, "LABEL_ELECTRONIC", "Electronic"))
    , m_mechanicalText(Text(PLSection, "LABEL_ELECTROMECH", "Electromechanical"))
    , m_searchWeb(webPictureURL)
    , m_catalogIdLabel(new QLabel(QStringLiteral("Catalog ID:"), this))
    , m_catalogId(new QLineEdit(this))
    , m_nameLabel(new QLabel(QStringLiteral("Device Name:"), this))
    , m_name(new CustomUICtrls::CEditClearButton(this))
    , m_modelsLabel(new QLabel(QStringLiteral("Model/s:"), this))
    , m_models(new CustomUICtrls::CEditClearButton(this))
    , m_manufacturerLabel(new QLabel(QStringLiteral("Manufacturer:"), this))
    , m_manufacturer(new QLineEdit(this))
    , m_picture(new CustomUICtrls::CStaticPicture(this))
    , m_pictureLabel(new QLabel(QStringLiteral("Select Image file:"), this))
    , m_picturePath(new CustomUICtrls::CEditBrowseButton(this))
    , m_clearPicture(new CustomUICtrls::CMFCButtonEx(this))
    , m_webSearch(new CustomUICtrls::CMFCButtonEx(this))
    , m_solutionsLabel(new QLabel(QStringLiteral("Device Embedded Safety Solutions:"), this))
    , m_solutions(new CustomUICtrls::CListCtrlEx(this))
    , m_helpLabel(new QLabel(QStringLiteral("To edit/delete validations right click on item solution and choose option on "
                                            "the context menu.\nTo edit solution parameters double click on solution "
                                            "item."),
                             this))
    , m_add(new CustomUICtrls::CMFCButtonEx(this))
    , m_delete(new CustomUICtrls::CMFCButtonEx(this))
    , m_ok(new CustomUICtrls::CMFCButtonEx(this))
    , m_cancel(new CustomUICtrls::CMFCButtonEx(this))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Device editor"));
    NameControls({{m_catalogIdLabel, IDC_STATICCATID},
                  {m_catalogId, IDC_CATALOGID},
                  {m_nameLabel, IDC_STATICNAME},
                  {m_name, IDC_NAME},
                  {m_modelsLabel, IDC_STATICMODELS},
                  {m_models, IDC_MODELS},
                  {m_manufacturerLabel, IDC_STATICMANU},
                  {m_manufacturer, IDC_MANUFACTURER},
                  {m_picture, IDC_PICTURE},
                  {m_pictureLabel, IDC_STATICIMAGE},
                  {m_picturePath, IDC_PICTUREPATH},
                  {m_clearPicture, IDC_CLEARPICTURE},
                  {m_webSearch, IDC_WEBSEARCH},
                  {m_solutionsLabel, IDC_STATICSOLUTIONS},
                  {m_solutions, IDC_SOLUTIONS},
                  {m_helpLabel, IDC_STATICHELP},
                  {m_add, IDC_ADD},
                  {m_delete, IDC_DELETE},
                  {m_ok, IDC_OK},
                  {m_cancel, IDC_CANCEL}});
    m_catalogId->setReadOnly(true);
    m_helpLabel->setWordWrap(true);
    m_picture->setMinimumSize(120, 120);
    m_add->setText(QStringLiteral("Add Solution"));
    m_delete->setText(QStringLiteral("Delete Solution"));
    m_ok->setText(QStringLiteral("Ok"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));

    auto* fields = new QGridLayout;
    const std::pair<QLabel*, QWidget*> rows[] = {{m_catalogIdLabel, m_catalogId},
                                                 {m_nameLabel, m_name},
                                                 {m_modelsLabel, m_models},
                                                 {m_manufacturerLabel, m_manufacturer}};
    int row = 0;
    for (const auto& [label, field] : rows) {
        fields->addWidget(label, row, 0);
        fields->addWidget(field, row++, 1);
    }
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_picturePath, 1);
    pathRow->addWidget(m_clearPicture);
    pathRow->addWidget(m_webSearch);
    fields->addWidget(m_pictureLabel, row, 0);
    fields->addLayout(pathRow, row, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addWidget(m_picture);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(m_add);
    listButtons->addWidget(m_delete);
    listButtons->addStretch(1);
    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    closing->addWidget(m_cancel);
    closing->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_solutionsLabel);
    layout->addWidget(m_solutions, 1);
    layout->addWidget(m_helpLabel);
    layout->addLayout(listButtons);
    layout->addLayout(closing);
    resize(634, 664);

    connect(m_ok, &QPushButton::clicked, this, &CEESDeviceDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A path is taken when it is complete: chosen with the button, or typed and confirmed.
    connect(m_picturePath, &CustomUICtrls::CEditButton::changeNotified, this, &CEESDeviceDialog::OnPicturePathChanged);
    connect(m_picturePath, &QLineEdit::editingFinished, this, [this] {
        if (m_picturePath->isModified()) {
            m_picturePath->setModified(false);
            OnPicturePathChanged();
        }
    });
    connect(m_clearPicture, &QPushButton::clicked, this, &CEESDeviceDialog::OnClearPicture);
    connect(m_webSearch, &QPushButton::clicked, this, &CEESDeviceDialog::OnWebSearch);
    connect(m_add, &QPushButton::clicked, this, &CEESDeviceDialog::OnAddSolution);
    connect(m_delete, &QPushButton::clicked, this, &CEESDeviceDialog::OnDeleteSolution);
    connect(m_solutions, &CustomUICtrls::CListCtrlEx::itemDoubleClicked, this,
            &CEESDeviceDialog::OnSolutionDoubleClicked);
    connect(m_solutions, &CustomUICtrls::CListCtrlEx::rowContextMenu, this,
            [this](CustomUICtrls::CListCtrlEx*, const QPoint& screenPoint) { ShowRowMenu(screenPoint); });
}

CEESDeviceDialog::~CEESDeviceDialog() = default;

void CEESDeviceDialog::SetDevice(const QUuid& guid, const ESafetySolutionDevice& device, int editMode,
                                 const QString& catalogFolder)
{
    m_guid = guid;
    m_device = device;
    m_editMode = editMode;
    m_catalogFolder = catalogFolder;
}

int CEESDeviceDialog::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CEESDeviceDialog::TranslateStaticCtrls()
{
    setWindowTitle(Text(PLSection, "DLG_ESDDEVEDIT", "Device editor"));
    const std::pair<QWidget*, const char*> keyed[] = {
        {m_catalogIdLabel, "LABEL_CATID"},   {m_nameLabel, "LABEL_NAME"},         {m_modelsLabel, "LABEL_MODELS"},
        {m_manufacturerLabel, "IDC_STATICFAB"}, {m_pictureLabel, "LABEL_SELIMAGE"}, {m_solutionsLabel, "LABEL_DEVESOL"},
        {m_helpLabel, "LABEL_CATVALTXT"},    {m_add, "IDC_BTADD"},               {m_delete, "IDC_BTDEL"},
        {m_cancel, "IDCANCEL"},              {m_ok, "IDOK"}};
    for (const auto& [control, key] : keyed) {
        if (auto* label = qobject_cast<QLabel*>(control))
            SetIfFound(label, PLSection, key);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            SetIfFound(button, PLSection, key);
    }
}

void CEESDeviceDialog::PrepareList()
{
    using CustomUICtrls::CListCtrlEx;
    m_solutions->Reset();
    const struct
    {
        QString heading;
        int format;
    } columns[] = {{QStringLiteral("#"), CListCtrlEx::FormatCenter},
                   {Text(PLSection, "IDC_COLNAME", "Name"), CListCtrlEx::FormatLeft},
                   {Text(RodeSection, "COL_TYPE", "Type"), CListCtrlEx::FormatCenter},
                   {Text(PLSection, "COL_RASTYPE", "Type in Qentar"), CListCtrlEx::FormatCenter},
                   {QStringLiteral("Cat."), CListCtrlEx::FormatCenter},
                   {QStringLiteral("PL"), CListCtrlEx::FormatCenter},
                   {QStringLiteral("PFHd"), CListCtrlEx::FormatCenter},
                   {Text(RodeSection, "LABEL_VALTEST", "Validation Tests"), CListCtrlEx::FormatCenter}};
    for (int column = 0; column < int(std::size(columns)); ++column)
        m_solutions->InsertColumn(column, columns[column].heading, columns[column].format);
    m_typeImages.Create(QSize(16, 16));
    for (int bitmap : TypeBitmaps)
        m_typeImages.Add(CProgramResources::LoadBitmap(bitmap, QSize(16, 16), CProgramResources::LoadTransparent));
    m_solutions->SetSmallImageList(&m_typeImages);
    m_solutions->setSelectionMode(QAbstractItemView::SingleSelection);
    m_solutions->setSelectionBehavior(QAbstractItemView::SelectRows);
}

void CEESDeviceDialog::OnInitDialog()
{
    TranslateStaticCtrls();
    PrepareList();
    m_add->SetImage(DialogPictures::Add);
    m_delete->SetImage(DialogPictures::Delete);
    m_ok->SetImage(DialogPictures::Ok);
    m_cancel->SetImage(DialogPictures::Cancel);
    m_clearPicture->SetImage(ClearPictureBitmap);
    m_webSearch->SetImage(WebSearchBitmap);
    m_picturePath->SetFileDialogPropierties(Found(MovrekSection, "RADIO_SELFILEFROMFILE"), QString(),
                                            QStringLiteral("*.png"), Found(MovrekSection, "FILE_FILTER_PIC"), false);
    m_manufacturer->setText(m_device.GetManufacturer());
    m_name->setText(m_device.GetDeviceName());
    m_models->setText(m_device.GetModels());
    m_picture->RemovePicture();
    if (!m_device.GetPicPath().isEmpty())
        ShowPicture(m_device.IsPathRelative() ? m_device.PictureInFolder(m_catalogFolder) : m_device.GetPicPath());
    {
        const QSignalBlocker quiet(m_picturePath);
        m_picturePath->setText(m_device.GetPicPath());
    }
    m_catalogId->setText(m_editMode ? m_guid.toString(QUuid::WithoutBraces).toUpper()
                                    : QStringLiteral("<New Device GUID>"));
    RefreshSolutionList();
    m_name->setPlaceholderText(Text(PLSection, "CUEB_DEVNAME", "Enter a name for the device..."));
    m_models->setPlaceholderText(Text(PLSection, "CUEB_AMODELS", "Enter affected models..."));
}

void CEESDeviceDialog::ShowPicture(const QString& path)
{
    if (path.isEmpty())
        return;
    const CWaitCursor wait;
    if (ESafetySolutionDevice::IsURL(path)) {
        m_image = QImage();
        m_picture->RemovePicture();
        if (LayoutMatrixSpace::CElementImage::LoadImageFromURL(path, &m_image)) {
            m_device.SetPicPath(path);
            m_picture->SetImage(&m_image);
        } else {
            m_image = QImage();
            Tell(Text(PLSection, "MSG_URLNOTVALIDIMG", "The entered URL does not point to a valid image."),
                 MsgBox::MB_ICONEXCLAMATION);
        }
        return;
    }
    if (!QFileInfo(path).isFile())
        return;
    m_image = QImage();
    m_picture->RemovePicture();
    m_device.SetPicPath(path);
    if (m_image.load(path)) {
        m_picture->SetImage(&m_image);
    } else {
        m_image = QImage();
        Tell(Found(MovrekSection, "MSG_IMG_LOAD_ERR"), MsgBox::MB_ICONEXCLAMATION);
    }
}

void CEESDeviceDialog::OnPicturePathChanged()
{
    ShowPicture(m_picturePath->text());
}

void CEESDeviceDialog::OnClearPicture()
{
    m_image = QImage();
    m_picture->RemovePicture();
    m_device.ClearPicPath();
    const QSignalBlocker quiet(m_picturePath);
    m_picturePath->clear();
}

void CEESDeviceDialog::OnWebSearch()
{
    const QString url = m_searchWeb ? m_searchWeb(this) : QString();
    if (url.isEmpty())
        return;
    const CWaitCursor wait;
    m_image = QImage();
    m_picture->RemovePicture();
    if (!LayoutMatrixSpace::CElementImage::LoadImageFromURL(url, &m_image)) {
        m_image = QImage();
        return;
    }
    {
        const QSignalBlocker quiet(m_picturePath);
        m_picturePath->setText(url);
    }
    m_device.SetPicPath(url);
    m_picture->SetImage(&m_image);
}

int CEESDeviceDialog::SelectedRow() const
{
    const QModelIndex current = m_solutions->currentIndex();
    return current.isValid() && current.row() < m_device.GetCount() ? current.row() : -1;
}

void CEESDeviceDialog::OnAddSolution()
{
    IAppInterface* app = IAppInterface::instance();
    if (!app)
        return;
    const TaskDialogRequest request{
        Text(PLSection, "LABEL_SELSTYPE", "Select embbeded solution type:"),
        Text(PLSection, "LABEL_SELSTYPENOTE", "Note: For electromechanicals solutions only one is allowed per device."),
        {m_electronicText, m_mechanicalText},
        64,
        MsgBox::TDCBF_OK_BUTTON | MsgBox::TDCBF_CANCEL_BUTTON};
    int chosen = MsgBox::FirstTaskOptionId;
    if (app->ShowTaskDialog(this, chosen, request) != MsgBox::IDOK)
        return;
    if (chosen == MsgBox::FirstTaskOptionId)
        AddElectronicSolution();
    else if (chosen == MsgBox::FirstTaskOptionId + 1)
        AddMechanicalSolution();
}

void CEESDeviceDialog::AddElectronicSolution()
{
    if (m_device.HasAnyMechanicalSolution()) {
        Tell(Text(PLSection, "MSG_NOADDELECTOMECH",
                  "You can not add electronic solutions to a device containing and electromechanical solution."),
             MsgBox::MB_ICONERROR);
        return;
    }
    const int count = m_device.GetCount();
    if (count > 0 && !m_device.GetAt(count - 1)->IsMechanical()) {
        EditSolution(*m_device.GetAt(count - 1), -1);
        return;
    }
    ESafetySolution solution;
    solution.SetName(QStringLiteral("Solution Name"));
    solution.SetPL('d');
    solution.SetDirectPFh(0.0);
    solution.SetType(ESafetySolution::Input);
    EditSolution(solution, -1);
}

void CEESDeviceDialog::AddMechanicalSolution()
{
    if (m_device.HasAnyElectronicSolution()) {
        Tell(Text(PLSection, "MSG_NOADDMECHTOELEC",
                  "You can not add electromechanical solutions to a device containing and electronic solution."),
             MsgBox::MB_ICONERROR);
        return;
    }
    // The note of the choice says it: a device holds one electromechanical solution at most.
    if (m_device.HasAnyMechanicalSolution()) {
        Tell(Text(PLSection, "LABEL_SELSTYPENOTE", "Note: For electromechanicals solutions only one is allowed per device."),
             MsgBox::MB_ICONERROR);
        return;
    }
    // The name as typed counts: the device takes the field's text only on OK.
    if (m_name->text().isEmpty()) {
        Tell(Text(PLSection, "MSG_EMPTYDEVNAME", "Device name could not be empty."), MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    EMechSafetySolution solution;
    if (solution.GetManufacturer().isEmpty())
        solution.SetManufacturer(m_manufacturer->text());
    const int before = m_device.GetCount();
    EditSolution(solution, -1);
    if (m_device.GetCount() > before) {
        const ESafetySolution& added = *m_device.GetAt(m_device.GetCount() - 1);
        m_manufacturer->setText(added.GetManufacturer());
        m_models->setText(added.GetReference());
    }
}

void CEESDeviceDialog::EditSolution(const ESafetySolution& solution, int index)
{
    std::unique_ptr<ESafetySolution> edited;
    if (const auto* mechanical = dynamic_cast<const EMechSafetySolution*>(&solution); mechanical && solution.IsMechanical()) {
        CESMEditorCatalogDlg editor(*mechanical, this);
        if (editor.DoModal() != MsgBox::IDOK)
            return;
        edited = editor.GetSolution().Duplicate();
        edited->SetName(edited->GetReference());
    } else {
        CESSolutionCatalogDlg editor(this);
        editor.m_solution = solution;
        if (editor.DoModal() != MsgBox::IDOK)
            return;
        edited = editor.m_solution.Duplicate();
    }
    bool stored = true;
    if (index < 0)
        m_device.Add(*edited);
    else
        stored = m_device.Replace(index, *edited) != 0;
    if (stored)
        RefreshSolutionList();
}

void CEESDeviceDialog::OnDeleteSolution()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    const QString prompt = Text(PLSection, "MSG_ASKDELSOL", "Do you want to delete solution '%s' ?");
    if (Ask(QString(prompt).replace(QLatin1String("%s"), m_device.GetAt(row)->GetName()),
            MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
        return;
    if (m_device.Erase(row))
        RefreshSolutionList();
}

void CEESDeviceDialog::OnSolutionDoubleClicked(int row, int column)
{
    if (row < 0 || row >= m_device.GetCount())
        return;
    if (column == ColumnTests) {
        EditValidations(row);
        return;
    }
    const std::unique_ptr<ESafetySolution> copy = m_device.GetAt(row)->Duplicate();
    EditSolution(*copy, row);
}

void CEESDeviceDialog::EditValidations(int row)
{
    if (row < 0 || row >= m_device.GetCount())
        return;
    ESafetySolution& solution = *m_device.GetAt(row);
    CESDValidationDlg dialog(this);
    dialog.GetValidations() = CopyOfTests(solution.GetValidations());
    dialog.SetSolutionName(m_solutions->GetItemText(row, ColumnName));
    if (dialog.DoModal() != MsgBox::IDOK)
        return;
    solution.SetValidations(dialog.GetValidations());
    ShowTestCount(row);
}

void CEESDeviceDialog::ShowTestCount(int row)
{
    const int tests = int(m_device.GetAt(row)->GetValidations().size());
    m_solutions->SetItemText(row, ColumnTests, QString::number(tests));
    m_solutions->SetCellData(row, ColumnTests, tests);
}

void CEESDeviceDialog::ShowRowMenu(const QPoint& screenPoint)
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    QMenu menu(this);
    menu.addAction(Text(PLSection, "IDC_BTEDIT", "Edit"))->setData(int(EditTestsCommand));
    menu.addAction(Text(PLSection, "IDC_BTDEL", "Delete"))->setData(int(DeleteTestsCommand));
    menu.addSeparator();
    const QString copyText = Text(PLSection, "LABEL_COPYVALFROM", "Copy validations from %d - %s");
    for (int from = 0; from < m_device.GetCount(); ++from) {
        QString text = copyText;
        text.replace(QLatin1String("%d"), QString::number(from + 1));
        text.replace(QLatin1String("%s"), m_device.GetAt(from)->GetName());
        QAction* copy = menu.addAction(text);
        copy->setData(CopyFromFirstRow + from);
        copy->setEnabled(from != row);
    }
    if (QAction* chosen = menu.exec(screenPoint))
        OnRowCommand(chosen->data().toInt(), row);
}

void CEESDeviceDialog::OnRowCommand(int command, int row)
{
    if (row < 0 || row >= m_device.GetCount())
        return;
    if (command == EditTestsCommand) {
        EditValidations(row);
    } else if (command == DeleteTestsCommand) {
        if (Ask(Text(PLSection, "MSG_DELSOLVAL", "Delete validations for selected solution?"), MsgBox::MB_YESNO) ==
                MsgBox::IDYES &&
            m_device.DeleteValidationsForSolution(row))
            ShowTestCount(row);
    } else if (command >= CopyFromFirstRow && m_device.CopyValidations(row, command - CopyFromFirstRow) > 0) {
        ShowTestCount(row);
    }
}

QString CEESDeviceDialog::TypeText(const ESafetySolution& solution) const
{
    switch (solution.GetType()) {
    case ESafetySolution::Input:
        return QStringLiteral("Input");
    case ESafetySolution::Output:
        return QStringLiteral("Output");
    case ESafetySolution::Safety:
        return QStringLiteral("SF");
    case ESafetySolution::Reset:
        return QStringLiteral("Reset");
    case ESafetySolution::Mechanical:
        return m_mechanicalText;
    }
    return {};
}

QString CEESDeviceDialog::QentarTypeText(const ESafetySolution& solution) const
{
    // An input solution stands for a layout element of output function, and so on.
    switch (solution.GetType()) {
    case ESafetySolution::Input:
        return ElementTypeNameOfKind(solution.GetQentarType(), 1);
    case ESafetySolution::Output:
        return ElementTypeNameOfKind(solution.GetQentarType(), 0);
    case ESafetySolution::Reset:
        return QStringLiteral("Reset");
    case ESafetySolution::Mechanical:
        return QStringLiteral("EMS");
    default:
        return QStringLiteral("-");
    }
}

int CEESDeviceDialog::RefreshSolutionList()
{
    const CWaitCursor wait;
    m_solutions->setUpdatesEnabled(false);
    m_solutions->DeleteAllItems();
    for (int row = 0; row < m_device.GetCount(); ++row) {
        const ESafetySolution& solution = *m_device.GetAt(row);
        const int type = solution.GetType();
        const bool pictured = type >= 0 && type < int(std::size(TypeBitmaps));
        m_solutions->InsertItem(row, QString::number(row + 1), pictured ? type : -1);
        m_solutions->SetItemText(row, ColumnName, solution.GetName());
        m_solutions->SetItemText(row, ColumnType, TypeText(solution));
        m_solutions->SetItemText(row, ColumnQentarType, QentarTypeText(solution));
        m_solutions->SetItemText(row, ColumnCategory, QString(QLatin1Char(solution.GetCategoryAsChar())));
        const bool withPL = solution.HasPLData() != 0;
        m_solutions->SetItemText(row, ColumnPL, withPL ? QString(QLatin1Char(solution.GetPL())) : QStringLiteral("-"));
        m_solutions->SetItemText(row, ColumnPFHd, withPL ? NumberText::Shortest(solution.GetPFh()) : QStringLiteral("-"));
        ShowTestCount(row);
    }
    const QPalette palette = QApplication::palette();
    m_solutions->SetColumnColors(ColumnNumber, fromQColor(palette.color(QPalette::ToolTipBase)),
                                 fromQColor(palette.color(QPalette::WindowText)));
    m_solutions->SetColumnWidthAuto(-1, true);
    m_solutions->setUpdatesEnabled(true);
    return m_solutions->GetItemCount();
}

void CEESDeviceDialog::accept()
{
    m_device.SetManufacturer(m_manufacturer->text());
    m_device.SetDeviceName(m_name->text());
    m_device.SetModels(m_models->text());
    m_device.SetPicPath(m_picturePath->text());
    CDialogExPos::accept();
}

} // namespace ESDCatalogData

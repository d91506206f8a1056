// The option questions, the user's rights and the small accessors of the application's state.

#include "app/CMovrekAppServices.h"

#include "app/LanguageSections.h"
#include "platform/CArchive.h"
#include "platform/CArchiveException.h"
#include "controls/dragdrop/COleDataSourceEx.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>

namespace {
constexpr unsigned QuestionIcon = 32;
constexpr int FirstOption = MsgBox::FirstTaskOptionId;

// The option chosen with OK, or -1 when the question was left another way.
int chosenOption(int button, int selected)
{
    return button == MsgBox::IDOK ? selected : -1;
}
} // namespace

int CMovrekAppServices::DoQentarOptionDialog(QWidget* parent, int& selectedOption, const QString& mainInstruction,
                                             const QString& content, const QStringList& options, unsigned iconKind,
                                             unsigned commonButtons)
{
    if (options.isEmpty())
        return -1;
    const TaskDialogRequest request{mainInstruction, content, options, iconKind, commonButtons};
    return ShowTaskDialog(parent, selectedOption, request);
}

int CMovrekAppServices::DialogAskSFCreation(QWidget* parent)
{
    const QStringList options = {
        Text(PlUi, QStringLiteral("MSG_CSFL"), QStringLiteral("Create the safety functions and the logic component inside them.")),
        Text(PlUi, QStringLiteral("MSG_DONTCSF"),
             QStringLiteral("Don't create the safety functions. (Select this if you already have them from the risk "
                            "assessment)"))};
    const QString question = Text(PlUi, QStringLiteral("MSG_ASKWTDWSF"),
                                  QStringLiteral("The selected device has embedded safety solutions, select what to do "
                                                 "with them:"));
    int selected = 0;
    const int button = DoQentarOptionDialog(parent, selected, question, {}, options, QuestionIcon,
                                            MsgBox::TDCBF_OK_BUTTON);
    return chosenOption(button, selected) == FirstOption ? 1 : 0;
}

int CMovrekAppServices::DoAskAPDetailImage()
{
    const QStringList options = {
        Text(MovrekUi, QStringLiteral("LABEL_KEEPDIMAGE"), QStringLiteral("Keep the loaded image")),
        Text(MovrekUi, QStringLiteral("LABEL_REMOVEIMG"), QStringLiteral("Delete the image and use the current background"))};
    const QString question = Text(MovrekUi, QStringLiteral("MSG_ASK_WTDWDETAILIMG"),
                                  QStringLiteral("The loaded template uses a specific detail image that may not suit "
                                                 "the destination access point.\nPlease select what to do:"));
    int selected = 0;
    const int button = DoQentarOptionDialog(mainWindow(), selected, question, {}, options, QuestionIcon,
                                            MsgBox::TDCBF_OK_BUTTON);
    return chosenOption(button, selected) == FirstOption + 1 ? 2 : 1;
}

int CMovrekAppServices::DoAskComponentRedundancyType(int omitAllowed, int pickFromLayoutAllowed)
{
    QStringList options = {
        Text(MovrekUi, QStringLiteral("LBL_OPT_RINT"), QStringLiteral("It's integrated in the component.")),
        Text(MovrekUi, QStringLiteral("LBL_OPT_RADD"), QStringLiteral("An additional identical component is required"))};
    // The answers follow the options as they are offered: a missing option moves the next one up.
    std::vector<int> answers = {RedundancyIntegrated, RedundancyAdditionalComponent};
    if (pickFromLayoutAllowed) {
        options << Text(MovrekUi, QStringLiteral("LBL_OPT_RADDLAY"), QStringLiteral("Pick redundant component from layout"));
        answers.push_back(RedundancyFromLayout);
    }
    if (omitAllowed) {
        options << Text(MovrekUi, QStringLiteral("LBL_OPT_RNO"), QStringLiteral("Omit"));
        answers.push_back(RedundancyOmitted);
    }
    const QString question = Text(MovrekUi, QStringLiteral("MSG_ASK_HOWREDUN"),
                                  QStringLiteral("Please indicate how the redundancy is accomplished:"));
    int selected = 0;
    const int button = DoQentarOptionDialog(mainWindow(), selected, question, {}, options, QuestionIcon,
                                            MsgBox::TDCBF_OK_BUTTON);
    const int index = chosenOption(button, selected) - FirstOption;
    return index >= 0 && index < int(answers.size()) ? answers[size_t(index)] : NoRedundancyAnswer;
}

int CMovrekAppServices::AskLibrarySource(QWidget* parent)
{
    QStringList options = {Text(PlUi, QStringLiteral("CBOPT_SISTEMA"), QStringLiteral("SISTEMA library."))};
    if (m_vdmaLoaded)
        options << Text(PlUi, QStringLiteral("CBOPT_VDMAEL"), QStringLiteral("VDMA library"));
    const QString question = Text(PlUi, QStringLiteral("MSG_SELLIBSOURCE"),
                                  QStringLiteral("Please select from which library do you want to load the element:"));
    int selected = 0;
    const int button = DoQentarOptionDialog(parent, selected, {}, question, options, QuestionIcon,
                                            MsgBox::TDCBF_OK_BUTTON | MsgBox::TDCBF_CANCEL_BUTTON);
    const int chosen = chosenOption(button, selected);
    return chosen >= FirstOption && chosen < FirstOption + int(options.size()) ? chosen : 2;
}

// ---------------------------------------------------------------- state

int CMovrekAppServices::UserCanEdit() const
{
    return m_userLoggedOn && (m_user.Perfil == 0 || m_user.Perfil == 1);
}

bool CMovrekAppServices::IsUserAdmin() const
{
    return m_userLoggedOn && m_user.Perfil == 0;
}

const CRuntimeClass* CMovrekAppServices::GetModuleClassByGUID(const QString* guid) const
{
    return guid ? m_moduleManager.GetModuleRuntimeClassByGUID(*guid) : nullptr;
}

bool CMovrekAppServices::IsLayoutMatrixModuleAvailable() const
{
    return IsModuleLoaded(QString::fromLatin1(LayoutMatrixModuleGUID), false);
}

bool CMovrekAppServices::IsModuleLoaded(const QString& guid, bool withPrintSetOfAP) const
{
    for (int i = 0; i < m_moduleManager.GetModuleCount(); ++i)
        if (m_moduleManager.GetModuleGUID(i).compare(guid, Qt::CaseInsensitive) == 0)
            return !withPrintSetOfAP || m_moduleManager.HasPrintSetOfAP(i);
    return false;
}

QString CMovrekAppServices::GetModuleGUID(int index) const
{
    return m_moduleManager.GetModuleGUID(index);
}

bool CMovrekAppServices::HasInternetConnection() const
{
    QFile routes(QStringLiteral("/proc/net/route"));
    if (!routes.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Columns: interface, destination, gateway, ...; a destination of 0 is the default route.
    routes.readLine();
    while (!routes.atEnd()) {
        const QList<QByteArray> columns = routes.readLine().simplified().split(' ');
        if (columns.size() > 1 && columns.at(1) == "00000000")
            return true;
    }
    return false;
}

bool CMovrekAppServices::IsUDMProductOnClipBoard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(QString::fromLatin1(UDMProductMimeType));
}

bool CMovrekAppServices::ReadUDMProduct(const QMimeData* data, UniversalDb::CProductDataReg& product)
{
    const QString format = QString::fromLatin1(UDMProductMimeType);
    if (!data || !data->hasFormat(format))
        return false;
    QByteArray record = data->data(format);
    QBuffer buffer(&record);
    buffer.open(QIODevice::ReadOnly);
    // Read aside, so that a damaged record leaves the caller's as it was.
    UniversalDb::CProductDataReg read;
    try {
        CArchive ar(&buffer, CArchive::load);
        read.Serialize(ar);
    } catch (const CArchiveException& error) {
        if (IAppInterface* app = IAppInterface::instance())
            app->DoMessageBox(error.message().left(255), MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return false;
    }
    product = read;
    return true;
}

COleDataSourceEx* CMovrekAppServices::DragUDMProducts(const UniversalDb::CProductDataReg& product, QWidget* parent)
{
    QByteArray record;
    QBuffer buffer(&record);
    buffer.open(QIODevice::WriteOnly);
    try {
        CArchive ar(&buffer, CArchive::store);
        UniversalDb::CProductDataReg written(product);
        written.Serialize(ar);
    } catch (const CArchiveException& error) {
        if (IAppInterface* app = IAppInterface::instance())
            app->DoMessageBox(error.message().left(255), MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return nullptr;
    }
    auto* data = new COleDataSourceEx(parent);
    data->setData(QString::fromLatin1(UDMProductMimeType), record);
    return data;
}

void CMovrekAppServices::ShowLockedUDMDatabaseMsg()
{
    DoMessageBox(TextOf(MovrekUi, QStringLiteral("MSG_UDMLOCKED_DB"),
                        QStringLiteral("This UDM database is locked for writing to avoid potential update "
                                       "problems.\nYou can still copy paste records to your own database in "
                                       "case you need to re-use the information on it.")),
                 MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

bool CMovrekAppServices::LoadUserListFromDb(const QString& path, std::vector<dbUserData>& users)
{
    users.clear();
    users.shrink_to_fit();
    CQentarUsersDb other;
    if (other.Open(path))
        other.GetUserList(users);
    return !users.empty();
}

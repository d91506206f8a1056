// Whether every dialog of the program can open: each dialog class of the program's folders
// (a QDialog or a class derived from one) is constructed by the program's code, as an object, by
// new, std::make_unique or a temporary, by a factory template that constructs its type (the
// registries and page tables), or is the base of a dialog that is. Comments, literals and
// directives name no class; a construction in the class's own members counts only where code
// outside them calls that member.
#include "CodeScopes.h"
#include "CodeText.h"
#include "ProgramSources.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Dialog classes that no code of the program opens, each with why it stays.
const std::map<QString, const char*> UnopenedDialogs = {};

// Where and by what a dialog class is constructed, or whether it is at all.
class DialogReach
{
public:
    struct Declaration
    {
        QString name;
        int file = 0;
        QStringList bases;
    };
    struct Verdict
    {
        QString path;    // the file that declares the class
        QString openedBy; // empty when nothing opens it
    };

    explicit DialogReach(const std::vector<SourceFile>& sources)
    {
        for (const SourceFile& source : sources) {
            const CodeText text = CodeText::Read(source.text);
            Parsed parsed{source.path, text.Statements(), {}, {}, CodeScopes(text.Statements())};
            static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"),
                                                    QRegularExpression::MultilineOption);
            for (auto it = include.globalMatch(text.code); it.hasNext();)
                parsed.includeNames << it.next().captured(1);
            m_index[source.path] = int(m_files.size());
            m_files.push_back(std::move(parsed));
        }
        for (Parsed& file : m_files)
            for (const QString& name : file.includeNames) {
                const QString besides = QDir::cleanPath(QFileInfo(file.path).path() + QLatin1Char('/') + name);
                if (m_index.contains(name))
                    file.includes.push_back(m_index[name]);
                else if (m_index.contains(besides))
                    file.includes.push_back(m_index[besides]);
            }
        collectDeclarations();
        collectDialogs();
        collectFactories();
        collectConstructions();
    }

    // The files whose scopes could not be read.
    QStringList Unbalanced() const
    {
        QStringList unbalanced;
        for (const Parsed& file : m_files)
            if (!file.scopes.IsBalanced())
                unbalanced << file.path;
        return unbalanced;
    }

    // Every dialog class by its name and declaring file.
    std::map<std::pair<QString, QString>, Verdict> Verdicts() const
    {
        std::map<int, QString> opened;
        for (const Construction& made : m_constructions) {
            const Declaration& dialog = m_declarations[made.declaration];
            if (made.owner != dialog.name)
                opened.emplace(made.declaration, made.where);
            else if (const QString call = outsideCall(made); !call.isEmpty())
                opened.emplace(made.declaration, made.where + QStringLiteral(" in ") + made.function
                                                     + QStringLiteral(", called at ") + call);
        }
        for (bool grown = true; grown;) {
            grown = false;
            for (const auto& [derived, by] : std::map<int, QString>(opened))
                for (const QString& base : m_declarations[derived].bases)
                    for (int declaration : resolve(base, m_declarations[derived].file))
                        if (m_dialogs.count(declaration) && opened.emplace(declaration, QStringLiteral("the base of ") + m_declarations[derived].name).second)
                            grown = true;
        }
        std::map<std::pair<QString, QString>, Verdict> verdicts;
        for (int dialog : m_dialogs) {
            const Declaration& declared = m_declarations[dialog];
            const auto found = opened.find(dialog);
            verdicts[{declared.name, m_files[declared.file].path}] = {m_files[declared.file].path,
                                                                        found == opened.end() ? QString() : found->second};
        }
        return verdicts;
    }

private:
    struct Parsed
    {
        QString path;
        QString code; // literals, comments and directives blanked
        QStringList includeNames;
        std::vector<int> includes;
        CodeScopes scopes;
    };
    struct Construction
    {
        int declaration;
        QString where; // file:line
        // The function whose body constructs it, and that function's class.
        QString owner;
        QString function;
    };
    struct Call
    {
        int declaration;
        QString member;
        QString where;
        QString callerOwner;
        QString caller;
    };

    void collectDeclarations()
    {
        static const QRegularExpression declaration(
            QStringLiteral(R"(\b(?:class|struct)\s+(?:\w+\s+)?(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{)"));
        static const QRegularExpression access(QStringLiteral(R"(^(public|protected|private|virtual)\s+)"));
        static const QRegularExpression arguments(QStringLiteral(R"(<.*$)"));
        for (int file = 0; file < int(m_files.size()); ++file)
            for (auto it = declaration.globalMatch(m_files[file].code); it.hasNext();) {
                const auto found = it.next();
                Declaration declared{found.captured(1), file, {}};
                for (QString base : found.captured(2).split(QLatin1Char(','))) {
                    base = base.trimmed().remove(access).remove(arguments);
                    declared.bases << base.section(QStringLiteral("::"), -1).trimmed();
                }
                m_byName[declared.name].push_back(int(m_declarations.size()));
                m_declarations.push_back(declared);
            }
    }

    void collectDialogs()
    {
        for (bool grown = true; grown;) {
            grown = false;
            for (int declaration = 0; declaration < int(m_declarations.size()); ++declaration) {
                if (m_dialogs.count(declaration))
                    continue;
                const Declaration& declared = m_declarations[declaration];
                for (const QString& base : declared.bases) {
                    const std::vector<int> bases = resolve(base, declared.file);
                    if (base == QLatin1String("QDialog")
                        || std::any_of(bases.begin(), bases.end(), [&](int b) { return m_dialogs.count(b) != 0; })) {
                        m_dialogs.insert(declaration);
                        m_dialogNames.insert(declared.name);
                        grown = true;
                        break;
                    }
                }
            }
        }
    }

    // Function templates that construct a type parameter: the parameter's positions by name.
    void collectFactories()
    {
        static const QRegularExpression templateHead(QStringLiteral(R"(\btemplate\s*<([^<>{};]*)>)"));
        static const QRegularExpression parameter(QStringLiteral(R"((\w+)\s*(?:=.*)?$)"));
        for (const Parsed& file : m_files)
            for (const CodeScopes::Scope& scope : file.scopes.All()) {
                if (scope.kind != CodeScopes::Kind::Function || scope.name.isEmpty())
                    continue;
                const auto head = templateHead.match(file.code.mid(scope.head, scope.open - scope.head));
                if (!head.hasMatch())
                    continue;
                const QStringList parameters = head.captured(1).split(QLatin1Char(','));
                for (int position = 0; position < parameters.size(); ++position) {
                    const QString name = parameter.match(parameters[position].trimmed()).captured(1);
                    const QRegularExpression named(QStringLiteral("\\b%1\\b").arg(name));
                    for (auto it = named.globalMatch(file.code.left(scope.close), scope.open); !name.isEmpty() && it.hasNext();) {
                        const auto found = it.next();
                        if (!madeAt(file, int(found.capturedStart()), name).isEmpty()) {
                            m_factories[scope.name].insert(position);
                            break;
                        }
                    }
                }
            }
    }

    void collectConstructions()
    {
        static const QRegularExpression memberCall(QStringLiteral(R"(^\s*::\s*(\w+)\s*\()"));
        for (int index = 0; index < int(m_files.size()); ++index) {
            const Parsed& file = m_files[index];
            const QString& code = file.code;
            for (int i = 0; i < code.size(); ++i) {
                if (!CodeText::IsWordChar(code[i]) || (i > 0 && CodeText::IsWordChar(code[i - 1])))
                    continue;
                int end = i;
                while (end < code.size() && CodeText::IsWordChar(code[end]))
                    ++end;
                const QString name = code.mid(i, end - i);
                if (!m_dialogNames.contains(name)) {
                    i = end;
                    continue;
                }
                const CodeScopes::Scope* around = file.scopes.Around(i);
                const bool inFunction = around && around->kind == CodeScopes::Kind::Function;
                const QString where = file.path + QLatin1Char(':') + QString::number(code.left(i).count(QLatin1Char('\n')) + 1);
                const QString made = madeAt(file, i, name);
                const auto call = memberCall.match(code.mid(end, 200));
                for (int declaration : resolve(name, index)) {
                    if (!m_dialogs.count(declaration))
                        continue;
                    if (!made.isEmpty())
                        m_constructions.push_back({declaration, made + QStringLiteral(" at ") + where,
                                                   inFunction ? around->owner : QString(), inFunction ? around->name : QString()});
                    else if (call.hasMatch() && inFunction)
                        m_calls.push_back({declaration, call.captured(1), where, around->owner, around->name});
                }
                i = end;
            }
        }
    }

    // How the name at the position constructs its class: "object", "new", ...; empty when it
    // only names it (a pointer, a reference, a qualifier, a declaration of its own).
    QString madeAt(const Parsed& file, int at, const QString& name) const
    {
        const QString before = file.code.mid(std::max(0, at - 200), std::min(at, 200));
        const QString after = file.code.mid(at + name.size(), 200);
        static const QRegularExpression declares(QStringLiteral(R"(\b(class|struct|union|enum|friend)\s+$)"));
        static const QRegularExpression qualifier(QStringLiteral(R"((\w+)\s*::\s*$)"));
        static const QRegularExpression qualifies(QStringLiteral(R"(^\s*::)"));
        if (before.contains(declares) || after.contains(qualifies)
            || qualifier.match(before).captured(1) == name)
            return {};
        const CodeScopes::Scope* around = file.scopes.Around(at);
        if (around && around->kind == CodeScopes::Kind::Class && around->name == name)
            return {};
        QString unqualified = before;
        unqualified.remove(QRegularExpression(QStringLiteral(R"((?:\w+\s*::\s*)*$)")));
        static const QRegularExpression byNew(QStringLiteral(R"(\bnew\s*$)"));
        static const QRegularExpression argument(QStringLiteral(R"(^\s*>)"));
        static const QRegularExpression templateCall(QStringLiteral(R"((\w+)\s*<\s*((?:[\w:]+\s*,\s*)*)$)"));
        static const QRegularExpression object(QStringLiteral(R"(^\s+(\w+)\s*[({;=\[])"));
        static const QRegularExpression temporary(QStringLiteral(R"(^\s*[({])"));
        static const QSet<QString> specifiers = {QStringLiteral("const"), QStringLiteral("volatile"),
                                                 QStringLiteral("final"), QStringLiteral("override")};
        if (unqualified.contains(byNew))
            return QStringLiteral("new");
        if (after.contains(argument)) {
            const auto call = templateCall.match(unqualified);
            const int position = int(call.captured(2).count(QLatin1Char(',')));
            if (call.hasMatch() && position == 0
                && (call.captured(1) == QLatin1String("make_unique") || call.captured(1) == QLatin1String("make_shared")))
                return call.captured(1);
            const auto factory = m_factories.find(call.captured(1));
            if (call.hasMatch() && factory != m_factories.end() && factory->second.count(position))
                return call.captured(1) + QStringLiteral("<>");
            return {};
        }
        if (const auto declared = object.match(after); declared.hasMatch() && !specifiers.contains(declared.captured(1)))
            return QStringLiteral("object");
        if (after.contains(temporary) && around && around->kind == CodeScopes::Kind::Function)
            return QStringLiteral("temporary");
        return {};
    }

    // A call of the constructing member from code other than that member, "" when none.
    QString outsideCall(const Construction& made) const
    {
        for (const Call& call : m_calls)
            if (call.declaration == made.declaration && call.member == made.function
                && !(call.callerOwner == made.owner && call.caller == made.function))
                return call.where;
        return {};
    }

    // The declarations a name means in a file: of several of one name, those the file sees
    // through its includes, else all of them.
    std::vector<int> resolve(const QString& name, int file) const
    {
        const auto found = m_byName.find(name);
        if (found == m_byName.end())
            return {};
        if (found->second.size() < 2)
            return found->second;
        const std::set<int> seen = included(file);
        std::vector<int> visible;
        for (int declaration : found->second)
            if (seen.count(m_declarations[declaration].file))
                visible.push_back(declaration);
        return visible.empty() ? found->second : visible;
    }

    std::set<int> included(int file) const
    {
        std::set<int> seen = {file};
        std::vector<int> open = {file};
        while (!open.empty()) {
            const int next = open.back();
            open.pop_back();
            for (int include : m_files[next].includes)
                if (seen.insert(include).second)
                    open.push_back(include);
        }
        return seen;
    }

    std::vector<Parsed> m_files;
    QHash<QString, int> m_index;
    std::vector<Declaration> m_declarations;
    std::map<QString, std::vector<int>> m_byName;
    std::set<int> m_dialogs;
    QSet<QString> m_dialogNames;
    std::map<QString, std::set<int>> m_factories;
    std::vector<Construction> m_constructions;
    std::vector<Call> m_calls;
};

// The program's code: the help tool in docs/ builds documents, not the program.
std::vector<SourceFile> programCode()
{
    std::vector<SourceFile> files = programSources();
    files.erase(std::remove_if(files.begin(), files.end(),
                               [](const SourceFile& file) { return file.path.startsWith(QLatin1String("docs/")); }),
                files.end());
    return files;
}

} // namespace

TEST(DialogReachAudit, EveryDialogClassIsOpenedByTheProgram)
{
    const std::vector<SourceFile> files = programCode();
    ASSERT_GT(files.size(), 500u) << qPrintable(sourceFolder());
    const DialogReach reach(files);
    EXPECT_TRUE(reach.Unbalanced().isEmpty()) << "braces not read: " << qPrintable(reach.Unbalanced().join(QStringLiteral(", ")));
    const auto verdicts = reach.Verdicts();
    ASSERT_GT(verdicts.size(), 50u);
    std::set<QString> names;
    for (const auto& [dialog, verdict] : verdicts) {
        names.insert(dialog.first);
        if (UnopenedDialogs.count(dialog.first))
            continue;
        EXPECT_FALSE(verdict.openedBy.isEmpty())
                << qPrintable(dialog.first) << " (" << qPrintable(verdict.path)
                << ") is constructed nowhere in the program: no object, new, make_unique, temporary or factory of it, "
                   "and no dialog derived from it is";
    }
    for (const auto& [cls, why] : UnopenedDialogs)
        EXPECT_TRUE(names.count(cls)) << qPrintable(cls) << " is no dialog class of the program any more: " << why;
}

// The audit on small programs: each way of naming a dialog that does not construct it leaves it
// unopened, each way of constructing it opens it.
TEST(DialogReachAudit, OnlyAConstructionOpensADialog)
{
    const QString declared = QStringLiteral("#pragma once\n#include <QDialog>\nclass CPickDlg : public QDialog\n{\npublic:\n"
                                            "    explicit CPickDlg(QWidget* parent = nullptr);\n    static int Run(QWidget* parent);\n};\n");
    const QString defined = QStringLiteral("#include \"ui/CPickDlg.h\"\nCPickDlg::CPickDlg(QWidget* parent) : QDialog(parent) {}\n"
                                           "int CPickDlg::Run(QWidget* parent)\n{\n    CPickDlg dialog(parent);\n    return dialog.exec();\n}\n");
    const auto opener = [](const char* body) {
        return QStringLiteral("#include \"ui/CPickDlg.h\"\n#include <memory>\n"
                              "template <class Dialog>\nint runDialog(QWidget* parent)\n{\n    Dialog shown(parent);\n    return shown.exec();\n}\n"
                              "template <class Owner, class Dialog>\nstd::unique_ptr<QDialog> makeDialog(QWidget* parent)\n"
                              "{\n    return std::make_unique<Dialog>(parent);\n}\n"
                              "template <class T>\nT* pointerOf(QWidget*) { return nullptr; }\n"
                              "void open(QWidget* parent)\n{\n%1\n}\n")
            .arg(QLatin1String(body));
    };
    const struct
    {
        const char* body;
        bool opens;
    } cases[] = {
        {"", false},
        {"    // CPickDlg dialog(parent); once opened it here.", false},
        {"    /* new CPickDlg(parent) */", false},
        {"    const char* name = \"CPickDlg dialog(parent);\";", false},
        {"    CPickDlg* dialog = nullptr;", false},
        {"    const CPickDlg& shown = *pointerOf<CPickDlg>(parent);", false},
        {"    std::unique_ptr<CPickDlg> none;", false},
        {"    qobject_cast<CPickDlg*>(parent);", false},
        {"    CPickDlg dialog(parent);\n    dialog.exec();", true},
        {"    CPickDlg dialog;", true},
        {"    auto* dialog = new CPickDlg(parent);", true},
        {"    auto dialog = std::make_unique<CPickDlg>(parent);", true},
        {"    CPickDlg(parent).exec();", true},
        {"    runDialog<CPickDlg>(parent);", true},
        {"    makeDialog<CPickDlg, QWidget>(parent);", false},
        {"    makeDialog<QWidget, CPickDlg>(parent);", true},
        {"    CPickDlg::Run(parent);", true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.body);
        const DialogReach reach({{QStringLiteral("ui/CPickDlg.h"), declared},
                                 {QStringLiteral("ui/CPickDlg.cpp"), defined},
                                 {QStringLiteral("ui/Opener.cpp"), opener(row.body)}});
        EXPECT_TRUE(reach.Unbalanced().isEmpty());
        const auto verdicts = reach.Verdicts();
        ASSERT_EQ(verdicts.size(), 1u);
        EXPECT_EQ(!verdicts.begin()->second.openedBy.isEmpty(), row.opens) << qPrintable(verdicts.begin()->second.openedBy);
    }
}

// A base dialog opens with the dialogs derived from it, and a class of the same name in another
// folder neither opens it nor is opened by it.
TEST(DialogReachAudit, ABaseOpensWithItsDerivedDialogAndNamesakesStayApart)
{
    const std::vector<SourceFile> program = {
        {QStringLiteral("a/CPageDlg.h"), QStringLiteral("#include <QDialog>\nclass CPageDlg : public QDialog\n{\n};\n")},
        {QStringLiteral("a/CNamePage.h"), QStringLiteral("#include \"a/CPageDlg.h\"\nclass CNamePage : public CPageDlg\n{\n};\n")},
        {QStringLiteral("b/CNamePage.h"), QStringLiteral("#include <QDialog>\nclass CNamePage : public QDialog\n{\n};\n")},
        {QStringLiteral("a/Open.cpp"), QStringLiteral("#include \"a/CNamePage.h\"\nvoid open() { CNamePage page; }\n")},
    };
    const auto verdicts = DialogReach(program).Verdicts();
    ASSERT_EQ(verdicts.size(), 3u);
    EXPECT_FALSE(verdicts.at({QStringLiteral("CNamePage"), QStringLiteral("a/CNamePage.h")}).openedBy.isEmpty());
    EXPECT_FALSE(verdicts.at({QStringLiteral("CPageDlg"), QStringLiteral("a/CPageDlg.h")}).openedBy.isEmpty());
    EXPECT_TRUE(verdicts.at({QStringLiteral("CNamePage"), QStringLiteral("b/CNamePage.h")}).openedBy.isEmpty());
}

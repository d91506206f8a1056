#include "LanguageDbFixture.h"

#include "app/MenuTranslator.h"

#include <QMenu>
#include <QMenuBar>

namespace {

// A first level with "&File" (a command, a separator, a submenu with a third level, a
// command without row) and "&Edit" (one command).
struct MenuTree
{
    explicit MenuTree(QWidget* top)
    {
        file = new QMenu("&File", top);
        open = file->addAction("Open");
        MenuTranslator::SetCommandId(open, 32001);
        file->addSeparator();
        recent = file->addMenu("Recent");
        clear = recent->addAction("Clear");
        MenuTranslator::SetCommandId(clear, 32010);
        quit = file->addAction("Quit");
        MenuTranslator::SetCommandId(quit, 32002);
        edit = new QMenu("&Edit", top);
        copy = edit->addAction("Copy");
        MenuTranslator::SetCommandId(copy, 32003);
        top->addAction(file->menuAction());
        top->addAction(edit->menuAction());
    }
    QStringList texts() const
    {
        return {file->title(), open->text(), recent->title(), clear->text(), quit->text(), edit->title(), copy->text()};
    }
    QMenu* file;
    QMenu* recent;
    QMenu* edit;
    QAction* open;
    QAction* clear;
    QAction* quit;
    QAction* copy;
};

const QStringList Untranslated{"&File", "Open", "Recent", "Clear", "Quit", "&Edit", "Copy"};

class MenuTranslation : public LanguageDbFixture
{
protected:
    void SetUp() override
    {
        LanguageDbFixture::SetUp();
        for (const auto& [table, root] : {std::pair{"MOVREK_MNU", 500}, std::pair{"HRNI_MNU", 600}})
            insert(table, {{root, 0, -1, "Archivo"},
                           {32001, -1, root, "Abrir"},
                           {-1, 2, root, "Recientes"},
                           {32010, -1, -1, "Vaciar"},
                           {32003, -1, root, "Copiar"}});
        ZubLanguage language;
        ASSERT_EQ(db.Open(language), 1);
    }
};

// Records the nested section translations and forwards them, as the application does.
class ForwardingApp : public RecordingApp
{
public:
    MenuTranslator* translator = nullptr;
    QStringList calls;
    int TranslateMnu(const QString& section, QMenu* menu, int rootMenu) override
    {
        calls << QStringLiteral("%1 %2 %3").arg(section, menu->title()).arg(rootMenu);
        return translator->TranslateMnu(section, menu, rootMenu);
    }
};

TEST_F(MenuTranslation, MainTableLeavesAnItemWithoutRowAndItsSubmenuAlone)
{
    QMenuBar bar;
    MenuTree tree(&bar);
    MenuTranslator translator(db);
    EXPECT_EQ(translator.TranslateMenu(&bar, 500), 1);
    EXPECT_EQ(tree.texts(), (QStringList{"Archivo", "Abrir", "Recientes", "Vaciar", "Quit", "&Edit", "Copy"}));
    EXPECT_EQ(MenuTranslator::CommandId(tree.recent->menuAction()), -1);
    EXPECT_EQ(MenuTranslator::CommandId(tree.file->actions().at(1)), 0);
    EXPECT_EQ(MenuTranslator::CommandId(tree.quit), 32002);
}

TEST_F(MenuTranslation, SectionTableEmptiesAFirstLevelItemWithoutRowButTranslatesItsSubmenu)
{
    QMenu holder;
    MenuTree tree(&holder);
    ForwardingApp host;
    host.programFolder = app.programFolder;
    MenuTranslator translator(db, &host);
    host.translator = &translator;
    EXPECT_EQ(translator.TranslateMenu("HRNI_MNU", &holder, 600), 1);
    EXPECT_EQ(tree.texts(), (QStringList{"Archivo", "Abrir", "Recientes", "Vaciar", "Quit", "", "Copiar"}));
    EXPECT_EQ(host.calls, (QStringList{"HRNI_MNU Archivo 600", "HRNI_MNU Recientes -1", "HRNI_MNU  600"}));
}

TEST_F(MenuTranslation, SubmenuWalkUsesTheRootOnlyOnItsOwnLevel)
{
    QMenu holder;
    MenuTree tree(&holder);
    MenuTranslator translator(db);
    EXPECT_EQ(translator.TranslateSubMenu(tree.file, 500), 1);
    EXPECT_EQ(translator.TranslateMnu("HRNI_MNU", tree.edit, 600), 1);
    EXPECT_EQ(tree.texts(), (QStringList{"&File", "Abrir", "Recientes", "Vaciar", "Quit", "&Edit", "Copiar"}));
    EXPECT_EQ(translator.TranslateSubMenu(nullptr, 500), 0);
    EXPECT_EQ(translator.TranslateMnu("HRNI_MNU", nullptr, 600), 0);
    EXPECT_EQ(translator.TranslateMenu(nullptr, 500), 0);
}

TEST_F(MenuTranslation, ClosedDatabaseChangesNothing)
{
    ASSERT_EQ(db.Close(), 1);
    QMenuBar bar;
    MenuTree tree(&bar);
    MenuTranslator translator(db);
    EXPECT_EQ(translator.TranslateMenu(&bar, 500), 1);
    EXPECT_EQ(translator.TranslateMenu("HRNI_MNU", &bar, 600), 1);
    EXPECT_EQ(translator.TranslateSubMenu(tree.file, 500), 1);
    EXPECT_EQ(tree.texts(), Untranslated);
}

} // namespace

#pragma once

#include <QString>
#include <QWidget>

#include <vector>

class QLabel;

namespace CustomUICtrls {
class CMultiLineCheckListBox;
}

namespace NormativeDialogs {

class CEN1037Dlg;

// One page of the start-up prevention calculator: the measures of one kind of isolation, in a
// check list per technology. Its text, the page title and the ticked measures, reaches the
// dialog whenever a tick changes.
class CEN1037Page : public QWidget
{
    Q_OBJECT

public:
    struct ListSpec
    {
        int listId;
        int subtype;
        int captionId; // 0 for a page with one list and no caption
        const char* captionKey;
        const char* captionText;
    };

    CEN1037Page(int index, int kind, const QString& table, std::vector<ListSpec> lists, CEN1037Dlg* owner,
                QWidget* parent);

    int Index() const { return m_index; }
    const QString& Title() const { return m_strTitle; }
    const QString& PageText() const { return m_strPageText; }
    // The check list of the id on this page; null for another id.
    CustomUICtrls::CMultiLineCheckListBox* List(int listId) const;
    const std::vector<ListSpec>& Lists() const { return m_specs; }

    void OnInitDialog();
    // Every section, then the page text, handed to the dialog.
    void RefreshPageText();

private:
    struct Section
    {
        CustomUICtrls::CMultiLineCheckListBox* list = nullptr;
        QLabel* caption = nullptr;
        QString text;
        bool ticked = false;
    };

    void updateSectionText(Section& section);
    void buildPageText();

    int m_index;
    int m_kind;
    QString m_table;
    std::vector<ListSpec> m_specs;
    std::vector<Section> m_sections;
    CEN1037Dlg* m_owner;
    QString m_strTitle;
    QString m_strPageText;
};

// The pages by their own names, each the page of one kind of isolation.
class EN1037Tab1 : public CEN1037Page
{
    Q_OBJECT
public:
    EN1037Tab1(const QString& table, CEN1037Dlg* owner, QWidget* parent);
};

class CEN1037Tab2 : public CEN1037Page
{
    Q_OBJECT
public:
    CEN1037Tab2(const QString& table, CEN1037Dlg* owner, QWidget* parent);
};

class CEN1037Tab3 : public CEN1037Page
{
    Q_OBJECT
public:
    CEN1037Tab3(const QString& table, CEN1037Dlg* owner, QWidget* parent);
};

class CEN1037Tab4 : public CEN1037Page
{
    Q_OBJECT
public:
    CEN1037Tab4(const QString& table, CEN1037Dlg* owner, QWidget* parent);
};

} // namespace NormativeDialogs

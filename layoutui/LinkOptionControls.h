#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

class QButtonGroup;
class QDialog;
class QRadioButton;

namespace CustomUICtrls {
class CMFCButtonEx;
}

namespace LayoutMatrixUI {

// The body the small link option dialogs share: one group of radio buttons over an OK
// button, each control named by its id, and texts replaced only where the language database
// has their keys.
class LinkOptionControls
{
public:
    struct Choice
    {
        int id;
        const char* text;
    };
    static constexpr int OkId = 1;

    LinkOptionControls(QDialog* dialog, std::initializer_list<Choice> choices);

    // The caption and the OK button by their keys of MOVREK_UI, the radio buttons in their
    // order by the keys of the section.
    void Translate(const char* captionKey, const QString& radioSection,
                   std::initializer_list<const char*> radioKeys) const;
    // The position of the checked radio button, -1 for none.
    int Checked() const;
    void Check(int position) const;
    QRadioButton* Radio(int position) const { return m_radios.at(size_t(position)); }
    CustomUICtrls::CMFCButtonEx* Ok() const { return m_ok; }

private:
    QDialog* m_dialog;
    QButtonGroup* m_group;
    std::vector<QRadioButton*> m_radios;
    CustomUICtrls::CMFCButtonEx* m_ok;
};

} // namespace LayoutMatrixUI

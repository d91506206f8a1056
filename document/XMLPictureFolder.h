#pragma once

#include <QString>

// The folder beside an XML file that holds the pictures the framework writes for it, and the
// framework's picture settings around one write or read of such a file.
class XMLPictureFolder
{
public:
    enum class Outcome { Ready, Cancelled, Failed };

    // Creates the folder. One that is there already is used once the user agrees (the text of
    // MSG_ASKIMGFOLDEREXISTS in uiSection, with the icon of iconStyle): Yes deletes the
    // pictures earlier writes left in it and nothing else, No keeps them, Cancel stops.
    static Outcome Prepare(const QString& folder, const QString& uiSection, unsigned iconStyle);

    // The framework's picture folder, replacement and reading of parent paths for one write
    // or read, given back as they were after it.
    class Scope
    {
    public:
        Scope(const QString& folder, const QString& replacement, bool parentPathsInside = false);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const QString m_folder;
        const QString m_replacement;
        const bool m_parentPathsInside;
    };
};

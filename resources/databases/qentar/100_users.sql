-- The users database shipped beside the program. It holds no users: the log-on adds the
-- record of whoever logs on, and no password is stored by the program.

CREATE TABLE Usuarios (
    Usuario TEXT NOT NULL PRIMARY KEY, -- unique, so adding a known user replaces the row
    Perfil INTEGER,
    Idioma INTEGER,
    NetworkLogin INTEGER DEFAULT 0,
    PathZub TEXT,
    PathDocuments TEXT,
    PathTemplates TEXT,
    PathBlocks TEXT,
    PathImageFolder TEXT,
    PathVDMAFolder TEXT,
    PathUDMFolder TEXT DEFAULT NULL,
    PathWordTemplatesFolder TEXT DEFAULT NULL,
    Pass TEXT DEFAULT NULL
);

-- Languages offered for the interface; each needs its language database
-- (databases/MOVREKDATA_<Code>.DB). Only the English one ships.
CREATE TABLE Idiomas (
    Id INTEGER NOT NULL PRIMARY KEY,
    Descripcion TEXT NOT NULL,
    Code TEXT NOT NULL,
    RTFId INTEGER NOT NULL,
    CodePage INTEGER NOT NULL
);
INSERT INTO Idiomas (Id, Descripcion, Code, RTFId, CodePage) VALUES (9, 'English', 'EN', 1033, 1252);

-- One row: the interface language and whether tooltips are shown.
CREATE TABLE Configuracion (
    Idioma INTEGER NOT NULL,
    ToolTips INTEGER NOT NULL
);
INSERT INTO Configuracion (Idioma, ToolTips) VALUES (9, 1);

-- Report format options; the program uses the row with Id 1.
CREATE TABLE Formato (
    Id INTEGER NOT NULL PRIMARY KEY,
    ImgSize INTEGER,
    FontSize INTEGER,
    HeadStartLvl INTEGER,
    Language INTEGER,
    Font TEXT,
    Style INTEGER,
    TOCLevel INTEGER,
    TOCHyperlinks INTEGER,
    TOCFootNote TEXT,
    TOCCreate INTEGER,
    UseAddHeadings INTEGER,
    AddTabHeadings INTEGER,
    AddNumHeadings INTEGER,
    HeadingsIsInTemplate INTEGER
);
INSERT INTO Formato (Id, ImgSize, FontSize, HeadStartLvl, Language, Font, Style, TOCLevel, TOCHyperlinks, TOCFootNote,
                     TOCCreate, UseAddHeadings, AddTabHeadings, AddNumHeadings, HeadingsIsInTemplate)
VALUES (1, 40, 8, 1, 9, 'Arial', 2, 4, 1, '', 1, 1, 1, 1, 1);

-- Menu texts of the English language database.
-- A row names one menu item by (Id, Position, RootMenu): the holder items of a menu resource by
-- (resource id, index, -1); command items of the second level by (command id, -1, resource id);
-- submenus of the second level by (-1, index, resource id); deeper items with RootMenu -1.
-- Resources: 128 main menu, 140 drawing view context menu, 578 table context menu, 372 HRN context menu.
-- Sources: the program's own menu structure; command ids of the framework commands are MFC's.

CREATE TABLE [MOVREK_MNU_EN] (
  Id INTEGER NOT NULL,
  Position INTEGER NOT NULL,
  RootMenu INTEGER NOT NULL,
  Descripcion TEXT
);
INSERT INTO [MOVREK_MNU_EN] (Id, Position, RootMenu, Descripcion) VALUES
  (128, 0, -1, '&File'),
  (57600, -1, 128, '&New'),
  (57601, -1, 128, '&Open...'),
  (57603, -1, 128, '&Save'),
  (57604, -1, 128, 'Save &As...'),
  (32938, -1, 128, 'Export to &CSV...'),
  (32898, -1, 128, 'Corvane E&xchange...'),
  (57606, -1, 128, 'P&rint Setup...'),
  (57616, -1, 128, 'Recent File'),
  (57665, -1, 128, 'E&xit'),
  (128, 1, -1, '&Edit'),
  (57643, -1, 128, '&Undo'),
  (57635, -1, 128, 'Cu&t'),
  (57634, -1, 128, '&Copy'),
  (57637, -1, 128, '&Paste'),
  (32944, -1, 128, 'P&references...'),
  (128, 2, -1, '&View'),
  (59392, -1, 128, '&Toolbar'),
  (59393, -1, 128, '&Status Bar'),
  (9, -1, 128, '&Modules Panel'),
  (32771, -1, 128, '&Zone Selection Panel'),
  (21, -1, 128, '&General View'),
  (20, -1, 128, '&Detail Pane'),
  (32888, -1, 128, '&Final Detail Pane'),
  (22, -1, 128, '&Project Tree'),
  (32971, -1, 128, 'PL &Diagram Toolbar'),
  (32972, -1, 128, 'DAD &Oderud Toolbar'),
  (32973, -1, 128, '&Validation Toolbar'),
  (128, 3, -1, '&Users'),
  (32870, -1, 128, 'Change &Language...'),
  (32896, -1, 128, 'Manage &Folders...'),
  (128, 4, -1, '&Tools'),
  (32795, -1, 128, '&Universal Database Manager'),
  (32932, -1, 128, '&VDMA Library browser'),
  (-1, 3, 128, 'Data &Mapping'),
  (32954, -1, -1, '&Validations'),
  (32961, -1, -1, '&Element Data'),
  (32979, -1, -1, '&PL'),
  (32945, -1, 128, 'Migrate PL Standard to PL&Gfx'),
  (32946, -1, 128, '&Capture Video...'),
  (33067, -1, 128, '&Speed Calculator...'),
  (33072, -1, 128, '&PLC Databases...'),
  (33011, -1, 128, 'Manage Spell &Checker Languages...'),
  (32934, -1, 128, 'Robot &Monitoring Tool'),
  (128, 5, -1, '&Help'),
  (32894, -1, 128, '&Manual'),
  (33012, -1, 128, '&Quick Start Guide'),
  (32930, -1, 128, 'Qentar Info &Website'),
  (32867, -1, 128, '&Loaded modules...'),
  (33071, -1, 128, 'Search for &updates...'),
  (57664, -1, 128, '&About Qentar...'),
  (140, 0, -1, 'Drawing'),
  (32794, -1, 140, 'Select'),
  (32823, -1, 140, 'Delete'),
  (32811, -1, 140, 'Graphic properties...'),
  (32783, -1, 140, 'Load background image...'),
  (32865, -1, 140, 'Save background image...'),
  (32916, -1, 140, 'Safety Solutions Catalog Editor...'),
  (578, 0, -1, 'Context'),
  (57634, -1, 578, 'Copy'),
  (57637, -1, 578, 'Paste'),
  (57632, -1, 578, 'Delete'),
  (32947, -1, 578, 'Auto adjust column width'),
  (33017, -1, 578, 'Auto adjust row''s height'),
  (32948, -1, 578, 'Properties...');

CREATE TABLE [HRNI_MNU_EN] (
  Id INTEGER NOT NULL,
  Position INTEGER NOT NULL,
  RootMenu INTEGER NOT NULL,
  Descripcion TEXT
);
INSERT INTO [HRNI_MNU_EN] (Id, Position, RootMenu, Descripcion) VALUES
  (372, 0, -1, 'HRN');

CREATE TABLE [UDM_MNU_EN] (
  Id INTEGER NOT NULL,
  Position INTEGER NOT NULL,
  RootMenu INTEGER NOT NULL,
  Descripcion TEXT
);

CREATE TABLE [VDMALIB_MNU_EN] (
  Id INTEGER NOT NULL,
  Position INTEGER NOT NULL,
  RootMenu INTEGER NOT NULL,
  Descripcion TEXT
);

CREATE TABLE [PLGFX_MNU_EN] (
  Id INTEGER NOT NULL,
  Position INTEGER NOT NULL,
  RootMenu INTEGER NOT NULL,
  Descripcion TEXT
);

CREATE TABLE [RODEDEZAV_MNU_EN] (
  Id INTEGER NOT NULL,
  Position INTEGER NOT NULL,
  RootMenu INTEGER NOT NULL,
  Descripcion TEXT
);
